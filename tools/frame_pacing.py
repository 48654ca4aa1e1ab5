#!/usr/bin/python3
"""Frame pacing on a small machine: every level and screen of the game on a few cores, its frames filled on the
processor by its own fill, beside caveexpress in the same run, each timed from outside by what it presents.

    tools/frame_pacing.py --parallel 6              # the whole sweep: all levels and screens, about 10 minutes
    tools/frame_pacing.py 70 134 title --runs 3     # some scenes, three times each
    tools/frame_pacing.py --game A --game B 70      # two builds taking turns

Each scene runs on a display of its own (Xvfb, 640 x 960 windows unless --window), pinned with taskset to --cores
cores, dummy sound and a fresh home. The game fills its frames on as many threads as the cores it is pinned to;
caveexpress's software rasteriser is given as many threads (LP_NUM_THREADS, unless --lp-threads says otherwise or 0
leaves it unset). A preloaded library (tools/present_clock.c, built on first use) notes every present, ours and
caveexpress's alike. After --settle seconds from the moment the scene is up (its first present, or the click that
brought it), --seconds of presents count, or for a level named N:end (33:end), which the whole sweep adds, the level
left to end by itself, up to 2 s after its game-over panel: a late frame is a gap of over 25 ms between two presents,
and the worst gap is the longest of them. CPU is the whole process's (the X server not counted), 100 being one core,
and CPU a frame is that over the frames presented, which a busy machine moves far less than their pace. Waiting for a
core is how long its threads were ready to run and found their cores taken, by the machine's other work or by each
other, 100 being one core's worth. By the game's log, each row also says how much of the counted time its frames were
drawn at the window's pixels, and the least share of the window's side that they were drawn at.

The title, a level (--level N) and the comic (a fresh save) open directly; the star map, the three level selections
and the store are reached with clicks from the title, as a player reaches them. A level with a tutorial opens on it.
caveexpress (opened on its first map) runs at the start, every --peer-every scenes and at the end; its median CPU is
what each row's ratio is to. With --parallel K, K scenes run at once, each on its own cores and display, so that
the sweep takes minutes; the output says so, since what K runs share (memory, the X servers) can disturb them.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

import measure_window as window

WAITING = "waiting for a core"
WORST_AIM_MS = 50
LATE_AIM_PERCENT = 2
CPU_AIM_RATIO = 1.3
CLICK_SCENES = {
    # name: the clicks from the title, each as (the log line that it brings, where it goes in the window)
    "starmap": [window.WALK[1]],
    "void": [window.WALK[1], window.WALK[2]],
    "turbulent": [window.WALK[1], ("Turbulent Space Selected", (0.208, 0.229))],
    "solar": [window.WALK[1], ("drag", ((0.5, 0.25), (0.5, 0.85))), ("Solar System Selected", (0.604, 0.45))],
    "store": [("", (0.852, 0.88))],
}
NAMES = {"title": "title", "starmap": "star map", "void": "The Void's level selection",
         "turbulent": "Turbulent Space's level selection", "solar": "the Solar System's level selection",
         "store": "the store", "comic": "the comic (a fresh start)", "caveexpress": "caveexpress, its first map"}
SCREENS = ["title", "starmap", "void", "turbulent", "solar", "store", "comic"]
# A level left to end by itself, counted until a little after its game-over panel shows: the only row of the whole
# sweep that sees a run's end, which the other rows' seconds never reach.
TO_THE_END = ":end"
LEFT_TO_END = ["33" + TO_THE_END]
RUN_ENDED = "event GameOver"
AFTER_THE_END_SECONDS = 2
# The game's log, each line after the milliseconds since it started: its first present, and each change of the share
# of the window's side that its frames are drawn at (at the window's pixels until the first).
FIRST_PICTURE = re.compile(r"^\s*([\d.]+) ms\s+the first picture is up")
SIDE_CHANGE = re.compile(r"^\s*([\d.]+) ms\s+frames are drawn at ([\d.]+) of the window's side")


def build_preload(folder):
    source = Path(__file__).parent / "present_clock.c"
    library = folder / "present_clock.so"
    if not library.exists() or library.stat().st_mtime < source.stat().st_mtime:
        folder.mkdir(parents=True, exist_ok=True)
        subprocess.run(["cc", "-O2", "-shared", "-fPIC", str(source), "-o", str(library), "-ldl"], check=True)
    return library


def levels(game):
    """The game's own list of levels, from what it says of one that is not."""
    said = subprocess.run([str(game), "--level", "0"], capture_output=True, text=True).stderr
    runs = re.search(r"the levels are (.*)", said)[1].replace(" and ", ", ").split(", ")
    numbers = []
    for run in runs:
        first, _, last = run.partition("-")
        numbers += range(int(first), int(last or first) + 1)
    return [str(number) for number in numbers]


