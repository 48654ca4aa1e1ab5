"""The gold coin and the red one, spinning."""

import math

import sizes
from kit import paint
from kit.assets import Sheet
from kit.paths import circle, ellipse, polygon, star

RADIUS = 56
FRAMES = 9
THICKNESS = 15
GOLD = ("#fff7c4", "#ffc933", "#d9800f", "#4a2206")  # light, middle, dark, outline
RED = ("#ffc9b8", "#ff4a4a", "#b0143a", "#3d0718")


def _face(metal):
    light, middle, dark, _ = metal
    corners = star(33, 15)
    bevels = "".join(paint.fill(polygon([(0, 0), corners[i], corners[i + 1]]), middle, 0.45) for i in range(0, 10, 2))
    return (paint.linear(circle(0, 0, RADIUS), (0.1, light), (0.45, middle), (1, dark), end=(0.8, 1))
            + paint.linear(circle(0, 0, 44), (0, dark), (0.7, middle), end=(0.8, 1))
            + paint.line(paint.arc(44, -40, 130), light, 2.5, 0.9)
            + paint.place(paint.fill(polygon(corners), dark), 2, 4) + paint.line(polygon(corners), dark, 4)
            + paint.fill(polygon(corners), "#fffdf0") + bevels + paint.line(paint.arc(50, 195, 255), "#fff", 4, 0.9))


def coin(metal=GOLD, turn=0, halo=True):
    """`turn` is degrees round the upright axis, 0 to 180."""
    squeeze = max(abs(math.cos(math.radians(turn))), 0.05)
    shift = THICKNESS / 2 * math.sin(math.radians(turn)) * (1 if turn < 90 else -1)
    width, half = RADIUS * squeeze, abs(shift)
    edge = (f"M{-half},{-RADIUS}H{half}A{width},{RADIUS} 0 0 1 {half},{RADIUS}H{-half}"
            f"A{width},{RADIUS} 0 0 1 {-half},{-RADIUS}Z")
    milling = "".join(paint.line(f"M-70,{y}H70", metal[3], 1.5, 0.35) for y in range(-49, 50, 7))
    return ((paint.place(paint.glow(0, 0, 80, metal[1], 0.85, 0.5), scale=(0.6 + 0.4 * squeeze, 1)) if halo else "")
            + paint.line(edge, metal[3], 8) + paint.linear(edge, (0, metal[1]), (0.3, metal[0]), (0.7, metal[2]))
            + paint.clipped(milling, edge) + paint.place(_face(metal), shift, 0, (squeeze, 1))
            + paint.line(ellipse(shift, 0, width, RADIUS), metal[2], 1.2))


def assets():
    yield paint.picture("star.png", sizes.COIN, coin)
    for name, metal in [("coin", GOLD), ("coinred", RED)]:
        yield Sheet(f"{name}.plist", [paint.picture(f"{i + 1}.png", sizes.COIN, coin, metal, 180 * i / FRAMES)
                                      for i in range(FRAMES)])
