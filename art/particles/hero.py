"""What the zib's ship gives off, and what it picks up. The ship is 190 points wide."""

from kit.style import GOLD, ICE, MINT, RED
from particles.recipes import (CINDER, DEEP_BLUE, FIRE, FIRE_CORE, FROST, VIOLET, WHITE, burst, effect, flash,
                               scaled_on_small_set, shock_wave, stream)


def thrust():
    down = dict(angle=-90, prewarm=True)
    return effect(
        "rocketthrust",
        stream("glow", 18, 0.36, (78, 22), (ICE, DEEP_BLUE), (0.55, 0), speed=330, speed_var=40, angle_var=5, **down),
        stream("flame", 9, 0.2, (62, 34), (WHITE, ICE), (0.75, 0), speed=260, radius=12, angle_var=4, align=True,
               **down),
        stream("dot", 6, 0.55, (12, 4), (FROST, ICE), speed=300, speed_var=90, angle_var=16, life_var=0.15, **down))


def coin_burst(name, colour, stars, reach):
    """Drawn behind the ship, so the stars start at its rim."""
    return effect(
        name,
        shock_wave(reach * 1.1, colour),
        burst("star", stars, 0.75, (58, 26), (colour, colour), radius=70, speed=reach, speed_var=reach * 0.3, drag=3,
              additive=False, alpha=(1, 0.1), rotation_var=180, spin_var=320, life_var=0.12, size_var=0.2),
        burst("spark", stars, 0.6, (50, 10), (WHITE, GOLD), radius=70, speed=reach * 0.8, speed_var=reach * 0.5,
              drag=3, life_var=0.2))


def burning():
    """The hero draws this at half size, and on the small picture set at a quarter."""
    return scaled_on_small_set(0.5, effect(
        "zibflame",
        stream("glow", 5, 0.8, (520, 600), (FIRE, CINDER), (0.3, 0), fade_in=0.4),
        stream("flame", 30, 0.6, (210, 90), (FIRE, CINDER), (0.75, 0), offset=(0, -30), spread=(150, 60), angle_var=14,
               speed=330, speed_var=100, align=True, fade_in=0.25, size_var=0.3),
        stream("dot", 12, 0.9, (26, 8), (FIRE_CORE, FIRE), spread=(160, 80), angle_var=30, speed=380, speed_var=140)))


def frozen():
    return effect(
        "iceonzib",
        stream("smoke", 10, 1.4, (90, 150), (FROST, ICE), (0.5, 0), radius=65, speed=18, gravity=(0, -45),
               fade_in=0.3, rotation_var=180, spin_var=30),
        stream("flake", 16, 1.4, (44, 24), (WHITE, FROST), radius=85, radius_var=20, speed=22, gravity=(0, -50),
               fade_in=0.15, rotation_var=180, spin_var=90, size_var=0.3))


def magnet():
    """One breath inward; the magnet restarts it every two seconds."""
    inward = dict(duration=1.3, radius=310, radius_var=40, speed=-380, fade_in=0.5)
    return effect(
        "magnetic",
        stream("spark", 20, 0.65, (84, 40), (GOLD, WHITE), (1, 0.4), orbit=70, **inward),
        stream("dot", 26, 0.65, (32, 16), (MINT, ICE), (1, 0.3), orbit=-70, **inward))


def teleport():
    return effect(
        "teleport_start",
        burst("ring", 1, 0.4, (420, 30), (VIOLET, WHITE), (1, 0.5), fade_in=0.3),
        burst("swirl", 2, 0.8, (420, 120), (ICE, VIOLET), fade_in=0.2, spin=520, rotation_var=180),
        stream("streak", 24, 0.45, (130, 60), (WHITE, ICE), duration=0.5, spread=(85, 70), angle_var=0, speed=420,
               speed_var=160, align=True, fade_in=0.2),
        flash(340, ICE, 0.35, delay=0.3))


def assets():
    yield from (thrust(), burning(), frozen(), magnet(), teleport())
    yield coin_burst("fivestarscaught", GOLD, 5, 380)
    yield coin_burst("tenstarscaught", RED, 10, 500)
    yield effect(
        "shining_stars",
        flash(190, GOLD),
        burst("spark", 1, 0.4, (260, 60), (WHITE, GOLD), spin=120),
        burst("spark", 14, 0.7, (70, 20), (FIRE_CORE, GOLD), radius=30, speed=360, speed_var=130, drag=3.5,
              gravity=(0, -90), life_var=0.25, size_var=0.4))
