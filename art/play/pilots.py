"""The six pilots, numbered as the store sells them. The origin is the centre of the ship that they sit in."""

import dataclasses
import math

import sizes
from kit import paint
from kit.assets import Sheet
from kit.paint import cord, fill, flat, lamp, line, mirrored, place, solid
from kit.paths import blob, box, circle, ellipse, rounded, symmetric
from kit.style import GOLD, ICE, INK, MINT

# Pilot -> (the number in its sheet's name, frames).
SHEETS = {1: (1, 14), 2: (3, 10), 3: (2, 9), 4: (6, 8), 5: (4, 9), 6: (5, 8)}


@dataclasses.dataclass(frozen=True)
class Pose:
    look: tuple = (0, 0)  # -1 to 1 each way
    blink: bool = False
    mouth: str = "smile"  # or "grin", "gasp", "sad"
    sway: float = 0  # -1 to 1: tilts the head and swings whatever grows on it


def _eye(x, y, radius, iris, pose):
    if pose.blink:
        return line(f"M{x - radius * 0.8},{y + 2}q{radius * 0.8},{-radius * 0.9} {radius * 1.6},0", INK, 3.2)
    white = ellipse(x, y, radius, radius * 1.12)
    pupil = (paint.linear(circle(0, 0, 7), (0.1, INK), (1, iris)) + fill(circle(0, 0, 4.3), INK)
             + fill(circle(-2.5, -3, 2.4), "#fff") + fill(circle(3, 2.8, 1), "#fff"))
    gaze = place(pupil, x + pose.look[0] * radius * 0.3 - x * 0.06, y + pose.look[1] * radius * 0.36, radius / 10)
    return paint.linear(white, (0, "#c9d6f7"), (0.35, "#fff")) + paint.clipped(gaze, white) + line(white, INK, 2.4)


def _mouth(y, pose, teeth=""):
    if pose.mouth == "smile":
        return place(teeth + line("M-9,-1Q0,7 9,-1", INK, 2.8), 0, y)
    if pose.mouth == "sad":
        return place(line("M-7,4Q0,-3 7,4", INK, 2.8), 0, y)
    shape = ellipse(0, 3, 5, 6) if pose.mouth == "gasp" else "M-11,-2Q0,1 11,-2Q9,11 0,11Q-9,11 -11,-2Z"
    inside = fill(ellipse(1, 11, 7, 5), "#ff7d96") + place(teeth, 0, -3)
    return place(fill(shape, "#55122f") + paint.clipped(inside, shape) + line(shape, INK, 2.4), 0, y)


def _cheeks(x, y):
    return mirrored(fill(ellipse(x, y, 6, 3.8), "#ff5f8f", 0.55))


def _zib(pose):
    tip = 6 + pose.sway * 9
    head = "M0,-59C26,-59 40,-42 40,-24C40,-5 22,3 0,3C-22,3 -40,-5 -40,-24C-40,-42 -26,-59 0,-59Z"
    freckles = "".join(fill(circle(*spot), "#3fae4a", 0.6) for spot in [(17, -52, 3), (25, -48, 2), (9, -54, 1.7)])
    return (cord(f"M0,-56Q-3,-67 {tip},-72", paint.LIME[1], 3.5, 2) + lamp(tip, -73, 5.5, GOLD)
            + mirrored(solid("M34,-36Q44,-44 47,-40Q49,-26 36,-19Z", paint.LIME, outline=2.8, depth=2))
            + solid(head, paint.LIME, freckles + _cheeks(27, -15), 3)
            + _eye(-14.5, -32, 13, "#2f9bff", pose) + _eye(14.5, -32, 13, "#2f9bff", pose) + _mouth(-11, pose))


def _cyclops(pose):
    horn = solid("M12,-56Q27,-60 27,-76Q41,-60 27,-45Z", paint.BRASS, outline=2.8, depth=2)
    head = "M0,-64C24,-64 33,-46 37,-24C40,-4 22,3 0,3C-22,3 -40,-4 -37,-24C-33,-46 -24,-64 0,-64Z"
    tooth = flat("M1,2.5L4,9L7,1Z", "#fff", 1.4)
    return (mirrored(horn) + solid(head, paint.PINK, _cheeks(26, -16), 3) + _eye(0, -37, 17, "#19c9a0", pose)
            + line(f"M-9,{-59 + pose.sway}Q0,-62 9,{-59 - pose.sway}", "#9c2277", 2.4) + _mouth(-10, pose, tooth))


def _fuzzball(pose):
    ear = solid(rounded([(6, -50), (34, -75), (37, -34)], 9), paint.ORANGE,
                fill(rounded([(17, -50), (31, -65), (32, -42)], 5), "#ffb3b8"), 3, 2)
    head = rounded(symmetric([(0, -64), (7, -56), (24, -55), (37, -38), (46, -27), (39, -23), (46, -13), (35, -11),
                              (24, 3)]), 7)
    coat = fill(ellipse(0, -6, 22, 15), "#fff3dc") + line("M0,-55v8M-8,-54l1,5M8,-54l-1,5", "#c4481c", 3)
    return (place(ear, turn=pose.sway * 3) + place(ear, scale=(-1, 1), turn=pose.sway * 3)
            + solid(head, paint.ORANGE, coat, 3) + _eye(-16, -31, 11.5, "#4fd04a", pose)
            + _eye(16, -31, 11.5, "#4fd04a", pose) + flat("M-3,-19h6l-3,3.5Z", "#ff6d8d", 1.8)
            + _mouth(-10, pose) + mirrored(line("M20,-13l12,-2M20,-9l10,2", INK, 1.4)))


