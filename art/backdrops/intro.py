"""The curtains behind a level's title: a ring of nebula round a calm middle, where the words stand."""

import numpy as np

from backdrops.nebulae import TURBULENT, VOID, nebula
from backdrops.painting import picture
from kit.arrays import bell

# Large enough for the tall phone, which draws pictures at eight ninths of their size.
ORDINARY = (1000, 1630)
LONGER = (1100, 1900)


def curtain(painting, mood, seed):
    ring = bell(np.hypot(painting.x, painting.y * 0.8) - 520, 260)
    tilt = np.tanh((painting.y + painting.x) / 400)
    nebula(painting, mood, 520, seed, 0.15 + ring * (0.5 + 0.25 * tilt), 0.12 + ring * (0.38 - 0.35 * tilt))
    painting.stars(700, (1.0, 2.2), mood.stars, seed)
    painting.stars(12, (1.6, 2.8), mood.stars, seed + 1, rays=True)


def assets():
    yield picture("bg.png", ORDINARY, curtain, VOID, 120)
    yield picture("bg_hd.png", LONGER, curtain, VOID, 120)
    yield picture("bg_red.png", ORDINARY, curtain, TURBULENT, 130)
    yield picture("bg_red_hd.png", LONGER, curtain, TURBULENT, 130)
