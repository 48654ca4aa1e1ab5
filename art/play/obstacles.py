"""Rocks and walls. Those with polygon bodies are drawn from the same corners (y up, as the physics has them)."""

import math

import sizes
from kit import paint
from kit.assets import Sheet
from kit.paint import fill, line, place, solid
from kit.paths import circle, ellipse, polar, polygon, rounded
from kit.style import MINT, RED

BARRIER = [(29.5, 9), (14.3, 8), (-18.9, 40.5), (-31.3, 38.7), (-36.9, 27), (-38.7, -26), (-30.6, -40.5), (20, -40.1),
           (37.7, -30.6), (38, -3.4)]
WALLS = {"wall.png": [(-26.5, 127), (-27.5, -138), (12.5, -112), (27.5, 113), (-12.5, 137)],
         "wall1.png": [(-25.5, 116), (-14.5, -113), (27.5, -138), (25.5, 127), (-1.5, 130)]}
BELT_ROCK = [(13.5, -48), (45.5, 14), (43.5, 39), (17.5, 59), (-10.5, 53), (-46.5, -14), (-44.5, -38), (-19.5, -59)]

CHEESE = ("#fff6c2", "#f5c752", "#b06a22")
SLATE = ("#e6e2dc", "#9a97a6", "#45455f")
JELLY = ("#d2ffe6", "#35dd9a", "#0d7a78")


def _outline(corners, scale, radius):
    return rounded([(x * scale, -y * scale) for x, y in corners], radius)


def pits(material, *spots):
    """Craters, each (x, y, radius)."""
    light, middle, dark = material
    return "".join(fill(circle(x + r * 0.1, y + r * 0.14, r * 1.08), light, 0.8)
                   + paint.linear(circle(x, y, r), (0.2, dark), (1, middle), end=(0.8, 1)) for x, y, r in spots)


def barrier():
    holes = pits(CHEESE, (-25, -20, 10), (-8, 21, 14), (28, 12, 8), (-37, 14, 6), (24, 40, 7), (-31, 43, 5))
    return solid(_outline(BARRIER, 1.3, 7), CHEESE, holes, 4.5, 7)


def wall(corners):
    """A spring set in jelly."""
    lean = 3 if corners[0][1] > 120 else -3
    coil = "M0,-140" + "".join(f"L{15 * (-1) ** i},{-126 + 21 * i}" for i in range(13)) + "L0,140"
    spring = place(line(coil, JELLY[2], 10, 0.8) + line(coil, "#f0fff7", 4.5), -lean, 0, turn=lean * 0.4)
    caps = "".join(solid(polygon([(-50, y), (50, y), (50, y * 2), (-50, y * 2)]), paint.STEEL, depth=3)
                   + paint.lamp(lean * -2, y * 1.11, 5, MINT) for y in (-138, 138))
    return solid(_outline(corners, 1.4, 8), JELLY, spring + caps, 4.5, 8)


def belt_rock(scale, spots):
    return solid(_outline(BELT_ROCK, scale, 9 * scale), SLATE, pits(SLATE, *spots), 1.6 + 2.4 * scale, 9 * scale)


def thrown_rock():
    hide = ("#ff9a7a", "#c9203a", "#4a0a2c")
    edge = rounded([polar(42 if i % 2 else 50, i * 20 + 5 * math.sin(i * 2.3)) for i in range(18)], 4)
    cracks = "M-44,-8L-20,-4L-8,-20L4,-44M-20,-4L-6,12L-14,44M-6,12L18,6L44,18M18,6L22,-14L40,-26M-8,-20L22,-14"
    lava = pits(hide, (2, -3, 7), (14, 26, 7), (-25, 17, 5)) + line(cracks, "#ff5a2a", 7) + line(cracks, "#ffe9a0", 2.5)
    return paint.glow(0, 0, 65, RED, 1, 0.6) + solid(edge, hide, lava, 4, 7)


def warning_arrow(phase):
    """Points right, the way that a rock from the left will fly; a pulse runs through it."""
    markup = ""
    for i in range(3):
        pulse = 0.5 + 0.5 * math.cos(2 * math.pi * (phase - i / 4))
        chevron = rounded([(-22, -38), (2, -38), (26, 0), (2, 38), (-22, 38), (1, 0)], 5)
        lit = solid(chevron, paint.CRIMSON, fill(ellipse(0, 0, 40, 50), "#fff0c9", 0.75 * pulse ** 3), 4, 4)
        markup += place(paint.blurred(line(chevron, RED, 12, pulse), 4) + lit, -38 + 36 * i, 0, 0.85 + 0.2 * pulse)
    return markup


def assets():
    yield paint.picture("barrier.png", sizes.BARRIER, barrier)
    for name, corners in WALLS.items():
        yield paint.picture(name, sizes.BOUNCY_WALL, wall, corners)
    for size, scale, spots in [("small", 0.2, [(1, -2, 2.6)]), ("medium", 0.5, [(5, -11, 6.5), (-8, 11, 4.5)]),
                               ("large", 0.6, [(-7, 11, 8.5), (11, -16, 6), (-5, -12, 3.5), (11, 2, 3)])]:
        yield paint.picture(f"bump_ast_{size}.png", sizes.BELT_ROCKS[size], belt_rock, scale, spots)
    yield paint.picture("bloody_rock.png", sizes.THROWN_ROCK, thrown_rock)
    yield Sheet("arrow_anim.plist", [paint.picture(f"arrow_anim{i + 1}.png", sizes.WARNING_ARROW, warning_arrow, i / 7)
                                     for i in range(7)])
