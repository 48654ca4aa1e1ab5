"""The store front's tiles, each a floating island with its wares, and the furniture of the store's screens."""

from kit import glyphs, paint, paths, style, svg, widgets
from kit.assets import FOLDERS, Picture, Storage
from kit.widgets import box, shaded
from play import asteroids, pilots, ships
from selection import rocks
from store.catalogue import CATALOGUE

TILE_SCALE = 0.8  # as the game draws tiles
HEADER = (1080, 176)
BALANCE_PLATE = (200, 66)
ISLAND = 520  # the side of the square that an island's picture spans, its glow included
WARES_SCALE = 0.6  # of the wares as the pages draw them, so that the tallest stand within the hit area
# The page shows the sign at twice its size on the medium set and at its size on the small one, which therefore holds
# it at twice the density.
ADOPTION_SIZE = (190, 145)
ADOPTION_DENSITIES = {"small": 2 * FOLDERS["small"]}
# The small set writes the balance at 80 points on the plate at scale 0.6, the others at 30 on it at 1.2. It holds the
# plate at 80 / 30 the density, so that the digits stand in the same proportion to it on every set.
BALANCE_DENSITIES = {"small": 80 / 30 * FOLDERS["small"]}
BALANCE_WINDOW = 0.7  # of the plate's width: room for six digits at their own size, and half a digit to spare
STONE = ("#b49cf0", "#5b41a6", "#1f1450")


def _pilots():
    return (paint.place(pilots.pilot(2, pilots.Pose(look=(1, 0)), True), -128, -46, 1.35, -6)
            + paint.place(pilots.pilot(3, pilots.Pose(look=(-1, 0)), True), 128, -46, 1.35, 6)
            + paint.place(pilots.pilot(1, pilots.Pose(mouth="grin"), True), 0, -66, 1.9))


def _ships():
    return (paint.place(ships.ship(4), -135, -35, 0.85, -14) + paint.place(ships.ship(6), 135, -35, 0.85, 14)
            + paint.place(ships.flame(50) + ships.ship(2, 1), 0, -112, 1.25))


def _shields():
    bubble = paths.circle(0, 0, 138)
    return paint.place(paint.place(ships.ship(1, 1), scale=1.1)
                       + paint.radial(bubble, (0.6, style.ICE, 0.05), (1, style.ICE, 0.8))
                       + paint.line(bubble, "#e2faff", 5) + paint.sheen(0, 0, 138), 0, -98)


def _gravity():
    rock = paint.place(asteroids.asteroid("main_asteroid_1"), scale=0.6)
    return (paint.place(paint.place(asteroids.highlight(style.ICE, "#e2f9ff"), scale=0.6) + rock, 0, -100)
            + glyphs.power_up(glyphs.DRAG, -150, -20, 62) + glyphs.power_up(glyphs.DOUBLE_GRAVITY, 150, -20, 62))


def _teleports():
    beam = paint.linear("M-130,-240H130L95,30H-95Z", (0, style.ICE, 0), (1, style.ICE, 0.75))
    rings = "".join(paint.line(paths.ellipse(0, y, 104 - y * 0.14, 20), "#e2faff", 6, opacity)
                    for y, opacity in [(22, 1), (-14, 0.7), (-50, 0.4)])
    glints = "".join(paint.glint(*spot) for spot in [(-140, -130, 30), (146, -80, 24), (110, -200, 20)])
    return beam + rings + paint.place(ships.ship(1, 1, pilots.Pose(mouth="gasp")), 0, -130, 1.05) + glints


def _magnets():
    coins = "".join(widgets.coin(*spot) for spot in [(160, -92, 30), (44, -216, 26), (168, -196, 22)])
    return paint.place(glyphs.POWER_UPS[glyphs.MAGNET][0], -6, -84, 2.6) + coins


# Page type -> (the name on its tile, its wares, its colours).
STALLS = {
    0: ("PILOTS", _pilots, widgets.VIOLET),
    1: ("SHIPS", _ships, widgets.VOID),
    3: ("SHIELDS", _shields, widgets.SOLAR),
    5: ("GRAVITY", _gravity, widgets.GO),
    6: ("TELEPORTS", _teleports, widgets.VIOLET),
    7: ("MAGNETS", _magnets, widgets.TURBULENT),
}


def _island(page):
    """A low, wide island: the wares stand on the deck, the name plate hangs over its front and the rock is a shallow
    keel. All of it lies within the tile's hit area, which the game centres where the island is drawn and keeps low
    enough (380 x 220 points, ±237 x ±137 here before the tile's scale) to end above the back button on the tablet."""
    name, wares, theme = STALLS[page]
    keel = [(-220, 34), (220, 34), (210, 82), (176, 108), (130, 124), (84, 128), (40, 118), (-30, 110), (-110, 98),
            (-180, 80), (-212, 58)]
    deck = (paint.solid(paths.ellipse(0, 34, 224, 30), paint.STEEL, outline=5)
            + paint.radial(paths.ellipse(0, 30, 186, 19), (0, theme.light), (0.6, theme.accent), (1, theme.mid)))
    return (paint.glow(0, -30, 200, theme.accent, 0.6, 0.3) + rocks.crag(keel, STONE, page) + deck
            + paint.place(wares(), 0, 19, WARES_SCALE) + widgets.pill_button(-170, 46, 340, 70, theme, name, 42))


