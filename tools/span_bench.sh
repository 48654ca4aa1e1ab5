#!/usr/bin/env bash
# What a pixel costs filled by the game's span at every instruction set that this processor runs, beside pixman at its
# own vector paths, at SSE2 alone and in plain C, as one table: a row for each case, a column for each set and three for
# pixman.
# Each set runs in a process of its own, held there by QUORVANE_CPU, and each process times pixman in turns with ours.
# Usage: tools/span_bench.sh BENCH [OPTION...], where BENCH is the built quorvane-span-bench and the options go to it
# (--rounds, --resources, --picture).
set -euo pipefail

(($#)) || { echo "usage: $0 BENCH [OPTION...]" >&2 && exit 2; }
bench=$1
shift

# Pixman's own paths on x86-64, each of which it leaves aside when PIXMAN_DISABLE names it. What remains is its plain
# C, the generic fast paths among it. Without its SSSE3 path it has the SSE2 that every x86-64 processor runs, which is
# what x86-64's form is to be held against.
readonly pixman_vectors="sse2 ssse3 mmx" pixman_above_sse2="ssse3"

# A line a set: its name, and the form that it fills with.
mapfile -t sets < <("$bench" --sets | cut -d' ' -f1)
((${#sets[@]})) || { echo "$bench names no instruction set" >&2 && exit 1; }

declare -A ns
cases=()
heading=""
# measure COLUMN...: one run of the bench in this environment, its figures for ours under the first column and its
# figures for pixman under the second, if given. A pixman column keeps the least of all the runs that fill it.
measure() {
    local name ours theirs apart out listing=$((${#cases[@]} == 0))
    out=$("$bench" --tabs "$@" "${bench_options[@]}")
    [[ -n $heading ]] || heading=$(sed -n 's/^# //p' <<<"$out")
    while IFS=$'\t' read -r name ours theirs apart; do
        [[ -n $apart ]] || continue
        ((!listing)) || cases+=("$name")
        [[ -z $column_ours ]] || ns["$name|$column_ours"]=$ours
        if [[ -n $column_theirs ]]; then
            local before=${ns["$name|$column_theirs"]:-}
            if [[ -z $before ]] || awk -v a="$theirs" -v b="$before" 'BEGIN { exit !(a < b) }'; then
                ns["$name|$column_theirs"]=$theirs
            fi
        fi
    done <<<"$out"
}

bench_options=("$@")
for set in "${sets[@]}"; do
    echo "measuring at $set" >&2
    column_ours=$set column_theirs="pixman" QUORVANE_CPU=$set measure
done
echo "measuring pixman at SSE2" >&2
column_ours="" column_theirs="pixman, SSE2" PIXMAN_DISABLE=$pixman_above_sse2 measure
echo "measuring pixman in plain C" >&2
column_ours="" column_theirs="pixman, plain C" PIXMAN_DISABLE=$pixman_vectors measure

columns=("${sets[@]}" "pixman" "pixman, SSE2" "pixman, plain C")
printf '%s\n' "$heading" "pixman at its own paths, at SSE2 with PIXMAN_DISABLE=$pixman_above_sse2, and in plain C with" \
    "PIXMAN_DISABLE=\"$pixman_vectors\""
printf '%-30s' "ns a pixel"
printf ' %15s' "${columns[@]}"
printf '\n'
for name in "${cases[@]}"; do
    printf '%-30s' "$name"
    for column in "${columns[@]}"; do
        printf ' %15s' "${ns["$name|$column"]:--}"
    done
    printf '\n'
done
