#!/bin/bash
# purgex in GNOME Shell's own Wayland session: the shell headless (no X server at all), as an
# ordinary user, GNOME Files open on a folder; its first file chosen and "Secure remove" picked
# from the first level of its context menu (GNOME Files' own, through purgex's extension), as a
# person does (pointer and keys through the shell's remote desktop input). The question must be the window with the keyboard, Yes (by key)
# removes the file, and the outcome box comes to the front too. Then the same in GNOME Files'
# Trash, for the other file moved there.
# The shell reports which window has the keyboard through a small extension of this test's
# own. Skipped (77) where GNOME Shell or its helpers are missing.
#   gnome.sh PURGEX BUILD
PURGEX=$(readlink -f "$1")
HERE=$(cd "$(dirname "$0")" && pwd)

if [ "${2:-}" = --session ]; then
    # Inside the session bus, as the user.
    SCRATCH=$3
    STUBS=$(cd "$HERE/../stubs" && pwd)
    cd "$SCRATCH" || exit 1
    # The shell wants logind on the system bus; GNOME Files' menus are read over the
    # accessibility bus.
    . "$HERE/gnomeshell.sh"
    # A user who chose the dark style (GNOME 43's GTK 3 programs and Qt's GNOME theme there
    # follow the theme's name, later ones the colour scheme).
    gsettings set org.gnome.desktop.interface color-scheme prefer-dark
    gsettings set org.gnome.desktop.interface gtk-theme Adwaita-dark
    start_gnome_shell || exit 1
    shell=$SHELL_PID
    # in_files LOCATION NAME LABEL FLOW: GNOME Files opened on LOCATION, and LABEL chosen from the
    # context menu of NAME in it (or of its background); then what is left in the Trash.
    in_files() {
        local windows
        windows=$(grep -c 'FOCUS: .*\[org.gnome.Nautilus\]' shell.log)
        nautilus --new-window "$1" > "nautilus-$4.log" 2>&1 &
        for _ in $(seq 150); do
            [ "$(grep -c 'FOCUS: .*\[org.gnome.Nautilus\]' shell.log)" -gt "$windows" ] && break
            sleep 0.2
        done
        sleep 2
        /usr/bin/python3 "$HERE/gnome_session.py" shell.log "$2" "$3" "shots-$4" > "result-$4" 2> "driver-$4.log"
        nautilus --quit 2> /dev/null
        trash_left home/.local/share/Trash > "trash-$4"
    }
    in_files "$SCRATCH/home/pictures" alpha.jpg "Secure remove" folder
    ls home/pictures > kept
    # The other file moved to the Trash as GNOME Files does, then removed from its Trash.
    gio trash home/pictures/beta.jpg
    in_files trash:/// beta.jpg "Secure remove" trash
    # Another file moved there, and the Trash emptied from its background.
    echo x > home/pictures/epsilon.jpg
    gio trash home/pictures/epsilon.jpg
    in_files trash:/// @background "Securely empty Trash" empty
    # The shell dies while purgex empties the Trash, in the middle of a file (a stand-in shred
    # that takes 3 seconds): purgex finishes that file and its record first, then ends.
    for name in delta gamma; do echo "$name" > "home/pictures/$name.jpg"; done
    gio trash home/pictures/delta.jpg home/pictures/gamma.jpg
    PATH="$STUBS:$PATH" SHRED_STUB_SLEEP=3 SHRED_STUB_DONE=1 SHRED_STUB_LOG="$SCRATCH/dying.log" \
        /opt/harbinox/bin/purgex --empty-trash > /dev/null 2>&1 &
    purgex=$!
    /usr/bin/python3 "$HERE/gnome_session.py" shell.log - - shots-dying > result-dying 2> driver-dying.log &
    for _ in $(seq 300); do [ -s dying.log ] && break; sleep 0.1; done
    kill -KILL $shell
    sleep 0.5
    echo "$(grep -c '^done' dying.log) $(kill -0 $purgex 2> /dev/null && echo yes || echo no)" > dying
    wait $purgex
    echo "status $?" >> dying
    for pid in $(shreds "$SCRATCH/dying.log"); do echo "shred $pid"; done >> dying
    trash_left home/.local/share/Trash | paste -sd ' ' >> dying
    kill $(jobs -p) "$(cat system-bus.pid)" 2> /dev/null
    exit 0
