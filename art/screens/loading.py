"""The loading picture, an asteroid in deep space, and what is laid over it: the hero in orbit, moving or still."""

from functools import partial

from kit import paint, widgets
from kit.assets import PALETTED, Picture
from kit.paint import place
from kit.paths import circle, polar
from kit.style import ICE
from kit.trimmed import TrimmedSheet
from play import asteroids, pilots
from screens import cast, scenery

BACKDROP = (840, 1260)  # covers the tall phone at the smaller of its two scales, 1.3
OVERLAY = (460, 570)  # any taller, and a lap would not fit one sheet
ORBIT = 158
LAP = 28  # frames; the animation is three laps


def backdrop():
    width, height = BACKDROP
    rock = asteroids.highlight(ICE, "#e2f9ff") + asteroids.asteroid("main_asteroid_1")
    saturn = scenery.ringed(scenery.giant(46, ("#3a1f86", "#8a5ce0", "#e6c8ff"), "#d2b8ff", 6), 46, "#8fc8f5")
    return (scenery.sky(width, height, scenery.DEEP, 5) + place(saturn, 250, 270) + place(scenery.earth(22), 610, 205)
            + place(scenery.moon(330, ("#0e1038", "#262a6e", "#4c56a8", "#8f9ce0"), ICE, 6, 40, 0.2), 640, 1290)
            + place(paint.glow(0, 0, 620, "#3f6cff", 0.4) + rock, width / 2, height / 2, 0.39))


def orbit(phase, mouth="smile", lit_dots=None):
    angle = 360 * phase - 160
    trail = "".join(paint.fill(circle(*polar(ORBIT, angle - 34 - 8 * i), 6.5 - 0.33 * i), "#bfefff", 1 - i / 15)
                    for i in range(14))
    hero = place(cast.flying(pilots.Pose(look=(1, -0.4), mouth=mouth), 60), *polar(ORBIT, angle), 0.58, angle + 186)
    lit = int(phase * 4) if lit_dots is None else lit_dots
    dots = "".join(paint.lamp(128 + 24 * i, 262, 6.5, ICE if i < lit else widgets.VOID.deep) for i in range(3))
    return trail + hero + widgets.heading("LOADING", -32, 246, 62, widgets.VOID) + dots


def _lap(mouth):
    return [paint.picture("", OVERLAY, orbit, i / LAP, mouth).draw for i in range(LAP)]


def _sheet(name, draws, first):
    # Each frame is clear beyond the hero, its trail and the caption, which is two fifths of it left unstored.
    return TrimmedSheet(name, [Picture(f"loading{i}.png", OVERLAY, draw) for i, draw in enumerate(draws, first)],
                        PALETTED)


def assets():
    yield Picture("loading.png", BACKDROP, backdrop)
    yield paint.picture("loadingtxt.png", OVERLAY, partial(orbit, 0, "grin", 3))
    # The small resources load only the first sheet, so each holds whole laps.
    yield _sheet("loading_anim.plist", _lap("smile") * 2, 1)
    yield _sheet("loading_anim2.plist", _lap("grin"), 2 * LAP + 1)
