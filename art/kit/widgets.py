"""The interface's building blocks: buttons, panels, headings, coins and stars, in each space's colours.

Every function returns SVG markup that carries its own gradients, so pieces can be joined freely.
The symbols that go on buttons are in kit/glyphs.py.
"""

import zlib
from typing import NamedTuple

from kit import paths, style, svg
from kit.paint import blurred, place

STAR_WAIST = 0.52


class Theme(NamedTuple):
    light: str  # highlights
    accent: str  # rims and glows
    mid: str  # a button's face
    deep: str  # a panel's face
    dark: str  # shadows and wells


VOID = Theme("#d4f4ff", style.ICE, "#3563dc", "#202a78", "#0f1340")
TURBULENT = Theme("#ffe3c4", style.EMBER, "#cf3a2a", "#5e1a24", "#2a0b18")
SOLAR = Theme("#d6fff6", style.TEAL, "#12909a", "#0d4252", "#061c2a")
GO = Theme("#eaffd9", "#8df06e", "#27ab52", "#12663c", "#0a3326")  # the button that leads onward
GOLD = Theme("#fff8cf", style.GOLD, "#ee9418", "#9c500c", "#4f2506")
VIOLET = Theme("#f0e0ff", "#bd8cff", "#7444dc", "#3a2186", "#1b1046")
DISABLED = Theme("#b9bfd0", "#828aa3", "#4d546d", "#30354a", "#1b1e2e")


def shaded(shape, *stops, gradient=svg.linear, **placement):
    """`shape` is an element with "{paint}" where the gradient of these stops goes."""
    name = f"g{zlib.crc32(repr((gradient.__name__, stops, placement)).encode()):x}"
    return gradient(name, *stops, **placement) + shape.replace("{paint}", f"url(#{name})")


def disc(x, y, radius, fill="{paint}", extra=""):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}" {extra}/>'


def box(x, y, width, height, radius, fill="{paint}", inset=0, extra=""):
    return (f'<rect x="{x + inset}" y="{y + inset}" width="{width - 2 * inset}" height="{height - 2 * inset}" '
            f'rx="{max(0, radius - inset)}" fill="{fill}" {extra}/>')


def halo(x, y, radius, colour, opacity=0.6, solid=0.6):
    """A glow that is even out to the share `solid` of its radius and then dies away."""
    stops = (solid, colour, opacity), ((1 + solid) / 2, colour, opacity / 4), (1, colour, 0)
    return shaded(disc(x, y, radius), *stops, gradient=svg.radial)


def _rim(shape, theme):
    return shaded(shape, (0, theme.light), (0.35, theme.accent), (1, theme.mid))


def _gloss(shape):
    return shaded(shape, (0, "#fff", 0.42), (1, "#fff", 0.03))


def round_button(x, y, radius, theme, glyph="", dark=False):
    """A glossy button with a glow out to 1.15 radii. `glyph` is drawn about the origin, within 50 of it.

    A dark one is quieter, for use over a level or beneath a coloured glyph.
    """
    face = (theme.mid, theme.deep, theme.dark) if dark else (theme.accent, theme.mid, theme.deep)
    return place(
        halo(0, 0, 115, theme.accent, 0.5, 0.82) + disc(0, 0, 100, style.INK) + _rim(disc(0, 0, 95), theme)
        + disc(0, 0, 84, style.INK)
        + shaded(disc(0, 0, 81), *zip((0, 0.55, 1), face), gradient=svg.radial, centre=(0.5, 0.12), radius=0.95)
        + _gloss('<path d="M-70-22A73.5 73.5 0 0 1 70-22Q0-44-70-22Z" fill="{paint}"/>')
        + f'<path d="M-52 54A75 75 0 0 0 52 54" fill="none" stroke="{theme.accent}" stroke-width="4" '
          'stroke-linecap="round" opacity=".55"/>' + place(glyph, 0, 0, 1.12),
        x, y, radius / 100)


def pill_button(x, y, width, height, theme, words="", size=None):
    """A glossy button that fills the box whose top-left corner is (x, y)."""
    shape, unit = (x, y, width, height, height / 2), height / 100
    return (box(*shape, style.INK) + _rim(box(*shape, inset=4 * unit), theme) + box(*shape, style.INK, 10 * unit)
            + shaded(box(*shape, inset=12 * unit), (0, theme.accent), (0.5, theme.mid), (1, theme.deep))
            + _gloss(box(x + 26 * unit, y + 16 * unit, width - 52 * unit, 30 * unit, 15 * unit))
            + (svg.text(words, x + width / 2, y + height / 2, size or height * 0.46) if words else ""))


