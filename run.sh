#!/usr/bin/env bash
# Installs what is missing, builds the game and its assets, and starts it. Options go to the game; try --help.
source "$(dirname "$0")/tools/setup.sh"

install_packages
# What testing needs may be missing, so a first build leaves out the tests and the Java bridge; ./test.sh adds them.
[[ -f $root/build/CMakeCache.txt ]] || configuration=(-DQUORVANE_TESTS=OFF -DQUORVANE_JNI=OFF)
build release quorvane assets
# The game names itself in its usage line as the player called it.
exec -a "$0" "$root/build/quorvane" "$@"
