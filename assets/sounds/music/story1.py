"""The first story, the tale's opening: a once-upon-a-time in D minor,
4/4 at 76. A harp prelude, an english horn telling the tale over slow
strings, a celesta glimmer, then violins take it up with the flute above.
24 bars, 76 s."""
from synth.catalog import music
from synth.score import Piece

TALE = ("D5:2 A4:1 D5 | E5:1 F5 G5 E5 | F5:3 D5:1 | A4:4 | "
        "Bb4:2 D5:1 F5 | E5:1.5 D5:0.5 C5:1 A4 | D5:1 E5 F5 G5 | E5:4")
TALE_HOME = ("D5:2 A4:1 D5 | E5:1 F5 G5 E5 | F5:3 D5:1 | A4:4 | "
             "G5:2 F5:1 E5 | F5:1.5 E5:0.5 D5:1 Bb4 | C#5:1 D5 E5 C#5 | D5:4")

PRELUDE = "Dm | Bb | Gm | A"
CHORDS_A = "Dm | C | Bb | F | Gm | Am | Bb:2 Gm:2 | A"
CHORDS_A2 = "Dm | C | Bb | F | Bb | Gm | A7 | Dm"


def piece():
    p = Piece("story1", bpm=76, beats_per_bar=4, bars=24)
    english_horn = p.track("english_horn", gain_db=0, pan=0.1, send=0.4, legato=1.02, humanize=0.004)
    violins = p.track("violin", gain_db=-3, pan=-0.15, send=0.45, legato=1.03, humanize=0.0)
    flute = p.track("flute", gain_db=-8, pan=0.25, send=0.45, legato=1.02, humanize=0.004)
    harp = p.track("harp", gain_db=-12, pan=-0.3, send=0.4, ring=1.2)
    celesta = p.track("celesta", gain_db=-1, pan=0.35, send=0.55, ring=1.6)
    strings = p.track("slow_strings", gain_db=-18, send=0.5, humanize=0.0)
    bass = p.track("contrabass", gain_db=-8, send=0.25, legato=0.98, humanize=0.0)

    sections = [(0, PRELUDE), (4, CHORDS_A), (12, CHORDS_A2), (20, PRELUDE)]
    for bar, chart in sections:
        quiet = bar in (0, 20)
        harp.arp(bar, chart, [0, 2, 3, 4, 5, 4, 3, 2], 0.5, low=38, vel=0.55 if quiet else 0.65)
        strings.pads(bar, chart, 50, 69, vel=0.4 if quiet else 0.6)
        bass.bass_line(bar, chart, [(0, "R", 4)], low=26, vel=0.6 if quiet else 0.7)
    celesta.line(0, "r:4 | r:2 D6:1 F6 | G6:3 Bb5:1 | A5:4", vel=0.45)
    celesta.line(20, "r:4 | r:2 F6:1 D6 | Bb5:3 G5:1 | A5:2 C#6:2", vel=0.4)

    english_horn.line(4, TALE)
    violins.line(12, TALE_HOME, vel=0.85)
    english_horn.line(12, "r:4 | r:4 | A4:4 | F4:4 | D5:4 | Bb4:4 | A4:4 | A4:4", vel=0.45)
    flute.line(12, "r:4 | r:4 | r:4 | r:4 | r:4 | r:4 | E5:2 G5:2 | F5:4", vel=0.5)
    return p


@music("HiddenObject/Audio/Music/story1.ogg",
       purpose="first story, the opening of the tale: an english horn tells it in D minor over harp and strings (loops)")
def story1():
    return piece()
