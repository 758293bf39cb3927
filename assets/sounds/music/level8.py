"""Scene 8, the star observatory at night: wide and still, in D flat
major with a lydian G natural that keeps it floating. 4/4 at 66. Harp
and celesta turn like the dome, voices and slow strings hold the sky, a
flute and then a horn sing the long tune. 22 bars, 80 s."""
from synth.catalog import music
from synth.score import Piece

TUNE = ("Ab4:2 Db5:1 Eb5 | F5:3 Eb5:1 | C5:2 Ab4:2 | Bb4:4 | "
        "Ab4:2 Db5:1 Eb5 | G5:2 F5:1 Eb5 | Db5:2 Bb4:1 C5 | Ab4:4")
TUNE_HOME = ("Ab4:2 Db5:1 Eb5 | F5:3 Eb5:1 | C5:2 Ab4:2 | Bb4:4 | "
             "Bb4:2 Eb5:1 F5 | Ab5:2 G5:1 Eb5 | F5:2 Eb5:1 C5 | Db5:4")

INTRO = "Db | Eb/Db | Db | Eb/Db"
CHORDS_A = "Db | Ab/C | Bbm | Gb | Db | Eb | Bbm | Ab"
CHORDS_A2 = "Db | Ab/C | Bbm | Gb | Gb | Eb | Ab | Db"
CODA = "Gb | Eb/Db"


def piece():
    p = Piece("level8", bpm=66, beats_per_bar=4, bars=22)
    flute = p.track("flute", gain_db=-3, pan=0.15, send=0.5, legato=1.02, humanize=0.004)
    horn = p.track("horn", gain_db=-5, pan=-0.15, send=0.55, legato=1.03, humanize=0.0)
    harp = p.track("harp", gain_db=-13, pan=-0.3, send=0.45, ring=1.4)
    celesta = p.track("celesta", gain_db=0, pan=0.35, send=0.6, ring=1.8)
    voices = p.track("oohs", gain_db=-8, pan=0.05, send=0.6, humanize=0.0)
    strings = p.track("slow_strings", gain_db=-18, pan=-0.05, send=0.55, humanize=0.0)
    bass = p.track("contrabass", gain_db=-6, send=0.3, legato=0.98, humanize=0.0)
    timpani = p.track("timpani", gain_db=-4, send=0.5, humanize=0.0)

    sections = [(0, INTRO), (4, CHORDS_A), (12, CHORDS_A2), (20, CODA)]
    for bar, chart in sections:
        harp.arp(bar, chart, [0, 2, 3, 4, 5, 4, 3, 2], 0.5, low=37, vel=0.55 if bar in (0, 20) else 0.65)
        voices.pads(bar, chart, 56, 75, vel=0.5 if bar in (0, 20) else 0.6)
        bass.bass_line(bar, chart, [(0, "R", 4)], low=25, vel=0.65)
    strings.pads(12, CHORDS_A2, 49, 68, vel=0.6)
    celesta.arp(0, INTRO, [None, None, 4, 5, None, 6, 5, None], 0.5, low=61, vel=0.35, accent=1.0)
    celesta.arp(20, CODA, [None, None, 4, 5, None, 6, 5, None], 0.5, low=61, vel=0.35, accent=1.0)
    for bar in (4, 12):
        timpani.add(bar * 4, 37, 4, 0.5)

    flute.line(4, TUNE)
    celesta.line(4, "r:4 | r:4 | r:4 | F6:1 Eb6 Db6 Bb5 | r:4 | r:4 | r:4 | Eb6:1 Db6 C6 Ab5", vel=0.4)
    horn.line(12, TUNE_HOME, transpose=-12, vel=0.85)
    flute.line(12, "r:4 | r:4 | Eb5:4 | F5:4 | r:4 | Bb5:4 | Ab5:4 | F5:4", vel=0.4)
    flute.line(20, "Db6:2 Bb5:2 | Bb5:4", vel=0.35)
    return p


@music("HiddenObject/Audio/Music/level8.ogg", room=0.92, damp=0.3,
       purpose="scene 8 music, the star observatory at night: a still D flat lydian tune for flute and horn over harp and voices (loops)")
def level8():
    return piece()
