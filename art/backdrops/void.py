"""The sky of The Void, which the menus share.

All but the star field are centred on the screen's bottom-left corner. Of those that do not turn only the upper
right quarter is ever seen, and the rest is left blank, which costs next to nothing to load.
"""

import numpy as np

from backdrops import worlds
from backdrops.nebulae import VOID, nebula, spiral, veil
from backdrops.painting import SOFT, picture
from kit.arrays import bell, smoothstep

ROCK = ("#0e1140", "#232a6c", "#46529e")
ROCK_WIDTHS = (52, 38, 70, 44, 32, 58)


def seen_quarter(painting):
    return smoothstep(-60, -40, np.minimum(painting.x, painting.y))


def sky(painting):
    """Drawn at twice this size: a violet river of gas up the diagonal, with ice blue on either bank."""
    x, y = painting.x, painting.y
    river = bell(x - 0.52 * y - 50 - 50 * np.sin(y / 110), 150)
    banks = 0.9 * bell(painting.distance(470, 190), 220) + 0.8 * bell(painting.distance(10, 560), 190)
    nebula(painting, VOID, 260, 11, 0.02 + 0.95 * river, 0.02 + 1.1 * banks, 0.95)
    painting.stars(1500, (0.7, 0.9), VOID.stars, 1, 0.4)
    painting.cover(VOID.night, 1 - seen_quarter(painting))


def star_field(painting):
    painting.stars(900, (1.1, 2.3), VOID.stars, 2)
    painting.stars(16, (1.5, 2.4), VOID.stars, 3, rays=True)
    painting.fade_outward(0.8)


def mist(painting):
    veil(painting, VOID.accent, 240, 21, 0.6, 0.42)
    painting.fade_outward(0.2)
    painting.mask(seen_quarter(painting))


def twinkles(painting):
    painting.stars(150, (0.9, 1.6), VOID.stars, 4)
    painting.stars(36, (1.1, 1.8), VOID.stars[1:], 5, rays=True)
    painting.fade_outward(0.9)
    painting.mask(seen_quarter(painting))


def assets():
    yield picture("background_1.png", (970, 1450), sky)
    yield picture("background_2.png", (1560, 1560), star_field)
    yield picture("background_3.png", (760, 900), mist, storage=SOFT)
    yield picture("background_4.png", (1000, 1300), twinkles)
    yield picture("background_5.png", (860, 860), spiral, VOID.gas, 31, 3, 1.6, 0.4, storage=SOFT)
    for number, width in enumerate(ROCK_WIDTHS, 1):
        yield picture(f"small_asteroid_{number}.png", (width, width), worlds.rock, ROCK, number)
