"""Black holes, white holes and the void hole: whirlpools whose rim is where the sensor ends."""

import numpy as np

import sizes
from kit import globes, paint
from kit.arrays import ramp, smoothstep
from kit.assets import Sheet
from kit.paths import circle, polar, polygon
from kit.style import HOT, INK

RADIUS = 260  # the arms fade out round 240
VOID_RADIUS = 137

# Name pattern -> (colours from faint to bright, arms).
LOOKS = {
    "{}hole.png": (("#120a3c", "#4526b8", "#6f8cff", "#d5f3ff"), 3),
    "{}hole_red.png": (("#2c0a1c", "#a3281f", "#ff9838", "#fff2c0"), 4),
    "solar_{}hole.png": (("#04202c", "#0a7078", "#35e6c2", "#f0ffd9"), 5),
}


def _whirl(radius, arms, twist):
    """The disc, and the brightness of its arms from 0 to 1."""
    disc = globes.Globe(radius, arms, detail=1)
    winding = np.arctan2(disc.y, disc.x) + twist * np.log(disc.r + 0.05)
    streaks = np.sin(4 * arms * winding + 9 * disc.r) + np.sin((7 * arms + 1) * winding)
    return disc, 0.5 + 0.4 * np.sin(arms * winding + 0.6 * np.sin(arms * winding)) + 0.06 * streaks


def black_hole(colours, arms):
    disc, bright = _whirl(RADIUS, arms, 2.6)
    tone = bright * (1.15 - 0.55 * disc.r) + 0.6 * np.exp(-((disc.r - 0.42) / 0.08) ** 2)
    opacity = 1 - smoothstep(0.72 + 0.2 * bright, 0.88 + 0.12 * bright, disc.r)
    return (disc.image(ramp(tone, colours), opacity)
            + paint.radial(circle(0, 0, 106), (0.7, "#010108"), (1, colours[0]))
            + paint.line(circle(0, 0, 107), colours[3], 7))


def white_hole(colours, arms):
    disc, bright = _whirl(RADIUS, arms + 2, -1.3)
    tone = 0.08 + 0.5 * bright + 0.6 * (1 - smoothstep(0.1, 0.8, disc.r))
    opacity = 1 - smoothstep(0.55 + 0.3 * bright, 0.86 + 0.14 * bright, disc.r)
    return (disc.image(ramp(tone, (*colours[1:], "#ffffff")), opacity)
            + paint.glow(0, 0, 150, "#ffffff", 1, 0.35) + paint.glint(0, 0, 190))


def void_hole(stage):
    """A rift with teeth. It kills from the moment that it shows, so it is full size at once and only grows fiercer."""
    disc, bright = _whirl(VOID_RADIUS, 3, 2 + stage * 0.5)
    tone = bright * smoothstep(0.3 - 0.04 * stage, 0.9, disc.r) * (0.6 + 0.15 * stage)
    maw = circle(0, 0, VOID_RADIUS - 6)
    tooth = polygon([polar(VOID_RADIUS - 4, -11), polar(VOID_RADIUS - 22 - 9 * stage, 13), polar(VOID_RADIUS - 4, 11)])
    return (paint.glow(0, 0, 150, HOT, 1, 0.85)
            + paint.clipped(disc.image(ramp(tone, ("#020006", "#4d0750", "#d41fa8", "#ffb8f2"))), maw)
            + paint.around(paint.flat(tooth, "#ffe3fb"), 11) + paint.line(maw, INK, 13) + paint.line(maw, HOT, 7))


def assets():
    for pattern, look in LOOKS.items():
        yield paint.picture(pattern.format("black"), sizes.HOLE, black_hole, *look)
        yield paint.picture(pattern.format("white"), sizes.HOLE, white_hole, *look)
    yield Sheet("spiral_anim.plist", [paint.picture(f"voidhole{stage}.png", sizes.VOID_HOLE, void_hole, stage)
                                      for stage in (1, 2, 3)])
