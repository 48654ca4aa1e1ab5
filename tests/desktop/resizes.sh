#!/usr/bin/env bash
# A run of resizes in the real window gives back what the sizes that it passed through held: resizes.sh PATH/TO/quorvane
# The title is measured once it has settled, then after 40 resizes near 960x1440 and back. What the driver keeps of a
# window's size stays, and does not grow with the number of resizes; a set of textures for every size did.
set -euo pipefail

program=$1
source "$(dirname "$0")/scratch.sh"
readonly allowed_kib=$((8 * 1024))

need xdotool
start_display 1200x1600

"$program" --verbose --save-dir "$work/save" 2>"$log" &
game=$!
await_first_picture "$game"
window=$(xdotool search --name '^Quorvane$')
resident() { awk '/^VmRSS/ {print $2}' "/proc/$game/status"; }

# The title loads what it foresaw over its first seconds.
sleep 10
before=$(resident)
RANDOM=1
for ((i = 0; i < 40; i++)); do
    xdotool windowsize "$window" $((900 + RANDOM % 120)) $((1380 + RANDOM % 120))
    sleep 0.25
done
xdotool windowsize "$window" 960 1440
sleep 3
after=$(resident)
kill -0 "$game" 2>/dev/null || fail "the game ended during the resizes"
echo "resident before the resizes $before KiB, after $after KiB"
((after - before <= allowed_kib)) || fail "40 resizes kept $((after - before)) KiB"
kill -TERM "$game"
wait "$game" || fail "the game ended with status $?"
