#!/bin/bash
# The real purgex under Xvfb, its boxes answered by keystrokes.
PURGEX=$1
SHOTS=${2:-}   # screenshots of the progress window go here, for a reviewer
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

# removing COMMAND...: COMMAND, a purgex, in the background (pid), its question answered Yes;
# returns once the stand-in shred has its first file.
removing() {
    "$@" & pid=$!
    answer Confirmation y
    for _ in $(seq 100); do [ -s "$SCRATCH/log" ] && break; sleep 0.1; done
}

# box_says_stopped NAME: once the run at hand has ended, the box says that the removal stopped;
# Return answers it.
box_says_stopped() {
    for _ in $(seq 100); do grep -q '^done' "$SCRATCH/log" && break; sleep 0.1; done
    sleep 1
    check "$1: the box says it stopped" yes "$(read_screen | grep -q 'Stopped' && echo yes || echo no)"
    answer "Secure remove" Return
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

# No and Escape leave everything in place and end at once; so do Return and Space, which
# answer the default button, No.
for key in n Escape Return space; do
    make_tree "$tree"
    "$PURGEX" "$tree" & pid=$!
    answer Confirmation "$key"
    wait_exit $pid 20
    check "$key: status" 0 "$STATUS"
    check "$key: tree untouched" "a .hidden sub" "$(cd "$tree" && echo a .hidden sub && [ -f sub/deeper/c ] || echo damaged)"
done

# Items that are not on this computer, from the GNOME Files script: one box that says so.
"$PURGEX" --remote-selection & pid=$!
if command -v tesseract > /dev/null; then
    check "not local: the box says why" 1 \
        "$(screen_shows 'Only files on this computer' | grep -c 'Only files on this computer can be removed securely.')"
fi
outcome_box $pid
check "not local: status after the box" 1 "$STATUS"

# A failing shred: the failure box, status 1, the file stays.
export PATH="$STUBS:$PATH" SHRED_STUB_LOG="$SCRATCH/log" SHRED_STUB_FAIL=/a
make_tree "$tree"
removing "$PURGEX" "$tree"
outcome_box $pid
check "failure: status after the failure box" 1 "$STATUS"
check "failure: file kept" one "$(cat "$tree/a")"
unset SHRED_STUB_FAIL

# Stopped during a slow run, by Escape, by the Cancel button's key (it has the focus) or by a
# click on it: the run completes, nothing after it, a box says what went and what is left,
# status 1.
export SHRED_STUB_SLEEP=3 SHRED_STUB_DONE=1
for how in Escape space click; do
    rm -f "$SCRATCH/log"
    make_tree "$tree"
    removing "$PURGEX" "$tree"
    if [ "$how" = click ]; then
        click_word Cancel "$(wait_window "Secure remove")" || echo "no Cancel read in the window"
    else
        answer "Secure remove" "$how"
    fi
    sleep 0.5
    # The window stays until the run at hand has ended, and says why.
    check "$how while running: window still up" yes \
        "$([ -n "$(xdotool search --onlyvisible --name '^Secure remove$' 2> /dev/null)" ] && echo yes || echo no)"
    check "$how while running: shred still running" 0 "$(grep -c '^done' "$SCRATCH/log")"
    box_says_stopped "$how while running"
    wait_exit $pid 20
    check "$how while running: status after the box" 1 "$STATUS"
    check "$how while running: one run, completed" "1 done" "$(grep -c '^3|' "$SCRATCH/log") $(tail -n1 "$SCRATCH/log")"
    check "$how while running: rest untouched" two "$(cat "$tree/sub/B")"
done

# Asked to end while shred works: SIGTERM (as at logout), SIGHUP, SIGINT (Ctrl-C), SIGTERM to
# the whole process group, or the progress window destroyed (as xdotool windowclose and some
# window managers do). As Cancel: the file at hand is overwritten and unlinked, nothing after
# it is touched, no shred outlives purgex, status 1; after a signal no box, after the window
# closed (Cancel) the box that says what is left. In a session of its own, so that the group is
# purgex's alone.
# stopped_mid_file NAME PID [box]: purgex was asked to end while the (slow) stand-in worked on
# the tree's first file: it waits for that run, then ends with status 1, with no box or, given
# "box", after the box that says it stopped; that file is gone, the rest untouched, and no
# stand-in is left.
stopped_mid_file() {
    sleep 0.5
    check "$1: shred still running, purgex waiting for it" "0 yes" \
        "$(grep -c '^done' "$SCRATCH/log") $(kill -0 "$2" 2> /dev/null && echo yes || echo no)"
    [ "${3:-}" = box ] && box_says_stopped "$1"
    wait_exit "$2" 20
    check "$1: status, ${3:-no box}" 1 "$STATUS"
    check "$1: no shred left" "" "$(shreds)"
    check "$1: one run, completed" "1 done" "$(grep -c '^3|' "$SCRATCH/log") $(tail -n1 "$SCRATCH/log")"
    check "$1: the file at hand gone, the rest untouched" "gone one two three" \
        "$([ -e "$tree/.hidden/d" ] && echo kept || echo gone) $(cat "$tree/a" "$tree/sub/B" "$tree/sub/deeper/c" | paste -sd ' ')"
}
for how in TERM HUP INT group-TERM windowclose; do
    rm -f "$SCRATCH/log"
    make_tree "$tree"
    # SIGINT as a terminal leaves it: a job started in the background of a script ignores it.
    removing setsid env --default-signal=INT "$PURGEX" "$tree"
    case $how in
        group-TERM) kill -TERM -- -"$pid" ;;
        windowclose) xdotool windowclose "$(wait_window "Secure remove")" ;;
        *) kill -"$how" "$pid" ;;
    esac
    stopped_mid_file "$how while running" "$pid" "$([ "$how" = windowclose ] && echo box)"
