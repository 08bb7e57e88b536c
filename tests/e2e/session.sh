# What the tests' own desktop sessions share. Functions only, nothing made or changed when it is
# sourced: gnome.sh, kwin.sh and appgrid.sh run themselves again inside their session, as its
# user, and source it there too, where lib.sh (which makes a scratch folder) is not sourced;
# lib.sh sources it for every script.

# In any run, inside a session or not.

# start_accessibility_bus: the accessibility bus and its registry for the session bus at hand,
# in the background.
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately > /dev/null 2>&1 &
    sleep 1
    /usr/libexec/at-spi2-registryd > /dev/null 2>&1 &
}

# processes_with PATTERN VARIABLE=VALUE: the processes whose command line matches PATTERN (as
# pgrep -f reads it) and whose environment has VARIABLE=VALUE, one a line: this test's own,
# as other tests, the installed package or a Debian root may run theirs meanwhile.
processes_with() {
    local pid
    for pid in $(pgrep -f "$1"); do
        grep -qxz "$2" "/proc/$pid/environ" 2> /dev/null && echo "$pid"
    done
}

# shreds [LOG]: the stand-in shreds still running that log to LOG ($SCRATCH/log).
shreds() {
    processes_with "$STUBS/shred" "SHRED_STUB_LOG=${1:-$SCRATCH/log}"
}

# trash_left TRASH: what is left in the trash folder TRASH (a home's .local/share/Trash, a
# volume's .Trash-UID), items and records, one a line.
trash_left() {
    ls -A "$1/files" "$1/info" 2> /dev/null | grep -v ':$\|^$'
}

# Around a session started from a file manager's menu (gnome.sh, kwin.sh), in the test's own
# run: lib.sh sourced, as_ordinary_user called, this build in /opt/harbinox.

# prepare_menu_session: the session user's home, $SCRATCH/home, with a folder "pictures" of two
# files, alpha.jpg and beta.jpg, and its runtime folder, $SCRATCH/run; the user's
# `purgex --configure` there.
prepare_menu_session() {
    mkdir -p "$SCRATCH/home/pictures" "$SCRATCH/run"
    chmod 700 "$SCRATCH/run"
    for name in alpha beta; do echo x > "$SCRATCH/home/pictures/$name.jpg"; done
    [ "$(id -u)" -eq 0 ] && chown -R nobody "$SCRATCH"
    "${AS_USER[@]}" env HOME="$SCRATCH/home" /opt/harbinox/bin/purgex --configure > "$SCRATCH/configure.out" 2>&1
    check "--configure: status" 0 "$?"
}

# run_session SECONDS [VARIABLE=VALUE...]: this script again, as `SCRIPT PURGEX --session
# SCRATCH`, as the session's user, in a session bus of its own, with nothing of this
# environment but a Wayland session's own (the home and runtime folder above, and
# VARIABLE=VALUE); ended after SECONDS.
run_session() {
    local seconds=$1
    shift
    "${AS_USER[@]}" env -i PATH=/usr/bin:/bin HOME="$SCRATCH/home" XDG_RUNTIME_DIR="$SCRATCH/run" \
        LANG=C.UTF-8 XDG_SESSION_TYPE=wayland "$@" \
        timeout "$seconds" dbus-run-session -- bash "$0" "$PURGEX" --session "$SCRATCH" > /dev/null 2>&1
}

# check_removed_from_menu RESULT: the session's first removal, of alpha.jpg, chosen from the
# file manager's menu and answered Yes: purgexwindows.py's answers in RESULT (checked as by
# check_answered), and beta.jpg alone left in the folder, as the session listed it in
# $SCRATCH/kept.
check_removed_from_menu() {
    check_answered "Yes" "$1"
    check "Yes: the chosen file is gone, the other stays" "beta.jpg" "$(cat "$SCRATCH/kept" 2> /dev/null)"
}

# session_logs LOG PATTERN DRIVER_LOG...: once a check has failed, the drivers' logs and the
# last 20 lines of the compositor's LOG that match PATTERN.
session_logs() {
    [ "$FAILED" -ne 0 ] || return 0
    local log=$1 pattern=$2
    shift 2
    echo "--- driver"; cat "$@"
    grep -E "$pattern" "$log" | tail -n 20
}
