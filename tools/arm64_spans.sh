#!/usr/bin/env bash
# The fill built for ARM64 from the game's own sources with Debian's cross compiler, and its span tests run under
# user-mode emulation. ARM64's GoogleTest and Highway are those that ./test.sh unpacks in build/foreign/arm64, or
# where they are installed for ARM64 beside this machine's own. Where something is missing (packages-test.txt lists
# it), it says what and exits 77, which ctest counts as skipped.
# Usage: tools/arm64_spans.sh BUILD_DIR [GTEST OPTION...]
set -euo pipefail

(($#)) || { echo "usage: $0 BUILD_DIR [GTEST OPTION...]" >&2 && exit 2; }
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$1
shift

readonly compiler=aarch64-linux-gnu-g++ emulator=qemu-aarch64
# The cross compiler's own libraries are beside its prefix; ARM64's packages put theirs in its multiarch folder.
readonly prefix=/usr/aarch64-linux-gnu unpacked=$root/build/foreign/arm64
libraries=/usr/lib/aarch64-linux-gnu
found=()
if [[ -e $unpacked$libraries/libgtest.a ]]; then
    found=(-isystem "$unpacked/usr/include")
    libraries=$unpacked$libraries
fi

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

# The span and what it needs, and its tests at each instruction set, as the game and quorvane-tests compile them: the
# pixels, and that each set fills with its own form. The bands' test is left out: under the emulator their threads
# wait on each other without end, and they hold no code of an instruction set's own.
sources=(engine/render/fill/Span.cpp engine/render/fill/InstructionSet.cpp engine/render/Image.cpp engine/Log.cpp
    engine/MutedStderr.cpp tests/engine/render/fill/SpanTest.cpp tests/engine/render/fill/InstructionSetTest.cpp)

launcher=()
command -v ccache >/dev/null && launcher=(ccache)
mkdir -p "$out"
objects=()
for source in "${sources[@]}"; do
    object=$out/$(basename "${source%.cpp}").o
    "${launcher[@]}" "$compiler" -std=c++20 -O2 -ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers \
        -Werror "${found[@]}" -I"$root" -I"$root/tests" -c "$root/$source" -o "$object"
    objects+=("$object")
done
"$compiler" "${objects[@]}" -pthread -Wl,--as-needed -L"$libraries" -Wl,-rpath,"$libraries" -lgtest_main -lgtest -lhwy \
    -o "$out/span-tests"

"$emulator" -L "$prefix" "$out/span-tests" "$@"
