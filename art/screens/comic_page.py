"""The comic's vocabulary: panels, what is laid over them, captions, balloons and noises.

A panel's drawings all use its own coordinates, from its top-left corner, whichever picture they end up in.
"""

import math
import random

from kit import paint, png, svg, widgets
from kit.assets import Picture, Storage
from kit.paint import fill, line, place
from kit.paths import box, ellipse, polar, polygon, rounded
from kit.style import INK, LETTERING

# The comic runs at a content scale of its own; at this density a point is a point in both resource folders.
STORAGE = Storage(png.ANY, {"medium": 768 / 960})
BORDER = 8
PAPER = "#fffaf0"
TYPE_SIZE = 35
LEADING = 39


def picture(name, size, draw, *arguments):
    return Picture(name, size, lambda: draw(*arguments), STORAGE)


def overlay(name, size, centre, draw):
    """The part of a drawing that lies round `centre`, where the game puts this picture on its panel."""
    return picture(name, size, lambda: place(draw(), size[0] / 2 - centre[0], size[1] / 2 - centre[1]))


def middle(size):
    return size[0] / 2, size[1] / 2


def framed(scene, size=None, corners=None):
    """In a paper border: the whole of `size`, or the shape with those corners."""
    edge = rounded(corners, 22) if corners else box(BORDER, BORDER, size[0] - BORDER, size[1] - BORDER, 22)
    return paint.clipped(scene, edge) + line(edge, INK, 2 * BORDER) + line(edge, PAPER, BORDER)


def _lines(words, x, y, size=TYPE_SIZE):
    rows = words.split("\n")
    return "".join(svg.text(row, x, y + (i - (len(rows) - 1) / 2) * LEADING * size / TYPE_SIZE, size, INK, None,
                            LETTERING) for i, row in enumerate(rows))


def caption(words, left, top, width):
    """The narrator."""
    height = 20 + LEADING * len(words.split("\n"))
    card = box(left, top, left + width, top + height, 10)
    return (place(fill(card, INK, 0.45), 4, 6) + paint.linear(card, (0, "#fff3b8"), (1, "#ffd65c")) + line(card, INK, 4)
            + _lines(words, left + width / 2, top + height / 2))


def balloon(words, x, y, half_width, half_height, speaker, size=TYPE_SIZE):
    """Speech, with its tail ending at the point `speaker`."""
    heading = math.degrees(math.atan2(speaker[1] - y, speaker[0] - x))
    roots = [(x + dx, y + dy) for dx, dy in (polar(half_height * 0.55, heading + side) for side in (-90, 90))]
    shapes = ellipse(x, y, half_width, half_height), polygon([*roots, speaker])
    return ("".join(line(shape, INK, 9) for shape in shapes) + "".join(fill(shape, PAPER) for shape in shapes)
            + _lines(words, x, y, size))


def noise(words, x, y, size, turn, theme=widgets.GOLD):
    return place(widgets.heading(words, 0, 0, size, theme), x, y, turn=turn)


def burst(radius, tips, seed):
    """The jagged outline of a bang, about the origin."""
    chance = random.Random(seed)
    return polygon([polar(radius * (chance.uniform(0.52, 0.64) if i % 2 else chance.uniform(0.85, 1)), 180 * i / tips)
                    for i in range(2 * tips)])


def rays(x, y, colour, opacity, count=14):
    wedge = polygon([(0, 0), polar(1100, -90 / count), polar(1100, 90 / count)])
    return place(paint.around(fill(wedge, colour, opacity), count), x, y)


def speed_lines(size, slope, seed, count=22):
    chance = random.Random(seed)
    streak = paint.linear("M0,0L-200,-2.5V2.5Z", (0, "#fff", 0.5), (1, "#fff", 0), start=(1, 0), end=(0, 0))
    return "".join(place(streak, chance.uniform(0, size[0] + 100), chance.uniform(0, size[1]), chance.uniform(0.6, 1.5),
                         slope) for _ in range(count))
