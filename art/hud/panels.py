"""The overlay's panels: frames, titles, stars and the rows for score and coins.

Classes/hud/Panel.cpp and StarRating.cpp place these by their sizes: the rows stand two and three row heights above
the frame's lower edge, the titles three title heights, and the stars hang from its top by shares of their height.
"""

import random
from functools import partial

from kit import glyphs, style, svg, widgets
from kit.assets import Picture, Storage
from kit.paint import place
from kit.widgets import GOLD, TURBULENT, VOID, heading

FRAME = (960, 1120)
TITLE = (820, 220)
PAUSED_TITLE = (560, 170)
GAME_OVER_TITLE = (620, 760)
ROW = (880, 140)
STAR = (400, 480)
# A star earned drops onto the panel from ten times its size. The small set holds so few of its pixels that it would be
# blocky then, so it keeps five texels to each: softer than that only while it falls fast, and a quarter of the memory
# of ten.
STAR_STORAGE = Storage(finer={"small": 5})
DIMMER = (800, 1200)  # drawn at 1.4; must cover the tall phone too, where all pictures come out a ninth smaller

PLATE_TOP = 190  # the stars' sockets stand out above it
ROW_MIDDLE = ROW[0] / 2 + 55  # the rows are placed about 55 left of the frame's middle
MIDDLE_STAR_SHIFT = FRAME[0] / 40  # and the middle star this far

# Picture: x and y in the frame, radius, angle. The second star earned is the one on the left.
STARS = {
    "starright.png": (FRAME[0] * (0.5 - 1 / 3.52), STAR[1] / 2.12, 112, -16),
    "starleft.png": (FRAME[0] * (0.5 + 1 / 3.52), STAR[1] / 2.12, 112, 16),
    "starmid.png": (FRAME[0] / 2, STAR[1] / 3.2, 136, 0),
}


def plate(theme):
    chance = random.Random(7)
    dust = "".join(widgets.sparkle(chance.uniform(90, 870), chance.uniform(260, 1040), chance.uniform(3, 9),
                                   theme.light) for _ in range(46))
    lamps = "".join(widgets.box(x - 13, 560, 26, 190, 13, style.INK)
                    + widgets.shaded(widgets.box(x - 8, 565, 16, 180, 8), (0, "#fff"), (1, theme.accent))
                    for x in (42, FRAME[0] - 42))
    return (widgets.panel(30, PLATE_TOP, FRAME[0] - 60, FRAME[1] - PLATE_TOP - 16, theme, 96)
            + f'<g opacity=".4">{dust}</g>' + lamps)


def plain_frame(theme):
    crest = widgets.round_button(FRAME[0] / 2, PLATE_TOP - 8, 84, theme, glyphs.zib(0, 2, 1.15), dark=True)
    return plate(theme) + widgets.pill_button(FRAME[0] / 2 - 190, PLATE_TOP - 20, 380, 60, theme) + crest


def cleared_frame(theme):
    sockets = (widgets.star_socket(x, y, radius, theme, angle) for x, y, radius, angle in STARS.values())
    return plate(theme) + "".join(sockets)


def star(name):
    _, _, radius, angle = STARS[name]
    x, y = STAR[0] / 2 + (MIDDLE_STAR_SHIFT if name == "starmid.png" else 0), STAR[1] / 2
    return widgets.halo(x, y, radius * 1.28, style.GOLD, 0.6, 0.5) + widgets.star(x, y, radius, angle)


def cleared_title(theme):
    return heading("LEVEL", TITLE[0] / 2, 42, 76, theme) + heading("CLEARED!", TITLE[0] / 2, 140, 136, theme)


def paused_title(theme):
    return heading("PAUSED", PAUSED_TITLE[0] / 2, 104, 112, theme)


def game_over_title(theme):
    """The words, over a hero that tumbles away."""
    middle = GAME_OVER_TITLE[0] / 2
    trail = glyphs.stroke("M90 610C130 520 220 520 200 580C185 620 140 570 270 552", 6, theme.accent,
                          'stroke-dasharray="1 16" opacity=".8"')
    dizzy = "".join(widgets.star(middle + dx, y, radius, dx) for dx, y, radius in ((62, 462, 15), (122, 476, 19),
                                                                                   (152, 530, 13)))
    hero = widgets.halo(middle + 55, 556, 130, theme.accent, 0.3, 0.2) + glyphs.zib(middle + 55, 556, 1.8, 32)
    return (heading("GAME", middle, 316, 130, theme) + heading("OVER", middle, 434, 130, theme)
            + place(trail + hero + dizzy, 0, 66))


def row(words, emblem, colour):
    left, middle = ROW_MIDDLE - 370, ROW[1] / 2
    return (widgets.box(left, middle - 58, 740, 116, 58, "#05061a",
                        extra='fill-opacity=".6" stroke="#fff" stroke-opacity=".2" stroke-width="3"')
            + place(emblem, left + 66, middle) + svg.text(words, left + 135, middle, 66, colour, anchor="start"))


def dimmer():
    return widgets.shaded(widgets.box(0, 0, *DIMMER, 0), (0, "#04051a", 0.6), (1, "#02020c", 0.82),
                          gradient=svg.radial, radius=0.7)


def assets():
    for draw, size, blue, red in (
        (cleared_frame, FRAME, "levelcleard_frame.png", "levelcleard_frame_red.png"),
        (plain_frame, FRAME, "hud_background.png", "hud_background_red.png"),
        (cleared_title, TITLE, "level_cleard.png", "levelclearedred.png"),
        (paused_title, PAUSED_TITLE, "paused.png", "levelpausedred.png"),
        (game_over_title, GAME_OVER_TITLE, "gameover_text.png", "gameover_text_red.png"),
    ):
        yield Picture(blue, size, partial(draw, VOID))
        yield Picture(red, size, partial(draw, TURBULENT))
    for name in STARS:
        yield Picture(name, STAR, partial(star, name), STAR_STORAGE)

    pile = widgets.coin(-15, 10, 32) + widgets.coin(17, 12, 32) + widgets.coin(0, -12, 34)
    yield Picture("starslbl.png", ROW, partial(row, "SCORE", widgets.coin(0, 0, 44), GOLD.light))
    yield Picture("totalstarslbl.png", ROW, partial(row, "TOTAL", pile, "#bad0dd"))
    yield Picture("bgtransparent.png", DIMMER, dimmer)
