#!/usr/bin/env bash
# The formatting check in a copy of the project that has no repository, as an archive unpacks:
# formatting_without_repository.sh SOURCE_FOLDER. It checks the sources, names one that is badly formatted, and leaves
# out what lies in the build folders.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy=$work/quorvane
mkdir -p "$copy/tools" "$copy/engine" "$copy/build/strict"
cp "$1/.clang-format" "$copy/"
cp "$1/tools/setup.sh" "$1/tools/check_formatting.sh" "$copy/tools/"
cp "$1/engine/Geometry.h" "$1/engine/Geometry.cpp" "$copy/engine/"
# A build folder's generated files follow no style of ours.
printf 'int  generated ( ) ;\n' >"$copy/build/strict/generated.cpp"

# check passes|fails WHAT: runs the check, which must end as said.
check() {
    local passed=passes
    out=$("$copy/tools/check_formatting.sh" 2>&1) || passed=fails
    echo "$out"
    [[ $passed == "$1" ]] || { echo "FAILED: $2"; exit 1; }
}

check passes "a copy whose sources are formatted does not pass"
printf 'int  badly ( ) ;\n' >"$copy/engine/Badly.h"
check fails "a badly formatted source passes"
[[ $out == *engine/Badly.h* ]] || { echo "FAILED: the check does not name the badly formatted file"; exit 1; }
