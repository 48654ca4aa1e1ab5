"""The comic's last four panels: the engine is shot, the zib is stranded, and it sees how to get home."""

import math

from kit import svg, widgets
from kit.assets import Sheet
from kit.style import GOLD, ICE, INK, LETTERING
from play import asteroids, paint, ships
from play.paint import fill, line, place, solid
from play.paths import box, circle, ellipse, polar, rounded, star
from play.pilots import Pose
from screens import cast, scenery
from screens.comic_page import DENSITIES, PAPER, balloon, burst, caption, framed, noise, overlay, picture, rays
from screens.formats import AtDensity

# Together these three rows fill the last view.
HIT = (540, 560)
WRECK = (1200, 560)  # shares its left edge with HIT; wider than it shows, since the smoke rises from its middle
STRANDED = (900, 330)
IDEA = (900, 480)

WALKER = (200, 260)
WALK_FRAMES = 14
THINKER = (430, 640)
THINKER_AT = (IDEA[0] / 4, IDEA[1] / 4)
THOUGHT = (600, 660)
THOUGHT_AT = (THINKER_AT[0] + THINKER[0] - 50, THINKER_AT[1] + THINKER[1] / 4 + 50)


def _rock(name, x, y, scale):
    return place(asteroids.asteroid(name), x, y, scale)


def hit():
    beam = "M-20,470L150,330"
    scene = (scenery.sky(*HIT, scenery.DANGER, 15) + rays(170, 320, "#ffb52e", 0.2)
             + line(beam, "#ff2a55", 24) + line(beam, "#fff", 9)
             + place(cast.flying(Pose(blink=True, mouth="gasp", sway=1), 0), 265, 205, 1.35, 34))
    return framed(scene, corners=[(8, 8), (532, 8), (342, 552), (8, 552)])


def _nut(x, y, turn):
    return place(solid(rounded([polar(15, 60 * i) for i in range(6)], 3) + circle(0, 0, 6), paint.STEEL, depth=2),
                 x, y, turn=turn)


def _spring(x, y, turn):
    return place(paint.cord("M-24,0" + "c14,-26 22,14 6,14c-10,0 -4,-18 6,-14" * 4, paint.STEEL[0], 3.5), x, y, turn=turn)


def explosion():
    layers = ((175, "#f4402a", 1), (135, "#ff9a22", 2), (95, "#ffe96b", 3), (52, "#ffffff", 4))
    bang = line(burst(175, 11, 1), INK, 9) + "".join(fill(burst(r, 11, seed), colour) for r, colour, seed in layers)
    return (place(paint.glow(0, 0, 190, "#ffb52e", 0.9, 0.4) + bang, 190, 370) + _nut(70, 190, 10) + _nut(365, 345, 40)
            + _spring(110, 120, -50) + _nut(290, 505, 0))


def wreck():
    dizzy = "".join(place(solid(rounded(star(15, 7), 2), paint.BRASS, outline=2.5, depth=1), x, y, turn=x)
                    for x, y in ((630, 232), (690, 208), (752, 236)))
    cracks = line("M20,-84L12,-66L26,-56L18,-44M26,-56L42,-58", "#fff", 2.2) + fill(ellipse(-58, 30, 24, 15), INK, 0.6)
    saucer = place(ships.ship(1, 1, Pose(look=(0, 1), mouth="sad", sway=-1)) + cracks, 645, 375, 1.45, 20)
    heap = "".join(scenery.boulder(*at) for at in ((770, 488, 54), (690, 504, 40), (600, 508, 30), (835, 500, 26)))
    scene = (scenery.sky(900, WRECK[1], scenery.DEEP, 17)
             + scenery.ridge([380, 330, 390, 320, 380, 290, 350], 900, 560, scenery.FAR_MOONSTONE)
             + scenery.ridge([440, 440, 430, 420, 430, 410], 900, 560, scenery.MOONSTONE)
             + scenery.crystals(850, 430, 90) + scenery.crater(655, 480, 175) + saucer + heap + dizzy
             + _spring(470, 480, -20) + _nut(430, 520, 20))
    return (framed(scene, corners=[(560, 8), (892, 8), (892, 552), (370, 552)])
            + caption("The engine\nwas broken.", 650, 24, 226))


def stranded():
    pebble = scenery.dotted(ellipse(0, 0, 96, 34), "#bfefff", 5) + _rock("main_asteroid2", 0, -4, 0.33) + _nut(70, 24, 9)
    scene = (scenery.sky(*STRANDED, scenery.CALM, 23) + place(scenery.earth(26), 84, 150)
             + scenery.ridge([250, 215, 250, 235, 200, 240, 180], *STRANDED, scenery.FAR_MOONSTONE)
             + scenery.ridge([275, 262, 270, 255, 250, 252], *STRANDED, scenery.MOONSTONE)
             + scenery.crater(200, 298, 54) + scenery.crater(470, 292, 36) + scenery.crystals(845, 280, 84)
             + scenery.boulder(340, 296, 22) + place(pebble, 400, 170, turn=-12))
    return (framed(scene, STRANDED) + caption("Home was so far away. But look!", 24, 24, 520)
            + line("M140,196Q100,206 92,186M86,196L92,186L103,190", PAPER, 3.5)
            + svg.text("home", 184, 192, 32, PAPER, font=LETTERING))


