"""The enemy: the alien with its claws and belly gun, the fleet's ship, and the laser that they fire."""

import sizes
from kit import paint
from kit.paint import cord, fill, flat, lamp, line, mirrored, place, solid
from kit.paths import box, circle, ellipse, rounded, symmetric
from kit.style import GOLD, HOT, INK, RED

HIDE = ("#ffb0e6", "#d934a8", "#5e126e")
ARMOUR = ("#e0d2ff", "#8468d4", "#33236e")
BONE = ("#ffffff", "#ffe9c4", "#c98d6a")
GUN_SIZE = (66, 66)


def _glare(x, y, scale):
    """A right eye under a scowl."""
    eye = "M-17,5L17,-11C23,6 12,16 0,16C-8,16 -14,12 -17,5Z"
    pupil = fill(ellipse(-1, 5, 4, 10), INK) + fill(circle(6, 2, 2.6), "#ffffff")
    return place(paint.linear(eye, (0, "#ff9a2a"), (0.7, "#fff27a")) + paint.clipped(pupil, eye) + line(eye, INK, 3)
                 + line("M-20,4L19,-14", INK, 6), x, y, scale)


def _torso():
    horn = solid("M28,-72Q50,-76 56,-97Q74,-72 54,-54Z", BONE, depth=3)
    tentacles = (solid("M6,60Q2,92 24,97Q19,86 30,66Z", HIDE, depth=3)
                 + solid("M34,58Q42,88 66,80Q54,72 58,48Z", HIDE, depth=3))
    warts = mirrored(fill(circle(70, 2, 6) + circle(58, 14, 3.5) + circle(16, -72, 4), HIDE[2], 0.4))
    return (paint.glow(0, 0, 100, HOT, 0.7, 0.75) + mirrored(horn + tentacles)
            + solid(circle(0, 0, 83), HIDE, warts, 5, 10))


def _face():
    """With the shoulder plates, which cover the ends of the arms."""
    plate = solid(circle(66, -36, 17), ARMOUR, outline=4, depth=4) + lamp(66, -36, 5.5, RED)
    return mirrored(plate + _glare(26, -47, 1.15))


def _jaw():
    """The gun sits in its mouth."""
    mouth = "M-58,-6Q0,-28 58,-6C58,40 30,60 0,60C-30,60 -58,40 -58,-6Z"
    fangs = mirrored(flat("M54,-12L45,12L36,-16ZM36,-16L28,0L19,-20ZM50,40L38,22L33,54ZM33,54L22,38L14,62Z",
                          BONE[0], 2.5))
    return fill(mouth, "#35082f") + paint.clipped(fangs, mouth) + line(mouth, INK, 4.5)


def _gun_base():
    return solid(circle(0, 0, 29), ARMOUR, paint.around(fill(circle(23, 0, 2), GOLD), 8), 4) + lamp(0, 0, 14, RED)


def _along_gun(markup):
    """The gun turns on its picture's top left corner and points down the diagonal."""
    return place(markup, -GUN_SIZE[0] / 2, -GUN_SIZE[1] / 2, turn=45)


def _gun_barrel():
    return _along_gun(solid(rounded([(8, -3), (20, -12), (58, -10), (58, 10), (20, 12), (8, 3)], 4), paint.STEEL,
                            line("M32,-12v24M42,-12v24", RED, 4.5), 3, 3)
                      + solid(box(54, -15, 68, 15, 5), ARMOUR, outline=3, depth=3))


def _gun_muzzle():
    return _along_gun(lamp(69, 0, 8, RED))


def claw():
    """The right one. The arm ends at the origin."""
    talon = solid("M2,-17C18,-40 46,-34 54,-9C40,-21 28,-19 16,-6Z", BONE, depth=3)
    return (talon + place(talon, scale=(1, -1)) + solid("M14,-8Q32,-7 42,0Q32,7 14,8Z", BONE, depth=2)
            + solid(circle(0, 0, 22), HIDE, outline=4) + solid(box(-28, -16, -14, 16, 6), ARMOUR, depth=3)
            + lamp(3, 0, 6, GOLD))


