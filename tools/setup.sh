# What run.sh, test.sh and CI share. Source it from bash.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Without these, ccache refuses every file that uses a precompiled header.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# Paths below the checkout count as relative, so that every checkout on the machine shares the cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
# usable_cores [ROOT]: the cores this process may run on (its affinity, as taskset sets it), fewer where a control
# group's quota allows less time than that, as a container's limit does: the least quota of its own group and of every
# group above it, as each bounds those below. ROOT stands for / where a test lays out files of its own.
usable_cores() {
    local root=${1:-} cores group quota period file least=""
    cores=$(nproc)
    group=$(sed -n 's/^0:://p' "$root/proc/self/cgroup" 2>/dev/null)
    group=${group%/}
    local files=() at=$group
    while :; do
        files+=("$root/sys/fs/cgroup${at}/cpu.max")
        [[ -z $at || $at == / ]] && break
        at=${at%/*}
    done
    for file in "${files[@]}"; do
        [[ -r $file ]] || continue
        read -r quota period <"$file"
        if [[ $quota =~ ^[0-9]+$ && $period =~ ^[0-9]+$ ]] && ((quota > 0 && period > 0)); then
            quota=$(((quota + period - 1) / period))
            [[ -z $least ]] || ((quota < least)) && least=$quota
        fi
    done
    if [[ -r $root/sys/fs/cgroup/cpu/cpu.cfs_quota_us ]]; then # the older hierarchy, where no limit is -1
        quota=$(<"$root/sys/fs/cgroup/cpu/cpu.cfs_quota_us") period=$(<"$root/sys/fs/cgroup/cpu/cpu.cfs_period_us")
        if [[ $quota =~ ^[0-9]+$ && $period =~ ^[0-9]+$ ]] && ((quota > 0 && period > 0)); then
            quota=$(((quota + period - 1) / period))
            [[ -z $least ]] || ((quota < least)) && least=$quota
        fi
    fi
    [[ -n $least ]] && ((least < cores)) && cores=$least
    echo "$cores"
}
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(usable_cores)}

fail() {
    printf '%s\n' "$@" >&2
    exit 1
}

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -x installed >/dev/null
}

is_debian_12() {
    grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release
}

# Where another architecture's packages that the tests name (libgtest-dev:arm64) are unpacked, each in a folder of
# its own: fetched and unpacked, never installed, so that dpkg's architectures stay as they were.
foreign_packages=$root/build/foreign

# install_packages [LIST...]: installs what is missing of packages.txt, which building and playing need, and of each
# further list, such as packages-test.txt. A list names a package a line, and another architecture's as NAME:ARCH
# (libgtest-dev:arm64), which fetch_foreign unpacks rather than installs.
install_packages() {
    local package missing=() foreign=() as_root=()
    for package in $(grep -hv '^#' "$root/packages.txt" "${@/#/$root/}"); do
        if [[ $package == *:* ]]; then
            [[ -e $foreign_packages/${package#*:}/${package%:*}.unpacked ]] || foreign+=("$package")
        else
            is_installed "$package" || missing+=("$package")
        fi
    done
    if ((${#missing[@]})); then
        # To play, the build leaves out what the testing packages serve.
        local configure="cmake --preset release" targets=""
        (($#)) || configure+=" -DQUORVANE_TESTS=OFF -DQUORVANE_JNI=OFF" targets=" --target quorvane assets"
        is_debian_12 || fail "Only on Debian 12 can this install packages. Install your system's equivalents of" \
            "  ${missing[*]}" "and build with: $configure && cmake --build --preset release$targets"
        if ((EUID != 0)); then
            command -v sudo >/dev/null || fail "There is no sudo here. As root, run: apt-get install ${missing[*]}"
            as_root=(sudo)
        fi
        local packages=packages
        ((${#missing[@]} == 1)) && packages=package
        echo "Installing ${#missing[@]} missing $packages: ${missing[*]}"
        "${as_root[@]}" apt-get update
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
    fi
    ((${#foreign[@]} == 0)) || ! is_debian_12 || fetch_foreign "${foreign[@]}"
}

# fetch_foreign NAME:ARCH...: fetches each package of another architecture from this machine's package sources, with
# an index of that architecture's packages of its own, and unpacks it below foreign_packages/ARCH. Nothing of the
# machine's package state changes, and it needs no root: adding the architecture to dpkg's, as installing would, makes
# every later `apt-get update` fetch its indexes, and fail on a source that does not carry it. Where a package cannot
# be fetched, it says so and goes on; what needs it is skipped.
fetch_foreign() {
    local package architecture names state options
    for architecture in $(printf '%s\n' "${@#*:}" | sort -u); do
        names=()
        for package in "$@"; do
            [[ ${package#*:} != "$architecture" ]] || names+=("${package%:*}")
        done
        echo "Fetching ${#names[@]} $architecture packages, to be unpacked in build/foreign/$architecture: ${names[*]}"
        state=$(mktemp -d)
        mkdir -p "$state/lists/partial" "$state/cache/archives/partial" "$state/packages"
        : >"$state/status"
        options=(-o "APT::Architecture=$architecture" -o "APT::Architectures::=$architecture"
            -o "Dir::State::Lists=$state/lists" -o "Dir::Cache=$state/cache" -o "Dir::State::status=$state/status"
            -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)")
        if apt-get "${options[@]}" update -qq &&
            (cd "$state/packages" && apt-get "${options[@]}" download -qq "${names[@]}"); then
            mkdir -p "$foreign_packages/$architecture"
            for package in "${names[@]}"; do
                dpkg-deb --extract "$state/packages/${package}_"*.deb "$foreign_packages/$architecture" &&
                    touch "$foreign_packages/$architecture/$package.unpacked"
            done
        else
            echo "Could not fetch the $architecture packages; the tests that need them are skipped." >&2
        fi
        rm -rf "$state"
    done
}

# Further cache settings for `build`, such as -DQUORVANE_TESTS=OFF.
configuration=()

# The preset that the tests build and run: with QUORVANE_WERROR=ON in the environment, the one whose warnings are
# errors. It has a folder of its own, since flags switched back and forth in one folder compile everything each time:
# the precompiled header is made anew, never the same byte for byte, so that ccache knows none of what includes it.
# Any of CMake's words for true will do, in any case: QUORVANE_WERROR=1 must not let warnings pass unnoticed.
tested_preset() {
    local werror=${QUORVANE_WERROR:-}
    case ${werror^^} in
    1 | ON | YES | Y | TRUE) echo strict ;;
    *) echo release ;;
    esac
}

# What `build` puts between configuring and building, for `progress` to follow; it is never shown.
readonly build_begins=$'\x1f'"the build begins"
# The most seconds that a start goes without saying what it is doing: a first configure and the first compiles print
# nothing for tens of seconds on a small machine.
readonly quiet_seconds=5

# progress HEADING: passes a build's output on, but for the lines that say there was nothing to do, and heads it with
# HEADING if anything is left. On a terminal the build's steps take one line, each over the last, as ninja shows them.
# Where nothing is said for a few seconds, it says what is still going on.
progress() {
    local line heading=$1 size="" width=0 over="" phase=configuring partial="" status began=$SECONDS
    [[ ! -t 1 ]] || { size=$(stty size <&3 2>/dev/null) || true; } 3<&1
    [[ $size =~ ^[0-9]+\ ([0-9]+)$ ]] && width=${BASH_REMATCH[1]}
    while :; do
        status=0
        IFS= read -r -t "$quiet_seconds" line || status=$?
        if ((status > 128)); then # nothing said for a while; a line begun stays begun
            partial+=$line
            line="... still $phase ($((SECONDS - began)) s so far)"
        else
            line=$partial$line partial=""
            ((status == 0)) || [[ -n $line ]] || break
            case $line in
            "$build_begins") phase=building && continue ;;
            *'Re-checking globbed directories...' | 'ninja: no work to do.') continue ;;
            esac
        fi
        [[ -z $heading ]] || { echo "$heading"; heading=""; }
        if ((width > 1)) && [[ $line =~ ^(\[[0-9]+/[0-9]+\]\ |\.\.\.\ still\ ) ]]; then
            printf '\r%s\e[K' "${line:0:width-1}"
            over=1
        else
            [[ -z $over ]] || { echo; over=""; }
            printf '%s\n' "$line"
        fi
    done
    [[ -z $over ]] || echo
}

# build PRESET [TARGET...]: brings the preset's build up to date, and says nothing if it was.
build() (
    cd "$root"
    { cmake --preset "$1" --log-level=WARNING "${configuration[@]}" >/dev/null && echo "$build_begins" &&
        cmake --build --preset "$1" ${2:+--target "${@:2}"}; } 2>&1 | progress "Bringing the $1 build up to date"
)

# run_tests PRESET [CTEST OPTION...]
run_tests() (
    cd "$root"
    ctest --preset "$1" --parallel "$CMAKE_BUILD_PARALLEL_LEVEL" "${@:2}"
)
