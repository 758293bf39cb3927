"""The code-breaking puzzle: a thoughtful B minor piece, 4/4 at 88, built
on a quiet marimba ostinato; flute, then strings, then flute and celesta
carry the tune. 28 bars, 76 s."""
from synth.catalog import music
from synth.fluid import KEYS
from synth.score import Piece

TUNE = ("F#5:2 D5:1 B4 | D5:1.5 E5:0.5 B4:2 | A4:1 D5 F#5 A5 | E5:4 | "
        "F#5:2 D5:1 B4 | G5:1.5 F#5:0.5 E5:1 D5 | E5:1 G5 B5 G5 | B5:2 A#5:2")
BRIDGE = ("B4:3 D5:1 | F#5:2 E5:1 D5 | E5:3 G5:1 | F#5:4 | "
          "G5:2 D5:2 | E5:2 C#5:1 A4 | G5:1.5 F#5:0.5 E5:2 | C#5:2 A#4:2")

INTRO = "Bm | G | Bm | G"
CHORDS_A = "Bm | G | D | A | Bm | G | Em | F#sus4:2 F#:2"
CHORDS_B = "G | D | Em | Bm | G | A | Em | F#"


def piece():
    p = Piece("mastermind", bpm=88, beats_per_bar=4, bars=28)
    ostinato = p.track("marimba", gain_db=0, pan=-0.2, send=0.3, ring=0.4)
    choir = p.track("oohs", gain_db=-10, pan=0.1, send=0.55, humanize=0.0)
    bass = p.track("contrabass", gain_db=-6, send=0.15, legato=0.97, humanize=0.0)
    flute = p.track("flute", gain_db=-6, pan=0.15, send=0.35, legato=1.02, humanize=0.004)
    violins = p.track("strings", gain_db=-3, pan=-0.1, send=0.42, legato=1.03, humanize=0.0)
    celesta = p.track("celesta", gain_db=-1, pan=0.35, send=0.45, ring=1.3)
    kit = p.track("brush_kit", gain_db=-3, pan=0.0, send=0.3, humanize=0.003)

    sections = [(0, INTRO), (4, CHORDS_A), (12, CHORDS_B), (20, CHORDS_A)]
    for bar, chart in sections:
        ostinato.arp(bar, chart, [0, 2, 1, 3, 0, 2, 1, 2], 0.5, low=47, vel=0.6, accent=1.1)
        choir.pads(bar, chart, 54, 71, vel=0.5 if bar == 0 else 0.65)
        bass.bass_line(bar, chart, [(0, "R", 2.5), (2.5, "R", 1.5)], low=35, vel=0.7)
    for bar in range(4, 28):
        kit.hits(bar, "x......x", KEYS["mute_conga"], 0.5, vel=0.6)

    flute.line(4, TUNE)
    violins.line(12, BRIDGE, vel=0.9)
    flute.line(20, TUNE, vel=0.85)
    celesta.line(20, TUNE, transpose=12, vel=0.45)
    return p


@music("Mastermind/Sound/mastermindbg.ogg",
       purpose="code-breaking puzzle music (common.xml Mastermind/bgSfx): marimba ostinato in B minor (loops)")
def mastermind():
    return piece()
