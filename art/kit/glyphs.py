"""Symbols for buttons, as SVG markup about the origin and within about 50 of it, and the power-ups' badges."""

from kit import style, svg, widgets
from kit.paint import place
from kit.widgets import disc, shaded, sparkle


def stroke(path, width, colour=style.WHITE, extra=""):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round" {extra}/>')


def outlined(lines="", solids="", width=14, colour=style.WHITE):
    """Paths drawn as thick lines and as filled shapes, with one dark outline round them all."""
    def layer(paint, grow):
        return (stroke(lines, width + grow, paint) + stroke(solids, 6 + grow, paint)
                + f'<path d="{solids}" fill="{paint}"/>')

    return place(layer(style.INK, 8), 0, 2.5) + layer(style.INK, 8) + layer(colour, 0)


PLAY = outlined(solids="M-19-33L36 0L-19 33Z")
PAUSE = outlined("M-17-27V27M17-27V27", width=19)
NEXT = outlined(solids="M-33-27L1 0L-33 27ZM6-27L40 0L6 27Z")
SKIP = outlined("M27-25V25", "M-28-28L14 0L-28 28Z", 12)
BACK = outlined("M34 0H-6", "M-6-28L-38 0L-6 28Z", 18)
REPLAY = outlined("M31 9A31 31 0 1 1 17-23", "M29-40L37-9L6-13Z", 13)
MENU = outlined("M-28-24H28M-28 0H28M-28 24H28", width=12)
CLOSE = outlined("M-24-24L24 24M24-24L-24 24", width=16)
TICK = outlined("M-28 2L-9 22L29-22", width=16)
BOLT_PATH = "M10-42L-24 7H-3L-10 42L24-9H3Z"
BOLT = outlined(solids=BOLT_PATH)
LOCK = (outlined("M-17-4V-17A17 17 0 0 1 17-17V-4", "M-26-4H26V34H-26Z", 9) + disc(0, 11, 6.5, style.INK)
        + stroke("M0 12V23", 6, style.INK))

_INKED = f'stroke="{style.INK}" stroke-width="4" stroke-linejoin="round"'


def zib(x, y, scale=1.0, angle=0):
    """A token of the hero in its saucer, 100 wide."""
    eyes = "".join(disc(side * 7.5, -17, 7, "#fff") + disc(side * 7, -16.5, 3.4, style.INK) for side in (-1, 1))
    return place(
        f'<path d="M-28 4V-12A28 28 0 0 1 28-12V4Z" fill="#9fe4ff" fill-opacity=".55" {_INKED}/>'
        + shaded(disc(0, -11, 19, extra=f'stroke="{style.INK}" stroke-width="2.5"'), (0, "#b6f58a"), (1, "#3fae4e"))
        + eyes + stroke("M-21-22Q-17-31-8-34", 3) + f'<path d="M-16 22H16L11 34H-11Z" fill="#8d99c4" {_INKED}/>'
        + shaded(f'<path d="M-49 6Q-47-5-28-3Q0 2 28-3Q47-5 49 6Q42 28 0 28Q-42 28-49 6Z" fill="{{paint}}" {_INKED}/>',
                 (0, "#ffa45c"), (1, "#dc4418"))
        + "".join(disc(dx, 15 - abs(dx) / 7, 4.5, "#d4f9ff") for dx in (-25, 0, 25)),
        x, y, scale, angle)


def _asteroid(x, y, radius):
    craters = "".join(disc(*crater, "#4a5496") for crater in ((-6, -6, 5), (8, 3, 3.5), (-2, 10, 3)))
    return place(shaded(disc(0, 0, 20, extra=_INKED), (0, "#d3daff"), (1, "#626fb8")) + craters, x, y, radius / 20)


def _magnet():
    horseshoe = outlined("M-21-14V8A21 21 0 0 0 21 8V-14", width=17, colour=style.RED)
    poles = "".join(f'<rect x="{x - 10.5}" y="-27" width="21" height="17" fill="#fff" {_INKED}/>' for x in (-21, 21))
    return (place(horseshoe + stroke("M-24-4V8A24 24 0 0 0-8 31", 3, "#ffb9a8") + poles, -12, 13, 0.95, 42)
            + widgets.coin(29, -31, 21))


