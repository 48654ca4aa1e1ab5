#!/usr/bin/env bash
# on_cores.sh N COMMAND [ARG...]: runs COMMAND on the first N of the cores that this process may run on, as on a
# machine of N cores.
set -euo pipefail

cores=$(python3 -c 'import os, sys; print(",".join(map(str, sorted(os.sched_getaffinity(0))[:int(sys.argv[1])])))' "$1")
exec taskset -c "$cores" "${@:2}"
