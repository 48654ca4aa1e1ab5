"""The band. Every instrument takes a note and the seconds for which it is held; drums ignore both."""

import numpy as np

from sound.synth import HOLLOW, MELLOW, SAW, chime, clock, decay, fm, gate, glide, hertz, noise, tone, wobble


def singing(t, note):
    """A pitch that scoops up into the note and takes on vibrato as it is held."""
    return hertz(note) * (1 - 0.015 * np.exp(-t / 0.03)) * wobble(t, 5.2, 0.006 * np.clip(t * 3 - 0.5, 0, 1))


def flute(note, held):
    t = clock(held + 0.1)
    breath = 0.035 * noise(t, hertz(note) * 3, 0.8) * np.exp(-t / 0.12)
    return (tone(t, singing(t, note), MELLOW) + breath) * gate(t, 0.035, 0.16) * (0.75 + 0.25 * np.exp(-t / 0.25))


def brass(note, held):
    t = clock(held + 0.08)
    pitch, brightness = singing(t, note), 0.68 + 0.2 * np.exp(-t / 0.3) - 0.4 * np.exp(-t / 0.025)
    section = tone(t, pitch, SAW, brightness) + 0.4 * tone(t, pitch * 1.004, SAW, brightness)
    return 0.7 * section * gate(t, 0.02, 0.1)


def keys(note, held):
    t = clock(held + 0.5)
    return fm(t, hertz(note), 1, 0.4 + 1.5 * np.exp(-t / 0.18)) * decay(t, 0.25 + held / 2, 0.004)


def bell(note, held):
    return chime(note, 1.2 + held)


def pluck(note, held):
    t = clock(held + 0.25)
    return tone(t, hertz(note), HOLLOW, 0.3 + 0.7 * np.exp(-t / 0.07)) * decay(t, 0.12)


def strings(note, held):
    t = clock(held + 0.5)
    players = ((1, 1), (0.9965, 0.5), (1.0042, 0.5))
    return sum(share * tone(t, hertz(note) * detune, SAW[:7], 0.72) for detune, share in players) * gate(t, 0.35, 0.7)


def round_bass(note, held):
    t = clock(held)
    return tone(t, hertz(note), SAW[:7], 0.6 + 0.3 * np.exp(-t / 0.12)) * gate(t, 0.008, 0.07) * np.exp(-t / 0.9)


def driving_bass(note, held):
    t = clock(held)
    return tone(t, hertz(note), SAW, 0.62 + 0.36 * np.exp(-t / 0.08)) * gate(t, 0.004, 0.05)


def kick(*_):
    t = clock(0.25)
    return tone(t, 52 + 120 * np.exp(-t / 0.025)) * decay(t, 0.08, 0.002)


def snare(*_):
    t = clock(0.22)
    return noise(t, 2400, 1.3) * decay(t, 0.045, 0.002) + 0.7 * tone(t, glide(t, 220, 160)) * decay(t, 0.035)


def rim(*_):
    t = clock(0.09)
    return (fm(t, 780, 1.47, 0.8) + 0.5 * noise(t, 2200)) * decay(t, 0.016, 0.001)


def shaker(*_):
    t = clock(0.09)
    return noise(t, 7500, 0.5) * decay(t, 0.02, 0.008)


def tom(*_):
    t = clock(0.35)
    return tone(t, glide(t, 175, 110, 98), MELLOW) * decay(t, 0.1)


def cymbal(*_):
    t = clock(2.0)
    return noise(t, glide(t, 6500, 4500), 0.8) * decay(t, 0.5, 0.01)
