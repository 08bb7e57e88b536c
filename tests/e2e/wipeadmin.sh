#!/bin/bash
# Free space overwritten as administrator (as root, in a mount namespace of the test's own).
# First purgex's mode without windows, driven directly: its input closed in the middle of a
# fill, the space is free again and nothing is left, also while its standard output is a full
# pipe that nobody reads; a folder that is not the one named (another inode, another mount) is
# not filled. Then the whole road as an ordinary user takes it, under Xvfb: a system bus and
# polkitd of the test's own, a polkit rule of the test's that allows the action for `nobody`
# without a password, the build's purgex as /opt/harbinox/bin/purgex; after nobody's own fill
# (with a SHELL that /etc/shells does not list), "Overwrite as administrator" reaches what that
# fill could not (markers of removed files read off the device), and the device is told which
# blocks are free; under GNOME's platform theme, Return on that outcome is Ok. From a terminal
# (a pseudo-terminal whose job purgex is), Ctrl+Z and Ctrl+\ while the fill as root takes the
# inodes of ext4's inline data stop or end only nobody's purgex: the fill as root ends and
# gives everything back. Last, the rule taken away: a text agent (pkttyagent) is asked with a
# message that names the folder; without any agent, the outcome says that there is none, and
# nothing more is written. Skipped (77) where that can't be had.
#   wipeadmin.sh PURGEX
if [ -z "${PURGEX_ADMIN_NAMESPACE:-}" ]; then
    [ "$(id -u)" -eq 0 ] || { echo "SKIP: loop devices and polkitd need root"; exit 77; }
    command -v unshare > /dev/null || { echo "SKIP: unshare is missing"; exit 77; }
    exec unshare -m --propagation private env PURGEX_ADMIN_NAMESPACE=1 bash "$0" "$@"
fi
PURGEX=$(readlink -f "$1")
. "$(dirname "$0")/lib.sh"
for tool in mkfs.ext4 xdotool setpriv dbus-daemon pkexec pkttyagent tesseract import; do
    command -v "$tool" > /dev/null || skip "$tool is missing"
done
[ -x /usr/lib/polkit-1/polkitd ] || skip "polkitd is missing"
id polkitd > /dev/null 2>&1 || skip "no user polkitd to run polkitd as"
export LC_ALL=C.UTF-8

volume=$SCRATCH/volume
mkdir -p "$volume"
cleanup() {
    [ -n "${POLKITD_PID:-}" ] && kill "$POLKITD_PID" 2> /dev/null
    [ -n "${BUS_PID:-}" ] && kill "$BUS_PID" 2> /dev/null
    umount "$volume" 2> /dev/null
    cleanup_lib
}
trap cleanup EXIT
mount_id() { awk -v point="$1" '$5 == point { print $1 }' /proc/self/mountinfo; }

