#!/usr/bin/env bash
# Texts that the game did not write, in its lines: an argument, the folder it is installed in and the drivers that the
# environment names, each holding controls that a terminal acts on. Each is said with them escaped, and no byte of
# them reaches the terminal as it stands. words_from_outside.sh PATH/TO/quorvane
set -euo pipefail

program=$1
source "$(dirname "$0")/scratch.sh"

# ESC's start of a colour, a C1 control (CSI), DEL and a right-to-left override, which turns the rest of the line round,
# and how a line shows them.
readonly controls=$'\e[31m\xc2\x9b\x7f\xe2\x80\xae' shown='\x1b[31m\xc2\x9b\x7f\xe2\x80\xae'

# said WHAT TEXT: the game's log holds TEXT, and no byte of a control but a newline; each bidirectional control holds
# one of the bytes 0x80 to 0x9f, as a C1 control does.
said() {
    grep -qF -- "$2" "$log" || fail "$1 was not said as $2"
    ! LC_ALL=C grep -qaP '[\x00-\x09\x0b-\x1f\x7f\x80-\x9f]' "$log" || fail "$1 reached the terminal as it stood"
}

# run ENVIRONMENT... -- ARGUMENT...: runs the game without a display, its log in $log.
run() {
    local environment=()
    while [[ $1 != -- ]]; do
        environment+=("$1")
        shift
    done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "${environment[@]}" timeout 60 "$@" 2>"$log" || true
}

run -- "$program" "$controls"
said 'an argument' "The following argument was not expected: $shown"

# Copied alone, the game finds no pictures beside it, and names where it looked.
installed="$work/in$controls"
mkdir "$installed"
cp "$program" "$installed/quorvane"
run -- "$installed/quorvane" --save-dir "$work/save"
said 'the folder that it is installed in' "the asset folder \"$work/in$shown/Resources\" is missing"

need Xvfb
start_display 640x960
# played ENVIRONMENT...: plays until the first picture, with its log, and ends.
played() {
    env "$@" "$program" --verbose --save-dir "$work/save" 2>"$log" &
    local game=$!
    await_first_picture "$game" "with $*"
    kill "$game"
    wait "$game" || true
}
played SDL_AUDIODRIVER="$controls"
said 'a sound driver' "no sound device, playing silently: "
grep -qF -- "$shown" "$log" || fail "the sound driver's name went unsaid"
played SDL_VIDEO_GL_DRIVER="/$controls.so"
said 'a library for OpenGL' "no OpenGL here: there is no OpenGL library (\"/$shown.so\")"
echo "an argument, the installed folder and two drivers were said with their controls escaped"
