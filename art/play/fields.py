"""Hazards that are made of energy: the radiation beam, the slowing field, the darkness and the elemental balls."""

import random

import numpy as np

import sizes
from backdrops.painting import picture
from kit import paint
from kit.arrays import bell, smoothstep
from kit.assets import Picture, Sheet
from kit.paint import line, solid
from kit.paths import box, circle, rounded
from kit.style import HOT, INK, SYRUP
from kit.svg import points

BEAM_REACH = 300  # where the body ends, in the picture's points
SYRUP_LIGHT = "#ff9fae"


def _bolt(chance, stray, step):
    half = BEAM_REACH - 34
    kinks = [(x + chance.uniform(-8, 8), chance.uniform(0.15, 1) * stray * (-1) ** i)
             for i, x in enumerate(range(step - half, half - step // 2, step))]
    return "M" + points([(-half, 0), *kinks, (half, 0)])


def beam(frame=0):
    chance = random.Random(frame)
    core = _bolt(chance, 14, 29)
    sparks = line(_bolt(chance, 30, 47), "#ff9df6", 2.6, 0.85) + line(_bolt(chance, 24, 37), "#b98aff", 2.2, 0.8)
    tip = BEAM_REACH - 40
    coils = "".join(solid(box(tip + x, -height, tip + x + 10, height, 5), paint.PINK, outline=3, depth=2)
                    for x, height in [(2, 17), (11, 27)])
    housing = rounded([(tip + 19, -40), (tip + 46, -27), (tip + 46, 27), (tip + 19, 40)], 9)
    electrode = (coils + solid(housing, paint.STEEL, line(f"M{tip + 33},-14v28", HOT, 6), 4)
                 + paint.glow(tip - 4, 0, chance.uniform(34, 48), "#ffd0fb", 1, 0.15))
    return (paint.blurred(line(f"M{-tip},0H{tip}", "#b02ee0", 44, 0.55) + line(core, HOT, 22), 9) + sparks
            + line(core, HOT, 12) + line(core, "#ffffff", 5) + paint.mirrored(electrode))


def slowing_field():
    """A band of red syrup, in slow folds with bubbles caught in it: it holds the hero back and never harms it. Strong,
    because it is drawn at a fifth of its opacity; its colour is muted and its lines soft, so that even on the ember
    backdrops it reads as thick and slow, apart from the bright, sharp things that kill."""
    half_width, half_height = (side / 2 - 3 for side in sizes.SLOWING_FIELD)
    band = box(-half_width, -half_height, half_width, half_height, 22)
    folds = "".join(line(f"M-400,{y}q45,{-22 * sign} 90,0" + "t90,0" * 9, SYRUP_LIGHT, 11)
                    for y, sign in ((-30, 1), (30, -1)))
    chance = random.Random(11)
    bubbles = "".join(line(circle(chance.uniform(-330, 330), chance.uniform(-50, 50), chance.uniform(6, 13)),
                           "#ffe3e7", 4) for _ in range(16))
    return (paint.linear(band, (0, SYRUP_LIGHT), (0.3, SYRUP), (0.7, SYRUP), (1, SYRUP_LIGHT))
            + paint.clipped(paint.blurred(folds, 3) + bubbles, band) + line(band, SYRUP_LIGHT, 6))


def slowing_field_edge():
    """Drawn at full strength, so that the field's whole reach shows: a soft rose rim that thickens inwards, with no
    white in it. Some fields are squashed to a third."""
    half_width, half_height = (side / 2 - 4 for side in sizes.SLOWING_FIELD)
    band = box(-half_width, -half_height, half_width, half_height, 22)
    glow = paint.linear(band, (0, SYRUP_LIGHT, 0.5), (0.12, SYRUP, 0.25), (0.4, SYRUP, 0.05), (0.6, SYRUP, 0.05),
                        (0.88, SYRUP, 0.25), (1, SYRUP_LIGHT, 0.5))
    return glow + paint.clipped(paint.blurred(line(band, SYRUP_LIGHT, 14, 0.8), 4), band) + line(band, SYRUP_LIGHT, 4)


def slowing_field_veil(painting):
    """The haze round a turned field, stretched over the upright box in which it acts. It is densest along the box's
    diagonal from lower left to upper right, which is where a long band lies, and it thins out into the corners and
    fades to nothing at the box's edges, so that it shows the reach without drawing a second shape."""
    u, v = 2 * painting.x / painting.width, 2 * painting.y / painting.height
    off_diagonal = np.abs(u - v) / 2
    density = 0.08 + 0.5 * bell(off_diagonal, 0.28)
    edges = smoothstep(1, 0.55, np.maximum(np.abs(u), np.abs(v))) * smoothstep(1, 0.2, np.hypot(u, v) / 1.414)
    painting.cover(SYRUP, density * edges)


def _darkness():
    return '<rect width="100%" height="100%" fill="#010106"/>'


def ball():
    """Clear glass: particles fill it with fire or frost, and it is left empty once it is used."""
    orb = circle(0, 0, 39)
    return (paint.radial(orb, (0.3, "#dfe8ff", 0.08), (0.8, "#dfe8ff", 0.25), (1, "#ffffff", 0.65))
            + line(orb, INK, 7, 0.7) + line(orb, "#e9efff", 3) + paint.sheen(0, 0, 37))


def assets():
    yield Sheet("radiation_anim.plist", [paint.picture(f"radiation{i + 1}.png", sizes.BEAM, beam, i) for i in range(7)])
    yield paint.picture("gravity_field2.png", sizes.SLOWING_FIELD, slowing_field)
    yield paint.picture("gravity_field_edge.png", sizes.SLOWING_FIELD, slowing_field_edge)
    yield picture("gravity_field_veil.png", (360, 360), slowing_field_veil)
    yield Picture("darkspace.png", (1140, 1740), _darkness)
    yield paint.picture("ball.png", sizes.BALL, ball)
