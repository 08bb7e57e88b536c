#!/bin/bash
# elfprobe on real and hand-made files: exit status, and nothing printed but the one complaint.
ELFPROBE=$1
FIXTURES=$2   # a folder holding static-exe and relocatable.o, built for this test
. "$(dirname "$0")/lib.sh"
cd "$SCRATCH"

# header FILE BYTES...: writes the given bytes (as printf octal-free hex escapes).
header() {
    local file=$1
    shift
    printf "$(printf '\\x%s' "$@")" > "$file"
}
magic="7f 45 4c 46"
pad10="00 00 00 00 00 00 00 00 00 00"            # bytes 6..15 after class and data
header shared18 $magic 02 01 $pad10 03 00
header magic17  $magic 02 01 $pad10 03
header le32so   $magic 01 01 $pad10 03 00 03 00 01 00 00 00
header be64so   $magic 02 02 $pad10 00 03 00 3e
header core     $magic 02 01 $pad10 04 00 3e 00
header fake     $magic ff ff $pad10 03 00 de ad be ef
: > empty
printf 'just a plain text file, long enough\n' > text
mkdir folder
echo secret > unreadable && chmod 000 unreadable

# probe NAME STATUS ARGS...
probe() {
    local name=$1 status=$2
    shift 2
    "$ELFPROBE" "$@" > out 2> err
    check "$name" "$status" "$?"
    [ -s out ] && fail "$name: printed on standard output"
    [ -s err ] && fail "$name: printed on standard error"
    true
}

"$ELFPROBE" > out 2> err
check "no argument: status" 255 "$?"
check "no argument: stderr" "not enough arguments" "$(cat err)"
check "no argument: stdout" "" "$(cat out)"

probe "extra arguments ignored" 1 shared18 text missing
probe "missing path" 2 missing
probe "empty file" 0 empty
probe "17 bytes with magic" 0 magic17
probe "18 bytes, type 3" 1 shared18
probe "directory" 0 folder
probe "64-bit shared library" 1 "$(readlink -f /lib/x86_64-linux-gnu/libc.so.6)"
probe "position-independent executable" 1 /bin/ls
probe "static fixed-address executable" 0 "$FIXTURES/static-exe"
probe "relocatable object" 0 "$FIXTURES/relocatable.o"
probe "core file header" 0 core
probe "big-endian shared object header" 0 be64so
probe "32-bit little-endian shared object header" 1 le32so
probe "magic and type 3, otherwise garbage" 1 fake
probe "text file" 0 text

# Special files: nothing to wait for, and none of them is a shared object.
mkfifo fifo
timeout 5 "$ELFPROBE" fifo
check "named pipe without a writer" 0 "$?"
sleep 30 > fifo & writer=$!
timeout 5 "$ELFPROBE" fifo
check "named pipe with a writer that sends nothing" 0 "$?"
kill "$writer" 2> /dev/null
# A writer waiting for its reader: elfprobe must not be that reader, or the data is lost.
mkfifo fifo2
printf payload > fifo2 & writer=$!
sleep 0.2
timeout 5 "$ELFPROBE" fifo2
check "named pipe with a blocked writer" 0 "$?"
check "the writer's data is still there for its reader" payload "$(timeout 5 cat fifo2)"
kill "$writer" 2> /dev/null
# Opening it would allocate a terminal; like every device, it is judged without opening it,
# as the blocked writer above shows.
probe "terminal multiplexer" 0 /dev/ptmx
/usr/bin/python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' socket 2> /dev/null \
    || perl -MIO::Socket::UNIX -e 'IO::Socket::UNIX->new(Local => $ARGV[0], Listen => 1) or exit 1' socket
probe "socket" 0 socket
probe "character device" 0 /dev/null

if [ "$(id -u)" -ne 0 ]; then
    probe "unreadable file" 2 unreadable
elif command -v setpriv > /dev/null; then
    chmod 755 "$SCRATCH"
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$ELFPROBE" unreadable
    check "unreadable file (as nobody)" 2 "$?"
else
    echo "SKIP: unreadable file: running as root and setpriv is missing"
fi

check "dynamic symbol table exports is_file_shared" "_Z14is_file_sharedPKc" \
    "$(nm -D --defined-only "$ELFPROBE" | awk '$3 == "_Z14is_file_sharedPKc" { print $3 }')"
check "needs only the C library" "libc.so.6" \
    "$(readelf -d "$ELFPROBE" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | paste -sd ' ')"
finish
