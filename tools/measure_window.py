#!/usr/bin/python3
"""Measures what only the real window shows: start-up, a level's first frame, memory and CPU, opened directly and
along a new player's way through the menus, each beside caveexpress's when that is installed.

It starts a display of its own and needs Xvfb and xdotool:  tools/measure_window.py [LEVEL...]

Runs of ours and caveexpress's take turns, and each figure is the median of --runs. caveexpress opens its first map
directly; its figures stand beside both of ours. Given --game more than once, those builds take turns too, so that
their figures compare within one run.
"""
import argparse
import contextlib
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
SCREEN = (640, 960)
# A flat fill, or a letterbox and its bars, has fewer colours than any picture.
FEWEST_COLOURS = 8
PEER = Path("/usr/games/caveexpress")
PEER_MAP = "ice-01"

# From a fresh save to a level: the log line that each click brings, and where the click goes, in the window's pixels
# at 576 x 864, the size that the game takes on this display. The comic waits behind its loading picture at first,
# and a click lost on a cross-fade is given again.
WALK = [("okay clicked", (83, 767)), ("Play Pressed", (288, 429)), ("Void Space Selected", (456, 422)),
        ("Level 5 Selected", (288, 432))]
WALK_LEVEL = 5


class Display:
    """A private X server whose screen can be read, so that a program's first picture is seen as it comes."""

    def __init__(self):
        self.folder = tempfile.TemporaryDirectory()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "%dx%dx24" % SCREEN, "-fbdir", self.folder.name,
             "-nolisten", "tcp", "-noreset"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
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
                "SDL_VIDEODRIVER": "x11"}


class Program:
    """A program on the display with a home of its own, once its first picture is up."""

    def __init__(self, display, command):
        self.display = display
        self.home = tempfile.TemporaryDirectory()
        self.lines = []
        started = time.monotonic()
        self.process = subprocess.Popen(command + self.arguments(), env=display.environment(self.home.name),
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                        text=True, errors="replace")
        threading.Thread(target=self.read, daemon=True).start()
        while not display.shows_a_picture():
            self.require_alive()
            if time.monotonic() - started > TIMEOUT_SECONDS:
                raise SystemExit(f"{command[0]} showed nothing in {TIMEOUT_SECONDS} s")
            time.sleep(0.002)
        self.first_picture = (time.monotonic() - started) * 1000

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
    """Ours, at 640 x 960, with its log."""

    def __init__(self, display, program, *arguments):
        self.extra = list(arguments)
        super().__init__(display, [str(program)])

    def arguments(self):
        return ["--verbose", "--frame", "%dx%d" % SCREEN, "--save-dir", self.home.name, *self.extra]

    def thread_seconds(self):
        return int(self.proc("schedstat").split()[0]) / 1e9

    def logged(self, message):
        return sum(message in line for line in self.lines)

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
            subprocess.run(["xdotool", "mousemove", "--window", window[0], str(x), str(y), "click", "1"],
                           env=self.display.environment(self.home.name), check=True)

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
        return ["-set", "fullscreen", "false", "-set", "width", str(SCREEN[0]), "-set", "height", str(SCREEN[1]),
                "-map", PEER_MAP]


def median(values):
    return statistics.median(values) if values else None


def beside(ours, peers, unit):
    """`ours` with caveexpress's figure and the ratio, if there is one."""
    text = f"{ours:.0f} {unit}"
    if peers:
        theirs = median(peers)
        text += f" (caveexpress {theirs:.0f}, {ours / theirs:.2f})"
    return text


def measure_peer(display, figures):
    with Peer(display) as peer:
        figures.setdefault("first", []).append(peer.first_picture)
        time.sleep(OPENING_SECONDS)
        figures.setdefault("cpu", []).append(peer.cpu_percent(CPU_SECONDS))
        figures.setdefault("peak", []).append(peer.peak_mib())


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("levels", nargs="*", default=["5", "160", "230"], help="global level numbers")
    parser.add_argument("--game", action="append", type=Path,
                        help="the game's program; given more than once, the builds take turns in each run")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--no-walk", action="store_true", help="leave out the way through the menus")
    options = parser.parse_args()
    games = options.game or [Path(__file__).parent.parent / "build/quorvane"]
    has_peer = PEER.exists() and shutil.which("xdotool")
    if not shutil.which("xdotool"):
        raise SystemExit("xdotool is missing")

    display = Display()
    figures = {game: {} for game in games}
    peer = {}
    try:
        for _ in range(options.runs):
            if has_peer:
                measure_peer(display, peer)
            for game in games:
                measure_game(display, game, options, figures[game])
    finally:
        display.close()

    print(f"{options.runs} runs at {SCREEN[0]} x {SCREEN[1]}, software GL; caveexpress opens its map {PEER_MAP}"
          if has_peer else f"{options.runs} runs at {SCREEN[0]} x {SCREEN[1]}, software GL; caveexpress is missing")
    for game, ours in figures.items():
        if len(games) > 1:
            print(f"{game}:")
        print(f"start to the first picture: {beside(median(ours['start']), peer.get('first'), 'ms')}")
        for level in options.levels:
            row = {key: median(values) for key, values in ours[level].items()}
            print(f"level {level}: first picture {beside(row['first'], peer.get('first'), 'ms')}, "
                  f"peak memory {beside(row['peak'], peer.get('peak'), 'MiB')}, "
                  f"CPU {beside(row['cpu'], peer.get('cpu'), '% of a core')}, main thread {row['thread']:.0f} %")
        if "walk" in ours:
            print(f"a fresh start through the comic, title, star map, The Void and loading into level {WALK_LEVEL}: "
                  f"peak memory {beside(median(ours['walk']), peer.get('peak'), 'MiB')}")
    print(f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores")


def measure_game(display, program, options, ours):
    with Game(display, program) as game:
        ours.setdefault("start", []).append(game.first_picture)
    for level in options.levels:
        with Game(display, program, "--level", level) as game:
            row = ours.setdefault(level, {})
            row.setdefault("first", []).append(game.first_picture)
            time.sleep(OPENING_SECONDS)
            before = game.thread_seconds()
            row.setdefault("cpu", []).append(game.cpu_percent(CPU_SECONDS))
            row.setdefault("thread", []).append((game.thread_seconds() - before) / CPU_SECONDS * 100)
            row.setdefault("peak", []).append(game.peak_mib())
    if not options.no_walk:
        with Game(display, program) as game:
            game.walk_into_a_level()
            time.sleep(OPENING_SECONDS)
            ours.setdefault("walk", []).append(game.peak_mib())


if __name__ == "__main__":
    main()
