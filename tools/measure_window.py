#!/usr/bin/python3
"""Measures what only the real window shows: start-up, a level's first frame, memory, CPU and late frames, opened
directly and along a new player's way through the menus, each beside caveexpress's, when that is installed, and a bare
window's.

It starts a display of its own and needs Xvfb, xdotool and a C compiler:
    tools/measure_window.py [LEVEL|title|starmap...]
The star map is reached from the title with a click on Play, and measured from there.

Every program gets a window of the same pixels (--window, 640x960 unless given), and the script says what each got.
The display is made larger than the window by what the game leaves for a title bar. Runs of ours, caveexpress's and
the bare window's (tools/bare_window.c, built on first use) take turns, and each figure is the median of --runs.
caveexpress opens its first map directly; its figures stand beside all of ours. Given --game more than once, those
builds take turns too, so that their figures compare within one run.
"""
import argparse
import contextlib
import math
import mmap
import os
import re
import shutil
import statistics
import struct
import subprocess
import tempfile
import threading
import time
from pathlib import Path

OPENING_SECONDS = 4
CPU_SECONDS = 8
TIMEOUT_SECONDS = 60
# The share of the display that the game's window takes at most, leaving room for a title bar
# (proj.desktop/window/Window.cpp).
GAME_SHARE_OF_DISPLAY = 0.9
# A flat fill, or a letterbox and its bars, has fewer colours than any picture.
FEWEST_COLOURS = 8
PEER = Path("/usr/games/caveexpress")
PEER_MAP = "ice-01"
BARE_SOURCE = Path(__file__).parent / "bare_window.c"

# From a fresh save to a level: the log line that each click brings, and where the click goes, as a share of the
# window's width and height. The comic waits behind its loading picture at first, and a click lost on a cross-fade is
# given again.
WALK = [("okay clicked", (0.144, 0.888)), ("Play Pressed", (0.5, 0.497)), ("Void Space Selected", (0.792, 0.488)),
        ("Level 5 Selected", (0.5, 0.5))]
WALK_LEVEL = 5
STAR_MAP = "starmap"
# What the game's log (--verbose) says of each frame presented late, and how late.
LATE_FRAME = re.compile(r"a frame came ([0-9.]+) ms after the last")
LATE_MS = 25
LATE_FRAMES_LOGGED = "frames presented over 25 ms after the one before are logged"
# A save past its first launch, so that the game opens on the title rather than the comic.
TITLE_SAVE = '{"firstlaunch": true}'


class Display:
    """A private X server whose screen can be read, so that a program's first picture is seen as it comes."""

    def __init__(self, window, launcher=(), environment=None):
        self.window = window
        # What each program is started through (taskset, to pin it), and what its environment adds.
        self.launcher = list(launcher)
        self.extra_environment = environment or {}
        size = [math.ceil(side / GAME_SHARE_OF_DISPLAY) for side in window]
        self.folder = tempfile.TemporaryDirectory()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "%dx%dx24" % tuple(size), "-fbdir", self.folder.name,
             "-nolisten", "tcp", "-nolisten", "unix", "-noreset"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.name = ":" + self.server.stdout.readline().decode().strip()
        with open(Path(self.folder.name) / "Xvfb_screen0", "rb") as f:
            self.memory = mmap.mmap(f.fileno(), 0, prot=mmap.PROT_READ)
        head = struct.unpack(">25I", self.memory[:100])
        self.width, self.height, self.pitch = head[4], head[5], head[12]
        self.start = head[0] + 12 * head[19]

    def close(self):
        self.memory.close()
        self.server.terminate()
        self.server.wait()
        self.folder.cleanup()

    def shows_a_picture(self):
        colours = set()
        for y in range(0, self.height, 16):
            row = self.memory[self.start + y * self.pitch:self.start + y * self.pitch + 4 * self.width]
            colours.update(c & 0xFFFFFF for c in memoryview(row).cast("I")[::2])
        return len(colours) >= FEWEST_COLOURS

    def environment(self, home):
        return {**{k: v for k, v in os.environ.items() if not k.startswith(("XDG_", "WAYLAND_"))},
                "DISPLAY": self.name, "HOME": home, "LIBGL_ALWAYS_SOFTWARE": "1", "SDL_AUDIODRIVER": "dummy",
                "SDL_VIDEODRIVER": "x11", **self.extra_environment}


