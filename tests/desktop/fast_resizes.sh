#!/usr/bin/env bash
# A window resized as fast as the window manager hands the sizes on, with no pause between them, passes through many
# sizes within one frame, and the game must hold no more afterwards than at the largest size alone:
# fast_resizes.sh PATH/TO/quorvane [LEVEL]
# Level 61 opens on its tutorial, whose board covers the window and hides the level's backdrops, at a new halving for
# most sizes. What is kept for good happens in some runs only, as it depends on which frame a size falls in: so several
# games run side by side, each starting its resizes at another moment of the tutorial, each under a window manager.
set -euo pipefail

program=$1
level=${2:-61}
source "$(dirname "$0")/scratch.sh"
readonly runs=5 sizes=600 allowed_kib=$((25 * 1024))
readonly largest=2000 smallest=200

need Xvfb xdotool openbox

# play RUN: one game on a display of its own; prints "RUN KIB-AT-THE-LARGEST KIB-AFTER", or "RUN failed: WHY".
play() {
    local run=$1 display game window kib start deadline
    local folder=$work/$run
    local game_log=$folder/log
    # Each game's display, window manager and game go with it.
    trap 'kill $(jobs -p) 2>/dev/null || true; wait' EXIT
    mkdir -p "$folder/save"
    echo '{"firstlaunch": true}' >"$folder/save/settings.json"
    mkfifo "$folder/display"
    # On its abstract socket alone, as in scratch.sh.
    Xvfb -displayfd 3 -screen 0 2100x2100x24 -nolisten tcp -nolisten unix -noreset 3>"$folder/display" 2>>"$game_log" &
    read -r display <"$folder/display" || { echo "$run failed: Xvfb did not start"; return; }
    export DISPLAY=:$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
    openbox --sm-disable >/dev/null 2>&1 &
    until xdotool get_num_desktops >/dev/null 2>&1; do sleep 0.2; done
    "$program" --verbose --save-dir "$folder/save" --level "$level" 2>>"$game_log" &
    game=$!
    deadline=$((SECONDS + 120))
    until grep -qF "the first picture is up" "$game_log"; do
        kill -0 "$game" 2>/dev/null || { echo "$run failed: the game ended before its first picture"; return; }
        ((SECONDS < deadline)) || { echo "$run failed: no first picture"; return; }
        sleep 0.2
    done
    window=$(xdotool search --name '^Quorvane$')
    resident() { awk '/^VmRSS/ {print $2}' "/proc/$game/status"; }
    xdotool windowsize "$window" $largest $largest
    # The level loads what it foresaw, and each run begins its sizes at another moment of the tutorial.
    sleep $((10 + 6 * run))
    start=$(resident)
    RANDOM=$run
    local i
    for ((i = 0; i < sizes; i++)); do
        xdotool windowsize "$window" $((smallest + RANDOM % (largest - smallest + 1))) \
            $((smallest + RANDOM % (largest - smallest + 1)))
    done
    xdotool windowsize "$window" $largest $largest
    # What the sizes passed drew goes once the last has lasted 30 frames, which a busy machine draws slowly, and
    # what they hid would be loaded in the frames after: so the reading is taken 10 s on, and again for up to 20 s
    # more while it is past the start by more than is allowed.
    sleep 10
    deadline=$((SECONDS + 20))
    kib=$(resident)
    while ((kib - start > allowed_kib && SECONDS < deadline)); do
        sleep 1
        kib=$(resident)
    done
    kill -0 "$game" 2>/dev/null || { echo "$run failed: the game ended during the resizes"; return; }
    kill -TERM "$game"
    wait "$game" || { echo "$run failed: the game ended with status $?"; return; }
    echo "$run $start $kib"
}

for ((run = 1; run <= runs; run++)); do
    (play "$run" >"$work/result$run") &
done
wait

failed=0
for ((run = 1; run <= runs; run++)); do
    read -r _ start after <"$work/result$run" || true
    if [[ $start == failed:* || -z $after ]]; then
        echo "FAILED: run $run $start $after"
        cat "$work/$run/log"
        failed=1
        continue
    fi
    echo "run $run: resident at $largest x $largest $((start / 1024)) MB, after $sizes fast sizes $((after / 1024)) MB"
    if ((after - start > allowed_kib)); then
        echo "FAILED: run $run kept $(((after - start) / 1024)) MB"
        failed=1
    fi
done
((failed == 0))