fi

. "$HERE/lib.sh"
. "$HERE/gnomeshell.sh"
for tool in gnome-shell nautilus dbus-run-session gsettings; do
    command -v "$tool" > /dev/null || skip "$tool is missing (gnome-shell, nautilus, dbus)"
done
/usr/bin/python3 -c 'import dbusmock, gi' 2> /dev/null || skip "python3-dbusmock is missing"
need_accessibility_bus
as_ordinary_user
# The script runs /opt/harbinox/bin/purgex: this build goes there, and what was there comes back.
borrow_opt "$2"

# The shell's focus log (gnomeshell.sh), then the home and --configure (session.sh).
focuslog_extension "$SCRATCH/home"
prepare_menu_session

run_session 150 XDG_CURRENT_DESKTOP=GNOME
check_removed_from_menu "$SCRATCH/result-folder"
# The extension asks GTK for an activation token, and hands it over.
check "Yes: started with an activation token" "activation token: yes" "$(grep '^activation token:' "$SCRATCH/result-folder")"
check_answered "the Trash" "$SCRATCH/result-trash"
check "the Trash: the item and its record gone" "" "$(cat "$SCRATCH/trash-trash" 2> /dev/null || echo missing)"
check "the Trash: nothing else in the folder" "" "$(ls -A "$SCRATCH/home/pictures" | grep -v epsilon.jpg)"
check_answered "Securely empty Trash, on the Trash's background" "$SCRATCH/result-empty" purgex-empty-trash
check "Securely empty Trash: the Trash is empty" "" "$(cat "$SCRATCH/trash-empty" 2> /dev/null || echo missing)"
# GNOME's look where Qt's GNOME theme is installed for purgex's Qt, which purgex asks for on a
# desktop that GNOME's session names GNOME (its title bar, buttons and the dark style chosen,
# read off the question's screenshot); else Qt's own.
major=$(ldd "$PURGEX" | sed -n 's/.*libQt\([56]\)Core.*/\1/p' | head -n 1)
if ls /usr/lib/*/qt"$major"/plugins/platformthemes/libqgnomeplatformtheme.so > /dev/null 2>&1; then
    read -r _ shot x y width height < <(grep '^shot: .*confirmation' "$SCRATCH/result-folder")
    check "GNOME's look: the theme, and dark as the desktop" "look: gnome dark" \
        "$(grep '^look:' "$SCRATCH/result-folder") $(convert "$shot" -crop "${width}x$height+$x+$y" -alpha off -colorspace Gray \
            -format '%[fx:mean]' info: 2> /dev/null | awk '{ print $1 < 0.5 ? "dark" : "light" }')"
else
    check "Qt's own look, without GNOME's theme for Qt $major" "look: qt" "$(grep '^look:' "$SCRATCH/result-folder")"
fi
# The shell gone in the middle of a file: that file finished with its record, the rest kept.
check "shell gone: purgex waited for the file at hand, then ended with 1, no shred left, the rest kept" \
    "0 yes|status 1|gamma.jpg gamma.jpg.trashinfo" "$(paste -sd '|' "$SCRATCH/dying" 2> /dev/null)"
# The screen as each window came to the front, for a reviewer.
mkdir -p "$2/tests/screenshots-gnome" && cp "$SCRATCH"/shots-folder/*.png "$2/tests/screenshots-gnome/" 2> /dev/null
for flow in trash empty; do
    for shot in "$SCRATCH"/shots-$flow/*.png; do
        [ -e "$shot" ] && cp "$shot" "$2/tests/screenshots-gnome/$flow-$(basename "$shot")"
    done
done
session_logs "$SCRATCH/shell.log" 'FOCUS|JS ERROR|error' "$SCRATCH"/driver-*.log
finish
