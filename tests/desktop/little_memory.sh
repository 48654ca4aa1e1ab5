#!/usr/bin/env bash
# A level played within a limit on address space: little_memory.sh PATH/TO/quorvane
# The game uses some 170 MB, but the allocator sets address space aside for each thread that allocates, and the
# graphics driver starts a thread for each core: left so, the game crashed in the driver under a limit of 2 GB.
# Its window keeps no depth, which nothing reads: the software driver held 4 bytes a pixel of it.
# Under a tighter limit the driver, short of room, crashed or aborted as the window opened or as it compiled what the
# first picture draws; the game now ends before it, with its own line.
set -euo pipefail

program=$1
source "$(dirname "$0")/scratch.sh"
readonly megabytes=1200
need Xvfb

start_display 1280x1600

# On two rasteriser threads, with the window's check taken out, level 61 crashed in the driver under limits of 460 and
# 530 MB (139 and 134) and ran out of memory in play at 540; with its frames filled on the processor it also ran out in
# play in some runs within 640 and 680 MB, and played in every run within 700 to 740. So under those limits the game
# has to end before its window with its own line; within 720 and 760 it plays. Twice, since where it runs out differs.
for limit in 460 530 540 640 720 760 460 530 540 640 720 760; do
    status=0
    # Emptied here, not by the game's redirection alone: until the game's shell opens it, the wait below would read
    # the last run's lines, "the first picture is up" among them.
    : >"$log"
    (
        ulimit -v $((limit * 1024))
        export LP_NUM_THREADS=2
        exec "$program" --verbose --save-dir "$work/save" --level 61
    ) 2>"$log" &
    game=$!
    deadline=$((SECONDS + 120))
    until ! kill -0 "$game" 2>/dev/null || grep -qF "the first picture is up" "$log"; do
        ((SECONDS < deadline)) || fail "the game neither played nor ended within $limit MB"
        sleep 0.2
    done
    if kill -0 "$game" 2>/dev/null; then
        sleep 3 # what the first pictures need is compiled as they are drawn
        kill -0 "$game" 2>/dev/null || { wait "$game" || status=$?; }
        ((status == 0)) || fail "the game ended in play within $limit MB with status $status"
        kill "$game"
        wait "$game" || true
        ((limit >= 720)) || fail "the game played within $limit MB, where it was seen to run out"
        continue
    fi
    wait "$game" || status=$?
    ((limit < 720)) || fail "the game did not play within $limit MB: it ended with status $status"
    ((status == 1)) || fail "the game ended with status $status within $limit MB"
    said="^Quorvane ran out of memory while opening the window: with its graphics driver and its 2 rasteriser threads,"
    grep -q "$said it needs some [0-9]* MB" "$log" ||
        fail "the game did not say, before its window, that it has too little memory within $limit MB"
done
rm -rf "$work/save"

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
# Filled on the processor, the window keeps no depth at all.
grep -qE "the window keeps 0 bits of depth a pixel|frames are filled on the processor" "$log" ||
    fail "the window keeps depth: $(grep -o "the window keeps .*" "$log" || echo "it does not say how much")"
# Ended before its display: one that loses its display ends at once, as Xlib ends it, leaving its lock in /tmp.
kill -TERM "$game"
wait "$game" || fail "the game ended with status $? within $megabytes MB"
echo "level 61 played for 5 s within $megabytes MB of address space, in a window that keeps no depth"
