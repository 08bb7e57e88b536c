#!/bin/bash
# The command line of the real purgex: exact standard output and exit status.
PURGEX=$1
. "$(dirname "$0")/lib.sh"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

ln -s "$SCRATCH/nowhere" "$SCRATCH/dangling"
HINT="$HINT_EN"$'\n'
USAGE="$USAGE_EN"$'\n'

cd "$SCRATCH"
run_purgex "no argument" 1 "$HINT"
run_purgex "two arguments" 1 "$HINT" a b
run_purgex "help and another" 1 "$HINT" --help x
for keyword in --help --h -h; do
    run_purgex "$keyword" 0 "$USAGE" "$keyword"
done
run_purgex "toolkit option not counted" 0 "$USAGE" -platform offscreen --help
for path in --HELP -help help "" "$SCRATCH/missing" "$SCRATCH/dangling"; do
    run_purgex "path [$path]" 1 "$HINT" "$path"
done
finish
