"""Crags and crystals, from which the menus' scenery is put together."""

import random

from kit import paint, paths
from kit.style import INK

# Materials: (light, middle, dark).
VOID_STONE = ("#8a94e0", "#3d4596", "#161a4d")
RED_STONE = ("#e8905e", "#8c3434", "#33102a")
SOLAR_STONE = ("#8fc4b8", "#2c6470", "#0a1f33")
SLATE = ("#7c7fb0", "#383a66", "#141430")
ICE_GEM = ("#e8fdff", "#5fd8ff", "#2058c8")
FIRE_GEM = ("#ffe7b0", "#ff7a45", "#a3183a")
TEAL_GEM = ("#f2ffe0", "#3fe8c0", "#0b6f80")


def crag(corners, stone, seed, craters=5):
    """A chiselled rock: its outline, cut into facets that lean toward a ridge near the middle."""
    chance = random.Random(seed)
    cx, cy = (sum(axis) / len(corners) for axis in zip(*corners))
    ridge = [(cx + (x - cx) * share - 6, cy + (y - cy) * share - 8)
             for x, y in corners for share in [chance.uniform(0.5, 0.72)]]
    surface = ""
    for i, (x, y) in enumerate(corners):
        facet = paths.polygon([corners[i - 1], (x, y), ridge[i], ridge[i - 1]])
        lit = (x + corners[i - 1][0] - 2 * cx) * 0.6 + (y + corners[i - 1][1] - 2 * cy) < 0
        surface += paint.fill(facet, stone[0] if lit else INK, chance.uniform(0.12, 0.42))
    for x, y in chance.sample(ridge, min(craters, len(ridge))):
        share, radius = chance.uniform(0.3, 0.8), chance.uniform(6, 15)
        x, y = cx + (x - cx) * share, cy + (y - cy) * share
        surface += (paint.fill(paths.ellipse(x + 1, y + 2.5, radius, radius * 0.72), stone[0], 0.55)
                    + paint.fill(paths.ellipse(x, y, radius, radius * 0.72), stone[2], 0.9))
    return paint.solid(paths.rounded(corners, 14), stone, surface, 5, 7)


def boulder(x, y, rx, ry, stone, seed):
    chance = random.Random(seed)
    spokes = [paths.polar(chance.uniform(0.86, 1.06), 40 * i + chance.uniform(-10, 10)) for i in range(9)]
    return paint.place(crag([(u * rx, v * ry) for u, v in spokes], stone, seed, int(min(rx, ry) / 22)), x, y)


def shard(x, y, length, turn, gem):
    """A crystal that grows from (x, y), leaning `turn` degrees from upright."""
    half = length * 0.19
    shoulder = -length * 0.72
    edge = paths.polygon([(-half * 0.7, 0), (-half, shoulder), (0, -length), (half, shoulder), (half * 0.7, 0)])
    lit = paths.polygon([(-half * 0.7, 0), (-half, shoulder), (0, -length), (-half * 0.2, shoulder + 4), (0, 0)])
    tip = paths.polygon([(0, -length), (half, shoulder), (-half * 0.2, shoulder + 4)])
    return paint.place(paint.linear(edge, (0, gem[0]), (0.35, gem[1]), (1, gem[2])) + paint.fill(lit, "#fff", 0.35)
                       + paint.fill(tip, gem[0], 0.6) + paint.line(edge, INK, 4), x, y, turn=turn)


def cluster(x, y, length, turn, gem):
    shards = (shard(-length * 0.1, 0, length * 0.68, -32, gem) + shard(length * 0.1, 0, length * 0.76, 28, gem)
              + shard(0, 0, length, -3, gem))
    return paint.place(paint.glow(0, -length * 0.5, length * 0.75, gem[1], 0.55) + shards, x, y, turn=turn)


def geode(radius, stone, gem, clusters, seed):
    """A round rock bristling with crystals, which reach out to 1.35 radii."""
    chance = random.Random(seed)
    angles = [360 * i / clusters + chance.uniform(-8, 8) for i in range(clusters)]
    growth = "".join(cluster(*paths.polar(radius * 0.78, angle), radius * chance.uniform(0.42, 0.56), angle + 90, gem)
                     for angle in angles)
    studs = "".join(cluster(*paths.polar(radius * 0.55, angle + 18), radius * 0.26, angle + 108, gem)
                    for angle in angles[::2])
    return growth + boulder(0, 0, radius, radius, stone, seed) + studs