def _arm_link():
    """It repeats along the arm."""
    link = box(-30, -9, 30, 9, 0.1)
    return (paint.linear(link, (0, HIDE[0]), (0.45, HIDE[1]), (1, HIDE[2]))
            + line("M-7,-8q4,8 0,16", HIDE[2], 2.5) + line("M-30,-9H30M-30,9H30", INK, 3))


def alien():
    """The body put together, for still pictures."""
    return _torso() + _face() + _jaw() + place(_gun_base(), 0, 13)


def laser():
    """Squeezed to a fraction of its length in play, so its ends are long."""
    return (paint.radial(box(-240, -12, 240, 12, 120), (0.6, "#ff2a55"), (1, "#ff2a55", 0.5), radius=0.6)
            + fill(ellipse(0, 0, 228, 8), "#ff9ab0") + fill(ellipse(0, 0, 205, 4.5), "#ffffff"))


def fleet_ship():
    """Broad and square-shouldered, since its whole box is what stones and beacons hit."""
    engine = (solid(rounded([(46, 100), (94, 100), (104, 162), (36, 162)], 8), paint.IRON, line("M30,142h80"), 7)
              + flat(ellipse(70, 160, 28, 6), "#ffb0e6", 5))
    wing = solid(rounded([(90, -50), (200, -84), (236, -40), (236, 96), (100, 116)], 12), ARMOUR,
                 cord("M120,-20L200,-46M120,84L200,72", HOT, 10, 3), 7, 12)
    blade = solid("M204,-70C208,-120 196,-142 178,-164C262,-140 270,-60 262,0C270,70 262,136 196,164"
                  "C212,130 208,104 204,70Z", paint.CRIMSON, outline=7, depth=12)
    gun = (solid(box(168, -22, 266, 22, 10), paint.STEEL, line("M214,-24v48M234,-24v48", RED, 8), 6)
           + solid(box(254, -30, 280, 30, 8), paint.IRON, outline=6))
    dome = "M-88,-20V-72A88,92 0 0 1 88,-72V-20Z"
    pilot = (mirrored(solid("M24,-112Q42,-116 46,-136Q62,-112 46,-96Z", BONE, outline=5, depth=3))
             + solid(ellipse(0, -58, 66, 64), HIDE, outline=6, depth=8) + mirrored(_glare(28, -74, 1.25)))
    grille = rounded([(-84, 36), (84, 36), (52, 92), (-52, 92)], 10)
    teeth = "M-84,36" + "l14,30l14,-30" * 6 + "Z"
    hull = solid(rounded(symmetric([(0, -26), (92, -48), (156, 0), (132, 84), (0, 144)]), 26), ARMOUR,
                 fill(grille, "#ff2a55") + paint.clipped(flat(teeth, BONE[0], 5), grille) + line(grille, INK, 6), 7, 16)
    return (mirrored(engine + wing + blade + gun) + paint.radial(dome, (0, "#ff7a6a"), (1, "#4a0f45"), radius=0.7)
            + pilot + paint.clipped(line(dome, "#ffd0e6", 16, 0.8), dome) + line(dome, INK, 7)
            + paint.sheen(0, -74, 86) + hull + mirrored(lamp(112, 10, 12, GOLD) + lamp(56, 2, 9, GOLD)))


def assets():
    yield paint.picture("full_body.png", sizes.ALIEN, _torso)
    yield paint.picture("upper_body.png", sizes.ALIEN, _face)
    yield paint.picture("lower_body.png", sizes.ALIEN, _jaw)
    yield paint.picture("right_hand.png", sizes.ALIEN_HAND, claw)
    yield paint.picture("left_hand.png", sizes.ALIEN_HAND, lambda: place(claw(), scale=(-1, 1)))
    yield paint.picture("32.png", (24, 21), _arm_link)
    yield paint.picture("base.png", (66, 66), _gun_base)
    yield paint.picture("cannon.png", GUN_SIZE, _gun_barrel)
    yield paint.picture("cannon_slice.png", GUN_SIZE, _gun_muzzle)
    yield paint.picture("laser.png", sizes.LASER, laser)
    yield paint.picture("alien_ship_1.png", sizes.FLEET_SHIP, fleet_ship)
