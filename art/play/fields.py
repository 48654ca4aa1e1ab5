"""Hazards that are made of energy: the radiation beam, the slowing field, the darkness and the elemental balls."""

import random

import sizes
from kit import paint
from kit.assets import Picture, Sheet
from kit.paint import line, solid
from kit.paths import box, circle, rounded
from kit.style import EMBER, HOT, INK, RED
from kit.svg import points

BEAM_REACH = 300  # where the body ends, in the picture's points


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
    """Strong, because it is drawn at a fifth of its opacity."""
    half_width, half_height = (side / 2 - 3 for side in sizes.SLOWING_FIELD)
    band = box(-half_width, -half_height, half_width, half_height, 22)
    ripples = "".join(line(f"M-380,{y}q10,-14 20,0" + "t20,0" * 38, "#fff0d0", 6) for y in range(-48, 49, 32))
    return (paint.linear(band, (0, "#ffc0a0"), (0.25, "#ff3048"), (0.75, "#ff3048"), (1, "#ffc0a0"))
            + paint.clipped(ripples, band) + line(band, "#ffffff", 6))


def slowing_field_edge():
    """Drawn at full strength, so that the field's whole reach shows. Some fields are squashed to a third."""
    half_width, half_height = (side / 2 - 4 for side in sizes.SLOWING_FIELD)
    band = box(-half_width, -half_height, half_width, half_height, 22)
    glow = paint.linear(band, (0, EMBER, 0.7), (0.12, RED, 0.35), (0.4, RED, 0.08), (0.6, RED, 0.08), (0.88, RED, 0.35),
                        (1, EMBER, 0.7))
    return glow + line(band, "#ffb070", 8) + line(band, "#fff0d0", 3)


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
    yield Picture("darkspace.png", (1140, 1740), _darkness)
    yield paint.picture("ball.png", sizes.BALL, ball)
