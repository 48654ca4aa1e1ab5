"""The comic's last four panels: the engine is shot, the zib is stranded, and it sees how to get home."""

import math

from kit import paint, svg, widgets
from kit.assets import Sheet
from kit.paint import fill, line, place, solid
from kit.paths import box, circle, ellipse, polar, rounded, star
from kit.style import GOLD, ICE, INK, LETTERING
from play import asteroids, ships
from play.pilots import Pose
from screens import cast, scenery
from screens.comic_page import PAPER, STORAGE, balloon, burst, caption, framed, noise, overlay, picture, rays

# As tall as they can be without covering the OK button.
HIT = (540, 820)
WRECK = (1200, 820)  # shares its left edge with HIT; wider than it shows, since the smoke rises from its middle
STRANDED = (900, 480)
IDEA = (900, 700)

WALKER = (250, 360)
WALK_FRAMES = 14
THINKER = (400, 940)
THINKER_AT = (IDEA[0] / 4, IDEA[1] / 4)
THOUGHT = (660, 920)
THOUGHT_AT = (THINKER_AT[0] + THINKER[0] - 50, THINKER_AT[1] + THINKER[1] / 4 + 50)


def _rock(name, x, y, scale):
    return place(asteroids.asteroid(name), x, y, scale)


def hit():
    beam = "M-20,700L170,500"
    scene = (scenery.sky(*HIT, scenery.DANGER, 15) + rays(190, 490, "#ffb52e", 0.2)
             + line(beam, "#ff2a55", 24) + line(beam, "#fff", 9)
             + place(cast.flying(Pose(look=(-0.6, 1), mouth="gasp", sway=1), 0), 265, 290, 1.75, 28))
    return framed(scene, corners=[(8, 8), (532, 8), (342, 812), (8, 812)]) + caption("A hit!", 24, 24, 130)


def _nut(x, y, turn):
    return place(solid(rounded([polar(15, 60 * i) for i in range(6)], 3) + circle(0, 0, 6), paint.STEEL, depth=2),
                 x, y, turn=turn)


def _spring(x, y, turn):
    coil = "M-34,0" + "c14,-26 26,14 12,14c-10,0 -4,-18 6,-14" * 4
    return place(paint.cord(coil, paint.STEEL[0], 3.5), x, y, turn=turn)


def explosion():
    layers = ((175, "#f4402a", 1), (135, "#ff9a22", 2), (95, "#ffe96b", 3), (52, "#ffffff", 4))
    bang = line(burst(175, 11, 1), INK, 9) + "".join(fill(burst(r, 11, seed), colour) for r, colour, seed in layers)
    return (place(paint.glow(0, 0, 170, "#ffb52e", 0.9, 0.4) + bang, 205, 535, 1.12) + _nut(60, 330, 10)
            + _nut(385, 440, 40) + _spring(110, 190, -50) + _nut(270, 750, 0) + _spring(90, 740, 30))


def wreck():
    dizzy = "".join(place(solid(rounded(star(17, 8), 2), paint.BRASS, outline=2.5, depth=1), x, y, turn=x)
                    for x, y in ((640, 342), (708, 322), (772, 362)))
    damage = line("M20,-84L12,-66L26,-56L18,-44M26,-56L42,-58", "#fff", 2.2) + fill(ellipse(-58, 30, 24, 15), INK, 0.6)
    saucer = place(ships.ship(1, 1, Pose(look=(0, 1), mouth="sad", sway=-1)) + damage, 655, 515, 1.7, 20)
    heap = "".join(scenery.boulder(*at) for at in ((790, 648, 62), (700, 668, 46), (600, 668, 34), (850, 664, 28)))
    scene = (scenery.sky(900, WRECK[1], scenery.DEEP, 17)
             + scenery.ridge([520, 470, 530, 460, 520, 420, 490], 900, WRECK[1], scenery.FAR_MOONSTONE)
             + scenery.ridge([590, 590, 580, 570, 580, 560], 900, WRECK[1], scenery.MOONSTONE)
             + scenery.crystals(860, 580, 100) + scenery.crater(665, 636, 200) + saucer + heap + dizzy
             + scenery.crater(760, 760, 60) + _spring(500, 720, -20) + _nut(440, 765, 20) + _nut(600, 750, 5))
    return (framed(scene, corners=[(560, 8), (892, 8), (892, 812), (370, 812)])
            + caption("The engine was\nbeyond repair.", 598, 24, 278))


def stranded():
    """A nut from the wreck has gone into orbit round a rock."""
    orbit = (place(asteroids.highlight(ICE, "#e2f9ff"), scale=0.38) + _rock("main_asteroid_1", 0, 0, 0.38)
             + scenery.dotted(paint.arc(112, 110, 376), GOLD, 7) + place(_nut(0, 0, 9), *polar(112, 32), 1.4))
    scene = (scenery.sky(*STRANDED, scenery.CALM, 23) + place(scenery.earth(30), 90, 190)
             + scenery.ridge([360, 325, 380, 385, 330, 360, 290], *STRANDED, scenery.FAR_MOONSTONE)
             + scenery.ridge([395, 385, 400, 380, 368, 372], *STRANDED, scenery.MOONSTONE)
             + scenery.crater(190, 428, 60) + scenery.crater(470, 432, 40) + scenery.crystals(846, 410, 96)
             + scenery.boulder(330, 430, 24) + place(orbit, 385, 232))
    return (framed(scene, STRANDED) + caption("Home was so far away. But look!", 24, 24, 530)
            + line("M118,276Q92,268 90,236M82,246L90,235L100,244", PAPER, 3.5)
            + svg.text("home", 164, 274, 34, PAPER, font=LETTERING))


