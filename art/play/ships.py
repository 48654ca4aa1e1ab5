"""The six ships. Each is a back and a top with the pilot between them, and fills a circle of radius 95."""

import sizes
from kit import paint
from kit.paint import cord, fill, flat, lamp, line, mirrored, place, solid
from kit.paths import circle, ellipse, polar, rounded, star, symmetric
from kit.style import GOLD, ICE, INK, MINT
from play import pilots

# Ship -> (how far the game raises the pilot, the scale that it gives it).
SEATS = {2: (0, 0.8), 3: (10, 1), 5: (0, 0.6)}


def _cabin(window, lit_at=None):
    """`lit_at` puts a lamp behind the pilot's head, for a porthole too small for the dark to leave it a silhouette."""
    cabin = paint.radial(window, (0, "#4f86d8"), (0.6, "#243f92"), (1, "#16205c"), centre=(0.5, 0.65), radius=0.7)
    if lit_at:
        cabin += paint.clipped(paint.glow(*lit_at, 48, "#bfeaff", 0.85, 0.2), window)
    return cabin


def _glass(window, x, y, radius):
    return (paint.radial(window, (0.7, ICE, 0), (1, "#c9f3ff", 0.4), radius=0.58)
            + paint.clipped(line(window, "#c9f3ff", 7.5, 0.85), window) + line(window, INK, 3)
            + paint.sheen(x, y, radius))


def _nozzle(x, bottom, half_width):
    bell = rounded(symmetric([(half_width * 0.7, -30), (half_width, -4)]), 4)
    return place(solid(bell, paint.IRON, line("M-40,-13H40", INK, 2), depth=3)
                 + flat(ellipse(0, -5, half_width - 2, 3.5), "#aef3ff", 2), x, bottom)


def _saucer():
    dome = "M-56,20V-30A56,60 0 0 1 56,-30V20Z"
    fin = solid("M36,48Q58,60 60,76Q80,56 70,34Z", paint.CRIMSON, depth=3)
    hull = "M-57,-2Q0,20 57,-2Q93,4 92,20C88,48 40,56 0,56C-40,56 -88,48 -92,20Q-93,4 -57,-2Z"
    band = "M-95,15Q0,57 95,15"
    lights = "".join(lamp(x, 36 - x * x / 430, 5.5 - abs(x) / 60, ICE) for x in (-66, -35, 0, 35, 66))
    back = _nozzle(0, 92, 20) + mirrored(fin) + solid(ellipse(0, 50, 46, 21), paint.STEEL) + _cabin(dome)
    return back, (_glass(dome, 0, -32, 56) + solid(hull, paint.ORANGE, cord(band, "#fff1d6", 13, 1.5), depth=6)
                  + cord("M-57,-1Q0,21 57,-1", paint.STEEL[0], 4) + lights)


def _rocket():
    window = circle(0, -24, 44)  # round a pilot at 0.8, from the antenna at -64 to the shoulders at 18
    hull = "M0,-93C40,-78 62,-44 60,-4C58,30 44,56 30,70H-30C-44,56 -58,30 -60,-4C-62,-44 -40,-78 0,-93Z"
    fin = solid("M52,-8C84,4 98,36 76,74C72,54 58,46 38,48Z", paint.CRIMSON)
    livery = (flat("M-60,-100H60V-56Q0,-84 -60,-56Z", paint.CRIMSON[1], 2)
              + cord("M-60,40Q0,58 60,40", paint.CRIMSON[1], 10, 1.5))
    rivets = place(paint.around(fill(circle(47, 0, 1.5), paint.BRASS[2]), 12), 0, -24)
    top = (paint.clipped(solid(hull, paint.PEARL, livery, depth=8), "M-99,-99H99V99H-99Z" + window)
           + _glass(window, 0, -24, 42) + cord(circle(0, -24, 46), GOLD, 5, 2.2) + rivets
           + solid(rounded(symmetric([(0, 30), (8, 50), (0, 84)]), 6), paint.CRIMSON, depth=2))
    return _nozzle(0, 93, 21) + mirrored(fin) + _cabin(window, (0, -32)), top


def _cruiser():
    dome = "M-54,10V-46C-54,-84 -32,-93 0,-93C32,-93 54,-84 54,-46V10Z"
    wing = solid(rounded([(40, -14), (76, 2), (86, -34), (94, 26), (40, 52)], 7), paint.PEARL,
                 cord("M70,-6L100,10", GOLD, 6, 1.5), depth=4)
    pod = _nozzle(55, 76, 13) + solid("M55,4C70,14 73,34 70,58H40C37,34 40,14 55,4Z", paint.AZURE,
                                       cord("M36,46H74", "#fff", 5, 1.5), depth=4) + lamp(55, 28, 4.5, GOLD)
    hull = "M-56,-12Q0,10 56,-12C56,30 34,60 20,72H-20C-34,60 -56,30 -56,-12Z"
    chevrons = flat("M-60,0L0,34L60,0V14L0,48L-60,14Z", "#fff", 2)
    return (_nozzle(0, 93, 18) + mirrored(wing) + _cabin(dome),
            _glass(dome, 0, -42, 54) + solid(hull, paint.AZURE, chevrons, depth=7) + mirrored(pod)
            + cord("M-55,-11Q0,11 55,-11", paint.STEEL[0], 4) + lamp(0, 18, 6.5, MINT))


