#!/usr/bin/env bash
# A window dragged by its corner passes through a new size on nearly every frame, and the game must hold no more for
# the sizes that it has passed through: resizes.sh PATH/TO/quorvane SCENE [--managed] [--thirty-bits]
# SCENE is the title, the store, level:N, or fades: the cross-fades from the star map to the title and back, twice,
# each begun while the window changes size. With --managed a window manager hands the sizes on; without, they reach the
# game directly. With --thirty-bits the display has 10 bits a channel, whose pixels the game keeps for itself at each
# size. The resident memory at the start size is compared before and after 600 random sizes and after a
# drag through 200 sizes one pixel apart (for fades, with the star map first reached without resizes), once each has
# settled back at the start size; and the display's server must hold no more of the memory that it shares with the game
# for the frames of each size, none of it may outlive the game, and at 30 bits, where the game makes it, it is a memory
# file that only the game and the server hold.
set -euo pipefail

program=$1
scene=$2
managed="" depth=24
for option in "${@:3}"; do
    case $option in
    --managed) managed=yes ;;
    --thirty-bits) depth=30 ;;
    *) echo "no option $option" >&2; exit 2 ;;
    esac
done
source "$(dirname "$0")/scratch.sh"
readonly allowed_kib=$((20 * 1024))
readonly start_width=960 start_height=1440

if [[ $managed ]]; then
    need Xvfb xdotool openbox
else
    need Xvfb xdotool
fi
start_display 1400x1700x$depth
if [[ $managed ]]; then
    openbox --sm-disable >/dev/null 2>&1 &
    manager=$!
    # The game starts once the manager answers for the display's desktops, as it does once it is in charge.
    until xdotool get_num_desktops >/dev/null 2>&1; do
        kill -0 "$manager" 2>/dev/null || fail "the window manager ended before it took charge"
        sleep 0.2
    done
fi

# A save of a game played before, so that the title comes first, not the story.
mkdir -p "$work/save"
echo '{"firstlaunch": true}' >"$work/save/settings.json"
options=()
[[ $scene == level:* ]] && options=(--level "${scene#level:}")
"$program" --verbose --save-dir "$work/save" "${options[@]}" 2>"$log" &
game=$!
await_first_picture "$game"
window=$(xdotool search --name '^Quorvane$')
resident() { awk '/^VmRSS/ {print $2}' "/proc/$game/status"; }
# The segments of shared memory that the display's server has attached, and the game's memory files that it maps, which
# it shows the game's frames from.
readonly window_file=memfd:quorvane-window
shared_with_the_server() { grep -cE "SYSV|$window_file" "/proc/$display_server/maps" || true; }
# The permissions of each segment of shared memory that the game made, one a line, in octal.
segments_of_the_game() { awk -v game="$game" 'NR > 1 && $5 == game { print $3 % 1000 }' /proc/sysvipc/shm; }
alive() { kill -0 "$game" 2>/dev/null || fail "the game ended $1"; }

# size W H: the window's size, once the display has it.
size() {
    xdotool windowsize "$window" "$1" "$2"
    width=$1 height=$2
}

