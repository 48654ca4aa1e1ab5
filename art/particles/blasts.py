"""Explosions and the sparks of things that meet."""

from kit.style import HOT, ICE, RED
from particles.recipes import CINDER, FIRE, FIRE_CORE, SOOT, WHITE, burst, effect, flash, shock_wave, stream

TUMBLING = dict(rotation_var=180, spin_var=80, size_var=0.3)


def ship_blast():
    """Sharp and electric, with bits of hull. Levels put it 50 points below the ship."""
    at = dict(offset=(0, 45))
    return effect(
        "boom",
        burst("smoke", 9, 1.1, (110, 220), ("#6a6288", SOOT), (0.7, 0), speed=190, speed_var=90, drag=3,
              additive=False, fade_in=0.15, **TUMBLING, **at),
        burst("smoke", 14, 0.7, (110, 190), (FIRE, CINDER), (0.7, 0), radius=45, speed=300, speed_var=180, drag=4.5,
              life_var=0.15, **TUMBLING, **at),
        burst("shard", 12, 1.0, (34, 20), ("#e6ecff", "#7e8ac0"), speed=480, speed_var=220, drag=1.8, additive=False,
              rotation_var=180, spin_var=600, size_var=0.4, **at),
        burst("streak", 20, 0.5, (120, 30), (WHITE, ICE), radius=40, speed=850, speed_var=350, drag=4, align=True,
              life_var=0.15, **at),
        shock_wave(620, ICE, **at),
        flash(460, FIRE, **at))


def fiery_blast():
    """A rolling fireball with rubble: a planet's end, and in some levels the ship's."""
    return effect(
        "explosion",
        burst("smoke", 12, 1.4, (170, 320), ("#7a4a3a", SOOT), (0.8, 0), radius=40, speed=230, speed_var=100,
              drag=2.4, additive=False, fade_in=0.2, **TUMBLING),
        stream("smoke", 26, 0.7, (150, 250), (FIRE, CINDER), (0.55, 0), duration=0.25, rate=100, radius=70, speed=400,
               speed_var=190, drag=3.5, life_var=0.2, **TUMBLING),
        burst("shard", 14, 1.1, (48, 26), ("#ffb070", "#70301c"), radius=50, speed=520, speed_var=220, drag=1.6,
              additive=False, rotation_var=180, spin_var=380, size_var=0.5),
        burst("dot", 30, 1.1, (22, 6), (FIRE_CORE, FIRE), speed=600, speed_var=380, drag=2.4, life_var=0.4),
        shock_wave(860, FIRE, 0.55),
        flash(620, FIRE, 0.35))


def assets():
    yield ship_blast()
    yield fiery_blast()
    # A beam grinding over an asteroid, at double size, until the level stops it.
    yield effect(
        "collision",
        stream("glow", 4, 0.16, (50, 90), (WHITE, HOT), (0.7, 0), spread=(10, 3)),
        stream("streak", 26, 0.4, (34, 10), (FIRE_CORE, HOT), spread=(12, 3), angle_var=85, radius=10, speed=210,
               speed_var=90, drag=2, align=True, life_var=0.15))
    # A laser spending itself on a rock, restarted for as long as they touch.
    yield effect(
        "laserparticle",
        stream("spark", 3, 0.15, (190, 110), (WHITE, RED), duration=0.3, rotation_var=45),
        stream("streak", 24, 0.35, (70, 20), (FIRE_CORE, RED), duration=0.3, radius=35, speed=480, speed_var=200,
               drag=3, align=True))
