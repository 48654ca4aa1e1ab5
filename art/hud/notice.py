"""The plate of the notice that tells the player that progress is not being saved.

Classes/app/SaveNotice.cpp writes its title and, below it, up to three lines of where and why between the badge and
the plate's right end (TEXT_LEFT to TEXT_RIGHT).
It stands over play for a few seconds, so it is small; its badge is gold: it asks for attention, but nothing in it kills.
"""

from kit import glyphs, style, widgets
from kit.assets import Picture
from kit.paint import place
from kit.widgets import GOLD, VOID

# As wide as the design, which the game shrinks it to fit: it stands over the top of the screen, and covers what lies
# there from edge to edge, the title's open icon bar too, with corners barely rounded. The panel glows 30 above and
# below.
SIZE = (960, 330)
PLATE = (4, 30, SIZE[0] - 8, SIZE[1] - 60)
CORNER = 34
BADGE_RADIUS = 60
BADGE = (PLATE[0] + 85, SIZE[1] / 2)  # as far in as on a plate of one line
TEXT_LEFT, TEXT_RIGHT = BADGE[0] + BADGE_RADIUS + 20, PLATE[0] + PLATE[2] - 40

# A save that did not take: a disk, struck through.
DISK = (glyphs.outlined(solids="M-28-32H16L30-18V32H-28Z")
        + widgets.box(-16, -32, 24, 18, 2, style.INK) + widgets.box(-17, 8, 34, 18, 3, style.INK)
        + glyphs.outlined("M-40-40L40 40", width=11))


def plate():
    x, y, width, height = PLATE
    return (widgets.panel(x, y, width, height, VOID, CORNER, 8)
            + widgets.round_button(*BADGE, BADGE_RADIUS, GOLD, place(DISK, 0, 0, 0.9)))


def assets():
    yield Picture("save_notice.png", SIZE, plate)
