"""The words of the level intro: each space's title, and a card for each of its levels.

Each card is a picture of its own: a level shows one, and a sheet of them all would be decoded whole for it.
"""

from functools import partial
from typing import NamedTuple

from kit import svg, widgets
from kit.assets import Picture, rasterise

TITLE = (760, 300)  # the card's top edge lies about 40 below the title's middle, so the words stand above that
CARD = (350, 84)
FINAL_LEVEL = 230


class Space(NamedTuple):
    theme: widgets.Theme
    title: str
    lines: tuple  # words, y and size of each
    squeeze: float  # the game draws the title this much narrower
    runs: tuple  # global level numbers, and how far they lie above the numbers that the player sees


SPACES = (
    Space(widgets.VOID, "thevoidtxt.png", (("THE VOID", 118, 132),), 1,
          ((range(1, 41), 0), (range(130, 150), 89))),
    Space(widgets.TURBULENT, "turbulentspacetitle.png", (("TURBULENT", 46, 88), ("SPACE", 130, 88)), 0.6,
          ((range(41, 71), 40), (range(150, 170), 119))),
    Space(widgets.SOLAR, "solarsystem_text.png", (("SOLAR SYSTEM", 128, 90),), 1,
          ((range(71, 91), 70), (range(92, 130), 70), (range(170, 190), 110))),
)


def title(space):
    words = "".join(widgets.heading(line, TITLE[0] / 2, y, size, space.theme) for line, y, size in space.lines)
    return rasterise(words, TITLE, (2 * TITLE[0], 2 * TITLE[1]))  # an image, which is stretched to the picture's size


def card(theme, words):
    plate = widgets.pill_button(1, 1, CARD[0] - 2, CARD[1] - 2, theme)
    return plate + svg.text(words, CARD[0] / 2, CARD[1] / 2, 52 if len(words) < 10 else 44)


def cards(space):
    words = {level: f"LEVEL {level - offset}" for levels, offset in space.runs for level in levels}
    if space.theme is widgets.SOLAR:
        words[FINAL_LEVEL] = "FINAL LEVEL"
    return [Picture(f"level{level}txt.png", CARD, partial(card, space.theme, text)) for level, text in words.items()]


def assets():
    for space in SPACES:
        yield Picture(space.title, (round(TITLE[0] / space.squeeze), TITLE[1]), partial(title, space))
        yield from cards(space)
