"""Skies, worlds and ground that the screens share. Worlds are drawn about the origin, skies from it."""

import functools
import random

import numpy as np
from PIL import Image

from kit import globes, paint
from kit.arrays import embedded, mix, ramp, smoothstep
from kit.paint import fill, line, place, solid
from kit.paths import blob, circle, ellipse, polygon, rounded
from kit.style import ICE, INK

# A sky's colours, from empty space to the thick of its nebula.
CALM = ("#070a2c", "#141a5e", "#2c3a9c", "#3f86d0")
DUSK = ("#0a0728", "#24125c", "#54249a", "#a04cc0")
DANGER = ("#14061f", "#430f45", "#8f1f58", "#e0524f")
DEEP = ("#04051a", "#0c1040", "#221c70", "#2c5aa8")

MOONSTONE = ("#b9c0f2", "#666fc0", "#262663")
FAR_MOONSTONE = ("#6a66c0", "#3b3a8c", "#1c1c52")


def _clouds(width, height, chance):
    """Smooth noise in about 0..1, with features some 300 points across."""
    shape = (width // 4, height // 4)
    total = 0
    for octave in range(6):
        cell = 300 / 2 ** octave
        grid = chance.random((int(height / cell) + 2, int(width / cell) + 2)).astype(np.float32)
        total += (np.asarray(Image.fromarray(grid).resize(shape, Image.BICUBIC)) - 0.5) * 0.52 ** octave
    return 0.45 + total * 0.85


def stars(width, height, seed, density=1.0):
    chance = random.Random(seed)

    def spots(area_each):
        return [(chance.uniform(0, width), chance.uniform(0, height))
                for _ in range(round(density * width * height / area_each))]

    return ("".join(fill(circle(*at, chance.uniform(0.8, 2.2)), "#e4eeff", chance.uniform(0.3, 1))
                    for at in spots(3800))
            + "".join(paint.glint(*at, chance.uniform(6, 13), chance.choice(["#fff", "#bfeaff", "#ffe9b8"]))
                      for at in spots(52000)))


def sky(width, height, colours, seed):
    nebula = ramp(np.clip(_clouds(width, height, np.random.default_rng(seed)), 0, 1) ** 1.4, colours)
    return embedded(nebula, -4, -4, width + 8, height + 8) + stars(width, height, seed)


def world(globe, colours, air, halo=1.22):
    """A painted globe with its outline, rim of light and glow."""
    radius = globe.radius
    limb = circle(0, 0, radius - 1)
    colours = mix(colours, air, 0.75 * smoothstep(0.86, 1.02, globe.r) ** 2)
    return (paint.glow(0, 0, radius * halo, air, 0.6, 0.97 / halo) + paint.clipped(globe.image(colours), limb)
            + line(limb, INK, min(6, 1.5 + radius / 35)))


def shaded(globe, colours):
    return mix(colours, "#0b0d3a", 0.75 * smoothstep(0.62, 0.05, globe.light(np.zeros_like(globe.x))))


@functools.cache
def earth(radius):
    globe = globes.Globe(radius, 11, detail=2.5)
    land = globe.noise(3.4, 4)
    colours = ramp(0.72 + land * 0.7, ("#1747c0", "#1f86ec", "#62e0f5"))
    colours = mix(colours, ramp(land * 1.5 - 0.1, ("#f3e79c", "#6fd64f", "#2a9c50")), smoothstep(0.1, 0.125, land))
    colours = mix(colours, "#ffffff", 0.9 * smoothstep(0.42, 0.56, globe.noise(6) * 0.8 + 0.25 * np.sin(globe.y * 11)))
    return world(globe, shaded(globe, colours), "#a8f0ff")


@functools.cache
def moon(radius, colours, air, seed, craters=22, largest=0.26):
    globe = globes.Globe(radius, seed)
    height, floors = globe.craters(craters, largest, reach=1.0)
    height += 0.02 * abs(globe.noise(4, 2)) + 0.002 * globe.noise(24, 2)
    return world(globe, ramp(globe.light(height) - 0.14 * floors + 0.06 * globe.noise(3), colours), air, 1.14)


@functools.cache
def giant(radius, colours, air, seed):
    globe = globes.Globe(radius, seed, detail=2)
    flow = (globe.y + 0.25 * globe.x - 0.2 * globe.z) * 7 + 0.55 * globe.noise(5)
    tone = 0.52 + 0.27 * np.sin(flow * 1.6) + 0.15 * np.sin(flow * 4.1) + 0.05 * np.sin(flow * 9)
    return world(globe, shaded(globe, ramp(0.5 * tone + 0.5 * np.round(tone * 5) / 5, colours)), air, 1.14)


def ringed(body, radius, colour, tilt=-18):
    """`body` with a ring that passes behind it above and before it below."""
    def half(sweep):
        path = f"M{-1.6 * radius},0A{1.6 * radius},{0.42 * radius} 0 0 {sweep} {1.6 * radius},0"
        return place(line(path, INK, radius * 0.2 + 5), turn=tilt), place(
            line(path, colour, radius * 0.2) + line(path, "#fff", radius * 0.04, 0.7), turn=tilt)

    (far_ink, far), (near_ink, near) = half(1), half(0)
    return far_ink + near_ink + far + body + paint.clipped(near_ink, circle(0, 0, radius * 1.2)) + near


def crater(x, y, radius, material=MOONSTONE):
    """As it lies on the ground, seen from the side."""
    hollow = ellipse(x, y, radius, radius * 0.3)
    return (fill(ellipse(x, y + radius * 0.05, radius * 1.16, radius * 0.4), material[0], 0.5)
            + paint.linear(hollow, (0, "#14143f"), (0.6, material[2]), (1, material[1])) + line(hollow, INK, 2, 0.6))


def boulder(x, y, size, material=MOONSTONE):
    shape = rounded([(-50, 6), (-42, -30), (-8, -52), (34, -38), (52, 6)], 14)
    pits = fill(ellipse(14, -18, 10, 7) + ellipse(-20, -14, 6, 4), material[2], 0.45)
    return place(fill(ellipse(6, 7, 62, 10), INK, 0.35) + solid(shape, material, pits, 170 / size, 9), x, y, size / 50)


def crystals(x, y, size, material=paint.AZURE):
    shard = polygon([(-11, 4), (-16, -66), (0, -92), (16, -66), (11, 4)])
    one = (paint.linear(shard, (0, material[0]), (0.5, material[1]), (1, material[2]))
           + fill("M0,-92L-16,-66L-11,4H-1Z", "#fff", 0.3) + line(shard, INK, 3.5))
    return place(paint.glow(0, -40, 105, material[1], 0.6) + place(one, -12, 0, 0.68, -30) + place(one, 14, 0, 0.58, 34)
                 + one + paint.glint(-6, -72, 15), x, y, size / 92)


def ridge(heights, width, bottom, material):
    """Rolling ground through evenly spaced heights, from beyond one side of a picture to beyond the other."""
    step = (width + 120) / (len(heights) - 1)
    edge = blob([(-300, bottom + 300), (-300, heights[0]), *((i * step - 60, y) for i, y in enumerate(heights)),
                 (width + 300, heights[-1]), (width + 300, bottom + 300)])
    share = (bottom - min(heights)) / (bottom + 300 - min(heights))
    return (paint.linear(edge, (0, material[0]), (share * 0.4, material[1]), (share * 1.1, material[2]))
            + paint.clipped(line(edge, ICE, 13, 0.55), edge) + line(edge, INK, 5))


def dotted(path, colour=ICE, width=7, opacity=0.9):
    return line(path, colour, width, opacity, (0.1, width * 2.4))

