#!/usr/bin/env bash
# A level played within a limit on address space: little_memory.sh PATH/TO/quorvane
# The game uses some 170 MB, but the allocator sets address space aside for each thread that allocates, a graphics
# driver starts threads of its own, and pictures are decoded on threads of their own, each with its stack. Short of
# room, a driver crashes rather than fail, so the game works out before its window opens what the device that it chose
# needs, and ends with its own line where the limit leaves less. What it says it needs has to be enough to play.
set -euo pipefail

program=$1
source "$(dirname "$0")/scratch.sh"
need Xvfb

# play_within MB: starts level 61 under a limit of MB megabytes of address space, its log anew in $log and its process
# in $game, and waits until it shows its first picture or ends. $outcome is then "played" where it plays, alive, 5 s
# after its first picture (in which the level's pictures are decoded), and "ended N" where it ended with status N.
play_within() {
    # Emptied here, not by the game's redirection alone: until the game's shell opens it, the wait below would read
    # the last run's lines, "the first picture is up" among them.
    : >"$log"
    (
        ulimit -v $(($1 * 1024))
        exec "$program" --verbose --save-dir "$work/save" --level 61
    ) 2>"$log" &
    game=$!
    local deadline=$((SECONDS + 120)) status=0
    outcome=played
    until ! kill -0 "$game" 2>/dev/null || grep -qF "the first picture is up" "$log"; do
        ((SECONDS < deadline)) || fail "the game neither played nor ended within $1 MB"
        sleep 0.2
    done
    kill -0 "$game" 2>/dev/null && sleep 5
    if kill -0 "$game" 2>/dev/null; then
        ! grep -q "ran out of memory" "$log" || fail "the game ran out of memory within $1 MB"
        return
    fi
    wait "$game" || status=$?
    outcome="ended $status"
}

# end_game: ends the game before its display, as a player's close does: one that loses its display ends at once, as
# Xlib ends it, leaving its lock in /tmp.
end_game() {
    kill -TERM "$game"
    wait "$game" || fail "the game ended with status $? after a close"
}

# read_need: $need is what the game said before its window that the window needs, in MB.
read_need() {
    need=$(sed -n 's/.* the window needs a limit of \([0-9]*\) MB.*/\1/p' "$log" | head -n 1)
    [[ -n $need ]] || fail "the game did not say before its window what it needs"
}

# What is mapped before the window moves by a megabyte or two from one start to the next, and the need with it.
readonly slack=4

# refused_below NEED DEVICE: under a limit some megabytes short of the need, the game ends before its window with its
# one line, which names the device and a need above the limit, and with status 1: never a signal.
refused_below() {
    local limit=$(($1 - slack)) said
    play_within $limit
    [[ $outcome == "ended 1" ]] || fail "the game $outcome within $limit MB, where it says that it needs $1 MB"
    said=$(sed -n "s/^Quorvane ran out of memory while opening the window: $2, it needs some \([0-9]*\) MB of address \
space, and the limit is $limit MB.\$/\1/p" "$log")
    [[ -n $said ]] && ((said > limit)) ||
        fail "the game did not say, in its line, that it needs more than $limit MB $2"
    rm -rf "$work/save"
}

# On a display without GLX no OpenGL is loaded, and the frames are filled on the processor: ulimit -v 700000, where
# the game once refused level 61 as if a driver were to draw it, leaves room enough, and what the game says that this
# window needs is enough. Filled on two threads, as this test runs on two cores.
start_display 1100x1600 -extension GLX
plain="with its frames filled on the processor on 2 threads"
play_within 683
[[ $outcome == played ]] || fail "level 61 did not play within 683 MB on a display without GLX"
grep -qF "address space before the window: " "$log" || fail "the game did not look for room before its window"
grep -qF "$plain, the window needs" "$log" || fail "the game did not count the plain window's need on 2 threads"
end_game
read_need
play_within $((need + slack))
[[ $outcome == played ]] || fail "level 61 did not play within the $need MB that the game says it needs, and $slack more"
end_game
refused_below "$need" "$plain"
echo "without GLX, level 61 played within 683 MB and within the $need MB that the game asks for, and below that the game said so"

# With GLX and the software driver, which is asked and let go before the window, the frames are still filled on the
# processor, and whatever the game then says that it needs is enough, within a limit loose enough that it plays.
start_display 1280x1600
readonly megabytes=1200
play_within $megabytes
[[ $outcome == played ]] || fail "level 61 did not play within $megabytes MB"
# Filled on the processor, the window keeps no depth at all.
grep -qE "the window keeps 0 bits of depth a pixel|frames are filled on the processor" "$log" ||
    fail "the window keeps depth: $(grep -o "the window keeps .*" "$log" || echo "it does not say how much")"
end_game
read_need
((need <= megabytes)) || fail "the game asked for $need MB where it played within $megabytes"
play_within $((need + slack))
[[ $outcome == played ]] || fail "level 61 did not play within the $need MB that the game says it needs, and $slack more"
end_game
refused_below "$need" "with its .*"
# And under the limits within which the driver once crashed as the window opened, the game plays or ends in its line.
for limit in 460 530; do
    play_within $limit
    [[ $outcome == played ]] && { end_game; continue; }
    [[ $outcome == "ended 1" ]] || fail "the game $outcome within $limit MB"
    grep -q "^Quorvane ran out of memory while opening the window: " "$log" ||
        fail "the game did not say, before its window, that it has too little memory within $limit MB"
    rm -rf "$work/save"
done
echo "with GLX, level 61 played within $megabytes MB and within the $need MB that the game asks for, and below that the game said so"
