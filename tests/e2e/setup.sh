#!/bin/bash
# What the set-up scripts ask apt for, on a machine where nothing is installed: apt-get,
# dpkg-query, sudo and locale are stand-ins that record or answer, and cmake stops each script
# right after its packages. Trying or packaging purgex installs only what building and running
# need; only the tests' set-up installs the desktops, file managers and test tools.
ROOT=$(readlink -f "$1")
. "$(dirname "$0")/lib.sh"
fake="$SCRATCH/fake"
mkdir "$fake"
cat > "$fake/apt-get" << 'STUB'
#!/bin/sh
echo "$*" >> "$APT_LOG"
STUB
cat > "$fake/dpkg-query" << 'STUB'
#!/bin/sh
exit 1
STUB
cat > "$fake/sudo" << 'STUB'
#!/bin/sh
exec "$@"
STUB
cat > "$fake/locale" << 'STUB'
#!/bin/sh
echo ru_RU.utf8
STUB
cat > "$fake/cmake" << 'STUB'
#!/bin/sh
echo "cmake $*" >> "$APT_LOG"
exit 3
STUB
chmod +x "$fake"/*

BUILD="cmake g++ make qtbase5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n libxcb1-dev"
QT6="qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n"
# asked SCRIPT ARGS...: the packages the script asks apt to install, in one line, sorted.
asked() {
    export APT_LOG="$SCRATCH/apt.log"
    : > "$APT_LOG"
    PATH="$fake:/usr/bin:/bin" sh "$ROOT/scripts/$1" "${@:2}" > "$SCRATCH/out" 2>&1
    grep '^install ' "$APT_LOG" | sed 's/^install //; s/-y//; s/--no-install-recommends//' | tr ' ' '\n' | grep -v '^$' | sort | xargs
}
sorted() { printf '%s\n' $1 | sort | xargs; }
only_once() { [ "$(grep -c '^cmake ' "$SCRATCH/apt.log")" -eq 1 ] && echo stopped at cmake; }
# without_recommends: whether every install of the last script asked apt for no recommended
# packages (which on a fresh system pull in network managers, avahi and udev).
without_recommends() {
    grep '^install ' "$SCRATCH/apt.log" | grep -vqw -- --no-install-recommends && echo "with recommends" || echo none
}

check "scripts/run: what building and running need, and nothing else" "$(sorted "$BUILD")" "$(asked run)"
check "scripts/run: builds next" "stopped at cmake" "$(only_once)"
check "scripts/run: no recommended packages" none "$(without_recommends)"
check "scripts/package: and the package's tools" "$(sorted "$BUILD dpkg-dev")" "$(asked package)"
check "scripts/package: no recommended packages" none "$(without_recommends)"
check "scripts/package --qt6: and Qt 6" "$(sorted "$BUILD $QT6 dpkg-dev")" "$(asked package --qt6)"
check "scripts/package --qt6: no recommended packages" none "$(without_recommends)"
all=$(asked test)
for package in $BUILD $QT6 dpkg-dev gnome-shell sway thunar dolphin tesseract-ocr lintian; do
    grep -qw -- "$package" <<< "$all" || fail "scripts/test asks for $package"
done
pass "scripts/test asks for everything"
finish
