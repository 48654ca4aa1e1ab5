"""The machines that help the player: the drone, the stone cannon and the beacon."""

import math

import sizes
from kit import paint
from kit.paint import cord, fill, flat, lamp, line, place, solid
from kit.paths import box, circle, ellipse, polar, rounded
from kit.style import GOLD, ICE, INK, TEAL
from play import obstacles

# Where the drone's smoke comes out (y up).
DRONE_JETS = [(150, 60), (15, 150), (-145, 60), (-95, -140), (140, -90)]
BEDROCK = ("#b5d2cc", "#587f8a", "#1d3148")


def drone():
    """The hoop is the edge of the body. The game tints the whole drone darker and redder as its charge runs down; its
    plate is plain white under see-through shading, so that it turns clean crimson and then red, and its outline is
    ink, which the tint leaves dark."""
    jet = (solid(rounded([(112, -22), (168, -30), (168, 30), (112, 22)], 9), paint.PEARL,
                 cord("M146,-40V40", TEAL, 9, 2), 5) + flat(ellipse(167, 0, 7, 23), "#aef3ff", 4))
    jets = "".join(place(jet, turn=-math.degrees(math.atan2(y, x))) for x, y in DRONE_JETS)
    hoop = solid(circle(0, 0, 160) + circle(0, 0, 140), paint.STEEL, outline=5, depth=4)
    field = paint.radial(circle(0, 0, 145), (0.7, TEAL, 0.6), (1, TEAL, 0.12))
    plate = circle(0, 0, 116)
    plating = paint.around(line("M74,0H120", INK, 3, 0.55) + fill(circle(*polar(96, 30), 5), paint.STEEL[2], 0.7), 6)
    # The pearl's own light and shade, laid over white as see-through grey and white.
    shading = (paint.radial(plate, (0.45, "#3d4682", 0), (1, "#3d4682", 0.35), centre=(0.34, 0.2), radius=1.05)
               + paint.crescent(plate, -11.4, -17, "#3d4682", 0.4) + paint.crescent(plate, 6.8, 8.6, "#ffffff", 0.55)
               + paint.crescent(plate, -5.8, -6.5, "#9fe6ff", 0.3))
    finish = paint.clipped(plating + shading, plate) + line(plate, INK, 6)
    lens = (solid(circle(0, 0, 72), paint.IRON, outline=5)
            + paint.radial(circle(0, 0, 56), (0.3, "#e6fffa"), (0.62, TEAL), (1, "#0b5f80"))
            + line(circle(0, 0, 56), INK, 4) + line(circle(0, 0, 41), "#ffffff", 3, 0.6, (12, 9.46))
            + fill(circle(0, 0, 25), INK) + fill(circle(-14, -16, 11) + circle(13, 13, 4.5), "#ffffff"))
    return field + hoop + jets + paint.radial(plate, (0, "#ffffff"), (1, "#eef1fb")) + finish + lens


def drone_halo():
    """The game darkens a drone as its charge runs down; this light behind it keeps its edge in sight."""
    return paint.glow(0, 0, 215, "#9ff5ea", 0.9, 0.74)


def stone_cannon():
    """A mortar wide enough for an asteroid, with the button that says that it can be tapped."""
    barrel = "M-190,-128C-100,-168 0,-164 96,-156Q52,0 96,156C0,164 -100,168 -190,128Z"
    shine = line("M-170,-98C-100,-126 -20,-126 60,-120", "#ffffff", 13, 0.45)
    band = "M-128,-165Q-170,0 -128,165H-92Q-134,0 -92,-165Z"
    rivets = "".join(solid(circle(-131 + y * y / 1300, y, 6), paint.STEEL, outline=2.5, depth=1)
                     for y in range(-120, 121, 48))
    lip = "M84,-176Q104,-190 134,-180C84,-110 84,110 134,180Q104,190 84,176C36,100 36,-100 84,-176Z"
    power = cord(paint.arc(24, -55, 235) + "M0,-30V-4", "#ffffff", 8, 3)
    button = (paint.glow(0, 0, 96, TEAL, 0.8, 0.5) + solid(circle(0, 0, 60), paint.PEARL, outline=5)
              + solid(circle(0, 0, 47), paint.JADE, outline=4) + power)
    return (solid(barrel, paint.STEEL, shine + solid(band, paint.BRASS, outline=4) + rivets, 6, 24)
            + solid(lip, paint.BRASS, outline=6, depth=9) + place(button, -34))


def _stone_cannon_mouth():
    """The far side of the muzzle, which the stones pass in front of."""
    return (solid(ellipse(122, 0, 54, 183), paint.BRASS, outline=6)
            + paint.radial(ellipse(114, 0, 44, 160), (0, "#05061a"), (0.7, "#1d2148"), (1, "#5a3a2a"))
            + line(ellipse(114, 0, 44, 160), INK, 4))


def beacon_cannon():
    """It turns on (-72, -8), and its barrel lies along that height."""
    coils = "".join(solid(box(x, -21, x + 11, 21, 5), paint.JADE, outline=3, depth=2) for x in (12, 27, 42))
    gun = (solid(box(-10, -13, 70, 13, 3), paint.IRON, depth=3) + coils
           + solid(rounded([(60, -16), (86, -23), (86, 23), (60, 16)], 5), paint.PEARL, depth=4)
           + line("M81,-12V12", "#ff4a6a", 4)
           + solid(rounded([(-86, -28), (-14, -28), (8, -17), (8, 17), (-14, 28), (-86, 28)], 10), paint.PEARL,
                   cord("M-50,0H-12", TEAL, 7, 2), 4, 7))
    return place(gun, 0, -8)


def beacon_mount():
    """A crag on the screen's left edge, with the turret's bearing at (20, 15)."""
    crag = rounded([(-90, -122), (-46, -108), (-20, -72), (8, -54), (16, 20), (4, 70), (-30, 92), (-48, 114),
                    (-90, 122)], 14)
    craters = obstacles.pits(BEDROCK, (-46, -62, 14), (-50, 4, 9), (-36, 64, 12), (-18, -36, 6), (-60, 92, 6))
    bolts = paint.around(fill(circle(30, 0, 2.8), INK, 0.7), 8)
    bearing = solid(circle(0, 0, 39), paint.STEEL, bolts, 4.5, 6) + flat(circle(0, 0, 21), paint.IRON[2])
    return (cord("M-8,-52L4,-92", paint.STEEL[1], 4) + solid(crag, BEDROCK, craters, 5, 10) + lamp(5, -96, 7, GOLD)
            + place(bearing + lamp(0, 0, 13, ICE), 20, 15))


def assets():
    yield paint.picture("drone.png", sizes.DRONE, drone)
    yield paint.picture("drone_halo.png", (430, 430), drone_halo)
    yield paint.picture("stone_cannon.png", sizes.STONE_CANNON, stone_cannon)
    yield paint.picture("cannon_gate_slice.png", sizes.STONE_CANNON, _stone_cannon_mouth)
    yield paint.picture("shooting_cannon.png", sizes.BEACON_CANNON, beacon_cannon)
    yield paint.picture("shooting_cannon_rock.png", sizes.BEACON_MOUNT, beacon_mount)
