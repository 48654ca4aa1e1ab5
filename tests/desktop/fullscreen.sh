#!/usr/bin/env bash
# F11 and Alt+Enter in the real window, under a window manager on a wide display of its own: fullscreen.sh PATH/TO/quorvane
# Full screen, the frame stands in the middle between black bars, undistorted; back in a window, the window is as it was.
set -euo pipefail

program=$1
source "$(dirname "$0")/scratch.sh"
readonly width=1200 height=800
readonly frame_width=$((height * 960 / 1440)) # the default frame, letterboxed

need Xvfb openbox xdotool

start_display ${width}x${height}
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
# await WHAT COMMAND...: runs the command until it succeeds. Only a failure takes long.
await() {
    local deadline=$((SECONDS + 120))
    until "${@:2}"; do
        kill -0 "${game:-$manager}" 2>/dev/null || fail "${game:+the game}${game:-the window manager} ended before $1"
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.2
    done
}
# A window mapped while the manager is still taking over the display can wait for ever to be shown: the game
# starts once the manager answers for the display's desktops, which it does only once it is in charge.
manages() { xdotool get_num_desktops >/dev/null 2>&1; }
await "the window manager" manages

"$program" --verbose --save-dir "$work/save" --level 1 2>"$log" &
game=$!
await "its first picture" grep -qF "the first picture is up" "$log"
window=$(xdotool search --name '^Quorvane$')
geometry() { xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p'; }
is() { [[ $(geometry) == "$1" ]]; }
windowed=$(geometry)

# Whether the middle row of the display shows the frame in the middle, between black bars of equal width.
letterboxed() {
    /usr/bin/python3 - "$DISPLAY" "$frame_width" <<'PYTHON'
import sys
from PIL import ImageGrab
shot = ImageGrab.grab(xdisplay=sys.argv[1])
row = [max(shot.getpixel((x, shot.height // 2))) > 2 for x in range(shot.width)]
left, right = row.index(True), shot.width - row[::-1].index(True)
sys.exit(abs(right - left - int(sys.argv[2])) > 2 or abs(left - (shot.width - right)) > 1)
PYTHON
}

xdotool windowactivate --sync "$window" key F11
await "the full screen" is "${width}x$height"
await "a letterboxed frame" letterboxed
xdotool key alt+Return
await "the window as it was" is "$windowed"
xdotool key F11
await "the full screen again" is "${width}x$height"
xdotool key F11
await "the window once more" is "$windowed"
kill -TERM "$game"
wait "$game" || fail "the game ended with status $?"
