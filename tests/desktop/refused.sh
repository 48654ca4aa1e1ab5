#!/usr/bin/env bash
# A second game on a save that another holds: refused.sh PATH/TO/quorvane
# Started from the desktop's menu, it has no terminal, so its one line is shown in a box as well; where nothing can
# be shown it writes the line and ends.
set -euo pipefail

program=$1
source "$(dirname "$0")/scratch.sh"
save=$work/save
mkdir -p "$save"
# Held as a first game holds it, until this script ends.
exec {lock}<"$save"
flock -n "$lock"

# expect_refused STATUS: the game ended with that status, and said on standard error why, and nothing else.
expect_refused() {
    (($1 == 1)) || fail "the game ended with status $1"
    grep -q "is in use by another game.*start again\.$" "$log" || fail "the game did not say that its save is in use"
    (($(wc -l <"$log") == 1)) || fail "the game said more than its one line"
}

status=0
SDL_VIDEODRIVER=dummy timeout 60 "$program" --save-dir "$save" 2>"$log" || status=$?
expect_refused $status

need Xvfb xdotool
start_display 640x480
# The box has no class, and a name that xdotool cannot read; on this display it is the only window.
root=$(xdotool search --maxdepth 0 --class '')

# await_box GAME: waits until the game shows its box, which it names in `box`.
await_box() {
    local deadline=$((SECONDS + 60))
    until box=$(xdotool search --maxdepth 1 --onlyvisible --class '' | grep -vx "$root"); do
        kill -0 "$1" 2>/dev/null || fail "the game ended without showing the player why"
        ((SECONDS < deadline)) || fail "the game showed no box"
        sleep 0.2
    done
}

# descendants PID: every process below it.
descendants() {
    local child
    for child in $(pgrep -P "$1"); do
        echo "$child"
        descendants "$child"
    done
}

# Ended while its box waits, the game takes the box with it.
"$program" --save-dir "$save" 2>"$log" &
game=$!
await_box "$game"
showers=$(descendants "$game")
[[ -n $showers ]] || fail "the box is shown by no process of the game's"
kill -TERM "$game"
wait "$game" || true
deadline=$((SECONDS + 10))
while true; do
    window=$(xdotool search --maxdepth 1 --onlyvisible --class '' | grep -vx "$root" || true)
    alive=$(for shower in $showers; do kill -0 "$shower" 2>/dev/null && echo "$shower"; done || true)
    [[ -z $window && -z $alive ]] && break
    ((SECONDS < deadline)) ||
        fail "the box outlived the game that showed it: window ${window:-none}, processes" ${alive:-none}
    sleep 0.2
done

"$program" --save-dir "$save" 2>"$log" &
game=$!
await_box "$game"
sleep 1
kill -0 "$game" || fail "the box went before the player closed it"
grep -q "is in use by another game" "$log" || fail "the game's line waits for the box to close"
# With no window manager, the keyboard goes to the window under the pointer.
xdotool mousemove --window "$box" 20 20 key Return
status=0
wait "$game" || status=$?
expect_refused $status
