#!/usr/bin/env bash
# Runs clang-tidy on all sources, a folder at a time, or only on the folders named: tools/tidy.sh hud mechanics
source "$(dirname "$0")/setup.sh"
cd "$root"

command -v run-clang-tidy >/dev/null || fail "This needs the package clang-tidy."

# A configuration of its own, because clang cannot read GCC's precompiled headers. Nothing is built there.
cmake --preset release -B build/tidy --log-level=WARNING -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
    -DCMAKE_UNITY_BUILD=ON >/dev/null
run-clang-tidy -p build/tidy -quiet -j "$CMAKE_BUILD_PARALLEL_LEVEL" "$@"
