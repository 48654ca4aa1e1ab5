"""Round bodies painted pixel by pixel: a height field lit through a colour ramp, and wrapped as an SVG image."""

import numpy as np

from kit.arrays import embedded, smoothstep
from kit.assets import FOLDERS

LIGHT = np.array([-0.48, -0.58, 0.66])


class Globe:
    """The unit sphere as it is seen, `radius` points large. `x`, `y` and `z` hold each pixel's place on it."""

    def __init__(self, radius, seed, detail=1.5, bulge=0.96):
        """A `bulge` well below 1 flattens the sphere, and keeps its features legible out to the limb."""
        self.radius = radius
        self.bulge = bulge
        self.random = np.random.default_rng(seed)
        side = round(2 * radius * FOLDERS["medium"] * detail)
        self.y, self.x = np.mgrid[-1:1:side * 1j, -1:1:side * 1j].astype(np.float32)
        self.r = np.hypot(self.x, self.y)
        self.z = np.sqrt(np.clip(1 - self.r ** 2 * bulge, 0.002, 1))
        self.surface = np.stack([self.x, self.y, self.z], -1)

    def noise(self, frequency, octaves=3):
        """Roughly -1..1. Sums of waves through the sphere, so that features crowd toward the limb."""
        total = np.zeros_like(self.x)
        for octave in range(octaves):
            for _ in range(16):
                wave = self.random.normal(size=3) * frequency * 2 ** octave * 0.6
                total += np.sin(self.surface @ wave.astype(np.float32) + self.random.uniform(0, 7)) * 0.55 ** octave
        return total / 6.8

    def cells(self, count):
        """The distance to the nearest border between `count` plates: 0 along the cracks."""
        # A golden-angle spiral, shaken, gives plates of like size.
        level, turn = np.linspace(-0.97, 0.97, count), np.arange(count) * 2.39996
        seeds = np.stack([np.cos(turn) * np.sqrt(1 - level ** 2), level, np.sin(turn) * np.sqrt(1 - level ** 2)], -1)
        seeds = (seeds + self.random.normal(size=(count, 3)) * 0.75 / np.sqrt(count)).astype(np.float32)
        seeds /= np.linalg.norm(seeds, axis=1, keepdims=True)
        bent = self.surface + 0.025 * np.stack([self.noise(9, 2) for _ in range(3)], -1)
        nearest = np.partition(bent @ -seeds.T, 1, axis=-1)
        first, second = (np.sqrt(np.maximum(2.3 + 2 * nearest[..., i], 0)) for i in (0, 1))
        return (second - first) * np.sqrt(count)

    def craters(self, count, largest, reach=0.92, taper=0.84):
        """Heights of craters that keep clear of one another, and how much each pixel lies in one."""
        height, floors, placed = np.zeros_like(self.x), np.zeros_like(self.x), []
        for _ in range(count * 40):
            size = largest * max(0.2, taper ** len(placed))
            x, y = self.random.uniform(-reach, reach, 2)
            if np.hypot(x, y) > reach - size * 0.8:
                continue
            centre = np.array([x, y, np.sqrt(1 - (x * x + y * y) * self.bulge)])
            if any(np.linalg.norm(centre - other) < (size + width) * 1.25 for other, width in placed):
                continue
            placed.append((centre, size))
            distance = np.linalg.norm(self.surface - centre, axis=-1) / size
            bowl = 1 - smoothstep(0.55, 1.0, distance)
            height += size * (0.1 * np.exp(-((distance - 1.05) / 0.2) ** 2) - 0.27 * bowl)
            floors += 1 - smoothstep(0.8, 1.0, distance)
            if len(placed) == count:
                break
        return height, floors

    def light(self, height, source=LIGHT):
        """0 in shadow to 1 in full light."""
        dy, dx = np.gradient(height, 2 / len(height))
        normal = np.stack([self.x - dx, self.y - dy, self.z], -1)
        return np.clip(0.3 + 0.68 * (normal @ source) / np.linalg.norm(normal, axis=-1), 0, 1)

    def image(self, colours, opacity=1.0):
        pixels = np.dstack([colours, np.broadcast_to(opacity, self.x.shape)])
        return embedded(pixels, -self.radius, -self.radius, 2 * self.radius, 2 * self.radius)
