"""The house style: lit, outlined solids with a rim of light, and the glows and glints that go on them.

Every id is a digest of what it names, so fragments can be put together in any number without clashing.
"""

import functools
import hashlib

from kit import paths, svg
from kit.assets import Picture, Storage
from kit.style import INK

# A material is its (light, middle, dark) colours.
STEEL = ("#eef4ff", "#93a3d4", "#3d4682")
IRON = ("#8590c2", "#454d85", "#1d2148")
PEARL = ("#ffffff", "#e2e9ff", "#8593cf")
BRASS = ("#fff5b8", "#ffc233", "#c46a10")
ORANGE = ("#ffd08a", "#ff8330", "#bd3418")
CRIMSON = ("#ffa79a", "#f43b4a", "#8d1238")
PINK = ("#ffd3ec", "#ff7cc0", "#b92f8c")
VIOLET = ("#dfc2ff", "#9b5cf5", "#48219c")
AZURE = ("#c2f1ff", "#3fa9ff", "#2145b8")
JADE = ("#c2ffe9", "#25d3b0", "#0b6f80")
LIME = ("#e4ffa8", "#7fe04f", "#23914d")


def _id(*content):
    return "p" + hashlib.sha1(repr(content).encode()).hexdigest()[:10]


def picture(name, size, draw, *arguments, storage=Storage()):
    """A picture of `draw(*arguments)`, whose origin is put at the centre."""
    return Picture(name, size, functools.partial(_centred, size, draw, arguments), storage)


def _centred(size, draw, arguments):
    return place(draw(*arguments), size[0] / 2, size[1] / 2)


def place(markup, x=0, y=0, scale=1, turn=0):
    """`scale` is one factor or (x, y); `turn` is degrees clockwise."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({sx:.4f} {sy:.4f})">{markup}</g>'


def mirrored(markup):
    """The drawing together with its reflection in the upright axis."""
    return markup + place(markup, scale=(-1, 1))


def around(markup, count, start=0):
    return "".join(place(markup, turn=start + 360 * i / count) for i in range(count))


def faded(markup, opacity):
    return f'<g opacity="{opacity:.3f}">{markup}</g>'


def blurred(markup, deviation, opacity=1):
    name = _id("blur", deviation)
    return (f'<filter id="{name}" filterUnits="userSpaceOnUse" x="-700" y="-700" width="2700" height="2700">'
            f'<feGaussianBlur stdDeviation="{deviation}"/></filter>'
            f'<g filter="url(#{name})" opacity="{opacity}">{markup}</g>')


def clipped(markup, path):
    name = _id("clip", path)
    return (f'<clipPath id="{name}"><path d="{path}" clip-rule="evenodd"/></clipPath>'
            f'<g clip-path="url(#{name})">{markup}</g>')


def masked(markup, mask):
    name = _id("mask", mask)
    return f'<mask id="{name}">{mask}</mask><g mask="url(#{name})">{markup}</g>'


def fill(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" fill-opacity="{opacity:.3f}" fill-rule="evenodd"/>'


def line(path, colour=INK, width=3, opacity=1, dashes=None):
    dashed = f' stroke-dasharray="{dashes[0]:.3f} {dashes[1]:.3f}"' if dashes else ""
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width:.2f}" stroke-opacity="{opacity:.3f}" '
            f'stroke-linecap="round" stroke-linejoin="round"{dashed}/>')


def flat(path, colour, outline=3):
    return fill(path, colour) + line(path, INK, outline)


def cord(path, colour, width, outline=2.5):
    return line(path, INK, width + 2 * outline) + line(path, colour, width)


def linear(path, *stops, **direction):
    name = _id("linear", stops, direction)
    return svg.linear(name, *stops, **direction) + fill(path, f"url(#{name})")


def radial(path, *stops, **focus):
    name = _id("radial", stops, focus)
    return svg.radial(name, *stops, **focus) + fill(path, f"url(#{name})")


def crescent(path, dx, dy, colour, opacity):
    """Covers what the shape leaves bare when it is shifted; clipped to the shape, that is one side of its edge."""
    return place(fill("M-2000,-2000H2000V2000H-2000Z" + path, colour, opacity), dx, dy)


def solid(path, material, details="", outline=3.5, depth=5):
    """A shape lit from the upper left. `details` lie on its surface; `depth` is the width of its shaded edge."""
    light, middle, dark = material
    edge = outline / 2
    shading = (crescent(path, -depth * 0.6 - edge, -depth - edge, dark, 0.5)
               + crescent(path, -edge - depth * 0.2, -edge - depth * 0.25, "#9fe6ff", 0.4)
               + crescent(path, edge + depth * 0.2, edge + depth * 0.4, "#ffffff", 0.55))
    return (radial(path, (0, light), (0.45, middle), (1, dark), centre=(0.34, 0.2), radius=1.05)
            + clipped(details + shading, path) + line(path, INK, outline))


def glow(x, y, radius, colour, opacity=0.8, start=0.0):
    """Soft light that is full out to the share `start` of its radius."""
    stops = [(start + (1 - start) * i / 5, colour, round(opacity * (1 - i / 5) ** 2, 3)) for i in range(6)]
    return radial(paths.circle(x, y, radius), *stops)


def lamp(x, y, radius, colour):
    bulb = paths.circle(x, y, radius)
    return (glow(x, y, radius * 2.8, colour) + radial(bulb, (0.15, "#ffffff"), (0.85, colour), centre=(0.42, 0.38))
            + line(bulb, INK, min(3, radius * 0.4)))


def glint(x, y, radius, colour="#ffffff"):
    rays = "M0,-1Q.1,-.1 1,0Q.1,.1 0,1Q-.1,.1 -1,0Q-.1,-.1 0,-1Z"
    return glow(x, y, radius * 0.8, colour, 0.7) + place(fill(rays, colour), x, y, radius)


def arc(radius, start, end):
    """Path data for part of a circle round the origin, clockwise between two angles."""
    return (f"M{svg.points([paths.polar(radius, start)])}A{radius},{radius} 0 {int(end - start > 180)} 1 "
            f"{svg.points([paths.polar(radius, end)])}")


def sheen(x, y, radius):
    """The window's reflection on a ball of glass."""
    width = radius * 0.09
    return place(line(arc(radius * 0.83, 198, 232), "#ffffff", width, 0.85)
                 + line(arc(radius * 0.83, 243, 246), "#ffffff", width, 0.85)
                 + line(arc(radius * 0.87, 5, 50), "#ffffff", width * 0.55, 0.3), x, y)
