"""Particles of the backdrops, the star map, the comic and the level-cleared panel."""

from kit.style import EMBER, GOLD, ICE, MINT, TEAL
from particles.recipes import (CINDER, FIRE, FIRE_CORE, FROST, SOOT, VIOLET, WHITE, burst, effect, flash, lasting,
                               shock_wave, steady, stream)


def galaxy():
    """Drawn at 2.5 times this size behind play, so it stays faint."""
    return effect(
        "galaxy_particles",
        stream("swirl", 1, 3600, (300, 300), (VIOLET, VIOLET), (0.3, 0.3), duration=0, spin=4),
        lasting("glow", 70, FROST, 0.22),
        stream("dot", 60, 7.0, (5, 2), (FROST, VIOLET), (0.9, 0), radius=70, radius_var=60, speed=3, orbit=7,
               fade_in=0.3, life_var=2, size_var=0.5, prewarm=True))


def star_field():
    """Centred on the screen at first, with room above: its layer sinks slowly as the hero climbs."""
    sky = dict(offset=(0, 330), spread=(580, 1120), fade_in=0.45, size_var=0.5, prewarm=True)
    return effect(
        "backgroundstars",
        stream("dot", 130, 6.0, (12, 12), (WHITE, FROST), (1, 0.1), life_var=2, **sky),
        stream("spark", 16, 3.5, (36, 24), (WHITE, TEAL), life_var=1, **sky))


def confetti():
    """Drawn at four times this size, over the level-cleared panel; it is gone before the score is counted."""
    thrown = dict(duration=0.45, spread=(30, 4), angle_var=42, speed=270, speed_var=100, drag=1.3, gravity=(0, -130),
                  life_var=0.4, additive=False, alpha=(1, 0.05), rotation_var=180, spin_var=420, size_var=0.3)
    pieces = [("star", GOLD, 14), ("shard", ICE, 8), ("shard", MINT, 8), ("shard", EMBER, 8)]
    return effect(
        "level_anim",
        *(stream(shape, 18, 1.9, (size, size * 0.7), (colour, colour), rate=40, **thrown)
          for shape, colour, size in pieces),
        burst("spark", 20, 1.0, (16, 4), (WHITE, GOLD), speed=170, speed_var=90, drag=2, life_var=0.3))


def assets():
    yield from (galaxy(), star_field(), confetti())
    yield effect(
        "shiningstar_anim",
        flash(300, GOLD),
        shock_wave(360, GOLD),
        burst("streak", 12, 0.4, (90, 30), (WHITE, GOLD), radius=60, speed=480, drag=4, align=True),
        burst("star", 9, 0.8, (38, 14), (FIRE_CORE, GOLD), radius=30, speed=320, speed_var=120, drag=2.5,
              gravity=(0, -260), rotation_var=180, spin_var=300))
    # Left hanging where a shooting star has passed, at half this size or less.
    yield effect(
        "starstrail",
        stream("spark", 36, 0.6, (70, 16), (WHITE, TEAL), spread=(16, 12), speed=30, size_var=0.4),
        space="free")
    # The burning home planet at the foot of the star map.
    billowing = dict(fade_in=0.25, rotation_var=180, spin_var=22, size_var=0.3, additive=False, prewarm=True)
    yield effect(
        "smoke",
        stream("smoke", 8, 4.0, (150, 330), ("#7a4a44", SOOT), (0.8, 0), spread=(220, 20), angle_var=14, speed=70,
               speed_var=20, gravity=(6, 0), **billowing))
    rising = dict(spread=(230, 30), fade_in=0.25, prewarm=True)
    yield effect(
        "fire",
        lasting("haze", 800, FIRE, 0.5, offset=(0, 20)),
        stream("flame", 40, 1.0, (135, 60), (FIRE, CINDER), (0.85, 0), angle_var=10, speed=95, speed_var=40,
               align=True, size_var=0.35, **rising),
        stream("dot", 20, 2.4, (12, 4), (FIRE_CORE, FIRE), angle_var=28, speed=130, speed_var=60, **rising))
    # The wreck in the comic.
    yield effect(
        "shipsmoke",
        stream("smoke", 14, 2.0, (36, 120), ("#55506a", "#a8a4bc"), (0.95, 0), spread=(6, 3), angle_var=10, speed=75,
               speed_var=15, gravity=(14, 0), **{**billowing, "fade_in": 0.1}),
        stream("dot", 4, 0.9, (9, 3), (FIRE_CORE, FIRE), angle_var=30, speed=80, speed_var=30, prewarm=True))
