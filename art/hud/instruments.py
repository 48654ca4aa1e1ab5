"""What stays on the screen during play: pause and coin icons, the energy dial and the gate's health bar."""

from functools import partial

from kit import glyphs, style, widgets
from kit.assets import Picture
from kit.paint import place
from kit.widgets import SOLAR, TURBULENT, VOID, box, disc, shaded

ICON = 150
DIAL = 190
SCORE_PLATE = (190, 76)
GATE_GAUGE = (110, 400)
GATE_BAR = (36, 220)  # centred on the gauge


def pause_icon(theme):
    return widgets.round_button(ICON / 2, ICON / 2, ICON / 2.3, theme, glyphs.PAUSE, dark=True)


def coin_icon(theme):
    middle = ICON / 2
    return (widgets.halo(middle, middle, middle, style.GOLD, 0.5, 0.66) + disc(middle, middle, 58, style.INK)
            + shaded(disc(middle, middle, 55), (0, theme.light), (0.4, theme.accent), (1, theme.mid))
            + widgets.coin(middle, middle, 50))


def score_plate():
    """Dark, so that the score reads over whatever scrolls beneath. Its right end lies under the coin icon."""
    shape = (2, 2, SCORE_PLATE[0] - 4, SCORE_PLATE[1] - 4, SCORE_PLATE[1] / 2)
    rim = f'stroke="{style.WHITE}" stroke-opacity=".3" stroke-width="3"'
    return box(*shape, style.INK, extra=f'fill-opacity=".82" {rim}')


def energy_ring(colour):
    """Twelve segments, so that the energy that is left can be counted as well as seen."""
    radius = 53
    step = 2 * 3.14159 * radius / 12
    return (f'<circle r="{radius}" fill="none" stroke="{colour}" stroke-width="21" transform="rotate(-88)" '
            f'stroke-dasharray="{step - 3.5:.2f} 3.5"/>')


def dial_face():
    middle = DIAL / 2
    return (widgets.round_button(middle, middle, DIAL / 2.3, VOID, dark=True) + disc(middle, middle, 68, style.INK)
            + place(energy_ring("#26305f") + shaded(disc(0, 0, 38), (0, VOID.mid), (1, VOID.dark))
                     + place(glyphs.BOLT, 0, 0, 0.62), middle, middle))


def dial_energy():
    ring = shaded(energy_ring("{paint}"), (0, "#22d68c"), (1, "#b4ffd9"), start=(0, 0), end=(1, 0))
    return place(ring, DIAL / 2, DIAL / 2)


def gate_gauge():
    middle, top = GATE_GAUGE[0] / 2, (GATE_GAUGE[1] - GATE_BAR[1]) / 2
    gate = (glyphs.stroke("M-24 20H24", 9, style.TEAL) + glyphs.outlined(solids="M-48 8H-26V32H-48ZM48 8H26V32H48Z")
            + glyphs.outlined("M0 2V-16", "M-16-18L0-40L16-18Z", 11, style.MINT))
    return (widgets.panel(middle - 35, top - 30, 70, GATE_BAR[1] + 48, SOLAR, 35, 5)
            + widgets.well(middle - 21, top - 3, 42, GATE_BAR[1] + 6, SOLAR)
            + widgets.round_button(middle, top - 44, 40, SOLAR, gate, dark=True))


def gate_health():
    width, height = GATE_BAR
    notches = "".join(f"M0 {y}H{width}" for y in range(22, height, 22))
    return (shaded(box(0, 0, width, height, 18), (0, style.MINT), (0.55, style.GOLD), (1, style.RED))
            + box(7, 12, 7, height - 24, 4, "#fff", extra='opacity=".45"') + glyphs.stroke(notches, 2.5, SOLAR.dark))


def assets():
    for theme, pause, coin in (
        (VOID, "replay.png", "scorestar.png"),
        (TURBULENT, "more_iconred.png", "star_iconred.png"),
        (SOLAR, "pause_solarsystem.png", "next_solarsystem.png"),
    ):
        yield Picture(pause, (ICON, ICON), partial(pause_icon, theme))
        yield Picture(coin, (ICON, ICON), partial(coin_icon, theme))
    yield Picture("score_plate.png", SCORE_PLATE, score_plate)
    yield Picture("healthbarborder.png", (DIAL, DIAL), dial_face)
    yield Picture("healthbar.png", (DIAL, DIAL), dial_energy)
    yield Picture("gravity_border.png", GATE_GAUGE, gate_gauge)
    yield Picture("gravity_prog.png", GATE_BAR, gate_health)
