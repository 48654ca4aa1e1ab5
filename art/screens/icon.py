"""The window's and the desktop menu's icon: Zib in its saucer, filling the square."""

from kit import paint
from kit.assets import Icon
from kit.paint import place
from play import pilots, ships

SIZE = (180, 180)


def _icon():
    return place(ships.ship(1, 1, pilots.Pose(mouth="grin")), 0, 0, 0.9)


def assets():
    yield paint.picture("window_icon.png", SIZE, _icon)
    # Named as the game is known to desktops; the install names its menu entry and metadata alike.
    yield Icon("com.tarnvale.quorvane.png", SIZE, lambda: place(_icon(), SIZE[0] / 2, SIZE[1] / 2))
