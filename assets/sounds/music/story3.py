"""The third story, the chapter break: the first chapter is done and the
second not yet begun. A slow E minor that finds its way to G major, 4/4
at 64: cello, then a horn, over a string choir and harp, a soft timpani
at each turn. 20 bars, 75 s."""
from synth.catalog import music
from synth.score import Piece

LAMENT = ("B3:2 E4:1 F#4 | G4:3 F#4:1 | E4:2 D4:1 C4 | B3:4 | "
          "C4:2 E4:1 A4 | G4:1.5 F#4:0.5 E4:1 D4 | E4:2 F#4:2 | D#4:4")
TURN = ("D5:2 G5:1 A5 | B5:3 A5:1 | G5:2 E5:1 C5 | D5:4 | "
        "E5:2 D5:1 C5 | B4:1.5 A4:0.5 G4:1 C5 | B4:2 A4:2 | B4:4")

OPENING = "Em | C | Am | B"
CHORDS_A = "Em | C | Am | Em | Am | Em/G | C:2 Am:2 | B"
CHORDS_B = "G | D/F# | Em | Bm | C | G/B | Am | B7"


def piece():
    p = Piece("story3", bpm=64, beats_per_bar=4, bars=20)
    cello = p.track("cello", gain_db=0, pan=-0.15, send=0.45, legato=1.03, humanize=0.0)
    horn = p.track("horn", gain_db=-5, pan=0.15, send=0.5, legato=1.03, humanize=0.0)
    harp = p.track("harp", gain_db=-13, pan=-0.3, send=0.45, ring=1.4)
    strings = p.track("slow_strings", gain_db=-20, send=0.55, humanize=0.0)
    voices = p.track("oohs", gain_db=-11, pan=0.1, send=0.6, humanize=0.0)
    bass = p.track("contrabass", gain_db=-8, send=0.3, legato=0.98, humanize=0.0)
    timpani = p.track("timpani", gain_db=-10, send=0.5, humanize=0.0)

    sections = [(0, OPENING), (4, CHORDS_A), (12, CHORDS_B)]
    for bar, chart in sections:
        harp.arp(bar, chart, [0, 2, 3, 4, 5, 4, 3, 2], 0.5, low=40, vel=0.5 if bar == 0 else 0.6)
        strings.pads(bar, chart, 52, 71, vel=0.45 if bar == 0 else 0.6)
        bass.bass_line(bar, chart, [(0, "R", 4)], low=28, vel=0.65)
    voices.pads(12, CHORDS_B, 55, 74, vel=0.6)
    for bar in (0, 4, 12):
        timpani.roll(bar * 4, "E2 E2 E2 E2", 0.25, 0.5, vel=0.35)
        timpani.add(bar * 4 + 1, 40, 3, 0.5)

    cello.line(4, LAMENT)
    horn.line(12, TURN, transpose=-12, vel=0.85)
    cello.line(12, "G3:4 | F#3:4 | E3:4 | D3:4 | C3:4 | B2:4 | A2:4 | B2:4", vel=0.5)
    return p


@music("HiddenObject/Audio/Music/story3.ogg", room=0.88,
       purpose="third story, the chapter break: a slow E minor turning to G, cello then horn (loops)")
def story3():
    return piece()
