#!/bin/bash
# The boxes as a window manager frames them (openbox under Xvfb), read with xwininfo and from
# the screen: the question and the outcome stand wholly on the screen, also with the details
# open, their titles read whole in the title bar, and a short outcome line is one line, in
# English and in German. Skipped (77) without openbox or tesseract.
PURGEX=$1
BUILD=$2
. "$(dirname "$0")/lib.sh"
for tool in openbox xwininfo tesseract; do
    command -v $tool > /dev/null || skip "$tool is missing"
done
borrow_opt "$BUILD"
# The tools read titles in UTF-8; each purgex gets its language of its own.
export LC_ALL=C.UTF-8
start_xvfb
openbox --sm-disable > "$SCRATCH/openbox.log" 2>&1 &
WM_PID=$!
trap 'kill $WM_PID 2> /dev/null; give_back_opt; cleanup_lib' EXIT
sleep 1
export HOME=$SCRATCH/home PATH="$STUBS:$PATH" SHRED_STUB_LOG="$SCRATCH/log"
mkdir -p "$HOME"

# frame TITLE: the frame of the window with that title, as "X Y WIDTH HEIGHT".
frame() {
    local id
    id=$(wait_window "$1") || return 1
    sleep 0.5
    # The client's place and size, and how far the frame reaches beyond it (a border all round,
    # the title bar on top).
    xwininfo -id "$id" |
        awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } /Relative upper-left X/ { b = $NF }
             /Relative upper-left Y/ { t = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF }
             END { print x - b, y - t, w + 2 * b, h + t + b }'
}
# on_screen NAME X Y WIDTH HEIGHT: the frame wholly on the 1024x768 screen.
on_screen() {
    if [ "$2" -ge 0 ] && [ "$3" -ge 0 ] && [ $(($2 + $4)) -le 1024 ] && [ $(($3 + $5)) -le 768 ]; then
        pass "$1: on the screen"
    else
        fail "$1: on the screen: $2,$3 ${4}x$5"
    fi
}
# title_reads NAME TITLE X Y WIDTH: the title bar, read from the screen, holds the whole title.
title_reads() {
    # Between the bar's icon and its three buttons, which would read as letters.
    import -window root -crop "$(($5 - 110))x22+$(($3 + 28))+$4" +repage -negate "$SCRATCH/title.png"
    local read
    read=$(read_image "$SCRATCH/title.png" --psm 7)
    # Letters beyond ASCII are read as any letter ("löschen" as "loschen").
    check_reads "$1: the title whole" "$(printf '%s' "$2" | LC_ALL=C sed 's/[\x80-\xff][\x80-\xff]*/./g')" "$read"
}

# The question about many items, and its details opened.
tree=$SCRATCH/letters
mkdir -p "$tree"
for i in $(seq 60); do echo "$i" > "$tree/letter $i.txt"; done
"$PURGEX" "$tree"/* > /dev/null 2>&1 &
pid=$!
read -r x y w h < <(frame "Confirmation")
on_screen "the question" "$x" "$y" "$w" "$h"
# Neither minimised nor maximised: the window manager is asked for neither (Motif's function bits).
functions=$(xprop -id "$(wait_window Confirmation)" _MOTIF_WM_HINTS | sed -n 's/.* = [^,]*, \([^,]*\),.*/\1/p')
check "the question: no minimise or maximise" 0 "$(( ${functions:-0x18} & 0x18 ))"
title_reads "the question" "Confirmation" "$x" "$y" "$w"
click_word "Show" "$(wait_window Confirmation)" || fail "the question: no Show Details button read"
sleep 1
read -r x y w h < <(frame "Confirmation")
on_screen "the question with its details" "$x" "$y" "$w" "$h"
answer Confirmation Escape
wait_exit "$pid" 20
check "declined: status" 0 "$STATUS"

# A long path in the question is never broken after one of its slashes: where the line must
# break, it does so before the path.
deep=$SCRATCH/aaaaaaaaaaaaaaaaaaaa/bbbbbbbbbbbbbbbbbbbbbbbbb/cccccccccccccccccccccccc
mkdir -p "$deep" && echo one > "$deep/letter.txt"
"$PURGEX" "$deep/letter.txt" > /dev/null 2>&1 &
pid=$!
read -r x y w h < <(frame "Confirmation")
import -window root -crop "${w}x${h}+$x+$y" +repage "$SCRATCH/long.png"
read=$(read_image "$SCRATCH/long.png")
check "the question: its path not broken after a slash" "" "$(grep -E '/ *$' <<< "$read")"
# The reading may lose the name's dot ("lettertxt") in some fonts.
grep -q 'letter\.\?txt' <<< "$read" || fail "the question: its path read: [$read]"
answer Confirmation Escape
wait_exit "$pid" 20

# The outcome, in English and in German: its title whole, its line on one line.
for language in en de; do
    file=$SCRATCH/note-$language.txt
    printf 'seven!\n' > "$file"
    # The line as it reads, on one line of the screen (its letters beyond ASCII as any).
    if [ $language = de ]; then title="Sicher löschen" yes=j line="1 Datei gel.{1,2}scht, 7 Byte .berschrieben\."
    else title="Secure remove" yes=y line="1 file removed, 7 bytes overwritten\."; fi
    LC_ALL=$([ $language = de ] && echo de_DE.UTF-8 || echo C.UTF-8) "$PURGEX" "$file" > /dev/null 2>&1 &
    pid=$!
    id=$(wait_window "$([ $language = de ] && echo Bestätigung || echo Confirmation)")
    xdotool windowfocus --sync "$id" 2> /dev/null; sleep 0.3; xdotool key --clearmodifiers "$yes"
    read -r x y w h < <(frame "$title")
    on_screen "the outcome ($language)" "$x" "$y" "$w" "$h"
    title_reads "the outcome ($language)" "$title" "$x" "$y" "$w"
    import -window root -crop "${w}x${h}+$x+$y" +repage "$SCRATCH/outcome-$language.png"
    read=$(read_image "$SCRATCH/outcome-$language.png")
    check_reads "the outcome ($language): its line whole" "$line" "$read"
    mkdir -p "$BUILD/tests/screenshots" && cp "$SCRATCH/outcome-$language.png" "$BUILD/tests/screenshots/outcome-framed-$language.png"
    answer "$title" Return
    wait_exit "$pid" 20
    check "the outcome ($language): status" 0 "$STATUS"
done
finish
