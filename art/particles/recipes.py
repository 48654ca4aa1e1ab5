"""Shorthand for emitters, and the few that many effects are made of."""

import dataclasses
import math

from kit.assets import FOLDERS, Emitter, Particles

WHITE = "#ffffff"
FIRE_CORE = "#ffe9a0"
FIRE = "#ff8a24"
CINDER = "#d8200c"
SOOT = "#3a2c34"
FROST = "#c8f0ff"
DEEP_BLUE = "#2458ff"
VIOLET = "#8f5cff"


def rgba(colour, alpha):
    return (*(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)), float(alpha))


def stream(shape, count, life, size, colours, alpha=(1, 0), **fields):
    """A steady emitter, by default all round. `size`, `colours` and `alpha` are pairs: at birth, at death."""
    return Emitter(
        f"particle_{shape}.png", count, life, start_size=size[0], end_size=size[1],
        start_color=rgba(colours[0], alpha[0]), end_color=rgba(colours[1], alpha[1]), **{"angle_var": 180, **fields})


def burst(*arguments, **fields):
    return stream(*arguments, duration=0, **fields)


def steady(shape, size, colour, strength=1.0, count=6, life=1.2, **fields):
    """One shape that seems to stand still: copies of it swell and fade in turn, so it only shimmers."""
    alpha = min(1, 3 * strength / count)
    return stream(shape, count, life, (size, size), (colour, colour), (alpha, 0),
                  **{"fade_in": 0.5, "prewarm": True, **fields})


# What the copies of `steady` add up to, over their strength: each rises over the first half of its life and fades
# over all of it, so at any moment four or more sum to this within a few hundredths.
STEADY_SUM = 0.875


def lasting(shape, size, colour, strength=1.0, spin=0.0, **fields):
    """The light of `steady` as one copy that is never reborn, at the opacity that its copies sum to: the pixels of one
    where the stack drew four or six, and a picture with any unevenness can turn, since nothing fades under it."""
    alpha = STEADY_SUM * strength
    if alpha > 1:
        raise ValueError(f"one copy cannot add light {alpha:.2f}; use steady")
    forever = 1e6
    return stream(shape, 1, forever, (size, size), (colour, colour), (alpha, alpha), angle_var=0, spin=spin, **fields)


def held(shape, size, colour, strength=1.0, **fields):
    """The light of `steady` as the fewest copies that are never reborn which can add it, each at the same opacity: a
    strength over 1 / STEADY_SUM, which one copy cannot add, takes two or more."""
    copies = math.ceil(STEADY_SUM * strength)
    return [lasting(shape, size, colour, strength / copies, **fields) for _ in range(copies)]


def flash(size, colour, life=0.25, **fields):
    """Added light soon burns out to a flat white disc, so this is one layer, and warm from the start."""
    return burst("glow", 1, life, (size * 0.7, size), (FIRE_CORE, colour), **fields)


def shock_wave(size, colour, life=0.45, **fields):
    return burst("ring", 1, life, (size * 0.15, size), (WHITE, colour), **fields)


def effect(name, *emitters, space="grouped"):
    """Grouped unless told otherwise: a level scrolls, and free particles would slide over it."""
    return Particles(f"{name}.plist", emitters, space)


# The fields of an emitter that are lengths, or lengths a second.
LENGTHS = ("offset", "spread", "radius", "radius_var", "speed", "speed_var", "gravity", "start_size", "end_size")
SMALL_SET = "small"


def _lengths_times(emitter, factor):
    def times(value):
        return tuple(side * factor for side in value) if isinstance(value, tuple) else value * factor

    return dataclasses.replace(emitter, **{field: times(getattr(emitter, field)) for field in LENGTHS})


@dataclasses.dataclass
class ScaledOnSmallSet:
    """A definition that the game draws `scale` times as large on the small picture set as on the others (2 for a
    ball that only the small set scales, 0.5 for flames drawn at a quarter there and at half elsewhere). Each picture
    folder holds its own copy, the small set's with its lengths divided by that scale, so that the effect is as large
    and moves as far on every screen."""

    particles: Particles
    scale: float

    @property
    def name(self):
        return self.particles.name

    def build(self, out):
        for folder in FOLDERS:
            factor = 1 / self.scale if folder == SMALL_SET else 1
            (out / folder).mkdir(parents=True, exist_ok=True)
            emitters = [_lengths_times(emitter, factor) for emitter in self.particles.emitters]
            Particles(f"{folder}/{self.name}", emitters, self.particles.space).build(out)


def scaled_on_small_set(scale, particles):
    return ScaledOnSmallSet(particles, scale)
