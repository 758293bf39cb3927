"""Main menu: the Umbravale theme, a slow waltz in D minor. Harp, an 'ooh'
choir, a flute and a celesta share the tune; 40 bars, 80 seconds, one loop."""
from synth.catalog import music
from synth.score import Piece

# the theme: a rising question (a), an answer that stays open (b) or
# comes home (b2), and a warmer middle in F major
THEME_A = "A4:1 D5 E5 | F5:2 E5:1 | D5:1.5 C5:0.5 Bb4:1 | A4:3"
THEME_B = "A4:1 D5 E5 | F5:1 G5 A5 | Bb5:1.5 A5:0.5 G5:1 | E5:1 C#5 A4"
THEME_B2 = "F5:1.5 E5:0.5 D5:1 | G5:1 A5 Bb5 | A5:1.5 G5:0.5 E5:1 | D5:3"
MIDDLE = ("C5:1 F5 A5 | G5:2 E5:1 | F5:1 E5 D5 | D5:2 F5:1 | "
          "Bb5:2 A5:0.5 G5 | G5:1.5 F5:0.5 E5:1 | A5:1 F5 C5 | E5:2 C#5:1")

CHORDS_A = "Dm | C | Bb | A | Dm | F | Gm | A7"
CHORDS_A2 = "Dm | C | Bb | A | Dm | Gm | A7 | Dm"
CHORDS_MID = "F | C/E | Dm | Bb | Gm | C7 | F | A7"
INTRO = "Dm | C | Bb | A"
OUTRO = "Dm | Bb | Gm | A7"

ROLL = [0, 2, 3, 4, 5, 4]
ROLL_MID = [0, 2, 4, 3, 5, 3]


def theme_piece(name="menu", bars=40):
    p = Piece(name, bpm=90, beats_per_bar=3, bars=bars)
    harp = p.track("harp", gain_db=-17, pan=-0.2, send=0.35, ring=1.2)
    choir = p.track("oohs", gain_db=-15, pan=0.1, send=0.55, humanize=0.0)
    bass = p.track("contrabass", gain_db=-12, pan=0.0, send=0.15, legato=0.97, humanize=0.0)
    pizz = p.track("pizz", gain_db=-11, pan=0.05, send=0.2)
    flute = p.track("flute", gain_db=-10, pan=0.15, send=0.32, legato=1.02, humanize=0.004)
    celesta = p.track("celesta", gain_db=0, pan=0.3, send=0.45, ring=1.5)
    violins = p.track("strings", gain_db=-5, pan=-0.1, send=0.4, legato=1.03, humanize=0.0)

    sections = [(0, INTRO), (4, CHORDS_A), (12, CHORDS_A2), (20, CHORDS_MID), (28, CHORDS_A2), (36, OUTRO)]
    for bar, chart in sections:
        harp.arp(bar, chart, ROLL_MID if bar == 20 else ROLL, 0.5, low=50, vel=0.55 if bar in (0, 36) else 0.7)
        choir.pads(bar, chart, 55, 72, vel=0.5 if bar in (0, 36) else 0.7)
        if bar == 20:
            pizz.bass_line(bar, chart, [(0, "R", 1), (1, "5", 1), (2, "8", 1)], low=38, vel=0.7)
        else:
            bass.bass_line(bar, chart, [(0, "R", 3)], low=38, vel=0.6 if bar in (0, 36) else 0.8)

    flute.line(4, THEME_A + " | " + THEME_B)
    celesta.line(12, THEME_A + " | " + THEME_B2, transpose=12, vel=0.6)
    violins.line(12, "F4:3 | E4:3 | F4:3 | E4:3 | F4:3 | G4:3 | E4:3 | F4:3", vel=0.45)
    violins.line(20, MIDDLE, vel=1.0)
    flute.line(20, "r:3 | r:3 | r:3 | r:3 | D5:3 | E5:3 | C5:3 | C#5:3", vel=0.4)
    flute.line(28, THEME_A + " | " + THEME_B2, vel=0.85)
    violins.line(28, THEME_A + " | " + THEME_B2, transpose=-12, vel=0.5)
    celesta.line(36, "A5:1 D6 E6 | F6:3 | D6:1.5 C6:0.5 Bb5:1 | A5:3", vel=0.4)
    return p


@music("HiddenObject/Audio/Music/mainmenumusic.ogg",
       purpose="main menu and options music: the Umbravale theme, a D minor waltz (loops)")
def main_menu():
    return theme_piece()
