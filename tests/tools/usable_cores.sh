#!/usr/bin/env bash
# usable_cores of tools/setup.sh, over a control group's files laid out in a folder of the test's own as they lie
# below "/": usable_cores.sh SOURCE_FOLDER. A quota on a group above the process's own bounds it too.
set -euo pipefail

source "$1/tools/setup.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cores=$(nproc)

# expect CORES WHAT: usable_cores over what is laid out now says CORES, or all the affinity's where it allows fewer.
expect() {
    local want=$1 got
    ((want < cores)) || want=$cores
    got=$(usable_cores "$work")
    [[ $got == "$want" ]] || { echo "FAILED: $2: $got cores, not $want"; exit 1; }
    echo "$2: $got"
}

mkdir -p "$work/proc/self" "$work/sys/fs/cgroup/user.slice/game.scope"
echo "0::/user.slice/game.scope" >"$work/proc/self/cgroup"
scope=$work/sys/fs/cgroup/user.slice/game.scope/cpu.max slice=$work/sys/fs/cgroup/user.slice/cpu.max
echo "max 100000" >"$scope"
expect "$cores" "no quota"
echo "200000 100000" >"$slice"
expect 2 "two cores on the parent, none on the group"
echo "150000 100000" >"$scope"
expect 2 "a core and a half on the group, two on the parent"
echo "100000 100000" >"$slice"
echo "100000 100000" >"$work/sys/fs/cgroup/cpu.max"
echo "300000 100000" >"$scope"
expect 1 "the least of the group's, its parent's and the root's"
