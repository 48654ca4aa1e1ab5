"""The asteroids and crystals that the player taps. Their edge lies at RADIUS; the margin beyond it holds a glow."""

import dataclasses
import functools
import random

import numpy as np

import sizes
from kit import globes, paint
from kit.arrays import mix, ramp, shade, smoothstep
from kit.paths import circle, polar, polygon, rounded
from kit.style import EMBER, ICE, INK, TEAL

RADIUS = 144


@dataclasses.dataclass(frozen=True)
class Rock:
    colours: tuple  # shadow to highlight
    rim: str
    seed: int
    craters: int
    largest: float  # crater, as a share of the radius
    veins: str = ""  # the colour of what glows in its cracks
    strata: float = 0


ROCKS = {
    "main_asteroid_1": Rock(("#1b1d55", "#434c9e", "#8794dc", "#dbe4ff"), ICE, 3, 13, 0.3),
    "main_asteroid2": Rock(("#12275c", "#2c62a8", "#6fb4e6", "#e0f8ff"), ICE, 8, 4, 0.22, veins="#a8f6ff"),
    "main_asteroid3": Rock(("#26175a", "#5b41a6", "#a388e0", "#efe0ff"), ICE, 21, 7, 0.38, strata=0.012),
    "main_asteroid_red_1": Rock(("#3d1030", "#963832", "#e58556", "#ffdcae"), EMBER, 5, 12, 0.33),
    "main_asteroid_red_2": Rock(("#28122a", "#64303f", "#ad6a62", "#f0bfa0"), EMBER, 14, 4, 0.24, veins="#ffc65a"),
    "main_asteroid_red_3": Rock(("#43182a", "#a15530", "#e5a85e", "#fff0c4"), EMBER, 33, 6, 0.27, strata=0.016),
    "main_asteroid_solar": Rock(("#0c2236", "#2f6470", "#83b5ac", "#f5f9dc"), TEAL, 42, 16, 0.28),
}

CRYSTALS = {
    1: (("#173a9c", "#1f9fe8", "#7ff0ff", "#ffffff"), 7),
    2: (("#07525c", "#12b583", "#86f7b4", "#fbffe8"), 9),
    3: (("#2c1a94", "#7a4cf0", "#c9a8ff", "#ffffff"), 8),
}


@functools.cache
def asteroid(name, halo=True):
    """`name` is a key of ROCKS."""
    rock = ROCKS[name]
    globe = globes.Globe(RADIUS + 8, rock.seed, detail=2)
    height, floors = globe.craters(rock.craters, rock.largest)
    height += 0.035 * abs(globe.noise(3, 2)) + 0.0035 * globe.noise(20, 2)
    layers = np.sin(15 * (globe.y + 0.4 * globe.x + 0.13 * globe.noise(3, 2)))
    height += rock.strata * smoothstep(-0.5, 0.5, layers) * (1 - floors)
    cracks = globe.cells(26) + floors if rock.veins else None
    if rock.veins:
        height += 0.03 * smoothstep(0, 0.22, cracks)
    colours = ramp(globe.light(height) - 0.13 * floors + 0.04 * globe.noise(4), rock.colours)
    if rock.veins:
        colours = mix(colours, rock.rim, 0.55 * (1 - smoothstep(0, 0.17, cracks)))
        colours = mix(colours, rock.veins, 1 - smoothstep(0.015, 0.055, cracks))

    chance = random.Random(rock.seed)
    corners = [polar(RADIUS + chance.uniform(-5, 8), 24 * i + chance.uniform(-6, 6)) for i in range(15)]
    edge = rounded(corners, 20)
    rim = (paint.blurred(paint.crescent(edge, -9, -10, rock.rim, 0.6), 5)
           + paint.crescent(edge, -5, -5.5, rock.rim, 0.9) + paint.crescent(edge, 4, 5, "#ffffff", 0.5))
    return ((paint.glow(0, 0, 196, rock.rim, 0.5, 0.66) if halo else "")
            + paint.clipped(globe.image(colours) + rim, edge) + paint.line(edge, INK, 6))


