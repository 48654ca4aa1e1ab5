#!/usr/bin/env bash
# The lock on a save's name that keeps out a second game in another network namespace, tried from real games: with
# whatever another user puts under the name of this user's lock folder in /tmp first, or takes away while the game
# plays; with a lock file removed while the game plays; from a sandbox that maps the player to root; and with games
# killed. lock_folder.sh PATH/TO/quorvane
# It spoils the lock folder on purpose, so it runs with a /tmp and a home of its own, which only root may give it.
set -euo pipefail

if [[ ${1-} != --own-tmp ]]; then
    ((EUID == 0)) || { echo "skipped, since only root may give the test a /tmp of its own and make a user"; exit 77; }
    command -v useradd >/dev/null || { echo "skipped, since useradd is not installed"; exit 77; }
    unshare -m -n true 2>/dev/null || { echo "skipped, since no mount or network namespace may be made"; exit 77; }
    # The test empties the home that it mounts, so it has to be a folder of its own, neither the root nor in /tmp.
    home=$(getent passwd "$EUID" | cut -d: -f6)
    [[ -n $home && -d $home && $(realpath "$home") != / && $(realpath "$home")/ != "$(realpath -m /tmp)"/* ]] ||
        { echo "skipped, since the home \"$home\" is no folder of its own outside /tmp to mount one over"; exit 77; }
    exec unshare -m --propagation private "$0" --own-tmp "$(realpath "$1")"
fi
program=$2
script=$(realpath "$0")
home=$(realpath "$(getent passwd "$EUID" | cut -d: -f6)")
# The /tmp and the home that the test mounts hide whatever lies below them, where a checkout may well be, the game and
# this script with it: what they hid is reached, read-only, in a folder of the new /tmp, mounted from a descriptor that
# was opened on it before.
cd /
hidden=("$(realpath -m /tmp)" "$home")
below=()
for place in "${hidden[@]}"; do
    exec {folder}<"$place"
    below+=("$folder")
done
mount -t tmpfs -o mode=1777 tmpfs /tmp
mount -t tmpfs -o mode=0700 tmpfs "$home"
for ((i = 0; i < ${#hidden[@]}; ++i)); do
    reached=/tmp/hidden-by-the-test-$i
    mkdir -m 0755 "$reached"
    mount --no-canonicalize --bind -o ro "/proc/self/fd/${below[i]}" "$reached"
    folder=${below[i]}
    exec {folder}<&-
    [[ $program != "${hidden[i]}"/* ]] || program=$reached/${program#"${hidden[i]}"/}
    [[ $script != "${hidden[i]}"/* ]] || script=$reached/${script#"${hidden[i]}"/}
done

source "$(dirname "$script")/scratch.sh"
need Xvfb xdotool
other=quorvane-other-$$
player=quorvane-player-$$
players_home=/tmp/$player
# The users go whatever ends the test, the first one too where the second cannot be made.
made=()
trap 'clean_up; for user in "${made[@]}"; do userdel "$user"; done' EXIT
useradd --system --no-create-home --shell /usr/sbin/nologin "$other"
made+=("$other")
useradd --system --no-create-home --home-dir "$players_home" --shell /usr/sbin/nologin "$player"
made+=("$player")
mkdir -m 0700 "$players_home" && chown "$player:" "$players_home"
# On the socket in /tmp too, which a game in another network namespace reaches, as its abstract one is not.
start_display 640x960 -listen unix
unset XDG_RUNTIME_DIR
locks=/tmp/quorvane-$EUID-locks
own_locks=$home/.local/share/quorvane-locks
run=$work/run
save=$work/save

# as_user USER: puts in $as the command that runs what follows it as USER, in its place, with USER's home.
as_user() {
    as=(env "HOME=$(getent passwd "$1" | cut -d: -f6)" setpriv --reuid="$1" --regid="$1" --clear-groups)
}

# play [AS]: starts a game on a new save, in a level, as this user or AS, and waits for its first picture.
play() {
    rm -rf "$save" "$save.old"
    mkdir "$save"
    if [[ -n ${1-} ]]; then
        chown "$1:" "$save" "$work" && chmod 0755 "$work"
        : >"$log"
        as_user "$1"
        "${as[@]}" "$program" --verbose --save-dir "$save" --level 61 2>>"$log" &
        game=$!
        await_first_picture "$game"
    else
        play_level "$save"
    fi
}

# second_is_refused WITH [AS [SANDBOX...]]: replaces the save folder under the playing game, and fails unless a second
# game on it in another network namespace (or in SANDBOX, as this user or AS) is refused.
second_is_refused() {
    mv "$save" "$save.old"
    mkdir "$save"
    local status=0 as=() sandbox=("${@:3}")
    [[ -z ${2-} ]] || as_user "$2"
    [[ -n ${2-} ]] && chown "$2:" "$save"
    ((${#sandbox[@]})) || sandbox=(unshare -n)
    SDL_VIDEODRIVER=dummy timeout 20 "${as[@]}" "${sandbox[@]}" "$program" --save-dir "$save" 2>"$work/second" ||
        status=$?
    ((status == 1)) && grep -q "is in use by another game" "$work/second" ||
        fail "with $1, a second game in another network namespace was not refused (status $status): $(<"$work/second")"
}

end_game() {
    kill -TERM "$game"
    wait "$game" || fail "the game ended with status $?"
}

# What is under the lock folder's name when the game starts, made by another user or by this one; where this user has
# a folder of their own: the runtime folder, the home, or neither; and what the one who made it does while it plays.
cases=(
    "another user's folder" "$other" "mkdir $locks" runtime ""
    "another user's folder that all may write in" "$other" "mkdir -m 0777 $locks" runtime ""
    "another user's link" "$other" "mkdir /tmp/theirs && ln -s /tmp/theirs $locks" runtime ""
    "another user's file" "$other" "touch $locks" runtime ""
    "another user's FIFO" "$other" "mkfifo $locks" runtime ""
    "this user's folder that all may write in" root "mkdir -m 0777 $locks" runtime ""
    "another user's folder and no runtime folder" "$other" "mkdir $locks" home ""
    "another user's folder, removed as the game plays" "$other" "mkdir -m 0700 $locks" home "rmdir $locks"
    "another user's folder and no folder of this user's alone" "$other" "mkdir $locks" neither ""
)
for ((i = 0; i < ${#cases[@]}; i += 5)); do
    what=${cases[i]} own=${cases[i + 3]} meanwhile=${cases[i + 4]}
    rm -rf "$locks" /tmp/theirs "$run"
    runuser -u "${cases[i + 1]}" -- sh -c "${cases[i + 2]}"
    chmod 0700 "$home"
    case $own in
    runtime) mkdir -m 0700 "$run" && export XDG_RUNTIME_DIR=$run ;;
    neither) chmod 0777 "$home" ;;
    esac
    play
    unset XDG_RUNTIME_DIR
    [[ -z $meanwhile ]] || runuser -u "${cases[i + 1]}" -- sh -c "$meanwhile"
    if [[ $own == neither ]]; then
        grep -qF "A second game on \"$save\" in another network namespace will not be refused" "$log" ||
            fail "with $what, the game did not say that another network namespace is not kept out"
    else
        second_is_refused "$what"
        ! grep -qF "will not be refused" "$log" || fail "with $what, the game said that it kept no game out"
    fi
    end_game
    [[ ! -e $run/quorvane-locks && ! -e $own_locks ]] || fail "with $what, the game left its lock folder"
done
chmod 0700 "$home"
rm -rf "$locks"

# A game that cannot open its window makes nothing, for its locks neither, the parents of their folder included, with
# another user's folder under the lock folder's name and a home that starts empty.
rm -rf "$home"/.[!.]* "$home"/*
runuser -u "$other" -- mkdir "$locks"
status=0
env -u DISPLAY "$program" --save-dir "$save" 2>"$work/windowless" || status=$?
((status == 1)) || fail "a game with no display ended with status $status: $(<"$work/windowless")"
[[ -z $(ls -A "$home") ]] ||
    fail "a game with no display left $(cd "$home" && find . -mindepth 1 -printf '%P ') in the home"
rm -rf "$locks"

# A lock file removed while the game plays, or its folder replaced, in every place that holds one, is taken again
# within the 2 s that the game promises, with a second more for a busy machine, and with no save meanwhile: a level
# left alone saves nothing for as long as it is played, and a hidden window saves once, as it hides. A hidden window
# sleeps until an event comes, and one that keeps getting keys takes it again as soon. Each is removed twice: the first
# is back as the game takes its lock files again, and the second, removed just after that, waits for the next time.
removals=(
    'the lock files removed' "rm -f $locks/* $own_locks/*" shown
    'the lock folders replaced' "rm -rf $work/old-locks $own_locks && mv $locks $work/old-locks && mkdir -m 0700 $locks"
    shown
    'the lock files removed while the window is hidden' "rm -f $locks/* $own_locks/*" hidden
    'the lock files removed while the window is hidden and gets a key every 0.5 s' "rm -f $locks/* $own_locks/*" keys
)
for ((i = 0; i < ${#removals[@]}; i += 3)); do
    what=${removals[i]} shown=${removals[i + 2]}
    play
    if [[ $shown != shown ]]; then
        window=$(xdotool search --sync --name '^Quorvane$')
        xdotool windowunmap "$window"
        for ((tries = 0; tries < 100; ++tries)); do
            grep -q "entering the background" "$log" && break
            sleep 0.1
        done
        grep -q "entering the background" "$log" || fail "with $what, the game did not go to the background"
    fi
    if [[ $shown == keys ]]; then
        while xdotool key --window "$window" a; do sleep 0.5; done &
        keys=$!
    fi
    for round in first second; do
        sh -c "${removals[i + 1]}"
        removed=${EPOCHREALTIME/[.,]/}
        until [[ -n $(ls -A "$locks" 2>/dev/null) ]]; do
            ((${EPOCHREALTIME/[.,]/} - removed < 3000000)) ||
                fail "with $what, no lock file was back 3 s after it went the $round time"
            sleep 0.1
        done
    done
    second_is_refused "$what"
    [[ $shown != keys ]] || { kill "$keys" && wait "$keys" 2>/dev/null || true; }
    end_game
    rm -rf "$work/old-locks"
done

# A second game let in while the first one's lock files are gone is named as what stops the first one's save, not a
# place of this user's that could hold no lock.
# The second game has to come before the first takes its lock files again, which it does within seconds.
play
for ((tries = 0; tries < 5; ++tries)); do
    rm -f "$locks"/* "$own_locks"/*
    rm -rf "$save.old" && mv "$save" "$save.old" && mkdir "$save"
    unshare -n "$program" --verbose --save-dir "$save" --level 61 2>"$work/second" &
    second=$!
    deadline=$((SECONDS + 120))
    until grep -qF "the first picture is up" "$work/second" || ! kill -0 "$second" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "waited in vain for the second game's first picture"
        sleep 0.2
    done
    kill -0 "$second" 2>/dev/null && break
done
kill -0 "$second" 2>/dev/null || fail "no second game was let in while the first one's lock files were gone"
end_game
kill -TERM "$second" && wait "$second" || fail "the second game ended with status $?"
! grep -qF "is not this user's alone" "$log" || fail "a game that lost its name to another blamed its lock folders"
grep -qF "another game holds the new one" "$log" || fail "a game that lost its name to another did not say so"

# A sandbox that maps the player to root shares the player's /tmp and home, and meets the player's games there.
as_user "$player"
if ! "${as[@]}" test -x "$program"; then
    echo "not tried in a sandbox that maps the player to root, since the player may not reach the game at $program"
elif "${as[@]}" unshare -r -n true 2>/dev/null; then
    play "$player"
    second_is_refused "a sandbox that maps the player to root" "$player" unshare -r -n
    end_game
else
    echo "not tried in a sandbox that maps the player to root, since this system lets no user make one"
fi
chown root: "$work" && chmod 0700 "$work"

# A game killed leaves its lock file, which the next game to let go, on whatever name, removes with its own.
play
kill -KILL "$game"
wait "$game" 2>/dev/null || true
[[ -n $(ls -A "$locks" 2>/dev/null) ]] || fail "a game that was killed left no lock file, which this test means to see removed"
save=$work/another
play
end_game
[[ ! -e $locks ]] || fail "the lock folder holds $(ls -A "$locks" 2>/dev/null) after the games ended"
