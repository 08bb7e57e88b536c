#!/bin/bash
# A real file manager, used as a person would: `purgex --configure` in a fresh HOME, the file
# manager started on a folder of two files, both selected, "Secure remove" chosen from the
# context menu. One purgex must start with both absolute paths and ask; answered No, both
# files stay. Skipped (77) when the file manager or what drives it is missing.
# dolphin-archive: the two files inside a tar archive that Dolphin shows as a folder; the
# menu must not offer the entry, and no purgex starts. nautilus-remote: the same in GNOME Files,
# the archive mounted through GVfs (its items have no local path).
# GNOME Files' entries are in its own menu, through the Python extension, not under Scripts.
# *-trash (Nemo, Caja, GNOME Files, PCManFM-Qt): the two files moved to the Trash (gio trash)
# and the file manager shown the Trash: purgex gets their Trash URIs, and Yes removes them and
# their records. *-empty-trash (Nemo, Caja, PCManFM-Qt): the same, with "Securely empty Trash"
# from the menu of the Trash's background (nothing selected). *-wipe (Nemo, Caja): "Securely wipe
# free space" from the menu of the folder's background: purgex asks about the folder's file
# system, answered No, nothing written. *-background: the menu of the folder's background,
# with nothing selected. Dolphin, PCManFM-Qt and Thunar offer one folder's entries there for the
# folder shown, as for it selected: "Secure remove" is there, and purgex asks about the folder
# shown as a whole (the folder itself, with everything in it, its count and size) and holds Yes
# back (a y at once does nothing); answered No, all stays. Caja's has no "Secure remove".
# *-folder (Dolphin, PCManFM-Qt, Caja): one folder selected alone gets the entry, and the same
# question. *-one (Dolphin, PCManFM-Qt): one file alone gets the entry too. *-package (Nemo, GNOME Files,
# Dolphin, Thunar): as nemo, nautilus, dolphin and thunar, with the installed package's purgex
# and its system-wide entries beside the user's --configure: the menu has the entry once
# (tests/package.sh runs these; skipped where the package is not installed).
#   filemanager.sh PURGEX BUILD NAME   (NAME: thunar, thunar-ru, thunar-background, nemo,
#                                       nemo-trash, nemo-empty-trash, nemo-wipe, caja, caja-trash,
#                                       caja-empty-trash, caja-wipe, nautilus, nautilus-trash,
#                                       nautilus-empty-trash, nautilus-remote, dolphin,
#                                       dolphin-archive, dolphin-background, dolphin-one,
#                                       dolphin-folder, pcmanfm-qt, pcmanfm-qt-one,
#                                       pcmanfm-qt-folder, pcmanfm-qt-background, caja-folder,
#                                       caja-background, pcmanfm-qt-trash,
#                                       pcmanfm-qt-empty-trash, nemo-package, nautilus-package,
#                                       dolphin-package or thunar-package)
PURGEX=$1
BUILD=$2
NAME=$3
. "$(dirname "$0")/lib.sh"
DRIVER="$(cd "$(dirname "$0")" && pwd)/fmdriver.py"

skip() {
    echo "SKIP: $NAME: $*"
    exit 77
}

