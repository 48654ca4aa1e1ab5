"""Ice over the hero: a rime after one snowball, a block after two. Both fit any ship."""

import random

import sizes
from kit import paint
from kit.paint import fill, line, place
from kit.paths import circle, polar, polygon, rounded
from kit.style import ICE, INK


def _snowflake(x, y, radius):
    return place(paint.around(line("M0,0V-10M-3,-8.5L0,-6L3,-8.5", "#ffffff", 1.5), 6), x, y, radius / 10)


def rime():
    chance = random.Random(6)
    shards = ""
    for angle in range(-20, 201, 13):
        length, width = chance.uniform(20, 40), chance.uniform(7, 11)
        shard = polygon([(92, 0), (84, -width), (88 - length, 0), (84, width)])
        lit = polygon([(92, 0), (84, -width), (88 - length, 0)])
        shards += place(fill(shard, "#8fdcff", 0.85) + fill(lit, "#ffffff", 0.8) + line(shard, "#2a62b8", 1.5),
                        turn=angle)
    return (paint.radial(circle(0, 0, 94), (0.3, ICE, 0.1), (0.85, "#c9f3ff", 0.5), (1, "#c9f3ff", 0)) + shards
            + _snowflake(-58, -48, 14) + _snowflake(60, -52, 11) + _snowflake(8, 36, 13))


def ice_block():
    outer = [polar(radius, 40 * i - 95) for i, radius in enumerate([106, 110, 104, 111, 106, 108, 105, 110, 107])]
    inner = [(x * 0.72 - 3, y * 0.72 - 4) for x, y in outer]
    facets = ""
    for i in range(len(outer)):
        facet = polygon([outer[i - 1], outer[i], inner[i], inner[i - 1]])
        lit = sum(outer[i]) + sum(outer[i - 1]) < 0
        facets += fill(facet, "#ffffff" if lit else "#3f9bf0", 0.3 + 0.13 * (i % 3)) + line(facet, "#ffffff", 1.8, 0.8)
    block = rounded(outer, 6)
    return (paint.linear(block, (0, "#d9f8ff", 0.5), (1, "#4fb4ff", 0.65), end=(1, 1)) + paint.clipped(facets, block)
            + line("M-56,-14L-18,-58M-52,2L-38,-14M60,20L38,30L30,48M38,30L20,26", "#ffffff", 3, 0.8)
            + line(block, INK, 4) + paint.glint(*inner[-1], 20))


def assets():
    yield paint.picture("semi_frozen.png", sizes.SHIP, rime)
    yield paint.picture("full_frozen.png", (228, 228), ice_block)
