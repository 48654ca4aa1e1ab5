"""The window's icon: Zib in its saucer, filling the square."""

from kit import paint
from kit.paint import place
from play import pilots, ships


def _icon():
    return place(ships.ship(1, 1, pilots.Pose(mouth="grin")), 0, 0, 0.9)


def assets():
    yield paint.picture("window_icon.png", (180, 180), _icon)
