#!/usr/bin/env bash
# Runs a program on a display of its own, which goes when it ends: own_display.sh [--depth BITS] PROGRAM [ARGUMENT...]
set -euo pipefail

source "$(dirname "$0")/scratch.sh"
need Xvfb
depth=24
if [[ ${1:-} == --depth ]]; then
    depth=$2
    shift 2
fi
start_display 1100x1600x$depth
"$@"
