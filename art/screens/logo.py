"""The game's name, with the hero swinging out from the asteroid that stands for its O, and its flourish."""

import math
from functools import partial

from PIL import ImageFont

import fonts
from kit import paint, png, svg, widgets
from kit.assets import FOLDERS, Picture, Storage
from kit.paint import place
from kit.style import GOLD, ICE, INK
from kit.trimmed import TrimmedSheet
from play import asteroids, pilots
from screens import cast, scenery

# The title hangs the logo 300 below its top and drops it by 800 while the thumb bar is down. All that it draws is
# drawn at COMPACT about (the picture's middle, TOP), and lies from about 36 to 160 below the picture's top edge, so
# that at home it clears the bar's thumb and, dropped on the tablet, whose moonscape rises highest on the screen, the
# word stands clear above the ridge and the flourish ends well short of the store button.
SIZE = (660, 380)
TOP = 42
COMPACT = 0.8
LIFT = 6
NAME = "QUORVANE"
TYPE_SIZE = 92
LEFT = 34  # the word keeps to the left, and leaves the right end to the hero
BASELINE = 132  # of the capitals' middle
ARC = 60  # how far the word bows down at its ends, for the whole width
FRAMES = 41
POSES = 27  # the frames after these rest
# The title screen shows the small logo at half the scale of the medium one.
DENSITIES = {"small": 2 * FOLDERS["small"]}


def _letter(letter, shine):
    """Thick gold type with a deep side, about the origin. `shine` whitens it, 0 to 1."""
    def layer(drop, colour, edge, width):
        return svg.text(letter, 0, drop, TYPE_SIZE, colour, None).replace(
            "<text ", f'<text stroke="{edge}" stroke-width="{width}" stroke-linejoin="round" ')

    side = "".join(layer(drop, "#c2451a", "#c2451a", 7) for drop in (12, 8, 4))
    face = widgets.shaded(layer(0, "{paint}", "{paint}", 4), (0.25, "#fffbe0"), (0.5, "#ffd84a"), (0.8, "#ff9a22"))
    return (side + layer(-1, "#fff6d0", "#fff6d0", 7) + face + paint.faded(layer(0, "#fff", "#fff", 4), shine),
            "".join(layer(drop, INK, INK, 21) for drop in (0, 6, 13)),
            "".join(layer(drop, ICE, ICE, 28) for drop in (0, 13)))


def _word(phase):
    font = ImageFont.truetype(f"/usr/share/fonts/{fonts.FONTS['SpaceRanger.ttf'][1]}", TYPE_SIZE)
    widths = [font.getlength(letter) + (12 if letter == "O" else 0) for letter in NAME]
    x = LEFT
    middle = LEFT + sum(widths) / 2
    faces = outlines = rims = asteroid = ""
    for index, (letter, width) in enumerate(zip(NAME, widths)):
        wave = phase * 2 - index / len(NAME)
        hop = math.sin(math.pi * wave) ** 2 if 0 < wave < 1 else 0
        across = (x + width / 2 - middle) / SIZE[0]
        stand = partial(place, x=x + width / 2, y=BASELINE - 16 + ARC * across ** 2 - 24 * hop, turn=13 * across)
        x += width
        if letter == "O":
            rock = place(asteroids.asteroid("main_asteroid2"), scale=0.33, turn=40 * hop)
            asteroid = stand(place(rock, 0, 5))
            rims += stand(widgets.disc(0, 5, 58, ICE))
            outlines += stand(widgets.disc(0, 5, 54.5, INK))
        else:
            face, outline, rim = map(stand, _letter(letter, 0.6 * hop ** 3))
            faces, outlines, rims = faces + face, outlines + outline, rims + rim
    return paint.blurred(rims, 9, 0.6) + rims + outlines + faces + asteroid


def logo(phase=0.0):
    """`phase` runs from 0 to 1 through the flourish: a wave passes along the letters, and the hero cheers."""
    cheer = math.sin(math.pi * phase) ** 2
    pose = pilots.Pose(look=(0, -cheer), mouth="grin" if cheer > 0.15 else "smile", blink=0.84 < phase < 0.95,
                       sway=math.sin(4 * math.pi * phase))
    # The hero has swung round the O, under the word, and flies off past its end.
    swing = "M208,72C178,44 132,56 132,96C132,150 300,192 440,184C510,178 545,158 570,140"
    hero = place(cast.flying(pose, 46 + 25 * cheer), 606, 126 - 8 * cheer, 0.44,
                 40 + 11 * math.sin(2 * math.pi * phase) * cheer)
    sparks = "".join(paint.glint(x, y, radius * (1 + 0.7 * cheer * math.sin(phase * 12 + x)), colour) for
                     x, y, radius, colour in ((640, 62, 14, "#fff"), (380, 186, 11, GOLD), (40, 192, 10, "#fff")))
    drawing = scenery.dotted(swing, "#bfefff") + _word(phase) + hero + sparks
    return place(drawing, SIZE[0] / 2 * (1 - COMPACT), TOP * (1 - COMPACT) - LIFT, COMPACT)


def assets():
    still = partial(logo, 0)
    poses = [still] + [partial(logo, i / POSES) for i in range(1, POSES)] + [still] * (FRAMES - POSES)
    frames = [Picture(f"logo{i}.png", SIZE, draw) for i, draw in enumerate(poses, 1)]
    yield Picture("logo.png", SIZE, still, Storage(own_densities=DENSITIES))
    yield TrimmedSheet("logo_anim.plist", frames, Storage(png.ANY, DENSITIES))
