#!/bin/bash
# scripts/apt-archive on hand-made apt sources: the archive of the machine's own release in
# either format, nothing (status 1) when there is none.
APT_ARCHIVE=$1
. "$(dirname "$0")/lib.sh"

# sources NAME: an empty root for a bookworm machine; files are added by the caller.
sources() {
    ROOT="$SCRATCH/$1"
    mkdir -p "$ROOT/etc/apt/sources.list.d"
    printf 'ID=debian\nVERSION_CODENAME=bookworm\n' > "$ROOT/etc/os-release"
}
# archive NAME EXPECTED: what the script prints for ROOT, and its status.
archive() {
    check "$1" "$2" "$("$APT_ARCHIVE" "$ROOT"; echo "status $?")"
}

sources deb822
cat > "$ROOT/etc/apt/sources.list.d/debian.sources" <<'SOURCES'
Types: deb
# a comment inside the stanza
URIs: http://mirror.example/debian-security
Suites: bookworm-security
Components: main

Types: deb-src deb
URIs: http://mirror.example/pub/linux/debian/ http://second.example/debian
Suites: bookworm bookworm-updates
Components: main
SOURCES
archive "deb822: the release's suite, not security" "http://mirror.example/pub/linux/debian/
status 0"

sources one-line
printf '%s\n' "deb https://packages.example/apt cloud-sdk-bookworm main" \
    "# deb http://commented.example/debian bookworm main" \
    "deb-src http://source.example/debian bookworm main" \
    "deb [arch=amd64 signed-by=/usr/share/keyrings/k.gpg] http://proxy.example:3142/ftp.debian bookworm main" \
    > "$ROOT/etc/apt/sources.list"
archive "one-line: options and a path of any name" "http://proxy.example:3142/ftp.debian
status 0"

sources disabled
printf '%s\n' "Types: deb" "URIs: http://off.example/debian" "Suites: bookworm" "Enabled: no" \
    > "$ROOT/etc/apt/sources.list.d/off.sources"
archive "disabled stanza only: none" "status 1"

sources none
printf 'deb http://other.example/debian trixie main\n' > "$ROOT/etc/apt/sources.list"
archive "no archive for this release: none, no address made up" "status 1"

finish
