#!/usr/bin/env bash
# The display goes away as the game starts or plays, as when the X server ends or an ssh connection drops:
# display_lost.sh PATH/TO/quorvane ROW
# ROW is a row of the table below. Whenever it goes, the game ends with status 1, never a signal, with one line of
# its own, and lets go of its save's name, lock files too. Before the first scene is built it writes nothing; after, it
# saves what a close of the same play saves, and a game started on the save afterwards plays. A hangup of the game's
# terminal is a close. A server with GLX killed 30-100 ms into a start goes while the OpenGL library talks to it, and
# a start is killed at every 10 ms of its first 150 so that a crash there, without a word and with the lock file left,
# shows. No shared memory of the game's outlives it, however it ends: the game shares the window's pixels with the
# server through a memory file of its own at 30 bits, and SDL through a segment at 24, made before a round trip to the
# display that shares it, in which the display, or the game itself, is killed as the game's first picture is shared. A
# server that lives on holds no mapping of the game's memory file once the game has ended.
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
KilledAsItStartsAtThirtyBits) # the same where the game puts each frame into the display's own pixels of 10 bits itself
    server=() depth=30 ;;
KilledAsItStartsAtThirtyBitsWithoutGlx)
    server=(-extension GLX) depth=30 ;;
GameKilledAsItStartsAtThirtyBits) # the game killed by SIGKILL, as by the system short of memory, the display kept;
    # at 30 bits, where the memory shared is the game's own: SDL's segment of a window's surface is marked by SDL alone,
    # after its round trip
    server=() depth=30 ;;
KilledWhileTheFirstSceneIsBuilt) # killed once the window is open, before the first picture
    server=() ;;
KilledInPlay) # killed 8 s into a level, beside a close and a hangup of the same play
    server=() ;;
KilledInPlayAtThirtyBits) # the same where the game puts each frame into the display's own pixels of 10 bits itself
    server=() depth=30 ;;
*)
    rows="KilledAsItStarts, KilledAsItStartsWithoutGlx, KilledAsItStartsAtThirtyBits,"
    rows+=" KilledAsItStartsAtThirtyBitsWithoutGlx, GameKilledAsItStartsAtThirtyBits, KilledWhileTheFirstSceneIsBuilt,"
    rows+=" KilledInPlay and KilledInPlayAtThirtyBits"
    fail "no row \"$row\": it is one of $rows" ;;
esac

