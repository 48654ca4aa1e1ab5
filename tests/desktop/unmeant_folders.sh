#!/usr/bin/env bash
# Names of a save folder that nobody means, as a script's blank variable or a "~" that no shell expanded gives: each
# is refused with one line before anything opens, and no folder is made, here or in the player's home.
# unmeant_folders.sh PATH/TO/quorvane
set -euo pipefail

program=$1
source "$(dirname "$0")/scratch.sh"
mkdir "$work/here" "$work/home"
cd "$work/here"

# name, and the start of the line that refuses it
cases=(
    ' ' 'a name of blanks alone is no folder'
    '  ' 'a name of blanks alone is no folder'
    $'\t' 'a name of blanks alone is no folder'
    $'\n' 'a name of blanks alone is no folder'
    $' \t\r\n' 'a name of blanks alone is no folder'
    '~' "\"~\" starts with a \"~\" that no shell expanded; name the folder in full, such as $work/home,"
    '~/saves' "\"~/saves\" starts with a \"~\" that no shell expanded; name the folder in full, such as $work/home/saves,"
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
    name=${cases[i]}
    shown=$(printf %q "$name")
    status=0
    # With no display to open, a game that took the name would still have made its folder before it stopped.
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME="$work/home" SDL_VIDEODRIVER=x11 \
        "$program" --save-dir "$name" 2>"$log" || status=$?
    ((status != 0)) || fail "--save-dir $shown was taken"
    [[ $(head -n 1 "$log") == "--save-dir: ${cases[i + 1]}"* ]] || fail "--save-dir $shown was refused otherwise"
    made=$(find "$work/here" "$work/home" -mindepth 1 -printf '%P ')
    [[ -z $made ]] || fail "--save-dir $shown made $made"
done
echo "$((${#cases[@]} / 2)) names refused, and no folder made"