export LANG=C.UTF-8 LC_ALL=
unset LC_ALL LC_MESSAGES LANGUAGE
label="Secure remove"
question=Confirmation
arguments=()
archive=false
background=false
one=false
whole=false
package=false
trash=false
wipe=false
answer_key=Escape   # No, in every language
case $NAME in
    thunar) program=thunar drive=(thunar "directory pane" "$label") ;;
    thunar-package) program=thunar package=true drive=(--once thunar "directory pane" "$label") ;;
    thunar-ru)
        program=thunar LANG=ru_RU.UTF-8 label="Безопасное удаление" question="Подтверждение"
        drive=(thunar "directory pane" "$label")
        locale -a 2> /dev/null | grep -qix 'ru_RU\.utf-\?8' || skip "the ru_RU.UTF-8 locale is not generated"
        ;;
    nemo) program=nemo arguments=(--no-desktop) drive=(nemo "layered pane" "$label") ;;
    nemo-package) program=nemo package=true arguments=(--no-desktop) drive=(--once nemo "layered pane" "$label") ;;
    nemo-trash)
        program=nemo arguments=(--no-desktop) trash=true answer_key=y
        drive=(nemo "layered pane" "$label")
        ;;
    nemo-empty-trash)
        program=nemo arguments=(--no-desktop) trash=true answer_key=y
        drive=(--background nemo "layered pane" "Securely empty Trash")
        ;;
    nemo-wipe)
        program=nemo arguments=(--no-desktop) wipe=true
        drive=(--background nemo "layered pane" "Securely wipe free space")
        ;;
    caja) program=caja arguments=(--no-desktop) drive=(caja "layered pane" "$label" "Caja-Actions actions") ;;
    caja-wipe)
        program=caja arguments=(--no-desktop) wipe=true
        drive=(--background caja "layered pane" "Securely wipe free space" "Caja-Actions actions")
        ;;
    caja-trash)
        program=caja arguments=(--no-desktop) trash=true answer_key=y
        drive=(caja "layered pane" "$label" "Caja-Actions actions")
        ;;
    caja-empty-trash)
        program=caja arguments=(--no-desktop) trash=true answer_key=y
        drive=(--background caja "layered pane" "Securely empty Trash" "Caja-Actions actions")
        ;;
    # GNOME Files 43 names its view after the widget, 48 as what it is.
    nautilus) program=nautilus drive=(nautilus "table:GtkGridView|Content View" "$label") ;;
    nautilus-package) program=nautilus package=true drive=(--once nautilus "table:GtkGridView|Content View" "$label") ;;
    nautilus-trash)
        program=nautilus trash=true answer_key=y
        drive=(nautilus "table:GtkGridView|Content View" "$label")
        ;;
    nautilus-empty-trash)
        program=nautilus trash=true answer_key=y
        drive=(--background nautilus "table:GtkGridView|Content View" "Securely empty Trash")
        ;;
    nautilus-remote)
        program=nautilus archive=true
        drive=(--absent nautilus "table:GtkGridView|Content View" "$label" Properties)
        ;;
    dolphin) program=dolphin drive=(--ocr dolphin "$label") ;;
    dolphin-package) program=dolphin package=true drive=(--once --ocr dolphin "$label") ;;
    # Dolphin's background offers the entries of the folder shown, as for it selected.
    dolphin-background) program=dolphin background=true whole=true drive=(--background --ocr dolphin "$label") ;;
    dolphin-folder) program=dolphin whole=true drive=(--ocr dolphin "$label") ;;
    pcmanfm-qt-folder) program=pcmanfm-qt whole=true drive=(--ocr pcmanfm-qt "$label") ;;
    caja-folder) program=caja arguments=(--no-desktop) whole=true drive=(caja "layered pane" "$label" "Caja-Actions actions") ;;
    # One file alone: Dolphin and PCManFM-Qt offer the entry for one file, as for several items.
    dolphin-one) program=dolphin one=true drive=(--ocr dolphin "$label") ;;
    pcmanfm-qt-one) program=pcmanfm-qt one=true drive=(--ocr pcmanfm-qt "$label") ;;
    pcmanfm-qt-background)
        program=pcmanfm-qt background=true whole=true
        drive=(--background --ocr pcmanfm-qt "$label")
        ;;
    caja-background)
        program=caja arguments=(--no-desktop) background=true
        drive=(--background --absent caja "layered pane" "$label" "Properties")
        ;;
    # Thunar's does too, and starts it in the folder shown, as its selection.
    thunar-background)
        program=thunar background=true whole=true
        drive=(--background thunar "directory pane" "$label")
        ;;
    dolphin-archive)
        program=dolphin archive=true
        drive=(--ocr-absent dolphin "$label" Properties "$SCRATCH/menu.png")
        ;;
    pcmanfm-qt) program=pcmanfm-qt drive=(--ocr pcmanfm-qt "$label") ;;
    # PCManFM-Qt offers the entries for items on its view's background too, for the folder
    # shown: each of the Trash's entries must be in its own menu only.
    pcmanfm-qt-trash)
        program=pcmanfm-qt trash=true answer_key=y
        drive=(--ocr pcmanfm-qt "$label" "Securely empty Trash")
        ;;
    pcmanfm-qt-empty-trash)
        program=pcmanfm-qt trash=true answer_key=y
        drive=(--background --ocr pcmanfm-qt "Securely empty Trash" "$label")
        ;;
    *) echo "unknown file manager $NAME"; exit 2 ;;
