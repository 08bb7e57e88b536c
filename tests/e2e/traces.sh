#!/bin/bash
# What the desktop keeps of a removed file, made by the desktop's own code: GNOME's thumbnail
# factory makes real thumbnails of two pictures, GTK's recent-files manager records three
# files. The real purgex under Xvfb removes one picture: its thumbnail is overwritten (the
# stand-in shred sees it, then hands over to the real one) and gone, its record is out of the
# list, and GTK still reads the list with the others in it. A Trash item's question names the
# folder it came from, as read from the screen. A list the user made read-only, and a cache that
# does not answer, are said. Skipped (77) without GTK's or GNOME's bindings.
PURGEX=$1
. "$(dirname "$0")/lib.sh"
TRACES="$(cd "$(dirname "$0")" && pwd)/desktoptraces.py"
export LC_ALL=C.UTF-8
/usr/bin/python3 -c 'import gi; gi.require_version("Gtk", "3.0"); from gi.repository import Gtk' 2> /dev/null ||
    skip "GTK's Python bindings are missing (python3-gi, gir1.2-gtk-3.0)"
start_xvfb
export HOME=$SCRATCH/home
unset XDG_CACHE_HOME XDG_DATA_HOME
mkdir -p "$HOME/Pictures" "$HOME/Documents"
convert -size 320x200 xc:red "$HOME/Pictures/holiday.png"
convert -size 320x200 xc:blue "$HOME/Pictures/other.png"
echo notes > "$HOME/Documents/notes.txt"

if ! mapfile -t thumbnails < <(/usr/bin/python3 "$TRACES" thumbnail "$HOME/Pictures/holiday.png" "$HOME/Pictures/other.png" 2> "$SCRATCH/thumbnailer.err") ||
    [ "${#thumbnails[@]}" -ne 2 ] || [ ! -s "${thumbnails[0]}" ]; then
    cat "$SCRATCH/thumbnailer.err"
    skip "GNOME's thumbnail factory made no thumbnail (gir1.2-gnomedesktop-3.0)"
fi
/usr/bin/python3 "$TRACES" record "$HOME/Pictures/holiday.png" "$HOME/Documents/notes.txt" "$HOME/Pictures/other.png"
list=$HOME/.local/share/recently-used.xbel
check "GTK lists the three files" "yes yes yes" \
    "$(/usr/bin/python3 "$TRACES" listed "$HOME/Pictures/holiday.png" "$HOME/Documents/notes.txt" "$HOME/Pictures/other.png" | xargs)"

export PATH="$STUBS:$PATH" SHRED_STUB_LOG="$SCRATCH/log" SHRED_STUB_REAL=1
"$PURGEX" "$HOME/Pictures/holiday.png" > "$SCRATCH/out" 2>&1 &
pid=$!
shown=$(screen_shows "thumbnail")
check_reads "the question names the thumbnail and the record" "and its 1 thumbnail.* and 1 record.* of recent files" "$shown"
answer Confirmation y
answer "Secure remove" Return
wait_exit "$pid" 30
check "the picture removed: status" 0 "$STATUS"
check "the picture is gone" "no" "$([ -e "$HOME/Pictures/holiday.png" ] && echo yes || echo no)"
check "its thumbnail is gone" "no" "$([ -e "${thumbnails[0]}" ] && echo yes || echo no)"
check "its thumbnail went through shred" 1 "$(grep -cF "|${thumbnails[0]}" "$SCRATCH/log")"
check "the old list went through shred" 1 "$(grep -cF "|$list (deleted)" "$SCRATCH/log")"
check "the other picture's thumbnail stays" "yes" "$([ -s "${thumbnails[1]}" ] && echo yes || echo no)"
check "GTK lists the others only" "no yes yes" \
    "$(/usr/bin/python3 "$TRACES" listed "$HOME/Pictures/holiday.png" "$HOME/Documents/notes.txt" "$HOME/Pictures/other.png" | xargs)"
check "nothing in the list names the picture" 0 "$(grep -c 'holiday' "$list")"

