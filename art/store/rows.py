"""The rows of the store's pages. Each is drawn about its centre: the goods, their name and price, and a button."""

import functools
import math

from kit import glyphs, paint, paths, png, style, svg, widgets
from kit.assets import FOLDERS, Sheet, Storage
from kit.widgets import box, shaded
from play import pilots, ships
from store.catalogue import CATALOGUE, GOODS, SPACES, button_offset

SIZE = (1200, 360)
# A page draws its row pictures at half the scale on the small set, which holds them at twice the density, so that
# each button still stands where its hit area is.
STORAGE = Storage(png.ANY, own_densities={"small": 2 * FOLDERS["small"]})
CARD = (-594, -172, 1188, 344, 70)
BUTTON = (270, 140)
# Rows whose hit areas the small set does not enlarge: their buttons fit within a bare "blank.png".
SMALL_BUTTON = (208, 116)
SHOWCASE_X = -415
TEXT_X = -235

# A skin's states, in the order of its shelf's sheets: the ending of the frame's name, the button, the pilot's mood.
SKIN_STATES = [
    ("", "BUY", pilots.Pose(look=(0.8, 0))),
    ("free", "USE", pilots.Pose(look=(0.6, -0.4), mouth="grin")),
    ("selected", "IN USE", pilots.Pose(mouth="grin", sway=1)),
]


def _card(theme, rim):
    """Shaded only from top to bottom, which keeps some eighty large pictures small."""
    return (box(*CARD, style.INK) + shaded(box(*CARD, inset=6), (0, rim.light), (0.35, rim.accent), (1, rim.mid))
            + box(*CARD, style.INK, 17) + shaded(box(*CARD, inset=21), (0, theme.deep), (1, theme.dark))
            + shaded(box(-560, -143, 1120, 110, 42), (0, theme.accent, 0.22), (1, theme.accent, 0)))


def _showcase(goods, theme):
    rays = paint.around(paint.fill("M0,0L-18,-140H18Z", theme.accent, 0.2), 12)
    window = paths.circle(0, 0, 134)
    return paint.place(paint.linear(window, (0, theme.dark), (1, theme.mid)) + paint.clipped(rays, window)
                       + paint.cord(window, theme.accent, 5, 4) + goods, SHOWCASE_X, 0)


def _button(label, x, size=BUTTON):
    width, height = size
    fit = width / BUTTON[0]
    if label == "IN USE":
        return (widgets.well(x - width / 2, -height / 2, width, height, widgets.GOLD)
                + svg.text(label, x, 0, 58 * fit, style.GOLD))
    theme = widgets.GO if label == "BUY" else widgets.VOID
    return widgets.pill_button(x - width / 2, -height / 2, width, height, theme, label, 68 * fit)


def _button_size(shelf, offer, small):
    """The small set enlarges the hit areas of only so many rows of a page, from the bottom."""
    page = next(page for page in CATALOGUE["pages"] if page["type"] == shelf["page"])
    rows = [row for other in CATALOGUE["shelves"] if other["page"] == shelf["page"] for row in other["offers"]]
    enlarged = rows.index(offer) < page.get("smallSetEnlargedRows", len(rows))
    return BUTTON if enlarged or not small else SMALL_BUTTON


# The small set has a third of a pixel for each point, and a page is drawn at 0.6, so there the blurb is set larger,
# on two lines, and the price lower to make room.
FOOTER_Y = {False: 84, True: 100}


def _price(coins, small=False):
    y = FOOTER_Y[small]
    return widgets.coin(TEXT_X + 40, y, 40) + svg.text(coins, TEXT_X + 96, y, 82, style.GOLD, anchor="start")


def _owned(small=False):
    y = FOOTER_Y[small]
    return (paint.place(glyphs.TICK, TEXT_X + 34, y, 0.85)
            + svg.text("Yours", TEXT_X + 86, y, 62, style.MINT, anchor="start"))