def _stalk_eyes(pose):
    stalks = ""
    for x, y, swing in [(-26, -52, -1), (26, -52, 1), (0, -65, 0.4)]:
        y += 3 * pose.sway * swing
        stalks += (cord(f"M{x * 0.4},-30Q{x * 0.5},{y + 10} {x},{y}", paint.AZURE[1], 7)
                   + solid(circle(x, y, 13), paint.AZURE, outline=2.8, depth=2) + _eye(x, y + 1, 9.5, "#ff9b2f", pose))
    head = "M0,-40C24,-40 40,-28 40,-14C40,-1 22,3 0,3C-22,3 -40,-1 -40,-14C-40,-28 -24,-40 0,-40Z"
    spots = mirrored(fill(circle(18, -31, 3) + circle(27, -26, 2), "#e2f8ff", 0.7))
    teeth = flat("M-4,3v6h8v-6ZM0,3v6", "#fff", 1.2)
    return (stalks + solid(head, paint.AZURE, spots + _cheeks(26, -15), 3)
            + place(_mouth(0, pose, teeth), 0, -19, 1.35))


def _robot(pose):
    eye = line("M7,0q6,-8 12,0", MINT, 3.5) if pose.blink else fill(box(7, -9, 19, 7, 6), MINT)
    mouth = {"smile": "M-7,12q7,6 14,0", "grin": "M-8,11q8,11 16,0Z", "gasp": circle(0, 14, 3),
             "sad": "M-6,16q6,-6 12,0"}[pose.mouth]
    face = place(mirrored(paint.glow(13, -1, 17, MINT, 0.6) + eye) + line(mouth, MINT, 2.6),
                 pose.look[0] * 4, -31 + pose.look[1] * 2)
    screen = box(-29, -48, 29, -8, 14)
    return (cord("M0,-56V-70", paint.STEEL[1], 3, 2) + lamp(0, -72, 5, "#ff4a4a" if pose.sway > 0 else GOLD)
            + mirrored(solid(box(32, -40, 44, -16, 6), paint.CRIMSON, outline=2.8, depth=2))
            + solid(box(-37, -57, 37, 1, 19), paint.STEEL, outline=3) + flat(screen, "#10234a", 2.4)
            + paint.clipped(face + fill("M-30,-48H4L-30,-22Z", "#fff", 0.12), screen))


def _queen(pose):
    curl = 3 * pose.sway
    locks = cord(f"M24,-22Q30,-2 39,-6Q46,-10 {41 + curl},-17", paint.VIOLET[1], 7)
    head = "M0,-64C20,-62 37,-46 37,-26C37,-6 20,3 0,3C-20,3 -37,-6 -37,-26C-37,-46 -20,-62 0,-64Z"
    crown = solid(rounded(symmetric([(0, -23), (7, -11), (19, -19), (15, 0)]), 2), paint.BRASS, outline=2.6, depth=2)
    return (mirrored(locks) + solid(head, paint.VIOLET, _cheeks(25, -14), 3)
            + mirrored(line("M23,-36l7,-4M20,-40l5,-6", INK, 2.2)) + _eye(-13.5, -29, 11.5, "#ff5fc0", pose)
            + _eye(13.5, -29, 11.5, "#ff5fc0", pose) + _mouth(-10, pose)
            + place(crown + lamp(0, -6, 3.2, ICE), 2, -55, turn=6 + curl))


# Pilot -> (head, skin, suit).
_CAST = {
    1: (_zib, paint.LIME, paint.PEARL),
    2: (_cyclops, paint.PINK, paint.JADE),
    3: (_fuzzball, paint.ORANGE, paint.AZURE),
    4: (_stalk_eyes, paint.AZURE, paint.BRASS),
    5: (_robot, paint.STEEL, paint.IRON),
    6: (_queen, paint.VIOLET, paint.CRIMSON),
}


def _body(skin, suit):
    arm = cord("M17,8Q29,13 32,25", suit[1], 9) + solid(circle(33, 28, 7), skin, outline=2.6, depth=2)
    leg = cord("M11,36V52", suit[1], 11) + solid(blob([(1, 49), (20, 48), (30, 63), (0, 63)]), paint.ORANGE, depth=2)
    belt = flat("M-30,27H30V33H-30Z", paint.ORANGE[1], 2)
    return (mirrored(leg + arm) + solid(rounded(symmetric([(17, -4), (25, 40)]), 14), suit, belt, 3)
            + lamp(0, 16, 5, ICE))


def pilot(number, pose=Pose(), standing=False):
    """About 96 wide, from the antenna at y = -80 down to the shoulders at 22, or to the boots at 62."""
    head, skin, suit = _CAST[number]
    body = _body(skin, suit) if standing else solid(rounded(symmetric([(20, -4), (30, 22)]), 10), suit, depth=3)
    return body + place(head(pose), turn=pose.sway * 3.5)


def _pose(frame, count):
    """One loop of idling: a look to each side, a blink, and a grin at the way ahead."""
    phase = frame / count
    swing = math.sin(2 * math.pi * phase)
    glance = max(-1, min(1, swing * 1.6))
    return Pose(look=(glance, -0.5 * abs(glance)), blink=frame == count - 1,
                mouth="grin" if phase > 0.5 else "smile", sway=swing)


def assets():
    for number, (sheet, count) in SHEETS.items():
        frames = [paint.picture(f"zibpy{i + 1}.png", sizes.SHIP, pilot, number, _pose(i, count)) for i in range(count)]
        yield Sheet(f"zib{sheet}_anim.plist", frames)
