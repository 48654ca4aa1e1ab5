#!/usr/bin/env bash
# A display that resets as its last client leaves, as an X server started for the game alone does (without -noreset):
# resetting_display.sh PATH/TO/quorvane PATH/TO/held-x-connection.so. A start plays, with GLX and without: the display
# is asked for OpenGL on a connection of its own before the game connects, and a question that let go of the display
# before the game had it would leave the server no client, so that it reset and dropped the game's connection as it
# was made ("no display to open a window on"). The library, preloaded into the game, makes the game's connection as the
# game starts, before the question's, and holds it back, accepted and not yet set up, until the display drops it or 3 s
# pass after SDL takes it: a question that lets go before the game has read its answer does so while the game's
# connection is held, at every start.
set -euo pipefail

program=$1 library=$2
source "$(dirname "$0")/scratch.sh"
need Xvfb

for server in "" "-extension GLX"; do
    # shellcheck disable=SC2086 # the server's options, split
    start_display 640x960 --resets $server
    : >"$log"
    # What the hold did comes in the game's log.
    LD_PRELOAD=$library HELD_X_CONNECTION_NOTE=$log "$program" --verbose --save-dir "$work/save" --level 70 2>>"$log" &
    game=$!
    await_first_picture "$game" "on a display that resets${server:+, without GLX}"
    kill -TERM "$game"
    wait "$game" || fail "the game ended with status $?${server:+ without GLX}"
    held=$(grep -F "the game's connection to the display held back" "$log") ||
        fail "the game's connection to the display was not held back${server:+ without GLX}"
    echo "${server:+without GLX: }$held; the game played"
    kill "$display_server"
    wait "$display_server" || true
done