def tutorials(top):
    """The levels that open on a tutorial, by their sources."""
    found = set()
    for source in (top / "Classes/levels").rglob("*.cpp"):
        text = source.read_text()
        if re.search(r"\.tutorial = [0-9]", text):
            found.update(re.findall(r"DECLARE_LEVEL\(\w+, ([0-9]+)\)", text))
    return found


class Cores:
    """Disjoint sets of cores, handed to one scene at a time."""

    def __init__(self, per_scene, sets):
        usable = sorted(os.sched_getaffinity(0))
        if per_scene * sets > len(usable):
            raise SystemExit(f"{sets} sets of {per_scene} cores need more than the {len(usable)} cores usable here")
        self.free = [usable[len(usable) - per_scene * (i + 1):len(usable) - per_scene * i] for i in range(sets)]
        self.lock = threading.Lock()

    def take(self):
        with self.lock:
            return self.free.pop()

    def give(self, cores):
        with self.lock:
            self.free.append(cores)


def thread_seconds(pid):
    """CPU seconds of each of a process's threads, by name, the numbers in names folded; and under the key WAITING,
    the seconds that its threads were ready to run and waited for a core, which the machine's other work takes."""
    seconds = {WAITING: 0}
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            text = (task / "stat").read_text()
            waited = int((task / "schedstat").read_text().split()[1]) / 1e9
        except OSError:
            continue
        name = re.sub(r"[0-9]+", "N", text[text.index("(") + 1:text.rindex(")")])
        fields = text.rsplit(")", 1)[1].split()
        seconds[name] = seconds.get(name, 0) + (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
        seconds[WAITING] += waited
    return seconds


def reach(game, clicks):
    """Clicks from the title to the scene, and waits until it takes touches."""
    scenes = "the scene takes touches"
    game.await_line(scenes)
    for message, place in clicks:
        seen = game.logged(scenes)
        if message == "drag":
            drag(game, *place)
            time.sleep(1)
            continue
        if message:
            game.await_line(message, act=lambda: game.click(*place))
            game.await_line(scenes, seen + 1)
        else:
            game.await_line(scenes, seen + 1, act=lambda: game.click(*place))


def drag(game, start, end):
    env = game.display.environment(game.home.name)
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quorvane$"], env=env, capture_output=True,
                         text=True).stdout.split()
    width, height = game.window
    steps = 20
    command = ["xdotool", "mousemove", "--window", ids[0], str(round(start[0] * width)),
               str(round(start[1] * height)), "mousedown", "1"]
    for i in range(1, steps + 1):
        x = start[0] + (end[0] - start[0]) * i / steps
        y = start[1] + (end[1] - start[1]) * i / steps
        command += ["mousemove", "--window", ids[0], str(round(x * width)), str(round(y * height)), "sleep", "0.02"]
    subprocess.run(command + ["sleep", "0.3", "mouseup", "1"], env=env, check=True)


