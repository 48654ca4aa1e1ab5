"""The shield's bubble and its pop, and the sticky bubble that traps the hero."""

import math
import random

import sizes
from kit import paint
from kit.assets import Sheet
from kit.paths import blob, circle, polar
from kit.style import HOT, ICE, INK, MINT

# Between the shield's body (200 at its scale) and that of a flask's bubble (225 at its own).
RADIUS = 211
TRAP_RADIUS = 150


def _wobbling(radius, lobes, swell, phase):
    return blob([polar(radius + swell * math.sin(math.radians(lobes * angle) + 2 * math.pi * phase), angle)
                 for angle in range(0, 360, 10)])


def shield(phase=0):
    skin = _wobbling(RADIUS, 3, 2.5, phase)
    film = "".join(paint.line(paint.arc(RADIUS - 16, start, start + 70), colour, 20, 0.55)
                   for start, colour in [(20 + 14 * math.sin(2 * math.pi * phase), MINT), (120, "#8f9bff"),
                                         (285 + 14 * math.cos(2 * math.pi * phase), "#ffe9a8")])
    return (paint.line(skin, ICE, 16, 0.2) + paint.radial(skin, (0.5, ICE, 0.04), (0.85, ICE, 0.2), (1, ICE, 0.6))
            + paint.blurred(film, 7) + paint.line(skin, "#e6fbff", 5) + paint.sheen(0, 0, RADIUS)
            + paint.glint(*polar(RADIUS - 20, 305), 22 + 8 * math.sin(2 * math.pi * phase)))


def _pop(progress):
    """The film tears into arcs, which shrink to droplets."""
    chance = random.Random(4)
    markup = paint.radial(circle(0, 0, RADIUS), (0.5 + 0.45 * progress, ICE, 0), (1, ICE, 0.6 * (1 - progress) ** 2))
    for i in range(12):
        angle, span = 30 * i + chance.uniform(-6, 6), 12 * (1 - progress) ** 1.5 + 0.1
        markup += paint.line(paint.arc(RADIUS - 8 + 14 * progress, angle - span, angle + span), "#e6fbff", 7)
        x, y = polar(chance.uniform(120, 165) + 45 * progress, angle + 15)
        size = chance.uniform(6, 12) * (1 - 0.6 * progress)
        markup += paint.fill(circle(x, y, size), ICE, 0.6) + paint.line(circle(x, y, size), "#e6fbff", 2.5)
    return markup


def trap(phase=0):
    """Lumpy, hot and full of fizz, so that nobody takes it for a shield."""
    skin = _wobbling(TRAP_RADIUS, 7, 5, phase)
    chance = random.Random(2)
    fizz = ""
    for i in range(11):
        x, y = polar(chance.uniform(88, 120), 33 * i)
        drift = polar(5, 360 * phase + 70 * i)
        bead = circle(x + drift[0], y + drift[1], chance.uniform(5, 14))
        fizz += paint.fill(bead, "#ff9df6", 0.25) + paint.line(bead, "#ffd0fb", 2.2, 0.7)
    swirl = paint.around(paint.line("M14,0C40,-6 62,22 52,62", "#ffb3f8", 6, 0.3), 3, 120 * phase)
    return (paint.radial(circle(0, 0, 205), (0.62, HOT, 0), (0.73, HOT, 0.45), (0.85, HOT, 0.12), (1, HOT, 0))
            + paint.radial(skin, (0, "#7a1fc9", 0.12), (0.7, "#b02ee0", 0.35), (1, HOT, 0.85)) + fizz + swirl
            + paint.line(skin, INK, 11, 0.8) + paint.line(skin, "#ffb3f8", 5) + paint.sheen(0, 0, TRAP_RADIUS - 4))


def assets():
    yield Sheet("bubble_anim.plist", [paint.picture(f"bubble_anim{i + 1}.png", sizes.BUBBLE, shield, i / 5)
                                      for i in range(5)])
    yield Sheet("popbubble_anim.plist", [paint.picture(f"popbubble{i + 1}.png", sizes.BUBBLE, _pop, i / 4)
                                         for i in range(5)])
    yield Sheet("bubble_trap_anim.plist", [paint.picture(f"bubble_trap{i + 1}.png", sizes.BUBBLE_TRAP, trap, i / 7)
                                           for i in range(7)])