# tap X Y: a click at a point of the game's 960 x 1440, where the window of the last `size` shows it.
tap() {
    read -r x y < <(awk -v w="$width" -v h="$height" -v px="$1" -v py="$2" 'BEGIN {
        s = w / 960 < h / 1440 ? w / 960 : h / 1440
        printf "%d %d\n", int((w - 960 * s) / 2 + px * s), int((h - 1440 * s) / 2 + (1440 - py) * s) }')
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

# settle VARIABLE [SECONDS]: back at the start size, once what the frames no longer draw has gone, the resident KiB. It
# goes once a size has lasted 30 frames, which a busy machine draws slowly: past the start by more than is allowed, the
# reading is taken again for up to 15 s more.
settle() {
    size $start_width $start_height
    sleep "${2:-3}"
    local kib deadline=$((SECONDS + 15))
    kib=$(resident)
    while [[ ${start:-} ]] && ((kib - start > allowed_kib && SECONDS < deadline)); do
        sleep 0.5
        kib=$(resident)
    done
    alive "while settling"
    printf -v "$1" %s "$kib"
}

# taken ITS_LOG_LINE: how often the log has said it.
taken() { grep -cF "$1" "$log" || true; }

# random_sizes COUNT [EVERY COMMAND...]: one size every 20 ms, in the range of a desktop's windows; every EVERY-th
# size, the command runs.
random_sizes() {
    local i
    for ((i = 1; i <= $1; i++)); do
        size $((300 + RANDOM % 981)) $((400 + RANDOM % 1201))
        sleep 0.02
        if [[ ${2:-} ]] && ((i % $2 == 0)); then
            "${@:3}"
        fi
    done
    alive "during the resizes"
}

# A drag by the corner, a pixel down and right each time, ending at the start size.
drag() {
    local i
    for ((i = 200; i > 0; i--)); do
        size $((start_width - i)) $((start_height - i))
        sleep 0.02
    done
    alive "during the drag"
}

width=$start_width height=$start_height
size $start_width $start_height
# The scene loads what it foresaw over its first seconds.
sleep 10
RANDOM=1
case $scene in
title | level:*) ;;
store)
    # The title's shop button.
    until [[ $(taken "the scene takes touches") -ge 2 ]]; do
        tap 820 180
        sleep 1
        alive "before the store opened"
    done
    sleep 5
    ;;
fades)
    until [[ $(taken "Play Pressed") -ge 1 ]]; do tap 480 720; sleep 0.5; done
    sleep 5
    ;;
*) fail "no scene called $scene" ;;
esac

settle start 5
shared_at_the_start=$(shared_with_the_server)
if ((depth == 30)); then
    open=$(segments_of_the_game | grep -vcx 600 || true)
    ((open == 0)) || fail "$open segments of the game's shared memory may be read by other users"
    grep -qF "$window_file" "/proc/$display_server/maps" ||
        fail "the display's server maps no memory file of the game's, which no other process can reach"
fi
if [[ $scene == fades ]]; then
    # Back to the title and Play again, twice, each tapped between two sizes until it takes: the fades meet new sizes
    # all along.
    titles=$(taken "GameStarted")
    plays=$(taken "Play Pressed")
    fade() {
        local back=$(($(taken "GameStarted") - titles)) played=$(($(taken "Play Pressed") - plays))
        if ((back == played && back < 2)); then
            tap 100 160
        elif ((back > played)); then
            tap 480 720
        fi
    }
    random_sizes 600 10 fade
    (($(taken "Play Pressed") - plays == 2)) || fail "Play was not taken twice during the resizes"
else
    random_sizes 600
fi
settle after_random
drag
settle after_drag

echo "resident at the start $start KiB, after 600 random sizes $after_random KiB, after a drag through 200 sizes" \
    "$after_drag KiB"
((after_random - start <= allowed_kib)) || fail "600 random sizes kept $((after_random - start)) KiB"
((after_drag - start <= allowed_kib)) || fail "a drag through 200 sizes kept $((after_drag - start)) KiB"
shared_after=$(shared_with_the_server)
echo "segments of shared memory held by the display's server: $shared_at_the_start at the start, $shared_after after"
((shared_after <= shared_at_the_start)) ||
    fail "the display's server holds $shared_after segments of shared memory after the sizes, $shared_at_the_start before"
kill -TERM "$game"
wait "$game" || fail "the game ended with status $?"
left=$(segments_of_the_game | wc -l)
((left == 0)) || fail "the game left $left segments of shared memory behind it"
# The server lets go of the game's memory file as it hears of the end of the game's connection.
deadline=$((SECONDS + 5))
while grep -qF "$window_file" "/proc/$display_server/maps"; do
    ((SECONDS < deadline)) || fail "the display's server still maps the game's memory file after the game ended"
    sleep 0.02
done
