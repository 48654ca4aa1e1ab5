#!/usr/bin/env bash
# The lock on a save's name that keeps out a second game in another network namespace, tried from real games: with
# whatever another user puts under the name of this user's lock folder in /tmp first, with a lock file removed while
# the game plays, and with games killed. lock_folder.sh PATH/TO/quorvane
# It spoils the lock folder on purpose, so it runs with a /tmp and a home of its own, which only root may give it.
set -euo pipefail

if [[ ${1-} != --own-tmp ]]; then
    ((EUID == 0)) || { echo "skipped, since only root may give the test a /tmp of its own and make a user"; exit 77; }
    command -v useradd >/dev/null || { echo "skipped, since useradd is not installed"; exit 77; }
    unshare -m -n true 2>/dev/null || { echo "skipped, since no mount or network namespace may be made"; exit 77; }
    exec unshare -m --propagation private "$0" --own-tmp "$@"
fi
program=$2
mount -t tmpfs -o mode=1777 tmpfs /tmp
home=$(getent passwd "$EUID" | cut -d: -f6)
[[ -d $home ]] && mount -t tmpfs -o mode=0700 tmpfs "$home"

source "$(dirname "$0")/scratch.sh"
need Xvfb xdotool
other=quorvane-other-$$
useradd --system --no-create-home --shell /usr/sbin/nologin "$other"
trap 'userdel "$other" 2>/dev/null; clean_up' EXIT
start_display 640x960
unset XDG_RUNTIME_DIR
locks=/tmp/quorvane-$EUID-locks
run=$work/run
save=$work/save

# play: starts a game on a new save, in a level, and waits for its first picture.
play() {
    rm -rf "$save" "$save.old"
    mkdir "$save"
    play_level "$save"
}

# second_is_refused WITH: replaces the save folder under the playing game, and fails unless a second game on it in
# another network namespace is refused.
second_is_refused() {
    mv "$save" "$save.old"
    mkdir "$save"
    local status=0
    SDL_VIDEODRIVER=dummy timeout 20 unshare -n "$program" --save-dir "$save" 2>"$work/second" || status=$?
    ((status == 1)) && grep -q "is in use by another game" "$work/second" ||
        fail "with $1, a second game in another network namespace was not refused (status $status): $(<"$work/second")"
}

end_game() {
    kill -TERM "$game"
    wait "$game" || fail "the game ended with status $?"
}

# What is under the lock folder's name when the game starts, made by another user or by this one; and where this
# user has a folder of their own: the runtime folder, the home, or neither.
cases=(
    "another user's folder" "$other" "mkdir $locks" runtime
    "another user's folder that all may write in" "$other" "mkdir -m 0777 $locks" runtime
    "another user's link" "$other" "mkdir /tmp/theirs && ln -s /tmp/theirs $locks" runtime
    "another user's file" "$other" "touch $locks" runtime
    "another user's FIFO" "$other" "mkfifo $locks" runtime
    "this user's folder that all may write in" root "mkdir -m 0777 $locks" runtime
    "another user's folder and no runtime folder" "$other" "mkdir $locks" home
    "another user's folder and no folder of this user's alone" "$other" "mkdir $locks" neither
)
for ((i = 0; i < ${#cases[@]}; i += 4)); do
    what=${cases[i]} own=${cases[i + 3]}
    rm -rf "$locks" /tmp/theirs "$run"
    runuser -u "${cases[i + 1]}" -- sh -c "${cases[i + 2]}"
    chmod 0700 "$home"
    case $own in
    runtime) mkdir -m 0700 "$run" && export XDG_RUNTIME_DIR=$run ;;
    neither) chmod 0777 "$home" ;;
    esac
    play
    unset XDG_RUNTIME_DIR
    if [[ $own == neither ]]; then
        grep -qF "A second game on \"$save\" in another network namespace will not be refused" "$log" ||
            fail "with $what, the game did not say that another network namespace is not kept out"
    else
        second_is_refused "$what"
        ! grep -qF "will not be refused" "$log" || fail "with $what, the game said that it kept no game out"
    fi
    end_game
    [[ ! -e $run/quorvane-locks && ! -e $home/.local/share/quorvane-locks ]] ||
        fail "with $what, the game left its lock folder"
done
chmod 0700 "$home"
rm -rf "$locks"

# A lock file removed while the game plays, or its folder replaced, is taken again at the next save: here, as the
# window is hidden.
removals=(
    'the lock file removed' "rm $locks/*"
    'the lock folder replaced' "mv $locks $work/old-locks && mkdir -m 0700 $locks"
)
for ((i = 0; i < ${#removals[@]}; i += 2)); do
    play
    sh -c "${removals[i + 1]}"
    xdotool search --sync --name '^Quorvane$' windowunmap
    for ((tries = 0; tries < 50; ++tries)); do
        grep -q "entering the background" "$log" && [[ -n $(ls -A "$locks" 2>/dev/null) ]] && break
        sleep 0.1
    done
    second_is_refused "${removals[i]}"
    end_game
    rm -rf "$work/old-locks"
done

# A game killed leaves its lock file, which the next game to let go, on whatever name, removes with its own.
play
kill -KILL "$game"
wait "$game" 2>/dev/null || true
[[ -n $(ls -A "$locks" 2>/dev/null) ]] || fail "a game that was killed left no lock file, which this test means to see removed"
save=$work/another
play
end_game
[[ ! -e $locks ]] || fail "the lock folder holds $(ls -A "$locks" 2>/dev/null) after the games ended"
