#!/usr/bin/env bash
# ./run.sh twice, in a small project of the game's layout that it builds as it builds the game:
# quiet_when_current.sh SOURCE_FOLDER. The first start shows the build's steps, and says what it is doing where they
# are slow to come, the second, on a build that is current, only the game's own lines, and a build that fails shows why.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy=$work/quorvane
mkdir -p "$copy/tools" "$copy/src"
cp "$1/run.sh" "$1/CMakePresets.json" "$copy/"
cp "$1/tools/setup.sh" "$copy/tools/"
echo "# nothing to install" >"$copy/packages.txt"
# Sources found by a glob make the build check its folders on every start, as the game's do.
cat >"$copy/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(Small LANGUAGES CXX)
option(QUORVANE_WERROR "" OFF)
option(QUORVANE_TESTS "" ON)
option(QUORVANE_JNI "" ON)
file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/*.cpp)
add_executable(quorvane ${sources})
# A first configure and a first build whose steps print nothing for longer than a start may keep silent, as a compiler
# check and a precompiled header do on a small machine.
if(NOT slept)
    execute_process(COMMAND sleep 7)
    set(slept ON CACHE INTERNAL "")
endif()
add_custom_command(OUTPUT slow.stamp COMMAND sleep 7 COMMAND ${CMAKE_COMMAND} -E touch slow.stamp)
add_custom_target(assets DEPENDS slow.stamp)
CMAKE
cat >"$copy/src/main.cpp" <<'CPP'
#include <cstdio>
int main() { std::puts("the game's own line"); }
CPP

# start WHAT: a start that must succeed, and what it printed.
start() {
    out=$("$copy/run.sh" 2>&1) || { echo "$out"; echo "FAILED: $1"; exit 1; }
    echo "$out"
}

start "the first start failed"
[[ $out == *"Building CXX object"* && $out == *"the game's own line" ]] ||
    { echo "FAILED: the first start did not show its build's steps and then the game"; exit 1; }
[[ $out == *"... still configuring ("* && $out == *"... still building ("* ]] ||
    { echo "FAILED: the first start kept silent while it configured or built"; exit 1; }
start "the second start failed"
[[ $out == "the game's own line" ]] || { echo "FAILED: the second start showed more than the game's own line"; exit 1; }

echo 'int main() { return missing; }' >"$copy/src/main.cpp"
if out=$("$copy/run.sh" 2>&1); then
    echo "$out"
    echo "FAILED: a build that fails started the game"
    exit 1
fi
echo "$out"
[[ $out == *missing*"was not declared"* ]] || { echo "FAILED: a build that fails does not say why"; exit 1; }
