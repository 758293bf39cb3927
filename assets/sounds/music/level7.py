"""Scene 7, the winter cellar by lantern light: a slow, cold waltz in
E minor, 3/4 at 72. Celesta and glockenspiel glint like frost over a
hushed string choir and a low harp; a clarinet carries the tune, then
the violas and a flute. 28 bars, 70 s."""
from synth.catalog import music
from synth.score import Piece

TUNE = ("B4:2 E5:1 | G5:2 F#5:1 | E5:1.5 D5:0.5 B4:1 | C5:3 | "
        "A4:2 C5:1 | E5:2 D5:1 | B4:1.5 A4:0.5 F#4:1 | B4:3")
TUNE_HOME = ("B4:2 E5:1 | G5:2 F#5:1 | E5:1.5 D5:0.5 B4:1 | C5:3 | "
             "A4:2 C5:1 | F#5:2 E5:1 | D#5:1.5 C5:0.5 B4:1 | E5:3")
MIDDLE = ("G5:2 B5:1 | A5:2 E5:1 | F#5:2 D5:1 | B4:3 | C5:2 E5:1 | G5:2 F#5:1 | E5:1 D#5 F#5 | B4:3")

INTRO = "Em | Cmaj7 | Em | B7"
CHORDS_A = "Em | G | Am | C | Am | Em | B7 | Em"
CHORDS_A2 = "Em | G | Am | C | Am | B7 | B7 | Em"
CHORDS_B = "G | Am | D | Bm | C | Em | Am:2 F#:1 | B"


def piece():
    p = Piece("level7", bpm=72, beats_per_bar=3, bars=28)
    clarinet = p.track("clarinet", gain_db=-7, pan=-0.1, send=0.45, legato=1.02, humanize=0.004)
    violas = p.track("viola", gain_db=-8, pan=0.1, send=0.45, legato=1.03, humanize=0.0)
    flute = p.track("flute", gain_db=-14, pan=0.2, send=0.5, legato=1.02, humanize=0.004)
    celesta = p.track("celesta", gain_db=-7, pan=0.3, send=0.55, ring=1.5)
    glock = p.track("glockenspiel", gain_db=0, pan=0.45, send=0.65, ring=1.5)
    harp = p.track("harp", gain_db=-20, pan=-0.3, send=0.4, ring=1.2)
    strings = p.track("slow_strings", gain_db=-27, send=0.55, humanize=0.0)
    bass = p.track("contrabass", gain_db=-14, send=0.3, legato=0.98, humanize=0.0)

    sections = [(0, INTRO), (4, CHORDS_A), (12, CHORDS_A2), (20, CHORDS_B)]
    for bar, chart in sections:
        harp.arp(bar, chart, [0, 2, 4, 3, 2, 1], 0.5, low=40, vel=0.55 if bar == 0 else 0.65)
        strings.pads(bar, chart, 52, 71, vel=0.5 if bar == 0 else 0.6)
        bass.bass_line(bar, chart, [(0, "R", 3)], low=28, vel=0.7)
        celesta.arp(bar, chart, [None, 4, 5, None, 6, 5], 0.5, low=64, vel=0.3, accent=1.0)
    for bar in range(0, 28, 4):
        glock.add(bar * 3 + 1.5, 88 if bar % 8 else 83, 1.5, 0.5)

    clarinet.line(4, TUNE)
    violas.line(12, TUNE_HOME, transpose=-12, vel=0.8)
    clarinet.line(12, "r:3 | r:3 | r:3 | G4:3 | E4:3 | A4:3 | F#4:3 | G4:3", vel=0.45)
    flute.line(20, MIDDLE, vel=0.8)
    celesta.line(0, "r:3 | r:3 | E6:1 G6 B6 | A6:3", vel=0.45)
    return p


@music("HiddenObject/Audio/Music/level7.ogg", room=0.85, damp=0.25,
       purpose="scene 7 music, the winter cellar by lantern light: a slow E minor waltz, clarinet and celesta frost (loops)")
def level7():
    return piece()
