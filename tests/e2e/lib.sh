# Shared by the end-to-end scripts: a scratch folder, checks, and an Xvfb display; with
# session.sh, which it sources, what desktop sessions share. Source it after setting PURGEX; it
# sets SCRATCH and counts failures in FAILED.

# Run as root from a clone that others can't read (a home of mode 0700, /root), the parts run as
# an ordinary user could not read this script, its helpers, the stand-ins nor the program: the
# script starts again from copies of them in a folder of its own that everyone may read, and
# removes that folder at its end.
if [ "$(id -u)" -eq 0 ] && [ -z "${PURGEX_TESTS_COPY:-}" ] && id nobody > /dev/null 2>&1 &&
    ! setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups test -r "$0" 2> /dev/null; then
    PURGEX_TESTS_COPY=$(mktemp -d /tmp/purgex-tests.XXXXXX)
    chmod 755 "$PURGEX_TESTS_COPY"
    cp -r "$(dirname "${BASH_SOURCE[0]}")" "$PURGEX_TESTS_COPY/e2e"
    cp -r "$(dirname "${BASH_SOURCE[0]}")/../stubs" "$PURGEX_TESTS_COPY/stubs"
    # The programs among the arguments (the build's purgex), each under its own name.
    copied=()
    for argument in "$@"; do
        if [ -f "$argument" ] && [ -x "$argument" ]; then
            mkdir "$PURGEX_TESTS_COPY/program${#copied[@]}"
            cp "$argument" "$PURGEX_TESTS_COPY/program${#copied[@]}/"
            argument=$PURGEX_TESTS_COPY/program${#copied[@]}/${argument##*/}
        fi
        copied+=("$argument")
    done
    chmod -R a+rX "$PURGEX_TESTS_COPY"
    export PURGEX_TESTS_COPY PURGEX_TESTS_COPY_OWNER=$$
    exec bash "$PURGEX_TESTS_COPY/e2e/${0##*/}" "${copied[@]}"
fi

FAILED=0
PASSED=0
SCRATCH=$(mktemp -d)
export XDG_RUNTIME_DIR="$SCRATCH/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
STUBS=$(cd "$(dirname "${BASH_SOURCE[0]}")/../stubs" && pwd)
. "$(dirname "${BASH_SOURCE[0]}")/session.sh"

cleanup_lib() {
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
    rm -rf "$SCRATCH"
    if [ "${PURGEX_TESTS_COPY_OWNER:-}" = $$ ]; then rm -rf "$PURGEX_TESTS_COPY"; fi
}
trap cleanup_lib EXIT

# borrow_opt BUILD: installs the build's programs and catalogues into /opt/harbinox, where
# purgex reads its catalogues and the menu entries start it, and puts back what was there
# when the script ends. Exits 77 (skipped) where /opt/harbinox is not writable.
borrow_opt() {
    if [ -e /opt/harbinox ] && [ ! -w /opt/harbinox ] || [ ! -e /opt/harbinox ] && [ ! -w /opt ]; then
        echo "SKIP: /opt/harbinox is not writable by $(id -un); run the tests as root for this one"
        exit 77
    fi
    OPT_EXISTED=false
    [ -e /opt/harbinox ] && OPT_EXISTED=true && tar -C /opt -cf "$SCRATCH/opt-harbinox.tar" harbinox
    trap give_back_opt EXIT
    cmake --install "$1" --component program > /dev/null
}
give_back_opt() {
    [ -n "${SESSION_PID:-}" ] && kill "$SESSION_PID" 2> /dev/null
    rm -rf /opt/harbinox
    $OPT_EXISTED && tar -C /opt -xf "$SCRATCH/opt-harbinox.tar"
    cleanup_lib
}

# link_menu_tools FOLDER: links into FOLDER the machine's tools that the menu script and the
# checks of its files run, so that a PATH of FOLDER and stand-ins sees no file manager
# installed here.
link_menu_tools() {
    local tool
    for tool in sh dash sed grep mkdir rm mktemp cat tr awk cmp stat chmod mv dirname flock printf date; do
        ln -s "$(type -P "$tool")" "$1/$tool"
    done
}

# skip REASON: the script is skipped (status 77), and says why.
skip() {
    echo "SKIP: $*"
    exit 77
}

# need_accessibility_bus: skipped (77) where the accessibility bus or pyatspi is missing.
need_accessibility_bus() {
    [ -x /usr/libexec/at-spi-bus-launcher ] || skip "the accessibility bus is missing (at-spi2-core)"
    /usr/bin/python3 -c 'import pyatspi' 2> /dev/null || skip "pyatspi is missing (python3-pyatspi)"
}

# as_ordinary_user: AS_USER, the words that run a command as an ordinary user, as people run
# desktop programs: empty, or when the tests run as root, setpriv to nobody (skipped where that
# can't be had).
as_ordinary_user() {
    AS_USER=()
    if [ "$(id -u)" -eq 0 ]; then
        command -v setpriv > /dev/null && id nobody > /dev/null 2>&1 || skip "no user 'nobody' or no setpriv to run as one"
        AS_USER=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
    fi
}

pass() { PASSED=$((PASSED + 1)); echo "PASS: $1"; }
fail() { FAILED=$((FAILED + 1)); echo "FAIL: $1"; }

# check NAME EXPECTED ACTUAL
check() {
    if [ "$2" = "$3" ]; then pass "$1"; else fail "$1: expected [$2], got [$3]"; fi
}
# check_reads NAME PATTERN TEXT: TEXT, read off the screen, has a match of the extended regular
# expression PATTERN.
check_reads() {
    if grep -qE -- "$2" <<< "$3"; then pass "$1"; else fail "$1: read [$3]"; fi
}

# The untranslated hint and usage texts; purgex prints each followed by one line feed.
HINT_EN="Try \`purgex --help' for more information"
USAGE_EN="USAGE: purgex [OPTIONS]
   or: purgex FILE
--help       display this help and exit
--configure  configure menu of file manager
"
# The same with the Russian catalogue.
HINT_RU="По команде «purgex --help» можно получить дополнительную информацию"
USAGE_RU="ИСПОЛЬЗОВАНИЕ: purgex [ПАРАМЕТРЫ]
          или: purgex ФАЙЛ
--help       показать эту справку и выйти
--configure  настроить меню файлового менеджера
"

# run_purgex NAME STATUS STDOUT ARGS...: runs $PURGEX with ARGS; its standard output must be
# STDOUT byte for byte (trailing line feeds included), and none of its texts go to stderr.
run_purgex() {
    local name=$1 status=$2 expected=$3
    shift 3
    "$PURGEX" "$@" > "$SCRATCH/out" 2> "$SCRATCH/err" < /dev/null
    check "$name: status" "$status" "$?"
    check "$name: stdout" "${expected}x" "$(cat "$SCRATCH/out"; echo x)"
    if grep -q "purgex" "$SCRATCH/err"; then fail "$name: text on stderr"; fi
}

# The result of purgexwindows.py's answers (file $2), checked under the name $1: the question,
# then the outcome box, came to the front, as windows of the entry $3 (default: purgex), and
# purgex ended. Whether it had an activation token is said, not checked.
check_answered() {
    local seen entry=${3:-purgex}
    read -r _ seen < <(grep '^focused:' "$2" 2> /dev/null)
    check "$1: the question, then the outcome box, in front" "Confirmation [$entry], Secure remove [$entry]" "$seen"
    check "$1: purgex ended" "purgex: ended" "$(grep '^purgex:' "$2" 2> /dev/null)"
    grep '^activation token:' "$2"
}

finish() {
    echo "$PASSED passed, $FAILED failed"
    [ "$FAILED" -eq 0 ]
}

start_xvfb() {
    : > "$SCRATCH/displayfd"
    exec 3<> "$SCRATCH/displayfd"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > "$SCRATCH/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$SCRATCH/displayfd" ] && break
        sleep 0.1
    done
    DISPLAY=:$(head -n1 "$SCRATCH/displayfd")
    export DISPLAY
    unset QT_QPA_PLATFORM
    export QT_QPA_PLATFORM=xcb
}

