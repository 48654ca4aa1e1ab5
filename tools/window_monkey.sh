#!/usr/bin/env bash
# Plays the real window at random: clicks, drags, the wheel, keys, resizes to sizes large and small, F11 and
# Alt+Enter, on a display of its own, for a while. It stops at the first sign of a fault: the game ending, or a
# sanitizer's report in its log. window_monkey.sh PATH/TO/quorvane [SECONDS] [SEED]
# For a sanitized build, leaks are not reported: the display's graphics driver leaks at exit.
set -euo pipefail

program=$1
seconds=${2:-900}
RANDOM=${3:-1}
work=$(mktemp -d)
log=$work/log
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "FAILED: this needs $tool"; exit 1; }
done
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1600x1600x24 -nolisten tcp -nolisten unix -noreset 3>"$work/display" 2>/dev/null &
read -r display <"$work/display"
export DISPLAY=:$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1}

"$program" --verbose --save-dir "$work/save" 2>"$log" &
game=$!
shown_by=$((SECONDS + 120))
until window=$(xdotool search --name '^Quorvane$' 2>/dev/null | head -n 1) && [[ $window ]]; do
    kill -0 "$game" 2>/dev/null || { cat "$log"; echo "FAILED: the game ended before its window showed"; exit 1; }
    ((SECONDS < shown_by)) || { cat "$log"; echo "FAILED: the game showed no window"; exit 1; }
    sleep 0.5
done

faulty() { grep -qE 'ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer' "$log"; }
declare -A done_=()
arrows=(Left Right)
deadline=$((SECONDS + seconds))
while ((SECONDS < deadline)); do
    kill -0 "$game" 2>/dev/null || { tail -n 40 "$log"; echo "FAILED: the game ended"; exit 1; }
    if faulty; then
        tail -n 60 "$log"
        echo "FAILED: a sanitizer reported a fault"
        exit 1
    fi
    geometry=$(xdotool getwindowgeometry "$window" 2>/dev/null | sed -n 's/ *Geometry: //p') || true
    width=${geometry%x*} height=${geometry#*x}
    ((width > 0 && height > 0)) || { width=640 height=960; }
    x=$((RANDOM % width)) y=$((RANDOM % height))
    case $((RANDOM % 20)) in
    0) action=resize; xdotool windowsize "$window" $((100 + RANDOM % 1500)) $((100 + RANDOM % 1500)) ;;
    1) action=resize; xdotool windowsize "$window" $((1 + RANDOM % 40)) $((1 + RANDOM % 40)) ;;
    2) action=full; xdotool mousemove --window "$window" $x $y key F11 ;;
    3) action=full; xdotool mousemove --window "$window" $x $y key alt+Return ;;
    4) action=drag; xdotool mousemove --window "$window" $x $y mousedown 1 mousemove_relative -- $((RANDOM % 200 - 100)) $((RANDOM % 400 - 200)) mouseup 1 ;;
    5) action=wheel; xdotool mousemove --window "$window" $x $y click $((4 + RANDOM % 2)) ;;
    6) action=key; xdotool mousemove --window "$window" $x $y key "${arrows[RANDOM % 2]}" ;;
    *) action=click; xdotool mousemove --window "$window" $x $y click 1 ;;
    esac 2>/dev/null || true
    done_[$action]=$((${done_[$action]:-0} + 1))
    sleep 0.0$((RANDOM % 10))
done
kill -TERM "$game"
status=0
wait "$game" || status=$?
if faulty || ((status != 0)); then
    tail -n 60 "$log"
    echo "FAILED: the game ended with status $status"
    exit 1
fi
counts=""
for action in "${!done_[@]}"; do counts+=" $action ${done_[$action]},"; done
echo "played for $seconds s:${counts%,}; no fault"
