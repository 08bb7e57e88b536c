#!/bin/bash
# The command line of the real purgex: exact standard output and exit status.
PURGEX=$1
. "$(dirname "$0")/lib.sh"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

ln -s "$SCRATCH/nowhere" "$SCRATCH/dangling"
echo keep > "$SCRATCH/file"
HINT="$HINT_EN"$'\n'
USAGE="$USAGE_EN"$'\n'

cd "$SCRATCH"
run_purgex "no argument" 1 "$HINT"
run_purgex "two missing paths" 1 "$HINT" a b
# Options count only as the one and only argument.
run_purgex "help and another" 1 "$HINT" --help x
run_purgex "-- and a missing path" 1 "$HINT" -- a
run_purgex "an existing and a missing path" 1 "$HINT" "$SCRATCH/file" missing
check "an existing and a missing path: nothing touched" keep "$(cat "$SCRATCH/file")"
for keyword in --help --h -h; do
    run_purgex "$keyword" 0 "$USAGE" "$keyword"
done
run_purgex "toolkit option not counted" 0 "$USAGE" -platform offscreen --help
for path in --HELP -help help "" "$SCRATCH/missing" "$SCRATCH/dangling" "$SCRATCH/missing/.."; do
    run_purgex "path [$path]" 1 "$HINT" "$path"
done

# No display at all: the texts and statuses stay; a removal asks nobody and touches nothing.
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY
run_purgex "no display: --help" 0 "$USAGE" --help
run_purgex "no display: no argument" 1 "$HINT"
run_purgex "no display: missing path" 1 "$HINT" "$SCRATCH/missing"
"$PURGEX" "$SCRATCH/file" > "$SCRATCH/out" 2> "$SCRATCH/err" < /dev/null
check "no display: removal refused" 1 "$?"
check "no display: removal says why, once, on stderr" \
    "No display to ask for confirmation on: nothing was removed." "$(cat "$SCRATCH/err")"
check "no display: nothing on stdout" "" "$(cat "$SCRATCH/out")"
check "no display: file kept" keep "$(cat "$SCRATCH/file")"
# Items that are not on this computer, from the GNOME Files script.
"$PURGEX" --remote-selection > "$SCRATCH/out" 2> "$SCRATCH/err" < /dev/null
check "no display: items not on this computer refused" "1 Only files on this computer can be removed securely." \
    "$? $(cat "$SCRATCH/out" "$SCRATCH/err")"
# The Trash: empty, it says so and succeeds; with something in it, nothing is removed unasked.
trash=$SCRATCH/home/.local/share/Trash
mkdir -p "$trash/files" "$trash/info"
HOME="$SCRATCH/home" "$PURGEX" --empty-trash > "$SCRATCH/out" 2> "$SCRATCH/err" < /dev/null
check "no display: empty Trash" "0 The Trash is empty." "$? $(cat "$SCRATCH/out" "$SCRATCH/err")"
echo trashed > "$trash/files/item"
HOME="$SCRATCH/home" "$PURGEX" --empty-trash > "$SCRATCH/out" 2> "$SCRATCH/err" < /dev/null
check "no display: Trash not emptied" "1 No display to ask for confirmation on: nothing was removed. trashed" \
    "$? $(cat "$SCRATCH/out" "$SCRATCH/err" "$trash/files/item" | paste -sd " ")"
# Displays that are not there, of either kind or both, in any kind of session: the same as
# none, never Qt's abort.
for displays in "DISPLAY=:97" "WAYLAND_DISPLAY=wayland-97" "DISPLAY=:97 WAYLAND_DISPLAY=wayland-97 XDG_SESSION_TYPE=wayland" \
    "XDG_SESSION_TYPE=wayland" "DISPLAY=:97 XDG_SESSION_TYPE=x11 WAYLAND_DISPLAY=wayland-97"; do
    # shellcheck disable=SC2086 # each assignment a word of its own
    export $displays
    run_purgex "dead display ($displays): --help" 0 "$USAGE" --help
    timeout 20 "$PURGEX" "$SCRATCH/file" > "$SCRATCH/out" 2> "$SCRATCH/err" < /dev/null
    check "dead display ($displays): removal refused" 1 "$?"
    check "dead display ($displays): says why" 1 "$(grep -c 'No display to ask for confirmation on: nothing was removed.' "$SCRATCH/err")"
    check "dead display ($displays): file kept" keep "$(cat "$SCRATCH/file")"
    unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE
done
# A GNOME machine reached without a display (over SSH, on a console), or left with the display
# of a session that has ended: the same as on any other desktop. GNOME's theme for Qt starts
# GTK, which would end the process where it can open no display.
gnome_home=$SCRATCH/gnome-home
extension=$gnome_home/.local/share/nautilus-python/extensions/purgex-menu.py
mkdir -p "$gnome_home"
for displays in "" "DISPLAY=:97" "DISPLAY=localhost:97.0" "WAYLAND_DISPLAY=wayland-97 XDG_SESSION_TYPE=wayland"; do
    # shellcheck disable=SC2086 # each assignment a word of its own
    export XDG_CURRENT_DESKTOP=GNOME $displays
    run_purgex "GNOME, no display there (${displays:-none named}): --help" 0 "$USAGE" --help
    HOME=$gnome_home timeout 20 "$PURGEX" --configure > "$SCRATCH/out" 2> "$SCRATCH/err" < /dev/null
    check "GNOME, no display there (${displays:-none named}): --configure" "0 added" \
        "$? $([ -f "$extension" ] && echo added)"
    HOME=$gnome_home timeout 20 "$PURGEX" --unconfigure > "$SCRATCH/out" 2> "$SCRATCH/err" < /dev/null
    check "GNOME, no display there (${displays:-none named}): --unconfigure" "0 removed" \
        "$? $([ -f "$extension" ] || echo removed)"
    unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP
done
# Started with standard error (or all three) closed, it still says what it has to say.
DISPLAY=:97 timeout 20 "$PURGEX" --help > "$SCRATCH/out" 2>&- < /dev/null
check "standard error closed: status" 0 "$?"
check "standard error closed: the usage text" "${USAGE}x" "$(cat "$SCRATCH/out"; echo x)"
DISPLAY=:97 timeout 20 "$PURGEX" "$SCRATCH/file" >&- 2>&- <&-
check "all three closed: removal refused, no hang" 1 "$?"
check "all three closed: file kept" keep "$(cat "$SCRATCH/file")"
mkdir "$SCRATCH/home"
HOME="$SCRATCH/home" "$PURGEX" --configure > "$SCRATCH/out" 2>&1 < /dev/null
check "no display: --configure" 0 "$?"
finish
