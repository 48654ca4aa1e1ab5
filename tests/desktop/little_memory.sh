#!/usr/bin/env bash
# A level played within a limit on address space: little_memory.sh PATH/TO/quorvane
# The game uses some 170 MB, but the allocator sets address space aside for each thread that allocates, and the
# graphics driver starts a thread for each core: left so, the game crashed in the driver under a limit of 2 GB.
# Its window keeps no depth, which nothing reads: the software driver held 4 bytes a pixel of it.
set -euo pipefail

program=$1
source "$(dirname "$0")/scratch.sh"
readonly megabytes=1200
need Xvfb

start_display 1280x1600
(
    ulimit -v $((megabytes * 1024))
    exec "$program" --verbose --save-dir "$work/save" --level 61
) 2>"$log" &
game=$!
await_first_picture "$game" "within $megabytes MB"
# Some seconds of flight, in which the level's pictures are decoded.
sleep 5
kill -0 "$game" 2>/dev/null || fail "the game ended in play within $megabytes MB"
! grep -q "ran out of memory" "$log" || fail "the game ran out of memory within $megabytes MB"
grep -q "the window keeps 0 bits of depth a pixel" "$log" ||
    fail "the window keeps depth: $(grep -o "the window keeps .*" "$log" || echo "it does not say how much")"
echo "level 61 played for 5 s within $megabytes MB of address space, in a window that keeps no depth"
