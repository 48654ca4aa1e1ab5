#!/usr/bin/env bash
# The fill built for ARM64 from the game's own sources with Debian's cross compiler, and its span tests run under
# user-mode emulation. Where the cross tools are not installed (packages-test.txt lists them), it says which are
# missing and exits 77, which ctest counts as skipped.
# Usage: tools/arm64_spans.sh BUILD_DIR [GTEST OPTION...]
set -euo pipefail

(($#)) || { echo "usage: $0 BUILD_DIR [GTEST OPTION...]" >&2 && exit 2; }
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$1
shift

readonly compiler=aarch64-linux-gnu-g++ emulator=qemu-aarch64
# Debian's multiarch puts another architecture's libraries here, and the cross compiler's own beside its prefix.
readonly libraries=/usr/lib/aarch64-linux-gnu prefix=/usr/aarch64-linux-gnu

missing=()
command -v "$compiler" >/dev/null || missing+=("$compiler (g++-aarch64-linux-gnu)")
command -v "$emulator" >/dev/null || missing+=("$emulator (qemu-user)")
[[ -e $libraries/libgtest.a ]] || missing+=("ARM64's GoogleTest (libgtest-dev:arm64)")
[[ -e $libraries/libhwy.so ]] || missing+=("ARM64's Highway (libhwy-dev:arm64)")
if ((${#missing[@]})); then
    printf 'No ARM64 build here, for want of:\n' >&2
    printf '  %s\n' "${missing[@]}" >&2
    exit 77
fi

# The fill and what it needs, and its tests, as the game and quorvane-tests compile them. SpanTest.cpp tries the
# bands too.
sources=(engine/render/fill/Span.cpp engine/render/fill/Bands.cpp engine/render/Image.cpp
    tests/engine/render/fill/SpanTest.cpp)
for optional in engine/render/fill/InstructionSet.cpp engine/Log.cpp engine/MutedStderr.cpp \
    tests/engine/render/fill/InstructionSetTest.cpp; do
    [[ ! -e $root/$optional ]] || sources+=("$optional")
done

launcher=()
command -v ccache >/dev/null && launcher=(ccache)
mkdir -p "$out"
objects=()
for source in "${sources[@]}"; do
    object=$out/$(basename "${source%.cpp}").o
    "${launcher[@]}" "$compiler" -std=c++20 -O2 -ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers \
        -Werror -I"$root" -I"$root/tests" -c "$root/$source" -o "$object"
    objects+=("$object")
done
"$compiler" "${objects[@]}" -pthread -Wl,--as-needed -lgtest_main -lgtest -lhwy -o "$out/span-tests"

# The bands' threads wait on each other without end under the emulator; they are no part of the fill.
"$emulator" -L "$prefix" "$out/span-tests" --gtest_filter='-BandsTest.*' "$@"
