#!/bin/bash
# The launchers that `purgex --configure` writes, in GNOME's application grid as GNOME Shell
# shows them on a screen of 1920x1080 (icons of 96 pixels, in GNOME's own font): each name whole,
# not cut short, in every language shipped. The shell is headless, as an ordinary user; it is
# asked through its Eval (which the test's extension allows) whether it cut a name. Skipped (77)
# where GNOME Shell or its helpers are missing.
#   appgrid.sh PURGEX BUILD
PURGEX=$(readlink -f "$1")
HERE=$(cd "$(dirname "$0")" && pwd)

if [ "${2:-}" = --session ]; then
    # Inside the session bus, as the user.
    SCRATCH=$3
    cd "$SCRATCH" || exit 1
    . "$HERE/gnomeshell.sh"
    start_gnome_shell 1920x1080 || exit 1
    shell_eval() {
        gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
            --method org.gnome.Shell.Eval "$1"
    }
    # The grid, opened as from the dash's button; then each of our icons: its application, the
    # name shown, and whether the shell cut it (or had not laid it out).
    shell_eval 'Main.overview.show(); 1' > /dev/null
    sleep 2
    shell_eval 'Main.overview.dash.showAppsButton.checked = true; 1' > /dev/null
    sleep 3
    shell_eval '
        Main.overview._overview._controls._appDisplay._orderedItems
            .filter(item => (item.id || "").startsWith("purgex-"))
            .map(item => {
                const label = item.icon.label;
                const shown = label.allocation.get_width() > 0 ? !label.clutter_text.get_layout().is_ellipsized() : "unplaced";
                return `${item.id}|${label.text}|${shown === true ? "whole" : shown === false ? "cut" : shown}`;
            }).join(";")' > grid.out
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell/Screenshot \
        --method org.gnome.Shell.Screenshot.Screenshot false false "$SCRATCH/grid.png" > /dev/null
    kill "$SHELL_PID" $(jobs -p) "$(cat system-bus.pid)" 2> /dev/null
    exit 0
fi

. "$HERE/lib.sh"
. "$HERE/gnomeshell.sh"
for tool in gnome-shell dbus-run-session gsettings gdbus; do
    command -v "$tool" > /dev/null || skip "$tool is missing (gnome-shell, dbus)"
done
/usr/bin/python3 -c 'import dbusmock' 2> /dev/null || skip "python3-dbusmock is missing"
as_ordinary_user
# The launchers are shown only where their program is (TryExec): this build goes there, and what
# was there comes back.
borrow_opt "$2"

mkdir -p "$SCRATCH/home" "$SCRATCH/run"
chmod 700 "$SCRATCH/run"
focuslog_extension "$SCRATCH/home"
[ "$(id -u)" -eq 0 ] && chown -R nobody "$SCRATCH"
"${AS_USER[@]}" env -i PATH=/usr/bin:/bin HOME="$SCRATCH/home" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    /opt/harbinox/bin/purgex --configure > "$SCRATCH/configure.out" 2>&1
check "--configure: status" 0 "$?"

# Beside each launcher, one copy of it for each language it has a name in, under that name.
applications=$SCRATCH/home/.local/share/applications
expected=
for launcher in purgex-empty-trash purgex-wipe-free-space; do
    for code in en $(sed -n 's/^Name\[\([a-zA-Z_@]*\)\]=.*/\1/p' "$applications/$launcher.desktop"); do
        if [ "$code" = en ]; then
            name=$(sed -n 's/^Name=//p' "$applications/$launcher.desktop")
            id=$launcher
        else
            name=$(sed -n "s/^Name\[$code\]=//p" "$applications/$launcher.desktop")
            id=purgex-$code-${launcher#purgex-}
            { grep -v '^Name' "$applications/$launcher.desktop"; echo "Name=$name"; } > "$applications/$id.desktop"
        fi
        expected+="$id.desktop|$name|whole"$'\n'
    done
done
[ "$(id -u)" -eq 0 ] && chown -R nobody "$SCRATCH"

run_session 100
# gdbus gives the answer as a quoted string of JSON.
answer=$(/usr/bin/python3 -c 'import ast, json, sys
line = sys.stdin.read().strip().replace("(true, ", "(True, ", 1).replace("(false, ", "(False, ", 1)
ok, text = ast.literal_eval(line or "(False, \"no answer\")")
print("\n".join(json.loads(text).split(";")) if ok else "shell: " + text)' < "$SCRATCH/grid.out" 2>&1)
check "every name whole under its icon" "$(sort <<< "${expected%$'\n'}")" "$(sort <<< "$answer")"
mkdir -p "$2/tests/screenshots" && cp "$SCRATCH/grid.png" "$2/tests/screenshots/appgrid.png" 2> /dev/null
if [ "$FAILED" -ne 0 ]; then
    echo "--- shell (last lines)"; tail -n 20 "$SCRATCH/shell.log" 2> /dev/null
fi
finish