def run_scene(game, scene, options, cores, preload):
    """One scene on its own display and cores: its frames, late ones, worst gap, CPU and threads' CPU."""
    size = tuple(int(side) for side in options.window.split("x"))
    folder = tempfile.TemporaryDirectory()
    presents = Path(folder.name) / "presents"
    environment = {"LD_PRELOAD": str(preload), "PRESENT_CLOCK": str(presents)}
    # Only caveexpress draws with the software rasteriser's threads: the game fills its frames on threads of its
    # own, one for each core that it may run on, and lets the rasteriser go.
    if options.lp_threads != 0 and scene == "caveexpress":
        environment["LP_NUM_THREADS"] = str(options.lp_threads or len(cores))
    display = window.Display(size, ["taskset", "-c", ",".join(map(str, cores))], environment)
    level, to_the_end = scene.removesuffix(TO_THE_END), scene.endswith(TO_THE_END)
    try:
        if scene == "caveexpress":
            program = window.Peer(display)
        elif scene == "comic":
            program = window.Game(display, game)
        elif scene in CLICK_SCENES or scene == "title":
            program = window.Game(display, game, save=window.TITLE_SAVE)
        else:
            program = window.Game(display, game, "--level", level, save=window.TITLE_SAVE)
        with program:
            if scene in CLICK_SCENES:
                reach(program, CLICK_SCENES[scene])
            time.sleep(options.settle)
            start, cpu_before = time.monotonic_ns() // 1000, program.cpu_seconds()
            threads_before = thread_seconds(program.process.pid)
            if to_the_end:
                program.await_line(RUN_ENDED)
                time.sleep(AFTER_THE_END_SECONDS)
            else:
                time.sleep(options.seconds)
            program.require_alive()
            end, cpu_after = time.monotonic_ns() // 1000, program.cpu_seconds()
            threads_after = thread_seconds(program.process.pid)
            scenes_reached = sum(message != "drag" for message, _ in CLICK_SCENES.get(scene, []))
            if scene in CLICK_SCENES and program.logged("the scene takes touches") > scenes_reached + 1:
                raise SystemExit(f"{scene}: a click went further than the scene")
    finally:
        display.close()
    stamps = [int(line) for line in presents.read_text().split()]
    folder.cleanup()
    counted = [stamp for stamp in stamps if start <= stamp <= end]
    gaps = [(b - a) / 1000 for a, b in zip(counted, counted[1:])]
    late = sum(gap > window.LATE_MS for gap in gaps)
    sides = sides_drawn(program.lines, stamps[0], start, end) if stamps and scene != "caveexpress" else None
    counted_seconds = (end - start) / 1e6
    return {"frames": len(counted), "late": 100 * late / max(1, len(gaps)), "worst": max(gaps, default=0),
            "sides": sides, "seconds": counted_seconds,
            "cpu": 100 * (cpu_after - cpu_before) / counted_seconds,
            "threads": {name: 100 * (seconds - threads_before.get(name, 0)) / counted_seconds
                        for name, seconds in threads_after.items()}}


def sides_drawn(lines, first_present, start, end):
    """Of the counted time (microseconds of the presents' clock), the share in which the game drew its frames at the
    window's pixels, and the least share of the window's side that it drew at; None where its log does not say."""
    first = next((float(found[1]) for line in lines if (found := FIRST_PICTURE.search(line))), None)
    if first is None:
        return None
    offset = first_present - first * 1000  # the log's milliseconds on the presents' clock
    changes = [(float(found[1]) * 1000 + offset, float(found[2])) for line in lines
               if (found := SIDE_CHANGE.search(line))]
    side, at, whole, least = 1.0, start, 0.0, 1.0
    for when, new_side in changes + [(end, None)]:
        if when > start:
            span = min(when, end) - at
            whole += span if side == 1.0 else 0
            least = min(least, side)
            at = min(when, end)
        if when >= end:
            break
        side = new_side
    return {"whole": whole / max(1, end - start), "least": least}


def cpu_a_frame(row, options):
    """Milliseconds of CPU for each frame presented: what a frame costs, which the machine's load moves less than
    the frames' pace."""
    return row["cpu"] * row["seconds"] * 10 / max(1, row["frames"])


