#!/usr/bin/env bash
# A first visit in the real window, with real mouse events, on a display of its own:
# journey.sh PATH/TO/quorvane
# Nothing here is timed. Each step is repeated until the game's log shows that it worked, so it is aimed where one
# repeat too many does no harm on the next screen.
set -euo pipefail

program=$1
source "$(dirname "$0")/scratch.sh"
need Xvfb xdotool
save=$work/save/settings.json
readonly up=4 down=5 # the wheel, as mouse buttons
readonly patience=120 # seconds for one step; only a failure takes that long

# await TEXT [COMMAND...]: runs the command again and again until the log has the text.
await() {
    local deadline=$((SECONDS + patience))
    until grep -qF "$1" "$log"; do
        kill -0 "$game" || fail "the game ended before \"$1\""
        ((SECONDS < deadline)) || fail "waited in vain for \"$1\""
        "${@:2}"
        sleep 0.2
    done
}

launch() {
    : >"$log"
    "$program" --verbose --save-dir "$work/save" 2>>"$log" &
    game=$!
    # The first scene is built while the window opens, so only the first picture says that the window is there.
    await "the first picture is up"
    window=$(xdotool search --name '^Quorvane$')
    # Half the design size, between bars 160 pixels wide.
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" 800 720
}

# SDL turns the signal into the same event as the window's close button.
quit() {
    kill -TERM "$game"
    wait "$game" || fail "the game ended with status $?"
}

# tap X Y, in the game's points.
tap() {
    xdotool mousemove $((160 + $1 / 2)) $((720 - $2 / 2)) click 1
}

# settled_after TEXT: waits until, after the log said the text, a new scene has begun to take touches. Those that
# come during a cross-fade are lost.
settled_after() {
    local deadline=$((SECONDS + patience)) said
    said=$(grep -nF "$1" "$log" | tail -n 1 | cut -d: -f1)
    until tail -n +"$said" "$log" | grep -qF "the scene takes touches"; do
        kill -0 "$game" || fail "the game ended before the screen after \"$1\" took touches"
        ((SECONDS < deadline)) || fail "the screen after \"$1\" never took touches"
        sleep 0.2
    done
}

# wheel_and_tap BUTTON X Y: turns the wheel until the screen can scroll no further.
wheel_and_tap() {
    xdotool click --repeat 40 --delay 1 "$1"
    tap "$2" "$3"
}

start_display 800x720

launch
await "okay clicked" tap 100 100
await "Play Pressed" tap 480 720
settled_after "Play Pressed"
await "Solar System Selected" wheel_and_tap $up 607 400 # between two columns of the levels to come
settled_after "Solar System Selected"
await "Level 2 Selected" wheel_and_tap $down 480 417
await "LevelStarted: CurrentLevel = SolarSystem-72"
await "Pause Pressed" tap 90 1350

xdotool windowunmap "$window"
await "entering the background"
xdotool windowmap "$window"
await "entering the foreground"
grep -q '"issolar2": true' "$save" || fail "progress was not saved on going into the background"
quit

launch
await "GameStarted"
quit
! grep -q "Launched first time" "$log" || fail "the second launch was taken for the first"
grep -q '"issolar2": true' "$save" || fail "progress did not outlast a restart"

# Frames filled on the processor are filled on a thread for each core that the game may use: one core has one.
if (($(nproc) == 1)) && grep -q "frames are filled on the processor" "$log"; then
    grep -qE "frames are filled on the processor on one thread(;|$)" "$log" || fail "one core did not fill on one thread"
fi
