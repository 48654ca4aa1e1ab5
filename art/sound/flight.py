"""The sounds of a flight that goes well, or merely runs out. Pitched ones are in D, the key of both tunes."""

import numpy as np

from sound.levelling import LOUD, NORMAL, SOFT, effects
from sound.synth import (HOLLOW, MELLOW, SAW, chime, clock, decay, fm, gate, glide, hertz, mix, noise, reverb, run,
                         swell, tone, wobble)


def materialise():
    t = clock(1.1)
    chord = sum(tone(t, hertz(note) * wobble(t, 6 + i, 0.004), MELLOW) for i, note in enumerate(("D4", "A4", "E5")))
    air = noise(t, glide(t, 700, 4500), 0.5)
    shimmer = (chord * wobble(t, glide(t, 7, 18), 0.35) + 0.5 * air) * swell(t, 0.4)
    return reverb(mix((0, shimmer), (0.45, 0.7 * chime("A5", 0.7))), 0.8, 0.3)


def gravity():
    """Heard at every tap, so it is round and low, with enough harmonics for a phone's speaker."""
    t = clock(1.3)
    pitch = hertz("D4") * (1 - 0.45 * np.exp(-t / 0.06))
    hum = tone(t, pitch, SAW[:6], 0.72 * wobble(t, glide(t, 9, 5), 0.25)) + 0.5 * tone(t, pitch * 1.505)
    return hum * decay(t, 0.5, attack=0.025)


def coin():
    return reverb(mix((0, 0.6 * chime("A5", 0.16)), (0.05, 0.7 * chime("D6", 0.2)), (0.1, chime("A6", 0.5))), 0.4, 0.15)


def crystal_launch():
    t = clock(0.5)
    zing = fm(t, glide(t, 500, 1900, 2500), 1.41, 1.5) * decay(t, 0.14, 0.01)
    glass = run("B5 F#6 B6 E7", 0.035, lambda note: chime(note, 0.55, shine=1.8))
    return reverb(mix((0, zing), (0.03, 0.45 * glass)), 0.6, 0.3)


def bounce():
    t = clock(0.24)
    return tone(t, glide(t, 290, 480, 540) * (1 + 0.2 * np.sin(2 * np.pi * 26 * t) * np.exp(-t / 0.1)),
                MELLOW) * decay(t, 0.07)


def black_hole():
    t = clock(0.95)
    fall = glide(t, 900, 330, 70)
    spiral = tone(t, fall * wobble(t, glide(t, 6, 24), 0.1), HOLLOW) + 0.5 * noise(t, fall * 2.5, 0.6)
    return reverb(spiral * swell(t, 0.2), 0.5, 0.25)


def white_hole():
    t = clock(0.42)
    rise = glide(t, 130, 620, hertz("D6"))
    spiral = tone(t, rise * wobble(t, glide(t, 26, 9), 0.06), MELLOW) + 0.35 * noise(t, rise * 3, 0.6, seed=1)
    return reverb(mix((0, spiral * swell(t, 0.6)), (0.32, 0.7 * chime("F#6", 0.45))), 0.6, 0.25)


def exit_gate():
    t = clock(1.0)
    lift = noise(t, glide(t, 400, 5000), 0.5) * swell(t, 0.35)
    notes = run("D4 A4 D5 F#5 A5 D6 E6 A6", 0.06, lambda note: chime(note, 0.6))
    return reverb(mix((0, 0.3 * lift), (0, notes)), 0.9, 0.35)


def low_energy():
    """Repeats every second."""
    t = clock(0.11)
    return run("B5 G#5", 0.14, lambda note: tone(t, hertz(note), HOLLOW, 0.7) * gate(t, 0.01, 0.05))


def power_down():
    t = clock(1.2)
    motor = tone(t, glide(t, 520, 260, 120, 55), SAW, glide(t, 0.75, 0.85))
    return motor * wobble(t, glide(t, 28, 5), 0.5) * gate(t, 0.01, 0.7)


def slowed():
    t = clock(0.7)
    pitch = glide(t, 560, 300, 220)
    treacle = sum(tone(t, pitch * detune, SAW[:8], glide(t, 0.9, 0.4)) for detune in (1, 1.03))
    return (treacle + 0.4 * noise(t, pitch * 3, 0.7)) * swell(t, 0.15)


def potion():
    """Serves for shrinking and for growing, so its bubbles go both ways."""
    t = clock(0.1)
    return reverb(run("A5 E5 F#5 B4 D5 A4 E5", 0.06,
                      lambda note: tone(t, hertz(note) * glide(t, 0.7, 1.5)) * decay(t, 0.04, 0.006)), 0.3, 0.15)


def assets():
    return effects({
        "opensound": (materialise, SOFT),
        "gravitysound": (gravity, NORMAL),
        "coin": (coin, NORMAL),
        "crystalAsteroid": (crystal_launch, NORMAL),
        "cheese_asteroid": (bounce, NORMAL),
        "blackhole": (black_hole, LOUD),
        "zibmovesoutofwhitehole": (white_hole, NORMAL),
        "zibmovesintoexitgate": (exit_gate, NORMAL),
        "gravitylessthan25precent": (low_energy, SOFT),
        "shippowerdown": (power_down, NORMAL),
        "slowedbyGravityField": (slowed, NORMAL),
        "shrink_sound": (potion, NORMAL),
    })
