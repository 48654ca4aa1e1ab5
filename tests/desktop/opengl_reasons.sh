#!/usr/bin/env bash
# Why OpenGL will not draw, as the game says it with --verbose, on each kind of display where it will not, and on each
# depth of a display, beside what glxinfo finds there:
# opengl_reasons.sh PATH/TO/quorvane PATH/TO/thread-before-main.so PATH/TO/crashing-gl.so
# The display is asked before any window opens, and each answer names its own cause: a refusal of the server's is
# the answer to the question, not a line of its own, and a library without a driver is not a refused context. The
# question is asked in a copy of the game, or in the game started anew where it has more than one thread as it asks,
# as where a library that the system preloads started one: the answer is the same. A driver that crashes as it is
# asked is said as it crashes, and the window opens without it.
set -euo pipefail

program=$1 thread_library=$2 crashing_library=$3
source "$(dirname "$0")/scratch.sh"
need Xvfb glxinfo
ulimit -c 0 # the driver that crashes leaves no core behind

# The programs that the library with a thread was loaded into, by their first argument.
notes=$work/loaded-into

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
    'a game with a thread before its main' '' "LD_PRELOAD=$thread_library THREAD_BEFORE_MAIN_NOTES=$notes"
    'its OpenGL driver, llvmpipe (.*), fills its pixels on the processor'
    'an OpenGL library that crashes as it loads' '' "SDL_VIDEO_GL_DRIVER=$crashing_library"
    'its OpenGL driver failed as it was asked: Segmentation fault'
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
    echo "on $kind: $said, $(sed -n 's/^ *\([0-9.]*\) ms  no OpenGL here: .*/\1/p' "$log") ms into the start"
    kill "$display_server"
    wait "$display_server" || true
done
# The game with a thread asked in a process started anew, the library loaded into it as well.
grep -qxF -- --answer-what-opengl-does-on-the-x-display "$notes" ||
    fail "with a thread before its main, the game asked in no process started anew: $(tr '\n' ' ' <"$notes")"

# Each depth that a display may have, where the game says what glxinfo finds: Xvfb has no graphics chip, so where
# OpenGL draws directly it is a software driver that draws, and where no visual takes OpenGL's pixels of red, green and
# blue, the display offers only a palette, which no window of the game can show.
for depth in 8 15 16 24 30; do
    start_display "640x960x$depth"
    info=$(glxinfo -B 2>&1) || true
    direct=$(sed -n 's/^direct rendering: //p' <<<"$info")
    renderer=$(sed -n 's/^OpenGL renderer string: //p' <<<"$info")
    : >"$log"
    if grep -qF "couldn't find RGB GLX visual" <<<"$info"; then
        status=0
        "$program" --verbose --save-dir "$work/save" --level 7 2>"$log" || status=$?
        ((status == 1)) || fail "at $depth bits, where glxinfo finds no visual, the game ended with status $status"
        said=$(grep -v '^ *[0-9.]* ms  ' "$log")
        [[ $said != *$'\n'* ]] ||
            fail "at $depth bits, where glxinfo finds no visual, the game said more than one line: $said"
        [[ $said == "this display cannot show the game: its windows have $depth bits a pixel, from a palette"* ]] ||
            fail "at $depth bits, where glxinfo finds no visual, the game said: $said"
    else
        case $direct in
        Yes) expected="its OpenGL driver, $renderer, fills its pixels on the processor" ;;
        No) expected="OpenGL finds no driver for the display" ;;
        *) fail "at $depth bits, glxinfo said: $info" ;;
        esac
        "$program" --verbose --save-dir "$work/save" --level 7 2>"$log" &
        game=$!
        await_first_picture "$game" "at $depth bits"
        kill -TERM "$game"
        wait "$game" || fail "at $depth bits, the game closed with status $?"
        said=$(sed -n 's/.* no OpenGL here: \(.*\); frames are filled on the processor on .*/\1/p' "$log")
        [[ $said == "$expected" ]] ||
            fail "at $depth bits, where glxinfo says $direct by $renderer, the game gave as the reason: ${said:-none}"
    fi
    echo "at $depth bits, glxinfo: ${direct:-no visual}${renderer:+ by $renderer}; the game: $said"
    kill "$display_server"
    wait "$display_server" || true
done