# wait_window TITLE: waits up to 20 s for a visible window with exactly that title; prints its id.
# xdotool matches the window's old-style name (WM_NAME), which Qt writes as Latin-1 where the
# locale is not UTF-8, and so mangles a Latin-1 letter ("Bestätigung") into several bytes: each
# such letter matches as any run.
wait_window() {
    local pattern
    pattern=$(printf '%s' "$1" | LC_ALL=C sed 's/[\xc2\xc3][\x80-\xbf]/.*/g')
    timeout 20 xdotool search --sync --onlyvisible --name "^$pattern\$" 2>/dev/null | head -n1
}

# answer TITLE KEY: focuses the window titled TITLE and presses KEY. A question may hold Yes
# back for a few seconds (one folder alone, the user's own folders): y is pressed again while
# the window is up.
answer() {
    local id
    id=$(wait_window "$1")
    [ -n "$id" ] || return 1
    xdotool windowfocus --sync "$id" 2>/dev/null
    sleep 0.2
    xdotool key --clearmodifiers "$2"
    [ "$2" = y ] || return 0
    for _ in $(seq 40); do
        sleep 0.25
        xwininfo -id "$id" 2> /dev/null | grep -q 'Map State: IsViewable' || return 0
        xdotool windowfocus --sync "$id" 2>/dev/null
        xdotool key --clearmodifiers y
    done
}

