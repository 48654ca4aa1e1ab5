#!/usr/bin/env bash
# A save folder moved away under a running game, and a new one put under its name: replaced.sh PATH/TO/quorvane
# A second game on the name is refused while the first plays. When the first ends it writes into the new folder only
# if no other game holds that one, and says in one line what it did.
set -euo pipefail

program=$1
source "$(dirname "$0")/scratch.sh"
need Xvfb
start_display 640x960
save=$work/sx

# replace MARK: moves the save folder away and puts a new one in its place, with a save of the player's own.
replace() {
    mv "$save" "$save.$1"
    mkdir "$save"
    echo "{\"$1\": 1}" >"$save/settings.json"
}

# end_game: ends the game as its window's close button does, and puts in `said` the lines that it wrote for the
# player, which have no time before them.
end_game() {
    kill -TERM "$game"
    wait "$game" || fail "the game ended with status $?"
    said=$(grep -Ev '^ *[0-9.]+ ms  ' "$log" || true)
    echo "$said"
    (($(wc -l <<<"$said") == 1)) || fail "the game said other than one line"
}

play_level "$save"
replace first
status=0
SDL_VIDEODRIVER=dummy timeout 20 "$program" --save-dir "$save" 2>"$work/second" || status=$?
((status == 1)) && grep -q "is in use by another game" "$work/second" ||
    fail "a second game on the new folder was not refused (status $status): $(cat "$work/second")"
# Also from a network namespace of its own, as a sandbox that cuts the network starts it, where one can be made.
if unshare -n true 2>/dev/null; then
    status=0
    SDL_VIDEODRIVER=dummy timeout 20 unshare -n "$program" --save-dir "$save" 2>"$work/second" || status=$?
    ((status == 1)) && grep -q "is in use by another game" "$work/second" ||
        fail "a second game in another network namespace was not refused (status $status): $(cat "$work/second")"
else
    echo "not tried from another network namespace, since this user may not make one"
fi

# Held as another game holds it, the new folder is left as it is.
exec {other}<"$save"
flock -n "$other"
end_game
[[ $(cat "$save/settings.json") == '{"first": 1}' && $(ls "$save") == settings.json ]] ||
    fail "the game wrote into a folder that another game holds: $(ls "$save")"
grep -qF "could not be saved in \"$save\": the folder was replaced while the game played, and another game holds" \
    <<<"$said" || fail "the game did not say why it did not save"
exec {other}<&-

# Free, the new folder is taken, and the save found in it is kept.
play_level "$save"
replace second
end_game
grep -q '"isturbulent21": true' "$save/settings.json" || fail "the game did not save in the new folder"
grep -q '"second": 1' "$save/settings.last-good.json" || fail "the save that was in the new folder is lost"
grep -qF "The folder \"$save\" was replaced while the game played: the game saves in the one there now" <<<"$said" ||
    fail "the game did not say that it saves in another folder"
