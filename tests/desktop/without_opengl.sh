#!/usr/bin/env bash
# A level played where OpenGL will not draw, on a display of its own: without_opengl.sh PATH/TO/quorvane DISPLAY
# DISPLAY is a row of the table below. On each, the game opens its window without OpenGL and fills its frames on the
# processor: it plays level 70 for 20 s, alive, its picture not black, at most 2 % of its frames late by its own log (in
# those 20 s or the 20 after, where the machine is not loaded past its cores), and neither Xlib's nor the OpenGL
# library's own lines reach the player. Before, the first, second and fourth ended at once (with "GLX is not supported",
# or Xlib's five lines of a refused request), and the third drew through OpenGL over the X protocol into a black window,
# or ended in its first seconds for want of render targets.
set -euo pipefail

program=$1
row=$2
source "$(dirname "$0")/scratch.sh"
need Xvfb xdotool
readonly seconds=20 settle=2

# row: the X server's options; the game's environment.
case $row in
AServerWithoutGlx) # a server without GLX, as some remote desktops are
    server=(-extension GLX) environment=() ;;
IndirectContextsRefused) # indirect contexts only, which the server refuses, as over ssh -X
    server=() environment=(LIBGL_ALWAYS_INDIRECT=1) ;;
IndirectContextsAccepted) # indirect contexts only, accepted: OpenGL 1.4 over the X protocol
    server=(+iglx) environment=(LIBGL_ALWAYS_INDIRECT=1) ;;
NoOpenGlDriver) # no OpenGL driver at all, after which the library tries an indirect context
    server=() environment=(LIBGL_DRIVERS_PATH=/nonexistent) ;;
*)
    fail "no display \"$row\": it is one of AServerWithoutGlx, IndirectContextsRefused, IndirectContextsAccepted and NoOpenGlDriver" ;;
esac

start_display 1100x1600 "${server[@]}"
: >"$log" # the game's alone
env "${environment[@]}" "$program" --verbose --save-dir "$work/save" --level 70 2>"$log" &
game=$!
await_first_picture "$game"

# late_in SPAN: the frames that came late in the SPAN-th span of the seconds counted, after the settling, and some
# count of all that came then, by the game's own log: each late one is logged with its gap, and the rest came on time,
# one a tick.
late_in() {
    awk -v from=$(($settle * 1000 + ($1 - 1) * seconds * 1000)) -v seconds=$seconds '
        / the first picture is up/ { start = $1 + from }
        start && $1 >= start && $1 < start + seconds * 1000 && / a frame came / { late++; gaps += $6 }
        END { print late + 0, int(late + (seconds * 1000 - gaps) * 60 / 1000 + 0.5) }' "$log"
}
# The cores' worth of processor time that the game has taken since it started, by the system's count.
cores_used() {
    awk -v ticks="$(getconf CLK_TCK)" '{ print ($14 + $15) / ticks }' "/proc/$game/stat"
}
# A machine that others load fully delays a frame now and then whatever the game does, so a second span is counted
# where the first has too many late: a game that does not keep pace is late in both. Where more threads of others wait
# to run than the machine has cores, every frame waits for one, and the pace is not judged; the test says so. The game's
# own share of the load is left out of that, so that a game that keeps the cores busy itself cannot excuse its pace.
sleep $settle
paced=yes
used_before=$(cores_used) counted_from=$SECONDS
for span in 1 2; do
    sleep $seconds
    kill -0 "$game" 2>/dev/null || fail "the game ended in play"
    read -r late frames < <(late_in $span)
    if awk -v late="$late" -v frames="$frames" 'BEGIN { exit !(late <= 0.02 * frames) }'; then
        break
    fi
    ((span == 2)) || continue
    load=$(cut -d' ' -f1 /proc/loadavg)
    own=$(awk -v used="$(cores_used)" -v before="$used_before" -v seconds=$((SECONDS - counted_from)) \
        'BEGIN { printf "%.1f", (used - before) / seconds }')
    said="$late of some $frames frames came late, and in the span before $(late_in 1 | cut -d' ' -f1)"
    awk -v load="$load" -v own="$own" -v cores="$(nproc --all)" 'BEGIN { exit !(load - own > cores) }' ||
        fail "$said, at a load of $load, $own of it the game's"
    paced="not judged at a load of $load, $own of it the game's, on $(nproc --all) cores: $said"
done

# The window's pixels as the display has them: a frame of level 70 is mostly its sky, nowhere near black.
window=$(xdotool search --name '^Quorvane$')
geometry=$(xdotool getwindowgeometry "$window")
position=$(sed -n 's/ *Position: \([0-9]*,[0-9]*\).*/\1/p' <<<"$geometry")
size=$(sed -n 's/ *Geometry: //p' <<<"$geometry")
shown=$(/usr/bin/python3 - "$DISPLAY" "$position" "$size" <<'PYTHON'
import sys
from PIL import ImageGrab
x, y = map(int, sys.argv[2].split(","))
width, height = map(int, sys.argv[3].split("x"))
shot = ImageGrab.grab(xdisplay=sys.argv[1]).crop((x, y, x + width, y + height))
pixels = list(shot.getdata())
print(round(100 * sum(max(pixel[:3]) > 24 for pixel in pixels) / len(pixels)))
PYTHON
)
((shown >= 50)) || fail "the window is black: $shown % of its pixels show anything"

kill -TERM "$game"
wait "$game" || fail "the game ended with status $?"

! grep -E "X Error|libGL|GLX is not supported" "$log" || fail "the player was shown the libraries' own lines"
grep -q "no OpenGL here: .*; frames are filled on the processor on " "$log" ||
    fail "the game did not say why it fills its frames on the processor"
echo "level 70 played without OpenGL ($row): $late of some $frames frames late in $seconds s, $shown % of the window shown"
[[ $paced == yes ]] || echo "the pace was $paced"
