"""Scene 3, the candlelit library: a cello song in G minor, 3/4 at 80,
with celesta, harp and choir; the celesta takes the middle part and the
violins the last verse. 32 bars, 72 s."""
from synth.catalog import music
from synth.score import Piece

SONG = ("G3:1 Bb3 D4 | G4:2 F4:0.5 Eb4 | Eb4:1.5 D4:0.5 C4:1 | D4:2 F#3:1 | "
        "G3:1 Bb3 D4 | F4:1.5 D4:0.5 Bb3:1 | C4:1 Eb4 G4 | A4:2 F#4:1")
SONG_HOME = ("G3:1 Bb3 D4 | G4:2 F4:0.5 Eb4 | Eb4:1.5 D4:0.5 C4:1 | D4:2 F#3:1 | "
             "G4:1.5 F4:0.5 Eb4:1 | C4:1 Eb4 G4 | A4:1.5 C5:0.5 F#4:1 | G4:3")
MIDDLE = ("D5:1 F5 Bb5 | A5:2 F5:1 | G5:1.5 F5:0.5 D5:1 | D5:3 | "
          "Eb5:1 G5 Bb5 | Bb5:2 F5:1 | Eb5:1 G5 C6 | A5:2 F#5:1")

CHORDS_A = "Gm | Eb | Cm | D | Gm | Bb | Cm | D"
CHORDS_A2 = "Gm | Eb | Cm | D | Eb | Cm | D7 | Gm"
CHORDS_B = "Bb | F | Gm | Dm | Eb | Bb | Cm | D"


def piece():
    p = Piece("level3", bpm=80, beats_per_bar=3, bars=32)
    cello = p.track("cello", gain_db=-2, pan=-0.1, send=0.4, legato=1.03, humanize=0.0)
    violins = p.track("strings", gain_db=-6, pan=0.15, send=0.42, legato=1.03, humanize=0.0)
    celesta = p.track("celesta", gain_db=0, pan=0.3, send=0.45, ring=1.5)
    harp = p.track("harp", gain_db=-15, pan=-0.3, send=0.35, ring=1.1)
    choir = p.track("oohs", gain_db=-13, pan=0.05, send=0.55, humanize=0.0)
    pizz = p.track("pizz", gain_db=-9, send=0.2)

    sections = [(0, CHORDS_A), (8, CHORDS_A2), (16, CHORDS_B), (24, CHORDS_A2)]
    for bar, chart in sections:
        harp.arp(bar, chart, [0, 2, 3, 4, 3, 2], 0.5, low=43, vel=0.6)
        choir.pads(bar, chart, 55, 72, vel=0.55 if bar < 16 else 0.7)
        pizz.bass_line(bar, chart, [(0, "R", 2)], low=38, vel=0.8)

    cello.line(0, SONG)
    cello.line(8, SONG_HOME)
    # the celesta's small waltz answers while the cello sings
    celesta.arp(8, CHORDS_A2, [None, None, 0, 1, None, 2], 0.5, low=67, vel=0.4)
    celesta.line(16, MIDDLE, vel=0.8)
    cello.line(16, "Bb3:3 | A3:3 | G3:3 | F3:3 | G3:3 | F3:3 | Eb3:3 | D3:3", vel=0.5)
    violins.line(24, SONG_HOME, transpose=12, vel=0.85)
    cello.line(24, "D4:3 | Eb4:3 | C4:3 | A3:3 | Bb3:3 | G3:3 | F#3:3 | G3:3", vel=0.55)
    return p


@music("HiddenObject/Audio/Music/level3.ogg",
       purpose="scene 3 music: a cello song in G minor with celesta and harp (loops)")
def level3():
    return piece()
