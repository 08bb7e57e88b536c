# GNOME Shell for the tests, headless: sourced by the tests that run it, in both their runs.
. "$(dirname "${BASH_SOURCE[0]}")/session.sh"

# focuslog_extension HOME: puts into HOME the test's shell extension: one log line each time the
# keyboard goes to another window (FOCUS: TITLE [CLASS], then PLACE: X Y WIDTH HEIGHT), the
# Overview, where the shell starts, closed so that windows are in front as in a session after
# login, then FOCUSLOG READY; and the shell's Eval allowed.
focuslog_extension() {
    local version extension body
    version=$(gnome-shell --version | sed -nE 's/.* ([0-9]+)\..*/\1/p')
    extension=$1/.local/share/gnome-shell/extensions/focuslog@purgex.test
    mkdir -p "$extension"
    printf '{"uuid": "focuslog@purgex.test", "name": "focuslog", "description": "test", "shell-version": ["%s"]}\n' \
        "$version" > "$extension/metadata.json"
    body='
        const report = () => {
            const window = global.display.focus_window;
            console.log(`FOCUS: ${window ? `${window.get_title()} [${window.get_wm_class()}]` : "(none)"}`);
            if (window) {
                const frame = window.get_frame_rect();
                console.log(`PLACE: ${frame.x} ${frame.y} ${frame.width} ${frame.height}`);
            }
        };
        this._focus = global.display.connect("notify::focus-window", report);
        const ready = () => {
            Main.overview.hide();
            global.context.unsafe_mode = true;
            console.log("FOCUSLOG READY");
        };
        if (Main.layoutManager._startingUp)
            Main.layoutManager.connect("startup-complete", ready);
        else
            ready();'
    if [ "$version" -ge 45 ]; then
        cat > "$extension/extension.js" << EOF
import * as Main from 'resource:///org/gnome/shell/ui/main.js';
import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';
export default class FocusLog extends Extension {
    enable() {$body
    }
    disable() { global.display.disconnect(this._focus); }
}
EOF
    else
        cat > "$extension/extension.js" << EOF
const Main = imports.ui.main;
class FocusLog {
    enable() {$body
    }
    disable() { global.display.disconnect(this._focus); }
}
function init() { return new FocusLog(); }
EOF
    fi
}

# start_gnome_shell [SIZE]: inside the test's session bus, as the user, in the current folder:
# a system bus of its own with logind played by python-dbusmock, the accessibility bus, and the
# shell on a virtual monitor of SIZE (1024x768), with the extension above; returns once it is
# ready, with SHELL_PID and WAYLAND_DISPLAY set. Its log is shell.log.
start_gnome_shell() {
    dbus-daemon --session --fork --nopidfile --print-address=3 3> system-bus --print-pid=4 4> system-bus.pid ||
        return 1
    export DBUS_SYSTEM_BUS_ADDRESS=$(cat system-bus)
    start_accessibility_bus
    /usr/bin/python3 -m dbusmock --system --template logind > logind.log 2>&1 &
    gsettings set org.gnome.shell enabled-extensions "['focuslog@purgex.test']"
    gsettings set org.gnome.shell welcome-dialog-last-shown-version 999
    sleep 1
    gnome-shell --headless --wayland --no-x11 --virtual-monitor "${1:-1024x768}" > shell.log 2>&1 &
    SHELL_PID=$!
    for _ in $(seq 150); do [ -S "$XDG_RUNTIME_DIR/wayland-0" ] && break; sleep 0.2; done
    export WAYLAND_DISPLAY=wayland-0
    for _ in $(seq 150); do grep -q 'FOCUSLOG READY' shell.log && break; sleep 0.2; done
}
