#!/usr/bin/env bash
# A display that takes the connection and never answers, as a dead ssh tunnel does, and an OpenGL driver that never
# answers the question of what it can do: unanswering_display.sh PATH/TO/quorvane
# On the display, an interrupt or a termination 1 s into the start ends the game within a second; left alone, it says
# in one line that the display does not answer and ends with status 1 within the game's wait of 5 s, and a game started
# on the same save after each of those is not refused as though another held it. Before, the game waited in poll
# forever, deaf to both, holding the save's name. With the driver, SDL's video has started, and with it SDL's own
# handling of both signals, which makes them a close that only the main loop reads: a termination still ends the game
# at once, and left alone, the game opens its window without OpenGL after its wait of 10 s, saying why.
set -euo pipefail

program=$1
source "$(dirname "$0")/scratch.sh"
need python3 Xvfb

# A listener on a display's address of X's abstract namespace that takes every connection and says nothing.
listening=$work/listening
/usr/bin/python3 - "$listening" <<'PYTHON' &
import socket, sys
for number in range(200, 1000):
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        listener.bind(f"\0/tmp/.X11-unix/X{number}")
        break
    except OSError:
        listener.close()
listener.listen(16)
open(sys.argv[1], "w").write(str(number))
taken = []
while True:
    taken.append(listener.accept()[0])
PYTHON
for _ in {1..50}; do [[ -s $listening ]] && break; sleep 0.1; done
[[ -s $listening ]] || fail "the listener did not start"
number=$(<"$listening")
export DISPLAY=:$number SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
save=$work/save

# milliseconds: since the epoch, for the spans below.
milliseconds() {
    echo $(($(date +%s%N) / 1000000))
}

# ends_at_once SIGNAL [ENVIRONMENT...]: a start on the save, sent the signal 1 s in, ends within a second.
ends_at_once() {
    local signal=$1 sent status took
    : >"$log"
    # A non-interactive shell starts its background jobs deaf to interrupts; env lets them be heard again.
    env --default-signal=INT "${@:2}" "$program" --save-dir "$save" 2>"$log" &
    game=$!
    sleep 1
    sent=$(milliseconds)
    kill -"$signal" "$game"
    for _ in {1..200}; do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.01
    done
    if kill -0 "$game" 2>/dev/null; then
        kill -KILL "$game" # it may take no other signal
        fail "SIG$signal 1 s into a start did not end the game within 2 s"
    fi
    status=0
    wait "$game" || status=$?
    took=$(($(milliseconds) - sent))
    ((took < 1000)) || fail "SIG$signal 1 s into a start ended the game $took ms after it"
    ((status != 0)) || fail "SIG$signal 1 s into a start ended the game as though all were well"
    echo "SIG$signal 1 s into a start ended the game $took ms after it, with status $status"
}
ends_at_once TERM
ends_at_once INT

: >"$log"
started=$(milliseconds)
status=0
timeout -s KILL 15 "$program" --save-dir "$save" 2>"$log" || status=$?
took=$(($(milliseconds) - started))
((status == 1)) || fail "left alone, the game ended with status $status after $took ms"
[[ $(<"$log") == "the display \"$DISPLAY\" does not answer: nothing came from it in 5 s" ]] ||
    fail "left alone, the game did not say in one line that the display does not answer"
((took < 7000)) || fail "left alone, the game took $took ms to end"
[[ ! -e $save ]] || fail "the game made its save: $(find "$save" -printf '%P ')"
echo "left alone, the game ended with status 1 after $took ms: $(<"$log")"

# The driver's library, as SDL is told to find it, is a pipe that nobody writes: loading it never ends.
mkfifo "$work/driver"
start_display 640x960
ends_at_once TERM SDL_VIDEO_GL_DRIVER="$work/driver"
: >"$log"
SDL_VIDEO_GL_DRIVER=$work/driver "$program" --verbose --save-dir "$save" 2>"$log" &
game=$!
started=$(milliseconds)
await_first_picture "$game" "after the driver did not answer"
took=$(($(milliseconds) - started))
kill -TERM "$game"
wait "$game" || fail "the game closed with status $?"
grep -qF "no OpenGL here: its OpenGL driver gave no answer in 10 s" "$log" ||
    fail "the game did not say that the driver did not answer"
echo "with a driver that never answers, the first picture came after $took ms"
