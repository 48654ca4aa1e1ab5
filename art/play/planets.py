"""Gravity planets, the sun and the exploding planet."""

import math

import numpy as np

import sizes
from kit import globes, paint
from kit.arrays import mix, ramp, smoothstep
from kit.paths import circle
from kit.style import INK, RED

# The exploding planet is drawn 280 across, then fitted to its picture.
CRACKED_SCALE = sizes.EXPLODING_PLANET[0] / 280
# A planet turns and shows only its limb, so it is lit nearly alike all round.
HIGH_LIGHT = np.array([-0.25, -0.3, 0.7])


def _dusty(globe):
    height, floors = globe.craters(90, 0.16, reach=1.08, taper=0.975)
    height += 0.02 * abs(globe.noise(9))
    tone = globe.light(height * 1.3, HIGH_LIGHT) - 0.16 * floors + 0.07 * globe.noise(5, 2)
    return ramp(tone, ("#35102c", "#8f2f34", "#dd7448", "#ffd6a0")), "#ffb98a"


def _stormy(globe):
    flow = globe.y * 13 + 0.75 * globe.noise(7) + 0.6 * np.sin(globe.x * 5)
    tone = 0.52 + 0.24 * np.sin(flow * 1.7) + 0.13 * np.sin(flow * 4.3) + 0.05 * np.sin(flow * 11)
    tone = 0.5 * tone + 0.5 * np.round(tone * 6) / 6
    return ramp(tone, ("#45123f", "#9c2c4a", "#e5683f", "#ffb866", "#fff0cf")), "#ffc9a0"


def _frozen(globe):
    rifts, crazing = globe.cells(110), globe.cells(420)
    height = 0.018 * smoothstep(0, 0.3, rifts) + 0.003 * smoothstep(0, 0.3, crazing) + 0.012 * globe.noise(9)
    tone = globe.light(height, HIGH_LIGHT) + 0.13 * globe.noise(4, 2) - 0.3 * smoothstep(0.16, 0.04, rifts)
    return ramp(tone, ("#08204a", "#11608a", "#38b8bd", "#e0fff4")), "#c2fff2"


def planet(surface, size):
    radius = size[0] / 2 - 2
    globe = globes.Globe(radius, 7, detail=1, bulge=0.7)
    colours, air = surface(globe)
    colours = mix(colours, colours * colours, 0.35 * smoothstep(0.6, 0.95, globe.r))  # richer toward the limb
    colours = mix(colours, air, 0.85 * smoothstep(0.94, 1.01, globe.r) ** 2)
    limb = circle(0, 0, radius - 2)
    return (paint.clipped(globe.image(colours), limb) + paint.line(circle(0, 0, radius - 7), air, 5)
            + paint.line(limb, INK, 6))


# The sun is drawn whole on the Solar selection, in a corner over the level buttons as they slide past, and at half
# the size in a level, where its body reaches the picture's edge. Only the core is opaque: the corona burns hot out
# to a bright rim at the edge, so that a level's sun shows how far it kills, yet the corona, its flares and its rim
# together hide under half of what lies beneath, so that a button's number reads through them.
SUN_CORE = 112
SUN_CORONA = 0.45  # the most of what lies beneath that the corona hides, flares and rim and all


def sun():
    radius = sizes.SUN[0] / 2
    globe = globes.Globe(SUN_CORE + 4, 5, detail=1)
    heat = 0.02 + 0.8 * globe.z + 0.16 * smoothstep(0, 0.6, globe.cells(130)) + 0.1 * globe.noise(6)
    core = circle(0, 0, SUN_CORE)
    corona = paint.radial(circle(0, 0, radius), (SUN_CORE / radius, "#ffc23a", 1), (0.72, "#ff8a1f", 0.8),
                          (0.94, "#ff5226", 0.85), (1, "#ff3a24", 1))
    flare = (f"M{SUN_CORE - 8},-30C{SUN_CORE + 60},-40 {radius - 40},-6 {radius - 8},8"
             f"C{radius - 40},18 {SUN_CORE + 50},34 {SUN_CORE - 8},30Z")
    flares = paint.around(paint.fill(flare, "#ffd45a"), 14) + paint.around(paint.fill(flare, "#ff9a2a"), 14, 13)
    rim = paint.line(circle(0, 0, radius - 5), "#fff0a8", 8)
    return (paint.faded(corona + flares + rim, SUN_CORONA)
            + paint.clipped(globe.image(ramp(heat, ("#e0261c", "#ff7a1a", "#ffc933", "#fffbe0"))), core)
            + paint.line(core, "#ffe27a", 5))


def _cracked_globe():
    globe = globes.Globe(140, 12, detail=2)
    return globe, globe.cells(48)


def exploding_planet():
    """As large as the picture allows, since its body is larger still."""
    globe, cracks = _cracked_globe()
    height = 0.05 * smoothstep(0, 0.35, cracks) + 0.012 * globe.noise(10, 2)
    colours = ramp(globe.light(height), ("#0d0818", "#241430", "#4d2c4a", "#a06a7c"))
    colours = mix(colours, "#ff2a3c", 0.8 * smoothstep(0.26, 0.02, cracks))
    colours = mix(colours, "#ffb04a", smoothstep(0.08, 0.03, cracks))
    limb = circle(0, 0, 136)
    warning = (paint.flat("M0,-50L50,36H-50Z", "#ff3b3b", 7) + paint.line("M0,-37L39,29.5H-39Z", "#ffd9c9", 3)
               + paint.line("M0,-16V4M0,19v.1", "#ffffff", 10))
    rock = paint.clipped(globe.image(colours) + paint.line(limb, "#ff4a4a", 15, 0.9), limb)
    return paint.place(rock + paint.line(limb, INK, 6) + warning, scale=CRACKED_SCALE)


def _exploding_glow():
    """Its corona marks where the planet's body really ends."""
    globe, cracks = _cracked_globe()
    heat = smoothstep(0.5, 0, cracks)
    opacity = (0.25 + 0.75 * heat) * smoothstep(0.3, 0.55, globe.r)
    magma = globe.image(ramp(heat ** 3, ("#ff1f3d", "#ff6a2a", "#fff6c9")), opacity)
    corona = paint.radial(circle(0, 0, 180), (0.75, RED, 0), (0.78, RED, 0.8), (0.89, RED, 0.4), (1, RED, 0))
    edge = (sizes.EXPLODING_PLANET[0] - 20) / 2 / 0.8  # the body is not scaled down with the picture
    return (paint.place(corona + paint.clipped(magma, circle(0, 0, 133)), scale=CRACKED_SCALE)
            + paint.line(circle(0, 0, edge - 1.5), "#ff8a70", 3, 0.8))


def assets():
    for look, surface in enumerate([_dusty, _stormy, _frozen], 1):
        size = sizes.PLANETS[look]
        yield paint.picture(f"gravity_planet_{look}.png", size, planet, surface, size)
    yield paint.picture("sun_img.png", sizes.SUN, sun)
    yield paint.picture("Icon.png", sizes.FIREBALL, paint.lamp, 0, 0, 10, "#ff7a1f")
    yield paint.picture("exploding_planet.png", sizes.EXPLODING_PLANET, exploding_planet)
    yield paint.picture("exploding_red.png", (math.ceil(180 * CRACKED_SCALE) * 2,) * 2, _exploding_glow)
