#!/usr/bin/env bash
# Every instruction set fills the same pixels: a shot of the same tick, filled at the plainest set and at the widest
# that this processor runs, is the same file. same-shot-at-every-set.sh SIM SCENE TICK
set -euo pipefail
sim=$1 scene=$2 tick=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=()
for set in portable x86-64-v2 x86-64-v3 x86-64-v4 arm64; do
    # A set this processor does not run is said on the log and the best taken, which the plainest is held against.
    QUORVANE_CPU=$set "$sim" shot "$scene" --tick "$tick" -o "$work/$set.png" 2>/dev/null
    shots+=("$work/$set.png")
done
for shot in "${shots[@]:1}"; do
    cmp "${shots[0]}" "$shot" || { echo "FAILED: $(basename "$shot" .png) filled other pixels than portable"; exit 1; }
done
echo "$scene at tick $tick: the same file at every set"
