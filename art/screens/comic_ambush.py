"""The comic's page and its first four panels: the zib sets out from home, and aliens attack it."""

from kit import paint, widgets
from kit.paint import fill, lamp, line, mirrored, place, solid
from kit.paths import box, circle, polar, polygon
from kit.style import GOLD, HOT, ICE, INK, MINT, RED
from play import aliens, asteroids
from play.pilots import Pose, pilot
from screens import cast, scenery
from screens.comic_page import balloon, caption, framed, middle, noise, overlay, picture, rays, speed_lines

# The game works out the strip's scrolls from these heights. They keep every resting view clear of the OK button.
PAGE = (960, 1280)
BLEND = 200  # a later page fades in over the lowest part of the page above, which the game overlaps by this
HALF = (435, 500)
AMBUSH = (900, 520)
ATTACK = (900, 700)
ALIEN = (240, 240)
# How far right of and below the point where the game puts each alien its figure stands. The game puts them near the
# frame's left and upper edges (and the second in the next panel's corner too), so that without this they would rest
# half over the border.
ALIEN_STANDS = {1: (40, 30), 2: (45, 25), 3: (35, 20), 4: (25, 20)}
SMOULDER = ("#0a0418", "#220a30", "#4a1238", "#8a2a34")  # dark enough for pink aliens to stand out


def page():
    heading = widgets.heading("A LONG WAY FROM HOME", PAGE[0] / 2, 98, 68, widgets.GOLD)
    return scenery.sky(*PAGE, scenery.DEEP, 12) + heading


def later_page(seed):
    """The sky goes on below the first page, behind the panels that the strip scrolls to, with no seam."""
    top = paint.linear(box(0, 0, *PAGE, 0), (0, "#000"), (BLEND / PAGE[1], "#fff"))
    return paint.masked(scenery.sky(*PAGE, scenery.DEEP, seed), top)


def setting_out():
    scene = (scenery.sky(*HALF, scenery.CALM, 4) + place(scenery.earth(190), 70, 520)
             + place(scenery.moon(30, ("#2a2e5c", "#8890b8", "#f0f4ff"), "#d0e0ff", 3, 8), 366, 410))
    return framed(scene, HALF) + caption("Zib loved to fly\nfar from home.", 24, 24, 290)


def cruising():
    return place(cast.flying(Pose(look=(0.8, -0.6), mouth="grin", sway=-1), 95), 268, 268, 1.15, 28)


def _radar():
    screen = circle(0, 0, 74)
    grid = line(circle(0, 0, 26) + circle(0, 0, 51) + "M-74,0H74M0,-74V74", MINT, 2, 0.55)
    sweep = "".join(fill(polygon([(0, 0), polar(90, 235), polar(90, 235 - 12 * i)]), MINT, 0.1) for i in range(1, 7))
    blips = "".join(lamp(x, y, 7.5, RED) for x, y in ((-46, -34), (-18, -50), (-32, -12), (-54, 8)))
    return (solid(circle(0, 0, 88), paint.STEEL, outline=5) + paint.radial(screen, (0, "#0f6a56"), (1, "#052a2c"))
            + paint.clipped(grid + sweep, screen) + blips + lamp(0, 0, 5, MINT) + line(screen, INK, 4))


def alarm():
    console = solid("M-20,410Q217,340 455,410V520H-20Z", paint.ORANGE, outline=5, depth=10)
    dials = "".join(lamp(x, 440 + abs(x - 217) / 12, 14, colour) for x, colour in ((270, RED), (325, GOLD), (380, ICE)))
    scene = (scenery.sky(*HALF, scenery.DUSK, 7) + rays(118, 385, RED, 0.16)
             + place(pilot(1, Pose(look=(-1, 1), mouth="gasp", sway=1)), 275, 338, 2.8) + console + dials
             + paint.glow(118, 385, 170, RED, 0.6) + place(_radar(), 118, 385)
             + noise("BEEP!", 92, 168, 46, -14, widgets.TURBULENT) + noise("BEEP!", 84, 250, 36, -6, widgets.TURBULENT))
    return framed(scene, HALF) + caption("But one day...", 24, 24, 250)


def _tinted(markup, degrees):
    return (f'<filter id="hue{degrees}" color-interpolation-filters="sRGB"><feColorMatrix type="hueRotate" '
            f'values="{degrees}"/></filter><g filter="url(#hue{degrees})">{markup}</g>')


def _clawed(reach):
    """An alien that holds its claws up at `reach` degrees."""
    arm = paint.cord("M60,0H104", aliens.HIDE[1], 16, 3) + place(aliens.claw(), 112, 0, 0.85)
    return mirrored(place(arm, turn=reach)) + aliens.alien()


