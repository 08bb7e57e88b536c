#!/bin/bash
# Every catalogue holds every text of the code, each with a finished translation.
LUPDATE=$1
SOURCES=$2
read -r -a OPTIONS <<< "$3"
shift 3
. "$(dirname "$0")/lib.sh"

for ts in "$@"; do
    name=$(basename "$ts")
    cp "$ts" "$SCRATCH/$name"
    "$LUPDATE" "${OPTIONS[@]}" "$SOURCES" -ts "$SCRATCH/$name" > /dev/null 2>&1
    if cmp -s "$ts" "$SCRATCH/$name"; then
        pass "$name in step with the code"
    else
        fail "$name out of step with the code (run: cmake --build build --target update_translations)"
        diff "$ts" "$SCRATCH/$name" | head -20
    fi
    check "$name: entries" 15 "$(xmllint --xpath 'count(//message)' "$ts")"
    check "$name: unfinished or empty" 0 \
        "$(xmllint --xpath 'count(//translation[@type or normalize-space(.) = ""])' "$ts")"
    check "$name: placeholders kept" "" \
        "$(xmllint --xpath '//message[contains(source, "%") and not(contains(translation, "%1"))]/source/text()' "$ts" 2>/dev/null)"
done
finish
