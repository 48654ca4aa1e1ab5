"""The sky of the Solar System."""

import numpy as np

from backdrops import worlds
from backdrops.nebulae import SOLAR, nebula, veil
from backdrops.painting import noise, picture
from kit.arrays import bell, ramp, smoothstep

SUNLIGHT = ("#5a4a28", "#b88438", "#ffd890")
OCHRE_BANDS = ("#42281e", "#6a4c32", "#8a7452")
TEAL_BANDS = ("#183e54", "#2e6474", "#588a8e")
ROCK = ("#05121a", "#16323c", "#48666a")
ROCK_WIDTHS = (56, 42, 66, 34, 48, 38)


def sky(painting):
    """The sun stands just beyond the top-left corner of the screen."""
    x, y = painting.x, painting.y
    milky_way = bell(y - 1.1 * x + 130, 270)
    nebula(painting, SOLAR, 400, 83, 0.02 + 0.9 * milky_way, 0.14 + 0.7 * bell(painting.distance(380, -560), 380))
    from_sun = painting.distance(-470, 690)
    bearing = np.arctan2(y - 690, x + 470)
    rays = 1 + 0.16 * noise(bearing, from_sun / 9000, 0.35, 84, 2.6)
    warmth = np.exp(-from_sun / 230)
    painting.shine(ramp(warmth * 1.6, SUNLIGHT), 1.5 * warmth * rays)
    painting.stars(1100, (0.8, 1.6), SOLAR.stars, 9, 0.75)
    painting.stars(7, (1.2, 1.9), SOLAR.stars, 10, rays=True)


def cloud(painting, colours, seed, heart, opacity):
    veil(painting, colours, 300, seed, 0.1 + 0.6 * bell(painting.distance(*heart), 330), opacity)
    painting.fade_outward(0.45)


def clouds(painting):
    """Two clouds about one middle, which the game never moves apart."""
    painting.lay((900, 800), 0, cloud, SOLAR.accent, 92, (220, 40), 0.4)
    painting.lay((900, 600), 0, cloud, SUNLIGHT, 93, (-220, -40), 0.2)


def shooting_star(painting):
    """Flies to the right. Its head lies where the game hangs the trail of sparks."""
    behind = painting.width * 0.3 - painting.x
    aside = painting.y + painting.height / 4 - 5
    tail = np.clip(1 - behind / (painting.width * 0.78), 0, 1) * smoothstep(-5, 3, behind)
    painting.cover("#5ce8d8", tail ** 2 * bell(aside, 2 + 5 * tail) * 0.6)
    painting.cover("#ffffff", tail ** 3 * bell(aside, 1 + 1.5 * tail))
    painting.cover("#e0fff8", bell(np.hypot(behind, aside), 5))


def assets():
    # Taller than any screen, because it starts the final fall 200 points too low.
    yield picture("solar_system_bg_1.png", (880, 1740), sky)
    yield picture("solar_system_bg_2_1.png", (900, 1200), cloud, SOLAR.gas, 91, (60, -200), 0.4)
    yield picture("solar_system_bg_2_2.png", (900, 800), clouds)
    yield picture("falling_star_2.png", (280, 40), shooting_star)
    for number, width in enumerate(ROCK_WIDTHS, 1):
        yield picture(f"Asteroid_solar{number}.png", (width, width), worlds.rock, ROCK, 20 + number)
    yield picture("bg_small_plant_1.png", (100, 100), worlds.giant, OCHRE_BANDS, SOLAR.night, 1)
    yield picture("bg_small_plant_2.png", (190, 110), worlds.ringed_giant, TEAL_BANDS, SOLAR.night, 2)
    yield picture("bg_small_plant_3.png", (60, 60), worlds.moon, (SOLAR.night, "#4a2420", "#a05a40"), 3)
