"""The card-pairs puzzle: a light, playful tune in F major, 4/4 at 100.
Celesta and marimba over pizzicato bass, off-beat marimba chords and a
soft shaker; strings and flute join later. 32 bars, 77 s."""
from synth.catalog import music
from synth.fluid import KEYS
from synth.score import Piece

TUNE = ("C5:0.5 F5 A5 F5 C6:1 A5 | D5:0.5 F5 A5 F5 D6:1 A5 | Bb5:1 A5:0.5 G5 F5:1 D5 | E5:1.5 F5:0.5 G5:2 | "
        "C5:0.5 F5 A5 F5 C6:1 A5 | D6:1 C6:0.5 A5 F5:1 D5 | G5:1 Bb5 A5:0.5 G5 F5 E5 | G5:2 E5:1 C5")
TUNE_HOME = ("C5:0.5 F5 A5 F5 C6:1 A5 | D5:0.5 F5 A5 F5 D6:1 A5 | Bb5:1 A5:0.5 G5 F5:1 D5 | E5:1.5 F5:0.5 G5:2 | "
             "D6:1 Bb5 F5 D5 | G5:1 Bb5:0.5 A5 G5:1 D5 | E5:1 G5 Bb5 E5 | F5:3 r:1")
MIDDLE = ("A4:1 D5 F5 E5 | E5:2 C5:1 A4 | D5:1 F5 Bb5 A5 | A5:2 F5:2 | "
          "G5:1 F5:0.5 E5 D5:1 Bb4 | A4:1 D5:0.5 E5 F5:2 | D5:1 F5 G5 A5 | E5:2 G5:2")

CHORDS_A = "F | Dm | Bb | C | F | Dm | Gm | C7"
CHORDS_A2 = "F | Dm | Bb | C | Bb | Gm | C7 | F"
CHORDS_B = "Dm | Am | Bb | F | Gm | Dm | Bb | C"


def piece():
    p = Piece("concentration", bpm=100, beats_per_bar=4, bars=32)
    celesta = p.track("celesta", gain_db=-4, pan=0.2, send=0.35, ring=0.9)
    marimba = p.track("marimba", gain_db=0, pan=-0.2, send=0.3, ring=0.5)
    comp = p.track("marimba", gain_db=-6, pan=0.3, send=0.3, ring=0.3)
    pizz = p.track("pizz", gain_db=-10, send=0.2)
    kit = p.track("brush_kit", gain_db=-16, pan=-0.1, send=0.25, humanize=0.004)
    strings = p.track("strings", gain_db=-15, send=0.45, humanize=0.0)
    flute = p.track("flute", gain_db=-10, pan=-0.1, send=0.35, legato=0.9)

    sections = [(0, CHORDS_A), (8, CHORDS_A2), (16, CHORDS_B), (24, CHORDS_A2)]
    for bar, chart in sections:
        comp.arp(bar, chart, [None, 1, None, 2, None, 1, None, 2], 0.5, low=57, vel=0.6, accent=1.0)
        pizz.bass_line(bar, chart, [(0, "R", 1), (2, "5", 1)], low=41, vel=0.8)
        for b in range(bar, bar + 8):
            kit.hits(b, "x.x.xxx.", KEYS["shaker"], 0.5, vel=0.45)
            kit.hits(b, "x...x...", KEYS["lo_conga"], 0.5, vel=0.6)
    for bar, chart in [(16, CHORDS_B), (24, CHORDS_A2)]:
        strings.pads(bar, chart, 53, 72, vel=0.55)

    celesta.line(0, TUNE)
    celesta.line(8, TUNE_HOME)
    flute.line(8, TUNE_HOME, transpose=-12, vel=0.55)
    marimba.line(16, MIDDLE)
    celesta.line(24, TUNE_HOME, vel=0.85)
    return p


@music("Concentration/Audio/music/concentationbg.ogg", room=0.65,
       purpose="card-pairs puzzle music: a playful celesta and marimba tune in F major (loops)")
def concentration():
    return piece()
