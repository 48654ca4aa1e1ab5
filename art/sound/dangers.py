"""The sounds of harm, in the levels and in the comic."""

import numpy as np

from sound.levelling import LOUD, NORMAL, SOFT, effects
from sound.synth import SAW, chime, clock, decay, fm, gate, glide, mix, noise, phase, reverb, run, swell, tone, wobble


def crackle(seconds, count, pitch, seed):
    """Small cracks that thin out and grow fainter."""
    random, t = np.random.default_rng(seed), clock(0.04)
    return mix(*((seconds * share, (1 - share) * decay(t, 0.007, 0.001)
                  * noise(t, pitch * random.uniform(0.6, 1.6), 0.5, seed + i))
                 for i, share in enumerate(random.random(count) ** 1.6)))


def blast(seconds, pitch, seed):
    t = clock(seconds)
    roar = noise(t, glide(t, pitch * 4, pitch, pitch * 0.6, pitch * 0.4), 1.7, seed) * decay(t, seconds / 4.5)
    thump = tone(t, 50 + 130 * np.exp(-t / 0.06)) * decay(t, seconds / 8)
    return np.tanh(1.3 * (roar + thump))


def shock():
    t = clock(0.6)
    jitter = np.random.default_rng(4).uniform(0.75, 1.5, 24)[(t * 38).astype(int)]
    arc = fm(t, 220 * jitter, 3.01, 3) + tone(t, 110 * jitter, SAW)
    sizzle = noise(t, 3200, 0.8) * np.maximum(np.sin(phase(t, 55)), 0) ** 2
    return reverb((0.6 * arc + sizzle) * wobble(t, 19, 0.4) * decay(t, 0.4), 0.3, 0.15)


def explosion():
    return mix((0, blast(1.3, 260, 1)), (0.12, 0.3 * crackle(0.8, 22, 1500, 2)))


def ship_crash():
    t = clock(0.7)
    clang = fm(t, 310, 2.76, 3 * np.exp(-t / 0.2)) * decay(t, 0.14)
    debris = run("G#5 D6 A#4 F5", 0.13, lambda note: chime(note, 0.18, shine=3))
    return reverb(mix((0, 0.6 * clang), (0, blast(0.8, 420, 3)), (0.22, 0.9 * blast(1.4, 200, 4)),
                      (0.6, 0.12 * debris)), 0.6, 0.2)


def frost():
    t = clock(0.5)
    breath = noise(t, glide(t, 6000, 2800), 0.5) * swell(t, 0.15)
    icicles = run("E7 B6 G#6", 0.07, lambda note: chime(note, 0.3))
    return reverb(mix((0, 0.4 * breath), (0, 0.6 * icicles), (0, crackle(0.35, 10, 3500, 5))), 0.4, 0.25)


def frozen_solid():
    t = clock(0.8)
    creak = fm(t, glide(t, 1300, 420), 1.73, 1.4) * wobble(t, glide(t, 50, 14), 0.7) * swell(t, 0.2)
    clunk = mix((0, chime("D4", 0.5, shine=3)), (0, 0.5 * chime("G#5", 0.8)))
    return reverb(mix((0, 0.45 * creak), (0, 1.2 * crackle(0.7, 34, 2800, 6)), (0.6, clunk)), 0.7, 0.3)


def laser():
    t = clock(0.2)
    return fm(t, glide(t, 2300, 750, 330), 0.5, 1.2) * decay(t, 0.08)


def alien_speech():
    """Three gruff syllables: a buzz whose harmonics are shaped by two moving vowel resonances."""
    def syllable(seconds, pitches, first, second):
        t = clock(seconds)
        pitch = glide(t, *pitches) * wobble(t, 31, 0.05)
        angle, formants = phase(t, pitch), (glide(t, *first), glide(t, *second))
        voice = sum(np.sin(n * angle) / n ** 0.5 / (1 + ((n * pitch - formant) / 110) ** 2)
                    for n in range(1, 18) for formant in formants)
        return voice * gate(t, 0.015, 0.04)

    return reverb(mix((0, syllable(0.15, (210, 270), (300, 750), (900, 1300))),
                      (0.17, syllable(0.12, (340, 300), (320, 350), (2300, 1900))),
                      (0.32, syllable(0.3, (230, 290, 150), (700, 550, 320), (1500, 950, 700)))), 0.25, 0.15)


def assets():
    return effects({
        "electricshock": (shock, NORMAL),
        "explosion": (explosion, LOUD),
        "shipExplosion": (ship_crash, LOUD),
        "zib_semifreez": (frost, SOFT),
        "zib_fullfreez": (frozen_solid, NORMAL),
        "lasershoot": (laser, SOFT),
        "alienspeech": (alien_speech, NORMAL),
    })
