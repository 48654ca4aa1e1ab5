"""The launch pad and the exit gate of each space, and their lights."""

import random

import sizes
from kit import globes, paint
from kit.arrays import ramp
from kit.paint import cord, fill, lamp, line, mirrored, place, solid
from kit.paths import box, circle, ellipse, rounded
from kit.style import GOLD, ICE, INK, TEAL

AMBER = "#ffb14a"
RUST = ("#f7c9a4", "#a85c4c", "#47203a")
SEA_STEEL = ("#f2fffb", "#86b5bd", "#27506b")


def _strip(left, top, right, bottom, colour):
    shape = box(left, top, right, bottom, 6)
    return (line(shape, colour, 11, 0.25) + paint.linear(shape, (0, "#ffffff"), (0.7, colour)) + line(shape, INK, 2.5))


def _vents(left, y, count):
    return "".join(line(f"M{left + 34 * i},{y + 2}h18", "#ffffff", 9, 0.35) + line(f"M{left + 34 * i},{y}h18", INK, 9)
                   for i in range(count))


def _chevrons(left, right, top, bottom):
    stripes = "".join(line(f"M{x},{bottom + 4}l22,{top - bottom - 8}", INK, 11) for x in range(left - 20, right, 28))
    panel = box(left, top, right, bottom, 3)
    return fill(panel, GOLD) + paint.clipped(stripes, panel) + line(panel, INK, 2.5)


def _cells(left, right, top, bottom):
    panel = box(left, top, right, bottom, 4)
    grid = "".join(f"M{x},{top}V{bottom}" for x in range(left + 20, right, 20))
    grid += f"M{left},{(top + bottom) / 2}H{right}"
    return (paint.linear(panel, (0, "#3f8fe0"), (1, "#132a70"), end=(1, 1)) + line(grid, "#9fe6ff", 1.3, 0.7)
            + line(panel, INK, 2.5))


def _entrance(metal, colour, trim, half_width=480):
    """A deck that is solid from end to end, as its body is. `trim` decorates the right-hand side."""
    seams = mirrored(line("M290,-40V40", INK, 2.5, 0.7) + fill(circle(276, -20, 3) + circle(276, 22, 3), INK, 0.6))
    deck = solid(box(2 - half_width, -37, half_width - 2, 38, 14), metal, seams + mirrored(trim), 5, 9)
    pad = solid(rounded([(-250, -37), (250, -37), (205, 30), (-205, 30)], 12), paint.IRON, outline=4)
    arrows = "".join(cord(f"M{x - 13},14l13,-12l13,12", colour, 5, 2) for x in (-46, 0, 46))
    return (deck + pad + _strip(-222, -35, 222, -21, colour) + arrows
            + mirrored(lamp(115, 7, 7, colour) + lamp(165, 7, 7, colour)))


def _footing():
    """What the Solar pad stands on, since it is set clear of the screen's edge."""
    struts = "".join(f"M{x},-22l20,44l20,-44" for x in range(-480, 480, 40))
    return fill(box(-480, -25, 480, 25, 1), "#0a1c2c") + line(struts, SEA_STEEL[2], 5)


def _post(inner, outer, metal, colour, trim):
    """The right-hand post, over the 192 points of its body."""
    shell = rounded([(inner + 3, -42), (outer - 2, -42), (outer - 2, 42), (inner + 22, 42), (inner + 3, 22)], 10)
    return solid(shell, metal, trim, 5, 9) + _strip(inner + 12, -30, inner + 27, 18, colour)


def _threshold(half_width, colour):
    return (paint.linear(box(-half_width, -42, half_width, 30, 1), (0, colour, 0), (0.5, colour, 0.6), (1, colour, 0))
            + line(f"M{-half_width},-6H{half_width}", "#ffffff", 3.5, 0.9))


def _void_exit():
    return _threshold(292, ICE) + mirrored(_post(288, 480, paint.STEEL, ICE, _vents(345, 14, 4)
                                                 + _strip(342, -24, 466, -12, ICE)))


def _tether(colour):
    """Thin and dim, since only the post that it holds has a body."""
    return paint.faded(line("M390,-22H480M390,10H480M396,-22l21,32l21,-32l21,32l21,-32", colour, 4), 0.55)


def _turbulent_exit():
    trim = _chevrons(246, 380, 4, 26) + _vents(254, -18, 3) + lamp(366, -18, 7, AMBER)
    return _threshold(208, AMBER) + mirrored(_tether(RUST[1]) + _post(204, 396, RUST, AMBER, trim))


def _solar_exit():
    """The near half of a ring; the hero flies between it and the far half."""
    near = "M-214,-4Q0,66 214,-4"
    return (line(near, TEAL, 20, 0.25) + line(near, TEAL, 9) + line(near, "#ffffff", 3.5)
            + mirrored(_tether(SEA_STEEL[1]) + _post(204, 396, SEA_STEEL, TEAL, _cells(246, 378, -26, 22))))


