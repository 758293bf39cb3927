"""Scene 4, the old chapel: a slow hymn in C minor. Soft organ and choir,
harp, a distant bell every four bars, strings then the choir singing the
tune; the middle turns to D flat for a darker shade. 4/4 at 70, 24 bars,
82 s."""
from synth.catalog import music
from synth.score import Piece

HYMN = ("G4:2 C5:1 D5 | Eb5:3 C5:1 | G4:2 Bb4:1 Eb5 | D5:4 | "
        "G4:2 C5:1 D5 | Ab5:2 G5:1 F5 | D5:2 C5:1 B4 | B4:2 D5:1 F5")
HYMN_HOME = ("G4:2 C5:1 D5 | Eb5:3 C5:1 | G4:2 Bb4:1 Eb5 | D5:4 | "
             "C5:2 Eb5:1 Ab5 | G5:1.5 F5:0.5 Eb5:1 C5 | D5:2 B4:1 G4 | C5:4")
MIDDLE = ("Eb5:2 C5:2 | Bb4:2 G4:2 | Ab4:2 C5:1 F5 | Eb5:4 | "
          "Db5:2 F5:2 | Eb5:2 C5:2 | C5:1 Ab4 F4 Ab4 | G4:2 B4:2")

CHORDS_A = "Cm | Ab | Eb | Bb | Cm | Fm | G | G7"
CHORDS_A2 = "Cm | Ab | Eb | Bb | Ab | Fm | G:2 G7:2 | Cm"
CHORDS_B = "Ab | Eb | Fm | Cm | Db | Ab | Fm | G"


def piece():
    p = Piece("level4", bpm=70, beats_per_bar=4, bars=24)
    organ = p.track("organ", gain_db=-10, pan=0.1, send=0.5, humanize=0.0)
    choir_pad = p.track("choir", gain_db=-20, pan=-0.1, send=0.55, humanize=0.0)
    choir = p.track("choir", gain_db=-11, pan=0.1, send=0.5, legato=1.05, humanize=0.0)
    violins = p.track("strings", gain_db=0, pan=-0.1, send=0.45, legato=1.03, humanize=0.0)
    harp = p.track("harp", gain_db=-10, pan=-0.3, send=0.4, ring=1.3)
    bass = p.track("contrabass", gain_db=-8, send=0.2, legato=0.98, humanize=0.0)
    bell = p.track("bell", gain_db=-3, pan=0.35, send=0.7, ring=6.0, humanize=0.0)
    flute = p.track("flute", gain_db=-6, pan=0.25, send=0.45, legato=1.02)

    sections = [(0, CHORDS_A), (8, CHORDS_B), (16, CHORDS_A2)]
    for bar, chart in sections:
        organ.pads(bar, chart, 48, 67, vel=0.5)
        choir_pad.pads(bar, chart, 55, 72, vel=0.45 if bar == 0 else 0.6)
        harp.arp(bar, chart, [0, 2, 3, 4, 5, 4, 3, 2], 0.5, low=43, vel=0.5)
        bass.bass_line(bar, chart, [(0, "R", 4)], low=36, vel=0.75)
    for bar in range(0, 24, 4):
        bell.add(bar * 4, 72 if bar != 8 else 68, 4, 0.6)

    violins.line(0, HYMN, vel=0.85)
    choir.line(8, MIDDLE, vel=0.8)
    flute.line(8, "r:4 | r:4 | r:4 | G5:2 Bb5:2 | Ab5:4 | Eb5:4 | F5:4 | D5:4", vel=0.5)
    choir.line(16, HYMN_HOME, vel=0.8)
    violins.line(16, HYMN_HOME, transpose=-12, vel=0.6)
    return p


@music("HiddenObject/Audio/Music/level4.ogg", room=0.9,
       purpose="scene 4 music: a slow hymn in C minor with organ, choir and a distant bell (loops)")
def level4():
    return piece()
