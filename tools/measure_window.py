#!/usr/bin/python3
"""Measures what only the real window shows: start-up, a level's first frame, memory and the game's own thread.

It needs an X display and xdotool:  xvfb-run -s '-screen 0 1280x1200x24' tools/measure_window.py
"""
import argparse
import os
import re
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

STARTS = 5
OPENING_SECONDS = 4


class Game:
    """The game in a window of 640 x 960 under software GL, with a fresh save, once its first picture is up."""

    def __init__(self, program, *arguments):
        self.save = tempfile.TemporaryDirectory()
        started = time.monotonic()
        self.process = subprocess.Popen(
            [program, "--verbose", "--frame", "640x960", "--save-dir", self.save.name, *arguments],
            env={**os.environ, "LIBGL_ALWAYS_SOFTWARE": "1", "SDL_AUDIODRIVER": "dummy"},
            stderr=subprocess.PIPE, text=True)
        # Milliseconds since the start by the wall clock, and of the main thread's own, which load disturbs less.
        self.window, self.picture = [((self.time_of(message) - started) * 1000, self.thread_seconds() * 1000)
                                     for message in ("the window is open", "the first picture is up")]

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.communicate()
        self.save.cleanup()

    def time_of(self, message):
        for line in self.process.stderr:
            if message in line:
                return time.monotonic()
        raise SystemExit(f'the game ended before it logged "{message}"')

    def proc(self, name):
        return Path(f"/proc/{self.process.pid}/{name}").read_text()

    def peak_mib(self):
        return int(re.search(r"VmHWM:\s*(\d+)", self.proc("status"))[1]) / 1024

    def thread_seconds(self):
        return int(self.proc("schedstat").split()[0]) / 1e9

    def thread_percent(self, seconds):
        """The share of one core that the main thread takes over the next seconds."""
        before = self.thread_seconds()
        time.sleep(seconds)
        return (self.thread_seconds() - before) / seconds * 100

    def hide(self):
        # With no window manager nothing can be minimised; the game treats a hidden window alike.
        subprocess.run(["xdotool", "search", "--name", "^Quorvane$", "windowunmap"], check=True)
        self.time_of("entering the background")


def start_times(program, *arguments):
    """The median times from the start to the window, and from there to the first picture, as text."""
    runs = []
    for _ in range(STARTS):
        with Game(program, *arguments) as game:
            runs.append((*game.window, *(late - early for early, late in zip(game.window, game.picture))))
    medians = [statistics.median(column) for column in zip(*runs)]
    return [f"{wall:.0f} ms ({own:.0f} on the main thread)" for wall, own in (medians[:2], medians[2:])]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("levels", nargs="*", default=["1", "30", "73", "160", "230"], help="global level numbers")
    parser.add_argument("--game", default=Path(__file__).parent.parent / "build/quorvane")
    parser.add_argument("--seconds", type=float, default=8, help="how long to watch each level")
    options = parser.parse_args()

    window, picture = start_times(options.game)
    print(f"start to the first picture: {window} to open the window, then {picture}")
    for level in options.levels:
        _, first_frame = start_times(options.game, "--level", level)
        with Game(options.game, "--level", level) as game:
            time.sleep(OPENING_SECONDS)
            shown = game.thread_percent(options.seconds)
            game.hide()
            print(f"level {level}: first frame {first_frame}, peak memory {game.peak_mib():.0f} MiB, "
                  f"main thread {shown:.1f} % of a core, minimised {game.thread_percent(2):.2f} %")
    print(f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores")


if __name__ == "__main__":
    main()
