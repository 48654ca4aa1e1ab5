#!/usr/bin/env bash
# F11 and Alt+Enter in the real window, on a display of its own: fullscreen.sh PATH/TO/quorvane [--bare]
# Full screen, the frame stands in the middle between black bars, undistorted; back in a window, the window is as it
# was, and the frame fills it. Under a window manager on a wide display, or with --bare on a tall one with none, where
# nothing grants the full screen but the game itself.
set -euo pipefail

program=$1
bare=${2:-}
source "$(dirname "$0")/scratch.sh"
tools=(Xvfb xdotool openbox)
if [[ $bare ]]; then
    readonly width=1280 height=1600
    tools=(Xvfb xdotool)
else
    readonly width=1200 height=800
fi

need "${tools[@]}"

start_display ${width}x${height}
manager=
if [[ ! $bare ]]; then
    openbox --sm-disable >/dev/null 2>&1 &
    manager=$!
fi
# await WHAT COMMAND...: runs the command until it succeeds. Only a failure takes long.
await() {
    local deadline=$((SECONDS + 120))
    until "${@:2}"; do
        kill -0 "${game:-$manager}" 2>/dev/null || fail "$([[ ${game:-} ]] && echo the game || echo the window manager) ended before $1"
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.2
    done
}
# Twice under load, a game whose window was made while the manager was still starting never showed its first
# picture. So the game starts once the manager answers for the display's desktops, as it does once it is in charge.
manages() { xdotool get_num_desktops >/dev/null 2>&1; }
[[ ! $manager ]] || await "the window manager" manages

"$program" --verbose --save-dir "$work/save" --level 1 2>"$log" &
game=$!
await "its first picture" grep -qF "the first picture is up" "$log"
window=$(xdotool search --name '^Quorvane$')
geometry() { xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p'; }
position() { xdotool getwindowgeometry "$window" | sed -n 's/ *Position: \([0-9]*,[0-9]*\).*/\1/p'; }
is() { [[ $(geometry) == "$1" ]]; }
windowed=$(geometry)

# Whether the middle row and column of the window show the frame in the middle of it, as large as it fits, between
# black bars of equal width.
letterboxed() {
    /usr/bin/python3 - "$DISPLAY" "$(position)" "$(geometry)" <<'PYTHON'
import sys
from PIL import ImageGrab
x, y = map(int, sys.argv[2].split(","))
width, height = map(int, sys.argv[3].split("x"))
scale = min(width / 960, height / 1440)
shot = ImageGrab.grab(xdisplay=sys.argv[1]).crop((x, y, x + width, y + height))
def shown(line, size, expected):
    start, end = line.index(True), size - line[::-1].index(True)
    return abs(end - start - expected) <= 2 and abs(start - (size - end)) <= 1
row = [max(shot.getpixel((i, height // 2))) > 2 for i in range(width)]
column = [max(shot.getpixel((width // 2, i))) > 2 for i in range(height)]
sys.exit(not (shown(row, width, round(960 * scale)) and shown(column, height, round(1440 * scale))))
PYTHON
}

# A window manager's frame puts the window elsewhere than xdotool says, so only a bare display is looked at then.
in_window_only_bare() { [[ ! $bare ]] || await "$1" letterboxed; }

xdotool mousemove --window "$window" 10 10 # with no window manager, the keyboard follows the pointer
[[ $bare ]] || xdotool windowactivate --sync "$window"
xdotool key F11
await "the full screen" is "${width}x$height"
await "a letterboxed frame" letterboxed
xdotool key alt+Return
await "the window as it was" is "$windowed"
in_window_only_bare "a frame that fills the window"
xdotool key F11
await "the full screen again" is "${width}x$height"
xdotool key F11
await "the window once more" is "$windowed"
in_window_only_bare "the frame in the window once more"
kill -TERM "$game"
wait "$game" || fail "the game ended with status $?"