def _solar_exit_far_half():
    far = "M-214,-4Q0,-66 214,-4"
    return (paint.radial(ellipse(0, -3, 222, 34), (0, "#eafffa", 0.7), (0.6, TEAL, 0.4), (1, TEAL, 0.15))
            + line(far, TEAL, 16, 0.2) + line(far, TEAL, 6, 0.9))


def _light(colour, half_width, source, reach, middle=1.0):
    """Shafts that fan out from the line y = `source` and die away by y = `reach`.

    `middle` is their strength at the centre: a pad's light is drawn over the waiting hero, and must not wash it out.
    """
    chance = random.Random(half_width)
    fade = {"start": (0, 0), "end": (0, 1)} if reach > source else {"start": (0, 1), "end": (0, 0)}

    def shaft(left, right, length, opacity):
        end = source + (reach - source) * length
        return paint.linear(f"M{left},{source}H{right}L{right * 1.18},{end}H{left * 1.18}Z",
                            (0, colour, opacity), (0.45, colour, opacity * 0.35), (1, colour, 0), **fade)

    lefts = range(-half_width + 10, half_width - 30, 44)
    rays = "".join(shaft(x, x + chance.uniform(8, 26), chance.uniform(0.55, 1), 0.25) for x in lefts)
    across = paint.linear(box(-350, -250, 350, 250, 1), (0.22, "#fff"), (0.4, "#fff", middle), (0.6, "#fff", middle),
                          (0.78, "#fff"), end=(1, 0))
    return paint.masked(paint.blurred(shaft(-half_width, half_width, 1, 0.42) + rays, 3), across)


def _corner_rocks(boulders):
    """Dim and without an outline: they are scenery, and the hero passes in front."""
    markup = ""
    for x, y, radius in boulders:
        chance = random.Random(radius)
        corners = [(x + dx * radius * chance.uniform(0.85, 1), y + dy * radius * chance.uniform(0.85, 1)) for dx, dy in
                   [(-1, 0.3), (-0.8, -0.6), (-0.1, -1), (0.7, -0.75), (1, 0.1), (0.7, 0.8), (-0.5, 0.9)]]
        globe = globes.Globe(radius * 1.15, radius)
        height, floors = globe.craters(9, 0.24)
        tone = globe.light(height + 0.05 * abs(globe.noise(4))) - 0.12 * floors
        surface = place(globe.image(ramp(tone, ("#050d1a", "#10283a", "#27505e", "#5f9698"))), x, y)
        edge = rounded(corners, radius * 0.25)
        markup += paint.clipped(surface + paint.crescent(edge, 1.5, 3, TEAL, 0.35), edge)
    return markup


def assets():
    yield paint.picture("entrance.png", sizes.ENTRANCE, _entrance, paint.STEEL, ICE,
                        _vents(320, 12, 4) + _strip(316, -22, 444, -12, ICE))
    yield paint.picture("entrance_red.png", sizes.TURBULENT_ENTRANCE,
                        lambda: place(_entrance(RUST, AMBER, _chevrons(308, 458, -16, 16)), 25))
    yield paint.picture("entrance_blue.png", sizes.ENTRANCE, _entrance, SEA_STEEL, TEAL, _cells(310, 450, -22, 20))
    yield paint.picture("entrance_footing.png", (sizes.ENTRANCE[0], 50), _footing)
    yield paint.picture("exit.png", sizes.EXIT, _void_exit)
    yield paint.picture("exit_red.png", sizes.EXIT, _turbulent_exit)
    yield paint.picture("solar_exit_top_slice1.png", sizes.EXIT, _solar_exit)
    yield paint.picture("solar_exit_top_slice2.png", (sizes.EXIT[0], sizes.EXIT[1] + 3), _solar_exit_far_half)

    # A light's centre stands 60 above its pad, 85 below its exit gate's centre, or 130 below a Solar one's.
    for suffix, colour in [("", ICE), ("_red", AMBER), ("_blue", TEAL)]:
        yield paint.picture(f"entrance_light{suffix}.png", (560, 440), _light, colour, 220, 64, -215, 0.25)
    yield paint.picture("exit_light.png", (700, 480), _light, ICE, 284, -90, 235)
    yield paint.picture("exit_light_red.png", (510, 480), _light, AMBER, 200, -90, 235)
    yield paint.picture("exit_light_blue.png", (510, 420), _light, TEAL, 200, -132, 205)

    yield paint.picture("bottom_left_asteroid.png", (360, 220), _corner_rocks, [(-30, 0, 104), (105, 48, 62)])
    yield paint.picture("bottom_right_asteroid.png", (260, 190), _corner_rocks, [(44, 8, 84), (-68, 40, 52)])
