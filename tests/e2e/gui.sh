#!/bin/bash
# The real purgex under Xvfb, its boxes answered by keystrokes.
PURGEX=$1
. "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
start_xvfb

make_tree() {
    rm -rf "$1"
    mkdir -p "$1/sub/deeper" "$1/.hidden"
    echo one > "$1/a"
    echo two > "$1/sub/B"
    echo three > "$1/sub/deeper/c"
    echo four > "$1/.hidden/d"
}

# outcome_box PID: the process must be waiting in a box once the work is done;
# Return answers it. Sets STATUS.
outcome_box() {
    sleep 1
    if ! kill -0 "$1" 2>/dev/null; then
        wait "$1"
        STATUS="no box, status $?"
        return
    fi
    answer "Secure remove" Return
    wait_exit "$1" 20
}

tree=$SCRATCH/tree

# Yes, with the real shred: the tree is gone and the success box is shown.
make_tree "$tree"
"$PURGEX" "$tree" & pid=$!
answer Confirmation y
for _ in $(seq 100); do [ -e "$tree" ] || break; sleep 0.1; done
check "yes: tree removed" "gone" "$([ -e "$tree" ] && echo present || echo gone)"
outcome_box $pid
check "yes: status after the success box" 0 "$STATUS"

# No and Escape leave everything in place and end at once.
for key in n Escape; do
    make_tree "$tree"
    "$PURGEX" "$tree" & pid=$!
    answer Confirmation "$key"
    wait_exit $pid 20
    check "$key: status" 0 "$STATUS"
    check "$key: tree untouched" "a .hidden sub" "$(cd "$tree" && echo a .hidden sub && [ -f sub/deeper/c ] || echo damaged)"
done

# A failing shred: the failure box, status 1, the file stays.
export PATH="$STUBS:$PATH" SHRED_STUB_LOG="$SCRATCH/log" SHRED_STUB_FAIL=/a
make_tree "$tree"
"$PURGEX" "$tree" & pid=$!
answer Confirmation y
for _ in $(seq 100); do [ -s "$SCRATCH/log" ] && break; sleep 0.1; done
outcome_box $pid
check "failure: status after the failure box" 1 "$STATUS"
check "failure: file kept" one "$(cat "$tree/a")"
unset SHRED_STUB_FAIL

# Escape during a slow run: the run completes, nothing after it, no box, status 1.
export SHRED_STUB_SLEEP=2 SHRED_STUB_DONE=1
rm -f "$SCRATCH/log"
make_tree "$tree"
"$PURGEX" "$tree" & pid=$!
answer Confirmation y
for _ in $(seq 100); do [ -s "$SCRATCH/log" ] && break; sleep 0.1; done
answer "Secure remove" Escape
wait_exit $pid 20
check "escape while running: status, no box" 1 "$STATUS"
check "escape while running: one run, completed" "1 done" "$(grep -c '^4|' "$SCRATCH/log") $(tail -n1 "$SCRATCH/log")"
check "escape while running: rest untouched" two "$(cat "$tree/sub/B")"

finish