log=$work/game # the game's, apart from the servers'
: >"$log"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# own_display [XVFB OPTION...]: a display for one game, $display, served by $server_process. Its number is drawn far
# above those that other tests' servers take, the lowest free: a game that starts as its server is killed would
# otherwise find another test's server under the same number, and play there.
own_display() {
    for _ in {1..20}; do
        display=$((1000 + RANDOM))
        mkfifo "$work/display"
        Xvfb ":$display" -displayfd 3 -screen 0 "640x960x$depth" -nolisten tcp -nolisten unix -noreset "$@" \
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

# The name that the game's memory file of its window's pixels has in the mappings of each process that holds it.
readonly window_file=memfd:quorvane-window

# shares_memory PROCESS: whether the process has made a segment of shared memory, or mapped the game's memory file.
shares_memory() {
    [[ $(awk -v game="$1" 'NR > 1 && $5 == game' /proc/sysvipc/shm) ]] || grep -qF "$window_file" "/proc/$1/maps" 2>/dev/null
}

# nothing_mapped_by_the_server: fails where the display's server, alive, still maps the game's memory file once the game
# has ended. It lets go as it hears of the end of the game's connection: that is waited for, up to 5 s.
nothing_mapped_by_the_server() {
    local deadline=$((SECONDS + 5))
    while grep -qF "$window_file" "/proc/$server_process/maps"; do
        ((SECONDS < deadline)) || fail "the display's server still maps the game's memory file after the game ended"
        sleep 0.02
    done
}

# nothing_shared_left: fails where a segment of shared memory that the game made outlives it, once the test has
# removed it. One marked for removal goes as the last process that holds it lets go, which may take an ended process
# some tens of milliseconds more: it is waited for, up to 5 s.
nothing_shared_left() {
    local left deadline=$((SECONDS + 5))
    while left=$(awk -v game="$game" 'NR > 1 && $5 == game { print $2 }' /proc/sysvipc/shm) && [[ $left ]]; do
        ((SECONDS < deadline)) || break
        sleep 0.02
    done
    [[ -z $left ]] && return
    for segment in $left; do ipcrm -m "$segment" 2>/dev/null || true; done
    fail "the game left segments of shared memory behind it: $(wc -w <<<"$left")"
}

# start SAVE DISPLAY: a game on the display and the save, in level 7, its own process $game, by whose number the
# segments that it made are known.
start() {
    : >"$log"
    DISPLAY=$2 "$program" --save-dir "$1" --level 7 2>"$log" &
    game=$!
}

# ended: once the game has ended, killed if it takes a minute, its status in $status.
ended() {
    local waited=0
    while kill -0 "$game" 2>/dev/null && ((waited++ < 6000)); do sleep 0.01; done
    kill -KILL "$game" 2>/dev/null || true
    status=0
    wait "$game" 2>/dev/null || status=$?
}

# lost SAVE: the game's display, or under GameKilled* the game, is killed; the game ends as promised, and nothing that
# it shared is left once the server has gone too.
lost() {
    if [[ $row == GameKilled* ]]; then
        kill -KILL "$game"
        ended
        ((status == 128 + 9)) || fail "the game, killed, ended with status $status"
        nothing_mapped_by_the_server
        kill -KILL "$server_process"
    else
        kill -KILL "$server_process"
        ended
    fi
    wait "$server_process" 2>/dev/null || true
    [[ $row == GameKilled* ]] || ended_as_promised "$1" "$status"
    nothing_shared_left
}

# A start, its display killed after each of 16 waits of 0-150 ms; the line says when it fell.
if [[ $row == *KilledAsItStarts* ]]; then
    for wait in 0 10 20 30 40 50 60 70 80 90 100 110 120 130 140 150; do
        own_display "${server[@]}"
        start "$work/start-$wait" ":$display"
        sleep "$(printf '0.%03d' "$wait")"
        lost "$work/start-$wait"
        echo "killed $wait ms into a start: $(<"$log")"
    done
    # Then in the round trip that shares the window's first picture with the server: the game's own memory file of its
    # 10-bit pixels, or else SDL's segment of the window's surface, is made and the server asked to attach it, and its
    # answer is held back by a display between the two, which passes on the file, until the kill.
    own_display "${server[@]}"
    /usr/bin/python3 - "$display" "$work/holding" <<'PYTHON' &
import os, random, select, socket, struct, sys
listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
while True:
    number = random.randrange(1000, 30000)
    try:
        listener.bind(f"\0/tmp/.X11-unix/X{number}")
        break
    except OSError:
        pass
listener.listen(8)
with open(sys.argv[2] + ".part", "w") as said:
    said.write(str(number))
os.rename(sys.argv[2] + ".part", sys.argv[2])
other = {}  # each end of a connection passed on: the other
answers_to = {}  # each connection to the server: the process of the client that it answers
held = set()

def shares_memory(process):
    with open("/proc/sysvipc/shm") as listed:
        if any(line.split()[4] == str(process) for line in list(listed)[1:]):
            return True
    try:
        with open(f"/proc/{process}/maps") as mapped:
            return "memfd:quorvane-window" in mapped.read()
    except OSError:
        return False

while True:
    for end in select.select([listener, *other], [], [])[0]:
        if end is listener:
            client = listener.accept()[0]
            process = struct.unpack("3i", client.getsockopt(socket.SOL_SOCKET, socket.SO_PEERCRED, 12))[0]
            server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            server.connect(f"\0/tmp/.X11-unix/X{sys.argv[1]}")
            other[client], other[server], answers_to[server] = server, client, process
            continue
        if end not in other:
            continue  # closed with its other end in this round
        try:
            data, files = socket.recv_fds(end, 65536, 16)[:2]
        except OSError:
            data, files = b"", []
        if not data:  # either end gone: so is the other
            for gone in (end, other.pop(end)):
                other.pop(gone, None)
                gone.close()
        elif end in held or (end in answers_to and shares_memory(answers_to[end])):
            held.add(end)
        else:
            # A file handed on goes with the first of the bytes that came with it.
            sent = socket.send_fds(other[end], [data], files) if files else 0
            other[end].sendall(data[sent:])
        for file in files:
            os.close(file)
PYTHON
    for _ in {1..100}; do [[ -s $work/holding ]] && break; sleep 0.05; done
    [[ -s $work/holding ]] || fail "the display between the game and the server did not start"
    start "$work/sharing" ":$(<"$work/holding")"
    deadline=$((SECONDS + 60))
    until shares_memory "$game"; do
        kill -0 "$game" 2>/dev/null || fail "the game ended before it shared memory with the display"
        ((SECONDS < deadline)) || fail "the game shared no memory with the display in 60 s"
        sleep 0.01
    done
    # Asked, and waiting for the answer.
    sleep 0.2
    lost "$work/sharing"
    echo "killed as the window's first picture is shared: $(<"$log")"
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
    wait "$game" 2>/dev/null || status=$?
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
wait "$lost_server" || true
nothing_shared_left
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
