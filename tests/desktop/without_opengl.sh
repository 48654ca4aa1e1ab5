#!/usr/bin/env bash
# A level played where OpenGL will not draw, on a display of its own: without_opengl.sh PATH/TO/quorvane DISPLAY
# DISPLAY is a row of the table below. On each that can show the game, it opens its window without OpenGL and fills its
# frames on the processor: it plays level 70, alive, its picture shown in the level's colours, its `--verbose` line says
# the row's own reason, and neither Xlib's nor the OpenGL library's own lines reach the player; without `--verbose` it
# says nothing at all. Where the row judges the pace, at most 2 % of the frames that the display expects in 20 s come
# late by the game's own log, unless its threads waited for a core as long as those frames came late: such a pace is
# not judged, and the rest is checked all the same. A display that no window of the game can show ends it at once in
# one line, with status 1, and nothing saved.
set -euo pipefail

program=$1
row=$2
source "$(dirname "$0")/scratch.sh"
need Xvfb xdotool
readonly seconds=20 settle=2 played=4

# row: the screen (WxHxDEPTH); the X server's options; the game's environment; what its `--verbose` line gives as the
# reason; whether the pace is judged; whether the game lays its frames into the window's pixels itself; what the game is
# started within. Those whose pace is judged differ in what a frame costs to show: shared memory or none, and pixels of
# 10 bits a channel, which SDL makes no surface of and the display would otherwise convert.
nested=no paced=no own=no within=()
case $row in
Ordinary) # this machine's server with GLX, whose only driver fills pixels on the processor
    screen=1100x1600x24 server=() environment=() reason="fills its pixels on the processor" paced=yes ;;
AServerWithoutGlx) # a server without GLX, as some remote desktops are
    screen=1100x1600x24 server=(-extension GLX) environment=() reason="the display has no GLX" ;;
IndirectContextsRefused) # indirect contexts only, which the server refuses, as over ssh -X
    screen=1100x1600x24 server=() environment=(LIBGL_ALWAYS_INDIRECT=1) reason="refused an OpenGL context" ;;
IndirectContextsAccepted) # indirect contexts only, accepted: OpenGL 1.4 over the X protocol
    screen=1100x1600x24 server=(+iglx) environment=(LIBGL_ALWAYS_INDIRECT=1) reason="only indirectly" ;;
NoOpenGlDriver) # no OpenGL driver at all, after which the library tries an indirect context
    screen=1100x1600x24 server=() environment=(LIBGL_DRIVERS_PATH=/nonexistent) reason="finds no driver" ;;
NoSharedMemory) # no MIT-SHM, so that every frame's pixels go over the connection
    screen=1100x1600x24 server=(-extension MIT-SHM) environment=() reason="fills its pixels on the processor" \
        paced=yes ;;
SixteenBits) # 16 bits a pixel, which the frame's words are converted into
    screen=1100x1600x16 server=() environment=() reason="fills its pixels on the processor" ;;
SixteenBitsWithoutGlx)
    screen=1100x1600x16 server=(-extension GLX) environment=() reason="the display has no GLX" ;;
ThirtyBits) # 10 bits a channel, as some wide-gamut desktops run, whose own pixels SDL gives no surface
    screen=1100x1600x30 server=() environment=() reason="fills its pixels on the processor" paced=yes own=yes ;;
ThirtyBitsWithoutGlx)
    screen=1100x1600x30 server=(-extension GLX) environment=() reason="the display has no GLX" paced=yes own=yes ;;
ThirtyBitsWithoutSharedMemory) # every frame's pixels of 10 bits a channel over the connection
    screen=1100x1600x30 server=(-extension MIT-SHM) environment=() reason="fills its pixels on the processor" own=yes ;;
ThirtyBitsInAContainerOfItsOwn) # a server on this machine that cannot reach the game's segments of shared memory, as
    # where the game runs in a container of its own: the game's memory file passes to it all the same, and where it did
    # not, the frames would go over the connection; shown either way
    need unshare
    within=(unshare --user --map-root-user --ipc)
    "${within[@]}" true 2>/dev/null || { echo "skipped, since this system gives no user a namespace"; exit "$skipped"; }
    screen=1100x1600x30 server=() environment=() reason="fills its pixels on the processor" own=yes ;;
Nested) # a server in a window of another, as a desktop in a desktop is
    need Xephyr
    screen=1100x1600x24 server=() environment=() reason="fills its pixels on the processor" nested=yes ;;
