"""The white shapes that every particle effect tints. A shape with a direction points along +x."""

from functools import partial

import numpy as np
from PIL import Image

from kit.arrays import bell
from kit.assets import Picture

# How far each barrier's line runs from its emitter, before the level scales it.
FULL_BARRIER = 1200
SHORT_BARRIER = 320


def edge(inside, softness):
    """0 outside a shape and 1 inside it, from a signed distance that is positive inside."""
    return np.clip(inside / softness + 0.5, 0, 1)


def vignette(x, y):
    """Takes a shape to nothing before the texture ends, so that no square shows."""
    return np.clip((1 - np.hypot(x, y)) * 5, 0, 1)


def billows(x, y, seed):
    """Cloudy noise in about -1..1."""
    random = np.random.default_rng(seed)
    total = 0
    for frequency in np.geomspace(3, 16, 24):
        heading, phase = random.uniform(0, 2 * np.pi, 2)
        total += np.sin(frequency * (x * np.cos(heading) + y * np.sin(heading)) + phase) / frequency
    return total * 0.9


def glow(x, y):
    return bell(np.hypot(x, y), 0.48) * vignette(x, y)


def corona(x, y):
    """A glow whose reach swells and shrinks round it in soft flares, so that it can be seen to turn."""
    random = np.random.default_rng(11)
    heading = np.arctan2(y, x)
    flares = sum(np.cos(lobes * heading + random.uniform(0, 2 * np.pi)) / lobes ** 0.7 for lobes in range(4, 12))
    return bell(np.hypot(x, y), 0.48 * (1 + 0.09 * flares)) * vignette(x, y)


def dot(x, y):
    r = np.hypot(x, y)
    return (edge(0.36 - r, 0.2) + 0.45 * bell(r, 0.55)) * vignette(x, y)


def spark(x, y):
    rays = bell(y, 0.1 * (1.05 - abs(x))) * (1 - x * x) + bell(x, 0.1 * (1.05 - abs(y))) * (1 - y * y)
    return (rays + 0.8 * bell(np.hypot(x, y), 0.27)) * vignette(x, y)


def fold(x, y, sectors):
    """Mirrors the plane into one wedge, so that a shape drawn along +x there repeats all round."""
    wedge = 2 * np.pi / sectors
    angle = abs((np.arctan2(x, -y) + wedge / 2) % wedge - wedge / 2)
    return np.hypot(x, y) * np.cos(angle), np.hypot(x, y) * np.sin(angle)


def star(x, y):
    along, across = fold(x, y, 5)
    return (edge((0.8 - along) * 0.45 - across * 0.89, 0.05) + 0.4 * glow(x, y)) * vignette(x, y)


def flake(x, y):
    along, across = fold(x, y, 6)
    arms = edge(0.06 - across, 0.05) * edge(0.82 - along, 0.05)
    twigs = edge(0.07 - abs(along - 0.42 - across), 0.05) * edge(0.22 - across, 0.05)
    return arms + twigs + 0.35 * glow(x, y)


def ring(x, y):
    r = np.hypot(x, y)
    return bell(r - 0.88, 0.035) + 0.4 * bell(r - 0.88, 0.22) * edge(0.88 - r, 0.05)


def smoke(x, y):
    body = np.clip(1.5 * (0.82 - np.hypot(x, y) + 0.2 * billows(x, y, 3)), 0, 1)
    return body * (0.85 + 0.2 * billows(x, y, 8)) * vignette(x, y)


def flame(x, y):
    width = 0.62 * np.sqrt(np.clip((1 + x) * 2.2, 1e-4, 1)) * (1.02 - x) ** 0.9 / 1.5
    return bell(y - 0.1 * np.sin(4 * x) * (x + 1), width) * np.clip((1 + x) * 2.5, 0, 1) * np.clip((1 - x) * 2, 0, 1)


def streak(x, y):
    return bell(y, 0.42) * ((x + 1) / 1.7) ** 1.5 * np.clip((1 - x) / 0.3, 0, 1) * (1 - y * y)


def band(x, y):
    """A soft streak, long across its texture, fading out towards both ends: haze that lies in a band."""
    return bell(y, 0.42) * (1 - y * y) * np.clip((1 - abs(x)) * 2.5, 0, 1) ** 1.5


def shard(x, y):
    sides = [0.5 - y + 0.15 * x, 0.5 + y - 0.5 * x, 0.6 + x + 0.35 * y, 0.8 - x - 0.6 * y]
    return edge(np.minimum.reduce(sides), 0.08)


def swirl(x, y):
    r = np.hypot(x, y) + 1e-3
    arms = (0.5 + 0.5 * np.cos(2 * np.arctan2(y, x) - 5 * np.log(r + 0.12) + 0.7 * billows(x, y, 5))) ** 2
    return (arms * bell(r, 0.62) * np.clip(r * 5, 0, 1) + 0.8 * bell(r, 0.16)) * vignette(x, y)


def line(aspect, x, y):
    """A hard core in a soft sheath, with round ends one half-height in from the texture's."""
    distance = np.hypot(np.maximum((abs(x) - 1) * aspect + 1, 0), y)
    return edge(0.16 - distance, 0.1) + 0.42 * bell(distance, 0.5) * np.clip((1 - distance) * 4, 0, 1)


def paint(shape, size):
    x, y = np.meshgrid(np.linspace(-1, 1, size[0]), np.linspace(-1, 1, size[1]))
    pixels = np.full((size[1], size[0], 4), 255, np.uint8)
    pixels[..., 3] = np.clip(shape(x, y), 0, 1) * 255
    return Image.fromarray(pixels)


def line_size(length):
    height = 60 if length == FULL_BARRIER else 32
    return length + height, height


def assets():
    sizes = {glow: 128, corona: 256, dot: 64, spark: 128, star: 96, flake: 96, ring: 384, smoke: 160, flame: 128,
             shard: 64, swirl: 512}
    shapes = {shape.__name__: (shape, (side, side)) for shape, side in sizes.items()}
    shapes["streak"] = streak, (160, 32)
    shapes["band"] = band, (192, 40)
    shapes["haze"] = glow, (256, 128)  # a glow twice as wide as it is high, as over a fire that spreads
    for length in (FULL_BARRIER, SHORT_BARRIER):
        width, height = line_size(length)
        shapes[f"line{length}"] = partial(line, width / height), (width * 2, height * 2)
    for name, (shape, size) in shapes.items():
        yield Picture(f"particle_{name}.png", size, partial(paint, shape, size))
