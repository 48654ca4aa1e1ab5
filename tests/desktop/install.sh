#!/usr/bin/env bash
# Installs the built game into a new user's ~/.local, as the README says, and checks what a desktop finds there, and
# that the game's own files keep apart from the progress of a player who had an earlier version:
# install.sh BUILD_FOLDER. The validators, the menu lookup and the display are used where they are installed.
set -euo pipefail

build=$1
readonly id=com.tarnvale.quorvane
source "$(dirname "$0")/scratch.sh"
prefix=$work/home/.local
share=$prefix/share
progress=$share/quorvane
entry=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml

# has TOOL WHAT: whether the tool is there for that part of the check; a part left out makes the whole test show as
# skipped at its end, since it checked less than it says.
left_out=()
has() {
    command -v "$1" >/dev/null && return
    echo "skipped, since $1 is not installed: $2"
    left_out+=("$2")
    false
}

# A player's progress, beside the pictures that an earlier version installed into the same folder.
mkdir -p "$progress/Resources/medium"
echo '{"firstlaunch": true, "totalstars": 40}' >"$progress/settings.json"
cmake --install "$build" --prefix "$prefix" >/dev/null
# Apart, so that clearing the progress leaves the game whole, and removing the game leaves the progress.
held=$(find "$progress" -mindepth 1 -printf '%P\n' | LC_ALL=C sort | tr '\n' ' ')
[[ $held == 'Resources Resources/medium settings.json ' ]] ||
    fail "the install put files into the progress's folder: ${held:0:300}"

[[ -f $entry ]] || fail "there is no menu entry"
[[ -f $metainfo ]] || fail "there is no metadata for software centres"
[[ $(sed -n 's/^Icon=//p' "$entry") == "$id" ]] || fail "the entry shows another icon than $id"
for side in 16 22 24 32 48 64 128 256 512; do
    icon=$share/icons/hicolor/${side}x$side/apps/$id.png
    [[ -f $icon ]] || fail "there is no $side-pixel icon"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    [[ $(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n') == $(printf '%08x%08x' "$side" "$side") ]] ||
        fail "the $side-pixel icon has another size"
done
[[ -f $share/games/quorvane/medium/window_icon.png ]] || fail "the game's pictures were not installed"
[[ ! -e $share/games/quorvane/icons ]] || fail "the icons were installed among the game's own files too"

if has desktop-file-validate "the menu entry's check"; then
    report=$(desktop-file-validate "$entry") || fail "the menu entry is invalid: $report"
    [[ -z $report ]] || fail "the menu entry has faults: $report"
fi
if has appstreamcli "the metadata's check"; then
    # The tree's check takes in the entry and the icons that the metadata names.
    report=$(appstreamcli validate-tree --no-net --pedantic --no-color "$prefix" 2>&1) || fail "$report"
    [[ $report != *[IWEP]:* ]] || fail "the metadata has remarks: $report"
fi

# A new user whose menu reads the prefix's share finds the entry by its name, and what it runs starts the game.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
export XDG_DATA_DIRS=$share:/usr/local/share:/usr/share
unset XDG_DATA_HOME
if /usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null; then
    command=$(/usr/bin/python3 -c "
from gi.repository import Gio
entry = Gio.DesktopAppInfo.new('$id.desktop')
assert entry and entry.should_show() and entry.get_icon().to_string() == '$id', 'the menu does not show it'
print(entry.get_commandline())") || fail "a fresh user's menu does not find the game"
else
    command=$(sed -n 's/^Exec=//p' "$entry")
fi
[[ -x $command ]] || fail "the entry runs \"$command\", which is not the installed game"
"$command" --help >/dev/null || fail "the entry's command does not run"

if has Xvfb "the start in a window"; then
    start_display 800x1000
    "$command" --verbose 2>"$log" &
    game=$!
    for _ in $(seq 600); do
        grep -qF "the first picture is up" "$log" && break
        kill -0 "$game" 2>/dev/null || fail "the installed game ended"
        sleep 0.2
    done
    grep -qF "the first picture is up" "$log" || fail "the installed game showed nothing"
    kill -TERM "$game"
    wait "$game" || fail "the installed game ended with status $?"
    grep -q "\"totalstars\": *40" "$progress/settings.json" || fail "the player's progress was not found: $(<"$progress/settings.json")"
fi
[[ -z $(find "$share/games/quorvane" -name 'settings*') ]] || fail "the progress was saved among the game's files"

((${#left_out[@]} == 0)) || exit "$skipped"
