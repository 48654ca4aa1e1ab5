"""The things in a level that are drawn by particles, wholly or in part."""

from kit.arrays import rgb
from kit.style import GOLD, HOT, ICE, MINT, SYRUP
from particles.recipes import (CINDER, DEEP_BLUE, FIRE, FIRE_CORE, FROST, VIOLET, WHITE, effect, held, lasting,
                               scaled_on_small_set, steady, stream)
from particles.textures import FULL_BARRIER, SHORT_BARRIER, line_size


# The barrier's line: blue light with a little white in it, nearly twice as much as one copy of its picture can add.
BARRIER_LIGHT = (("#2f8cff", 1.9), (WHITE, 0.3))


def barrier_line(length, width, **fields):
    """The line's light as copies of one colour that never fade, where a stack of six blue ones and six white ones
    used to shimmer round the same sum: the light added is the same, from a sixth of the stack's pixels."""
    light = sum(rgb(colour) * strength for colour, strength in BARRIER_LIGHT)
    colour = "#" + "".join(f"{round(channel * 255):02x}" for channel in light / light.max())
    return held(f"line{length}", width, colour, light.max(), **fields)


def barrier(name, length):
    """A wall from the emitter along +x. It stops the hero without harm, so it is cold, straight and even."""
    width, height = line_size(length)
    middle = dict(offset=(length / 2, 0))
    travel = 1.6
    return effect(
        name,
        *barrier_line(length, width, **middle),
        stream("streak", length // 80 + 3, travel, (height * 1.8,) * 2, (WHITE, FROST), (0.9, 0.6), angle=0,
               angle_var=0, radius=height, speed=(length - 2 * height) / travel, fade_in=0.05, prewarm=True),
        stream("dot", length // 30, 0.8, (height / 5, height / 12), (FROST, ICE), spread=(length / 2, 2),
               speed=height * 0.55, prewarm=True, life_var=0.3, **middle),
        # A light at each end, as bright as four copies at full opacity were.
        *(dot for x in (0, length) for dot in held("dot", height * 1.1, FROST, 4 / 3, offset=(x, 0))))


SYRUP_FOAM = "#ffb3c0"  # the bubbles in it: pale, but still red


def slowing_field():
    """Red syrup in a band from the emitter along +x: long soft streaks that drift to and fro in it, close enough to
    show the band at a glance where no picture is drawn with it, as on the red lesson backdrop, and bubbles that rise
    and hang. They are blended, not added, so that the band never glows like something hot, and soft, since levels
    draw them at 2 to 2.5 times this size across the whole screen. Nothing in it streaks fast."""
    along = dict(offset=(245, 0), fade_in=0.5, prewarm=True, additive=False)
    rising = dict(angle=90, angle_var=25, **along)
    return effect(
        "gravity_field_red",
        stream("band", 10, 6.0, (250, 290), (SYRUP_FOAM, SYRUP), (1, 0), spread=(210, 10), angle=0, speed=5, **along),
        stream("dot", 12, 3.2, (7, 4), (SYRUP_FOAM, SYRUP), (0.85, 0), spread=(275, 30), speed=8, speed_var=5,
               size_var=0.4, **rising),
        stream("ring", 6, 3.6, (14, 22), (SYRUP_FOAM, SYRUP), (0.8, 0), spread=(275, 26), speed=7, speed_var=4,
               size_var=0.3, drag=0.5, **rising))


# The small picture set draws the heat and snow balls' particles at this scale.
BALL_SCALE_ON_SMALL_SET = 2
# A ball's glows are wide and a level may hold six balls, so each is a stack of four copies, which sum to their light
# within three hundredths, rather than six, within one. They cannot last: a ball that is put out stops its particles,
# and its glow must fade with them.
BALL_GLOW = dict(count=4)


