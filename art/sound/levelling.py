"""Sets how loud every sound is.

The game plays effects at 0.3 (-10.5 dB) and music at full volume, so the tunes are mastered low and the effects high.
"""

import numpy as np

from kit.assets import SAMPLE_RATE, Sound
from sound.synth import clock, gate, samples

# Decibels below full scale: a tune's average, and an effect's loudest tenth of a second.
MUSIC = -26
LOUD, NORMAL, SOFT, FAINT = -9, -11, -14, -17

CEILING = 0.84  # leaves room for the overshoot of Ogg coding
SILENCE = 0.002


def amplitude(decibels):
    return 10 ** (decibels / 20)


def without_rumble(signal):
    """Drops what lies below about 45 Hz: no phone plays it, and it eats headroom."""
    bins = np.fft.rfftfreq(len(signal), 1 / SAMPLE_RATE)
    return np.fft.irfft(np.fft.rfft(signal) * (1 - np.exp(-((bins / 45) ** 4))), len(signal))


def level(signal, loudness):
    window = samples(0.1)
    signal = without_rumble(np.pad(signal, (0, window)))
    energy = np.cumsum(signal ** 2)
    signal = signal * amplitude(loudness) / np.sqrt((energy[window:] - energy[:-window]).max() / window)
    # Peaks are rounded off rather than the whole sound turned down.
    knee = CEILING * 0.7
    over = np.maximum(abs(signal) - knee, 0)
    signal = signal - np.sign(signal) * (over - (CEILING - knee) * np.tanh(over / (CEILING - knee)))
    signal = signal[:np.flatnonzero(abs(signal) > SILENCE)[-1]]
    return signal * gate(clock(len(signal) / SAMPLE_RATE), 0.001, 0.01)


def effects(table):
    """Sounds from a table of name -> (generator, loudness)."""
    for name, (generate, loudness) in table.items():
        yield Sound(f"{name}.ogg", lambda generate=generate, loudness=loudness: level(generate(), loudness))


def master(tune):
    return tune * amplitude(MUSIC) / np.sqrt(np.mean(tune ** 2))