esac

command -v "$program" > /dev/null || skip "$program is not installed"
$trash && ! command -v gio > /dev/null && skip "gio is missing (libglib2.0-bin)"
for tool in Xvfb xdotool dbus-run-session; do
    command -v "$tool" > /dev/null || skip "$tool is missing"
done
if [[ " ${drive[*]:0:2} " = *" --ocr "* ]] || $whole; then
    for tool in tesseract import /usr/bin/convert; do
        command -v "$tool" > /dev/null || skip "$tool is missing (tesseract-ocr, imagemagick)"
    done
else
    need_accessibility_bus
fi
# The entries run /opt/harbinox/bin/purgex: this build goes there, and what was there comes back.
# Or the package's own, left as it is.
if $package; then
    dpkg-query -W -f='${Status}\n' harbinox qt6-harbinox 2> /dev/null | grep -q "ok installed" ||
        skip "the package is not installed"
else
    borrow_opt "$BUILD"
fi

export HOME="$SCRATCH/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CONFIG_DIRS XDG_DATA_DIRS
folder="$HOME/scratch"
mkdir -p "$folder"
echo one > "$folder/one.txt"
echo two > "$folder/two words.txt"
$one && rm "$folder/two words.txt"
shown=$folder
# The folder chosen: one that holds both files, alone in the folder shown; on the background,
# the folder shown.
chosen=
if $whole; then
    chosen=$folder
    if ! $background; then
        chosen=$folder/box
        mkdir "$chosen"
        mv "$folder/one.txt" "$folder/two words.txt" "$chosen"
    fi
fi
if $trash; then
    shown=trash:///
fi
if $archive; then
    tar -C "$folder" -cf "$folder/archive.tar" one.txt "two words.txt"
    rm "$folder/one.txt" "$folder/two words.txt"
    shown="tar:$folder/archive.tar/"
    if [ "$program" = nautilus ]; then
        # GVfs's archive mount: its host is the archive's URI, escaped twice. Without GVfs's FUSE
        # daemon its items have no local path, as on a network share.
        shown="archive://$(/usr/bin/python3 -c 'import sys, urllib.parse as u; print(u.quote(u.quote("file://" + sys.argv[1], safe=""), safe=""))' "$folder/archive.tar")/"
        export GVFS_DISABLE_FUSE=1
    fi
fi
# As people do, the file manager (and so purgex) runs as an ordinary user: when the tests run
# as root, as nobody, in a home and a runtime folder of its own.
as_ordinary_user
[ "$(id -u)" -eq 0 ] && chown -R nobody "$SCRATCH"
"${AS_USER[@]}" /opt/harbinox/bin/purgex --configure > "$SCRATCH/configure.out" 2>&1
check "--configure: status" 0 "$?"
start_xvfb
unset QT_QPA_PLATFORM

# The purgex processes of this test's user, in its home: others may run beside it (another
# test's, or one in a Debian root).
our_purgex() { processes_with "^/opt/harbinox/bin/purgex${1:-}" "HOME=$HOME"; }

