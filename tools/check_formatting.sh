#!/usr/bin/env bash
# Checks that clang-format would change none of the project's C++ files, and names those it would.
source "$(dirname "$0")/setup.sh"
cd "$root"

# The files that git tracks; in a copy without a repository, as an archive unpacks, every one but the build folders'.
if [[ -e .git ]] && command -v git >/dev/null; then
    git ls-files -z '*.cpp' '*.h'
else
    find . \( -name .git -o -path ./build -o -path './build-*' -o -path ./.cache \) -prune -o \
        -type f \( -name '*.cpp' -o -name '*.h' \) -print0
fi | xargs -0 -r -n 50 -P "$CMAKE_BUILD_PARALLEL_LEVEL" clang-format --dry-run --Werror
