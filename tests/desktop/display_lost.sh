#!/usr/bin/env bash
# The display goes away in the middle of a level, as when the X server ends or an ssh connection drops:
# display_lost.sh PATH/TO/quorvane
# The game saves what a close of the same play saves, lets go of its save's name, says so in one line of its own and
# ends with a failure; a game started on the save afterwards plays. A hangup of the game's terminal is a close.
set -euo pipefail

program=$1
source "$(dirname "$0")/scratch.sh"
need Xvfb
start_display 640x960
kept=$DISPLAY
rm "$work/display"
start_display 640x960
server=$!
lost=$DISPLAY
log=$work/game # the game's, apart from the servers'

# play DISPLAY SAVE [WHEN]: starts a game on the display and the save, in level 7, and waits for its first picture.
play() {
    : >"$log" # here, so that the last game's first picture is not taken for this one's
    DISPLAY=$1 "$program" --verbose --save-dir "$2" --level 7 2>>"$log" &
    game=$!
    await_first_picture "$game" "${3:-}"
}

# The save holds no times: after the same play, the whole file is the same.
play "$kept" "$work/closed"
sleep 8
kill -TERM "$game"
wait "$game" || fail "the game closed with status $?"

play "$lost" "$work/lost"
# The lock files that hold the save's name, as the game holds them open.
held=$(for fd in /proc/"$game"/fd/*; do readlink "$fd" || true; done | grep -E "/quorvane-([0-9]+-)?locks/" || true)
[[ -n $held ]] || fail "the game holds no lock file"
sleep 8
kill "$server"
status=0
wait "$game" || status=$?
((status != 0)) || fail "the game ended as though all were well"
said=$(grep -Ev '^ *[0-9.]+ ms  ' "$log" || true)
[[ $said == "the display went away: progress is saved in \"$work/lost\", and the game ends" ]] ||
    fail "the game did not say in one line of its own that the display went away, but: $said"
cmp "$work/closed/settings.json" "$work/lost/settings.json" ||
    fail "the save differs from a close's: $(diff "$work/closed/settings.json" "$work/lost/settings.json")"
for file in $held; do
    [[ ! -e $file ]] || fail "the lock file $file is left behind"
done

# Over ssh, the terminal that started the game hangs up as the connection drops, before the game hears from the
# display: a hangup closes the game.
hung=$work/hung
play "$kept" "$hung"
sleep 8
kill -HUP "$game"
wait "$game" || fail "the game hung up with status $?"
cmp "$work/closed/settings.json" "$hung/settings.json" ||
    fail "the save after a hangup differs from a close's: $(diff "$work/closed/settings.json" "$hung/settings.json")"

# Nothing holds the name now: another game on the save plays.
play "$kept" "$work/lost" "after the display went away"
kill -TERM "$game"
wait "$game" || fail "the game after the display went away closed with status $?"
