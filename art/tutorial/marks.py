"""The small pictures of the lessons: the hero, the dots of its trail, the hints' icons, two flasks and a button."""

import sizes
from kit import glyphs, paint, svg, widgets
from kit.paint import place, solid
from kit.paths import box, circle, rounded
from kit.style import ICE, INK, RED
from play import flasks, pilots, ships

ICON = (76, 76)  # any taller, and it touches the three lines of text below it


def hero():
    """A little under the real ship's size, since the demonstrations' orbits cut their corners."""
    return place(ships.ship(1, 1, pilots.Pose(look=(0, -0.6), mouth="grin")), scale=0.88)


def dot(material, light):
    return paint.glow(0, 0, 20, light, 0.8, 0.3) + solid(circle(0, 0, 10), material, outline=2, depth=2)


def exclamation(material, mark):
    sign = solid(rounded([(0, -37), (38, 29), (-38, 29)], 10), material, depth=4)
    return sign + paint.line("M0,-13V6", mark, 8) + paint.fill(circle(0, 18, 4.4), mark)


def tick():
    return solid(circle(0, 0, 31), paint.LIME, depth=4) + place(glyphs.TICK, scale=0.58)


FLASK = (94, 114)  # between its asteroid and the barrier on the tall phone, it stands clear of the hint beside it


def small_flask(grows):
    return place(flasks.flask(grows), scale=0.5)


def assets():
    yield paint.picture("help_zib.png", sizes.SHIP, hero)
    yield paint.picture("dot.png", (40, 40), dot, paint.PEARL, ICE)
    yield paint.picture("dot_red.png", (40, 40), dot, ("#ffe0d8", "#ff5a5a", "#c41f3e"), RED)
    yield paint.picture("exclamation.png", ICON, exclamation, paint.BRASS, INK)
    yield paint.picture("exclamation_red.png", ICON, exclamation, paint.CRIMSON, "#ffffff")
    yield paint.picture("tick_red.png", ICON, tick)
    yield paint.picture("help_shrink.png", FLASK, small_flask, False)
    yield paint.picture("help_expand.png", FLASK, small_flask, True)
    yield paint.picture("help_okicon_red.png", (170, 170), widgets.round_button, 0, 0, 170 / 2.3, widgets.TURBULENT,
                        svg.text("OK", 0, 0, 72))