# In a session bus of its own, with the accessibility bus and its registry up before the
# file manager starts.
inside() {
    start_accessibility_bus
    sleep 1
    # Moved to the Trash as a file manager does, through GVfs.
    $trash && gio trash "$folder/one.txt" "$folder/two words.txt"
    [[ $shown = archive://* ]] && gio mount "$shown"
    "$program" "${arguments[@]}" "$shown" > "$SCRATCH/filemanager.log" 2>&1 &
    /usr/bin/python3 "$DRIVER" "${drive[@]}" > "$SCRATCH/driver.log" 2>&1
    echo "$?" > "$SCRATCH/driver.status"
    if $archive || { $background && ! $whole; }; then
        # Nothing was chosen: any purgex would have started by now.
        sleep 2
        our_purgex > "$SCRATCH/purgex.pids"
        kill %3 %2 %1 2> /dev/null
        wait
        return
    fi
    for _ in $(seq 100); do
        [ -n "$(our_purgex ' ')" ] && break
        sleep 0.2
    done
    # Any second one would have started by now.
    sleep 2
    our_purgex ' ' > "$SCRATCH/purgex.pids"
    pid=$(head -n 1 "$SCRATCH/purgex.pids")
    [ -n "$pid" ] && tr '\0' '\n' < "/proc/$pid/cmdline" > "$SCRATCH/purgex.cmdline"
    [ -n "$pid" ] && stat -c %U "/proc/$pid" > "$SCRATCH/purgex.user"
    [ -n "$pid" ] && readlink "/proc/$pid/cwd" > "$SCRATCH/purgex.cwd"
    if $whole; then
        # A y at once, as a stray key: Yes is held back, and the question stays.
        local id
        id=$(wait_window "$question")
        if [ -n "$id" ]; then
            xdotool windowfocus --sync "$id" 2> /dev/null
            xdotool key --clearmodifiers y
            sleep 0.5
            xwininfo -id "$id" 2> /dev/null | grep -q 'Map State: IsViewable' && echo held > "$SCRATCH/held"
            import -window "$id" "$SCRATCH/question.png"
        fi
    fi
    if answer "$question" "$answer_key"; then echo asked > "$SCRATCH/question"; fi
    # After Yes, the outcome box.
    [ "$answer_key" = y ] && sleep 2 && answer "Secure remove" Return
    for _ in $(seq 100); do
        [ -n "$pid" ] && kill -0 "$pid" 2> /dev/null || break
        sleep 0.2
    done
    [ -n "$pid" ] && kill -0 "$pid" 2> /dev/null && echo running > "$SCRATCH/purgex.after"
    kill %3 %2 %1 2> /dev/null
    wait
}
export -f inside start_accessibility_bus our_purgex processes_with answer wait_window
export program folder shown archive background trash answer_key DRIVER SCRATCH question HOME whole

"${AS_USER[@]}" dbus-run-session -- bash -c "$(declare -p arguments drive); inside" \
    > "$SCRATCH/session.log" 2>&1 &
SESSION_PID=$!
wait_exit "$SESSION_PID" 180
SESSION_PID=

if $background && ! $whole; then
    check "the menu came up, without the entry" 0 "$(cat "$SCRATCH/driver.status" 2> /dev/null)"
    check "no purgex started" "" "$(cat "$SCRATCH/purgex.pids" 2> /dev/null)"
    check "both files kept" "one two" "$(cat "$folder/one.txt" "$folder/two words.txt" | paste -sd ' ')"
    mkdir -p "$BUILD/tests/screenshots" && cp "$SCRATCH/menu.png" "$BUILD/tests/screenshots/$NAME-menu.png" 2> /dev/null
    [ "$FAILED" -ne 0 ] && { echo "--- driver"; cat "$SCRATCH/driver.log"; }
    finish
    exit
fi
if $whole; then
    check "driver found and chose the entry" 0 "$(cat "$SCRATCH/driver.status" 2> /dev/null)"
    check "one purgex started" 1 "$(wc -l < "$SCRATCH/purgex.pids" 2> /dev/null)"
    # Thunar's, as its selection.
    check "with the folder alone" "$([ "$program" = thunar ] && echo "--selection ")$chosen" \
        "$(tail -n +2 "$SCRATCH/purgex.cmdline" 2> /dev/null | xargs)"
    said=$(read_image "$SCRATCH/question.png" 2> /dev/null | tr '\n' ' ')
    check "it asked about the folder itself, with everything in it" yes \
        "$(grep -q "delete the folder .*$(basename "$chosen") itself, with everything in it" <<< "$said" && echo yes || echo "no: $said")"
    check "with its count and size" yes "$(grep -q '2 files in 1 folder, 8 bytes' <<< "$said" && echo yes || echo "no: $said")"
    check "a y at once left it asking" held "$(cat "$SCRATCH/held" 2> /dev/null)"
    check "answered No, it ended" "asked " "$(cat "$SCRATCH/question" 2> /dev/null) $(cat "$SCRATCH/purgex.after" 2> /dev/null)"
    check "the folder and both files kept" "one two" "$(cat "$chosen/one.txt" "$chosen/two words.txt" | paste -sd ' ')"
    mkdir -p "$BUILD/tests/screenshots" && cp "$SCRATCH/question.png" "$BUILD/tests/screenshots/$NAME-question.png" 2> /dev/null
    [ "$FAILED" -ne 0 ] && { echo "--- driver"; cat "$SCRATCH/driver.log"; echo "--- session"; tail -n 20 "$SCRATCH/session.log"; }
    finish
    exit
fi
if $archive; then
    check "the menu came up, without the entry" 0 "$(cat "$SCRATCH/driver.status" 2> /dev/null)"
    check "no purgex started" "" "$(cat "$SCRATCH/purgex.pids" 2> /dev/null)"
    check "the archive kept" "one.txt
two words.txt" "$(tar -tf "$folder/archive.tar" | sort)"
    # The menu as it was read, for a reviewer.
    [ "$program" = dolphin ] && mkdir -p "$BUILD/tests/screenshots" &&
        cp "$SCRATCH/menu.png" "$BUILD/tests/screenshots/dolphin-archive-menu.png" 2> /dev/null
    if [ "$FAILED" -ne 0 ]; then
        echo "--- driver"; cat "$SCRATCH/driver.log"
        echo "--- file manager (last lines)"; tail -n 20 "$SCRATCH/filemanager.log"
    fi
    finish
    exit
fi
check "driver found and chose the entry" 0 "$(cat "$SCRATCH/driver.status" 2> /dev/null)"
check "one purgex started" 1 "$(wc -l < "$SCRATCH/purgex.pids" 2> /dev/null)"
if $trash; then
    if [[ $NAME = *-empty-trash ]]; then
        check "with --empty-trash" "--empty-trash" "$(tail -n +2 "$SCRATCH/purgex.cmdline" 2> /dev/null)"
    else
        check "with both items' Trash URIs" "trash:///one.txt
trash:///two%20words.txt" "$(tail -n +2 "$SCRATCH/purgex.cmdline" 2> /dev/null | sort)"
    fi
    check "it asked" asked "$(cat "$SCRATCH/question" 2> /dev/null)"
    check "answered Yes, it ended" "" "$(cat "$SCRATCH/purgex.after" 2> /dev/null)"
    check "both items and their records gone" "" "$(trash_left "$HOME/.local/share/Trash")"
    check "nothing else in the folder" "" "$(ls -A "$folder")"
    if [ "$FAILED" -ne 0 ]; then
        echo "--- driver"; cat "$SCRATCH/driver.log"
        echo "--- file manager (last lines)"; tail -n 20 "$SCRATCH/filemanager.log"
        echo "--- session"; tail -n 20 "$SCRATCH/session.log"
    fi
    finish
    exit
fi
if $wipe; then
    check "with the folder shown" "--wipe-free-space
$folder" "$(tail -n +2 "$SCRATCH/purgex.cmdline" 2> /dev/null)"
elif $one; then
    check "with the file, as an absolute path" "$folder/one.txt" "$(tail -n +2 "$SCRATCH/purgex.cmdline" 2> /dev/null)"
else
    # Thunar's, as its selection: it starts its background's entries in the folder shown.
    [ "$program" = thunar ] && check "as Thunar's selection" "--selection" "$(sed -n 2p "$SCRATCH/purgex.cmdline" 2> /dev/null)"
    check "with both files, as absolute paths" "$folder/one.txt
$folder/two words.txt" "$(tail -n +2 "$SCRATCH/purgex.cmdline" 2> /dev/null | grep -vx -e --selection | sort)"
fi
check "it asked" asked "$(cat "$SCRATCH/question" 2> /dev/null)"
check "as the ordinary user" "$([ "$(id -u)" -eq 0 ] && echo nobody || id -un)" "$(cat "$SCRATCH/purgex.user" 2> /dev/null)"
check "answered No, it ended" "" "$(cat "$SCRATCH/purgex.after" 2> /dev/null)"
if $one; then
    check "the file kept" "one" "$(cat "$folder/one.txt")"
else
    check "both files kept" "one two" "$(cat "$folder/one.txt" "$folder/two words.txt" | paste -sd ' ')"
fi
if [ "$FAILED" -ne 0 ]; then
    echo "--- configure"; cat "$SCRATCH/configure.out"
    echo "--- driver"; cat "$SCRATCH/driver.log"
    echo "--- file manager (last lines)"; tail -n 20 "$SCRATCH/filemanager.log"
fi
finish
