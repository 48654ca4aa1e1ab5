#!/usr/bin/env bash
# Times a first `./run.sh --help` in a bare Debian 12 made for it, as a new player's machine would take it: what it
# downloads, what that takes once installed, and how long installing, compiling and making the assets take.
# As root, with debootstrap: tools/first_start.sh FOLDER [JOBS]. FOLDER is made anew and left for a look.
source "$(dirname "$0")/setup.sh"

(($# >= 1)) || fail "usage: tools/first_start.sh FOLDER [JOBS]"
((EUID == 0)) || fail "Making a root folder and entering it needs root."
command -v debootstrap >/dev/null || fail "This needs the package debootstrap."
bare=$(realpath -m "$1")
jobs=${2:-2}
[[ ! -e $bare ]] || fail "$bare is there already: name a new folder."

# The same mirror as this machine's own packages come from.
mirror=$({ cat /etc/apt/sources.list.d/debian.sources /etc/apt/sources.list 2>/dev/null || true; } |
    sed -n 's/^URIs: *//p;s/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\) .*/\2/p' | head -n 1)
[[ -n $mirror ]] || fail "This machine's package sources name no mirror to make the root from."
debootstrap --variant=minbase bookworm "$bare" "$mirror" >"$bare.debootstrap.log"
# What a new player fetches: the last commit, or in a copy without a repository all of it but the build folders.
if [[ -e $root/.git ]] && command -v git >/dev/null; then
    git -C "$root" archive --format=tar --prefix=quorvane/ HEAD
else
    tar -c -C "$root" --exclude=./.git --exclude=./build --exclude='./build-*' --exclude=./.cache \
        --transform='s,^\.,quorvane,' .
fi | tar -x -C "$bare/root"
cp /etc/resolv.conf "$bare/etc/"
mount -t proc proc "$bare/proc"
trap 'umount "$bare/proc"' EXIT
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
chroot "$bare" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin CMAKE_BUILD_PARALLEL_LEVEL="$jobs" \
    /bin/bash -c 'cd /root/quorvane && TIMEFORMAT="first start: %0R s" && time ./run.sh --help' 2>&1 |
    while IFS= read -r line; do printf '%(%T)T %s\n' -1 "$line"; done >"$bare.log" ||
    fail "The first start failed; its log is $bare.log."
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
# When it began, what it fetched, when compiling and making the assets began, and when it ended.
sed -n '1p;/Need to get\|After this operation\|Bringing the\|assets: building/p' "$bare.log"
{ grep 'assets: [0-9]*/' "$bare.log" || true; } | tail -n 1
grep 'first start:' "$bare.log"
