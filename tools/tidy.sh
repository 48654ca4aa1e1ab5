#!/usr/bin/env bash
# Runs clang-tidy on all sources, or only on those below the folders named, by path or by name:
# tools/tidy.sh proj.desktop Classes/hud mechanics
source "$(dirname "$0")/setup.sh"
cd "$root"

command -v run-clang-tidy >/dev/null || fail "This needs the package clang-tidy."

# A configuration of its own, because clang cannot read GCC's precompiled headers. Nothing is built there.
cmake --preset release -B build/tidy --log-level=WARNING -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
    -DCMAKE_UNITY_BUILD=ON >/dev/null

# Most sources are compiled inside a unity file whose name says nothing of where they lie, so the folders pick the
# compiled files that hold a source below them; a folder that holds none is a mistake, not an empty check.
if (($#)); then
    # Through a variable, so that a folder with no source ends the script rather than only its own list.
    list=$(python3 - "$root" "$@" <<'PY'
import json, re, sys
from pathlib import Path

root, folders = Path(sys.argv[1]), [f.strip("/") for f in sys.argv[2:]]
found = {folder: False for folder in folders}
for entry in json.loads((root / "build/tidy/compile_commands.json").read_text()):
    compiled = Path(entry["file"])
    text = compiled.read_text() if compiled.suffix == ".cxx" else ""
    sources = [compiled, *map(Path, re.findall(r'^#include "(.+)"$', text, re.M))]
    places = ["/" + str(s.relative_to(root)) for s in sources if s.is_relative_to(root)]
    hits = [f for f in folders if any(f"/{f}/" in place for place in places)]
    for folder in hits:
        found[folder] = True
    if hits:
        print("^" + re.escape(str(compiled)) + "$")
missing = [f for f, hit in found.items() if not hit]
if missing:
    sys.exit("No source that is compiled lies below " + ", ".join(missing))
PY
    ) || exit 1
    mapfile -t compiled <<<"$list"
    set -- "${compiled[@]}"
fi
run-clang-tidy -p build/tidy -quiet -j "$CMAKE_BUILD_PARALLEL_LEVEL" "$@"