def raider(number):
    """Four of one kind: the captain, the gunner in its pod, the brute and the runt."""
    if number == 1:
        helm = solid("M-52,-70L-44,-122L-20,-96L0,-134L20,-96L44,-122L52,-70Q0,-92 -52,-70Z", paint.BRASS, outline=5)
        return place(aliens.alien() + helm + lamp(0, -98, 8, RED), 0, 8, 0.6, 8)
    if number == 2:
        pod = solid("M-112,34Q0,70 112,34C110,100 50,118 0,118C-50,118 -110,100 -112,34Z", aliens.ARMOUR, outline=5)
        gun = solid(box(70, 62, 134, 90, 8), paint.STEEL, outline=5) + lamp(134, 76, 11, RED)
        return place(_tinted(aliens.alien(), 50) + gun + pod + "".join(lamp(x, 84, 9, HOT) for x in (-50, 0, 50)),
                     -4, -4, 0.52, 10)
    if number == 3:
        return place(_tinted(_clawed(-32), -35), 0, 4, 0.5, -6)
    wing = solid("M60,-20Q110,-100 150,-70Q130,-40 142,-8Q112,-20 104,16Q86,4 66,26Z", aliens.ARMOUR, outline=5)
    return place(mirrored(wing) + _tinted(aliens.alien(), 22), 0, 0, 0.48, 14)


def ambush():
    saturn = scenery.ringed(scenery.giant(74, ("#3a1f86", "#8a5ce0", "#e6c8ff"), "#d2b8ff", 6), 74, "#f5a8d8")
    scene = (scenery.sky(*AMBUSH, scenery.DEEP, 21) + rays(-60, 60, RED, 0.1, 22) + place(saturn, 770, 400)
             + place(asteroids.asteroid("main_asteroid3"), 290, 470, 0.24))
    return (framed(scene, AMBUSH) + balloon("Uh-oh...", 748, 112, 106, 56, (634, 178), 42)
            + caption("Aliens!", 24, 432, 160))


def startled():
    drops = "".join(place(solid("M0,-14Q10,2 0,8Q-10,2 0,-14Z", paint.AZURE, outline=2, depth=1), x, y, 1.3, turn)
                    for x, y, turn in ((610, 215, 250), (626, 250, 280)))
    return place(cast.flying(Pose(look=(-1, -0.3), mouth="gasp", sway=1), 40), 490, 282, 1.45, 12) + drops


def attack():
    scene = scenery.sky(*ATTACK, SMOULDER, 9) + speed_lines(ATTACK, 33, 2, 40)
    return framed(scene, ATTACK) + caption("Zib fled as fast as it could.", 24, 612, 460)


def _shot(start, end):
    (x, y), (to_x, to_y) = start, end
    path = f"M{x},{y}L{to_x},{to_y}"
    return (line(path, "#ff2a55", 30, 0.25) + line(path, "#ff2a55", 16) + line(path, "#ffb0c0", 9)
            + line(path, "#fff", 4) + paint.glint(x, y, 34, "#ffe0e6"))


def chase():
    shots = [((450, 250), (610, 410)), ((215, 400), (470, 500)), ((700, 190), (745, 350)), ((520, 540), (590, 575)),
             ((800, 400), (836, 500))]
    hero = place(cast.flying(Pose(look=(-1, -0.7), mouth="gasp", sway=-1), 0), 715, 545, 1.3, 24)
    return ("".join(_shot(*shot) for shot in shots) + place(aliens.fleet_ship(), 365, 190, 0.72, -16)
            + place(raider(1), 140, 380, 1.35, 10) + place(raider(3), 690, 130, 1.3, 12) + hero
            + noise("PEW!", 370, 395, 62, 18) + noise("PEW!", 800, 275, 50, -12) + noise("ZAP!", 270, 525, 56, -8))


def assets():
    yield picture("comic_background.png", PAGE, page)
    yield picture("comic_background_2.png", PAGE, later_page, 17)
    yield picture("comic_background_3.png", PAGE, later_page, 23)
    yield picture("comic_1.png", HALF, setting_out)
    yield overlay("comic_1_quorvnaut_ship.png", HALF, middle(HALF), cruising)
    yield picture("comic_2.png", HALF, alarm)
    yield picture("comic_3.png", AMBUSH, ambush)
    yield overlay("comic_3_quorvnaut_ship.png", (460, 480), middle(AMBUSH), startled)
    for number in range(1, 5):
        yield overlay(f"comic_3_alian_{number}.png", ALIEN, (0, 0),
                      lambda number=number: place(raider(number), *ALIEN_STANDS[number]))
    yield picture("comic_4.png", ATTACK, attack)
    yield picture("comic_4_alians_quorvnaut.png", ATTACK, chase)
