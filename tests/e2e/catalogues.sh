#!/bin/bash
# Every catalogue holds every text of the code, each with a finished translation that keeps
# the source's place markers and markup, in every plural form of its language
# (cataloguecheck.py says what else).
LUPDATE=$1
SOURCES=$2
# CMake hands its list of options over joined by semicolons.
IFS=';' read -r -a OPTIONS <<< "$3"
shift 3
. "$(dirname "$0")/lib.sh"

entries=""
pairs=()
for ts in "$@"; do
    name=$(basename "$ts")
    cp "$ts" "$SCRATCH/$name"
    if ! "$LUPDATE" "${OPTIONS[@]}" "$SOURCES" -ts "$SCRATCH/$name" > "$SCRATCH/lupdate.out" 2>&1; then
        fail "$name: lupdate failed"
        cat "$SCRATCH/lupdate.out"
    elif cmp -s "$ts" "$SCRATCH/$name"; then
        pass "$name in step with the code"
    else
        fail "$name out of step with the code (run: cmake --build build --target update_translations)"
        diff "$ts" "$SCRATCH/$name" | head -20
    fi
    count=$(xmllint --xpath 'count(//message)' "$ts")
    check "$name: as many entries as the others" "${entries:-$count}" "$count"
    entries=$count
    check "$name: unfinished or empty" 0 \
        "$(xmllint --xpath 'count(//translation[@type or normalize-space(.) = ""] | //numerusform[normalize-space(.) = ""])' "$ts")"
    # A catalogue made fresh for the language has as many plural forms as Qt's rules give it.
    language=$(xmllint --xpath 'string(/TS/@language)' "$ts")
    printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s"></TS>\n' "$language" \
        > "$SCRATCH/fresh_$name"
    "$LUPDATE" "${OPTIONS[@]}" "$SOURCES" -ts "$SCRATCH/fresh_$name" > /dev/null 2>&1
    pairs+=("$ts" "$SCRATCH/fresh_$name")
done
check "what the translations keep of their sources" "" "$(python3 "$(dirname "$0")/cataloguecheck.py" "${pairs[@]}")"
finish
