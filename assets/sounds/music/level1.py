"""Scene 1, the attic at dusk: a music-box tune in A minor over harp and
soft strings, then a warmer string melody. 4/4 at 72, 24 bars, 80 s."""
from synth.catalog import music
from synth.score import Piece

OPENING = "r:1 E5:1 A5 B5 | C6:1.5 B5:0.5 A5:1 F5 | G5:2 E5:1 C5 | D5:3 r:1"
ANSWER = "r:1 E5:1 A5 B5 | C6:1 D6 C6 A5 | F5:1.5 E5:0.5 D5:1 A5 | G#5:3 r:1"
HOME = "r:1 F5:1 A5 C6 | D6:1.5 C6:0.5 A5:1 F5 | E5:1 A5 G#5:2 | A5:4"
STRINGS_TUNE = ("C5:3 A4:1 | B4:1.5 C5:0.5 D5:2 | G5:2 E5:1 B4 | C5:4 | "
                "D5:3 F5:1 | F5:1.5 E5:0.5 D5:2 | E5:3 C5:1 | B4:2 G#4:2")

CHORDS_A = "Am | F | C | G | Am | F | Dm | E"
CHORDS_A2 = "Am | F | C | G | F | Dm | Esus4:2 E:2 | Am"
CHORDS_B = "F | G | Em | Am | Dm | G | C | E"


def piece():
    p = Piece("level1", bpm=72, beats_per_bar=4, bars=24)
    box = p.track("music_box", gain_db=-3, pan=0.2, send=0.45, ring=1.6)
    harp = p.track("harp", gain_db=-9, pan=-0.25, send=0.35, ring=1.0)
    pad = p.track("slow_strings", gain_db=-16, pan=0.0, send=0.5, humanize=0.0)
    bass = p.track("contrabass", gain_db=-5, send=0.15, legato=0.97, humanize=0.0)
    choir = p.track("oohs", gain_db=-9, pan=-0.1, send=0.55, humanize=0.0)
    cello = p.track("cello", gain_db=0, pan=-0.1, send=0.4, legato=1.03, humanize=0.0)

    for bar, chart in [(0, CHORDS_A), (8, CHORDS_A2), (16, CHORDS_B)]:
        pattern = [0, 2, 3, 4, 5, 4, 3, 2] if bar == 16 else [0, 1, 2, 3, 4, 3, 2, 1]
        harp.arp(bar, chart, pattern, 0.5, low=45, vel=0.65)
        bass.bass_line(bar, chart, [(0, "R", 4)], low=38, vel=0.75)
        pad.pads(bar, chart, 52, 71, vel=0.5)
    choir.pads(16, CHORDS_B, 55, 74, vel=0.6)

    box.line(0, OPENING + " | " + ANSWER, vel=0.75)
    box.line(8, OPENING + " | " + HOME, vel=0.8)
    cello.line(16, STRINGS_TUNE, vel=0.9)
    # the music box answers the strings from afar
    box.line(16, "r:4 | r:4 | r:2 B5:1 G5:1 | E6:4 | r:4 | r:2 D6:1 B5:1 | G5:4 | r:4", vel=0.4)
    return p


@music("HiddenObject/Audio/Music/level1.ogg",
       purpose="scene 1 music (also the story screens' default): music box and harp in A minor (loops)")
def level1():
    return piece()
