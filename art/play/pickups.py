"""Power-ups as they float in a level, and the glow that turns behind them."""

import sizes
from kit import paint
from kit.paint import cord, flat, place, solid
from kit.paths import circle, polar, rounded
from kit.style import GOLD
from kit.svg import points


def _token(material, emblem):
    return (solid(circle(0, 0, 56), paint.PEARL, outline=4) + solid(circle(0, 0, 46), material, outline=3) + emblem
            + paint.glint(-34, -36, 13))


def _endless():
    return cord("M0,0C12,-22 32,-16 32,0C32,16 12,22 0,0C-12,-22 -32,-16 -32,0C-32,16 -12,22 0,0Z", "#fff", 7)


def _portal():
    return cord("M" + points(polar(2 + angle / 24, angle) for angle in range(0, 760, 10)), "#fff", 6)


def _free_movement():
    arrow = rounded([(8, -5), (20, -5), (20, -13), (37, 0), (20, 13), (20, 5), (8, 5)], 2)
    return paint.around(flat(arrow, "#fff"), 4) + paint.lamp(0, 0, 9, GOLD)


def _double_reach():
    waves = cord(paint.arc(22, -48, 48) + paint.arc(34, -42, 42), "#fff", 4.5, 2.2)
    return paint.mirrored(waves) + solid(circle(0, 0, 12), paint.STEEL, outline=3, depth=3)


def _magnet():
    horseshoe = solid("M-62,-30V14A62,62 0 0 0 62,14V-30H24V14A24,24 0 0 1 -24,14V-30Z", paint.CRIMSON, outline=7,
                      depth=10)
    poles = "".join(solid(rounded([(x, -66), (x + 42, -66), (x + 42, -28), (x, -28)], 6), paint.STEEL, outline=7,
                          depth=7) for x in (-64, 22))
    sparks = paint.mirrored(cord("M43,-80L35,-90L49,-95L41,-106", GOLD, 6, 3.5))
    return paint.glow(0, 0, 130, "#ffe9a0", 0.7, 0.3) + place(horseshoe + poles + sparks, y=8, turn=25)


def _glow():
    ray = paint.linear("M0,0L146,-17V17Z", (0.2, "#fff3c0", 0.8), (1, GOLD, 0), end=(1, 0))
    return paint.around(ray + place(ray, scale=0.75, turn=18), 10) + paint.glow(0, 0, 140, "#ffe9a0", 0.9, 0.25)


def assets():
    for name, material, emblem in [("unlimited_gravity", paint.JADE, _endless), ("teleport1", paint.VIOLET, _portal),
                                   ("gravity_free", paint.AZURE, _free_movement),
                                   ("gravity_multiplexer", paint.ORANGE, _double_reach)]:
        yield paint.picture(f"{name}.png", sizes.PICKUP, _token, material, emblem())
    yield paint.picture("glow.png", (300, 300), _glow)
    yield paint.picture("magnet.png", (260, 260), _magnet)