def _beetle():
    dome = circle(0, -28, 57)
    feeler = cord("M40,-64Q50,-80 62,-70", paint.IRON[0], 3, 2) + lamp(63, -68, 5.5, GOLD)
    legs = cord("M56,-12L78,-30L88,-18M50,52L66,62L64,76", paint.IRON[0], 5)
    spots = fill(circle(66, 14, 9) + circle(36, 32, 10) + circle(60, 45, 7) + circle(24, 59, 6), "#0c3c5c", 0.85)
    shell = solid("M2,12Q36,10 58,-14C84,-10 96,14 86,36C74,60 44,74 16,74Q2,46 2,12Z", paint.JADE, spots, depth=6)
    return (mirrored(feeler + legs) + _nozzle(0, 93, 18) + _cabin(dome),
            _glass(dome, 0, -28, 57) + solid(ellipse(0, 43, 36, 33), paint.BRASS, line("M-20,48h40M-20,60h40"))
            + mirrored(shell) + lamp(0, 16, 7, GOLD))


def _gyro():
    window = circle(0, -18, 33)  # round a pilot at 0.6, from the antenna at -48 to the shoulders at 13
    hoop = circle(0, 0, 92) + circle(0, 0, 74)
    seams = paint.around(cord("M70,0H96", GOLD, 9, 1.5), 6)
    lights = "".join(lamp(*polar(83, 30 + 60 * i), 4.5, ICE) for i in range(6))
    spokes = paint.around(cord("M0,-40V-78", paint.STEEL[1], 9), 3)
    core = solid(circle(0, -6, 58), paint.PEARL, cord("M-60,20Q0,48 60,20", paint.VIOLET[1], 9, 1.5), depth=7)
    back = (paint.radial(circle(0, 0, 76), (0.6, "#9b5cf5", 0.05), (1, "#c9a2ff", 0.5)) + spokes
            + solid(hoop, paint.VIOLET, seams, depth=3) + lights + _nozzle(0, 68, 17) + _cabin(window, (0, -24)))
    return back, (paint.clipped(core, "M-99,-99H99V99H-99Z" + window) + _glass(window, 0, -18, 32)
                  + cord(circle(0, -18, 34.5), GOLD, 3, 2))


def _royal():
    dome = "M-53,20V-26C-53,-62 -26,-80 0,-91C26,-80 53,-62 53,-26V20Z"
    feathers = "".join(solid(path, material, depth=3) for path, material in [
        ("M44,20C70,0 74,-30 66,-66C96,-38 98,8 60,40Z", paint.BRASS),
        ("M44,28C68,22 84,8 91,-12C98,22 80,46 46,54Z", paint.PEARL),
        ("M36,40C56,46 72,44 84,38C76,62 52,70 28,62Z", paint.BRASS)])
    hull = "M-58,-4Q-30,14 0,6Q30,14 58,-4C62,36 36,64 0,78C-36,64 -62,36 -58,-4Z"
    enamel = flat("M-44,16Q0,28 44,16C40,40 24,54 0,64C-24,54 -40,40 -44,16Z", "#b3164a", 2)
    badge = place(solid(rounded(star(16, 8), 2), paint.BRASS, outline=2, depth=1.5), 0, 41)
    return (_nozzle(0, 93, 19) + mirrored(feathers) + _cabin(dome),
            _glass(dome, 0, -26, 53) + solid(hull, paint.BRASS, enamel, depth=6) + badge
            + mirrored(lamp(55, 0, 5.5, ICE)) + paint.glint(-76, -34, 10))


_YARD = {1: _saucer, 2: _rocket, 3: _cruiser, 4: _beetle, 5: _gyro, 6: _royal}


def back(number):
    return _YARD[number]()[0]


def top(number):
    return _YARD[number]()[1]


def ship(number, pilot=None, pose=pilots.Pose()):
    """The whole ship as the game puts it together: empty, or with the pilot of that number aboard."""
    rise, scale = SEATS.get(number, (0, 1))
    crew = place(pilots.pilot(pilot, pose), 0, -rise, scale) if pilot else ""
    return back(number) + crew + top(number)


def flame(length=110):
    """Exhaust for still pictures, to go behind a ship; in play, particles make it."""
    plume = f"M-17,86C-26,{86 + length * 0.4} -8,{86 + length * 0.7} 0,{86 + length}" \
            f"C8,{86 + length * 0.7} 26,{86 + length * 0.4} 17,86Z"
    return (paint.glow(0, 105, 52, ICE) + paint.linear(plume, (0, "#fff"), (0.35, ICE), (1, "#4a5cff", 0.1))
            + place(fill(plume, "#fff", 0.85), 0, 43, 0.5))


def _afterimage():
    """What the hero leaves at the exit. It is only light, so that it suits every skin."""
    return (paint.glow(0, 0, 95, ICE, 1, 0.35) + line(circle(0, 0, 70), "#e6fbff", 4, 0.8) + paint.glint(0, 0, 92)
            + place(paint.glint(0, 0, 48), turn=45))


def assets():
    for number in _YARD:
        yield paint.picture(f"spaceship{number}.png", sizes.SHIP, back, number)
        yield paint.picture(f"spaceship{number}_2.png", sizes.SHIP, top, number)
    yield paint.picture("quorvane.png", sizes.SHIP, _afterimage)
