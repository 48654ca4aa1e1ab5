"""The gloved hand that shows where to tap. The game puts the middle of its top edge on the target."""

from kit import paint
from kit.assets import Sheet
from kit.paint import line, place, solid
from kit.paths import box, circle
from kit.style import GOLD, INK

SIZE = (230, 300)
TIP = -104  # leaves room above for the ripple
# For each frame: how far the finger is pressed down, and how far the ripple has spread. The last is the hand at rest.
PRESS = [(0.5, 0), (1, 0.15), (1, 0.35), (0.8, 0.55), (0.5, 0.75), (0.2, 0.92), (0, 0)]

# The fingertip is the origin.
GLOVE = ("M-19,10C-19,-16 19,-16 19,10V72C26,56 50,58 52,78C60,66 81,70 81,90C90,82 106,88 105,106"
         "C106,150 98,176 80,200H2C-16,184 -42,158 -62,124C-74,102 -48,88 -34,108L-19,126Z")


def glove():
    creases = line("M19,72V104M52,78V108M81,90V114M-19,126Q-16,138 -8,146", INK, 3.5)
    stitches = line("M22,140L26,174M46,138V174M70,140L66,174", paint.PEARL[2], 4)
    cuff = solid(box(-10, 192, 92, 232, 15), paint.AZURE, paint.cord("M-20,212H100", GOLD, 6, 1.5), 4.5)
    return solid(GLOVE, paint.PEARL, stitches, 5, 9) + creases + cuff


def hand(pressed, ripple):
    shadow = paint.blurred(place(paint.fill(GLOVE, INK, 0.45), 8 - 6 * pressed, 12 - 9 * pressed), 4)
    touch = paint.glow(0, 0, 45, "#fff3b0", pressed, 0.4)
    if ripple:
        touch += line(circle(0, 0, 22 + 22 * ripple), "#ffffff", 7 - 4 * ripple, 1 - ripple ** 2)
    scale = (1 - 0.06 * pressed, 1 - 0.13 * pressed)
    return place(touch + place(shadow + glove(), scale=scale), 0, TIP)


def assets():
    yield Sheet("handanim.plist", [paint.picture(f"hand{i}.png", SIZE, hand, *frame) for i, frame in enumerate(PRESS)])
