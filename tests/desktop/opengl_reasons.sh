#!/usr/bin/env bash
# Why OpenGL will not draw, as the game says it with --verbose, on each kind of display where it will not:
# opengl_reasons.sh PATH/TO/quorvane
# The display is asked before any window opens, and each answer names its own cause: a refusal of the server's is
# the answer to the question, not a line of its own, and a library without a driver is not a refused context.
set -euo pipefail

program=$1
source "$(dirname "$0")/scratch.sh"
need Xvfb

# kind, the X server's options, the game's environment, and the reason that the game gives
rows=(
    'an ordinary display, where a software driver draws' '' ''
    'its OpenGL driver, llvmpipe (.*), fills its pixels on the processor'
    'a server without GLX' '-extension GLX' ''
    'the display has no GLX'
    'indirect contexts alone, refused' '' 'LIBGL_ALWAYS_INDIRECT=1'
    'the display refused an OpenGL context: BadValue \(integer parameter out of range for operation\) on X_GLXCreateContext'
    'indirect contexts alone, accepted' '+iglx' 'LIBGL_ALWAYS_INDIRECT=1'
    'OpenGL reaches the display only indirectly, over the X protocol'
    'no OpenGL driver' '' 'LIBGL_DRIVERS_PATH=/nonexistent'
    'OpenGL finds no driver for the display'
)
for ((i = 0; i < ${#rows[@]}; i += 4)); do
    kind=${rows[i]}
    # shellcheck disable=SC2206 # each is a list of words
    server=(${rows[i + 1]}) environment=(${rows[i + 2]})
    start_display 640x960 "${server[@]}"
    : >"$log"
    env "${environment[@]}" "$program" --verbose --save-dir "$work/save" --level 7 2>"$log" &
    game=$!
    await_first_picture "$game" "on $kind"
    kill -TERM "$game"
    wait "$game" || fail "on $kind, the game closed with status $?"
    said=$(sed -n 's/.* no OpenGL here: \(.*\); frames are filled on the processor on .*/\1/p' "$log")
    [[ $said =~ ^${rows[i + 3]}$ ]] || fail "on $kind, the game gave as the reason: ${said:-none}"
    echo "on $kind: $said"
done
