#!/bin/bash
# purgex --wipe-free-space under Xvfb, on loop-mounted ext4 images (as root): stopped in the
# middle of a fill of a few GiB by SIGTERM, SIGKILL, Cancel and the display going away, the
# space is free again and nothing is left, no process either; as an ordinary user, the question
# names the space ext4 keeps for root; the application menu's launcher asks which file system.
# Skipped (77) where images can't be mounted.
#   wipe.sh PURGEX BUILD
PURGEX=$(readlink -f "$1")
. "$(dirname "$0")/lib.sh"
[ "$(id -u)" -eq 0 ] || skip "loop devices need root"
for tool in mkfs.ext4 xdotool; do
    command -v "$tool" > /dev/null || skip "$tool is missing"
done
export LC_ALL=C.UTF-8
start_xvfb

volume=$SCRATCH/volume
mkdir -p "$volume"
cleanup() {
    umount "$volume" "$SCRATCH/small" 2> /dev/null
    cleanup_lib
}
trap cleanup EXIT
mount_large_volume

# started NAME: purgex fills the volume, answered Yes, and has written some hundreds of MB.
started() {
    "$PURGEX" --wipe-free-space "$volume" > "$SCRATCH/out" 2> "$SCRATCH/err" &
    pid=$!
    answer Confirmation y
    check_filling "$1"
}
# given_back NAME STATUS: the space is free again, nothing is left on the volume, and purgex
# has ended with STATUS, leaving no process behind. How long the space took to come back is
# said, not checked.
given_back() {
    local start=$SECONDS
    check_freed "$1: the space is free again"
    echo "$1: the space came back within $((SECONDS - start)) s"
    wait_exit "$pid" 10
    check "$1: status" "$2" "$STATUS"
    check "$1: nothing left" lost+found "$(ls -A "$volume")"
    check "$1: no process left" "" "$(pgrep -f "^$PURGEX --wipe-free-space")"
}

started SIGTERM
kill -TERM "$pid"
given_back SIGTERM 1
check "SIGTERM: says it stopped" yes "$(grep -q '^Stopped: .* had been overwritten. The space is free again.$' "$SCRATCH/err" && echo yes || cat "$SCRATCH/err")"

started SIGKILL
kill -KILL "$pid"
given_back SIGKILL 137

# Cancel, by Escape on the progress window: the box says it stopped, and how much was written.
started Cancel
answer "Wipe free space" Escape
if command -v tesseract > /dev/null; then
    shown=$(screen_shows "Stopped")
    check "Cancel: the box says it stopped" 1 "$(grep -c 'Stopped: .* had been overwritten' <<< "$shown")"
fi
answer "Wipe free space" Return
given_back Cancel 1

# As an ordinary user: what ext4 keeps for root is out of reach, and the question says so.
as_ordinary_user
mkdir "$volume/user" "$SCRATCH/home" && chown nobody "$volume/user" "$SCRATCH/home"
chmod 711 "$SCRATCH"
idle=$(used)
"${AS_USER[@]}" env -u XDG_RUNTIME_DIR DISPLAY="$DISPLAY" HOME="$SCRATCH/home" "$PURGEX" --wipe-free-space "$volume/user" &
pid=$!
if command -v tesseract > /dev/null; then
    shown=$(screen_shows "kept for the system")
    check "ordinary user: the question names the reserve" 1 "$(grep -c 'are kept for the system' <<< "$shown")"
fi
answer Confirmation n
wait_exit "$pid" 20
check "ordinary user: No, nothing written" "0 $idle" "$STATUS $(used)"
rmdir "$volume/user"
idle=$(used)

# The application menu's launcher, started as a desktop starts it (gio launch): purgex asks which
# file system, among those the user may fill; Escape, and nothing is written.
if command -v gio > /dev/null; then
    borrow_opt "$2"
    trap 'umount "$volume" "$SCRATCH/small" 2> /dev/null; give_back_opt' EXIT
    HOME="$SCRATCH/home" "$PURGEX" --configure > /dev/null 2>&1
    launcher=$SCRATCH/home/.local/share/applications/purgex-wipe-free-space.desktop
    HOME="$SCRATCH/home" gio launch "$launcher" > /dev/null 2>&1 &
    check "launcher: asks which file system" yes "$(answer "Wipe free space" Escape && echo yes || echo no)"
    sleep 1
    check "launcher: Escape, nothing written, purgex ended" "$idle " \
        "$(used) $(processes_with '^/opt/harbinox/bin/purgex --wipe-free-space' "HOME=$SCRATCH/home")"
else
    echo "SKIP: launcher: gio is missing"
fi

# The display goes away in the middle: the space is given back all the same. Last, as it takes
# the display.
started "display lost"
kill "$XVFB_PID"
given_back "display lost" 1

# The display goes away once the fill is done, while its outcome is shown: the wipe finished,
# and its status says so. On a small image of its own, filled in a moment.
start_xvfb
small=$SCRATCH/small
mkdir -p "$small"
truncate -s 64M "$SCRATCH/small.img"
mkfs.ext4 -q "$SCRATCH/small.img" && mount -o loop "$SCRATCH/small.img" "$small"
"$PURGEX" --wipe-free-space "$small" > /dev/null 2>&1 &
pid=$!
answer Confirmation y
if command -v tesseract > /dev/null; then
    shown=$(screen_shows "of free space overwritten")
    check "display lost after the fill: the outcome is up" 1 "$(grep -c 'of free space overwritten' <<< "$shown")"
else
    sleep 5
fi
kill "$XVFB_PID"
wait_exit "$pid" 20
check "display lost after the fill: status" 0 "$STATUS"
umount "$small"

finish
