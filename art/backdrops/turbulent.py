"""The sky of Turbulent Space."""

from backdrops import worlds
from backdrops.nebulae import TURBULENT, billows, nebula, spiral
from backdrops.painting import SOFT, noise, picture, stirred, twisted
from kit.arrays import bell, ramp, smoothstep

# The banks of dust along the foot of the screen, from back to front: height, then shadow, body and lit crest.
DUST_BANKS = (
    (470, ("#2c0a1a", "#4e1220", "#963426")),
    (370, ("#220818", "#3e0f1e", "#7c2824")),
    (280, ("#190612", "#2e0b1a", "#642022")),
    (190, ("#0f040c", "#1f0814", "#4a181e")),
)


def sky(painting):
    """Level selection shows all of it, levels only the middle two fifths."""
    x, y = painting.x, painting.y
    furnace = bell(x + 0.45 * y + 10, 130) + 0.8 * bell(painting.distance(330, 480), 260)
    nebula(painting, TURBULENT, 250, 44, 0.22 + 0.55 * furnace, 0.3 + 0.3 * bell(x - 190, 170), 0.8)


def star_field(painting):
    painting.stars(620, (1.1, 2.2), TURBULENT.stars, 6, 0.9)
    painting.stars(10, (1.5, 2.3), TURBULENT.stars, 7, rays=True)
    painting.fade_outward(0.8)


def dust_lanes(painting):
    """Streaks blown across the whole screen. They also give the magnified sky its fine detail."""
    along, across = twisted(*stirred(painting.x, painting.y, 420, 51, 0.07), -0.5)
    streaks = noise(along * 0.4, across, 210, 52, 1.95)
    glowing = smoothstep(-0.5, 2, noise(along, across, 300, 53))
    painting.cover(TURBULENT.gas[2], bell(streaks - 0.25, 0.3) * glowing * 0.2)
    painting.cover(TURBULENT.night, smoothstep(0.2, 1.8, streaks) * 0.55)


def dust_bank(painting, colours, seed):
    thickness, facing = billows(painting.x * 0.7, painting.y, 170, seed)
    crest = painting.height / 2 - 135 + 50 * (painting.x / 530) ** 2
    depth = crest - painting.y + 22 * thickness
    shade = 0.15 + 0.7 * bell(depth - 10, 55) + 0.14 * facing
    painting.cover(ramp(shade, colours), smoothstep(-25, 45, depth) * 0.8)
    painting.mask(smoothstep(0, 40, painting.height / 2 - painting.y))


def dust_banks(painting, scale):
    """All four banks, as tall as the first. The game draws it at `scale`, its bottom on the screen's foot, as it drew
    each bank alone about its own middle at that scale, its bottom on the foot."""
    tallest = DUST_BANKS[0][0]
    for number, (height, colours) in enumerate(DUST_BANKS, 1):
        painting.lay((painting.width, height), (height - tallest) / (2 * scale), dust_bank, colours, 70 + number)


def far_galaxy(painting):
    """Bright in the middle, where the holes that swallow the hero are black."""
    spiral(painting, ("#7a1c3c", "#c8463c", "#ffb070"), 61, 2, 4.4, 0.26)
    painting.stars(260, (0.8, 1.2), TURBULENT.stars, 63, 0.5)
    painting.fade_outward(0.2)
    painting.cover("#ffc890", 0.3 * bell(painting.distance(), 9) + 0.16 * bell(painting.distance(), 44))


def embers(painting):
    painting.stars(80, (1.6, 3.6), ("#ff8a4a", "#ffb060", "#ff5a3a"), 8, 0.75)
    painting.fade_outward(0.8)


def assets():
    yield picture("turbulentbg1.png", (970, 1450), sky, storage=SOFT)
    yield picture("turbulentbg2.png", (1500, 1500), star_field)
    yield picture("turbulentbg3.png", (680, 1090), dust_lanes)
    yield picture("turbulentbg4.png", (1010, DUST_BANKS[0][0]), dust_banks, 1.0)
    yield picture("turbulentbg4_longer.png", (1010, DUST_BANKS[0][0]), dust_banks, 1.5)
    yield picture("turbulentbg5.png", (760, 760), spiral, TURBULENT.gas, 62, 3, 2.0, 0.26, storage=SOFT)
    yield picture("turbulentbg6.png", (1000, 1000), embers)
    yield picture("hole_red.png", (340, 340), far_galaxy)
    yield picture("moon.png", (220, 220), worlds.moon, ("#1c0712", "#3e1420", "#70302e", "#a85c44"), 9)
