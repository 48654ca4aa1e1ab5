#!/usr/bin/env bash
# A display that takes the connection and never answers, as a dead ssh tunnel does, one that sends part of its answer
# and stalls, and an OpenGL driver that never answers the question of what it can do: unanswering_display.sh
# PATH/TO/quorvane
# On the display, an interrupt or a termination 1 s into the start ends the game within a second, and no process of the
# game's is left; left alone, it says in one line that the display does not answer, and what came from it where that
# can be told, and ends with status 1 within 5 s of its question to the display, and a game started on the same save
# after each of those is not refused as though another held it. With the driver, SDL's video has started, and with it
# SDL's own handling of both signals, which makes them a close that only the main loop reads: a termination still ends
# the game at once, and left alone, the game opens its window without OpenGL after its wait of 10 s, saying why.
set -euo pipefail

program=$1
source "$(dirname "$0")/scratch.sh"
need python3 Xvfb pgrep

# listen FAMILY ANSWER: a listener on a display's address, of X's abstract namespace (unix) or of TCP on this machine
# (tcp, as an ssh tunnel listens), that takes every connection and says nothing (nothing) or the first 8 bytes of a
# server's answer, with 400 more promised (part). It says its display in $listening.
listen() {
    listening=$work/listening-$1-$2
    /usr/bin/python3 - "$listening" "$1" "$2" <<'PYTHON' &
import socket, sys
path, family, answer = sys.argv[1:]
for number in range(200, 1000):
    if family == "tcp":
        listener, address = socket.socket(socket.AF_INET, socket.SOCK_STREAM), ("127.0.0.1", 6000 + number)
    else:
        listener, address = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM), f"\0/tmp/.X11-unix/X{number}"
    try:
        listener.bind(address)
        break
    except OSError:
        listener.close()
listener.listen(16)
open(path, "w").write(("127.0.0.1" if family == "tcp" else "") + f":{number}")
taken = []
while True:
    taken.append(listener.accept()[0])
    if answer == "part":
        taken[-1].recv(12)
        taken[-1].send(bytes([1, 0, 11, 0, 0, 0, 100, 0]))
PYTHON
    for _ in {1..50}; do [[ -s $listening ]] && break; sleep 0.1; done
    [[ -s $listening ]] || fail "the listener did not start"
    export DISPLAY=$(<"$listening") SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
}
save=$work/save

# milliseconds: since the epoch, for the spans below.
milliseconds() {
    echo $(($(date +%s%N) / 1000000))
}

# ends_at_once SIGNAL [ENVIRONMENT...]: a start on the save, sent the signal 1 s in, ends within a second, and leaves no
# process of its own.
ends_at_once() {
    local signal=$1 sent status took children left
    : >"$log"
    # A non-interactive shell starts its background jobs deaf to interrupts; env lets them be heard again.
    env --default-signal=INT "${@:2}" "$program" --save-dir "$save" 2>"$log" &
    game=$!
    sleep 1
    children=$(pgrep -P "$game" || true)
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
    left=$(outliving $children)
    [[ -z $left ]] || fail "SIG$signal 1 s into a start left the game's process $left behind"
    echo "SIG$signal 1 s into a start ended the game $took ms after it, with status $status"
}

# left_alone WHAT: a start on the display, left alone, says in one line that it does not answer, and WHAT came from
# it. Its wait is timed from its question's start, which is where the game's wait of 5 s begins: however slowly a busy
# machine starts the game, the end comes within 0.8 s of the wait's, and a wait of 6 s would end it 6 s after.
left_alone() {
    local status=0 question took
    : >"$log"
    "$program" --save-dir "$save" 2>"$log" &
    game=$!
    until question=$(pgrep -P "$game"); do
        kill -0 "$game" 2>/dev/null || fail "left alone, the game ended before it asked the display"
        sleep 0.01
    done
    local asked
    asked=$(awk '{print $22}' "/proc/$question/stat")
    wait "$game" || status=$?
    read -r up _ </proc/uptime
    took=$(awk -v up="$up" -v asked="$asked" -v tick="$(getconf CLK_TCK)" 'BEGIN { printf "%d", 1000 * (up - asked / tick) }')
    ((status == 1)) || fail "left alone, the game ended with status $status after $took ms"
    [[ $(<"$log") == "the display \"$DISPLAY\" does not answer: $1 in 5 s" ]] ||
        fail "left alone, the game did not say in one line that the display does not answer: $1"
    ((took >= 4950 && took < 5800)) || fail "left alone, the game ended $took ms after it asked the display"
    [[ ! -e $save ]] || fail "the game made its save: $(find "$save" -printf '%P ')"
    echo "left alone, the game ended with status 1, $took ms after it asked the display: $(<"$log")"
}

listen unix nothing
ends_at_once TERM
ends_at_once INT
# What came to a socket of this machine's own is out of sight.
left_alone "no whole answer came from it"

# Over TCP the system counts what came, where it lends the game its question's connection.
if /usr/bin/python3 -c '
import ctypes, os, subprocess, sys
child = subprocess.Popen(["sleep", "5"])
lent = ctypes.CDLL(None, use_errno=True).syscall(438, os.pidfd_open(child.pid), 0, 0) >= 0
child.kill()
sys.exit(0 if lent else 1)'; then
    listen tcp nothing
    left_alone "nothing came from it"
    listen tcp part
    left_alone "part of an answer came from it, and no more"
else
    echo "the system lends no process's connection to its parent: what came over TCP is not told"
    listen tcp part
    left_alone "no whole answer came from it"
fi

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
