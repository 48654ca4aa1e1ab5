#!/usr/bin/python3
"""Builds every picture, sheet, particle definition, sound and font from the sources in art/.

A source is any module here with an `assets()` function. An asset is rebuilt when its module, a module
that it imports, or a data file that one of them lists in `INPUTS` has changed.
"""

import argparse
import ast
import concurrent.futures
import filecmp
import fnmatch
import functools
import hashlib
import importlib
import multiprocessing
import os
import shutil
import sys
import tempfile
import time
from pathlib import Path

sys.dont_write_bytecode = True
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
os.environ.setdefault("OMP_NUM_THREADS", "1")
ART = Path(__file__).resolve().parent

jobs = []  # (asset, its folder in the cache); filled before the workers fork
PROGRESS_SECONDS = 3  # the longest without a line while assets build, so that a first build never looks stuck


def module_name(path):
    return ".".join(path.relative_to(ART).with_suffix("").parts)


@functools.cache
def imports_of(path):
    names = set()
    for node in ast.walk(ast.parse(path.read_text())):
        if isinstance(node, ast.Import):
            names.update(alias.name for alias in node.names)
        elif isinstance(node, ast.ImportFrom):
            if node.level:
                sys.exit(f"{path}: import by full name, so that the builder can follow it")
            names.update([node.module], (f"{node.module}.{alias.name}" for alias in node.names))
    return {file for name in names if (file := ART / (name.replace(".", "/") + ".py")).exists()}


def fingerprint(path):
    sources, pending = set(), {path}
    while pending:
        sources |= pending
        pending = set().union(*map(imports_of, pending)) - sources
    digest = hashlib.sha256()
    for source in sorted(sources):
        for file in [source, *getattr(importlib.import_module(module_name(source)), "INPUTS", [])]:
            digest.update(Path(file).read_bytes())
    return digest.hexdigest()[:16]


def find_assets():
    owners = {}
    for path in sorted(ART.rglob("*.py")):
        if "\ndef assets(" not in path.read_text():
            continue
        version = fingerprint(path)
        for asset in importlib.import_module(module_name(path)).assets():
            if owners.setdefault(asset.name, path) != path:
                sys.exit(f"{asset.name} is made by both {owners[asset.name]} and {path}")
            yield asset, version


def build_one(index):
    asset, folder = jobs[index]
    scratch = Path(tempfile.mkdtemp(dir=folder.parent))
    asset.build(scratch)
    try:
        scratch.rename(folder)
    except OSError:  # another build that shares the cache got there first
        shutil.rmtree(scratch)
    return asset.name


def build_all(workers):
    print(f"assets: building {len(jobs)}", flush=True)
    started = last = time.monotonic()
    # A worker killed from outside (the out-of-memory killer, say) breaks the whole pool, and the build stops saying
    # so; a pool of multiprocessing's would wait for the lost asset for ever. What was finished stays in the cache.
    context = multiprocessing.get_context("fork")
    with concurrent.futures.ProcessPoolExecutor(workers, mp_context=context) as pool:
        pending = {pool.submit(build_one, index) for index in range(len(jobs))}
        done, latest = 0, ""
        while pending:
            timeout = max(0.1, PROGRESS_SECONDS - (time.monotonic() - last))
            finished, pending = concurrent.futures.wait(pending, timeout, concurrent.futures.FIRST_COMPLETED)
            for future in finished:
                try:
                    latest = f", last {future.result()}"
                except concurrent.futures.process.BrokenProcessPool:
                    sys.exit(f"assets: a builder's process ended before its asset was made ({done} of {len(jobs)} "
                             "made and kept); run the build again, with fewer jobs if memory ran out")
                done += 1
            now = time.monotonic()
            if now - last >= PROGRESS_SECONDS or not pending:
                print(f"assets: {done}/{len(jobs)} after {now - started:.0f} s{latest}", flush=True)
                last = now


def publish(folders, out, prune):
    wanted = {out / f.relative_to(folder): f for folder in folders for f in folder.rglob("*") if f.is_file()}
    for target, source in wanted.items():
        if not (target.exists() and filecmp.cmp(source, target)):
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, target)
    if prune:
        for stale in [f for f in out.rglob("*") if f.is_file() and f not in wanted]:
            stale.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ART.parent / "build" / "Resources")
    parser.add_argument("--cache", type=Path, default=os.environ.get("QUORVANE_ART_CACHE"),
                        help="where finished assets are kept (default: art-cache beside the output)")
    parser.add_argument("--only", nargs="+", metavar="PATTERN", help="build just the assets with these names")
    parser.add_argument("-j", "--jobs", type=int, default=os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL"))
    options = parser.parse_args()
    cache = options.cache or options.out.parent / "art-cache"
    cache.mkdir(parents=True, exist_ok=True)

    folders = []
    for asset, version in find_assets():
        if options.only and not any(fnmatch.fnmatch(asset.name, pattern) for pattern in options.only):
            continue
        folders.append(cache / f"{asset.name.replace('/', '_')}-{version}")
        if not folders[-1].exists():
            jobs.append((asset, folders[-1]))

    if jobs:
        build_all(options.jobs)
    options.out.mkdir(parents=True, exist_ok=True)
    publish(folders, options.out, prune=not options.only)


if __name__ == "__main__":
    main()
