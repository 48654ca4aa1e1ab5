"""The magnet that lies in a level."""

from kit import paint
from kit.paint import cord, place, solid
from kit.paths import rounded
from kit.style import GOLD


def _magnet():
    horseshoe = solid("M-62,-30V14A62,62 0 0 0 62,14V-30H24V14A24,24 0 0 1 -24,14V-30Z", paint.CRIMSON, outline=7,
                      depth=10)
    poles = "".join(solid(rounded([(x, -66), (x + 42, -66), (x + 42, -28), (x, -28)], 6), paint.STEEL, outline=7,
                          depth=7) for x in (-64, 22))
    sparks = paint.mirrored(cord("M43,-80L35,-90L49,-95L41,-106", GOLD, 6, 3.5))
    return paint.glow(0, 0, 130, "#ffe9a0", 0.7, 0.3) + place(horseshoe + poles + sparks, y=8, turn=25)


def assets():
    yield paint.picture("magnet.png", (260, 260), _magnet)
