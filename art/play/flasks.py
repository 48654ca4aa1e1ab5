"""The potions that shrink and grow the hero: red shrinks and green grows, and their arrows say so as well. Both help,
so both are round and soft-lit, with nothing hot or sharp about them."""

import math
import random

import sizes
from kit import paint
from kit.assets import Sheet
from kit.paint import fill, line, place, solid
from kit.paths import box, circle, rounded
from kit.style import INK
from kit.svg import points

FRAMES = 30
GLASS = "M-21,-88V-71A76,76 0 1 0 21,-71V-88Z"
CORK = ("#f7d9a8", "#c98d52", "#7a4526")


def _potion(material, phase):
    swing = 2 * math.pi * phase
    surface = [(x, -36 + 3.5 * math.sin(x / 17 + swing) + x * 0.06 * math.sin(swing)) for x in range(-80, 81, 8)]
    liquid = f"M{points(surface)}V80H-80Z"
    chance = random.Random(3)
    fizz = ""
    for i in range(12):
        rise = (phase + i / 12) % 1
        bead = circle(chance.uniform(-56, 56) * (1 - rise ** 3 * 0.8), 66 - 140 * rise, chance.uniform(2.5, 6.5))
        fizz += paint.faded(fill(bead, material[0], 0.5) + line(bead, material[0], 1.6), math.sin(math.pi * rise))
    return (paint.radial(liquid, (0, material[0]), (0.45, material[1]), (1, material[2]), radius=0.62)
            + line(f"M{points(surface)}", material[0], 4) + fizz)


def flask(grows, phase=0):
    material = paint.LIME if grows else paint.CRIMSON
    arrow = paint.flat(rounded([(-14, -4.5), (0, -4.5), (0, -12), (15, 0), (0, 12), (0, 4.5), (-14, 4.5)], 2), "#fff")
    travel = 4 * math.sin(2 * math.pi * phase)
    sign = paint.around(place(arrow, 27 + travel, turn=0 if grows else 180), 4, 45)
    contents = paint.clipped(_potion(material, phase), circle(0, 2, 69))
    return (paint.glow(0, 2, 90, material[1], 1, 0.8) + solid(box(-17, -107, 17, -80, 6), CORK, depth=3)
            + paint.radial(GLASS, (0.5, "#35508f", 0.75), (1, "#cfeeff", 0.9), centre=(0.5, 0.55), radius=0.6)
            + contents + place(sign, 0, 16) + paint.clipped(line(GLASS, "#eaf9ff", 10, 0.8), GLASS)
            + line(GLASS, INK, 4.5) + solid(box(-28, -93, 28, -80, 6), paint.PEARL, depth=2) + paint.sheen(0, 2, 72))


def assets():
    for sheet, frame, grows in [("shrinking_red", "shrink_red", False), ("expanding_green", "expand_green", True)]:
        yield Sheet(f"{sheet}_anim.plist", [paint.picture(f"{frame}{i + 1}.png", sizes.FLASK, flask, grows, i / FRAMES)
                                            for i in range(FRAMES)])
