"""Sounds of a hidden-object scene. Everything rewarding is in D major,
so sounds that play together (a find and a quick-find bonus) agree."""
import numpy as np

from synth.catalog import sound
from synth.core import band, hz, rng_for
from synth.effects import fit, glide, glitter, mono, noise_burst, place, room, strike, swept_noise, tidy
from synth.instruments import bell, celesta, harp, pizz
from synth.score import Piece


@sound("HiddenObject/Audio/Sfx/objectfound.ogg", lufs=-16,
       purpose="common.xml HiddenObject/ObjectFoundSfx: a listed object is found; a rising two-note chime with sparkle")
def object_found():
    rng = rng_for("found")
    x = np.zeros(44100 * 2)
    place(x, harp(hz("A5"), 0.8) * 0.35, 0)
    place(x, celesta(hz("D6"), 0.9) * 0.8, 0)
    place(x, celesta(hz("A6"), 0.9) * 0.65, 0.075)
    place(x, glitter(0.45, 10, 3000, 8000, rng, level=0.12), 0.09)
    return tidy(room(x, rt60=1.2, wet=0.25), floor_db=-55)


@sound("HiddenObject/Audio/Sfx/misclick.ogg", lufs=-20,
       purpose="common.xml HiddenObject/MisClickSfx: a click that finds nothing (and a penalty); a soft muted 'uh-oh'")
def misclick():
    rng = rng_for("misclick")
    x = np.zeros(44100)
    place(x, pizz(hz("A3"), 0.25) * 0.7, 0)
    place(x, pizz(hz("F3"), 0.3) * 0.6, 0.1)
    place(x, glide(240, 170, 0.16, (1.0, 0.25), t60=0.16) * 0.35, 0)
    place(x, noise_burst(0.04, band(150, 900), rng, 0.03) * 0.2, 0)
    return tidy(room(x, rt60=0.8, wet=0.15))


@sound("HiddenObject/Audio/Sfx/hint.ogg", lufs=-17,
       purpose="common.xml HiddenObject/HintSfx: a hint is spent; a magical harp sweep and shimmer")
def hint():
    rng = rng_for("hint")
    x = np.zeros(44100 * 3)
    air = swept_noise(0.9, 700, 5000, 0.5, rng)
    air *= np.sin(np.linspace(0, np.pi, air.shape[0])) ** 2
    place(x, air * 0.12, 0)
    for i, name in enumerate("D5 E5 F#5 A5 B5 D6 E6 F#6 A6".split()):
        place(x, harp(hz(name), 0.9) * (0.5 - 0.02 * i), 0.045 * i)
    place(x, celesta(hz("D7"), 1.0) * 0.3, 0.42)
    place(x, glitter(1.0, 22, 2500, 9000, rng, level=0.14), 0.2)
    return tidy(room(x, rt60=1.6, wet=0.3), floor_db=-55)


@sound("HiddenObject/Audio/Sfx/quickfound.ogg", lufs=-16,
       purpose="common.xml HiddenObject/QuickFoundSfx: two quick finds earn a bonus; a bright rising arpeggio")
def quick_found():
    rng = rng_for("quick")
    x = np.zeros(44100 * 2)
    for i, name in enumerate("D6 F#6 A6 D7".split()):
        place(x, celesta(hz(name), 0.9) * (0.7 + 0.05 * i), 0.06 * i)
    place(x, harp(hz("D5"), 0.9) * 0.3, 0)
    place(x, harp(hz("A5"), 0.9) * 0.25, 0.12)
    place(x, glitter(0.6, 16, 3500, 9000, rng, level=0.12), 0.15)
    return tidy(room(x, rt60=1.3, wet=0.25), floor_db=-55)


@sound("HiddenObject/Audio/Sfx/hurryup.ogg", lufs=-16,
       purpose="the one-minute hurry-up banner: a clock's tick-tock and a soft two-bell call")
def hurry_up():
    rng = rng_for("hurry")
    x = np.zeros(44100 * 4)
    for i in range(4):
        pitch = 2100 if i % 2 == 0 else 1600
        tick = strike(pitch, [(1, 1.0, 0.05), (2.4, 0.3, 0.03)], attack=0.0008, rng=rng)
        place(x, tick * 0.5, 0.25 * i)
        place(x, noise_burst(0.01, band(2000, 5000, order=3), rng, 0.006) * 0.1, 0.25 * i)
    place(x, bell(hz("A5"), 2.0) * 0.7, 1.0)
    place(x, bell(hz("F#5"), 2.0) * 0.6, 1.4)
    return tidy(room(x, rt60=1.5, wet=0.25), floor_db=-50)


@sound("HiddenObject/Audio/Sfx/gameover.ogg", lufs=-17,
       purpose="the scene's time has run out: a slow, gentle falling phrase in D minor")
def game_over():
    p = Piece("gameover", bpm=100, beats_per_bar=4, bars=2)
    cel = p.track("celesta", gain_db=-4, pan=0.2, send=0.4, ring=1.5)
    harp_t = p.track("harp", gain_db=-9, pan=-0.2, send=0.35, ring=2.0)
    choir = p.track("choir", gain_db=-12, send=0.5, humanize=0.0, attack=0.5)
    cel.roll(0, "A5 F5 D5", 0.75, 1.2, vel=0.8)
    harp_t.roll(0, "D3 A3 D4", 0.75, 2.5, vel=0.6)
    choir.pads(0, "Dm", 50, 65, vel=0.7, hold=0.6)
    return fit(mono(p.render(rt60=2.0)), 3.2, release=0.8)


@sound("HiddenObject/Audio/Sfx/levelend.ogg", lufs=-15,
       purpose="all ten objects found: a short D major fanfare of harp, celesta, bell and choir")
def level_end():
    rng = rng_for("levelend")
    p = Piece("levelend", bpm=120, beats_per_bar=4, bars=2)
    harp_t = p.track("harp", gain_db=-6, pan=-0.3, spread=0.6, send=0.35, ring=2.0)
    cel = p.track("celesta", gain_db=-3, pan=0.25, send=0.4, ring=1.8)
    choir = p.track("choir", gain_db=-10, send=0.5, humanize=0.0, attack=0.35)
    bell_t = p.track("bell", gain_db=-12, pan=0.1, send=0.6, ring=3.0)
    bass = p.track("bass", gain_db=-10, send=0.2, humanize=0.0)
    harp_t.roll(0, "D4 F#4 A4 D5 F#5 A5 D6", 0.125, 3, vel=0.7)
    cel.line(0, "r:1 A5:0.5 B5 C#6 D6 E6:0.5 F#6:0.5 | A6:4")
    choir.pads(0, "D", 57, 74, vel=0.8, hold=1.6)
    bass.add(0, 38, 6, 0.7)
    bell_t.add(4, 74, 4, 0.7)
    x = p.render(rt60=2.2)
    place(x, glitter(1.5, 24, 3000, 9000, rng, level=0.1), 0.5)
    return fit(x, 4.0, release=0.9)