class Program:
    """A program on the display with a home of its own, once its first picture is up."""

    def __init__(self, display, command):
        self.display = display
        self.home = tempfile.TemporaryDirectory()
        self.lines = []
        started = time.monotonic()
        self.process = subprocess.Popen(display.launcher + command + self.arguments(),
                                        env=display.environment(self.home.name),
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                        text=True, errors="replace")
        threading.Thread(target=self.read, daemon=True).start()
        while not display.shows_a_picture():
            self.require_alive()
            if time.monotonic() - started > TIMEOUT_SECONDS:
                raise SystemExit(f"{command[0]} showed nothing in {TIMEOUT_SECONDS} s")
            time.sleep(0.002)
        self.first_picture = (time.monotonic() - started) * 1000
        self.window = self.window_size()

    def arguments(self):
        return []

    def read(self):
        for line in self.process.stderr:
            self.lines.append(line)

    def require_alive(self):
        if self.process.poll() is not None:
            raise SystemExit(f"the program ended early with status {self.process.returncode}:\n" +
                             "".join(self.lines[-20:]))

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.terminate()
        with contextlib.suppress(subprocess.TimeoutExpired):
            self.process.wait(5)
        self.process.kill()
        self.process.wait()
        self.home.cleanup()

    def window_size(self):
        """The pixels of the program's window, as the X server has them."""
        env = self.display.environment(self.home.name)
        for _ in range(100):
            ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)], env=env,
                                 capture_output=True, text=True).stdout.split()
            if ids:
                shown = subprocess.run(["xdotool", "getwindowgeometry", "--shell", ids[-1]], env=env,
                                       capture_output=True, text=True).stdout
                size = dict(line.split("=", 1) for line in shown.split())
                return int(size["WIDTH"]), int(size["HEIGHT"])
            time.sleep(0.02)
        return None

    def proc(self, name):
        return Path(f"/proc/{self.process.pid}/{name}").read_text()

    def peak_mib(self):
        return int(re.search(r"VmHWM:\s*(\d+)", self.proc("status"))[1]) / 1024

    def cpu_seconds(self):
        fields = self.proc("stat").rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def cpu_percent(self, seconds):
        """The share of one core that all its threads take over the next seconds; the X server is not counted."""
        before = self.cpu_seconds()
        time.sleep(seconds)
        self.require_alive()
        return (self.cpu_seconds() - before) / seconds * 100


