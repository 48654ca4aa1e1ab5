"""The level buttons with their stars, and the screens' other buttons."""

from PIL import Image

from kit import glyphs, paint, paths, style, svg, widgets
from kit.assets import Picture
from kit.widgets import box, shaded

BLANK = (226, 130)  # sets the columns of the level grid and, scaled, the store's hit areas
LEVEL = (360, 360)  # any wider, and neighbours would overlap on the tall phone
TILE = (-174, -160, 348, 336, 78)
BACK = (140, 140)
SHOP = (240, 100)

# The ending of the pictures' names -> (theme, the ground's colours, levels). The Solar System shares The Void's.
FAMILIES = {"": (widgets.VOID, ("#f2fdff", "#8fd6ff"), 60), "_red": (widgets.TURBULENT, ("#fff4dc", "#ffab70"), 30)}


def level_button(number, theme, ground, pressed):
    """A window on a number that rises over a world. The world is pale, as the game writes the score on it in black."""
    rim = widgets.GOLD if pressed else theme
    sky = (theme.mid, theme.accent) if pressed else (theme.dark, theme.mid)
    world = paths.ellipse(0, 250, 400, 246)
    craters = "".join(paint.fill(paths.ellipse(x, y, r, r * 0.45), theme.mid, 0.16)
                      for x, y, r in [(-108, 62, 24), (112, 92, 30), (-46, 124, 34), (58, 138, 16)])
    glints = "".join(widgets.sparkle(*spot, theme.light) for spot in [(-122, -78, 12), (124, -38, 9), (112, -96, 6)])
    scene = (shaded(box(-160, -150, 320, 190, 0), (0, sky[0]), (1, sky[1])) + glints
             + paint.line(world, theme.accent, 16, 0.5) + paint.linear(world, (0, ground[0]), (0.32, ground[1]))
             + craters)
    return (box(*TILE, style.INK) + shaded(box(*TILE, inset=7), (0, rim.light), (0.35, rim.accent), (1, rim.mid))
            + f'<clipPath id="window">{box(*TILE, "#000", 22)}</clipPath><g clip-path="url(#window)">{scene}</g>'
            + box(*TILE, "none", 22, f'stroke="{style.INK}" stroke-width="6"')
            + svg.text(number, 0, -42, 132, style.INK) + svg.text(number, 0, -49, 132))


def stars(earned):
    """They sit on the button's upper rim, clear of the number and of the score at either of its sizes."""
    unearned = (widgets.star_shape(84, style.INK, 16)
                + shaded(widgets.star_shape(84, "{paint}", 6), (0, widgets.DISABLED.light), (1, widgets.DISABLED.mid)))
    places = [(-92, -142, 42, -12), (0, -150, 46, 0), (92, -142, 42, 12)]
    return "".join(widgets.star(x, y, radius, angle) if i < earned
                   else paint.place(unearned, x, y, radius / 100, angle)
                   for i, (x, y, radius, angle) in enumerate(places))


def shop_button():
    """It stands only 30 above the screen's edge, so it keeps to the top of its picture."""
    return (widgets.pill_button(-118, -50, 236, 76, widgets.GOLD) + widgets.coin(-74, -12, 24)
            + svg.text("STORE", 24, -12, 40))


def assets():
    yield Picture("blank.png", BLANK, lambda: Image.new("RGBA", BLANK))
    for ending, (theme, ground, levels) in FAMILIES.items():
        for number in range(1, levels + 1):
            for state, pressed in [("", False), ("_selected", True)]:
                yield paint.picture(f"level{number}{state}{ending}.png", LEVEL, level_button, number, theme, ground,
                                    pressed)
    for earned, name in enumerate(["gray", "1yellow", "2yellow", "3yellow"]):
        yield paint.picture(f"stars_{name}.png", (300, 400), stars, earned)
    for name, theme in [("back_arrow", widgets.VOID), ("back_arrow_red", widgets.TURBULENT),
                        ("solar_back_button", widgets.SOLAR)]:
        yield paint.picture(f"{name}.png", BACK, widgets.round_button, 0, 0, 60, theme, glyphs.BACK)
    yield paint.picture("level_shop.png", SHOP, shop_button)
