"""The curtains behind a level's title: a ring of nebula round a calm middle, where the words stand.

The Void and the Solar System open on the same curtain, so it is drawn in both of their moods: indigo gas on one
side, teal on the other, and a far sun's warmth among the stars."""

import numpy as np

from backdrops.nebulae import TURBULENT, Mood, nebula
from backdrops.painting import picture
from kit.arrays import bell

COOL = Mood("#03050f", ("#121a5e", "#3a2a9e", "#6a4cc8"), ("#05283a", "#0a6670", "#2cc0a8"),
            ("#ffffff", "#bfe2ff", "#c8fff4", "#ffeab8"))

# Large enough for the tall phone, which draws pictures at eight ninths of their size.
ORDINARY = (1000, 1630)
LONGER = (1100, 1900)


def curtain(painting, mood, seed):
    ring = bell(np.hypot(painting.x, painting.y * 0.8) - 520, 260)
    tilt = np.tanh((painting.y + painting.x) / 400)
    nebula(painting, mood, 520, seed, 0.15 + ring * (0.5 + 0.25 * tilt), 0.12 + ring * (0.38 - 0.35 * tilt))
    painting.stars(700, (1.0, 2.2), mood.stars, seed)
    painting.stars(12, (1.6, 2.8), mood.stars, seed + 1, rays=True)


def cool_curtain(painting, seed):
    curtain(painting, COOL, seed)
    # Low on the left, where the tall phone's narrower view still shows it.
    sun = (-painting.width * 0.28, -painting.height * 0.36)
    painting.shine("#ffc860", bell(painting.distance(*sun), 150) * 0.9 + bell(painting.distance(*sun), 40) * 2)
    painting.star(*sun, 3.2, "#fff2c8", rays=True)


def assets():
    yield picture("bg.png", ORDINARY, cool_curtain, 120)
    yield picture("bg_hd.png", LONGER, cool_curtain, 120)
    yield picture("bg_red.png", ORDINARY, curtain, TURBULENT, 130)
    yield picture("bg_red_hd.png", LONGER, curtain, TURBULENT, 130)
