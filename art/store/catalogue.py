"""The game's own catalogue, and how each kind of goods in it is presented."""

import json
from pathlib import Path
from typing import NamedTuple

from kit import glyphs, widgets

INPUTS = [Path(__file__).resolve().parents[2] / "Classes" / "store" / "catalogue.json"]
CATALOGUE = json.loads(INPUTS[0].read_text())


class Goods(NamedTuple):
    name: str
    blurb: str
    theme: widgets.Theme
    glyph: int = 0  # a key of glyphs.POWER_UPS


GOODS = {
    "pilot": Goods("Pilot", "A zib to fly your ship", widgets.VIOLET),
    "ship": Goods("Ship", "A ride for your zib", widgets.VOID),
    "sunFreeze": Goods("Frost Bomb", "A chill for angry suns", widgets.SOLAR, glyphs.SUN_FREEZE),
    "shield": Goods("Shield", "A bubble round your zib", widgets.VOID, glyphs.SHIELD),
    "drag": Goods("Gravity-Free Zib", "Drag your zib by hand", widgets.SOLAR, glyphs.DRAG),
    "doubleGravity": Goods("Double Gravity", "Pull from much further", widgets.VIOLET, glyphs.DOUBLE_GRAVITY),
    "unlimitedGravity": Goods("Unlimited Gravity", "", widgets.GO, glyphs.UNLIMITED_GRAVITY),
    "teleport": Goods("Teleport", "Jump to where you tap", widgets.VIOLET, glyphs.TELEPORT),
    "magnet": Goods("Coin Magnet", "Coins come to you", widgets.VOID, glyphs.MAGNET),
}

SPACES = [("The Void", widgets.VOID), ("Turbulent Space", widgets.TURBULENT), ("Solar System", widgets.SOLAR)]


def button_offset(shelf):
    """How far right of a row's centre the game puts its hit area."""
    return next(page["buttonOffset"] for page in CATALOGUE["pages"] if page["type"] == shelf["page"])
