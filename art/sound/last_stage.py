"""The tune of the last level: a chase in D minor, which the main theme's opening turns to hope half-way."""

from kit.assets import Sound
from sound import instruments
from sound.levelling import master
from sound.score import Score, Voice

ALARM = "D5:3 A4:3 D5:2 | F5:3 E5:3 D5:2 | D5:3 Bb4:3 F5:2 | E5:6 -:2"
ALARM_CHORDS = "Dm Dm Bb A"
CALL = "D4:3 A4:3 G4 F4 | E4 F4 G4 A4:4 - | Bb4:3 D5:3 C5 Bb4 | G4:3 E4 C5:3 - |"
CHASE = CALL + "D5:3 A4:3 D5 E5 | F5:3 D5:3 Bb4:2 | G4:2 Bb4 D5 G5:2 F5:2 | E5:3 C#5 A4:3 -"
CHASE_CHORDS = "Dm Dm Bb C Dm Bb Gm A"
STAND = CALL + "D5:2 G5 F5 D5:2 Bb4:2 | C#5:2 E5 G5 F5:2 E5:2 | D5:7 - | -:4 E4 G4 A4 Bb4"
STAND_CHORDS = "Dm Dm Bb C Gm A Dm C"
HOPE = ("C5:2 F5 G5 A5:3 C6 | B5:3 G5 D5:4 | D5:2 F5 G5 A5:2 G5 F5 | G5:3 F5 D5:3 - |"
        "C5:2 F5 G5 A5:3 C6 | E6:3 C6 A5:3 G5 | F5:2 Bb5 A5 G5:2 F5:2 | E5:4 A5:3 -")
HOPE_CHORDS = "F G Dm Bb F Am Bb A"
CLIMB = "G4:3 Bb4:3 D5:2 | Bb4:3 Eb5:3 G5:2 | F5:3 D5:3 Bb5:2 | A5:4 E5:2 C#5:2"
CLIMB_CHORDS = "Gm Eb Bb A"

BRASS = Voice(instruments.brass, 0.66, 0.05, 0.35, echo=0.12)
LOW_BRASS = Voice(instruments.brass, 0.3, -0.3, 0.35)
STABS = Voice(instruments.brass, 0.13)
FLUTE = Voice(instruments.flute, 0.55, 0.15, 0.45, echo=0.15)
DESCANT = Voice(instruments.flute, 0.24, 0.4, 0.5)
BELL = Voice(instruments.bell, 0.6, 0.1, 0.5, echo=0.25)
PLUCK = Voice(instruments.pluck, 0.2, -0.4, 0.25, echo=0.2)
STRINGS = Voice(instruments.strings, 0.1, reverb=0.6)
BASS = Voice(instruments.driving_bass, 0.5, reverb=0.03)
KICK = Voice(instruments.kick, 0.85, reverb=0.03)
SNARE = Voice(instruments.snare, 0.36, 0.1)
TOM = Voice(instruments.tom, 0.45, -0.25)
SHAKER = Voice(instruments.shaker, 0.13, 0.45, 0.1)
CYMBAL = Voice(instruments.cymbal, 0.11, -0.3)


def compose():
    score = Score(beats_a_minute=140, bars=40)
    score.melody(BELL, 0, ALARM)
    score.melody(BRASS, 4, f"{CHASE} | {STAND}")
    score.melody(DESCANT, 12, STAND, octave=1)
    score.melody(FLUTE, 20, HOPE)
    score.melody(LOW_BRASS, 20, HOPE, octave=-1)
    score.melody(BRASS, 28, f"{CHASE} | {CLIMB}")
    score.melody(DESCANT, 28, f"{CHASE} | {CLIMB}", octave=1)

    first = " ".join((ALARM_CHORDS, CHASE_CHORDS, STAND_CHORDS))
    last = f"{CHASE_CHORDS} {CLIMB_CHORDS}"
    score.harmony(STRINGS, 0, f"{first} {HOPE_CHORDS} {last}", "F3")
    for bar, chords in ((12, STAND_CHORDS), (28, last)):
        score.harmony(STABS, bar, chords, "F3", "x -:2 x -:2 x -")
    sixteenths = " ".join(f"{degree}:0.5" for degree in "0234323202345432")
    for bar, chords in ((0, first), (28, last)):
        score.figure(PLUCK, bar, chords, sixteenths, "F3")
        score.figure(BASS, bar, chords, "0 0 3 0 0 3 0 2", "A1")
    score.figure(PLUCK, 20, HOPE_CHORDS, "0 2 3 4 5 4 3 2", "F3")
    score.figure(BASS, 20, HOPE_CHORDS, "0:3 0:3 2:2", "A1")

    driving = [*range(4, 20), *range(28, 40)]
    score.drum(SHAKER, range(40), "x.Xxx.X.x.Xxx.X.")
    score.drum(KICK, driving, "X.....X.X...x...")
    score.drum(SNARE, driving, "....X.......X...")
    score.drum(KICK, range(20, 28), "X.....x.........")
    score.drum(SNARE, range(20, 28), "........X.......")
    score.drum(TOM, range(4), "X.....X.....x.x.")
    score.drum(TOM, (11, 19, 27, 35, 39), "........x.xxX.XX")
    score.drum(SNARE, (3, 27, 39), ".........xxx.xxx")
    score.drum(CYMBAL, (0, 4, 12, 20, 28, 36), "X")
    return master(score.render(hall_seconds=2.0))


def assets():
    yield Sound("laststagemusic.ogg", compose)
