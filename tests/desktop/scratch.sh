# What the window tests share; source it. A scratch folder that goes at exit, with all that the test started in the
# background, the game's log in it, and a display of the test's own.

work=$(mktemp -d)
log=$work/log

clean_up() {
    kill $(jobs -p) 2>/dev/null || true
    wait
    rm -rf "$work"
}
trap clean_up EXIT

# fail WHAT: says what failed, with the game's log where it has written one, and stops.
fail() {
    if [[ -s $log ]]; then
        echo "FAILED: $1. The game's log:"
        cat "$log"
    else
        echo "FAILED: $1"
    fi
    exit 1
}

# What a test ends with when it could not run: ctest shows it as skipped, not as passed (SKIP_RETURN_CODE).
readonly skipped=77

# need TOOL...: skips the test, naming the first tool that is not installed.
need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "skipped, since $tool is not installed"; exit "$skipped"; }
    done
}

# await_first_picture GAME [WITHIN]: waits until the game's log says that its first picture is up, and fails if the game
# ends first ("... before its first picture WITHIN") or it takes two minutes.
await_first_picture() {
    local deadline=$((SECONDS + 120))
    until grep -qF "the first picture is up" "$log"; do
        kill -0 "$1" 2>/dev/null || fail "the game ended before its first picture${2:+ $2}"
        ((SECONDS < deadline)) || fail "waited in vain for the first picture"
        sleep 0.2
    done
}

# outliving PID...: those of the processes, of a game that has ended, that are still there a second later; a process
# that has ended and not been reaped is not. Where it prints nothing, none of them outlives the game.
outliving() {
    local pid state deadline=$((SECONDS + 2))
    for pid in "$@"; do
        while state=$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null) && [[ $state != Z ]]; do
            ((SECONDS < deadline)) || { echo "$pid"; break; }
            sleep 0.05
        done
    done
}

# lock_file SAVE: the lock file that holds the save's name while a game plays on it, named by a hash of its path.
lock_file() {
    /usr/bin/python3 - "$1" <<'PYTHON'
import os, sys
def fnv(text, seed):
    value = seed
    for byte in text.encode():
        value = ((value ^ byte) * 0x100000001b3) & (2**64 - 1)
    return value
name = sys.argv[1].rstrip("/")
print(f"/tmp/quorvane-{os.geteuid()}-locks/{fnv(name, 0xcbf29ce484222325):016x}{fnv(name, 0x84222325cbf29ce4):016x}")
PYTHON
}

# play_level SAVE: starts a game on the save folder in level 61, its log anew in $log and its process in $game, and
# waits for its first picture.
play_level() {
    : >"$log"
    "$program" --verbose --save-dir "$1" --level 61 2>>"$log" &
    game=$!
    await_first_picture "$game"
}

# start_display WxH[xDEPTH] [--resets] [XVFB OPTION...]: starts Xvfb on a free display, of 24 bits a pixel unless
# DEPTH says otherwise, and points SDL at it; its process is $display_server. Its errors go to the log.
# The server does not reset when its last client leaves, unless --resets says so: a reset between xdotool and the game
# refuses the game.
# It listens on its abstract socket alone, which every client here finds: a socket in /tmp/.X11-unix would leave that
# folder behind on a machine that had none.
start_display() {
    local display screen=$1 options=("${@:2}") reset=(-noreset)
    [[ $screen == *x*x* ]] || screen+=x24
    if [[ ${options[0]:-} == --resets ]]; then
        reset=()
        options=("${options[@]:1}")
    fi
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -nolisten unix "${reset[@]}" "${options[@]}" \
        3>"$work/display" 2>>"$log" &
    display_server=$!
    read -r display <"$work/display" || fail "Xvfb did not start"
    rm "$work/display"
    export DISPLAY=:$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
}
