"""The star map: a porthole onto each of the three spaces, and the planets round them."""

import numpy as np

from kit import globes, paint, widgets
from kit.arrays import mix, ramp, smoothstep
from kit.paint import line, place
from kit.paths import box, circle, ellipse
from kit.style import INK
from kit.widgets import SOLAR, TURBULENT, VOID
from play import asteroids, planets
from screens import cast, scenery

SPACE = (500, 540)  # drawn at 0.8, 200 from the screen's edge
HOME_SCALE = 1.1  # its name then lies just above the first view, so that no view opens with it cut in half
WINDOW = 205
SUNLIT = ("#02080f", "#06222e", "#0b4a55", "#1a8a88")
CRASH_SITE = 650  # the planet's centre is 370 below the screen; fires burn 150 above its edge


def _rock(name, x, y, scale, turn=0):
    return place(asteroids.asteroid(name), x, y, scale, turn)


def _void():
    return (_rock("main_asteroid3", 118, -92, 0.27) + _rock("main_asteroid2", -128, -70, 0.2)
            + place(asteroids.highlight(VOID.accent, VOID.light), -52, 58, 0.5) + _rock("main_asteroid_1", -52, 58, 0.5)
            + scenery.dotted("M-10,190Q112,150 84,20", VOID.light) + place(cast.flying(flame=70), 50, -62, 0.66, -20))


def _turbulent():
    storm = scenery.giant(150, ("#45123f", "#9c2c4a", "#e5683f", "#ffb866", "#fff0cf"), "#ffc9a0", 3)
    streaks = "".join(paint.linear(f"M{x},{y - r}L{x + 190},{y - 130}L{x + r * 0.7},{y + r * 0.7}Z",
                                   (0, "#ffe27a", 0.95), (0.8, "#ff4a2a", 0), start=(0, 1), end=(1, 0))
                      + _rock(name, x, y, r / 144)
                      for name, x, y, r in (("main_asteroid_red_2", 52, -52, 52),
                                            ("main_asteroid_red_1", -70, -128, 28),
                                            ("main_asteroid_red_3", 128, 62, 32)))
    return place(storm, -82, 82) + streaks


def _solar():
    orbits = "".join(line(ellipse(-95, -85, radius, radius), SOLAR.light, 2.5, 0.4) for radius in (130, 205, 275))
    saturn = scenery.ringed(scenery.giant(30, ("#8a5a2a", "#e0b060", "#fff0c0"), "#ffe9b0", 5), 30, "#f0d08a")
    return (orbits + paint.glow(-95, -85, 230, "#ffb52e", 0.8) + place(planets.sun(), -95, -85, 0.4)
            + place(scenery.moon(22, ("#4a1420", "#c2482e", "#ffb080"), "#ffb080", 2, 5), -132, 40)
            + place(saturn, 108, -104) + place(scenery.earth(78), 62, 48))


def space(name, theme, colours, scene, seed):
    window = circle(0, 0, WINDOW)
    view = place(scenery.sky(2 * WINDOW, 2 * WINDOW, colours, seed), -WINDOW, -WINDOW) + scene()
    rivets = paint.around(paint.fill(circle(WINDOW + 8, 0, 3.2), theme.deep), 20)
    rim = paint.solid(circle(0, 0, WINDOW + 18) + window, (theme.light, theme.accent, theme.mid), rivets, 5, 3)
    porthole = (paint.glow(0, 0, 250, theme.accent, 0.8, 0.85) + paint.clipped(view, window)
                + paint.radial(window, (0.8, INK, 0), (1, INK, 0.5)) + paint.faded(paint.sheen(0, 0, WINDOW + 14), 0.35)
                + rim)
    half = 44 + 12 * len(name)
    return place(porthole, 0, -20) + widgets.pill_button(-half, 140, 2 * half, 104, theme, name, 42)


def crash_site():
    """Only its cap ever shows."""
    globe = globes.Globe(CRASH_SITE, 9, detail=1)
    cracks = globe.cells(330)
    height = 0.018 * smoothstep(0, 0.3, cracks) + 0.004 * globe.noise(30, 2)
    colours = ramp(globe.light(height, np.array([-0.2, -0.45, 0.6])), ("#120a20", "#2c1836", "#5c3450", "#b87a80"))
    heat = smoothstep(0.8, 0.1, abs(globe.x)) * 0.7 + 0.3
    colours = mix(colours, "#ff4a2a", heat * 0.8 * smoothstep(0.25, 0.02, cracks))
    colours = mix(colours, "#ffd76a", heat * smoothstep(0.075, 0.025, cracks))
    return paint.clipped(scenery.world(globe, colours, "#ff8a4a", 1.1), box(-720, -720, 720, -350, 1))


def home():
    return place(space("SOLAR SYSTEM", SOLAR, SUNLIT, _solar, 3), scale=HOME_SCALE)


def assets():
    yield paint.picture("the_void.png", SPACE, space, "THE VOID", VOID, scenery.CALM, _void, 1)
    yield paint.picture("turbulent_space.png", SPACE, space, "TURBULENT SPACE", TURBULENT, scenery.DANGER,
                        _turbulent, 2)
    yield paint.picture("solar_system.png", tuple(side * HOME_SCALE for side in SPACE), home)
    yield paint.picture("right_planet.png", (560, 560), scenery.giant, 240,
                        ("#23135e", "#5637b0", "#9a6cf0", "#e6c8ff"), "#d2b8ff", 8)
    yield paint.picture("destroy_planet.png", (1100, 1440), crash_site)
