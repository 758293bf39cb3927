"""The fourth story, shadows gathering before the end: a hushed B minor
3/4 at 84. Tremolo strings and a low harp keep watch, a clarinet asks
and a celesta answers, pizzicato steps creep below. 32 bars, 69 s."""
from synth.catalog import music
from synth.score import Piece

ASK = ("F#4:2 B4:1 | D5:2 C#5:1 | B4:1 A#4 B4 | F#4:3 | "
       "G4:2 B4:1 | E5:2 D5:1 | C#5:1 B4 A#4 | C#5:3")
ASK_HOME = ("F#4:2 B4:1 | D5:2 C#5:1 | B4:1 A#4 B4 | F#4:3 | "
            "G4:2 E5:1 | D5:1.5 C#5:0.5 B4:1 | A#4:1 C#5 F#4 | B4:3")
ANSWER = ("D6:1 C#6 B5 | A#5:3 | B5:1 F#5 D5 | E5:3 | G6:1 F#6 E6 | D6:3 | C#6:1 B5 A#5 | F#5:3")

CHORDS_A = "Bm | Bm | Em | F# | Em | Em | F# | F#7"
CHORDS_A2 = "Bm | Bm | Em | F# | Em | Bm/D | F#7 | Bm"
CHORDS_B = "G | F# | Bm | Em | G | D | F#sus4 | F#"


def piece():
    p = Piece("story4", bpm=84, beats_per_bar=3, bars=32)
    clarinet = p.track("clarinet", gain_db=-2, pan=-0.1, send=0.4, legato=1.02, humanize=0.004)
    celesta = p.track("celesta", gain_db=0, pan=0.3, send=0.5, ring=1.2)
    tremolo = p.track("tremolo", gain_db=-21, pan=0.05, send=0.5, humanize=0.0)
    harp = p.track("harp", gain_db=-15, pan=-0.3, send=0.4, ring=1.0)
    pizz = p.track("pizz", gain_db=-6, send=0.25)
    timpani = p.track("timpani", gain_db=-8, send=0.5, humanize=0.0)

    sections = [(0, CHORDS_A), (8, CHORDS_A2), (16, CHORDS_B), (24, CHORDS_A2)]
    for bar, chart in sections:
        tremolo.pads(bar, chart, 50, 69, vel=0.45 if bar < 16 else 0.55)
        harp.arp(bar, chart, [0, 1, 2, 1, 0, None], 0.5, low=35, vel=0.55)
        pizz.bass_line(bar, chart, [(0, "R", 1), (2, "5", 1)], low=35, vel=0.6)
    for bar in (15, 23, 31):
        timpani.roll(bar * 3, "F#2 F#2 F#2 F#2 F#2 F#2", 0.25, 0.5, vel=0.3)

    clarinet.line(0, ASK)
    clarinet.line(8, ASK_HOME, vel=0.85)
    celesta.line(16, ANSWER, transpose=-12, vel=0.8)
    clarinet.line(16, "B3:3 | C#4:3 | D4:3 | G4:3 | B3:3 | F#4:3 | E4:3 | F#4:3", vel=0.45)
    clarinet.line(24, ASK_HOME, vel=0.8)
    celesta.line(24, "r:3 | F#6:3 | r:3 | B5:3 | r:3 | G6:3 | r:3 | D6:3", vel=0.35)
    return p


@music("HiddenObject/Audio/Music/story4.ogg",
       purpose="fourth story, shadows gathering: a hushed B minor 3/4, clarinet and celesta over tremolo strings (loops)")
def story4():
    return piece()