# read_image FILE [tsv]: the words in a picture, read at three times its size.
read_image() {
    /usr/bin/convert "$1" -resize 300% "$SCRATCH/big.png" && tesseract "$SCRATCH/big.png" - "${@:2}" 2> /dev/null
}

# read_screen: the words on the whole screen; "" without tesseract.
read_screen() {
    command -v tesseract > /dev/null || return 0
    import -window root "$SCRATCH/screen.png" && read_image "$SCRATCH/screen.png"
}

# screen_shows PATTERN: reads the screen until a line matches PATTERN (an extended regular
# expression), for five seconds at most; prints the last reading.
screen_shows() {
    local shown
    for _ in $(seq 10); do
        shown=$(read_screen)
        grep -qE "$1" <<< "$shown" && break
        sleep 0.5
    done
    printf '%s\n' "$shown"
}

# click_word WORD [WINDOW]: clicks the first place on the screen, or in the window with that
# id, where a word that begins with WORD is read (as sparse text: a button's label on its own
# is found too).
click_word() {
    local X=0 Y=0 WIDTH HEIGHT place
    import -window root "$SCRATCH/screen.png" || return 1
    if [ -n "${2:-}" ]; then
        # The window with a margin: a label at its very edge is not read.
        eval "$(xdotool getwindowgeometry --shell "$2")"
        X=$((X - 40)) Y=$((Y - 40))
        convert "$SCRATCH/screen.png" -crop "$((WIDTH + 80))x$((HEIGHT + 80))+$X+$Y" +repage "$SCRATCH/screen.png" || return 1
    fi
    place=$(read_image "$SCRATCH/screen.png" --psm 11 tsv |
        awk -F'\t' -v word="$1" -v x="$X" -v y="$Y" \
            'index($12, word) == 1 { print x + int(($7 + $9 / 2) / 3), y + int(($8 + $10 / 2) / 3); exit }')
    [ -n "$place" ] || return 1
    xdotool mousemove $place click 1
}

# bar_share FILE: how much of a window's picture the widest run of highlight blue in its top
# third covers, in percent: a progress bar's fill.
bar_share() {
    convert "$1" -crop 100%x30%+0+0 +repage -depth 8 txt:- |
        sed -nE 's/^([0-9]+),([0-9]+): \(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3 \4 \5/p' |
        awk '{ if ($5 > $3 + 80) blue[$2]++; if ($1 + 1 > width) width = $1 + 1 }
             END { most = 0; for (y in blue) if (blue[y] > most) most = blue[y]; print int(most * 100 / width) }'
}

# wait_exit PID SECONDS: waits for the child, sets STATUS to its exit status
# ("timeout", and the child is killed, when it is still running by then).
wait_exit() {
    local deadline=$((SECONDS + $2))
    while kill -0 "$1" 2>/dev/null; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            STATUS=timeout
            kill "$1" 2>/dev/null
            wait "$1"
            return
        fi
        sleep 0.1
    done
    wait "$1"
    STATUS=$?
}

# The wipe tests' volume, mounted at $volume, of which $idle bytes are used while nothing fills it.
used() { df --output=used -B1 "$volume" | tail -n 1; }
# mount_large_volume: a sparse ext4 image of 8 GiB on $volume, so that a fill has gigabytes to go
# when it is stopped; skipped where that can't be had.
mount_large_volume() {
    truncate -s 8G "$SCRATCH/ext4.img"
    mkfs.ext4 -q -E lazy_itable_init=1,lazy_journal_init=1 "$SCRATCH/ext4.img" || skip "no ext4 image"
    mount -o loop "$SCRATCH/ext4.img" "$volume" || skip "the kernel does not let this machine mount a loop device"
    idle=$(used)
}
# check_filling NAME [COMMAND...]: waits (30 s at most) until a fill has written some hundreds of
# MB on the volume (and COMMAND succeeds), then checks that it has.
check_filling() {
    local name=$1
    shift
    for _ in $(seq 300); do
        [ "$(used)" -gt $((idle + 300 * 1024 * 1024)) ] && { [ $# -eq 0 ] || "$@"; } && break
        sleep 0.1
    done
    check "$name: filling" yes "$([ "$(used)" -gt $((idle + 300 * 1024 * 1024)) ] && echo yes || echo "no, $(used) used")"
}
# check_freed CHECK: waits (10 s at most) until the volume is back to within 1 MB of idle, then
# checks, as CHECK, that it is.
check_freed() {
    for _ in $(seq 100); do
        [ "$(used)" -le $((idle + 1024 * 1024)) ] && break
        sleep 0.1
    done
    check "$1" yes "$([ "$(used)" -le $((idle + 1024 * 1024)) ] && echo yes || echo "no, $(used) used")"
}
