"""The round buttons that lead from one screen to another, and the spare game-over panel's title."""

from kit import glyphs, paint, svg, widgets
from kit.glyphs import outlined
from kit.paths import circle
from kit.widgets import GO, GOLD, TURBULENT, VOID
from play import pilots
from screens import cast

CART = (widgets.coin(-2, -22, 14) + widgets.coin(17, -25, 14)
        + outlined("M-40-28H-30L-17 18H27", "M-24-14H35L28 6H-18Z" + circle(-11, 33, 3.5) + circle(22, 33, 3.5), 7))

# Name: side, colours, symbol.
BUTTONS = {
    "starmap_back.png": (160, VOID, glyphs.BACK),
    "starmap_shop.png": (160, GOLD, CART),
    "help_okicon.png": (170, GO, svg.text("OK", 0, 0, 72)),
    "hud_shop.png": (220, VOID, CART),
    "shop_buttonred.png": (220, TURBULENT, CART),
}


def game_over(theme):
    adrift = cast.flying(pilots.Pose(look=(0, 1), mouth="sad"), flame=0)
    return (widgets.heading("GAME", 0, -170, 170, theme) + widgets.heading("OVER", 0, -16, 170, theme)
            + paint.place(paint.glow(0, 0, 130, theme.accent, 0.5) + adrift, 0, 240, 1.3, -24))


def assets():
    for name, (side, theme, glyph) in BUTTONS.items():
        yield paint.picture(name, (side, side), widgets.round_button, 0, 0, side / 2.3, theme, glyph)
    yield paint.picture("game_over_text.png", (620, 820), game_over, VOID)
    yield paint.picture("game_over_text_t.png", (620, 820), game_over, TURBULENT)
