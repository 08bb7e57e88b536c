#!/bin/bash
# The command line of the real purgex: exact standard output and exit status.
PURGEX=$1
. "$(dirname "$0")/lib.sh"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

HINT="Try \`purgex --help' for more information"
USAGE="USAGE: purgex [OPTIONS]
   or: purgex FILE
--help       display this help and exit
--configure  configure menu of file manager
"
ln -s "$SCRATCH/nowhere" "$SCRATCH/dangling"

# run NAME STATUS STDOUT ARGS...: standard output is compared byte for byte
# (with one line feed added so that trailing empty lines count).
run() {
    local name=$1 status=$2 expected=$3
    shift 3
    "$PURGEX" "$@" > "$SCRATCH/out" 2> "$SCRATCH/err" < /dev/null
    check "$name: status" "$status" "$?"
    check "$name: stdout" "$expected" "$(cat "$SCRATCH/out"; echo x)"
    if grep -q "purgex" "$SCRATCH/err"; then fail "$name: text on stderr"; fi
}

cd "$SCRATCH"
run "no argument" 1 "$HINT
x"
run "two arguments" 1 "$HINT
x" a b
run "help and another" 1 "$HINT
x" --help x
for keyword in --help --h -h; do
    run "$keyword" 0 "$USAGE
x" "$keyword"
done
run "toolkit option not counted" 0 "$USAGE
x" -platform offscreen --help
for path in --HELP -help help "" "$SCRATCH/missing" "$SCRATCH/dangling"; do
    run "path [$path]" 1 "$HINT
x" "$path"
done
finish
