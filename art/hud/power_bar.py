"""The bar of power-ups, and the button that slides it out."""

from functools import partial

from kit import glyphs, style, widgets
from kit.assets import Picture
from kit.paint import place
from kit.widgets import SOLAR, TURBULENT, VOID

BADGE = 130  # seven, the most that can be owned, just fit a tablet's height
BUTTON = 180
BAR = (210, 1760)  # taller than any screen; any wider, and it would show while closed


def badge(number):
    """It fills its picture, which leaves no room for the glow."""
    middle = BADGE / 2
    return (f'<clipPath id="edge">{widgets.disc(middle, middle, middle, "#000")}</clipPath>'
            f'<g clip-path="url(#edge)">{glyphs.power_up(number, middle, middle, middle - 1)}</g>')


def main_button(theme):
    sparks = "M-8-34Q-3 0 28 5Q-3 10-8 44Q-13 10-44 5Q-13 0-8-34Z"
    glyph = glyphs.outlined(solids=sparks, colour=style.GOLD) + glyphs.outlined("M28-40V-16M16-28H40", width=8)
    return widgets.round_button(BUTTON / 2, BUTTON / 2, 65, theme, glyph, dark=True)


def ring(theme):
    arc = "M-30-71A77 77 0 0 1 30-71"
    part = (glyphs.stroke(arc, 12, style.INK) + glyphs.stroke(arc, 6, theme.accent)
            + widgets.disc(54.5, -54.5, 7, style.INK) + widgets.disc(54.5, -54.5, 4.5, theme.light))
    return "".join(place(part, BUTTON / 2, BUTTON / 2, 1, angle) for angle in range(0, 360, 90))


def bar():
    """Smoked glass, since play goes on beneath it."""
    shape = (-20, -20, 208, BAR[1] + 40, 0)
    return (widgets.shaded(widgets.box(*shape), (0, VOID.dark, 0.6), (1, VOID.deep, 0.85), end=(1, 0))
            + widgets.box(*shape, "none", extra=f'stroke="{style.INK}" stroke-width="13"')
            + widgets.shaded(widgets.box(*shape, "none", extra='stroke="{paint}" stroke-width="6"'),
                             (0, "#e6ecff"), (0.5, "#9fb0e8"), (1, "#5f6cae")))


def assets():
    for number in glyphs.POWER_UPS:
        yield Picture(f"power_icon_{number}.png", (BADGE, BADGE), partial(badge, number))
    for theme, button, its_ring in (
        (VOID, "main_power_button.png", "main_power_button1.png"),
        (TURBULENT, "power_icon_1red.png", "power_icon_2red.png"),
        (SOLAR, "power_icon_solar.png", "power_ring_solar.png"),
    ):
        yield Picture(button, (BUTTON, BUTTON), partial(main_button, theme))
        yield Picture(its_ring, (BUTTON, BUTTON), partial(ring, theme))
    yield Picture("left_power_bar.png", BAR, bar)
