#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests, needing no display or sound device.
# Options go to ctest: ./test.sh -R Settings
source "$(dirname "$0")/tools/setup.sh"

install_packages
build release
run_tests release "$@"
