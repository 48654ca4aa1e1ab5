#!/usr/bin/env bash
# Every instruction set fills the same pixels: a shot of the same tick, filled at every set, is the same file. Each shot
# names what filled it: a set that this processor runs fills with its own form, and a set that it does not run, a name
# that is no set's (one of them a terminal's controls, which the warning quotes) and no name at all fill with the best
# that it runs, which is found here from what the kernel says the processor has, apart from the game's own test.
# same-shot-at-every-set.sh SIM SCENE TICK
set -euo pipefail
sim=$1 scene=$2 tick=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# has FLAG...: whether the processor has every one of them.
flags=" $(grep -m1 -E '^(flags|Features)' /proc/cpuinfo | cut -d: -f2) "
has() {
    local flag
    for flag; do [[ $flags == *" $flag "* ]] || return 1; done
}
# The sets from the plainest, and the best that this processor runs. The library's AVX2 and AVX-512 forms ask for AES
# and PCLMUL too; the fill's x86-64-v2 does not.
case $(uname -m) in
x86_64)
    sets=(portable x86-64 x86-64-ssse3 x86-64-v2 x86-64-v3 x86-64-v4)
    others=(arm64)
    v3=(avx avx2 bmi1 bmi2 fma f16c abm movbe aes pclmulqdq ssse3 sse4_1 sse4_2 popcnt)
    if has "${v3[@]}" avx512f avx512bw avx512dq avx512vl; then best=x86-64-v4
    elif has "${v3[@]}"; then best=x86-64-v3
    elif has ssse3 sse4_1 sse4_2 popcnt; then best=x86-64-v2
    elif has ssse3; then best=x86-64-ssse3
    else best=x86-64; fi
    ;;
aarch64)
    sets=(portable arm64)
    others=(x86-64 x86-64-ssse3 x86-64-v2 x86-64-v3 x86-64-v4)
    best=arm64
    ;;
*)
    sets=(portable)
    others=(x86-64 arm64)
    best=portable
    ;;
esac
declare -A form=([portable]=EMU128 [x86-64]=EMU128 [x86-64-ssse3]=SSSE3 [x86-64-v2]=SSE4 [x86-64-v3]=AVX2
    [x86-64-v4]=AVX3 [arm64]=NEON)
# "controls" stands for a name that would retitle the terminal's window, were it echoed as it is.
declare -A expected=([unheld]=$best [x86-64-v9]=$best [controls]=$best)
for set in "${others[@]}"; do expected[$set]=$best; done
for set in "${sets[@]}"; do
    expected[$set]=$set
    [[ $set != "$best" ]] || break
done
for set in "${sets[@]}"; do [[ -n ${expected[$set]:-} ]] || expected[$set]=$best; done

first=""
for held in "${sets[@]}" "${others[@]}" x86-64-v9 controls unheld; do
    case $held in
    unheld) out=$(env -u QUORVANE_CPU "$sim" shot "$scene" --tick "$tick" -o "$work/$held.png" 2>"$work/$held.log") ;;
    controls)
        out=$(QUORVANE_CPU=$'\e]0;pwn\a' "$sim" shot "$scene" --tick "$tick" -o "$work/$held.png" 2>"$work/$held.log")
        ;;
    *) out=$(QUORVANE_CPU=$held "$sim" shot "$scene" --tick "$tick" -o "$work/$held.png" 2>"$work/$held.log") ;;
    esac
    filled=$(sed -n 's/.*"filledWith":"\([^"]*\)".*/\1/p' <<<"$out")
    want="${expected[$held]} ${form[${expected[$held]}]}"
    [[ $filled == "$want" ]] || { echo "FAILED: held to $held, filled with ${filled:-nothing named}, not $want"; exit 1; }
    if [[ $held == x86-64-v9 ]]; then
        grep -qF 'QUORVANE_CPU="x86-64-v9" names no instruction set' "$work/$held.log" ||
            { echo "FAILED: an unknown QUORVANE_CPU was not said on the log"; exit 1; }
    fi
    if [[ $held == controls ]]; then
        grep -qF 'QUORVANE_CPU="\x1b]0;pwn\x07" names no instruction set' "$work/$held.log" &&
            ! grep -q $'[\e\a]' "$work/$held.log" ||
            { echo "FAILED: a QUORVANE_CPU of controls was not quoted:"; cat -v "$work/$held.log"; exit 1; }
    fi
    if [[ -z $first ]]; then first=$held; continue; fi
    cmp "$work/$first.png" "$work/$held.png" || { echo "FAILED: held to $held, other pixels than $first"; exit 1; }
done
echo "$scene at tick $tick: the same file at every set, each filled with its own form up to $best"
