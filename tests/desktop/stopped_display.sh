#!/usr/bin/env bash
# A display that stops answering and keeps the game's connection, as an X server stopped or an ssh tunnel that stalls:
# stopped_display.sh PATH/TO/quorvane ROW
# ROW is a row of the table below. Stopped at any moment of a start, the display is waited for 5 s, as one that never
# answered is: the game says so in one line, ends with status 1 within 10 s, has written nothing that its start had not
# and lets go of its save's name, lock files too. Stopped in play, a termination, an interrupt or a hangup ends the game
# within 2 s with what a close of the same play saves, in one line, its lock files gone, and a later game plays on the
# save; hidden, the game closes on a termination and ends within 2 s where the display holds its window's end. No process
# of the game's is left, however it ends.
set -euo pipefail

program=$1
row=$2
source "$(dirname "$0")/scratch.sh"
need Xvfb python3 pgrep xdotool

case $row in
StoppedAsItStarts) # stopped 15-60 ms into a start, in the question's handshake, SDL's or the window's; and SIGTERM
    ;;
StoppedInPlay) # stopped 6 s into a level, then SIGTERM, SIGINT or SIGHUP, beside a close of the same play; and hidden
    ;;
*)
    fail "no row \"$row\": it is StoppedAsItStarts or StoppedInPlay" ;;
esac

# A stopped server takes no termination: whatever fails, the last one started goes with SIGKILL.
trap 'kill -KILL "${display_server:-}" 2>/dev/null || true; clean_up' EXIT

log=$work/game # the game's, apart from the servers'
: >"$log"

# milliseconds: since the epoch, for the spans below.
milliseconds() {
    echo $(($(date +%s%N) / 1000000))
}

# await_end GAME WITHIN WHAT: waits WITHIN ms for the game to end, and sets $status; where it does not, continues the
# stopped server, kills both and fails saying WHAT.
await_end() {
    local deadline=$(($(milliseconds) + $2))
    while kill -0 "$1" 2>/dev/null && (($(milliseconds) < deadline)); do
        sleep 0.01
    done
    if kill -0 "$1" 2>/dev/null; then
        kill -KILL "$1" "$display_server" 2>/dev/null || true
        fail "$3"
    fi
    status=0
    wait "$1" || status=$?
}

# said: the game's lines of its own, without those of --verbose.
said() {
    grep -Ev '^ *[0-9.]+ ms  ' "$log" || true
}

if [[ $row == StoppedAsItStarts ]]; then
    for wait in 15 30 45 60; do
        start_display 640x960
        save=$work/start-$wait
        : >"$log"
        started=$(milliseconds)
        "$program" --verbose --save-dir "$save" --level 7 2>"$log" &
        game=$!
        sleep "$(printf '0.%03d' "$wait")"
        kill -STOP "$display_server"
        stopped=$(milliseconds)
        children=$(pgrep -P "$game" || true)
        sleep 0.2 # for the line of a first picture that came before the stop
        if grep -qF "the first picture is up" "$log"; then
            # On a fast machine the start was over: the game plays, and waits for the display until it is ended.
            kill -TERM "$game"
            await_end "$game" 2000 "SIGTERM in play on a display stopped $wait ms in did not end the game within 2 s"
            kill -KILL "$display_server"
            ((status == 0)) || fail "SIGTERM in play on a display stopped $wait ms in ended the game with status $status"
            echo "stopped $wait ms in, after the first picture: SIGTERM ended the game with status 0: $(said)"
            continue
        fi
        await_end "$game" 10000 "the game stopped $wait ms into a start had not ended after 10 s"
        ended=$(milliseconds)
        took=$((ended - started))
        # Asked while the server is still stopped: a connection that it broke would end what waits for it.
        left=$(outliving $children)
        kill -KILL "$display_server"
        wait "$display_server" 2>/dev/null || true
        ((status == 1)) || fail "the game stopped $wait ms into a start ended with status $status"
        # A connection that breaks meanwhile ends the game as a lost display does.
        case $(said) in
        "the display \"$DISPLAY\" stopped answering as the game started, and the game ends after waiting 5 s for it" | \
            "the display \"$DISPLAY\" does not answer: no whole answer came from it in 5 s")
            # Each wait of the start is timed from a call that began after the game started, and before the stop or
            # just after it: the end comes 5 s after the start at the soonest, and within 0.8 s of 5 s after the stop on
            # a busy machine, where a wait of 6 s would end the game 6 s after it.
            ((took >= 4950 && ended - stopped < 5800)) ||
                fail "the game stopped $wait ms into a start ended $took ms after it, $((ended - stopped)) ms after the stop"
            ;;
        "the display went away before the game had anything to save, and the game ends") ;;
        *) fail "the game stopped $wait ms into a start did not say in one line that the display stopped answering" ;;
        esac
        # A first start writes its save as it builds its first scene, which the display does not hold up.
        grep -qF "the first scene is built" "$log" || [[ ! -e $save ]] ||
            fail "the game stopped $wait ms into a start made its save: $(find "$save" -printf '%P ')"
        [[ ! -e $(lock_file "$save") ]] || fail "the lock file $(lock_file "$save") is left behind"
        [[ -z $left ]] || fail "the game's process $left outlives it"
        echo "stopped $wait ms into a start: status 1 after $took ms, $((ended - stopped)) ms after the stop: $(said)"
    done
    # A termination meanwhile ends the game at once, and the question of OpenGL, which waits for the display, with it.
    start_display 640x960
    "$program" --save-dir "$work/terminated" --level 7 2>"$log" &
    game=$!
    sleep 0.03
    kill -STOP "$display_server"
    sleep 1
    children=$(pgrep -P "$game" || true)
    [[ -n $children ]] || fail "the game asked nothing of the display in its own process"
    kill -TERM "$game"
    await_end "$game" 1000 "SIGTERM 1 s into a start on a display that stopped did not end the game within 1 s"
    left=$(outliving $children)
    kill -KILL "$display_server"
    [[ -z $left ]] || fail "the game's process $left outlives it after SIGTERM"
    echo "SIGTERM 1 s into a start on a display stopped 30 ms in: status $status, no process of the game's left"
    exit 0
