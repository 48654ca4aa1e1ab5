#!/usr/bin/env bash
# An older processor fills the same pixels with the best form that it runs: a shot of the same tick filled under
# user-mode emulation of MODEL is byte for byte the one filled here, and names FILLED (set and form) as what filled it.
# Where this is no x86-64 machine, or qemu-user is not installed, it says so and exits 77, which ctest counts as
# skipped. same-shot-on-an-older-processor.sh SIM SCENE TICK MODEL FILLED
set -euo pipefail
sim=$1 scene=$2 tick=$3 model=$4 want=$5
[[ $(uname -m) == x86_64 ]] || { echo "no x86-64 processor here to stand in for another"; exit 77; }
command -v qemu-x86_64 >/dev/null || { echo "no qemu-x86_64 here (qemu-user)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

env -u QUORVANE_CPU "$sim" shot "$scene" --tick "$tick" -o "$work/here.png" >/dev/null
# The emulator warns of the model's features that it cannot give, none of which the fill uses.
out=$(env -u QUORVANE_CPU qemu-x86_64 -cpu "$model" "$sim" shot "$scene" --tick "$tick" -o "$work/$model.png" \
    2>"$work/log") || { cat "$work/log"; echo "FAILED: the shot did not run on $model"; exit 1; }
filled=$(sed -n 's/.*"filledWith":"\([^"]*\)".*/\1/p' <<<"$out")
[[ $filled == "$want" ]] || { echo "FAILED: $model filled with ${filled:-nothing named}, not $want"; exit 1; }
cmp "$work/here.png" "$work/$model.png" || { echo "FAILED: $model filled other pixels than this processor"; exit 1; }
echo "$model: filled with $filled, the same file as here"