# Two items of one name in the Trash: the question names the one chosen by where it came from.
trash=$HOME/.local/share/Trash
mkdir -p "$trash/files" "$trash/info"
echo a > "$trash/files/secret plan.txt"
echo b > "$trash/files/secret plan.2.txt"
printf '[Trash Info]\nPath=/docs/secret%%20plan.txt\nDeletionDate=2026-12-30T10:00:00\n' > "$trash/info/secret plan.txt.trashinfo"
printf '[Trash Info]\nPath=/dl/secret%%20plan.txt\nDeletionDate=2026-12-30T10:01:00\n' > "$trash/info/secret plan.2.txt.trashinfo"
"$PURGEX" "trash:///secret%20plan.2.txt" > "$SCRATCH/out" 2>&1 &
pid=$!
# Short folders: the line is not broken.
shown=$(screen_shows "from /")
check_reads "the Trash item is named by where it came from" "secret plan\.txt from /dl\b" "$shown"
answer Confirmation Escape
wait_exit "$pid" 20
check "declined: status" 0 "$STATUS"
check "declined: both items stay" "2" "$(ls "$trash/files" | wc -l)"

# not_everything NAME PICTURE WORD QUESTION PATTERN [OUTCOME PATTERN]...: purgex ($pid), asked
# to remove PICTURE, shows its question, once the screen reads WORD: the check QUESTION reads
# PATTERN in it. Yes; the outcome says that not everything was removed, and each check OUTCOME
# reads its PATTERN in it. Return: status 1, the picture gone (checked under NAME).
not_everything() {
    local name=$1 picture=$2 shown
    shown=$(screen_shows "$3")
    check_reads "$4" "$5" "$shown"
    shift 5
    answer Confirmation y
    shown=$(screen_shows "Not everything")
    while [ $# -gt 0 ]; do
        check_reads "$1" "$2" "$shown"
        shift 2
    done
    answer "Secure remove" Return
    wait_exit "$pid" 30
    check "$name: status" 1 "$STATUS"
    check "$name: the picture is gone" "no" "$([ -e "$picture" ] && echo yes || echo no)"
}

# GTK's list made read-only, as an ordinary user may leave it: the question says so, the list
# keeps every byte, and the outcome is no plain success, for the picture's record stays in it.
as_ordinary_user
user=$SCRATCH/user
mkdir -p "$user/home/Pictures" "$user/run"
install -m 755 "$PURGEX" "$user/purgex"
convert -size 64x64 xc:green "$user/home/Pictures/kept.png"
HOME=$user/home /usr/bin/python3 "$TRACES" record "$user/home/Pictures/kept.png"
user_list=$user/home/.local/share/recently-used.xbel
chmod 711 "$SCRATCH"
[ "$(id -u)" -eq 0 ] && chown -R nobody "$user"
chmod 700 "$user/run"
chmod 444 "$user_list"
cp "$user_list" "$SCRATCH/list-before"
"${AS_USER[@]}" env -i PATH=/usr/bin:/bin HOME="$user/home" XDG_RUNTIME_DIR="$user/run" DISPLAY="$DISPLAY" \
    QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$user/purgex" "$user/home/Pictures/kept.png" > "$SCRATCH/out" 2>&1 &
pid=$!
not_everything "read-only list" "$user/home/Pictures/kept.png" \
    "read-only" "the question says the list is read-only" "recently-used.xbel is read-only" \
    "the outcome is no plain success" "Not everything was removed" \
    "the outcome says the record stays" "1 record.* of removed files stay"
check "read-only list: kept byte for byte" "same" "$(cmp -s "$SCRATCH/list-before" "$user_list" && echo same)"

# The cache on a file system that does not answer (its FUSE program stopped), in a mount
# namespace of its own: the question comes all the same, and names the cache it could not look at.
if [ "$(id -u)" -eq 0 ] && command -v unshare > /dev/null && command -v mountpoint > /dev/null; then
    silent=$SCRATCH/silent
    mkdir -p "$silent/home/Pictures" "$silent/home/.cache" "$silent/backing"
    echo picture > "$silent/home/Pictures/silent.png"
    unshare -m --propagation private bash -c '
        /usr/bin/python3 "$1" "$2" "$3" "$2.generation" & fuse=$!
        trap "kill -9 $fuse" EXIT
        for _ in $(seq 100); do mountpoint -q "$3" && break; sleep 0.1; done
        kill -STOP "$fuse"
        HOME=$4 "$5" "$6"' silent "$STUBS/quirkfs.py" "$silent/backing" "$silent/home/.cache" "$silent/home" \
        "$PURGEX" "$silent/home/Pictures/silent.png" > "$SCRATCH/out" 2>&1 &
    pid=$!
    not_everything "silent cache" "$silent/home/Pictures/silent.png" \
        "did not answer" "the question names the silent cache" "The cache folder /.*/silent/home/.cache" \
        "the outcome names the silent cache" "The cache folder /.*/silent/home/.cache"
fi
finish