class Game(Program):
    """Ours, in a window of the display's chosen pixels, with its log."""

    def __init__(self, display, program, *arguments, save=None):
        self.extra = list(arguments)
        self.save = save
        super().__init__(display, [str(program)])

    def arguments(self):
        if self.save is not None:
            Path(self.home.name, "settings.json").write_text(self.save)
        return ["--verbose", "--frame", "%dx%d" % self.display.window, "--save-dir", self.home.name, *self.extra]

    def thread_seconds(self):
        return int(self.proc("schedstat").split()[0]) / 1e9

    def logged(self, message):
        return sum(message in line for line in self.lines)

    def late_frames(self):
        """How long each gap between presents over LATE_MS was, as the log gave them so far; None where this build's
        log does not say."""
        if not any(LATE_FRAMES_LOGGED in line for line in self.lines):
            return None
        return [float(found[1]) for line in self.lines if (found := LATE_FRAME.search(line))]

    def await_line(self, message, count=1, act=None):
        """Waits until the log has said this `count` times, doing `act` every half second meanwhile."""
        deadline = time.monotonic() + TIMEOUT_SECONDS
        while self.logged(message) < count:
            self.require_alive()
            if time.monotonic() > deadline:
                raise SystemExit(f'waited in vain for "{message}"')
            if act:
                act()
            time.sleep(0.5)
        return time.monotonic()

    def click(self, x, y):
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quorvane$"],
                                env=self.display.environment(self.home.name), capture_output=True,
                                text=True).stdout.split()
        if window:
            width, height = self.window
            subprocess.run(["xdotool", "mousemove", "--window", window[0], str(round(x * width)),
                            str(round(y * height)), "click", "1"], env=self.display.environment(self.home.name),
                           check=True)

    def open_star_map(self):
        """From the title, clicks Play and waits until the star map takes touches."""
        scenes = "the scene takes touches"
        self.await_line(scenes)
        seen = self.logged(scenes)
        message, (x, y) = WALK[1]
        self.await_line(message, act=lambda: self.click(x, y))
        self.await_line(scenes, seen + 1)

    def walk_into_a_level(self):
        """Clicks a fresh save from the comic into the level, and waits until the level takes touches."""
        scenes = "the scene takes touches"
        seen = 0
        for message, (x, y) in WALK:
            self.await_line(scenes, seen + 1)
            seen = self.logged(scenes)
            self.await_line(message, act=lambda: self.click(x, y))
        self.await_line(scenes, seen + 2)  # the loading screen's, then the level's


class Peer(Program):
    def __init__(self, display):
        super().__init__(display, [str(PEER)])

    def arguments(self):
        width, height = self.display.window
        return ["-set", "fullscreen", "false", "-set", "width", str(width), "-set", "height", str(height),
                "-map", PEER_MAP]


class Bare(Program):
    def __init__(self, display, program):
        super().__init__(display, [str(program)])

    def arguments(self):
        return [str(side) for side in self.display.window]


def build_bare_window(folder):
    program = folder / "bare_window"
    if not program.exists() or program.stat().st_mtime < BARE_SOURCE.stat().st_mtime:
        flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2"], capture_output=True, text=True,
                               check=True).stdout.split()
        folder.mkdir(parents=True, exist_ok=True)
        subprocess.run(["cc", "-O2", str(BARE_SOURCE), *flags, "-o", str(program)], check=True)
    return program


def median(values):
    return statistics.median(values) if values else None


def measure(program, figures, windows, first_picture=None):
    """Adds one run's first picture, CPU and peak memory of a program that is up, and the window it got."""
    figures.setdefault("first", []).append(first_picture or program.first_picture)
    time.sleep(OPENING_SECONDS)
    figures.setdefault("cpu", []).append(program.cpu_percent(CPU_SECONDS))
    figures.setdefault("peak", []).append(program.peak_mib())
    windows.add(program.window)


def note_late_frames(game, figures):
    late = game.late_frames()
    if late is not None:
        figures.setdefault("late", []).append(len(late))
        figures.setdefault("latest", []).append(max(late, default=0))


def measure_game(display, program, options, ours, windows):
    for scene in options.scenes:
        arguments = [] if scene in ("title", STAR_MAP) else ["--level", scene]
        with Game(display, program, *arguments, save=TITLE_SAVE) as game:
            first_picture = game.first_picture
            if scene == STAR_MAP:
                game.open_star_map()
            before = game.thread_seconds()
            row = ours.setdefault(scene, {})
            measure(game, row, windows, first_picture)
            row.setdefault("thread", []).append((game.thread_seconds() - before) / (OPENING_SECONDS + CPU_SECONDS)
                                                * 100)
            note_late_frames(game, row)
    if not options.no_walk:
        with Game(display, program) as game:
            ours.setdefault("fresh", {}).setdefault("first", []).append(game.first_picture)
            game.walk_into_a_level()
            time.sleep(OPENING_SECONDS)
            ours["fresh"].setdefault("peak", []).append(game.peak_mib())
            note_late_frames(game, ours["fresh"])
            windows.add(game.window)


