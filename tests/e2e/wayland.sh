#!/bin/bash
# The real purgex in a Wayland session of a real compositor: sway, headless, with no X server
# and QT_QPA_PLATFORM unset, as an ordinary user (sway refuses root). The question, the
# progress window with its Cancel button and the outcome box, read from screenshots (grim)
# and answered by key (wtype); then on an output of twice the pixels, and with Qt's own scale
# factor, the question read again. Skipped (77) when sway or its tools are missing.
#   wayland.sh PURGEX [SHOTS]
PURGEX=$(readlink -f "$1")
SHOTS=${2:-}   # the screenshots go here, for a reviewer
. "$(dirname "$0")/lib.sh"

for tool in sway grim wtype swaymsg tesseract /usr/bin/convert /usr/bin/python3; do
    command -v "$tool" > /dev/null || skip "$tool is missing (sway, grim, wtype, tesseract-ocr, imagemagick)"
done
as_ordinary_user
# Taken as the session's user, into a folder of its own: the build's folder may be where that
# user can't reach (a clone in a home of mode 0700); copied to SHOTS at the end.
shots=$SCRATCH/shots
mkdir -p "$shots" "$SCRATCH/home" "$SCRATCH/run"
chmod 700 "$SCRATCH/run"
[ "$(id -u)" -eq 0 ] && chown -R nobody "$SCRATCH"

# The session: nothing of this machine's own (no DISPLAY, no QT_QPA_PLATFORM), a bus of its own.
session=(env -i PATH="$STUBS:/usr/bin:/bin" HOME="$SCRATCH/home" XDG_RUNTIME_DIR="$SCRATCH/run" LANG=C.UTF-8
         XDG_SESSION_TYPE=wayland SHRED_STUB_LOG="$SCRATCH/log")
user() { "${AS_USER[@]}" "${session[@]}" WAYLAND_DISPLAY="${WAYLAND_NAME:-}" "$@"; }
# in_background COMMAND...: the same in the background, its pid (the command's own, as setpriv
# and env exec it) in BACKGROUND_PID.
in_background() {
    "${AS_USER[@]}" "${session[@]}" WAYLAND_DISPLAY="${WAYLAND_NAME:-}" "$@" &
    BACKGROUND_PID=$!
}