done
unset SHRED_STUB_SLEEP SHRED_STUB_DONE

# Asked to end at the question: nothing removed, status 1.
make_tree "$tree"
"$PURGEX" "$tree" & pid=$!
wait_window Confirmation > /dev/null
kill -TERM "$pid"
wait_exit $pid 20
check "TERM at the question: nothing removed, status 1" "1 a .hidden sub" \
    "$STATUS $(cd "$tree" && echo a .hidden sub && [ -f sub/deeper/c ] || echo damaged)"

# The question's window destroyed: taken for No.
make_tree "$tree"
"$PURGEX" "$tree" & pid=$!
xdotool windowclose "$(wait_window Confirmation)"
wait_exit $pid 20
check "question destroyed: ends as No" "0 a .hidden sub" "$STATUS $(cd "$tree" && echo a .hidden sub && [ -f sub/deeper/c ] || echo damaged)"

# Two paths: one question for both; Yes removes both with the real shred.
export PATH=${PATH#"$STUBS:"}
second=$SCRATCH/second
make_tree "$tree"; make_tree "$second"
"$PURGEX" "$tree" "$second" & pid=$!
if command -v tesseract > /dev/null; then
    # The question counts them, names them and says what they hold, and, in its details,
    # gives both paths: the folders' names, as the random part of the path above them reads
    # less reliably.
    wait_window Confirmation > /dev/null
    shown=$(screen_shows '8 file.* in 8 folder')
    check "two paths: the question counts them" 1 "$(grep -c 'delete these 2 items?' <<< "$shown")"
    check "two paths: the question names them" "tree second" "$(grep -xE 'tree|second' <<< "$shown" | paste -sd ' ')"
    check "two paths: what they hold" 1 "$(grep -cE '^8 file.* in 8 folder.*, 38 bytes' <<< "$shown")"
    for _ in 1 2 3; do click_word Details && break; sleep 0.5; done
    shown=$(screen_shows '/second$')
    check "two paths: the details name both" "tree second" \
        "$(grep -oE '/(tree|second)$' <<< "$shown" | tr -d / | paste -sd ' ')"
    [ "$FAILED" -eq 0 ] || printf 'read off the screen:\n%s\n' "$shown"
else
    echo "SKIP: two paths: reading the question needs tesseract"
fi
answer Confirmation y
for _ in $(seq 100); do [ -e "$tree" ] || [ -e "$second" ] || break; sleep 0.1; done
check "two paths: both removed" "gone gone" "$([ -e "$tree" ] && echo present || echo gone) $([ -e "$second" ] && echo present || echo gone)"
outcome_box $pid
check "two paths: status after the success box" 0 "$STATUS"

# A failure in the first path leaves the second untouched.
export PATH="$STUBS:$PATH" SHRED_STUB_FAIL=/a
rm -f "$SCRATCH/log"
make_tree "$tree"; make_tree "$second"
removing "$PURGEX" "$tree" "$second"
outcome_box $pid
check "two paths, first fails: status" 1 "$STATUS"
check "two paths, first fails: second untouched" "one two three four" \
    "$(cat "$second/a" "$second/sub/B" "$second/sub/deeper/c" "$second/.hidden/d" | paste -sd ' ')"
unset SHRED_STUB_FAIL

# The progress window says how far the removal has come, names the file at hand, moves on,
# and, after a few seconds, says how long it may take. Read off screenshots.
if command -v tesseract > /dev/null && command -v import > /dev/null; then
    shots=${SHOTS:-$SCRATCH/shots}
    mkdir -p "$shots"
    export SHRED_STUB_SLEEP=1.5
    rm -rf "$tree" && mkdir -p "$tree"
    for name in alpha beta gamma delta epsilon zeta; do echo x > "$tree/$name.jpg"; done
    "$PURGEX" "$tree" & pid=$!
    # Answered once counted: the window then knows the total.
    screen_shows '6 file.* in 1 folder' > /dev/null
    answer Confirmation y
    id=$(wait_window "Secure remove")
    sleep 0.7
    import -window "$id" "$shots/progress-1.png"
    sleep 1.5
    import -window "$id" "$shots/progress-2.png"
    sleep 2.5
    import -window "$id" "$shots/progress-3.png"
    first=$(read_image "$shots/progress-1.png" --psm 11)
    second_line=$(read_image "$shots/progress-2.png" --psm 11)
    third=$(read_image "$shots/progress-3.png" --psm 11)
    # "N of 6 file(s) - NAME.jpg": each file takes 1.5 s, the shots are 1.5 s apart.
    line='^([0-9]+) of 6 file.* - (alpha|beta|gamma|delta|epsilon|zeta)\.jpg'
    check "progress: a count of the total and a name" yes "$(grep -qE "$line" <<< "$first" && echo yes || echo "[$first]")"
    count() { grep -E "$line" <<< "$1" | sed -nE "s/$line.*/\1 \2/p" | head -n 1; }
    read -r first_count first_name <<< "$(count "$first")"
    read -r second_count second_name <<< "$(count "$second_line")"
    check "progress: moves on" yes \
        "$([ "${second_count:--1}" -gt "${first_count:-99}" ] && [ "$second_name" != "$first_name" ] && echo yes || echo "[$first] [$second_line]")"
    # The bar is filled as far as the files removed go (all of a size here), and the time
    # left has come up.
    read -r third_count _ <<< "$(count "$third")"
    share=$(bar_share "$shots/progress-3.png")
    check "progress: the bar says how far" yes \
        "$([ "${third_count:-0}" -gt 0 ] && [ $((share - third_count * 100 / 6)) -le 10 ] && [ $((third_count * 100 / 6 - share)) -le 10 ] && echo yes || echo "[$third] $share%")"
    check "progress: the bar was empty at first" 0 "$(bar_share "$shots/progress-1.png")"
    check "progress: the time left" yes "$(grep -qE 'about [0-9]+ second.* left' <<< "$third" && echo yes || echo "[$third]")"
    # The outcome box has the progress window's title: it is answered once the work is done.
    for _ in $(seq 100); do [ -e "$tree" ] || break; sleep 0.1; done
    outcome_box $pid
    check "progress: status" 0 "$STATUS"
    unset SHRED_STUB_SLEEP
else
    echo "SKIP: progress: tesseract or ImageMagick's import is missing"
fi

# Securely emptying the Trash: the home trash and, as root, a tmpfs volume's .Trash-$uid. The
# question counts what is in both; after Yes every file went through shred, every record is
# gone, the trash folders stay, and nothing beside them changed.
export PATH="$STUBS:$PATH"
rm -f "$SCRATCH/log"
trash_home=$SCRATCH/trash-home
home_trash=$trash_home/.local/share/Trash
mkdir -p "$home_trash/files/a folder" "$home_trash/info"
echo one > "$home_trash/files/one.txt"
echo two > "$home_trash/files/a folder/two.txt"
echo kept > "$trash_home/kept.txt"
trashed() { printf '[Trash Info]\nPath=%s\nDeletionDate=2026-12-01T10:00:00\n' "$1"; }
trashed /home/u/one.txt > "$home_trash/info/one.txt.trashinfo"
trashed "/home/u/a%20folder" > "$home_trash/info/a folder.trashinfo"
items=2 files=2 sizes="8 bytes"
volume=$SCRATCH/volume
if [ "$(id -u)" -eq 0 ] && mkdir -p "$volume" && mount -t tmpfs -o size=1m tmpfs "$volume"; then
    mkdir -p "$volume/.Trash-0/files" "$volume/.Trash-0/info"
    echo three > "$volume/.Trash-0/files/three.txt"
    trashed /three.txt > "$volume/.Trash-0/info/three.txt.trashinfo"
    echo beside > "$volume/beside.txt"
    items=3 files=3 sizes="14 bytes"
fi
env -u XDG_DATA_HOME HOME="$trash_home" "$PURGEX" --empty-trash & pid=$!
if command -v tesseract > /dev/null; then
    shown=$(screen_shows "$files file.* in 1 folder")
    check "empty trash: the question counts the items" 1 "$(grep -c "remove the $items item(s) in the" <<< "$shown")"
    check "empty trash: and what they hold" 1 "$(grep -cE "^$files file.* in 1 folder.*, $sizes" <<< "$shown")"
    [ "$FAILED" -eq 0 ] || printf 'read off the screen:\n%s\n' "$shown"
fi
answer Confirmation y
outcome_box $pid
check "empty trash: status after the success box" 0 "$STATUS"
check "empty trash: every file went through shred" "$((files + items))" "$(wc -l < "$SCRATCH/log")"
check "empty trash: the home trash is empty, its folders stay" "files info|" \
    "$(ls "$home_trash" | paste -sd ' ')|$(trash_left "$home_trash")"
check "empty trash: nothing beside it changed" kept "$(cat "$trash_home/kept.txt")"
if mountpoint -q "$volume" 2> /dev/null; then
    check "empty trash: the volume's trash is empty" "" "$(trash_left "$volume/.Trash-0")"
    check "empty trash: nothing beside it on the volume changed" beside "$(cat "$volume/beside.txt")"
    umount "$volume"
fi
export PATH=${PATH#"$STUBS:"}

# A Wayland display that takes the connection and never answers, in a Wayland session: not
# waited for beyond a few seconds. With the X display named, the question comes up there;
# without one, purgex says that it can't ask.
silent=$SCRATCH/silent-wayland
/usr/bin/python3 -c '
import socket, sys, time
listener = socket.socket(socket.AF_UNIX)
listener.bind(sys.argv[1])
listener.listen(8)
held = []
while True:
    held.append(listener.accept()[0])' "$silent" &
listener=$!
for _ in $(seq 50); do [ -S "$silent" ] && break; sleep 0.1; done
echo x > "$SCRATCH/asked"
env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$silent" "$PURGEX" "$SCRATCH/asked" & pid=$!
check "silent Wayland display: the question on the X display" yes \
    "$([ -n "$(wait_window Confirmation)" ] && echo yes || echo no)"
answer Confirmation n
wait_exit $pid 20
check "silent Wayland display: No, nothing removed" "0 x" "$STATUS $(cat "$SCRATCH/asked")"
env -u QT_QPA_PLATFORM -u DISPLAY XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$silent" "$PURGEX" "$SCRATCH/asked" \
    > "$SCRATCH/out" 2> "$SCRATCH/err" < /dev/null & pid=$!
wait_exit $pid 30
check "silent Wayland display, no X display: can't ask" \
    "1|No display to ask for confirmation on: nothing was removed.|x" \
    "$STATUS|$(grep -x 'No display .*' "$SCRATCH/err")|$(cat "$SCRATCH/asked")"
kill "$listener"

# The display lost while shred works (the X server ends): the same as far as the toolkit lets
# it. Qt ends the process, which first waits for the file at hand. Last, as it takes the display.
export SHRED_STUB_SLEEP=3 SHRED_STUB_DONE=1
rm -f "$SCRATCH/log"
make_tree "$tree"
removing "$PURGEX" "$tree" 2> /dev/null
kill "$XVFB_PID"
stopped_mid_file "display lost while running" "$pid"
unset SHRED_STUB_SLEEP SHRED_STUB_DONE

finish
