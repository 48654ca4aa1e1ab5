"""The end of the final fall: the Earth, its air and clouds, and the planets passed on the way."""

import numpy as np

from backdrops import worlds
from backdrops.nebulae import SOLAR, billows, nebula
from backdrops.painting import noise, picture, stirred
from backdrops.worlds import Globe
from kit.arrays import ramp, smoothstep

RADIUS = 720  # any smaller, and the lower edge of the sky would show beside the Earth
HALO = 110
AIR = "#6cc8ff"
# Each cloud's picture has a lower corner at the Earth's centre: the side that it lies on (-1 left),
# its bearing from straight up in degrees, and its distance from the centre.
CLOUDS = ((-1, 14, 670), (-1, 30, 540), (1, 27, 680), (1, 19, 470))
CLOUD_REACH = (150, 62)


def lower_sky(painting):
    """Carries the Solar sky on downward, growing bluer toward the Earth."""
    nearness = 0.5 - painting.y / painting.height
    nebula(painting, SOLAR, 460, 95, 0.3 - 0.1 * nearness, 0.25 + 0.3 * nearness, 0.8)
    painting.shine("#1450b0", 0.55 * nearness ** 3)
    painting.stars(800, (1.0, 1.9), SOLAR.stars, 11, 0.75)
    painting.mask(smoothstep(0, 200, painting.height / 2 - painting.y))


def land(painting, globe, seed):
    """Unlit, since it turns."""
    u, v = stirred(globe.u, globe.v, 0.8, seed, 0.05)
    height = noise(u, v, 1.0, seed, 2.15) - 0.25
    hills = noise(u, v, 0.3, seed + 1, 1.9)
    dryness = 0.3 + 0.16 * noise(u, v, 0.8, seed + 2) + 0.16 * height + 0.05 * hills
    painting.cover(ramp(np.exp(np.minimum(height, 0) * 2.6), ("#0c3c92", "#1468bc", "#38b8d4")), globe.inside)
    ashore = smoothstep(0, 0.03, height) * globe.inside
    painting.cover(ramp(dryness, ("#1c7444", "#489c48", "#9cb058", "#d0b474")), ashore)
    weather = noise(*stirred(u, v, 0.5, seed + 3, 0.13), 0.5, seed + 4, 1.9)
    painting.cover("#ffffff", smoothstep(0.5, 1.9, weather) * 0.85 * globe.inside)


def surface(painting):
    land(painting, Globe(painting, RADIUS), 7)


def upper_half(painting):
    """The Earth's centre never rises above the foot of the screen."""
    painting.mask(smoothstep(-60, 0, painting.y))


def halo(painting):
    altitude = painting.distance() - RADIUS
    glow = np.clip(1 - altitude / HALO, 0, 1) ** 3
    painting.cover(ramp(glow, ("#1c50d0", "#3c90f0", AIR)), glow * 0.85 * (altitude > -8))
    upper_half(painting)


def daylight(painting):
    globe = Globe(painting, RADIUS)
    painting.cover("#020a2c", (1 - globe.daylight(0.2)) * 0.8 * globe.inside)
    painting.cover(AIR, (1 - globe.z) ** 3.5 * 0.9 * globe.inside)
    upper_half(painting)


def cloud(painting, side, bearing, distance, seed):
    x, y = painting.x + side * painting.width / 2, painting.y + painting.height / 2
    along = (np.arctan2(side * x, y) - np.radians(bearing)) * distance
    up = np.hypot(x, y) - distance
    thickness, facing = billows(side * along * 0.7, up, 70, seed)
    body = 1 - np.hypot(along / CLOUD_REACH[0], up / CLOUD_REACH[1])
    shade = 0.7 + up / 110 + 0.14 * facing
    opacity = smoothstep(0.25, 0.7, body + 0.13 * thickness) * smoothstep(0, 0.2, body)
    painting.cover(ramp(shade, ("#7c9cd0", "#d4e4f8", "#ffffff")), opacity * 0.9)


def cloud_size(bearing, distance):
    angle = np.radians(bearing)
    return round(distance * np.sin(angle)) + CLOUD_REACH[0] + 10, round(distance * np.cos(angle)) + CLOUD_REACH[0]


def small_earth(painting):
    """Off centre, because a larger planet is hung at the same place."""
    globe = Globe(painting, 42, (200, -90))
    land(painting, globe, 15)
    painting.cover(SOLAR.night, (1 - 0.7 * globe.daylight()) * globe.inside)
    worlds.atmosphere(painting, globe, AIR, 0.35)


def assets():
    yield picture("main_bg.png", (1060, 1220), lower_sky)
    yield picture("earth_back.png", (2 * (RADIUS + HALO),) * 2, halo)
    yield picture("earth.png", (2 * RADIUS + 8,) * 2, surface)
    yield picture("earth_uper.png", (2 * RADIUS + 8,) * 2, daylight)
    for number, (side, bearing, distance) in enumerate(CLOUDS, 1):
        yield picture(f"cloud_{number}.png", cloud_size(bearing, distance), cloud, side, bearing, distance, number)
    yield picture("small_earth.png", (510, 290), small_earth)
    yield picture("planet_1.png", (300, 300), worlds.giant, ("#1c2c6c", "#34549c", "#6488bc"), SOLAR.night, 5)
    yield picture("planet_3.png", (170, 170), worlds.moon, (SOLAR.night, "#2c3844", "#7c8890"), 6)
