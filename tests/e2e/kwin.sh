#!/bin/bash
# purgex in KWin's own Wayland session: KWin headless (its virtual backend, no X server for
# the programs), as an ordinary user, Dolphin open on a folder; its first file right-clicked
# and "Secure remove" chosen from the context menu by keys, as a person with a screen reader
# does (input through KWin's emulated input server, the menu read over the accessibility bus).
# The question must be the active window, Yes (by key) removes the file, and the outcome box
# comes to the front too. Then the other file, moved to the Trash, goes through the launcher
# "Securely empty Trash". KWin reports which window is active through a script of the test's
# own. Skipped (77) where KWin, Dolphin or their helpers are missing.
#   kwin.sh PURGEX BUILD
PURGEX=$(readlink -f "$1")
HERE=$(cd "$(dirname "$0")" && pwd)

if [ "${2:-}" = --session ]; then
    # Inside the session bus, as the user.
    SCRATCH=$3
    cd "$SCRATCH" || exit 1
    . "$HERE/session.sh"
    start_accessibility_bus
    # KWin is installed with a file capability (to raise its priority) that a container may
    # not grant: a plain copy runs without it.
    cp /usr/bin/kwin_wayland kwin_wayland
    QT_LOGGING_RULES='js=true' ./kwin_wayland --virtual --width 1024 --height 768 --socket wayland-kwin \
        --no-lockscreen > kwin.log 2>&1 &
    kwin=$!
    for _ in $(seq 150); do [ -S "$XDG_RUNTIME_DIR/wayland-kwin" ] && break; sleep 0.2; done
    for _ in $(seq 150); do
        gdbus introspect --session --dest org.kde.KWin --object-path /Scripting 2> /dev/null |
            grep -q loadScript && break
        sleep 0.2
    done
    export WAYLAND_DISPLAY=wayland-kwin QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    dolphin "$SCRATCH/home/pictures" > dolphin.log 2>&1 &
    /usr/bin/python3 "$HERE/kwin_session.py" kwin.log alpha.jpg "Secure remove" > result 2> driver.log
    ls home/pictures > kept
    # Dolphin offers no entry in the Trash: the other file moved there, then the Trash emptied
    # by the application menu's launcher, started as Plasma starts an application (KIO).
    gio trash home/pictures/beta.jpg
    kioclient exec home/.local/share/applications/purgex-empty-trash.desktop > launcher.log 2>&1
    /usr/bin/python3 "$HERE/kwin_session.py" kwin.log --started > result-trash 2> driver-trash.log
    kill $(jobs -p) 2> /dev/null
    wait $kwin
    exit 0
fi

. "$HERE/lib.sh"
for tool in kwin_wayland dolphin dbus-run-session gdbus kioclient gio; do
    command -v "$tool" > /dev/null || skip "$tool is missing (kwin-wayland, dolphin, dbus, kde-cli-tools, libglib2.0-bin)"
done
/usr/bin/python3 -c 'import ctypes; ctypes.CDLL("libei.so.1")' 2> /dev/null || skip "libei is missing (libei1)"
need_accessibility_bus
as_ordinary_user
# The service menu runs /opt/harbinox/bin/purgex: this build goes there, and what was there
# comes back.
borrow_opt "$2"

# The home and --configure (session.sh).
prepare_menu_session

run_session 240 XDG_CURRENT_DESKTOP=KDE
check_removed_from_menu "$SCRATCH/result"
check_answered "Securely empty Trash" "$SCRATCH/result-trash" purgex-empty-trash
check "Securely empty Trash: the item and its record gone" "" "$(trash_left "$SCRATCH/home/.local/share/Trash")"
session_logs "$SCRATCH/kwin.log" 'FOCUS|error' "$SCRATCH/driver.log" "$SCRATCH/driver-trash.log" "$SCRATCH/launcher.log"
finish
