#!/usr/bin/env bash
# A game that cannot show itself leaves the save as it found it, whether it finds no display or one on which no
# window opens: a first start writes nothing, so that the next start that shows the game is still the first, with its
# story; and a save that holds a stray value stays as it is, byte for byte. no_window.sh PATH/TO/quorvane
set -euo pipefail

program=$1
source "$(dirname "$0")/scratch.sh"

# way, then the environment that gives it
ways=(
    'no display' 'env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11'
    'a display that shows no window' 'env SDL_VIDEODRIVER=dummy'
)
for ((i = 0; i < ${#ways[@]}; i += 2)); do
    new=$work/new-$i old=$work/old-$i
    mkdir -p "$old"
    echo '{"firstlaunch": true, "ismusic": 7, "totalstars": 40}' >"$old/settings.json"
    cp "$old/settings.json" "$work/as-it-was"
    for save in "$new" "$old"; do
        status=0
        ${ways[i + 1]} SDL_AUDIODRIVER=dummy "$program" --save-dir "$save" 2>"$log" || status=$?
        ((status == 1)) || fail "with ${ways[i]}, the game ended with status $status"
        (($(wc -l <"$log") == 1)) || fail "with ${ways[i]}, the game said more than one line"
    done
    written=$(find "$new" -type f -printf '%P ')
    [[ -z $written ]] || fail "with ${ways[i]}, a first start wrote $written"
    cmp -s "$old/settings.json" "$work/as-it-was" || fail "with ${ways[i]}, the save changed: $(<"$old/settings.json")"
    [[ $(find "$old" -type f -printf '%P ') == 'settings.json ' ]] || fail "with ${ways[i]}, files were added"
done
echo "with no display and with one that shows no window, the save was left as it was"