def order(scenes, games, peer_every, has_peer):
    """Each scene in each build in turn, with caveexpress at the start, every so many scenes, and at the end."""
    peer = [(None, "caveexpress")] if has_peer else []
    ordered = list(peer)
    for i, scene in enumerate(scenes, 1):
        ordered += [(game, scene) for game in games]
        if i % peer_every == 0 and i < len(scenes):
            ordered += peer
    return ordered + peer


def name_of(scene, with_tutorial):
    if scene in NAMES:
        return NAMES[scene]
    if scene.endswith(TO_THE_END):
        return f"level {scene.removesuffix(TO_THE_END)}, left to end by itself"
    return f"level {scene}" + (", on its tutorial" if scene in with_tutorial else "")


def parse_options():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("scenes", nargs="*", help="level numbers, N:end for level N left to end by itself, and "
                        + ", ".join(SCREENS) + "; all unless given, and " + ", ".join(LEFT_TO_END))
    parser.add_argument("--game", type=Path, action="append",
                        help="the game's program, build/quorvane unless given; given more than once, the builds "
                        "take turns at each scene")
    parser.add_argument("--cores", type=int, default=2, help="the cores each scene is pinned to")
    parser.add_argument("--parallel", type=int, default=1, help="scenes run at once, each on cores of its own")
    parser.add_argument("--window", default="640x960")
    parser.add_argument("--settle", type=float, default=3, help="seconds from a scene's start before counting")
    parser.add_argument("--seconds", type=float, default=12, help="seconds of presents counted")
    parser.add_argument("--runs", type=int, default=1, help="times each scene runs; its worst run is shown")
    parser.add_argument("--peer-every", type=int, default=20, help="scenes between two runs of caveexpress")
    parser.add_argument("--threads", action="store_true", help="show each row's CPU by thread")
    parser.add_argument("--lp-threads", type=int,
                        help="caveexpress's software rasteriser's threads, as many as --cores unless given; 0 leaves "
                        "LP_NUM_THREADS unset, as on a player's machine")
    return parser.parse_args()


PEER_KEY = (None, "caveexpress")


@dataclass
class Sweep:
    """What the runs measured: the rows of each (build, scene) that ran, and what failed, by task."""
    runs: int
    results: dict
    failed: list
    load_before: tuple
    load_after: tuple
    seconds: float


def measure(options, games, scenes, top):
    """Runs each scene --runs times in each build, caveexpress among them, --parallel at once."""
    preload = build_preload(top / "build")
    cores = Cores(options.cores, options.parallel)
    queue = order([scene for scene in scenes for _ in range(options.runs)], games, options.peer_every,
                  window.PEER.exists())
    load_before, started = os.getloadavg(), time.monotonic()

    def one(task):
        mine = cores.take()
        try:
            return task, run_scene(*task, options, mine, preload)
        except (SystemExit, OSError, subprocess.SubprocessError) as failure:
            return task, {"failed": str(failure).splitlines()[0] if str(failure) else type(failure).__name__}
        finally:
            cores.give(mine)

    results, failed = {}, []
    with ThreadPoolExecutor(options.parallel) as pool:
        for task, row in pool.map(one, queue):
            if "failed" in row:
                failed.append((task, row["failed"]))
            else:
                results.setdefault(task, []).append(row)
    return Sweep(len(queue), results, failed, load_before, os.getloadavg(), time.monotonic() - started)


@dataclass
class Totals:
    """The table's rows, each task's runs taken together, and what the rows come to."""
    peer_runs: list = field(default_factory=list)  # caveexpress's runs, in turn
    rows: list = field(default_factory=list)
    ours: int = 0
    late_ok: int = 0
    gap_ok: int = 0
    worst: dict = field(default_factory=dict)  # of late frames, gaps and ratios: (figure, task) of every row


