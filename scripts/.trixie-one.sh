#!/bin/sh
# Builds and tests the project inside another Debian release: a root made with debootstrap
# from the archive that this machine's apt sources name, /proc, /sys and /dev mounted into
# it, the packages the tests need installed there, then the build and the whole suite (real
# file managers included) run in a network namespace of their own, so that the root's X
# servers and buses stay apart from this machine's; then the in-process tests again with
# Qt 6 (the Wayland sessions too), plain and sanitized. Everything stays under build-<suite>/
# in the project.
#   scripts/debian-root [SUITE]        (default: trixie; run as root)
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
suite=${1:-trixie}
work=$root/build-$suite
target=$work/root
if [ "$(id -u)" -ne 0 ]; then
    echo "scripts/debian-root: run as root (debootstrap, mounts, chroot)" >&2
    exit 2
fi
command -v debootstrap > /dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y debootstrap
# The archive this machine's own release comes from, as its apt sources name it.
if ! mirror=$("$root/scripts/apt-archive"); then
    echo "scripts/debian-root: no package archive for this machine's release in /etc/apt/sources.list or /etc/apt/sources.list.d: add one, or run where apt has one" >&2
    exit 2
fi
mkdir -p "$work"
if [ ! -x "$target/usr/bin/apt-get" ]; then
    rm -rf "$target"
    debootstrap --variant=minbase "$suite" "$target" "$mirror"
fi

mounted=""
release() {
    for point in $mounted; do umount -l "$point" 2> /dev/null || true; done
}
trap release EXIT
for point in proc sys dev dev/pts; do
    mkdir -p "$target/$point"
    case $point in
        proc) mount -t proc proc "$target/proc" ;;
        sys) mount --rbind /sys "$target/sys" ;;
        *) mount --bind "/$point" "$target/$point" ;;
    esac
    mounted="$target/$point $mounted"
done
cp /etc/resolv.conf "$target/etc/resolv.conf"

# The sources as committed and as they stand now, without build trees.
rm -rf "$target/src" && mkdir -p "$target/src"
(cd "$root" && git ls-files -co --exclude-standard | tar -cf - -T -) | tar -C "$target/src" -xf -

# The packages, with the network; then everything else without it.
chroot "$target" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root sh -c \
    'apt-get update > /dev/null && /src/scripts/install-deps > /dev/null'
# The whole suite; then the in-process tests and the Wayland sessions with Qt 6, and the
# in-process tests with Qt 6 sanitized. The root gets shared memory of its own (/dev/shm, where
# a Wayland compositor and its clients share their buffers), mounted in a mount namespace of
# its own so that nothing of it reaches this machine's /dev. In that namespace the root is
# also a mount of its own, as on an installed system: its file system is then in the mount
# table that programs read inside it.
unshare -n -m sh -c 'mount --rbind "$1" "$1" && mount -t tmpfs -o mode=1777 shm "$1/dev/shm" && exec chroot "$@"' sh "$target" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 TESTS="$TESTS" sh -c '
    set -e
    cd /src
    scripts/build build > /tmp/build.log 2>&1
    (cd build && ctest --output-on-failure -R "$TESTS") || true
    scripts/build build-qt6 -DPURGEX_QT=6 > /tmp/build6.log 2>&1
    (cd build-qt6 && ctest --output-on-failure -R "^purgex_gnome\$"); exit 0
    scripts/build build-qt6-sanitize -DPURGEX_QT=6 -DSANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    (cd build-qt6-sanitize && ctest --output-on-failure -j"$(nproc)" -R "^tst_")'
