#!/usr/bin/env bash
# The display goes away as the game starts or plays, as when the X server ends or an ssh connection drops:
# display_lost.sh PATH/TO/quorvane ROW
# ROW is a row of the table below. Whenever it goes, the game ends with status 1, never a signal, with one line of
# its own, and lets go of its save's name, lock files too. Before the first scene is built it writes nothing; after, it
# saves what a close of the same play saves, and a game started on the save afterwards plays. A hangup of the game's
# terminal is a close. Before, a server with GLX killed 30-100 ms into a start crashed the game in the OpenGL library
# in about half the starts, with nothing said and the lock file left.
set -euo pipefail

program=$1
row=$2
source "$(dirname "$0")/scratch.sh"
need Xvfb python3

depth=24
case $row in
KilledAsItStarts) # killed within 150 ms of a start: as the game connects, asks for OpenGL, opens its window, builds
    server=() ;;
KilledAsItStartsWithoutGlx) # the same on a server without GLX, as some remote desktops are
    server=(-extension GLX) ;;
KilledWhileTheFirstSceneIsBuilt) # killed once the window is open, before the first picture
    server=() ;;
KilledInPlay) # killed 8 s into a level, beside a close and a hangup of the same play
    server=() ;;
KilledInPlayAtThirtyBits) # the same where the game puts each frame into the display's own pixels of 10 bits itself
    server=() depth=30 ;;
*)
    rows="KilledAsItStarts, KilledAsItStartsWithoutGlx, KilledWhileTheFirstSceneIsBuilt, KilledInPlay and"
    rows+=" KilledInPlayAtThirtyBits"
    fail "no row \"$row\": it is one of $rows" ;;
esac

log=$work/game # the game's, apart from the servers'
: >"$log"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# lock_file SAVE: the lock file that holds the save's name while a game plays on it, named by a hash of its path.
lock_file() {
    /usr/bin/python3 - "$1" <<'PYTHON'
import os, sys
def fnv(text, seed):
    value = seed
    for byte in text.encode():
        value = ((value ^ byte) * 0x100000001b3) & (2**64 - 1)
    return value
name = sys.argv[1].rstrip("/")
print(f"/tmp/quorvane-{os.geteuid()}-locks/{fnv(name, 0xcbf29ce484222325):016x}{fnv(name, 0x84222325cbf29ce4):016x}")
PYTHON
}

# own_display [XVFB OPTION...]: a display for one game, $display, served by $server_process. Its number is drawn far
# above those that other tests' servers take, the lowest free: a game that starts as its server is killed would
# otherwise find another test's server under the same number, and play there.
own_display() {
    for _ in {1..20}; do
        display=$((1000 + RANDOM))
        mkfifo "$work/display"
        Xvfb ":$display" -displayfd 3 -screen 0 640x960x24 -nolisten tcp -nolisten unix -noreset "$@" \
            3>"$work/display" 2>/dev/null &
        server_process=$!
        if read -r _ <"$work/display"; then
            rm "$work/display"
            return
        fi
        rm "$work/display" # taken: another number
    done
    fail "Xvfb did not start"
}

# ended_as_promised SAVE STATUS: the game's status and its one line, which names what it wrote, as it wrote it.
ended_as_promised() {
    local save=$1 status=$2 said
    ((status == 1)) || fail "the game ended with status $status"
    said=$(grep -Ev '^ *[0-9.]+ ms  ' "$log" || true)
    case $said in
    "no display to open a window on"* | "the display went away before the game had anything to save, and the game ends")
        [[ ! -e $save ]] || fail "the game made its save, and said: $said" ;;
    "the display went away: progress is saved in \"$save\", and the game ends")
        [[ -s $save/settings.json ]] || fail "the game saved nothing, and said: $said" ;;
    *)
        fail "the game did not say in one line of its own that the display went away, but: $said" ;;
    esac
    [[ ! -e $(lock_file "$save") ]] || fail "the lock file $(lock_file "$save") is left behind"
}

# A start, its display killed after each of 16 waits of 0-150 ms; the line says when it fell.
if [[ $row == KilledAsItStarts* ]]; then
    for wait in 0 10 20 30 40 50 60 70 80 90 100 110 120 130 140 150; do
        own_display "${server[@]}"
        save=$work/start-$wait
        : >"$log"
        DISPLAY=:$display timeout -s KILL 60 "$program" --save-dir "$save" --level 7 2>"$log" &
        game=$!
        sleep "$(printf '0.%03d' "$wait")"
        kill -KILL "$server_process"
        status=0
        wait "$game" || status=$?
        wait "$server_process" 2>/dev/null || true
        ended_as_promised "$save" "$status"
        echo "killed $wait ms into a start: $(<"$log")"
    done
    exit 0
fi

# play DISPLAY SAVE [WHEN]: starts a game on the display and the save, in level 7, and waits for its first picture.
play() {
    : >"$log" # here, so that the last game's first picture is not taken for this one's
    DISPLAY=$1 "$program" --verbose --save-dir "$2" --level 7 2>>"$log" &
    game=$!
    await_first_picture "$game" "${3:-}"
}

if [[ $row == KilledWhileTheFirstSceneIsBuilt ]]; then
    own_display
    save=$work/building
    # The game's lines are read as it writes them, so that the display goes as soon as the window is open.
    mkfifo "$work/said"
    DISPLAY=:$display timeout -s KILL 60 "$program" --verbose --save-dir "$save" --level 7 2>"$work/said" &
    game=$!
    while IFS= read -r line; do
        echo "$line" >>"$log"
        [[ $line != *"the window is open"* ]] || kill -KILL "$server_process"
    done <"$work/said"
    status=0
    wait "$game" || status=$?
    grep -qF "the window is open" "$log" || fail "the game ended before its window was open"
    ! grep -qF "the first picture is up" "$log" || fail "the first picture came before the display went"
    ended_as_promised "$save" "$status"
    echo "killed as the first scene was built: $(grep -Ev '^ *[0-9.]+ ms  ' "$log")"
    exit 0
fi

start_display "640x960x$depth"
kept=$DISPLAY
start_display "640x960x$depth"
lost_server=$!
lost=$DISPLAY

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
kill "$lost_server"
status=0
wait "$game" || status=$?
ended_as_promised "$work/lost" "$status"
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
