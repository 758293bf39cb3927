"""The fifth story, the happy ending: the Umbravale theme comes home in D
major, a waltz at 88. Harp sweeps, the full strings sing the theme, a
flute and a horn answer, celesta and glockenspiel ring, a triangle marks
the phrases. 40 bars, 82 s."""
from synth.catalog import music
from synth.fluid import KEYS
from synth.score import Piece

# the menu's theme (music/menu.py) with its minor turned to major
THEME_A = "A4:1 D5 E5 | F#5:2 E5:1 | D5:1.5 C#5:0.5 B4:1 | A4:3"
THEME_B = "A4:1 D5 E5 | F#5:1 G5 A5 | B5:1.5 A5:0.5 G5:1 | E5:1 C#5 A4"
THEME_B2 = "F#5:1.5 E5:0.5 D5:1 | G5:1 A5 B5 | A5:1.5 G5:0.5 E5:1 | D5:3"
MIDDLE = ("B4:1 E5 G5 | F#5:2 D5:1 | E5:1 D5 C#5 | B4:2 D5:1 | "
          "G5:2 F#5:0.5 E5 | E5:1.5 D5:0.5 C#5:1 | F#5:1 D5 B4 | C#5:2 A4:1")

INTRO = "D | G/D | D | A"
CHORDS_A = "D | A/C# | Bm | F#m | G | D/F# | Em | A7"
CHORDS_A2 = "D | A/C# | Bm | F#m | G | Em | A7 | D"
CHORDS_MID = "Em | Bm | A | Bm | G | D/F# | Em | A7"
OUTRO = "G | D/F# | Em7:2 A:1 | A7"


def piece():
    p = Piece("story5", bpm=88, beats_per_bar=3, bars=40)
    flute = p.track("flute", gain_db=-8, pan=0.15, send=0.4, legato=1.02, humanize=0.004)
    violins = p.track("strings", gain_db=-7, pan=-0.1, send=0.45, legato=1.03, humanize=0.0)
    horn = p.track("horn", gain_db=-9, pan=0.2, send=0.5, legato=1.03, humanize=0.0)
    harp = p.track("harp", gain_db=-18, pan=-0.3, send=0.4, ring=1.2)
    celesta = p.track("celesta", gain_db=-5, pan=0.35, send=0.5, ring=1.5)
    glock = p.track("glockenspiel", gain_db=0, pan=0.4, send=0.55, ring=1.2)
    pads = p.track("slow_strings", gain_db=-23, send=0.5, humanize=0.0)
    bass = p.track("contrabass", gain_db=-12, send=0.25, legato=0.97, humanize=0.0)
    kit = p.track("orchestra_kit", gain_db=-9, pan=0.3, send=0.5, humanize=0.0)

    sections = [(0, INTRO), (4, CHORDS_A), (12, CHORDS_A2), (20, CHORDS_MID), (28, CHORDS_A2), (36, OUTRO)]
    for bar, chart in sections:
        quiet = bar in (0, 36)
        harp.arp(bar, chart, [0, 2, 3, 4, 5, 4], 0.5, low=38, vel=0.55 if quiet else 0.7)
        pads.pads(bar, chart, 54, 73, vel=0.45 if quiet else 0.6)
        bass.bass_line(bar, chart, [(0, "R", 3)], low=26, vel=0.6 if quiet else 0.75)
    for bar in range(4, 36, 4):
        kit.add(bar * 3, KEYS["triangle"], 1, 0.45)
    harp.roll(35 * 3, "A3 C#4 E4 G4 A4 C#5 E5 G5 A5", 0.12, 1.5, vel=0.5)

    flute.line(4, THEME_A + " | " + THEME_B)
    violins.line(12, THEME_A + " | " + THEME_B2, vel=0.9)
    celesta.line(12, "r:3 | r:3 | r:3 | E6:1 F#6 A6 | r:3 | r:3 | r:3 | F#6:1 A6 D7", vel=0.4)
    horn.line(20, MIDDLE, transpose=-12, vel=0.9)
    flute.line(20, "r:3 | r:3 | r:3 | r:3 | D6:3 | A5:3 | B5:3 | C#6:3", vel=0.4)
    violins.line(28, THEME_A + " | " + THEME_B2, vel=1.0)
    flute.line(28, THEME_A + " | " + THEME_B2, transpose=12, vel=0.45)
    glock.line(36, "A5:1 D6 E6 | F#6:3 | E6:1.5 D6:0.5 B5:1 | A5:3", vel=0.5)
    return p


@music("HiddenObject/Audio/Music/story5.ogg",
       purpose="fifth story, the happy ending: the Umbravale theme come home in D major, strings and flute (loops)")
def story5():
    return piece()
