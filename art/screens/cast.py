"""The hero as the screens show it: in its saucer, and on foot."""

import math

from kit import paint
from kit.paint import cord, flat, lamp, line, place, solid
from kit.paths import blob, circle, polygon, rounded, symmetric
from kit.style import ICE, INK
from play import pilots, ships

ZIB = SAUCER = 1


def flying(pose=pilots.Pose(), flame=100):
    return (ships.flame(flame) if flame else "") + ships.ship(SAUCER, ZIB, pose)


def helmet():
    glass = circle(0, -34, 54)
    return (paint.radial(glass, (0.72, ICE, 0.04), (1, "#c9f3ff", 0.45)) + line(glass, INK, 4.5)
            + line(glass, "#c9f3ff", 2) + paint.sheen(0, -34, 54))


def on_foot(pose, stride=0.0, hands=((-33, 28), (33, 28))):
    """In a helmet, with its boots at y = 62. `stride` is the phase of a walk to the left, 0 to 1."""
    suit, skin = paint.PEARL, paint.LIME
    legs = ""
    for hip, phase in ((10, stride + 0.5), (-10, stride)):
        angle = 2 * math.pi * phase
        x, lift = (hip - 13 * math.sin(angle), 8 * max(0, math.cos(angle))) if stride else (hip * 1.2, 0)
        boot = solid(blob([(9, -8), (-10, -9), (-22, 8), (11, 8)]), paint.ORANGE, depth=2)
        legs += cord(f"M{hip},34L{x:.1f},{50 - lift:.1f}", suit[1], 11) + place(boot, x, 54 - lift)
    arms = "".join(cord(f"M{math.copysign(17, x)},16Q{x},18 {x},{y}", suit[1], 9)
                   + solid(circle(x, y, 7), skin, outline=2.6, depth=2) for x, y in hands)
    body = (solid(rounded(symmetric([(17, -4), (25, 43)]), 14), suit, flat("M-30,30H30V36H-30Z", paint.ORANGE[1], 2), 3)
            + lamp(0, 24, 4, ICE))
    above_the_collar = polygon(symmetric([(70, -100), (70, -14), (30, -3), (20, 2), (8, 5)]))
    head = paint.clipped(pilots.pilot(ZIB, pose), above_the_collar)
    return legs + arms + body + head + helmet()
