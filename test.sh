#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests, needing no display or sound device.
# Options go to ctest: ./test.sh -R Settings
source "$(dirname "$0")/tools/setup.sh"

install_packages packages-test.txt
# A build that ./run.sh began has no tests yet. With QUORVANE_WERROR=ON, warnings are errors, in build/strict.
configuration=(-DQUORVANE_TESTS=ON -DQUORVANE_JNI=ON)
preset=$(tested_preset)
build "$preset"
run_tests "$preset" "$@"
