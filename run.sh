#!/usr/bin/env bash
# Installs what is missing, builds the game and its assets, and starts it. Options go to the game; try --help.
source "$(dirname "$0")/tools/setup.sh"

install_packages
build release quorvane assets
exec "$root/build/quorvane" "$@"