EightBitPalette) # 256 colours from a palette, which no window of the game can show
    screen=1100x1600x8 server=() environment=() reason="" ;;
*)
    fail "no display \"$row\": see the table in $0" ;;
esac

# The screen's pixels are kept in a file of the test's, which the display's own depth does not limit as a grab does.
start_display "$screen" -fbdir "$work" "${server[@]}"
if [[ $nested == yes ]]; then
    mkfifo "$work/nested"
    Xephyr -displayfd 3 -screen "${screen%x*}" -nolisten tcp -nolisten unix -noreset 3>"$work/nested" 2>>"$log" &
    read -r nested_display <"$work/nested" || fail "Xephyr did not start"
    export DISPLAY=:$nested_display
fi

# A display that no window of the game can show: one line, in the player's words, with or without `--verbose`.
if [[ -z $reason ]]; then
    for verbose in --verbose ""; do
        status=0
        "${within[@]}" env "${environment[@]}" "$program" $verbose --save-dir "$work/save" --level 70 >"$work/said" 2>&1 || status=$?
        ((status == 1)) || fail "the game ended with status $status on a display that cannot show it"
        # With `--verbose`, its log comes before.
        [[ -n $verbose || $(wc -l <"$work/said") == 1 ]] || fail "the game said more than one line: $(cat "$work/said")"
        tail -n 1 "$work/said" |
            grep -qE "^this display cannot show the game: its windows have 8 bits a pixel, from a palette" ||
            fail "the game did not say why in the player's words: $(cat "$work/said")"
        ! grep -q "OpenGL" "$work/said" || fail "the game spoke of OpenGL, which it never asked: $(cat "$work/said")"
    done
    [[ -z $(ls -A "$work/save" 2>/dev/null) ]] || fail "the game wrote to the save: $(ls -A "$work/save")"
    echo "the game ends at once on a display that cannot show it ($row), saying: $(cat "$work/said")"
    exit 0
fi

: >"$log" # the game's alone
"${within[@]}" env "${environment[@]}" "$program" --verbose --save-dir "$work/save" --level 70 2>"$log" &
game=$!
await_first_picture "$game"
# The largest gap after the first picture: a frame or two may come late while the level's pictures are loaded ahead.
worst_gap() { awk '/ a frame came / && $6 > worst { worst = $6 } END { print worst + 0 }' "$log"; }

