#!/usr/bin/env bash
# Runs a program on a display of its own, which goes when it ends: own_display.sh PROGRAM [ARGUMENT...]
set -euo pipefail

source "$(dirname "$0")/scratch.sh"
need Xvfb
start_display 1100x1600
"$@"