def add_up(sweep, options, games, scenes):
    """Each task's runs as one row: caveexpress's the median of its runs, spread through the sweep; a scene's its
    worst run, with its most CPU and its mean CPU a frame; and the ratios of CPU to caveexpress's."""
    results = sweep.results
    totals = Totals(peer_runs=results.get(PEER_KEY, []))
    peer_cpu = statistics.median(row["cpu"] for row in totals.peer_runs) if totals.peer_runs else None
    peer_frame = statistics.median(cpu_a_frame(row, options) for row in totals.peer_runs) if totals.peer_runs else None
    tasks = [PEER_KEY] + [(game, scene) for scene in dict.fromkeys(scenes) for game in games]
    ours = [task for task in tasks if task in results and task != PEER_KEY]
    for task in tasks:
        if task not in results:
            continue
        runs = results[task]
        if task == PEER_KEY:
            row = {key: statistics.median(r[key] for r in runs) for key in ("frames", "late", "worst", "cpu")}
            row["threads"] = runs[len(runs) // 2]["threads"]
            cpu = row["cpu"]
        else:
            row = max(runs, key=lambda r: (r["late"], r["worst"]))
            cpu = max(r["cpu"] for r in runs)
        per_frame = statistics.mean(cpu_a_frame(r, options) for r in runs)
        ratio = cpu / peer_cpu if peer_cpu else None
        if task != PEER_KEY:
            totals.worst.setdefault("late", []).append((row["late"], task))
            totals.worst.setdefault("gap", []).append((row["worst"], task))
            if ratio:
                totals.worst.setdefault("ratio", []).append((ratio, task))
        sides = [r["sides"] for r in runs if r.get("sides")]
        totals.rows.append({"task": task, "runs": len(runs), "frames": row["frames"], "late": row["late"],
                            "worst": row["worst"], "cpu": cpu, "ratio": ratio, "per_frame": per_frame,
                            "frame_ratio": per_frame / peer_frame if peer_frame else None,
                            "threads": row["threads"],
                            "whole": min(side["whole"] for side in sides) if sides else None,
                            "least": min(side["least"] for side in sides) if sides else None})
    totals.ours = len(ours)
    totals.late_ok = sum(max(r["late"] for r in results[t]) <= LATE_AIM_PERCENT for t in ours)
    totals.gap_ok = sum(max(r["worst"] for r in results[t]) <= WORST_AIM_MS for t in ours)
    return totals


def print_sweep(sweep, totals, options, games, with_tutorial):
    """How the sweep ran, its table, and the rows that did worst."""
    lp_threads = "unset" if options.lp_threads == 0 else str(options.lp_threads or options.cores)
    to_the_end = any(scene.endswith(TO_THE_END) for _, scene in list(sweep.results) + [t for t, _ in sweep.failed])
    print(f"{sweep.runs} runs of {options.seconds:g} s each after {options.settle:g} s"
          + (f" (a level left to end by itself until {AFTER_THE_END_SECONDS} s after its game-over panel)"
             if to_the_end else "")
          + f", each pinned to {options.cores} cores, "
          f"caveexpress with LP_NUM_THREADS={lp_threads}, {options.window} windows, the game's frames filled on "
          f"the processor by its own fill, dummy sound; {options.parallel} at once on disjoint cores"
          + (", so that they share memory and the X servers run beside them" if options.parallel > 1 else "")
          + f"; {sweep.seconds:.0f} s in all")
    print(f"load average {sweep.load_before[0]:.1f} before, {sweep.load_after[0]:.1f} after, on {os.cpu_count()} "
          "cores")
    if sweep.load_before[0] > os.cpu_count() / 2:  # after, the load counts the sweep's own runs
        print("The machine was busy: late frames, gaps and CPU measure its load as much as the game; CPU a frame "
              "compares")
    if totals.peer_runs:
        figures = ", ".join(f"{row['late']:.1f} % and {row['cpu']:.0f}" for row in totals.peer_runs)
        print(f"caveexpress's late frames and CPU in its {len(totals.peer_runs)} runs, in turn: {figures} % of a core")
    else:
        print("caveexpress is missing: no ratios")
    print(f"Late: gaps of over {window.LATE_MS} ms between presents; the worst gap is the longest one counted; of "
          "several runs of a scene, the worst run is shown, with its most CPU and its mean CPU a frame; caveexpress's "
          "row is the median of its runs; at the window's pixels: the share of the counted time in which the game "
          "drew its frames at the window's pixels, and the least share of the window's side that it drew them at, by "
          "its log")
    print()
    print("| | frames | late | worst gap, ms | CPU, % of a core | to caveexpress's | CPU a frame, ms "
          "| to caveexpress's | waiting for a core, % | at the window's pixels | least side |"
          + (" by thread, % of a core |" if options.threads else ""))
    print("|---|---|---|---|---|---|---|---|---|---|---|" + ("---|" if options.threads else ""))

    def name(task):
        game, scene = task
        return (f"{game}: " if game and len(games) > 1 else "") + name_of(scene, with_tutorial)

    for row in totals.rows:
        threads = ""
        if options.threads:
            threads = " " + ", ".join(f"{thread} {share:.0f}" for thread, share in
                                      sorted(row["threads"].items(), key=lambda item: -item[1])
                                      if share >= 1 and thread != WAITING) + " |"
        median = f", the median of {row['runs']} runs" if row["task"] == PEER_KEY else ""
        ratio = f"{row['ratio']:.2f}" if row["ratio"] else ""
        frame_ratio = f"{row['frame_ratio']:.2f}" if row["frame_ratio"] is not None else ""
        whole = f"{100 * row['whole']:.0f} %" if row["whole"] is not None else ""
        least = f"{row['least']:.2f}" if row["least"] is not None else ""
        print(f"| {name(row['task'])}{median} | {row['frames']:.0f} | {row['late']:.1f} % | {row['worst']:.0f} "
              f"| {row['cpu']:.0f} | {ratio} | {row['per_frame']:.1f} | {frame_ratio} "
              f"| {row['threads'].get(WAITING, 0):.0f} | {whole} | {least} |" + threads)
    for task, why in sweep.failed:
        print(f"| {name(task)} | failed: {why} | | | | | | | | | |")
    worst = totals.worst
    print()
    print(f"{totals.ours} rows: {totals.late_ok} with at most {LATE_AIM_PERCENT} % late frames, {totals.gap_ok} "
          f"with no gap over {WORST_AIM_MS} ms" + (f", {sum(r <= CPU_AIM_RATIO for r, _ in worst['ratio'])} within "
                                           f"{CPU_AIM_RATIO} of caveexpress's CPU" if "ratio" in worst else "")
          + f", {sum(r['whole'] == 1 for r in totals.rows if r['task'] != PEER_KEY)} drawn at the window's pixels "
          "throughout")
    for key, what, unit in (("late", "most late frames", " %"), ("gap", "worst gap", " ms"),
                            ("ratio", "most CPU to caveexpress's", "")):
        if key in worst:
            print(f"{what}: " + ", ".join(f"{name(t)} {v:.1f}{unit}" for v, t in sorted(worst[key], reverse=True)[:5]))


def main():
    options = parse_options()
    top = Path(__file__).resolve().parent.parent
    games = options.game or [top / "build/quorvane"]
    every_level = levels(games[0])
    scenes = options.scenes or SCREENS + every_level + LEFT_TO_END
    for scene in scenes:
        if scene not in SCREENS and scene.removesuffix(TO_THE_END) not in every_level:
            raise SystemExit(f"{scene} is neither a level, a level and {TO_THE_END}, nor one of {', '.join(SCREENS)}")
    for needed in ("Xvfb", "xdotool", "taskset", "cc"):
        if not shutil.which(needed):
            raise SystemExit(f"{needed} is missing")
    sweep = measure(options, games, scenes, top)
    print_sweep(sweep, add_up(sweep, options, games, scenes), options, games, tutorials(top))


if __name__ == "__main__":
    main()
