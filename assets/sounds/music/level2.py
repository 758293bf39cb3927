"""Scene 2, the moonlit garden: a lilting 6/8 in E dorian. Flute over a
rolling harp, choir, plucked bass and a whisper of shaker. The beat here
is the eighth note (168 a minute); 36 bars, 77 s."""
from synth.catalog import music
from synth.fluid import KEYS
from synth.score import Piece

VERSE = ("B4:2 E5:1 F#5:2 G5:1 | A5:3 F#5:2 E5:1 | D5:2 E5:1 B4:2 G4:1 | A4:3 C#5:3 | "
         "B4:2 D5:1 G5:2 F#5:1 | F#5:2 E5:1 D5:3 | E5:2 G5:1 E5:2 C5:1 | E5:3 D#5:3")
VERSE_HOME = ("B4:2 E5:1 F#5:2 G5:1 | A5:3 F#5:2 E5:1 | D5:2 E5:1 B4:2 G4:1 | A4:3 C#5:3 | "
              "E5:2 G5:1 C6:2 B5:1 | A5:2 F#5:1 D5:3 | D#5:2 F#5:1 A5:2 F#5:1 | E5:6")
BRIDGE = ("D5:3 B4:3 | A4:2 D5:1 F#5:3 | G5:3 E5:3 | F#5:2 D5:1 B4:3 | "
          "C5:2 E5:1 G5:3 | B4:2 D5:1 G5:3 | A5:2 G5:1 E5:2 C5:1 | B4:3 D#5:3")

INTRO = "Em | A/E | Em | A/E"
CHORDS_A = "Em | A/E | Em | A/E | G | D | C | Bsus4:3 B:3"
CHORDS_A2 = "Em | A/E | Em | A/E | C | D | B7 | Em"
CHORDS_B = "G | D/F# | Em | Bm | C | G/B | Am | B7"


def piece():
    p = Piece("level2", bpm=168, beats_per_bar=6, bars=36)
    flute = p.track("flute", gain_db=-4, pan=0.15, send=0.35, legato=1.02, humanize=0.004)
    harp = p.track("harp", gain_db=-12, pan=-0.25, send=0.35, ring=0.9)
    choir = p.track("oohs", gain_db=-9, pan=0.05, send=0.55, humanize=0.0)
    pizz = p.track("pizz", gain_db=-3, pan=0.0, send=0.2)
    kit = p.track("brush_kit", gain_db=-9, pan=0.2, send=0.3, humanize=0.004)
    violins = p.track("strings", gain_db=0, pan=-0.15, send=0.4, legato=1.03, humanize=0.0)
    celesta = p.track("celesta", gain_db=0, pan=0.35, send=0.5, ring=1.4)

    sections = [(0, INTRO), (4, CHORDS_A), (12, CHORDS_A2), (20, CHORDS_B), (28, CHORDS_A2)]
    for bar, chart in sections:
        harp.arp(bar, chart, [0, 2, 3, 4, 3, 2], 1, low=52, vel=0.55 if bar == 0 else 0.7)
        choir.pads(bar, chart, 55, 74, vel=0.5 if bar == 0 else 0.65)
        pizz.bass_line(bar, chart, [(0, "R", 3), (3, "5", 3)], low=40, vel=0.75)
    for bar in range(20, 36):
        kit.hits(bar, "X.xx.x", KEYS["shaker"], 1, vel=0.45)
        kit.hits(bar, "x.....", KEYS["lo_conga"], 1, vel=0.65)

    flute.line(4, VERSE)
    flute.line(12, VERSE_HOME, vel=0.85)
    violins.line(20, BRIDGE, vel=0.85)
    flute.line(20, "r:6 | r:6 | B5:3 G5:3 | F#5:6 | r:6 | r:6 | E5:6 | F#5:6", vel=0.35)
    flute.line(28, VERSE_HOME, vel=0.9)
    violins.line(28, "G4:6 | A4:6 | G4:6 | E4:6 | G4:6 | F#4:6 | F#4:6 | G4:6", vel=0.5)
    celesta.line(0, "r:6 | r:3 E6:2 F#6:1 | G6:6 | F#6:3 C#6:3", vel=0.45)
    return p


@music("HiddenObject/Audio/Music/level2.ogg",
       purpose="scene 2 music: a 6/8 flute air in E dorian over harp and choir (loops)")
def level2():
    return piece()
