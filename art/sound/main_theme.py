"""The tune of the menus and levels: curious and unhurried, in D major with a raised fourth for wonder."""

from kit.assets import Sound
from sound import instruments
from sound.levelling import master
from sound.score import Score, Voice

OPENING = "A4:2 D5 E5 F#5:3 A5 | G#5:3 E5 B4:4 | B4:2 D5 E5 F#5:2 E5 D5 | E5:3 D5 B4:3 - |"
QUESTION = OPENING + "A4:2 D5 E5 F#5:3 A5 | C#6:3 A5 F#5:3 E5 | D5:2 G5 F#5 E5:2 D5:2 | E5:6 -:2"
QUESTION_CHORDS = "D E Bm G D F#m G A"
ANSWER = OPENING + "G5:2 F#5 E5 B5:3 G5 | A5:2 E5 F#5 G5:2 C#5:2 | D5:7 - | -:4 F#4 A4 B4 C#5"
ANSWER_CHORDS = "D E Bm G Em A D D"
COUNTER_MELODY = "F#4:6 A4:2 | B4:4 G#4:4 | F#4:6 D4:2 | G4:4 D4:2 G4:2 | B4:4 G4:4 | E4:4 A4:2 G4:2 | F#4:8 | -:8"
SOARING = ("D5:3 B4 G5:4 | E5:3 C#5 A5:4 | A5:2 F#5 E5 C#5:2 E5:2 | F#5:3 D5 B4:3 - |"
           "G5:3 F#5 E5:2 B4:2 | A5:3 F#5 E5:2 C#5:2 | B5:3 A5 G5:2 D5:2 | E5:2 A5:2 C#6:3 -")
SOARING_CHORDS = "G A F#m Bm Em F#m G A"
DRIFTING = ("F#5:3 B5:3 F#5:2 | G5:3 D5:5 | F#5:3 A5:3 D6:2 | C#6:3 E5:5 |"
            "D5:3 F#5:3 B5:2 | B5:3 G5:5 | F5:3 Bb5:3 D6:2 | C6:2 G5:2 E5:2 C5:2")
DRIFTING_CHORDS = "Bm G D A Bm G Bb C"

FLUTE = Voice(instruments.flute, 0.62, 0.1, 0.4, echo=0.16)
KEYS = Voice(instruments.keys, 0.75, -0.1, 0.35, echo=0.2)
BELL = Voice(instruments.bell, 0.55, 0.2, 0.55, echo=0.28)
HIGH_BELL = Voice(instruments.bell, 0.13, 0.45, 0.6)
HORN = Voice(instruments.brass, 0.26, -0.4, 0.5)
PLUCK = Voice(instruments.pluck, 0.27, -0.35, 0.3, echo=0.25)
COMPING = Voice(instruments.keys, 0.15)
STRINGS = Voice(instruments.strings, 0.09, reverb=0.6)
BASS = Voice(instruments.round_bass, 0.56, reverb=0.03)
KICK = Voice(instruments.kick, 0.7, reverb=0.03)
RIM = Voice(instruments.rim, 0.26, 0.2)
SHAKER = Voice(instruments.shaker, 0.12, 0.45, 0.15)
CYMBAL = Voice(instruments.cymbal, 0.07, -0.3)


def compose():
    score = Score(beats_a_minute=105, bars=40)
    score.melody(KEYS, 0, QUESTION)
    score.melody(FLUTE, 8, ANSWER)
    score.melody(FLUTE, 16, SOARING)
    score.melody(FLUTE, 24, ANSWER)
    score.melody(HIGH_BELL, 24, ANSWER, octave=1)
    score.melody(HORN, 24, COUNTER_MELODY)
    score.melody(BELL, 32, DRIFTING)

    middle = " ".join((ANSWER_CHORDS, SOARING_CHORDS, ANSWER_CHORDS))
    score.harmony(STRINGS, 0, f"{QUESTION_CHORDS} {middle} {DRIFTING_CHORDS}", "F#3")
    score.harmony(COMPING, 16, SOARING_CHORDS, "A3", "- x - x:2 - x -")
    score.figure(PLUCK, 0, QUESTION_CHORDS, "0 - 2 3 - 2 4 -", "D3")
    score.figure(PLUCK, 8, middle, "0 2 3 4 2 3 5 3", "D3")
    score.figure(PLUCK, 32, DRIFTING_CHORDS, "0 2 4 -:2 3 2 -", "D3")
    score.figure(BASS, 0, QUESTION_CHORDS, "0:3 0:3 2:2", "B1")
    score.figure(BASS, 8, middle, "0:2 - 0 2:2 3 2", "B1")
    score.figure(BASS, 32, DRIFTING_CHORDS, "0:8", "B1")

    score.drum(SHAKER, [*range(32), *range(36, 40)], "x.X.x.X.x.X.x.Xx")
    score.drum(KICK, range(4, 32), "X.....x.X.......")
    score.drum(RIM, range(8, 32), "....X.......X...")
    score.drum(RIM, (7, 15, 23, 39), "..........x..xxX")
    score.drum(CYMBAL, (16, 24, 32), "X")
    return master(score.render(hall_seconds=2.6))


def assets():
    yield Sound("wonder_dog.ogg", compose)
