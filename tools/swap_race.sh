#!/usr/bin/env bash
# Two games on two save folders, whose folders are swapped under them again and again as both end: counts, over many
# rounds, the saves put in the other game's folder, the saves lost without a line, and the lines that said that a save
# could not be made when it landed after all and nothing took the line back. swap_race.sh PATH/TO/quorvane [ROUNDS]
# Each round takes some seconds; 100 rounds, some minutes.
set -euo pipefail

program=$(realpath "$1")
rounds=${2:-100}
source "$(dirname "$0")/../tests/desktop/scratch.sh"
need Xvfb python3
start_display 640x960

# Swaps the two folders, with a pause of up to two milliseconds between swaps, until it is ended.
cat >"$work/swapper.py" <<'EOF'
import ctypes, os, random, sys, time
libc = ctypes.CDLL(None, use_errno=True)
RENAME_EXCHANGE, AT_FDCWD = 2, -100
one, other = (os.fsencode(name) for name in sys.argv[1:3])
swaps = 0
while True:
    if libc.renameat2(AT_FDCWD, one, AT_FDCWD, other, RENAME_EXCHANGE) != 0:
        sys.exit("cannot swap the folders: " + os.strerror(ctypes.get_errno()))
    swaps += 1
    if swaps == 2:
        open(sys.argv[3], "w").close()
    time.sleep(random.random() * 0.002)
EOF

inode() { stat -c %i "$1"; }
# said GAME: the lines that the game wrote for the player, which have no time before them.
said() { grep -Ev '^ *[0-9.]+ ms  ' "$work/log.$1" | grep -v '^_XSERV' || true; }

in_other=0 took_ended=0 lost=0 unsaid_landing=0 taken_back=0 refused=0 landed=0
for ((round = 1; round <= rounds; ++round)); do
    rm -rf "$work/A" "$work/B"
    declare -A folder_of=() pid=()
    for game in A B; do
        mkdir "$work/$game"
        echo "{\"game\": \"$game\"}" >"$work/$game/settings.json"
        folder_of[$game]=$(inode "$work/$game")
        : >"$work/log.$game"
        log=$work/log.$game
        "$program" --verbose --save-dir "$work/$game" --level 61 2>>"$log" &
        pid[$game]=$!
    done
    for game in A B; do
        log=$work/log.$game
        await_first_picture "${pid[$game]}"
    done
    log=$work/log
    rm -f "$work/swapping"
    python3 "$work/swapper.py" "$work/A" "$work/B" "$work/swapping" &
    swapper=$!
    until [[ -e $work/swapping ]]; do
        kill -0 "$swapper" 2>/dev/null || fail "the folders could not be swapped"
        sleep 0.01
    done
    sleep "0.0$((RANDOM % 10))"
    ended=$(date +%s.%N)
    kill -TERM "${pid[A]}" "${pid[B]}"
    wait "${pid[A]}" "${pid[B]}" || true
    kill "$swapper"
    wait "$swapper" 2>/dev/null || true

    for game in A B; do
        other=$([[ $game == A ]] && echo B || echo A)
        lines=$(said "$game")
        own="" theirs=""
        for name in A B; do
            [[ $(inode "$work/$name") == "${folder_of[$game]}" ]] && own=$work/$name
            [[ $(inode "$work/$name") == "${folder_of[$other]}" ]] && theirs=$work/$name
        done
        # A save of this game's in the other's folder, where this game did not say that it took that folder.
        # Once the other has ended, its folder under this game's name is free for this game to take, saying so.
        if grep -lq "\"game\": \"$game\"" "$theirs"/settings.* 2>/dev/null; then
            if grep -q "was replaced while the game played: the game saves in the one there now" <<<"$lines"; then
                ((++took_ended))
            else
                ((++in_other))
                echo "round $round: game $game saved in the other game's folder: $lines"
            fi
        fi
        # Its last save landed if a save of its own was written after the games were told to end: as the save, or as
        # the last good one, where the other game took this one's folder once this one had ended, and said so.
        landing=0
        for file in "$own"/settings.json "$theirs"/settings.json "$own"/settings.last-good.json; do
            [[ -f $file ]] && grep -q "\"game\": \"$game\"" "$file" &&
                [[ $(stat -c %.9Y "$file") > $ended ]] && landing=1
        done
        ((landed += landing))
        failed=$(grep -c "could not be saved" <<<"$lines" || true)
        back=$(grep -c "after all" <<<"$lines" || true)
        ((back > 0)) && ((++taken_back))
        grep -q "another game holds" <<<"$lines" && ((++refused))
        if ((landing == 0 && failed == 0)); then
            ((++lost))
            echo "round $round: game $game's last save was lost without a line"
        elif ((landing == 1 && failed > back)); then
            ((++unsaid_landing))
            echo "round $round: game $game said that its save could not be made, and it landed: $lines"
        fi
    done
    [[ -n ${SWAP_RACE_SHOW:-} ]] && { said A; said B; }
    printf '\rround %d of %d' "$round" "$rounds"
done
echo
echo "games: $((2 * rounds)); last saves landed: $landed; saves in the other game's folder: $in_other" \
    "(and $took_ended in the folder of a game that had ended, taken with a line);" \
    "lost without a line: $lost; said not to be saved and landed, not taken back: $unsaid_landing;" \
    "taken back: $taken_back; refused as the other game held the folder: $refused"