# What the game's threads have waited for a core so far, in ms: the second field of each thread's schedstat, in ns.
# Empty where the system does not keep it.
waited_for_a_core() {
    cat /proc/"$game"/task/*/schedstat 2>/dev/null |
        awk '{ waited += $2; n++ } END { if (n) printf "%.0f", waited / 1e6 }'
}
# The processor time that the game's threads and the display's server have taken so far, in ms: the server of the
# test's own display works for the game alone, converting its frames where they are not the display's own pixels.
processor_used() {
    awk -v ticks="$(getconf CLK_TCK)" '{ used += $14 + $15 } END { printf "%.0f", used * 1000 / ticks }' \
        "/proc/$game/stat" "/proc/$display_server/stat"
}
# late_in FROM TO: the frames that came late between FROM and TO ms after the first picture, by the game's own log, and
# how late they came all told, past a frame's period: each late one is logged with its gap.
late_in() {
    awk -v from="$1" -v to="$2" '
        / the first picture is up/ { start = $1 }
        start && / a frame came / && $1 >= start + from && $1 < start + to { late++; past += $6 - 1000 / 60 }
        END { printf "%d %.0f\n", late, past }' "$log"
}
pace=""
if [[ $paced == yes ]]; then
    # A frame is late for the game's own sake unless its threads waited for a core meanwhile: a machine that others
    # load delays the game only so, whatever its load says, and only the game's threads' waits excuse a late frame.
    # Of those waits, only what the cores spent on others counts: threads of the game that wait for each other, or for
    # the display's server working on its frames, where they keep the cores busy themselves, excuse nothing.
    sleep $settle
    waited_before=$(waited_for_a_core) used_before=$(processor_used)
    sleep $seconds
    kill -0 "$game" 2>/dev/null || fail "the game ended in play"
    waited=$(waited_for_a_core) used=$(processor_used)
    read -r late past < <(late_in $((settle * 1000)) $(((settle + seconds) * 1000)))
    expected=$((seconds * 60))
    pace="$late of the $expected frames that $seconds s at 60 a second show came late"
    # A pace that the waits excuse is not judged; the rest of the row is checked all the same.
    if ((late * 50 > expected)); then
        if [[ -z $waited || -z $waited_before ]]; then
            pace="the pace not judged, since $pace and the system does not say what the game's threads waited for"
            pace+=" a core"
        else
            others=$(($(nproc) * seconds * 1000 - (used - used_before)))
            excused=$((waited - waited_before < others ? waited - waited_before : others))
            said="$pace, $past ms past their time, while the game's threads waited $((waited - waited_before)) ms"
            said+=" for a core, of which others can have taken $((others > 0 ? others : 0)) ms"
            ((excused >= past)) || fail "$said"
            pace="the pace not judged, since $said"
        fi
    fi
else
    sleep $played
    kill -0 "$game" 2>/dev/null || fail "the game ended in play"
fi

# The window's pixels as the display has them, read from the screen's file (XWD) with the display's own masks: a frame
# of level 70 is mostly its sky, nowhere near black, and red-brown, more red than blue, in the colours the game drew.
window=$(xdotool search --name '^Quorvane$') || fail "the game's window is not on the display"
geometry=$(xdotool getwindowgeometry "$window")
position=$(sed -n 's/ *Position: \([0-9]*,[0-9]*\).*/\1/p' <<<"$geometry")
size=$(sed -n 's/ *Geometry: //p' <<<"$geometry")
read -r shown redder < <(/usr/bin/python3 - "$work/Xvfb_screen0" "$position" "$size" <<'PYTHON'
import struct, sys
import numpy
data = open(sys.argv[1], "rb").read()
header = struct.unpack(">25I", data[:100])
header_size, depth, screen_width, screen_height, byte_order = header[0], header[3], header[4], header[5], header[7]
bits, row_bytes, masks, colours = header[11], header[12], header[14:17], header[19]
kind = {16: "u2", 32: "u4"}[bits]
words = numpy.frombuffer(data, dtype=("<" if byte_order == 0 else ">") + kind,
                         count=screen_height * row_bytes * 8 // bits, offset=header_size + colours * 12)
words = words.reshape(screen_height, -1)[:, :screen_width].astype(numpy.uint64)
x, y = map(int, sys.argv[2].split(","))
width, height = map(int, sys.argv[3].split("x"))
words = words[y:y + height, x:x + width]
def channel(mask):
    shift = (mask & -mask).bit_length() - 1
    return ((words >> shift) & (mask >> shift)) * 255 / (mask >> shift)
red, green, blue = map(channel, masks)
lit = numpy.maximum(numpy.maximum(red, green), blue) > 24
print(round(100 * lit.mean()), int(red[lit].mean() > blue[lit].mean() + 8) if lit.any() else 0)
PYTHON
)
((shown >= 50)) || fail "the window is black: $shown % of its pixels show anything"
((redder == 1)) || fail "the window's colours are not the level's: its sky is no redder than blue"
gap=$(worst_gap)

kill -TERM "$game"
wait "$game" || fail "the game ended with status $?"

! grep -E "X Error|libGL|GLX is not supported" "$log" || fail "the player was shown the libraries' own lines"
grep -q "no OpenGL here: .*$reason.*; frames are filled on the processor on " "$log" ||
    fail "the game did not say that it fills its frames on the processor because \"$reason\""
[[ $own == no ]] || grep -q "no OpenGL here: .*; shown in the display's own pixels of 10 bits a channel$" "$log" ||
    fail "the game did not lay its frames into the display's own pixels of 10 bits a channel"

# Without `--verbose`, a game that plays says nothing.
"${within[@]}" env "${environment[@]}" "$program" --save-dir "$work/save" --level 70 >"$work/said" 2>&1 &
quiet=$!
deadline=$((SECONDS + 60))
until xdotool search --onlyvisible --name '^Quorvane$' >/dev/null 2>&1; do
    kill -0 "$quiet" 2>/dev/null || fail "the game without --verbose ended before its window showed"
    ((SECONDS < deadline)) || fail "the game without --verbose showed no window"
    sleep 0.2
done
sleep 1
kill -TERM "$quiet"
wait "$quiet" || fail "the game without --verbose ended with status $?"
[[ ! -s $work/said ]] || fail "the game without --verbose said: $(cat "$work/said")"

echo "level 70 played without OpenGL ($row), $shown % of the window shown, the largest gap after the first picture" \
    "$gap ms${pace:+; $pace}"
