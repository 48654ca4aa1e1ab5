#!/usr/bin/env bash
# A game that cannot show itself leaves the save as it found it, whether it finds no display or one on which no
# window opens: a first start makes no folder and writes nothing, so that the next start that shows the game is still
# the first, with its story; a save that holds a stray value stays as it is, byte for byte; and a damaged one is left in
# place, for the next start that shows the game to tell. no_window.sh PATH/TO/quorvane
set -euo pipefail

program=$1
source "$(dirname "$0")/scratch.sh"

# A game that finds nothing to show on ends within a second or two; one that hangs instead would otherwise hold the
# test until ctest gives up on it, and say nothing of why.
readonly bound=60

# way, then the environment that gives it
ways=(
    'no display' 'env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11'
    'a display that shows no window' 'env SDL_VIDEODRIVER=dummy'
)
for ((i = 0; i < ${#ways[@]}; i += 2)); do
    new=$work/new-$i/a/b/c old=$work/old-$i damaged=$work/damaged-$i
    mkdir -p "$old" "$damaged"
    echo '{"firstlaunch": true, "ismusic": 7, "totalstars": 40}' >"$old/settings.json"
    cp "$old/settings.json" "$work/as-it-was"
    echo 'x{' >"$damaged/settings.json"
    for save in "$new" "$old" "$damaged"; do
        status=0
        ${ways[i + 1]} SDL_AUDIODRIVER=dummy timeout -k 5 "$bound" "$program" --save-dir "$save" 2>"$log" || status=$?
        ((status != 124 && status != 137)) || fail "with ${ways[i]}, the game had not ended after $bound s"
        ((status == 1)) || fail "with ${ways[i]}, the game ended with status $status"
        lines=1
        [[ $save == "$damaged" ]] && lines=2 && { grep -q 'is damaged' "$log" || fail "with ${ways[i]}, the damage went unsaid"; }
        (($(wc -l <"$log") == lines)) || fail "with ${ways[i]}, the game said other than $lines lines: $(<"$log")"
    done
    [[ ! -e $work/new-$i ]] || fail "with ${ways[i]}, a first start made $(find "$work/new-$i" -printf '%P ')"
    cmp -s "$old/settings.json" "$work/as-it-was" || fail "with ${ways[i]}, the save changed: $(<"$old/settings.json")"
    [[ $(find "$old" -type f -printf '%P ') == 'settings.json ' ]] || fail "with ${ways[i]}, files were added"
    # Set aside, the damage would go unsaid by the next start that shows the game.
    [[ $(find "$damaged" -printf '%P ') == ' settings.json ' && $(<"$damaged/settings.json") == 'x{' ]] ||
        fail "with ${ways[i]}, a damaged save was touched: $(find "$damaged" -printf '%P ')"
done
echo "with no display and with one that shows no window, nothing was made and every save was left as it was"