def _drag():
    hand = "M-7-30A7 7 0 0 1 7-30V-8L27-3Q33-1 32 7L28 30H-2L-21 6Q-17-4-7 5Z"
    return (zib(-4, -20, 0.72) + outlined(solids="M-47 10L-55 18L-47 26ZM47 10L55 18L47 26Z", colour=style.GOLD)
            + stroke("M-38 18H38", 5, style.GOLD, 'stroke-dasharray="1 9"')
            + place(outlined(solids=hand), -1, 27, 0.8))


def _double_gravity():
    outward = outlined("M0-28V-42", "M-8-43L0-54L8-43Z", 6, style.GOLD)
    rings = "".join(disc(0, 0, radius, "none", f'stroke="{style.ICE}" stroke-width="4"') for radius in (33, 51))
    return rings + "".join(place(outward, 0, 0, 1, angle) for angle in (45, 135, 225, 315)) + _asteroid(0, 0, 22)


def _gravity_reverser():
    arrow = "M0 26V-16", "M-13-16L0-36L13-16Z", 10
    return (place(outlined(*arrow, style.MINT), -36, 0) + place(outlined(*arrow, style.EMBER), 36, 0, 1, 180)
            + _asteroid(0, 0, 22))


def _unlimited_gravity():
    loop = "M0 0C14-26 45-26 45 0C45 26 14 26 0 0C-14-26-45-26-45 0C-45 26-14 26 0 0Z"
    return (place(outlined(loop, width=11, colour=style.MINT), 0, 15)
            + place(outlined(solids=BOLT_PATH, colour=style.GOLD), 0, -30, 0.56))


def _teleport():
    def pad(x, y, radius):
        return (f'<ellipse cx="{x}" cy="{y}" rx="{radius}" ry="{radius / 2.8}" fill="{style.INK}" '
                f'stroke="{style.ICE}" stroke-width="5"/>')

    return (pad(-26, 35, 18) + pad(17, 8, 30) + zib(17, -19, 0.66)
            + stroke("M-28 30Q-46 0-30-22", 5.5, extra='stroke-dasharray="1 10"')
            + outlined(solids="M-35-30L-21-33L-23-19Z") + sparkle(22, 36, 13) + sparkle(-8, -48, 8))


def _shield():
    bubble = shaded(disc(0, 0, 52, extra='stroke="#e2faff" stroke-width="4"'),
                    (0.5, style.ICE, 0.1), (1, style.ICE, 0.95), gradient=svg.radial)
    return disc(0, 0, 56, style.INK, 'opacity=".6"') + bubble + zib(0, 3, 0.8) + stroke("M-39-18A43 43 0 0 1-16-40", 5)


def _sun_freeze():
    rays = "".join(place(f'<path d="M-8-26L0-42L8-26Z" fill="{style.GOLD}" {_INKED}/>', 0, 0, 1, angle)
                   for angle in range(0, 360, 40))
    sun = rays + shaded(disc(0, 0, 27, extra=_INKED), (0, "#fff08a"), (1, "#ff8a1e"))
    arm = "M0 0V-30M-8-26L0-18L8-26"
    flake = "".join(place(stroke(arm, width, colour), 0, 0, 1, angle)
                    for width, colour in ((12, style.INK), (5, "#dcf8ff")) for angle in range(0, 360, 60))
    return place(sun, -11, -11) + place(flake, 15, 15)


# By the power-up's number in the game: its glyph, and the colours of its badge.
POWER_UPS = {
    1: (_magnet(), widgets.VOID),
    2: (_drag(), widgets.SOLAR),
    3: (_double_gravity(), widgets.VIOLET),
    4: (_gravity_reverser(), widgets.TURBULENT),
    5: (_unlimited_gravity(), widgets.GO),
    6: (_teleport(), widgets.VIOLET),
    7: (_shield(), widgets.VOID),
    8: (_sun_freeze(), widgets.SOLAR),
}
MAGNET, DRAG, DOUBLE_GRAVITY, GRAVITY_REVERSER, UNLIMITED_GRAVITY, TELEPORT, SHIELD, SUN_FREEZE = POWER_UPS


def power_up(number, x, y, radius):
    """The round badge by which the player knows a power-up, in the store and in a level."""
    glyph, theme = POWER_UPS[number]
    return widgets.round_button(x, y, radius, theme, place(glyph, 0, 0, 1.12), dark=True)
