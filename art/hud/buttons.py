"""The buttons along the lower edge of the overlay's panels."""

from functools import partial

from kit import glyphs, svg, widgets
from kit.assets import Picture
from kit.paint import place
from kit.widgets import DISABLED, GO, GOLD, TURBULENT, VOID

SIDE = 220
ONWARD = 260
SKIP = 372  # drawn at 0.7, so as large as the other onward buttons

ROUND_BUTTONS = {
    "menubtn.png": (SIDE, VOID, glyphs.MENU),
    "menubtnred.png": (SIDE, TURBULENT, glyphs.MENU),
    "replaybtn.png": (SIDE, VOID, glyphs.REPLAY),
    "replaybtnred.png": (SIDE, TURBULENT, glyphs.REPLAY),
    "next_level.png": (ONWARD, GO, glyphs.NEXT),
    "nextbtnred.png": (ONWARD, GOLD, glyphs.NEXT),
    "playbtn.png": (ONWARD, GO, glyphs.PLAY),
    "playbtnred.png": (ONWARD, GOLD, glyphs.PLAY),
}

# The prices are those of skipPrice() in Classes/hud/LevelOrder.cpp.
SKIP_BUTTONS = {
    "skipfree.png": (GO, 0),
    "skip50.png": (GO, 50),
    "skip100.png": (GO, 100),
    "skip100_red.png": (GOLD, 100),
}


def round_button(size, theme, glyph):
    return widgets.round_button(size / 2, size / 2, size / 2.3, theme, glyph)


def skip_face(theme, tag):
    face = place(glyphs.SKIP, 0, -36, 0.56) + svg.text("SKIP", 0, 8, 44)
    return round_button(SKIP, theme, face) + widgets.pill_button(56, 252, SKIP - 112, 112, theme) + tag


def skip_button(theme, price):
    well = widgets.well(70, 266, SKIP - 140, 84, theme)
    if price == 0:
        return skip_face(theme, well + svg.text("FREE", SKIP / 2, 308, 68))
    return skip_face(theme, well + widgets.coin(114, 308, 34) + svg.text(price, 218, 308, 70, GOLD.light))


def dimmed(picture):
    return ('<filter id="dim"><feColorMatrix values=".7 0 0 0 0  0 .7 0 0 0  0 0 .76 0 0  0 0 0 1 0"/></filter>'
            f'<g filter="url(#dim)">{picture}</g>')


def disabled_skip_button():
    tag = widgets.well(70, 266, SKIP - 140, 84, DISABLED) + place(glyphs.LOCK, SKIP / 2, 309, 0.85)
    return dimmed(skip_face(DISABLED, tag))


def assets():
    for name, (size, theme, glyph) in ROUND_BUTTONS.items():
        yield Picture(name, (size, size), partial(round_button, size, theme, glyph))
    for name, (theme, price) in SKIP_BUTTONS.items():
        yield Picture(name, (SKIP, SKIP), partial(skip_button, theme, price))
    yield Picture("skip_disabled.png", (SKIP, SKIP), disabled_skip_button)
