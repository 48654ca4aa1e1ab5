"""Rocks and walls. Those with polygon bodies are drawn from the same corners (y up, as the physics has them)."""

import math

import numpy as np

import sizes
from kit import paint
from kit.arrays import embedded, ramp, smoothstep
from kit.assets import Sheet, drawing_density
from kit.paint import fill, line, place, solid
from kit.paths import circle, ellipse, polar, polygon, rounded
from kit.style import INK, MINT, RED

BARRIER = [(29.5, 9), (14.3, 8), (-18.9, 40.5), (-31.3, 38.7), (-36.9, 27), (-38.7, -26), (-30.6, -40.5), (20, -40.1),
           (37.7, -30.6), (38, -3.4)]
WALLS = {"wall.png": [(-26.5, 127), (-27.5, -138), (12.5, -112), (27.5, 113), (-12.5, 137)],
         "wall1.png": [(-25.5, 116), (-14.5, -113), (27.5, -138), (25.5, 127), (-1.5, 130)]}
BELT_ROCK = [(13.5, -48), (45.5, 14), (43.5, 39), (17.5, 59), (-10.5, 53), (-46.5, -14), (-44.5, -38), (-19.5, -59)]

# Shadow to highlight: grey stone warmed by the sun, apart from the teal asteroids that the player taps.
STONE = ("#0e0b1a", "#2c2838", "#57505c", "#8f8484", "#cfc2b4")
SLATE = ("#e6e2dc", "#9a97a6", "#45455f")
JELLY = ("#d2ffe6", "#35dd9a", "#0d7a78")


def _outline(corners, scale, radius):
    return rounded([(x * scale, -y * scale) for x, y in corners], radius)


def pits(material, *spots):
    """Craters, each (x, y, radius)."""
    light, middle, dark = material
    return "".join(fill(circle(x + r * 0.1, y + r * 0.14, r * 1.08), light, 0.8)
                   + paint.linear(circle(x, y, r), (0.2, dark), (1, middle), end=(0.8, 1)) for x, y, r in spots)


def _inside(x, y, corners):
    """Whether each point lies in the polygon, by the crossings of a ray toward +x."""
    inside = np.zeros_like(x, bool)
    for (x1, y1), (x2, y2) in zip(corners, corners[1:] + corners[:1]):
        crosses = (y1 > y) != (y2 > y)
        at = x1 + (y - y1) * (x2 - x1) / np.where(y2 == y1, 1, y2 - y1)
        inside ^= crosses & (x < at)
    return inside


def _edge_distance(x, y, corners):
    nearest = np.full_like(x, np.inf)
    for (x1, y1), (x2, y2) in zip(corners, corners[1:] + corners[:1]):
        dx, dy = x2 - x1, y2 - y1
        t = np.clip(((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy), 0, 1)
        nearest = np.minimum(nearest, np.hypot(x - x1 - t * dx, y - y1 - t * dy))
    return nearest


def _stone(corners, size, seed):
    """A chipped stone that fills the outline: flat faces meeting in worn ridges, a bevel down to the edge, and pits.
    Painted by the pixel in picture coordinates (y down, origin at the centre)."""
    density = 2 * drawing_density()
    columns, rows = (round(side * density) for side in size)
    x, y = np.meshgrid((np.arange(columns) + 0.5) / density - size[0] / 2,
                       (np.arange(rows) + 0.5) / density - size[1] / 2)
    distance = _edge_distance(x, y, corners)
    chance = np.random.default_rng(seed)

    # Faces: the lowest of a few tilted planes, as a chisel leaves them.
    faces = np.full_like(x, np.inf)
    for angle in np.linspace(0, 2 * np.pi, 7, endpoint=False) + chance.uniform(-0.3, 0.3, 7):
        tilt = chance.uniform(0.45, 0.75)
        faces = np.minimum(faces, chance.uniform(16, 24) - tilt * (x * np.cos(angle) + y * np.sin(angle)))
    height = faces + 12 * np.sqrt(smoothstep(0, 16, distance))
    for _ in range(3):
        cx, cy = chance.uniform(-30, 30, 2)
        radius = chance.uniform(4, 8)
        pit = np.hypot(x - cx, y - cy) / radius
        height -= 2.4 * (1 - smoothstep(0.5, 1.0, pit)) - 0.8 * np.exp(-((pit - 1.1) / 0.25) ** 2)
    grain = chance.normal(size=x.shape).astype(np.float32)
    height += 0.25 * grain
    mottle = sum(np.sin(x * fx + y * fy + phase) for fx, fy, phase in chance.uniform(-0.25, 0.25, (6, 3)) * [1, 1, 25])

    dy, dx = np.gradient(height, 1 / density)
    normal = np.stack([-dx, -dy, np.full_like(x, 0.7)], -1)
    light = normal @ np.array([-0.5, -0.62, 0.6]) / np.linalg.norm(normal, axis=-1)
    tone = np.clip(0.28 + 0.7 * light + 0.03 * grain + 0.025 * mottle, 0, 1)
    colours = ramp(tone, STONE)
    return embedded(np.dstack([colours, _inside(x, y, corners)]), -size[0] / 2, -size[1] / 2, *size)


def barrier():
    """The bouncy asteroid: a rock whose edge is its body's, the dent included."""
    corners = [(x * 1.3, -y * 1.3) for x, y in BARRIER]
    edge = rounded(corners, 5)
    rim = (paint.blurred(paint.crescent(edge, -5, -6, "#ffd9a0", 0.55), 3)
           + paint.crescent(edge, -2.5, -3, "#ffe6bf", 0.8) + paint.crescent(edge, 3, 3.5, "#1a0c18", 0.5))
    cracks = "M10,-24L5,-17L7,-10L0,-3L2,5L-6,13L-5,20M2,5L9,10L12,19"
    seams = line(cracks, "#e8dccb", 1.6, 0.4) + place(line(cracks, "#0e0b1a", 1.1, 0.75), -0.6, -0.8)
    return paint.clipped(_stone(corners, sizes.BARRIER, 4) + seams + rim, edge) + line(edge, INK, 4.5)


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