def walking(frame):
    stride = (frame + 0.5) / WALK_FRAMES * 2 % 1
    swing = math.sin(2 * math.pi * stride)
    pose = Pose(look=(-1, -0.2), mouth="sad" if frame < 7 else "gasp", blink=frame == 6, sway=swing * 0.8)
    zib = cast.on_foot(pose, stride, ((-33, 28 + 5 * swing), (33, 28 - 5 * swing)))
    return fill(ellipse(0, 114, 56, 9), INK, 0.35) + place(zib, 0, 24 - 4 * abs(swing), 1.5)


def idea():
    scene = (scenery.sky(*IDEA, scenery.DUSK, 30) + rays(215, 230, GOLD, 0.14) + paint.glow(215, 230, 300, GOLD, 0.45)
             + scenery.ridge([410, 400, 415, 430, 420, 440], *IDEA, scenery.MOONSTONE) + scenery.crater(520, 455, 50))
    # The corner is cut away where the OK button shows through.
    return framed(scene, corners=[(8, 8), (892, 8), (892, 472), (172, 472), (172, 350), (122, 296), (8, 296)])


def thinker():
    zib = cast.on_foot(Pose(look=(1, -0.8), mouth="grin", sway=1), hands=((-33, 28), (50, 8)))
    return fill(ellipse(255, 430, 66, 9), INK, 0.35) + place(zib, 255, 312, 1.9)


def _puff(x, y, radius):
    return paint.flat(circle(x, y, radius), PAPER, 4.5)


def _bulb():
    glass = "M-13,30C-13,16 -30,10 -30,-12A30,30 0 0 1 30,-12C30,10 13,16 13,30Z"
    shine = "".join(place(paint.cord("M0,-44V-58", GOLD, 5, 2), 0, -12, turn=turn) for turn in (-80, -40, 0, 40, 80))
    return (paint.glow(0, -10, 90, GOLD, 0.9) + shine + solid(box(-13, 28, 13, 48, 6), paint.STEEL, depth=2)
            + solid(glass, ("#ffffff", "#ffee70", "#ffb21e"), line("M-6,28V6L0,-4L6,6V28", "#d9800f", 2.5)))


def _cloud():
    lobes = [circle(645 + 188 * math.cos(i * math.pi / 7), 172 + 100 * math.sin(i * math.pi / 7), 50 + 4 * (i % 2))
             for i in range(14)]
    inside = ellipse(645, 172, 214, 128)
    return ("".join(line(lobe, INK, 9) for lobe in lobes) + "".join(fill(lobe, PAPER) for lobe in lobes)
            + paint.clipped(place(scenery.sky(440, 270, scenery.CALM, 2), 425, 40), inside) + line(inside, INK, 3)
            + place(asteroids.highlight(ICE, "#e2f9ff"), 545, 185, 0.22) + _rock("main_asteroid_1", 545, 185, 0.23)
            + _rock("main_asteroid2", 690, 160, 0.2))


def _route():
    path = "M500,250C570,280 620,235 622,175C624,90 720,80 760,135"
    return (scenery.dotted(path, GOLD, 7, 1) + place(scenery.earth(42), 798, 178)
            + place(cast.flying(Pose(mouth="grin"), 0), 630, 132, 0.42, 22))


def assets():
    yield picture("comic_5.png", HIT, hit)
    yield picture("comic_5_crash.png", HIT, explosion)
    yield picture("comic_5_crash_text.png", HIT, noise, "BOOM!", 192, 378, 92, -12, widgets.TURBULENT)
    yield picture("comic_6_2.png", WRECK, wreck)
    yield picture("comic_7.png", STRANDED, stranded)
    frames = [paint.picture(f"comic_zib{i + 1}.png", WALKER, walking, i) for i in range(WALK_FRAMES)]
    yield AtDensity(Sheet("comiczib.plist", frames), DENSITIES)
    yield picture("comic_8.png", IDEA, idea)
    yield overlay("comic_8_zibpy.png", THINKER, THINKER_AT, lambda: thinker() + place(_bulb(), 250, 84, 0.9))
    thoughts = {
        "1": lambda: _puff(362, 182, 10),
        "2": lambda: _puff(386, 152, 16),
        "3": _cloud,
        "4": _route,
        "text": lambda: balloon("GRAVITY can\nswing me home!", 640, 392, 196, 66, (372, 322), 40),
    }
    for name, draw in thoughts.items():
        yield overlay(f"comic_8_idea_{name}.png", THOUGHT, THOUGHT_AT, draw)
