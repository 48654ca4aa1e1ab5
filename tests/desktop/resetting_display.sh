#!/usr/bin/env bash
# A display that resets as its last client leaves, as an X server started for the game alone does (without -noreset):
# resetting_display.sh PATH/TO/quorvane. Each start plays, with GLX and without: the display is asked for OpenGL on a
# connection of its own before the game connects, and a question that let go of the display before the game had it
# would leave the server no client, so that it reset and dropped the game's connection as it was made ("no display to
# open a window on", in about one start of five or six without GLX: 25 starts miss it about once in a hundred runs).
set -euo pipefail

program=$1
source "$(dirname "$0")/scratch.sh"
need Xvfb
readonly starts=25

for server in "" "-extension GLX"; do
    for ((start = 1; start <= starts; start++)); do
        # shellcheck disable=SC2086 # the server's options, split
        start_display 640x960 --resets $server
        : >"$log"
        "$program" --verbose --save-dir "$work/save" --level 70 2>>"$log" &
        game=$!
        await_first_picture "$game" "in start $start on a display that resets${server:+, without GLX}"
        kill -TERM "$game"
        wait "$game" || fail "the game ended with status $? in start $start"
        kill "$display_server"
        wait "$display_server" || true
    done
done
echo "$starts starts each with GLX and without on a display that resets as its last client leaves: every one played"