# start_sway OUTPUT_LINE: sway on a headless output, with a virtual keyboard held from the
# start, so that a window has the keyboard when it opens; any earlier sway is ended first.
start_sway() {
    stop_sway
    printf '%s\n' "output HEADLESS-1 $1" "default_border normal" "focus_on_window_activation focus" > "$SCRATCH/sway.conf"
    WAYLAND_NAME=
    in_background WLR_BACKENDS=headless WLR_RENDERER=pixman sway -c "$SCRATCH/sway.conf" > "$SCRATCH/sway.log" 2>&1
    SWAY_PID=$BACKGROUND_PID
    # sway names its display itself.
    for _ in $(seq 100); do
        WAYLAND_NAME=$(cd "$SCRATCH/run" && ls wayland-[0-9] 2> /dev/null | head -n 1)
        [ -n "$WAYLAND_NAME" ] && break
        sleep 0.1
    done
    in_background wtype -s 1000000000
    KEYBOARD_PID=$BACKGROUND_PID
    sleep 0.5
}
stop_sway() {
    [ -n "${KEYBOARD_PID:-}" ] && kill "$KEYBOARD_PID" 2> /dev/null
    [ -n "${SWAY_PID:-}" ] && kill "$SWAY_PID" 2> /dev/null && wait "$SWAY_PID" 2> /dev/null
    rm -f "$SCRATCH"/run/wayland-* "$SCRATCH"/run/sway-ipc.*
    KEYBOARD_PID= SWAY_PID=
}
keep_shots() { [ -z "$SHOTS" ] || { mkdir -p "$SHOTS" && cp "$shots"/*.png "$SHOTS/" 2> /dev/null; }; }
trap 'stop_sway; keep_shots; cleanup_lib' EXIT

swaymsg_() { user SWAYSOCK="$(ls "$SCRATCH"/run/sway-ipc.* 2> /dev/null | head -n 1)" swaymsg "$@"; }

# window TITLE: "SHELL APP_ID X Y WIDTH HEIGHT FOCUSED" of the window with that title, as sway
# knows it (logical pixels, its frame left out; FOCUSED True or False); nothing while there is
# none.
window() {
    swaymsg_ -t get_tree 2> /dev/null | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("name") == sys.argv[1] and node.get("shell"):
        r = node["rect"]
        print(node["shell"], node.get("app_id"), r["x"], r["y"], r["width"], r["height"], node["focused"])
        sys.exit(0)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$1"
}
wait_for() {
    local found
    for _ in $(seq 150); do
        found=$(window "$1")
        [ -n "$found" ] && break
        sleep 0.1
    done
    printf '%s' "$found"
}
# shot NAME [TITLE]: the screen, or the window with that title, into $shots/NAME.png.
shot() {
    local geometry=()
    if [ -n "${2:-}" ]; then
        read -r _ _ x y width height _ <<< "$(window "$2")"
        geometry=(-g "$x,$y ${width}x$height")
    fi
    user grim "${geometry[@]}" "$shots/$1.png"
}
keys() { user wtype "$@"; }
# read_faint FILE: the words in a picture whose text is grey (a disabled button's), darkened.
read_faint() {
    /usr/bin/convert "$1" -resize 300% -colorspace gray -level 70%,98% "$SCRATCH/faint.png" &&
        tesseract "$SCRATCH/faint.png" - --psm 11 2> /dev/null
}
make_tree() {
    rm -rf "$1" && mkdir -p "$1"
    for name in alpha beta gamma delta epsilon zeta; do echo x > "$1/$name.jpg"; done
    [ "$(id -u)" -eq 0 ] && chown -R nobody "$1"
}

tree=$SCRATCH/home/pictures
start_sway "resolution 1024x768"

# The question, natively on Wayland (xdg_shell), answered Yes by its key; the progress window
# with how far the removal has come and its Cancel button, pressed by key.
make_tree "$tree"
rm -f "$SCRATCH/log"
in_background SHRED_STUB_SLEEP=2.5 SHRED_STUB_DONE=1 "$PURGEX" "$tree" > "$SCRATCH/out" 2>&1
pid=$BACKGROUND_PID
read -r shell app _ _ _ _ focused <<< "$(wait_for Confirmation)"
check "question: a native Wayland window, in front" "xdg_shell purgex True" "$shell $app $focused"
shown=""
for _ in $(seq 20); do
    shot question Confirmation && shown=$(read_image "$shots/question.png")
    grep -q '6 file' <<< "$shown" && break
    sleep 0.5
done
# Qt 6.8 wraps a long path, and the part wrapped may read first.
check "question: names the folder and counts it" yes \
    "$(grep -q 'want to delete' <<< "$shown" && grep -q 'pictures' <<< "$shown" &&
        grep -qE '(^|[^0-9])6 file.* in 1 folder' <<< "$shown" && echo yes || echo "[$shown]")"
# One folder alone: Yes is held back for 3 seconds.
sleep 3
keys y
read -r _ _ _ _ _ _ focused <<< "$(wait_for "Secure remove")"
check "progress: in front" True "$focused"
sleep 5.5
shot progress "Secure remove"
progress=$(read_image "$shots/progress.png" --psm 11)
line='^([0-9]+) of 6 file.* - (alpha|beta|gamma|delta|epsilon|zeta)\.jpg'
check "progress: how far, and the file at hand" yes "$(grep -qE "$line" <<< "$progress" && echo yes || echo "[$progress]")"
check "progress: the time left" yes "$(grep -qE 'about [0-9]+ second.* left' <<< "$progress" && echo yes || echo "[$progress]")"
removed=$(grep -E "$line" <<< "$progress" | sed -nE "s/$line.*/\1/p" | head -n 1)
share=$(bar_share "$shots/progress.png")
check "progress: the bar as far" yes "$([ -n "$removed" ] && [ $((share - removed * 100 / 6)) -le 12 ] && [ $((removed * 100 / 6 - share)) -le 12 ] && echo yes || echo "[$removed of 6, $share%]")"
# The Cancel button has the keyboard: pressed as the next file starts.
started=$(grep -c '^3|' "$SCRATCH/log")
for _ in $(seq 100); do [ "$(grep -c '^3|' "$SCRATCH/log")" -gt "$started" ] && break; sleep 0.1; done
keys -k space
said=no
for _ in 1 2 3 4; do
    sleep 0.3
    shot stopping "Secure remove" && read_faint "$shots/stopping.png" | grep -q 'Stopping after the current file' && said=yes && break
done
check "Cancel: says so until the file at hand is done" yes "$said"
stopped=no
for _ in $(seq 20); do
    sleep 0.5
    shot stopped "Secure remove" && read_image "$shots/stopped.png" | grep -q 'Stopped' && stopped=yes && break
done
check "Cancel: then a box says what went and what is left" yes "$stopped"
keys -k Return
wait_exit $pid 20
check "Cancel: status after the box" 1 "$STATUS"
left=$(ls "$tree" | wc -l)
check "Cancel: the files after it untouched" yes "$([ "$left" -ge 1 ] && [ "$left" -le 4 ] && [ "$(grep -c '^done' "$SCRATCH/log")" -eq $((6 - left)) ] && echo yes || echo "[$left left]")"

# To the end: the outcome box, answered by Return.
make_tree "$tree"
in_background "$PURGEX" "$tree" > "$SCRATCH/out" 2>&1
pid=$BACKGROUND_PID
wait_for Confirmation > /dev/null
sleep 3.5
keys y
for _ in $(seq 100); do [ -e "$tree" ] || break; sleep 0.1; done
check "to the end: the folder is gone" gone "$([ -e "$tree" ] && echo present || echo gone)"
sleep 1
read -r _ _ _ _ _ _ focused <<< "$(window "Secure remove")"
check "to the end: the outcome box in front" True "$focused"
shot outcome "Secure remove"
check "to the end: the outcome box" yes \
    "$(read_image "$shots/outcome.png" | grep -q 'Moving off successful' && echo yes || echo no)"
keys -k Return
wait_exit $pid 20
check "to the end: status" 0 "$STATUS"

# The compositor dies while the Trash is emptied, in the middle of a file (whose overwrite
# takes 3 seconds): Qt's Wayland plugin ends the process there and then, and purgex first
# finishes that file and its record, then ends with status 1; nothing after them is touched and
# no shred is left.
trash=$SCRATCH/home/.local/share/Trash
rm -rf "$trash" "$SCRATCH/log" && mkdir -p "$trash/files" "$trash/info"
for name in one two; do
    echo "$name" > "$trash/files/$name"
    printf '[Trash Info]\nPath=/home/u/%s\n' "$name" > "$trash/info/$name.trashinfo"
done
[ "$(id -u)" -eq 0 ] && chown -R nobody "$SCRATCH/home"
in_background SHRED_STUB_SLEEP=3 SHRED_STUB_DONE=1 "$PURGEX" --empty-trash > "$SCRATCH/out" 2>&1
pid=$BACKGROUND_PID
wait_for Confirmation > /dev/null
sleep 1
keys y
for _ in $(seq 100); do [ -s "$SCRATCH/log" ] && break; sleep 0.1; done
kill -KILL "$SWAY_PID"
sleep 0.5
check "compositor gone: purgex waits for the file at hand" "0 yes" \
    "$(grep -c '^done' "$SCRATCH/log") $(kill -0 "$pid" 2> /dev/null && echo yes || echo no)"
wait_exit "$pid" 20
check "compositor gone: status" 1 "$STATUS"
check "compositor gone: no shred left" "" "$(shreds)"
check "compositor gone: the item and its record gone, the other kept with its record" \
    "two two.trashinfo" "$(trash_left "$trash" | paste -sd ' ')"
check "compositor gone: the other untouched" two "$(cat "$trash/files/two")"

# Scaled: on an output of twice the pixels, and with QT_SCALE_FACTOR=2 on a plain one. The
# question fits on the output, whole, and its text reads from the screen as it is.
for scaled in "output" "QT_SCALE_FACTOR=2"; do
    if [ "$scaled" = output ]; then
        start_sway "resolution 2048x1536 scale 2"
        logical="1024 768" factor=()
    else
        start_sway "resolution 1024x768"
        logical="1024 768" factor=(QT_SCALE_FACTOR=2)
    fi
    make_tree "$tree"
    in_background "${factor[@]}" "$PURGEX" "$tree" > "$SCRATCH/out" 2>&1
    pid=$BACKGROUND_PID
    read -r _ _ x y width height _ <<< "$(wait_for Confirmation)"
    sleep 1.5
    read -r screen_width screen_height <<< "$logical"
    check "scaled ($scaled): the question fits on the output" yes \
        "$([ -n "$width" ] && [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le "$screen_width" ] && [ $((y + height)) -le "$screen_height" ] && echo yes || echo "[$x $y $width $height]")"
    shot "scaled-$scaled" Confirmation
    # Sharp text reads at the size it has, without being enlarged first (Qt 6.8 wraps it).
    shown=$(tesseract "$shots/scaled-$scaled.png" - 2> /dev/null)
    check "scaled ($scaled): the question reads as it is" 2 \
        "$(grep -cE 'want to delete|(^|[^0-9])6 file.* in 1 folder' <<< "$shown")"
    keys n
    wait_exit $pid 20
    check "scaled ($scaled): No, nothing removed" "0 6" "$STATUS $(ls "$tree" | wc -l)"
done

finish
