"""Far-off rocks and planets. They are hazy and have no outline, so that nobody takes them for things to touch."""

import numpy as np

from backdrops.painting import noise, stirred
from kit.arrays import bell, ramp, rgb, smoothstep

LIGHT = (-0.55, 0.6, 0.58)


class Globe:
    """A ball in a painting. `u` and `v` run over its surface, in radians from the point that faces us."""

    def __init__(self, painting, radius, centre=(0, 0)):
        self.x, self.y = (painting.x - centre[0]) / radius, (painting.y - centre[1]) / radius
        self.out = np.maximum(np.hypot(self.x, self.y), 1e-6)  # 1 at the limb
        self.z = np.sqrt(np.clip(1 - self.out ** 2, 0, 1))
        self.inside = np.clip((1 - self.out) * radius / 2 + 0.5, 0, 1)
        stretch = np.arcsin(np.minimum(self.out, 1)) / self.out
        self.u, self.v = self.x * stretch, self.y * stretch

    def daylight(self, relief=0):
        return smoothstep(-0.3, 1.05, self.x * LIGHT[0] + self.y * LIGHT[1] + self.z * LIGHT[2] + relief)


def craters(globe, count, seed):
    """How much more, or less, the pitted surface faces the light."""
    random = np.random.default_rng(seed)
    height = 0.012 * noise(globe.u, globe.v, 1.0, seed, 2.2)
    for _ in range(count):
        u, v = random.uniform(-1.2, 1.2, 2)
        radius = 0.07 + 0.24 * random.random() ** 2.5
        out = np.hypot(globe.u - u, globe.v - v) / radius
        height += radius * (0.07 * bell(out - 1, 0.22) - 0.2 * smoothstep(1, 0.45, out))
    down, across = np.gradient(height)
    return (across + down) / np.abs(np.gradient(globe.x, axis=1)).mean() * 0.55


def rock(painting, colours, seed):
    angle = np.arctan2(painting.y, painting.x)
    lumps = 0.09 * noise(np.cos(angle), np.sin(angle), 2.0, seed, 3.0) + 0.1 * np.cos(2 * angle + seed)
    globe = Globe(painting, painting.width * 0.47 * (1 + lumps) / (1 + lumps.max()))
    painting.cover(ramp(globe.daylight(craters(globe, 14, seed)), colours), globe.inside * 0.9)


def atmosphere(painting, globe, colour, opacity):
    lit_side = 0.3 + 0.7 * smoothstep(-0.8, 0.8, (globe.y - globe.x) / globe.out / 1.4)
    painting.cover(colour, bell(globe.out - 1, np.where(globe.out < 1, 0.12, 0.07)) * lit_side * opacity)


def moon(painting, colours, seed):
    """A crescent, whose dark side melts into the sky: a full moon would pass for an asteroid."""
    globe = Globe(painting, painting.width * 0.41)
    seas = 0.06 * smoothstep(0, 1, noise(globe.u, globe.v, 1.6, seed + 1))
    light = globe.daylight(0.3 * craters(globe, 46, seed) - seas + 0.2 - 1.15 * globe.z)
    painting.cover(ramp(light, colours), globe.inside * (0.55 + 0.45 * smoothstep(0, 0.4, light)))
    atmosphere(painting, globe, colours[-1], 0.25)


def giant(painting, colours, night, seed, radius=None):
    """A planet of banded gas."""
    globe = Globe(painting, radius or painting.width * 0.41)
    u, v = stirred(globe.u, globe.y + 0.25 * globe.x + 0.15 * globe.z, 0.7, seed, 0.025)
    bands = ramp(smoothstep(-2, 2, noise(u * 0.08, v, 0.7, seed)), colours)
    painting.cover(rgb(night) + (bands - rgb(night)) * globe.daylight()[..., None], globe.inside)
    atmosphere(painting, globe, colours[-1], 0.4)


def ringed_giant(painting, colours, night, seed):
    radius = painting.width * 0.22
    along, across = (painting.x - 0.25 * painting.y) / radius, (painting.y + 0.25 * painting.x) / radius
    out = np.hypot(along, across / 0.28)
    rings = smoothstep(1.3, 1.4, out) * smoothstep(2.2, 2.05, out) * (0.45 + 0.15 * noise(out, 0 * out, 0.4, seed))
    near = smoothstep(0.02, -0.02, across)
    painting.cover(colours[-1], rings * (1 - near))
    giant(painting, colours, night, seed, radius)
    painting.cover(colours[-1], rings * near)
