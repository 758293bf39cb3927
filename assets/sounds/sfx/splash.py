"""The two splash sounds. Their lengths time the logo movies, so both are
cut to an exact length with a soft fade."""
from synth.catalog import sound
from synth.core import rng_for
from synth.effects import fit, glitter, place
from synth.score import Piece


@sound("Splash/wd.ogg", lufs=-16,
       purpose="developer logo: a low choir bloom, a harp sweep and one bell (3.5 s; its length times the movie)")
def developer_sting():
    rng = rng_for("wd")
    p = Piece("wd", bpm=120, beats_per_bar=4, bars=2)
    choir = p.track("choir", gain_db=-6, send=0.5, humanize=0.0, attack=0.9)
    harp = p.track("harp", gain_db=-7, pan=-0.2, spread=0.7, send=0.4, ring=1.6)
    bell = p.track("bell", gain_db=-9, pan=0.15, send=0.6, ring=3.0)
    cel = p.track("celesta", gain_db=-10, pan=0.3, send=0.5, ring=1.5)
    for name in ("D3", "A3", "D4"):
        choir.roll(0, name, 0, 4.5, vel=0.7)
    harp.roll(1, "D4 E4 F#4 A4 B4 D5 E5 F#5 A5 B5 D6", 0.12, 2.5, vel=0.6)
    bell.roll(2.4, "D5", 0, 4, vel=0.8)
    cel.roll(2.5, "A6 D7", 0.25, 2, vel=0.5)
    x = p.render(rt60=2.4)
    place(x, glitter(1.2, 18, 3000, 8000, rng, level=0.08), 1.3)
    return fit(x, 3.5, release=0.9)


@sound("Splash/vyl.ogg", lufs=-16,
       purpose="game logo: the opening of the Umbravale theme, closing on a D major chord (6.5 s; times the movie)")
def logo_theme():
    rng = rng_for("vyl")
    p = Piece("vyl", bpm=90, beats_per_bar=3, bars=3)
    flute = p.track("flute", gain_db=-6, pan=0.15, send=0.35, legato=1.02)
    cel = p.track("celesta", gain_db=-8, pan=0.3, send=0.45, ring=1.5)
    harp = p.track("harp", gain_db=-9, pan=-0.2, spread=0.5, send=0.35, ring=1.6)
    choir = p.track("choir", gain_db=-13, send=0.55, humanize=0.0, attack=0.8)
    bass = p.track("bass", gain_db=-10, send=0.15, humanize=0.0)
    bell = p.track("bell", gain_db=-13, pan=0.1, send=0.6, ring=3.0)
    tune = "A4:1 D5 E5 | F5:1.5 G5:0.5 E5:1 | D5:3"
    flute.line(0, tune)
    cel.line(0, tune, transpose=12, vel=0.45)
    chart = "Dm | Bb:2 A:1 | D"
    harp.arp(0, chart, [0, 2, 3, 4, 5, 4], 0.5, low=50, vel=0.6)
    harp.roll(6, "D3 A3 D4 F#4 A4 D5 F#5", 0.06, 3, vel=0.55)
    choir.pads(0, chart, 55, 72, vel=0.6)
    bass.bass_line(0, chart, [(0, "R", 3)], low=38, vel=0.7)
    bell.roll(6, "D5", 0, 3, vel=0.6)
    x = p.render(rt60=2.6)
    place(x, glitter(1.4, 16, 3000, 8000, rng, level=0.07), 4.0)
    return fit(x, 6.5, release=1.2)