def crystal(number):
    """A cut gem: a table, and two rings of facets that each catch the light by the way they face."""
    colours, sides = CRYSTALS[number]
    chance = random.Random(number)
    step = 360 / sides
    table = [polar(chance.uniform(52, 66), step * i) for i in range(sides)]
    shoulder = [polar(chance.uniform(104, 116), step * (i + 0.5)) for i in range(sides)]
    girdle = [polar(RADIUS + (6 if i % 2 == 0 else -6), step * i / 2) for i in range(2 * sides)]
    facets = [table]
    for i in range(sides):
        following = (i + 1) % sides
        facets += [[table[i], shoulder[i], table[following]], [table[i], shoulder[i - 1], girdle[2 * i], shoulder[i]],
                   [shoulder[i], girdle[2 * i], girdle[2 * i + 1]],
                   [shoulder[i], girdle[2 * i + 1], girdle[2 * following]]]
    cut = ""
    for facet in facets:
        tone = 0.56 - sum(x * 0.6 + y * 0.8 for x, y in facet) / len(facet) / 400 + chance.uniform(-0.17, 0.17)
        shades = [shade(tone + d, colours) for d in (0.13, -0.13)]
        cut += paint.linear(polygon(facet), (0, shades[0]), (1, shades[1]), end=(1, 1))
    edges = "".join(paint.line(polygon(facet), colours[3], 1.8, 0.45) for facet in facets)
    edge = polygon(girdle)
    return (paint.glow(0, 0, 198, colours[2], 0.65, 0.62) + cut + edges + paint.glow(14, 18, 90, colours[2], 0.6)
            + paint.clipped(paint.line(edge, colours[2], 13, 0.8), edge) + paint.line(edge, INK, 6)
            + paint.glint(*shoulder[sides * 5 // 8], 40) + paint.glint(*table[1], 22))


def gravity_circle(radius, colour, dashes, width, glow=0):
    """The dashed ring that says "tap me". A `glow` under the dashes keeps them soft rather than blurred where the ring
    is shown magnified."""
    pitch = 2 * np.pi * radius / dashes
    ring = circle(0, 0, radius)
    dashed = paint.line(ring, colour, width, 0.9, (pitch * 0.4, pitch * 0.6))
    return (paint.radial(ring, (0.8, colour, 0), (1, colour, 0.13)) + (paint.blurred(dashed, glow) if glow else "")
            + dashed)


def highlight(colour, pale):
    """The field round an asteroid whose gravity is on, with chevrons that point the way it pulls."""
    chevrons = paint.line("M197,-12L186,0L197,12", pale, 4.5, 0.8) + paint.line("M178,-8L171,0L178,8", pale, 3.5, 0.45)
    return (paint.radial(circle(0, 0, 250), (0.57, colour, 0), (0.61, colour, 0.5), (0.7, colour, 0.2),
                         (0.84, colour, 0.5), (0.88, pale, 0.85), (0.91, colour, 0.35), (1, colour, 0))
            + paint.around(chevrons, 12) + paint.line(circle(0, 0, 220), pale, 4))


def assets():
    for name in ROCKS:
        yield paint.picture(f"{name}.png", sizes.ASTEROID, asteroid, name)
    for number in CRYSTALS:
        yield paint.picture(f"crystal_asteroid_{number}.png", sizes.ASTEROID, crystal, number)
    yield paint.picture("gravitycircle1.png", sizes.VOID_GRAVITY_CIRCLE, gravity_circle, 153, "#8fdfff", 36, 3.2)
    # Also a gravity planet's ring, five times as large.
    yield paint.picture("gravitycircle_red.png", sizes.GRAVITY_CIRCLE, gravity_circle, 202, "#ff9466", 64, 3.2, 2.5)
    yield paint.picture("circle_solarsystem.png", sizes.GRAVITY_CIRCLE, gravity_circle, 202, "#62f0da", 24, 4.5)
    yield paint.picture("bubble_1.png", (500, 500), highlight, ICE, "#e2f9ff")
    yield paint.picture("bubble_red.png", (500, 500), highlight, "#ff9a45", "#ffeccb")
    yield paint.picture("bubble_solarsystem.png", (500, 500), highlight, TEAL, "#dcfff6")
