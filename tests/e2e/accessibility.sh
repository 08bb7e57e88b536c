#!/bin/bash
# The progress window as a screen reader meets it: the real purgex under Xvfb with the
# accessibility bus up, its bar, lines and button read by name and description, the lines'
# text as their names and their changes announced while a big file is overwritten, and the
# button pressed over the bus. Skipped (77) when what reads the bus is missing.
PURGEX=$1
. "$(dirname "$0")/lib.sh"
PROBE="$(cd "$(dirname "$0")" && pwd)/a11yprobe.py"
export LC_ALL=C.UTF-8
need_accessibility_bus
for tool in dbus-run-session dbus-send xprop; do
    command -v $tool > /dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
start_xvfb

# A big file first, each of its four passes written in steps for 2 s, then a small tree.
big=$SCRATCH/big.bin
head -c $((2 << 20)) /dev/zero > "$big"
tree=$SCRATCH/tree
mkdir -p "$tree/sub"
echo one > "$tree/a"
echo two > "$tree/sub/b"
export PATH="$STUBS:$PATH" SHRED_STUB_LOG="$SCRATCH/log" SHRED_STUB_STEPS="20 0.1" SHRED_STUB_DONE=1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

inside() {
    start_accessibility_bus
    sleep 1
    # A desktop session names the accessibility bus on the root window as well; Qt 5 connects
    # to it from there at once, while the session bus's answer comes too late for it to
    # register (the bridge tries once).
    local address
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress)
    xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$(echo $address)"
    "$PURGEX" "$big" "$tree" &
    local pid=$!
    answer Confirmation y
    /usr/bin/python3 "$PROBE" > "$SCRATCH/probe.out" 2> "$SCRATCH/probe.err"
    # The file at hand finished, a box says what went and what is left.
    for _ in $(seq 100); do grep -q '^done' "$SHRED_STUB_LOG" && break; sleep 0.1; done
    sleep 1
    answer "Secure remove" Return
    wait_exit "$pid" 30
    echo "$STATUS" > "$SCRATCH/status"
    kill %2 %1 2> /dev/null
    wait
}
export -f inside start_accessibility_bus answer wait_window wait_exit
export PURGEX PROBE SCRATCH tree big

dbus-run-session -- bash -c inside > "$SCRATCH/session.log" 2>&1 &
SESSION_PID=$!
wait_exit "$SESSION_PID" 120
SESSION_PID=

read_probe() { grep "^$1|" "$SCRATCH/probe.out" | cut -d'|' -f2- | sort | paste -sd ';'; }
check "the window has a title" "Secure remove|" "$(read_probe window)"
check "the bar: name and description" \
    "Removal progress|How much of the selection has been overwritten and removed" "$(read_probe 'progress bar')"
check "the lines: descriptions" \
    "About how long the removal still takes;How many files are gone, and the name of the one at hand" \
    "$(grep '^label|' "$SCRATCH/probe.out" | cut -d'|' -f3 | sort | paste -sd ';')"
# A line is named by what it shows, and says so when that changes (in the source texts, or in
# the English catalogue's words where another test has installed them into /opt/harbinox).
count_probe() { grep -cE "^$1\|$2\$" "$SCRATCH/probe.out"; }
check "the line at hand read: the file and its pass" yes \
    "$([ "$(count_probe line '0 of 3 file(\(s\)|s) - big\.bin, pass [1-4] of 4')" -ge 1 ] && echo yes)"
check "the time left read" yes "$([ "$(count_probe line 'about [0-9]+ second(\(s\)|s)? left')" -ge 1 ] && echo yes)"
check "the line's changes announced" yes \
    "$([ "$(count_probe announced '0 of 3 file(\(s\)|s) - big\.bin, pass [1-4] of 4')" -ge 1 ] && echo yes)"
check "while it stops: how long the file at hand still takes" yes \
    "$([ "$(count_probe stopping 'about [0-9]+ second(\(s\)|s)? left')" -ge 1 ] && echo yes)"
check "the button: name and description" \
    "Cancel|Stops after the current file: what is not removed by then stays" "$(read_probe button)"
check "pressed over the bus: it says so and can't be pressed again" \
    "Stopping after the current file...|insensitive" "$(read_probe pressed)"
check "the removal stopped after the file at hand: status" 1 "$(cat "$SCRATCH/status" 2> /dev/null)"
check "one run, completed" "1 done" "$(grep -c '^3|' "$SCRATCH/log") $(tail -n1 "$SCRATCH/log")"
check "the rest untouched" two "$(cat "$tree/sub/b")"
if [ "$FAILED" -ne 0 ]; then
    echo "--- probe"; cat "$SCRATCH/probe.out" "$SCRATCH/probe.err"
    echo "--- session"; tail -n 20 "$SCRATCH/session.log"
fi
finish
