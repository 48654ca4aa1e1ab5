#!/usr/bin/env bash
# Names of a save folder that nobody means, as a script's blank variable or a "~" that no shell expanded gives, or that
# no folder can have: each is refused with one line before anything opens, and no folder is made, here or in the
# player's home.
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
    '~' "\"~\" starts with a \"~\" that no shell expanded; name the folder in full, such as \"$work/home\","
    '~/saves' "\"~/saves\" starts with a \"~\" that no shell expanded; name the folder in full, such as \"$work/home/saves\","
    $'~/a\nb' '"~/a\nb" starts with a "~"' # a name is shown quoted, its newline as \n, so that it leaves one line
    # A part that no disk takes; the folders before it would be made, and the game would play on, never saving.
    "x/$(printf 'a%.0s' {1..256})/y" 'the part of the name that begins "aaaaaaaaaaaaaaaa" is 256 bytes long, and a folder'
    # Its start is cut at a character's edge, not between the bytes of one.
    "x/$(printf 'a%.0s' {1..15})é$(printf 'a%.0s' {1..240})/y" 'the part of the name that begins "aaaaaaaaaaaaaaa" is 257'
    # A whole that leaves no room for the files in it, from the folder where the game starts.
    "$(printf 'b%.0s' {1..200})$(printf '/%0200d' {1..21})" "the folder's full name would be $((${#work} + 6 + 4421)) bytes"
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
    name=${cases[i]}
    shown=$(printf %q "$name")
    status=0
    # With no display to open, a game that took the name would still have made its folder before it stopped.
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME="$work/home" SDL_VIDEODRIVER=x11 \
        "$program" --save-dir "$name" 2>"$log" || status=$?
    ((status != 0)) || fail "--save-dir $shown was taken"
    [[ $(<"$log") == "--save-dir: ${cases[i + 1]}"* ]] || fail "--save-dir $shown was refused otherwise"
    (($(wc -l <"$log") == 1)) || fail "--save-dir $shown was refused in more than one line"
    made=$(find "$work/here" "$work/home" -mindepth 1 -printf '%P ')
    [[ -z $made ]] || fail "--save-dir $shown made $made"
done
echo "$((${#cases[@]} / 2)) names refused, and no folder made"
