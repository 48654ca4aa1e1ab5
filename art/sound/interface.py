"""The sounds of buttons, sliding panels and the end-of-level panel."""

from sound.instruments import brass
from sound.levelling import FAINT, LOUD, NORMAL, SOFT, effects
from sound.synth import (HOLLOW, MELLOW, chime, clock, decay, gate, glide, hertz, mix, noise, reverb, run, swell, tone,
                         wobble)


def button():
    t = clock(0.11)
    return tone(t, glide(t, 520, 880, 900, 900), MELLOW) * decay(t, 0.028) + 0.15 * noise(t, 2800) * decay(t, 0.005)


def whoosh(seconds, *centres, peak=0.5, whistle=0.0):
    t = clock(seconds)
    centre = glide(t, *centres)
    return (noise(t, centre, 0.7) + whistle * tone(t, centre / 2)) * swell(t, peak)


def bar_slide(start, end, latch):
    return mix((0, whoosh(0.26, start, end, whistle=0.5)), (0.2, 0.9 * chime(latch, 0.14, shine=2)))


def icons_slide(notes, start, end):
    """A note for each icon."""
    return mix((0, 0.35 * whoosh(0.45, start, end)), (0.02, run(notes, 0.08, lambda note: chime(note, 0.2, 0.5))))


def fanfare():
    """Over by the time that the first star lands, 1.5 s in."""
    call = [(0, "A4", 0.09), (0.12, "D5", 0.09), (0.24, "F#5", 0.09), (0.36, "E5", 0.2), (0.36, "C#5", 0.2),
            (0.36, "A3", 0.2), *((0.62, note, 0.55) for note in ("D3", "A4", "D5", "F#5", "A5"))]
    horns = [(start, brass(note, held) * (1 if start < 0.3 else 0.65)) for start, note, held in call]
    return reverb(mix(*horns, (0.62, 0.4 * run("D6 F#6 A6 D7", 0.06, lambda note: chime(note, 0.6)))), 0.9, 0.3)


def game_over():
    short, long = clock(0.2), clock(0.8)
    steps = run("A4 F4 E4", 0.21, lambda note: tone(short, hertz(note), HOLLOW) * gate(short, 0.015, 0.07))
    droop = hertz("D4") * glide(long, 1, 1, 0.97, 0.84) * wobble(long, 6, 0.015)
    return reverb(mix((0, steps), (0.63, tone(long, droop, HOLLOW) * gate(long, 0.02, 0.55))), 0.7, 0.25)


def star():
    t = clock(0.15)
    stamp = tone(t, glide(t, 290, 120)) * decay(t, 0.04)
    return reverb(mix((0, stamp), (0, chime("D6", 0.7)), (0.02, 0.6 * chime("F#6", 0.7)),
                      (0.08, 0.25 * run("A6 D7 F#7", 0.045, lambda note: chime(note, 0.3)))), 0.6, 0.25)


def assets():
    return effects({
        "button_sound": (button, SOFT),
        "menudown": (lambda: bar_slide(1900, 500, "D4"), SOFT),
        "menup": (lambda: bar_slide(500, 1900, "A4"), SOFT),
        "menucome": (lambda: icons_slide("D5 E5 F#5 A5 B5", 900, 3000), SOFT),
        "menugo": (lambda: icons_slide("B5 A5 F#5 E5 D5", 3000, 900), SOFT),
        "comicSwoosh": (lambda: whoosh(0.42, 350, 2400, 800, peak=0.55), SOFT),
        "hudlayerlevelcleared": (fanfare, LOUD),
        "zibmovesoutofscreen": (game_over, NORMAL),
        "star_sound": (star, NORMAL),
        "score_count": (lambda: chime("E6", 0.08, shine=0.6), FAINT),
    })