def panel(x, y, width, height, theme, radius=70, rim=14):
    """A rimmed plate of dark glass that fills the box whose top-left corner is (x, y); it glows 30 beyond."""
    shape = (x, y, width, height, radius)
    return (blurred(box(*shape, theme.accent), 11, 0.6) + box(*shape, style.INK) + _rim(box(*shape, inset=5), theme)
            + box(*shape, style.INK, 5 + rim)
            + shaded(box(*shape, inset=9 + rim), (0, theme.deep), (1, theme.dark))
            + shaded(box(*shape, inset=9 + rim), (0, theme.mid, 0.65), (1, theme.mid, 0),
                     gradient=svg.radial, centre=(0.5, 0), radius=0.75)
            + box(*shape, "none", 20 + rim, f'stroke="{theme.accent}" stroke-width="2.5" opacity=".3"'))


def well(x, y, width, height, theme, radius=None):
    """A sunken plate for a number or a line of text."""
    shape = (x, y, width, height, height / 2 if radius is None else radius)
    return (shaded(box(*shape), (0, style.INK, 0.9), (1, theme.accent, 0.55))
            + shaded(box(*shape, inset=3), (0, "#05061a"), (1, theme.dark)))


def heading(words, x, y, size, theme, anchor="middle"):
    """Raised display lettering with a glow, its capitals centred on y."""
    def layer(drop, fill, outline):
        return svg.text(words, x, y + drop * size, size, fill, outline, anchor=anchor)

    return (blurred(layer(0.03, theme.accent, theme.accent), size / 10, 0.55)
            + layer(0.07, style.INK, style.INK) + layer(0, style.INK, style.INK) + layer(0.06, theme.mid, None)
            + shaded(layer(0, "{paint}", None), (0.25, "#fff"), (0.5, theme.light), (0.85, theme.accent)))


def star_shape(radius, fill, rounding=0):
    return (f'<polygon points="{svg.points(paths.star(radius, radius * STAR_WAIST))}" fill="{fill}" stroke="{fill}" '
            f'stroke-width="{2 * rounding}" stroke-linejoin="round"/>')


def star(x, y, radius, angle=0):
    """A faceted gold star."""
    corners = paths.star(80, 80 * STAR_WAIST)
    facets = "".join(
        f'<polygon points="{svg.points([(0, 0), corners[i], corners[(i + 1) % 10]])}" '
        f'fill="{"#fff" if i % 2 else GOLD.mid}" opacity="{0.38 if i % 2 else 0.5}"/>' for i in range(10))
    return place(
        star_shape(84, style.INK, 16) + shaded(star_shape(84, "{paint}", 10), (0, GOLD.light), (0.9, GOLD.mid))
        + shaded(star_shape(80, "{paint}", 2), (0, "#ffe96b"), (1, "#ffb21e")) + facets + sparkle(-14, -38, 17),
        x, y, radius / 100, angle)


def star_socket(x, y, radius, theme, angle=0):
    """The empty setting for a star of that radius."""
    return place(
        star_shape(84, style.INK, 24) + _rim(star_shape(84, "{paint}", 20), theme) + star_shape(84, style.INK, 14)
        + shaded(star_shape(84, "{paint}", 8), (0, "#05061a"), (1, theme.deep)), x, y, radius / 100, angle)


def sparkle(x, y, radius, fill="#fff"):
    return place(f'<path d="M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z" fill="{fill}"/>', x, y, radius / 10)


def coin(x, y, radius):
    return place(
        disc(0, 0, 100, style.INK) + shaded(disc(0, 0, 91), (0, GOLD.light), (0.4, GOLD.accent), (1, "#c9700f"))
        + shaded(disc(0, 0, 72), (0, "#d9830f"), (1, "#ffdf70"))
        + shaded(disc(0, 0, 66), (0, "#ffd64d"), (1, GOLD.mid))
        + place(star_shape(46, "#b8620c", 5), 0, 8) + place(star_shape(46, "#fffbe6", 5), 0, 2),
        x, y, radius / 100)
