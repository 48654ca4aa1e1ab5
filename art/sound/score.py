"""Turns written parts into a stereo loop.

Bars are in four-four and written in eighths. A melody reads "A4:2 D5 - | ...": a note or a rest, then its length if
that is not 1. A figure is one bar of the same with a chord's notes for names: 0 is the lowest, and they repeat upward.
"""

import dataclasses
import functools
from typing import Callable

import numpy as np

from sound.synth import convolve_round, key_number, room, samples

EIGHTHS = 8
DRUM_STROKES = {"X": 1.0, "x": 0.55}


@dataclasses.dataclass(frozen=True)
class Voice:
    instrument: Callable
    gain: float
    pan: float = 0.0  # -1 is left, 1 right
    reverb: float = 0.3
    echo: float = 0.0


def parse_bar(text):
    """Yields (name, start, length) in eighths."""
    position = 0.0
    for word in text.split():
        name, _, length = word.partition(":")
        if name != "-":
            yield name, position, float(length or 1)
        position += float(length or 1)
    if position != EIGHTHS:
        raise ValueError(f'the bar "{text}" has {position} eighths')


def triad(chord, lowest):
    """Root, third and fifth of a chord such as "F#m", with the root at or just above the note `lowest`."""
    floor = key_number(lowest)
    root = floor + (key_number(chord.rstrip("m") + "0") - floor) % 12
    return root, root + (3 if chord.endswith("m") else 4), root + 7


class Score:
    """Whatever rings past the last bar, be it a note, an echo or the hall, sounds in the first: there is no seam."""

    def __init__(self, beats_a_minute, bars):
        self.eighth = 30 / beats_a_minute
        shape = (2, samples(bars * EIGHTHS * self.eighth))
        self.dry, self.to_hall, self.to_echo = np.zeros(shape), np.zeros(shape[1]), np.zeros(shape[1])
        self.sound = functools.cache(lambda instrument, note, length: instrument(note, length * self.eighth))
        self.touch = np.random.default_rng(1)

    def play(self, voice, note, bar, start, length, force=1.0):
        signal = self.sound(voice.instrument, note, length) * voice.gain * force * self.touch.uniform(0.88, 1)
        span = (samples((bar * EIGHTHS + start) * self.eighth) + np.arange(len(signal))) % len(self.to_hall)
        angle = (voice.pan + 1) * np.pi / 4
        self.dry[0, span] += signal * np.cos(angle)
        self.dry[1, span] += signal * np.sin(angle)
        self.to_hall[span] += signal * voice.reverb
        self.to_echo[span] += signal * voice.echo

    def melody(self, voice, first_bar, text, octave=0):
        for bar, notes in enumerate(text.split("|"), first_bar):
            for name, start, length in parse_bar(notes):
                self.play(voice, key_number(name) + 12 * octave, bar, start, length)

    def figure(self, voice, first_bar, chords, pattern, lowest):
        for bar, chord in enumerate(chords.split(), first_bar):
            for name, start, length in parse_bar(pattern):
                octave, degree = divmod(int(name), 3)
                note = triad(chord, lowest)[degree] + 12 * octave
                self.play(voice, note, bar, start, length, 1 if start % 2 == 0 else 0.8)

    def harmony(self, voice, first_bar, chords, lowest, rhythm="x:8"):
        """Chords folded into the octave above `lowest`, so that the parts move by small steps."""
        floor = key_number(lowest)
        for bar, chord in enumerate(chords.split(), first_bar):
            for _, start, length in parse_bar(rhythm):
                for note, pan in zip(triad(chord, lowest), (0, -0.6, 0.6)):
                    self.play(dataclasses.replace(voice, pan=pan), floor + (note - floor) % 12, bar, start, length)

    def drum(self, voice, bars, pattern):
        """The pattern is one bar of sixteenths: "X" is a hard stroke, "x" a soft one."""
        for bar in bars:
            for step, stroke in enumerate(pattern):
                if stroke in DRUM_STROKES:
                    self.play(voice, None, bar, step / 2, 1, DRUM_STROKES[stroke])

    def render(self, hall_seconds):
        out = self.dry.copy()
        for repeat in range(1, 5):
            out[repeat % 2] += np.roll(self.to_echo, samples(1.5 * repeat * self.eighth)) * 0.5 ** (repeat - 1)
        for side in range(2):
            out[side] += convolve_round(self.to_hall, room(hall_seconds, seed=side))
        return out.T
