"""Clouds of gas and dust, in the colours of the three spaces."""

import dataclasses

import numpy as np

from backdrops.painting import noise, stirred
from kit.arrays import bell, ramp, smoothstep


@dataclasses.dataclass(frozen=True)
class Mood:
    night: str  # empty sky, and dust
    gas: tuple  # the main cloud, from thin to dense
    accent: tuple  # a second cloud that mingles with it
    stars: tuple


VOID = Mood("#05061c", ("#141a66", "#3a1f9e", "#7436c4"), ("#0b2a70", "#0f62b0", "#46b4e6"),
            ("#ffffff", "#bfe2ff", "#9cc0ff", "#e2c8ff"))
TURBULENT = Mood("#11040b", ("#3a0a1c", "#8c2418", "#e06a24"), ("#240c3c", "#54183c", "#b8583c"),
                 ("#fff2e0", "#ffd0a0", "#ffb08a", "#ffffff"))
SOLAR = Mood("#01060c", ("#04263a", "#085860", "#22a090"), ("#061c40", "#0c3c6c", "#2c84a4"),
             ("#ffffff", "#c8fff4", "#ffeab8", "#c0dcff"))


def billows(x, y, size, seed):
    """A cloud's thickness, and how much its surface faces a light at the upper left; both about -2..2."""
    u, v = stirred(x, y, size * 0.8, seed, 0.07)
    step = size * 0.03
    facing = noise(u + step, v - step, size, seed, 2.3) - noise(u - step, v + step, size, seed, 2.3)
    return noise(u, v, size, seed), facing


def gas(x, y, size, seed, bias):
    """A glowing cloud's density, 0..1. `bias` says where it gathers (1) and where it thins out (0)."""
    thickness, facing = billows(x, y, size, seed)
    body = np.logaddexp(0, 4 * (bias - 0.3 + 0.2 * thickness)) / 4
    return np.tanh(body * (1 + 0.2 * facing))


def nebula(painting, mood, size, seed, main, second, brightness=1.0):
    """An opaque sky. `main` and `second` are the biases of its two clouds."""
    x, y = painting.x, painting.y
    painting.cover(mood.night)
    for colours, offset, bias in ((mood.gas, 0, main), (mood.accent, 1, second)):
        density = gas(x, y, size, seed + offset, bias)
        painting.shine(ramp(density, colours), density * brightness)
    # Dark dust in front, whose edges catch the light behind it.
    thickness, facing = billows(x, y, size * 0.8, seed + 2)
    backlight = painting.colour.max(-1)
    painting.shine(mood.accent[2], bell(thickness - 0.35, 0.3) * backlight * smoothstep(-0.4, 1.2, facing) * 0.35)
    painting.cover(mood.night, smoothstep(0.2, 1.7, thickness) * 0.62)


def veil(painting, colours, size, seed, bias, opacity):
    """A see-through cloud."""
    density = gas(painting.x, painting.y, size, seed, bias)
    painting.cover(ramp(density, colours), density * opacity)


def spiral(painting, colours, seed, arms, winding, opacity):
    """Arms of gas wound round the centre, fading out before the picture's edge."""
    radius = painting.distance() / (painting.width / 2)
    angle = np.arctan2(painting.y, painting.x) + winding * np.log(radius + 0.12)
    grain = noise(radius * np.cos(angle), radius * np.sin(angle), 0.7, seed, 1.9)
    density = smoothstep(-1.2, 2.2, np.cos(arms * angle) * smoothstep(0, 0.25, radius) + 0.55 * grain)
    painting.cover(ramp(density * (1.1 - radius), colours), density * opacity)
    painting.fade_outward(0.25)
