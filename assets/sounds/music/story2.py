"""The second story, on the road through the vale: a walking 6/8 in A
minor turning to C, the eighth note at 138. A flute and a recorder walk
together over pizzicato and a strummed harp; a hand drum keeps the step.
32 bars, 83 s."""
from synth.catalog import music
from synth.fluid import KEYS
from synth.score import Piece

WALK = ("E5:2 A5:1 C6:2 B5:1 | A5:2 E5:1 C5:3 | D5:2 F5:1 A5:2 G5:1 | E5:6 | "
        "E5:2 A5:1 C6:2 D6:1 | E6:2 C6:1 A5:3 | B5:2 G5:1 E5:2 F#5:1 | G#5:3 E5:3")
WALK_HOME = ("E5:2 A5:1 C6:2 B5:1 | A5:2 E5:1 C5:3 | D5:2 F5:1 A5:2 G5:1 | E5:6 | "
             "F5:2 A5:1 D6:2 C6:1 | B5:2 G5:1 E5:3 | C6:2 B5:1 A5:2 G#5:1 | A5:6")
OPEN = ("G5:3 E5:2 C5:1 | D5:2 E5:1 G5:3 | A5:3 F5:2 D5:1 | G5:6 | "
        "E5:3 C5:2 A4:1 | F5:2 E5:1 D5:3 | C5:2 D5:1 E5:2 B4:1 | E5:6")

CHORDS_A = "Am | Am | Dm | Am | Am | Am | Em | E"
CHORDS_A2 = "Am | Am | Dm | Am | Dm | G | F:3 E:3 | Am"
CHORDS_B = "C | G | F | C | Am | Dm | Am:3 Em:3 | E"


def piece():
    p = Piece("story2", bpm=138, beats_per_bar=6, bars=32)
    flute = p.track("flute", gain_db=-5, pan=0.15, send=0.35, legato=0.95, humanize=0.004)
    recorder = p.track("recorder", gain_db=0, pan=-0.15, send=0.35, legato=0.95, humanize=0.004)
    harp = p.track("harp", gain_db=-9, pan=-0.3, send=0.35, ring=0.6)
    pizz = p.track("pizz", gain_db=-4, send=0.2)
    strings = p.track("slow_strings", gain_db=-18, send=0.45, humanize=0.0)
    kit = p.track("brush_kit", gain_db=-2, pan=0.15, send=0.25, humanize=0.004)

    sections = [(0, CHORDS_A), (8, CHORDS_A2), (16, CHORDS_B), (24, CHORDS_A2)]
    for bar, chart in sections:
        harp.arp(bar, chart, [0, None, 2, 3, None, 2], 1, low=45, vel=0.65)
        pizz.bass_line(bar, chart, [(0, "R", 2), (3, "5", 2)], low=33, vel=0.75)
        for b in range(bar, bar + 8):
            kit.hits(b, "x..x..", KEYS["lo_bongo"], 1, vel=0.45)
            kit.hits(b, "..x..x", KEYS["maracas"], 1, vel=0.3)
    strings.pads(16, CHORDS_B, 52, 72, vel=0.55)

    flute.line(0, WALK)
    flute.line(8, WALK_HOME, vel=0.85)
    recorder.line(8, WALK_HOME, transpose=-12, vel=0.6)
    recorder.line(16, OPEN)
    flute.line(16, "r:6 | r:6 | r:6 | B5:3 D6:3 | r:6 | r:6 | r:6 | B5:3 G#5:3", vel=0.45)
    flute.line(24, WALK_HOME, vel=0.9)
    return p


@music("HiddenObject/Audio/Music/story2.ogg",
       purpose="second story, on the road through the vale: a walking 6/8 in A minor, flute and recorder over harp and pizzicato (loops)")
def story2():
    return piece()
