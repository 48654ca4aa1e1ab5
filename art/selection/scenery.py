"""What frames the rows of levels. The rows slide beneath most of it, so it keeps to the screen's edges."""

import random

from kit import globes, paint, paths, widgets
from kit.arrays import ramp
from kit.style import ICE, INK
from selection import rocks

# The rows of levels show between these two, so both are kept low: the game measures them by their pictures' heights.
GROUND = (1120, 250)  # spans the screen although it is not centred on it; a tablet may cut off the lowest 80
TOP_ROCK = (520, 150)


def ground(stone, gem, theme, title, title_at, seed):
    """A ridge along the bottom that bears the space's name."""
    chance = random.Random(seed)
    floor = GROUND[1] / 2
    dim = (stone[1], stone[2], INK)
    far = "".join(rocks.boulder(x, floor - 70, 130, 58 + abs(x) * 0.13 + chance.uniform(0, 18), dim, seed + x)
                  for x in (-470, 480, -280, 300, -90, 110))
    gems = "".join(rocks.cluster(x, floor - y, length, turn, gem)
                   for x, y, length, turn in [(400, 105, 100, -14), (-455, 105, 95, 12), (-150, 92, 68, -12)])
    near = "".join(rocks.boulder(x, floor - 25, 150, 95 + abs(x) * 0.07 + chance.uniform(0, 15), stone, seed - x)
                   for x in (-500, 520, -290, 310, -70, 130))
    x, y, size = title_at
    return far + gems + near + widgets.heading(title, x, floor - y, size, theme)


def top_rock():
    """Shared by the three spaces, so of no space's colour. The columns of levels slide up beneath it, so it hangs
    only in the corner and in the gap between the first two columns, where no number passes on any screen."""
    left, top = -TOP_ROCK[0] / 2, -TOP_ROCK[1] / 2
    return paint.place(
        rocks.boulder(356, -24, 16, 40, rocks.SLATE, 4) + rocks.boulder(66, -30, 44, 62, rocks.SLATE, 7)
        + rocks.boulder(0, -10, 108, 118, rocks.SLATE, 2),
        left, top)


def left_planet():
    radius = 285  # its glow stops short of the first column of levels on the tall phone
    globe = globes.Globe(radius + 2, 12, detail=1)
    height, floors = globe.craters(26, 0.16, reach=0.98)
    light = globe.light(height + 0.008 * globe.noise(6, 3), globes.LIGHT * (-1.3, 0.7, 0.7))
    colours = ramp(light - 0.12 * floors, ("#14164a", "#3a3f9c", "#6f8be0", "#cfeaff"))
    edge = paths.circle(0, 0, radius)
    return (paint.glow(0, 0, radius + 45, ICE, 0.7, 0.85)
            + paint.clipped(globe.image(colours) + paint.crescent(edge, -7, 0, ICE, 0.8), edge)
            + paint.line(edge, INK, 5))


def turning_rock():
    pebbles = "".join(rocks.boulder(*paths.polar(150, angle), size, size * 0.85, rocks.SLATE, angle)
                      for angle, size in [(10, 20), (95, 13), (170, 17), (260, 22), (310, 11)])
    return rocks.boulder(0, 0, 112, 104, rocks.SLATE, 15) + pebbles


def assets():
    yield paint.picture("bottom_rock.png", GROUND, ground, rocks.VOID_STONE, rocks.ICE_GEM, widgets.VOID,
                        "THE VOID", (130, 128, 76), 1)
    yield paint.picture("bottom_rock_red.png", GROUND, ground, rocks.RED_STONE, rocks.FIRE_GEM, widgets.TURBULENT,
                        "TURBULENT SPACE", (130, 122, 58), 2)
    yield paint.picture("solar_bottom_rock.png", GROUND, ground, rocks.SOLAR_STONE, rocks.TEAL_GEM, widgets.SOLAR,
                        "SOLAR SYSTEM", (0, 36, 52), 3)
    yield paint.picture("top_rock.png", TOP_ROCK, top_rock)
    yield paint.picture("left_planet.png", (700, 700), left_planet)
    yield paint.picture("crystal_red.png", (720, 720), rocks.geode, 220, rocks.RED_STONE, rocks.FIRE_GEM, 11, 6)
    yield paint.picture("right_art.png", (360, 360), turning_rock)
