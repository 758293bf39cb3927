"""Scene 5, the willow mill at dawn: a pastoral 6/8 in G major. The harp
turns like the wheel, an oboe sings over it and a clarinet answers;
pizzicato bass, soft strings, a brushed shaker and, once the sun is up, a
triangle. The beat is the eighth note (144 a minute); 32 bars, 80 s."""
from synth.catalog import music
from synth.fluid import KEYS
from synth.score import Piece

SONG = ("D5:2 G5:1 B5:2 A5:1 | G5:2 E5:1 D5:3 | C5:2 E5:1 G5:2 E5:1 | D5:3 B4:3 | "
        "D5:2 G5:1 B5:2 C6:1 | D6:2 B5:1 G5:3 | A5:2 F#5:1 E5:2 F#5:1 | A5:3 D5:3")
SONG_HOME = ("D5:2 G5:1 B5:2 A5:1 | G5:2 E5:1 D5:3 | C5:2 E5:1 G5:2 E5:1 | D5:3 B4:3 | "
             "C5:2 E5:1 A5:2 G5:1 | F#5:2 A5:1 D6:3 | C6:2 B5:1 A5:2 F#5:1 | G5:6")
MIDDLE = ("E5:3 B4:2 C5:1 | D5:2 E5:1 F#5:3 | G5:3 E5:2 B4:1 | C5:6 | "
          "A4:2 C5:1 E5:2 D5:1 | G5:3 D5:3 | E5:2 C5:1 A4:2 C5:1 | D5:6")

INTRO = "G | C/G | G | D/F#"
CHORDS_A = "G | C | Am | Em | G | Bm | Am:3 C:3 | D"
CHORDS_A2 = "G | C | Am | Em | Am | D | Am:3 D7:3 | G"
CHORDS_B = "Em | Bm | C | Am | Am | Em | Am:3 C:3 | D"


def piece():
    p = Piece("level5", bpm=144, beats_per_bar=6, bars=32)
    oboe = p.track("oboe", gain_db=-4, pan=0.15, send=0.35, legato=1.02, humanize=0.004)
    clarinet = p.track("clarinet", gain_db=0, pan=-0.2, send=0.35, legato=1.02, humanize=0.004)
    harp = p.track("harp", gain_db=-10, pan=-0.3, send=0.35, ring=0.8)
    strings = p.track("slow_strings", gain_db=-17, pan=0.05, send=0.5, humanize=0.0)
    pizz = p.track("pizz", gain_db=-3, pan=0.1, send=0.25)
    kit = p.track("brush_kit", gain_db=0, pan=0.25, send=0.3, humanize=0.004)

    sections = [(0, INTRO), (4, CHORDS_A), (12, CHORDS_A2), (20, CHORDS_B), (28, INTRO)]
    for bar, chart in sections:
        harp.arp(bar, chart, [0, 1, 2, 3, 2, 1], 1, low=43, vel=0.55 if bar in (0, 28) else 0.7)
        strings.pads(bar, chart, 55, 74, vel=0.45 if bar in (0, 28) else 0.6)
        pizz.bass_line(bar, chart, [(0, "R", 3), (3, "5", 3)], low=38, vel=0.75)
    for bar in range(4, 28):
        kit.hits(bar, "x..x.x", KEYS["shaker"], 1, vel=0.35)
    for bar in range(12, 28, 2):
        kit.hits(bar, "x.....", KEYS["triangle"], 1, vel=0.3)

    oboe.line(4, SONG)
    clarinet.line(12, SONG_HOME, transpose=-12, vel=0.85)
    oboe.line(12, "r:6 | r:6 | r:6 | r:3 G5:3 | E5:6 | F#5:6 | E5:3 C5:3 | B4:6", vel=0.45)
    clarinet.line(20, MIDDLE, vel=0.85)
    oboe.line(20, "r:6 | r:6 | r:6 | E5:3 G5:3 | r:6 | r:6 | r:6 | F#5:3 A5:3", vel=0.5)
    oboe.line(28, "D5:2 G5:1 B5:3 | A5:3 G5:3 | E5:2 G5:1 D5:3 | D5:3 r:3", vel=0.55)
    return p


@music("HiddenObject/Audio/Music/level5.ogg",
       purpose="scene 5 music, the willow mill at dawn: a pastoral 6/8 in G major, oboe and clarinet over a turning harp (loops)")
def level5():
    return piece()
