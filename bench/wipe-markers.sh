#!/bin/bash
# How many removed files a fill of the free space leaves readable, per file system and way of
# filling, as root (loop devices): purgex's fill as root, as an ordinary user (nobody), as
# administrator after that user's (the two one after the other), and sfill (secure-delete,
# one random pass) as root and as that user, and dd of zeros, beside them. Each file system is filled with marked files
# first (tiny ones of 100 bytes, small ones of 3000, and large ones over most of the space,
# root's reserve too), which are removed; then each way of filling runs on a copy of that image,
# and the markers left are read off it unmounted. Nothing trims the devices, so that what a fill
# missed is not hidden. Prints a table, and what purgex's outcome names where something stays.
#   wipe-markers.sh BENCH_WIPE [DIR]   (DIR: where the images go, the current folder by default)
set -u
bench=$(readlink -f "$1")
base=${2:-$PWD}
[ "$(id -u)" -eq 0 ] || { echo "run as root (loop devices)" >&2; exit 2; }
command -v sfill > /dev/null || { echo "sfill is missing (secure-delete)" >&2; exit 2; }
dir=$(mktemp -d "$base/wipe-markers-XXXXXX")
# nobody reaches its folder on the mounted image.
chmod 711 "$dir"
mnt=$dir/mnt
mkdir -p "$mnt"
nobody_ids="uid=$(id -u nobody),gid=$(id -g nobody)"
cleanup() {
    umount "$mnt" 2> /dev/null
    rm -rf "$dir"
}
trap cleanup EXIT

# make KIND IMAGE: a new file system of KIND on IMAGE.
make() {
    rm -f "$2"
    truncate -s 320M "$2"
    case $1 in
        ext4) mkfs.ext4 -q -E nodiscard "$2" ;;
        ext4-inline) mkfs.ext4 -q -E nodiscard -O inline_data,^has_journal "$2" ;;
        xfs) mkfs.xfs -q -K "$2" ;;
        btrfs | btrfs-zstd) mkfs.btrfs -q -K "$2" > /dev/null ;;
        exfat) mkfs.exfat "$2" > /dev/null ;;
    esac
}
# attach KIND IMAGE: IMAGE mounted on $mnt.
attach() {
    local device
    device=$(losetup -f --show "$2") || return 1
    case $1 in
        btrfs-zstd) mount -o compress-force=zstd "$device" "$mnt" ;;
        # FUSE, as removable media are mounted where the kernel has no exFAT; nobody's, as a
        # stick is its user's.
        exfat) mount.exfat-fuse -o "$nobody_ids" "$device" "$mnt" 2> /dev/null ;;
        *) mount "$device" "$mnt" ;;
    esac
}
detach() {
    local device
    device=$(findmnt -n -o SOURCE "$mnt")
    sync
    umount "$mnt"
    [ -b "$device" ] && losetup -d "$device" 2> /dev/null
    return 0
}
# mark: removed files, each with markers of its own, on the file system at $mnt.
mark() {
    local n free each
    for n in $(seq -w 0 19); do
        yes "PXM-T$n-" | head -c 100 > "$mnt/tiny-$n"
        yes "PXM-S$n-" | head -c 3000 > "$mnt/small-$n"
    done
    sync
    free=$(df --output=avail -B1 "$mnt" | tail -n 1)
    each=$((free / 60))
    for n in $(seq -w 0 79); do
        yes "PXM-L$n-" | head -c "$each" > "$mnt/large-$n" 2> /dev/null || break
    done
    sync
    rm -f "$mnt"/tiny-* "$mnt"/small-* "$mnt"/large-*
    sync
}
markers() { grep -a -o 'PXM-[TSL][0-9]*-' "$1" | sort -u | wc -l; }
user_folder() {
    mkdir -p "$mnt/user"
    chown nobody "$mnt/user" 2> /dev/null
}
as_nobody() { setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups "$@"; }
# What purgex's outcome names as out of reach, from --fill-child's report.
named() {
    read -r _ _ kept at_least inodes reserved < "$dir/report"
    local said=""
    [ "$kept" -gt 0 ] && said="$([ "$at_least" -eq 1 ] && echo "at least ")$((kept / 1024)) KiB kept"
    [ "$inodes" -gt 0 ] && said="$said${said:+, }$inodes inodes"
    [ "$reserved" -gt 0 ] && said="$said${said:+, }$((reserved / 1024)) KiB root's"
    printf '%s' "${said:-nothing}"
}

printf '%-12s %6s | %6s %6s %6s | %6s %6s %6s | %s\n' "file system" marked root user admin sfill "(user)" dd \
    "purgex <= sfill; what purgex's outcome names (root / user)"
for kind in ext4 ext4-inline xfs btrfs btrfs-zstd exfat; do
    make "$kind" "$dir/marked.img" 2> /dev/null || { echo "$kind: cannot make it"; continue; }
    attach "$kind" "$dir/marked.img" || { echo "$kind: cannot mount it"; continue; }
    mark
    detach
    marked=$(markers "$dir/marked.img")
    declare -A left=()
    root_named="" user_named=""
    for way in root user admin sfill sfill-user dd; do
        cp --sparse=always "$dir/marked.img" "$dir/way.img"
        attach "$kind" "$dir/way.img"
        case $way in
            root)
                "$bench" --fill-child "$mnt" > "$dir/report"
                root_named=$(named) ;;
            user)
                user_folder
                as_nobody "$bench" --fill-child "$mnt/user" > "$dir/report"
                user_named=$(named) ;;
            admin)
                user_folder
                as_nobody "$bench" --fill-child "$mnt/user" > /dev/null
                "$bench" --fill-child "$mnt/user" > /dev/null ;;
            # (sfill overruns its heap on a long path: it is given a short one.)
            sfill) (cd "$dir" && sfill -f -l -l mnt > /dev/null 2>&1) ;;
            sfill-user)
                user_folder
                (cd "$mnt" && as_nobody sfill -f -l -l user > /dev/null 2>&1) ;;
            dd) dd if=/dev/zero of="$mnt/zeros" bs=4M oflag=direct 2> /dev/null; sync; rm -f "$mnt/zeros" ;;
        esac
        detach
        left[$way]=$(markers "$dir/way.img")
    done
    # Each against sfill run by the same user.
    verdict=yes
    for way in root admin; do
        [ "${left[$way]}" -le "${left[sfill]}" ] || verdict=no
    done
    [ "${left[user]}" -le "${left[sfill-user]}" ] || verdict=no
    printf '%-12s %6s | %6s %6s %6s | %6s %6s %6s | %-3s  %s / %s\n' "$kind" "$marked" "${left[root]}" "${left[user]}" \
        "${left[admin]}" "${left[sfill]}" "${left[sfill-user]}" "${left[dd]}" "$verdict" "$root_named" "$user_named"
    unset left
done
rm -f "$dir/marked.img" "$dir/way.img"