# The mode without windows, as pkexec starts it, on a large volume: a fill has gigabytes to go
# when its input is closed.
mount_large_volume
identity="$(stat -c %d "$volume") $(stat -c %i "$volume") $(mount_id "$volume")"
# wait_or_kill PID SECONDS: as wait_exit, but a child that is still there by then is killed
# outright (STATUS "timeout"): a program blocked for good takes no gentler word.
wait_or_kill() {
    local deadline=$((SECONDS + $2))
    while kill -0 "$1" 2> /dev/null && [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.1
    done
    if kill -0 "$1" 2> /dev/null; then
        kill -KILL "$1"
        wait "$1"
        STATUS=timeout
        return
    fi
    wait "$1"
    STATUS=$?
}
mkfifo "$SCRATCH/input"
# As pkexec starts it: PKEXEC_UID names the user who asked, here root.
export PKEXEC_UID=0
# shellcheck disable=SC2086
"$PURGEX" --fill-free-space "$volume" $identity < "$SCRATCH/input" > "$SCRATCH/lines" 2> "$SCRATCH/err" &
pid=$!
exec 4> "$SCRATCH/input"
check_filling direct grep -q '^progress [1-9]' "$SCRATCH/lines"
check "direct: says how far it is" yes "$(grep -q '^progress [1-9][0-9]* [1-9][0-9]*$' "$SCRATCH/lines" && echo yes || head -3 "$SCRATCH/lines")"
exec 4>&-
check_freed "direct: input closed, the space is free again"
wait_exit "$pid" 20
check "direct: status" 1 "$STATUS"
check "direct: its outcome, stopped" yes "$(tail -n 1 "$SCRATCH/lines" | grep -q '^outcome 1 [1-9]' && echo yes || tail -n 1 "$SCRATCH/lines")"
check "direct: nothing left" lost+found "$(ls -A "$volume")"

# A standard output that nobody reads, full before it begins (a pipe whose reader is stopped):
# its lines are dropped, it fills all the same, and the end of its input still ends it.
mkfifo "$SCRATCH/unread"
exec 5<> "$SCRATCH/unread"
/usr/bin/python3 -c 'import os
os.set_blocking(5, False)
try:
    while True:
        os.write(5, b"x" * 4096)
except BlockingIOError:
    pass'
# shellcheck disable=SC2086
"$PURGEX" --fill-free-space "$volume" $identity < "$SCRATCH/input" > "$SCRATCH/unread" 2> "$SCRATCH/err" &
pid=$!
exec 4> "$SCRATCH/input"
check_filling "unread output"
exec 4>&-
wait_or_kill "$pid" 30
check "unread output: input closed, it ends" 1 "$STATUS"
check "unread output: the space is free again, nothing left" "$idle|lost+found" "$(used)|$(ls -A "$volume")"
exec 5>&-

# Not the folder it was told of: nothing is written.
read -r device inode mount <<< "$identity"
for wrong in "$device $((inode + 1)) $mount" "$device $inode $((mount + 1000))"; do
    # shellcheck disable=SC2086
    "$PURGEX" --fill-free-space "$volume" $wrong < /dev/null > "$SCRATCH/lines" 2> "$SCRATCH/err"
    check "direct: another folder ($wrong): refused, nothing written" \
        "1|outcome 2 0 0 0 0 0 0 1 0 0 -1 -1 the%20folder%20is%20no%20longer%20the%20one%20chosen.|$idle" \
        "$?|$(tail -n 1 "$SCRATCH/lines")|$(used)"
done
umount "$volume"
unset PKEXEC_UID

# The whole road. The system bus and polkitd of the test's own, on a /run of its own; the
# machine's polkit actions with ours beside them, and the test's rule alone.
mount -t tmpfs tmpfs /run
mkdir -p /run/dbus "$SCRATCH/actions" "$SCRATCH/rules"
cp /usr/share/polkit-1/actions/* "$SCRATCH/actions/" 2> /dev/null
cp "$(dirname "$PURGEX")/polkit-1/actions/org.harbinox.purgex.policy" "$SCRATCH/actions/" || skip "no polkit action built"
allow_nobody() {
    cat > "$SCRATCH/rules/10-purgex-test.rules" << 'EOF'
polkit.addRule(function(action, subject) {
    if (action.id == "org.harbinox.purgex.wipe-free-space" && subject.user == "nobody")
        return polkit.Result.YES;
});
EOF
}
allow_nobody
chown -R polkitd "$SCRATCH/rules"
chmod 700 "$SCRATCH/rules"
mount --bind "$SCRATCH/actions" /usr/share/polkit-1/actions
mount --bind "$SCRATCH/rules" /etc/polkit-1/rules.d
dbus-daemon --system --fork --nopidfile --print-pid > "$SCRATCH/bus.pid" || skip "no system bus of our own"
BUS_PID=$(cat "$SCRATCH/bus.pid")
chmod 711 "$SCRATCH"
setpriv --reuid=polkitd --regid="$(id -g polkitd)" --clear-groups /usr/lib/polkit-1/polkitd --no-debug \
    > "$SCRATCH/polkitd.log" 2>&1 &
POLKITD_PID=$!
# pkexec starts only what the action names: the build's purgex in its place.
mount -t tmpfs tmpfs /opt
mkdir -p /opt/harbinox/bin
cp "$PURGEX" /opt/harbinox/bin/purgex

# A small ext4 filled with marked files as root, the reserve too, then removed: what nobody's
# own fill leaves of them lies in what only root may write.
truncate -s 64M "$SCRATCH/small.img"
mkfs.ext4 -q "$SCRATCH/small.img"
mount -o loop "$SCRATCH/small.img" "$volume"
device_of_volume=$(findmnt -n -o SOURCE "$volume")
for n in $(seq -w 0 199); do
    yes "PURGEX-ADMIN-$n-" | head -c 250000 > "$volume/marked-$n" 2> /dev/null || break
done
sync
rm -f "$volume"/marked-*
sync
markers() { dd if="$device_of_volume" bs=1M iflag=direct 2> /dev/null | grep -a -o 'PURGEX-ADMIN-[0-9]*-' | sort -u | wc -l; }
written=$(markers)
mkdir "$volume/nobody" "$SCRATCH/home" "$SCRATCH/nobody-runtime"
chown nobody "$volume/nobody" "$SCRATCH/home" "$SCRATCH/nobody-runtime"
chmod 700 "$SCRATCH/nobody-runtime"
idle=$(used)
start_xvfb
as_ordinary_user
# nobody's environment, and VARIABLE=VALUE words after it.
nobody_environment() {
    NOBODY=("${AS_USER[@]}" env -i PATH=/usr/bin:/bin SHELL=/bin/sh HOME="$SCRATCH/home" DISPLAY="$DISPLAY"
        XDG_RUNTIME_DIR="$SCRATCH/nobody-runtime" QT_QPA_PLATFORM=xcb "$@")
}
# run_as_nobody [VARIABLE=VALUE...]: nobody's purgex fills $volume/nobody (pid).
run_as_nobody() {
    nobody_environment "$@"
    "${NOBODY[@]}" /opt/harbinox/bin/purgex --wipe-free-space "$volume/nobody" > "$SCRATCH/out" 2> "$SCRATCH/err" &
    pid=$!
}
# The fill as root, for nobody's folder: its process id, if it runs.
root_fill() { pgrep -u 0 -f -- "--fill-free-space $volume/nobody"; }
# outcome_shown TEXT: how many lines on the screen say TEXT, once one does (five seconds at most).
outcome_shown() { grep -c "$1" <<< "$(screen_shows "$1")"; }
# A SHELL that /etc/shells does not list, which pkexec would refuse to start anything with.
run_as_nobody SHELL=/usr/local/bin/unlisted-shell
answer Confirmation y
check "administrator: nobody's own fill ends" 1 "$(outcome_shown "of free space overwritten")"
# What nobody could not reach is root's reserve, not counted again as the file system's own.
shown=$(read_screen)
reserve=$(sed -n 's/^\([0-9.]* [kMG]B\) are kept for the system.*/\1/p' <<< "$shown")
check "administrator: nobody's outcome names root's reserve as such, once" "yes 0" \
    "$([ -n "$reserve" ] && echo yes || echo no) $(grep -c "^$reserve that the file system keeps for itself" <<< "$shown")"
left=$(markers)
check "administrator: nobody's fill leaves some in root's reserve" yes "$([ "$left" -gt 0 ] && [ "$left" -lt "$written" ] && echo yes || echo "no: $left of $written")"
check "administrator: offered" yes "$(click_word Overwrite "$(wait_window "Wipe free space")" && echo yes || echo no)"
check "administrator: its fill ends, the device is told which blocks are free" 1 "$(outcome_shown "The device was told which blocks are free")"
answer "Wipe free space" Return
wait_exit "$pid" 30
check "administrator: status" 0 "$STATUS"
check "administrator: the space is free again, nothing left" "$idle|lost+found nobody" "$(used)|$(ls -A "$volume" | paste -sd ' ')"
umount "$volume"
after=$(grep -a -o 'PURGEX-ADMIN-[0-9]*-' "$SCRATCH/small.img" | sort -u | wc -l)
echo "markers of 200 removed files readable: $written before, $left after nobody's fill, $after after the administrator's"
check "administrator: reaches what nobody's fill could not" yes "$([ "$after" -lt "$left" ] && echo yes || echo "no: $after, $left before")"

# Under GNOME's platform theme, which puts the offer first: Return on the outcome is Ok, and
# nothing more is started.
mount -o loop "$SCRATCH/small.img" "$volume"
if ls /usr/lib/*/qt5/plugins/platformthemes/libqgnomeplatformtheme.so > /dev/null 2>&1; then
    run_as_nobody XDG_CURRENT_DESKTOP=GNOME
    answer Confirmation y
    check "GNOME's theme: nobody's own fill ends" 1 "$(outcome_shown "of free space overwritten")"
    answer "Wipe free space" Return
    wait_exit "$pid" 20
    check "GNOME's theme: Return is Ok, and ends purgex" 0 "$STATUS"
    check "GNOME's theme: no fill as root" "" "$(root_fill)"
else
    echo "SKIP: GNOME's theme: qgnomeplatform-qt5 is missing"
fi
umount "$volume"

# From a terminal: nobody's purgex as the job in front on a pseudo-terminal, on an ext4 with
# inline data whose fill as root takes many inodes by name, in a hidden folder of its own.
truncate -s 256M "$SCRATCH/inline.img"
mkfs.ext4 -q -O inline_data,^has_journal -N 150000 "$SCRATCH/inline.img"
mount -o loop "$SCRATCH/inline.img" "$volume"
mkdir "$volume/nobody"
chown nobody "$volume/nobody"
inodes_used() { df --output=iused "$volume" | tail -n 1; }
idle_inodes=$(inodes_used)
idle=$(used)
mkfifo "$SCRATCH/keys"
# on_terminal: nobody's purgex fills $volume/nobody as that terminal's job (pid: the terminal's;
# user: nobody's purgex), answered Yes, then as administrator; returns once the fill as root
# takes inodes in its hidden folder (its process id: root).
on_terminal() {
    nobody_environment
    : > "$SCRATCH/terminal"
    # No core file of nobody's purgex where Ctrl+\ ends it.
    (ulimit -c 0; exec /usr/bin/python3 "$(dirname "$0")/ptyshell.py" "$SCRATCH/keys" "$SCRATCH/terminal" \
        "${NOBODY[@]}" /opt/harbinox/bin/purgex --wipe-free-space "$volume/nobody") &
    pid=$!
    answer Confirmation y
    outcome_shown "of free space overwritten" > /dev/null
    user=$(pgrep -u nobody -f -- "purgex --wipe-free-space $volume/nobody")
    click_word Overwrite "$(wait_window "Wipe free space")"
    root=""
    for _ in $(seq 300); do
        [ -n "$(find "$volume/nobody" -maxdepth 1 -name '.purgex-wipe-*' -user 0 2> /dev/null)" ] && root=$(root_fill) &&
            [ -n "$root" ] && break
        sleep 0.1
    done
}
# given_back NAME: the fill as root ends (within a minute), and the space and the inodes are
# free again, nothing left.
given_back() {
    for _ in $(seq 600); do
        [ -z "$(root_fill)" ] && break
        sleep 0.1
    done
    check "$1: the fill as root ends" "" "$(root_fill)"
    check "$1: the space and the inodes are free again, nothing left" "$idle|$idle_inodes|" \
        "$(used)|$(inodes_used)|$(ls -A "$volume/nobody")"
}
state_of() { sed -n 's/^[0-9]* ([^)]*) \([A-Za-z]\).*/\1/p' "/proc/$1/stat" 2> /dev/null; }
# Ctrl+Z stops nobody's purgex; the fill as root goes on to its end all the same, and gives the
# space back; once nobody's purgex goes on (fg), it says how the fill went.
on_terminal
check "Ctrl+Z: the fill as root takes inodes" yes "$([ -n "$root" ] && echo yes || echo no)"
printf '\032' > "$SCRATCH/keys"
for _ in $(seq 50); do
    [ "$(state_of "$user")" = T ] && break
    sleep 0.1
done
check "Ctrl+Z: nobody's purgex is stopped" T "$(state_of "$user")"
given_back "Ctrl+Z"
kill -CONT "$user"
check "Ctrl+Z: then, once it goes on, it says how the fill went" 1 "$(outcome_shown "The device was told which blocks are free")"
answer "Wipe free space" Return
wait_exit "$pid" 30
check "Ctrl+Z: status" 0 "$STATUS"
# Ctrl+\ ends nobody's purgex; the fill as root sees its input end, and gives everything back.
on_terminal
check "Ctrl+\\: the fill as root takes inodes" yes "$([ -n "$root" ] && echo yes || echo no)"
printf '\034' > "$SCRATCH/keys"
wait_exit "$pid" 20
check "Ctrl+\\: nobody's purgex quits" 131 "$STATUS"
given_back "Ctrl+\\"
umount "$volume"

# Without the rule, polkit asks for the administrator's password: a text agent of nobody's, on a
# terminal of its own, is asked with a message that names the folder; ended, it gave none.
mount -o loop "$SCRATCH/small.img" "$volume"
rm -f "$SCRATCH/rules/10-purgex-test.rules"
sleep 1
run_as_nobody
mkfifo "$SCRATCH/agent-keys"
: > "$SCRATCH/agent"
/usr/bin/python3 "$(dirname "$0")/ptyshell.py" "$SCRATCH/agent-keys" "$SCRATCH/agent" \
    "${AS_USER[@]}" pkttyagent --process "$pid" &
agent=$!
answer Confirmation y
outcome_shown "of free space overwritten" > /dev/null
click_word Overwrite "$(wait_window "Wipe free space")"
for _ in $(seq 100); do
    grep -q "AUTHENTICATING FOR" "$SCRATCH/agent" && break
    sleep 0.1
done
check "agent: asked, with a message that names the folder" yes \
    "$(grep -q "$volume/nobody" "$SCRATCH/agent" && echo yes || tr -d '\r' < "$SCRATCH/agent")"
echo "the agent showed: $(tr -d '\r' < "$SCRATCH/agent" | grep -A1 "AUTHENTICATING FOR" | tail -n 1)"
printf '\003' > "$SCRATCH/agent-keys"
wait_exit "$agent" 10
shown=$(screen_shows "Nothing more was overwritten" | tr '\n' ' ')
check_reads "agent: ended, the outcome says nothing more was overwritten" "Nothing more was overwritten" "$shown"
echo "the outcome then: $shown"
answer "Wipe free space" Return
wait_exit "$pid" 30
check "agent: status, that of nobody's own fill" 0 "$STATUS"
check "agent: no fill as root" "" "$(root_fill)"

# No agent at all: the outcome says so, and nothing more is written.
run_as_nobody
answer Confirmation y
outcome_shown "of free space overwritten" > /dev/null
click_word Overwrite "$(wait_window "Wipe free space")"
shown=$(screen_shows "Nothing more was overwritten" | tr '\n' ' ')
check_reads "no agent: the outcome says so" "Nothing more was overwritten: no authentication agent runs" "$shown"
answer "Wipe free space" Return
wait_exit "$pid" 30
check "no agent: status, that of nobody's own fill" 0 "$STATUS"
check "no agent: no fill as root" "" "$(root_fill)"

finish
