"""Scene 6, the clockmaker's loft at noon: a busy, dry little piece in
A minor and C, 4/4 at 104. Wood blocks tick and tock under pizzicato,
a bassoon and a clarinet trade the tune, a glockenspiel chimes the hours
and a harpsichord fills in the gears. 32 bars, 74 s."""
from synth.catalog import music
from synth.fluid import KEYS
from synth.score import Piece

TUNE = ("A4:0.5 B4 C5 E5 A5:1 E5 | F5:0.5 E5 D5 C5 B4:1 G#4 | A4:0.5 C5 E5 A5 G5:1 E5 | F5:1.5 E5:0.5 D5:2 | "
        "C5:0.5 D5 E5 G5 C6:1 G5 | A5:0.5 G5 F5 E5 D5:1 F5 | E5:0.5 D5 C5 B4 C5:1 A4 | B4:2 E4:2")
TUNE_HOME = ("A4:0.5 B4 C5 E5 A5:1 E5 | F5:0.5 E5 D5 C5 B4:1 G#4 | A4:0.5 C5 E5 A5 G5:1 E5 | F5:1.5 E5:0.5 D5:2 | "
             "F5:0.5 E5 D5 F5 E5:1 C5 | D5:0.5 C5 B4 D5 C5:1 A4 | B4:0.5 C5 D5 B4 G#4:1 B4 | A4:4")
MIDDLE = ("C5:1 E5 G5 E5 | F5:1.5 E5:0.5 D5:2 | B4:1 D5 G5 F5 | E5:4 | "
          "A4:1 C5 F5 E5 | D5:1.5 C5:0.5 B4:1 A4 | G#4:1 B4 E5 D5 | E5:2 G#4:2")

CHORDS_A = "Am | Dm:2 E:2 | Am | Dm:2 G:2 | C | F:2 Dm:2 | Am:2 F:2 | E"
CHORDS_A2 = "Am | Dm:2 E:2 | Am | Dm:2 G:2 | F | Dm | E7 | Am"
CHORDS_B = "C | Dm:2 G:2 | G | C | F | Dm:2 Am:2 | E | E7"


def piece():
    p = Piece("level6", bpm=104, beats_per_bar=4, bars=32)
    bassoon = p.track("bassoon", gain_db=-3, pan=-0.15, send=0.25, legato=0.85, humanize=0.004)
    clarinet = p.track("clarinet", gain_db=-8, pan=0.2, send=0.28, legato=0.9, humanize=0.004)
    pizz = p.track("pizz", gain_db=-8, pan=0.05, send=0.2)
    harpsichord = p.track("harpsichord", gain_db=-7, pan=-0.35, send=0.3)
    glock = p.track("glockenspiel", gain_db=0, pan=0.35, send=0.45, ring=1.0)
    strings = p.track("strings", gain_db=-16, send=0.45, humanize=0.0)
    kit = p.track("orchestra_kit", gain_db=-10, pan=0.1, send=0.2, humanize=0.002)

    sections = [(0, CHORDS_A), (8, CHORDS_A2), (16, CHORDS_B), (24, CHORDS_A2)]
    for bar, chart in sections:
        pizz.bass_line(bar, chart, [(0, "R", 1), (1, "5", 1), (2, "8", 1), (3, "5", 1)], low=40, vel=0.7)
        harpsichord.arp(bar, chart, [None, 1, 2, 3, None, 2, 1, 2], 0.5, low=52, vel=0.5, accent=1.0)
        for b in range(bar, bar + 8):
            kit.hits(b, "x.x.x.x.", KEYS["wood_hi"], 0.5, vel=0.3)
            kit.hits(b, ".x.x.x.x", KEYS["wood_lo"], 0.5, vel=0.25)
    for bar, chart in [(16, CHORDS_B), (24, CHORDS_A2)]:
        strings.pads(bar, chart, 52, 71, vel=0.5)
    # the hours strike at the top of each phrase
    for bar in (0, 8, 16, 24):
        glock.line(bar, "A6:1 E6 C6 A5 | r:4", vel=0.45)

    bassoon.line(0, TUNE, transpose=-12)
    clarinet.line(8, TUNE_HOME)
    bassoon.line(8, "A3:2 E3:2 | D3:2 E3:2 | A3:2 C4:2 | D4:2 G3:2 | F3:2 A3:2 | D3:4 | E3:4 | A3:4", vel=0.55)
    clarinet.line(16, MIDDLE)
    bassoon.line(16, "r:4 | r:4 | D4:2 B3:2 | C4:4 | r:4 | r:4 | B3:2 G#3:2 | B3:2 E3:2", vel=0.55)
    clarinet.line(24, TUNE_HOME, vel=0.85)
    bassoon.line(24, TUNE_HOME, transpose=-12, vel=0.5)
    return p


@music("HiddenObject/Audio/Music/level6.ogg", room=0.6,
       purpose="scene 6 music, the clockmaker's loft at noon: bassoon and clarinet over ticking wood blocks in A minor (loops)")
def level6():
    return piece()