def cell(value, unit_format, *references):
    """A figure with its ratio to each reference that there is."""
    if value is None:
        return ""
    text = unit_format.format(value)
    ratios = [f"{value / reference:.2f}" for reference in references if reference]
    return text + (f" ({', '.join(ratios)})" if ratios else "")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("scenes", nargs="*", default=["title", STAR_MAP, "5", "61", "156", "160", "230"],
                        help="global level numbers, title or " + STAR_MAP)
    parser.add_argument("--game", action="append", type=Path,
                        help="the game's program; given more than once, the builds take turns in each run")
    parser.add_argument("--window", default="640x960", help="every program's window, in pixels")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--no-walk", action="store_true", help="leave out the way through the menus")
    options = parser.parse_args()
    top = Path(__file__).parent.parent
    games = options.game or [top / "build/quorvane"]
    window = tuple(int(side) for side in options.window.split("x"))
    has_peer = PEER.exists()
    if not shutil.which("xdotool"):
        raise SystemExit("xdotool is missing")
    bare = build_bare_window(top / "build")

    display = Display(window)
    figures = {game: {} for game in games}
    peer, floor = {}, {}
    windows = {"ours": set(), "caveexpress": set(), "bare window": set()}
    try:
        for _ in range(options.runs):
            with Bare(display, bare) as program:
                measure(program, floor, windows["bare window"])
            if has_peer:
                with Peer(display) as program:
                    measure(program, peer, windows["caveexpress"])
            for game in games:
                measure_game(display, game, options, figures[game], windows["ours"])
    finally:
        display.close()

    shown = "; ".join(f"{name} {', '.join('%dx%d' % size if size else 'unknown' for size in sizes)}"
                      for name, sizes in windows.items() if sizes)
    print(f"{options.runs} interleaved runs, the game's frames filled on the processor by its own fill, "
          f"caveexpress's by a software OpenGL driver, windows of {shown} pixels, on a display of "
          f"{math.ceil(window[0] / GAME_SHARE_OF_DISPLAY)}x{math.ceil(window[1] / GAME_SHARE_OF_DISPLAY)}; "
          + (f"caveexpress opens its map {PEER_MAP}" if has_peer else "caveexpress is missing"))
    print("Medians; in brackets the ratio to caveexpress's, then to the bare window's. Late frames: the median "
          f"count of gaps over {LATE_MS} ms between presents after the first picture, by the game's log, and the "
          "longest of any run, in ms.")
    print()
    theirs = {key: median(values) for key, values in peer.items()}
    bare_row = {key: median(values) for key, values in floor.items()}
    print("| | first picture, ms | peak memory, MiB | CPU, % of a core | game's thread, % | late frames |")
    print("|---|---|---|---|---|---|")
    for name, row in (("bare window", bare_row), ("caveexpress", theirs)):
        if row:
            print(f"| {name} | {row['first']:.0f} | {row['peak']:.1f} | {row['cpu']:.0f} | | |")
    for game, ours in figures.items():
        for scene, values in ours.items():
            row = {key: median(value) for key, value in values.items()}
            late = f"{row['late']:g} ({max(values['latest']):.0f})" if "late" in row else "not logged"
            name = {"title": "title", STAR_MAP: "star map", "fresh": f"fresh start, walked into level {WALK_LEVEL}"
                    }.get(scene, f"level {scene}")
            if len(games) > 1:
                name = f"{game}: {name}"
            print(f"| {name} | {cell(row.get('first'), '{:.0f}', theirs.get('first'), bare_row.get('first'))} "
                  f"| {cell(row.get('peak'), '{:.1f}', theirs.get('peak'), bare_row.get('peak'))} "
                  f"| {cell(row.get('cpu'), '{:.0f}', theirs.get('cpu'), bare_row.get('cpu'))} "
                  f"| {cell(row.get('thread'), '{:.1f}')} | {late} |")
    print()
    print(f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores")


if __name__ == "__main__":
    main()
