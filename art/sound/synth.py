"""Oscillators, envelopes and filters. Signals are numpy arrays at SAMPLE_RATE; times are seconds, pitches hertz."""

import numpy as np

from kit.assets import SAMPLE_RATE

# Strengths of the harmonics, from the fundamental up.
SINE = (1,)
MELLOW = (1, 0.35, 0.14, 0.05)
HOLLOW = (1, 0, 0.3, 0, 0.14, 0, 0.06)
SAW = tuple(1 / n for n in range(1, 15))

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def key_number(name):
    """Counts semitones so that "A4" is 69; "#" and "b" follow the letter."""
    return SEMITONES[name[0]] + name.count("#") - name.count("b") + 12 * (int(name[-1]) + 1)


def hertz(note):
    """The pitch of a note given by name or by key number."""
    return 440 * 2 ** (((key_number(note) if isinstance(note, str) else note) - 69) / 12)


def samples(seconds):
    return round(seconds * SAMPLE_RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / SAMPLE_RATE


def glide(t, *pitches):
    """Passes through the pitches at even steps of time, evenly to the ear."""
    return np.exp(np.interp(t, np.linspace(0, t[-1], len(pitches)), np.log(pitches)))


def wobble(t, rate, depth):
    """A factor round 1, for vibrato or tremolo. The rate may change over time."""
    return 1 + depth * np.sin(phase(t, rate))


def phase(t, pitch):
    return 2 * np.pi * np.cumsum(np.broadcast_to(pitch, t.shape)) / SAMPLE_RATE


def tone(t, pitch, harmonics=SINE, brightness=1.0):
    """Each harmonic is scaled by `brightness` once more than the one below it, like a low-pass filter."""
    angle = phase(t, pitch)
    audible = harmonics[:max(1, int(16000 / np.max(pitch)))]
    return sum(strength * brightness ** n * np.sin((n + 1) * angle) for n, strength in enumerate(audible) if strength)


def fm(t, pitch, ratio, index):
    angle = phase(t, pitch)
    return np.sin(angle + index * np.sin(ratio * angle))


def gate(t, attack=0.004, release=0.02):
    """Rises from silence and returns to it, so that nothing clicks."""
    return np.sin(np.pi / 2 * np.clip(np.minimum(t / attack, (t[-1] - t) / release), 0, 1)) ** 2


def decay(t, time_constant, attack=0.003):
    return np.exp(-t / time_constant) * gate(t, attack, t[-1] / 4)


def swell(t, peak=0.5):
    """One smooth hump, highest at the share `peak` of its length."""
    return gate(t, t[-1] * peak, t[-1] * (1 - peak))


def noise(t, centre, octaves=1.0, seed=0):
    """A band of noise, as strong as a full sine, round a centre that may move."""
    size, hop = 1024, 256
    starts = np.arange(0, len(t) + size, hop)
    centres = np.broadcast_to(centre, t.shape)[np.clip(starts - size // 2, 0, len(t) - 1)]
    bins = np.maximum(np.fft.rfftfreq(size, 1 / SAMPLE_RATE), 1)
    bands = np.exp(-((np.log2(bins / centres[:, None]) / octaves) ** 2))
    bands /= np.linalg.norm(bands, axis=1, keepdims=True)
    phases = np.random.default_rng(seed).uniform(0, 2 * np.pi, bands.shape)
    out = np.zeros(starts[-1] + size)
    for start, grain in zip(starts, np.fft.irfft(bands * np.exp(1j * phases)) * np.hanning(size)):
        out[start:start + size] += grain
    out = out[size:size + len(t)]
    return out * 0.7 / out.std()


def chime(note, seconds, shine=1.0):
    """A struck bar, whose overtones die first."""
    t, pitch = clock(seconds), hertz(note)
    partials = [(1, 1, 4), (2, 0.25 * shine, 7), (4.01, 0.2 * shine, 12), (6.27, 0.07 * shine, 24)]
    return sum(strength * tone(t, pitch * ratio) * decay(t, seconds / damping)
               for ratio, strength, damping in partials if pitch * ratio < 16000)


def mix(*parts):
    """Sums (start, signal) pairs."""
    out = np.zeros(max(samples(start) + len(signal) for start, signal in parts))
    for start, signal in parts:
        out[samples(start):samples(start) + len(signal)] += signal
    return out


def run(notes, step, voice):
    """Plays the named notes one after another."""
    return mix(*((i * step, voice(note)) for i, note in enumerate(notes.split())))


def room(seconds, seed=0):
    """The impulse response of a soft hall that darkens as it dies away, with a gain of about 1 where melodies lie."""
    t = clock(seconds)
    response = noise(t, glide(t, 1800, 600), 2.2, seed) * decay(t, seconds / 6, attack=0.025)
    bins = np.fft.rfftfreq(len(t), 1 / SAMPLE_RATE)
    return response / np.fft.rfft(response)[(bins > 300) & (bins < 2000)].std()


def convolve_round(signal, response):
    """Circular convolution: what rings past the signal's end comes back at its start."""
    return np.fft.irfft(np.fft.rfft(signal) * np.fft.rfft(response, len(signal)), len(signal))


def reverb(signal, seconds, amount):
    padded = np.pad(signal, (0, samples(seconds)))
    return padded + amount * convolve_round(padded, room(seconds))
