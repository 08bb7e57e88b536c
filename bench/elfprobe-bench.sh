#!/bin/bash
# Runs elfprobe once per file under a folder (default /usr/lib) and prints its total time
# against `readelf -h` over the same files, and its cost per process against /bin/true.
# Usage: bench/elfprobe-bench.sh [ELFPROBE] [FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
elfprobe=${1:-$root/build/elfprobe/elfprobe}
folder=${2:-/usr/lib}
list=$(mktemp)
trap 'rm -f "$list"' EXIT
find "$folder" -type f -print0 > "$list"
count=$(tr -cd '\0' < "$list" | wc -c)

# seconds COMMAND...: wall time of running COMMAND once per listed file.
seconds() {
    local start end
    start=$(date +%s%N)
    xargs -0 -n 1 "$@" < "$list" > /dev/null 2>&1 || true
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 ))"
}

# Warm the page cache, then alternate the three for a few rounds and keep the best of each.
seconds cat > /dev/null
best_probe=0 best_readelf=0 best_true=0
for _ in 1 2 3; do
    t=$(seconds "$elfprobe"); [ "$best_probe" -eq 0 ] || [ "$t" -lt "$best_probe" ] && best_probe=$t
    t=$(seconds readelf -h); [ "$best_readelf" -eq 0 ] || [ "$t" -lt "$best_readelf" ] && best_readelf=$t
    t=$(seconds /bin/true); [ "$best_true" -eq 0 ] || [ "$t" -lt "$best_true" ] && best_true=$t
done

awk -v n="$count" -v p="$best_probe" -v r="$best_readelf" -v t="$best_true" 'BEGIN {
    printf "files:              %d under the folder\n", n
    printf "elfprobe:           %.3f s total, %.1f us per call\n", p / 1e6, p / n
    printf "readelf -h:         %.3f s total, %.1f us per call\n", r / 1e6, r / n
    printf "/bin/true:          %.3f s total, %.1f us per call\n", t / 1e6, t / n
    printf "elfprobe / readelf: %.2f\n", p / r
    printf "elfprobe / true:    %.2f (per process)\n", p / t
}'
