"""The title screen's scenery, its buttons, and the thumb bar with its icons."""

from kit import glyphs, paint, widgets
from kit.assets import Picture
from kit.glyphs import outlined, stroke
from kit.paint import place
from kit.paths import circle, ellipse
from kit.style import INK, RED
from kit.widgets import DISABLED, GO, GOLD, SOLAR, VIOLET, VOID
from play import pilots
from screens import scenery, signs

PLAY = (340, 340)
ROCKS = (960, 400)
BAR = (960, 272)  # reaches the screen's top edge when it is down, on the tall phone too
THUMB = (220, 130)
ICON = (180, 180)  # the icons settle by shares of this width, and at this one come out evenly spaced
ICON_RADIUS = 68

NOTE = outlined("M-11 22V-24L25-32V14M-11-14L25-22", ellipse(-21, 24, 10, 8) + ellipse(15, 16, 10, 8), 8)
SPEAKER = outlined("M15-13Q24 0 15 13M27-26Q45 0 27 26", "M-36-10H-21L-2-27V27L-21 10H-36Z", 7)
INFO = outlined("M-8-7H1V30M-11 30H13", circle(0, -30, 5), 12)
PERSON = circle(0, -16, 12) + "M-22 28Q-22 5 0 5Q22 5 22 28Z"
FRIENDS = place(outlined(solids=PERSON, colour=VIOLET.light), 18, -7, 0.8) + place(outlined(solids=PERSON), -12, 4)
CHAT = (outlined(solids="M-22-27H22Q35-27 35-14V6Q35 19 22 19H-2L-20 34V19Q-35 19-35 6V-14Q-35-27-22-27Z")
        + "".join(widgets.disc(x, -4, 5.5, SOLAR.deep) for x in (-17, 0, 17)))
STRUCK_OUT = outlined("M-36-36L36 36", width=8, colour=RED)

ICONS = {
    "info_icon.png": (GOLD, INFO),
    "music_icon.png": (VOID, NOTE),
    "music_icon_disable.png": (DISABLED, NOTE + STRUCK_OUT),
    "sound_icon.png": (VOID, SPEAKER),
    "sound_icon_disable.png": (DISABLED, SPEAKER + STRUCK_OUT),
    "facebook_icon.png": (VIOLET, FRIENDS),
    "twitter_icon.png": (SOLAR, CHAT),
}


def play_button(pressed):
    ring = scenery.dotted(circle(0, 0, 156), GO.light, 7, 0.9)
    button = widgets.round_button(0, 0, 122 if pressed else 132, GO, place(glyphs.PLAY, 2, 0, 1.15), dark=pressed)
    return widgets.halo(0, 0, 170, GO.accent, 0.6 if pressed else 0.35, 0.7) + ring + button


def store_button():
    return (widgets.round_button(0, -8, 66, GOLD, place(signs.CART, 0, -8))
            + widgets.pill_button(-70, 30, 140, 50, GOLD, "STORE", 28))


def rocks():
    """A moonscape from which the other pilots watch the hero fly. They stand low and small, within 150 of its
    lower edge, since the title's logo comes down to them while the thumb bar is open."""
    width, height = ROCKS
    friends = "".join(
        paint.fill(ellipse(x, y + 60 * scale, 44 * scale, 9), INK, 0.4)
        + place(pilots.pilot(number, pilots.Pose(look=(0.7, -1), mouth=mouth, sway=sway), standing=True), x, y, scale)
        for number, x, y, scale, mouth, sway in ((4, 200, 322, 0.72, "grin", -1), (2, 282, 338, 0.66, "smile", 1),
                                                 (3, 356, 352, 0.58, "gasp", -0.5)))
    return (scenery.ridge([90, 40, 210, 170, 260, 215, 250, 130, 170, 70], width, height, scenery.FAR_MOONSTONE)
            + scenery.crystals(668, 262, 70, paint.VIOLET)
            + scenery.ridge([200, 215, 255, 290, 300, 280, 250, 235], width, height, scenery.MOONSTONE)
            + "".join(scenery.crater(*at) for at in ((150, 335, 62), (560, 335, 44), (760, 350, 70), (330, 372, 34)))
            + scenery.crystals(88, 262, 128) + scenery.boulder(620, 306, 30) + scenery.boulder(905, 300, 44)
            + scenery.crystals(520, 312, 44, paint.JADE) + friends)


def bar():
    width, height = BAR
    lip = height - 22
    lamps = "".join(paint.lamp(width / 2 + side * x, lip - 22, 4.5, VOID.accent)
                    for side in (-1, 1) for x in (170, 250, 330, 410))
    return (widgets.shaded(widgets.box(0, lip, width, 22, 0), (0, VOID.accent, 0.4), (1, VOID.accent, 0))
            + widgets.shaded(widgets.box(0, 0, width, lip, 0), (0, "#03040f"), (0.7, "#0a0d2c"), (1, "#1a2160"))
            + stroke(f"M0 {lip}H{width}", 13, INK) + stroke(f"M0 {lip}H{width}", 6, VOID.accent)
            + stroke(f"M0 {lip - 1.5}H{width}", 2, VOID.light) + lamps)


def thumb(direction):
    """A tab on the bar's lip, whose arrow points down for 1 and up for -1."""
    tab = "M-100-22C-66-22-76 44-36 44H36C76 44 66-22 100-22"
    arrow = outlined(f"M-22 {8 - 10 * direction}L0 {8 + 10 * direction}L22 {8 - 10 * direction}", width=11)
    return (widgets.shaded(f'<path d="{tab}V-29H-100Z" fill="{{paint}}"/>', (0, "#1a2160"), (1, VOID.mid))
            + stroke(tab, 13, INK) + stroke("M-107-22H-100M100-22H107" + tab, 6, VOID.accent)
            + stroke(tab, 2, VOID.light) + arrow)


def assets():
    yield paint.picture("play_btn.png", PLAY, play_button, False)
    yield paint.picture("play_btnp.png", PLAY, play_button, True)
    yield paint.picture("storebtn.png", (170, 170), store_button)
    yield Picture("main_bottom_rocks.png", ROCKS, rocks)
    yield paint.picture("big_gray_planet.png", (700, 700), scenery.moon, 300,
                        ("#1b1e42", "#4c5480", "#939cc0", "#e4eaff"), "#a9c8ff", 4, 46)
    yield Picture("black_bar.png", BAR, bar)
    yield paint.picture("thumb_down.png", THUMB, thumb, 1)
    yield paint.picture("thumb_up.png", THUMB, thumb, -1)
    for name, (theme, glyph) in ICONS.items():
        yield paint.picture(name, ICON, widgets.round_button, 0, 0, ICON_RADIUS, theme, glyph)
