#!/bin/bash
# Every catalogue holds every text of the code, each with a finished translation that keeps
# the source's place markers, in every plural form.
LUPDATE=$1
SOURCES=$2
# CMake hands its list of options over joined by semicolons.
IFS=';' read -r -a OPTIONS <<< "$3"
shift 3
. "$(dirname "$0")/lib.sh"

entries=""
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
    lost=""
    for i in $(seq "$count"); do
        source=$(xmllint --xpath "string((//message)[$i]/source)" "$ts")
        forms=$(xmllint --xpath "count((//message)[$i]/translation/numerusform)" "$ts")
        for form in $(seq 0 "$forms"); do
            if [ "$form" -eq 0 ]; then
                [ "$forms" -eq 0 ] || continue
                text=$(xmllint --xpath "string((//message)[$i]/translation)" "$ts")
            else
                text=$(xmllint --xpath "string((//message)[$i]/translation/numerusform[$form])" "$ts")
            fi
            for marker in $(grep -o '%[0-9n]' <<< "$source" | sort -u); do
                case "$text" in *"$marker"*) ;; *) lost="$lost [$source: $marker]" ;; esac
            done
        done
    done
    check "$name: place markers kept" "" "$lost"
done
finish