def tile(page, offset):
    return paint.place(_island(page), *offset)


def gate():
    """The store's counter, under a striped awning."""
    stripes = "".join(
        paint.solid(f"M{x},-78h80v44a40,30 0 0 1 -80,0Z", paint.PEARL if i % 2 else paint.VIOLET, outline=4)
        for i, x in enumerate(range(-560, 560, 80)))
    lamps = paint.mirrored("".join(paint.lamp(x, 44, 9, style.GOLD) for x in (290, 370, 450)))
    return (paint.solid(paths.box(-580, -50, 580, 120, 10), paint.IRON, outline=5) + lamps + stripes
            + paint.cord("M-560,-78H560", style.GOLD, 9, 4) + widgets.panel(-210, -62, 420, 140, widgets.VIOLET, 50, 8)
            + widgets.heading("STORE", 0, 6, 88, widgets.GOLD))


def cliff():
    """Juts from the right edge, with a signpost to what lies further up."""
    face = [(190, -400), (230, 0), (190, 420), (90, 330), (40, 190), (-70, 90), (-140, -40), (-120, -90), (30, -110),
            (80, -290)]
    arrow = paint.place(glyphs.BACK, -40, -262, 0.8, 90)
    sign = (paint.cord("M-40,-90V-190", paint.STEEL[1], 12, 4) + arrow
            + paint.solid(paths.box(-118, -216, 38, -152, 10), paint.PEARL, outline=5)
            + svg.text("More!", -40, -185, 44, "#5b41a6", None, style.LETTERING))
    return (sign + rocks.cluster(20, 150, 130, -125, rocks.ICE_GEM) + rocks.cluster(110, -270, 110, -35, rocks.ICE_GEM)
            + rocks.crag(face, STONE, 5, 9))


def adoption_sign():
    """Rises from behind the counter, which hides its lowest third."""
    holder = paint.place(pilots.pilot(4, pilots.Pose(look=(0.6, -0.6), mouth="grin"), True), -120, 0, 1.35)
    board = (paint.solid(paths.box(-125, -48, 125, 48, 20), paint.PEARL, outline=5)
             + svg.text("Adopt me!", 0, -2, 48, "#c2257f", None, style.LETTERING))
    sign = paint.cord("M-70,45L-10,-60", paint.BRASS[1], 9, 4) + holder + paint.place(board, 68, -88, turn=7)
    return paint.place(sign, scale=ADOPTION_SIZE[0] / 420)


def header():
    """The beam that carries the balance. A page's rows slide away under it, as they do behind the gate."""
    width, height = HEADER
    lip = height - 20
    theme = widgets.VIOLET
    lamps = "".join(paint.lamp(x, lip - 20, 4.5, style.GOLD) for x in range(60, width, 80))
    return (shaded(box(0, lip, width, 20, 0), (0, style.INK, 0.7), (1, style.INK, 0))
            + shaded(box(0, 0, width, lip, 0), (0, "#0a0620"), (0.6, theme.dark), (1, theme.deep))
            + paint.cord(f"M0,{lip}H{width}", theme.accent, 6, 3.5) + lamps)


def balance_plate():
    """A counter, pale at the left where the game starts the digits in black, with the coin close after. The game
    starts the digits 3.6% of the width in, and on the small set 1.8%, so the pane reaches the plate's left end with a
    rim of a point there."""
    width, height = BALANCE_PLATE
    plate = (-width / 2 + 1, -27, width - 2, 54, 12)
    window = (-width / 2 + 1, -27, BALANCE_WINDOW * width - 3, 54, 12)
    pane = (window[0] + 1, -25, window[2] - 3, 50, 11)
    return (box(*plate, style.INK) + shaded(box(*plate, inset=2), (0, "#ffe9a8"), (1, "#e9a93a"))
            + box(*window, "#b07a24") + shaded(box(*pane), (0, "#fffdf0"), (1, "#fff0c4"))
            + widgets.coin(BALANCE_WINDOW * width - width / 2 + 22, 0, 22))


def assets():
    for entry in CATALOGUE["tiles"]:
        # The picture grows on both sides, so that the island can stand where the game puts its hit area.
        x, y = (length / TILE_SCALE for length in entry["hitOffset"])
        size = (ISLAND + 2 * abs(x), ISLAND + 2 * abs(y))
        yield paint.picture(entry["picture"], size, tile, entry["page"], (x, -y))
    yield paint.picture("shop_gate.png", (1080, 176), gate)
    yield Picture("shop_header.png", HEADER, header)
    yield paint.picture("shop_middle_right_rock.png", (320, 860), cliff)
    yield paint.picture("shop_crystal_asteroid.png", (1200, 1200), rocks.geode, 410, STONE, rocks.ICE_GEM, 10, 3)
    yield paint.picture("shop_backbtn.png", (140, 140), widgets.round_button, 0, 0, 60, widgets.VIOLET, glyphs.BACK)
    yield paint.picture("adopt_me.png", ADOPTION_SIZE, adoption_sign, storage=Storage(own_densities=ADOPTION_DENSITIES))
    yield paint.picture("coins_bg.png", BALANCE_PLATE, balance_plate, storage=Storage(own_densities=BALANCE_DENSITIES))