def _blurb(blurb, colour, small):
    if not small:
        return svg.text(blurb, TEXT_X, -10, 39, colour, None, style.ROUNDED, "start")
    words = blurb.split()
    halves = [(" ".join(words[:cut]), " ".join(words[cut:])) for cut in range(1, len(words))] or [(blurb, "")]
    first, second = min(halves, key=lambda pair: max(len(pair[0]), len(pair[1])))
    return "".join(svg.text(line, TEXT_X, y, 60, colour, None, style.ROUNDED, "start")
                   for line, y in ((first, -28), (second, 34)))


def _row(shelf, theme, goods, name, blurb, footer, label="BUY", small=False, button=BUTTON):
    return (_card(theme, widgets.GOLD if label == "IN USE" else theme) + _showcase(goods, theme)
            + svg.text(name, TEXT_X, -88, min(78, 930 / len(name)), anchor="start")
            + _blurb(blurb, theme.light, small)
            + footer + _button(label, button_offset(shelf), button))


def pack_row(shelf, offer, small=False):
    """Larger packs show a larger heap."""
    goods = GOODS[shelf["goods"]]
    behind = min(6, round(math.log2(offer["amount"])))
    heap = "".join(glyphs.power_up(goods.glyph, *paths.polar(92, -90 + 46 * (i - (behind - 1) / 2)), 50)
                   for i in range(behind))
    heap += glyphs.power_up(goods.glyph, 0, 6 if behind else 0, 92 if behind else 112)
    amount = widgets.pill_button(-25, 64, 184, 88, widgets.GOLD, f"×{offer['amount']}", 60)
    return _row(shelf, goods.theme, heap + amount, goods.name, goods.blurb, _price(offer["price"], small), small=small,
                button=_button_size(shelf, offer, small))


def pass_row(shelf, offer, label="BUY", small=False):
    goods = GOODS[shelf["goods"]]
    space, theme = SPACES[offer["space"]]
    badge = glyphs.power_up(goods.glyph, 0, 0, 112)
    footer = _price(offer["price"], small) if label == "BUY" else _owned(small)
    return _row(shelf, theme, badge, goods.name, f"{space} pass", footer, label, small,
                _button_size(shelf, offer, small))


def skin_row(shelf, offer, label, pose, small=False):
    goods = GOODS[shelf["goods"]]
    number = offer["skin"] + 1
    if shelf["goods"] == "pilot":
        figure = paint.place(pilots.pilot(number, pose, standing=True), 0, 16, 1.85)
    else:
        figure = paint.place(ships.ship(number, 1, pose), scale=1.42)
    footer = _price(offer["price"], small) if label == "BUY" else _owned(small)
    return _row(shelf, goods.theme, figure, offer["name"], goods.blurb, footer, label, small)


def _frame(name, draw, *arguments):
    """A row's frame, with a drawing of its own for the small set."""
    frame = paint.picture(name, SIZE, draw, *arguments)
    frame.small = paint.picture(name, SIZE, functools.partial(draw, small=True), *arguments).draw
    return frame


def _skin_sheets(shelf):
    for sheet, (ending, label, pose) in zip(shelf["sheets"], SKIN_STATES):
        offers = [offer for offer in shelf["offers"] if offer["price"] or label != "BUY"]
        yield Sheet(sheet, [_frame(f"{offer['picture']}{ending}.png", skin_row, shelf, offer, label, pose)
                            for offer in offers], STORAGE)


def _plain_sheets(shelf):
    draw = pass_row if shelf["goods"] == "unlimitedGravity" else pack_row
    frames = [_frame(f"{offer['picture']}.png", draw, shelf, offer) for offer in shelf["offers"]]
    if draw is pass_row:
        frames += [_frame(f"{offer['picture']}selected.png", draw, shelf, offer, "IN USE")
                   for offer in shelf["offers"]]
    for index, sheet in enumerate(shelf["sheets"]):
        yield Sheet(sheet, frames[index::len(shelf["sheets"])], STORAGE)


def assets():
    for shelf in CATALOGUE["shelves"]:
        if shelf["page"] is not None:
            sheets = _skin_sheets if shelf["goods"] in ("pilot", "ship") else _plain_sheets
            yield from sheets(shelf)