def heat_ball():
    return scaled_on_small_set(BALL_SCALE_ON_SMALL_SET, effect(
        "heatball",
        steady("glow", 250, CINDER, 0.8, **BALL_GLOW),
        stream("flame", 24, 0.6, (84, 40), (FIRE, CINDER), (0.9, 0), radius=36, speed=55, gravity=(0, 130),
               align=True, fade_in=0.2, size_var=0.25, prewarm=True),
        steady("glow", 130, FIRE, 0.9, **BALL_GLOW),
        stream("dot", 8, 0.9, (12, 4), (FIRE_CORE, FIRE), radius=45, speed=50, gravity=(0, 160), prewarm=True)))


def snowball():
    return scaled_on_small_set(BALL_SCALE_ON_SMALL_SET, effect(
        "snowball",
        steady("glow", 250, DEEP_BLUE, 0.8, **BALL_GLOW),
        stream("smoke", 9, 1.3, (80, 120), (ICE, DEEP_BLUE), (0.45, 0), radius=26, speed=20, fade_in=0.3,
               rotation_var=180, spin_var=40, prewarm=True),
        steady("flake", 96, WHITE, 1.1),
        stream("flake", 11, 1.5, (32, 16), (WHITE, ICE), radius=54, speed=26, orbit=50, fade_in=0.15, rotation_var=180,
               spin_var=100, prewarm=True)))


def fireball():
    """Nothing else shows the sun's shots, so the solid core is as wide as their body, 60 points."""
    return effect(
        "fireball_particles",
        stream("flame", 20, 0.4, (66, 30), (FIRE, CINDER), radius=22, speed=75, align=True, fade_in=0.15, prewarm=True),
        steady("dot", 140, FIRE, 2.0),
        steady("glow", 84, FIRE_CORE, 1.8))


def corona():
    """The sun's limb is 86 points out in a level and 120 on the star map."""
    return effect(
        "sun_new",
        lasting("corona", 480, FIRE, spin=-4),
        stream("smoke", 16, 2.2, (90, 130), (GOLD, CINDER), (0.62, 0), radius=78, speed=26, speed_var=10, fade_in=0.3,
               rotation_var=180, spin_var=25, prewarm=True),
        stream("flame", 26, 1.6, (80, 60), (GOLD, FIRE), (0.7, 0), radius=92, speed=30, speed_var=12, align=True,
               fade_in=0.35, size_var=0.3, prewarm=True))


def clearing_light():
    return effect(
        "light",
        *held("glow", 300, "#ffe08a", 0.8),
        *held("dot", 110, WHITE, 1.6),
        stream("spark", 3, 1.8, (170, 270), (WHITE, GOLD), fade_in=0.4, rotation_var=45, spin=20, prewarm=True),
        stream("dot", 12, 1.6, (14, 6), (WHITE, MINT), radius=52, speed=34, orbit=80, fade_in=0.2, prewarm=True))


def exit_gate():
    """An updraught through the gap between the gate's posts."""
    rising = dict(spread=(250, 15), angle_var=0, fade_in=0.25, prewarm=True)
    return effect(
        "exitgateparticles",
        stream("streak", 14, 1.3, (120, 70), (MINT, ICE), (0.7, 0), speed=230, speed_var=70, align=True, **rising),
        stream("spark", 22, 2.0, (38, 14), (WHITE, MINT), speed=120, speed_var=55, size_var=0.4, spin_var=60,
               **rising))


def assets():
    yield barrier("fixed_barrier", FULL_BARRIER)
    yield barrier("barrier_finite", SHORT_BARRIER)
    yield from (slowing_field(), heat_ball(), snowball(), fireball(), corona(), clearing_light(), exit_gate())
    yield effect(
        "drone_smoke",
        stream("smoke", 9, 1.0, (36, 105), ("#c4d2e8", "#5a6684"), (0.75, 0), angle_var=10, speed=150, speed_var=30,
               drag=1.2, additive=False, fade_in=0.1, rotation_var=180, spin_var=70, prewarm=True))
    down = dict(angle=-90, angle_var=4, prewarm=True)
    yield effect(
        "fleet_thrust",
        stream("glow", 18, 0.5, (120, 36), (HOT, VIOLET), (0.55, 0), speed=380, speed_var=50, **down),
        stream("flame", 8, 0.25, (100, 50), (WHITE, HOT), (0.7, 0), radius=15, speed=300, align=True, **down))
