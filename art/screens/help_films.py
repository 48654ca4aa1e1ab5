"""The help overlay's four films. Every frame is a file of its own, so they are small cards in few colours."""

import math

from kit import glyphs, paint, svg, widgets
from kit.assets import PALETTED, Picture
from kit.paint import fill, line, place
from kit.paths import box, circle, polar
from kit.style import ICE, INK, MINT, RED, ROUNDED
from play import asteroids, coins, pilots
from screens import cast, scenery

CARD = (520, 600)
ORBIT = 108
FINGER = glyphs.outlined(solids="M-7 0A7 7 0 0 1 7 0V22L27 27Q33 29 32 37L28 60H-2L-21 36Q-17 26-7 35Z")


def _asteroid(at, pulling, tapped=False):
    field = (paint.flat(circle(0, 0, 76), "#24509c", 0) + line(circle(0, 0, 76), ICE, 4) if pulling
             else scenery.dotted(circle(0, 0, 70), ICE, 4))
    rock = place(asteroids.asteroid("main_asteroid_1", halo=False), scale=0.34)
    return place(field + rock + (line(circle(0, 0, 22), "#fff", 5) + place(FINGER, scale=1.3) if tapped else ""), *at)


def _hero(x, y, heading, mouth="smile"):
    return place(cast.flying(pilots.Pose(mouth=mouth), 0), x, y, 0.42, heading)


def _orbiting(centre, angle, clockwise=True):
    dx, dy = polar(ORBIT, angle)
    return _hero(centre[0] + dx, centre[1] + dy, angle + (180 if clockwise else 0), "grin")


def pull(frame):
    rock, pulling = (40, -80), frame >= 4
    if frame < 10:
        hero = _hero(rock[0] - ORBIT, 130 - 35 * max(0, frame - 4), 0)
    else:
        hero = _orbiting(rock, 180 + 22 * (frame - 10))
    return _asteroid(rock, pulling, 3 <= frame < 6) + hero


def release(frame):
    rock = (60, 50)
    gate = line("M-230,-222H230", INK, 16) + line("M-230,-222H230", MINT, 8) + svg.text("EXIT", 150, -190, 30, MINT)
    hero = (_orbiting(rock, 180 - 20 * (18 - frame)) if frame < 18
            else _hero(rock[0] - ORBIT, rock[1] - 23 * (frame - 18), 0, "grin"))
    return gate + _asteroid(rock, frame < 18, 17 <= frame < 20) + hero


def swing(frame):
    """An S round two asteroids whose orbits touch."""
    low, high, switch = (-70, 50), (-70 + 2 * ORBIT * math.cos(0.8), 50 - 2 * ORBIT * math.sin(0.8)), 16
    meeting = -math.degrees(0.8)
    first = frame < switch
    hero = (_orbiting(low, meeting - 13 * (switch - frame)) if first
            else _orbiting(high, meeting + 180 - 13 * (frame - switch), clockwise=False))
    prizes = [(low, meeting - 13 * (switch - 8), 8), (high, meeting + 180 - 13 * 6, 22), (high, meeting + 11, 29)]
    waiting = "".join(place(place(coins.coin(halo=False), *polar(ORBIT, angle), 0.36), *centre)
                      for centre, angle, taken in prizes if frame < taken)
    return _asteroid(low, first) + _asteroid(high, not first, switch - 1 <= frame < switch + 2) + waiting + hero


def energy(frame):
    rock, left = (-30, -60), 1 - frame / 10
    gauge = (paint.flat(circle(0, 0, 50), widgets.VOID.dark, 5)
             + line(paint.arc(38, -90, -90 + 359 * left), MINT if left > 0.35 else RED, 11)
             + place(glyphs.BOLT, scale=0.5))
    return _asteroid(rock, True) + _orbiting(rock, 36 * frame) + place(gauge, 165, 105)


# Film: frames (as HelpLayer counts them), scene, lesson.
FILMS = {
    1: (24, pull, ("Tap an asteroid:", "its gravity pulls you in.")),
    2: (31, release, ("Tap it again to let go,", "and fly to the exit.")),
    3: (33, swing, ("Swing from rock to rock", "and pick up the coins.")),
    4: (10, energy, ("Gravity uses up energy.", "Don't hold on too long!")),
}


def card(scene, frame, lesson):
    edge = box(-250, -290, 250, 290, 56)
    words = "".join(svg.text(row, 0, 214 + 40 * i, 33, font=ROUNDED) for i, row in enumerate(lesson))
    sky = place(scenery.stars(500, 470, 3, 0.6), -250, -290)
    footer = fill(box(-260, 180, 260, 300, 1), "#0d1138")
    return (fill(edge, "#161c5a") + paint.clipped(sky + scene(frame) + footer, edge)
            + line(edge, INK, 18) + line(edge, ICE, 9) + words)


def assets():
    for number, (count, scene, lesson) in FILMS.items():
        for frame in range(count):
            yield paint.picture(f"tutorial{number}{frame + 1}.png", CARD, card, scene, frame, lesson, storage=PALETTED)
    yield Picture("helpbg.png", (1080, 1620), lambda: fill(box(0, 0, 1080, 1620, 0.1), "#04051a", 0.8))