def walking(frame):
    stride = (frame + 0.5) / WALK_FRAMES * 2 % 1
    swing = math.sin(2 * math.pi * stride)
    pose = Pose(look=(-1, -0.2), mouth="sad" if frame < 7 else "gasp", blink=frame == 6, sway=swing * 0.8)
    zib = cast.on_foot(pose, stride, ((-33, 28 + 5 * swing), (33, 28 - 5 * swing)))
    return fill(ellipse(0, 164, 72, 11), INK, 0.35) + place(zib, 0, 40 - 5 * abs(swing), 2)


def idea():
    scene = (scenery.sky(*IDEA, scenery.DUSK, 30) + rays(190, 400, "#ff9ad8", 0.16)
             + paint.glow(190, 400, 360, GOLD, 0.45)
             + scenery.ridge([590, 580, 600, 630, 615, 640], *IDEA, scenery.MOONSTONE) + scenery.crater(430, 664, 50))
    return framed(scene, IDEA)


def thinker():
    zib = cast.on_foot(Pose(look=(1, -0.8), mouth="grin", sway=1), hands=((-33, 28), (50, 8)))
    return fill(ellipse(190, 632, 86, 11), INK, 0.35) + place(zib, 190, 480, 2.45)


def _puff(x, y, radius):
    return paint.flat(circle(x, y, radius), PAPER, 4.5)


def _bulb():
    glass = "M-13,30C-13,16 -30,10 -30,-12A30,30 0 0 1 30,-12C30,10 13,16 13,30Z"
    shine = "".join(place(paint.cord("M0,-44V-58", GOLD, 5, 2), 0, -12, turn=turn) for turn in (-80, -40, 0, 40, 80))
    return (paint.glow(0, -10, 90, GOLD, 0.9) + shine + solid(box(-13, 28, 13, 48, 6), paint.STEEL, depth=2)
            + solid(glass, ("#ffffff", "#ffee70", "#ffb21e"), line("M-6,28V6L0,-4L6,6V28", "#d9800f", 2.5)))


def _thinking(markup):
    """From the thought's own coordinates, about its middle, to the panel's."""
    return place(markup, 590, 225, 1.18)


def _cloud():
    lobes = [circle(188 * math.cos(i * math.pi / 7), 112 * math.sin(i * math.pi / 7), 50 + 4 * (i % 2))
             for i in range(14)]
    inside = ellipse(0, 0, 214, 140)
    return _thinking("".join(line(lobe, INK, 8) for lobe in lobes) + "".join(fill(lobe, PAPER) for lobe in lobes)
                     + paint.clipped(place(scenery.sky(440, 290, scenery.CALM, 2), -220, -145), inside)
                     + line(inside, INK, 3) + place(asteroids.highlight(ICE, "#e2f9ff"), -112, 22, 0.24)
                     + _rock("main_asteroid_1", -112, 22, 0.25) + _rock("main_asteroid2", 46, 6, 0.22))


def _route():
    path = "M-150,84C-90,116 -32,84 -32,14C-32,-96 90,-96 122,-34"
    return _thinking(scenery.dotted(path, GOLD, 7, 1) + place(scenery.earth(46), 150, 14)
                     + place(cast.flying(Pose(mouth="grin"), 0), -14, -58, 0.5, 30))


def assets():
    yield picture("comic_5.png", HIT, hit)
    yield picture("comic_5_crash.png", HIT, explosion)
    yield picture("comic_5_crash_text.png", HIT, noise, "BOOM!", 205, 540, 96, -12, widgets.TURBULENT)
    yield picture("comic_6_2.png", WRECK, wreck)
    yield picture("comic_7.png", STRANDED, stranded)
    frames = [paint.picture(f"comic_zib{i + 1}.png", WALKER, walking, i) for i in range(WALK_FRAMES)]
    yield Sheet("comiczib.plist", frames, STORAGE)
    yield picture("comic_8.png", IDEA, idea)
    yield overlay("comic_8_zibpy.png", THINKER, THINKER_AT, lambda: thinker() + place(_bulb(), 170, 176, 1.4))
    thoughts = {
        "1": lambda: _puff(328, 372, 11),
        "2": lambda: _puff(362, 356, 17),
        "3": _cloud,
        "4": _route,
        "text": lambda: balloon("GRAVITY can\nswing me home!", 622, 540, 236, 92, (350, 470), 50),
    }
    for name, draw in thoughts.items():
        yield overlay(f"comic_8_idea_{name}.png", THOUGHT, THOUGHT_AT, draw)