fi

# play SAVE [DISPLAY [WHEN]]: starts a game on the save in level 7, on the display or the last started, its process in
# $game, and waits for its first picture.
play() {
    : >"$log"
    DISPLAY=${2:-$DISPLAY} env --default-signal=INT "$program" --verbose --save-dir "$1" --level 7 2>>"$log" &
    game=$!
    await_first_picture "$game" "${3:-}"
}

start_display 640x960
kept=$DISPLAY

# The save holds no times: after the same play, the whole file is the same.
play "$work/closed"
sleep 6
kill -TERM "$game"
wait "$game" || fail "the game closed with status $?"

for signal in TERM INT HUP; do
    start_display 640x960
    save=$work/$signal
    play "$save"
    sleep 6
    kill -STOP "$display_server"
    sleep 0.5 # the next frame meets the silence
    children=$(pgrep -P "$game" || true)
    sent=$(milliseconds)
    kill -"$signal" "$game"
    await_end "$game" 2000 "SIG$signal in play on a display that stopped answering did not end the game within 2 s"
    took=$(($(milliseconds) - sent))
    left=$(outliving $children)
    kill -KILL "$display_server"
    wait "$display_server" 2>/dev/null || true
    case $status:$(said) in
    "0:the display \"$DISPLAY\" does not answer, and the game was asked to end: progress is saved in \"$save\", and the game ends") ;;
    "1:the display went away: progress is saved in \"$save\", and the game ends")
        echo "SIG$signal in play: the connection broke meanwhile, and the game ended as where the display went away" ;;
    *) fail "SIG$signal in play on a display that stopped answering did not end the game with status 0 and a line that says so" ;;
    esac
    cmp "$work/closed/settings.json" "$save/settings.json" ||
        fail "the save after SIG$signal differs from a close's: $(diff "$work/closed/settings.json" "$save/settings.json")"
    [[ ! -e $(lock_file "$save") ]] || fail "the lock file $(lock_file "$save") is left behind"
    [[ -z $left ]] || fail "the game's process $left outlives it"
    echo "SIG$signal in play on a display that stopped answering: status 0 after $took ms: $(said)"

    play "$save" "$kept" "on the save after SIG$signal"
    kill -TERM "$game"
    wait "$game" || fail "the game on the save after SIG$signal closed with status $?"
done

# Hidden, the game waits for events, reads the termination as a close and saves; the display then holds the window's end.
start_display 640x960
save=$work/hidden
play "$save"
xdotool search --sync --name '^Quorvane$' windowunmap
for _ in {1..50}; do
    grep -qF "entering the background" "$log" && break
    sleep 0.1
done
grep -qF "entering the background" "$log" || fail "the game did not take its unmapped window as hidden"
kill -STOP "$display_server"
sleep 0.5
sent=$(milliseconds)
kill -TERM "$game"
await_end "$game" 2000 "SIGTERM to a hidden game on a display that stopped answering did not end it within 2 s"
took=$(($(milliseconds) - sent))
kill -KILL "$display_server"
((status == 0)) || fail "SIGTERM to a hidden game on a display that stopped answering ended it with status $status"
[[ $(said) == "the display \"$DISPLAY\" does not answer as the game closes, and the game ends without waiting for it" ]] ||
    fail "SIGTERM to a hidden game on a display that stopped answering did not say so in one line"
/usr/bin/python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$save/settings.json" ||
    fail "the hidden game's save is not whole"
[[ ! -e $(lock_file "$save") ]] || fail "the lock file $(lock_file "$save") is left behind"
echo "SIGTERM to a hidden game on a display that stopped answering: status 0 after $took ms: $(said)"
play "$save" "$kept" "on the save of the hidden game"
kill -TERM "$game"
wait "$game" || fail "the game on the save of the hidden game closed with status $?"
