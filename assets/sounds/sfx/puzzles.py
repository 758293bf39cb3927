"""Sounds of the three puzzles: code-breaking (Mastermind), the pad
sequence (Simon) and card pairs (Concentration)."""
import numpy as np

from synth.catalog import sound
from synth.core import band, hz, rng_for
from synth.effects import fit, glitter, mono, noise_burst, place, room, strike, swept_noise, tidy
from synth.instruments import celesta, harp, marimba
from synth.score import Piece

# code-breaking -----------------------------------------------------------


@sound("Mastermind/Sound/win.ogg", lufs=-15,
       purpose="code-breaking win jingle; the pad game also waits its length less 2 s between rounds (3.6 s)")
def mastermind_win():
    rng = rng_for("mmwin")
    p = Piece("mmwin", bpm=132, beats_per_bar=4, bars=2)
    mar = p.track("marimba", gain_db=-4, pan=-0.25, spread=0.4, send=0.3, ring=0.6)
    cel = p.track("celesta", gain_db=-4, pan=0.25, send=0.4, ring=1.6)
    harp_t = p.track("harp", gain_db=-9, pan=-0.1, spread=0.6, send=0.35, ring=2.0)
    choir = p.track("choir", gain_db=-11, send=0.5, humanize=0.0, attack=0.3)
    bass = p.track("pizz", gain_db=-7, send=0.2)
    mar.roll(0, "D5 F#5 A5 D6", 0.5, 0.5, vel=0.75)
    cel.line(0, "r:2 A5:0.5 B5 C#6 E6 | D6:4")
    harp_t.roll(4, "D4 A4 D5 F#5 A5", 0.08, 3, vel=0.6)
    choir.pads(4, "D", 57, 74, vel=0.75)
    bass.roll(0, "D3 A2", 4, 1, vel=0.8)
    x = p.render(rt60=2.0)
    place(x, glitter(1.2, 18, 3000, 9000, rng, level=0.09), 1.8)
    return fit(x, 3.6, release=0.8)


@sound("Mastermind/Sound/pegplaced.ogg", lufs=-20,
       purpose="common.xml Mastermind/PegPlacedSfx: a peg is put into a hole; a small wooden tock")
def peg_placed():
    rng = rng_for("peg")
    x = np.zeros(22050)
    place(x, strike(hz("A4"), [(1, 1.0, 0.09), (3.93, 0.18, 0.03), (9.2, 0.04, 0.012)], attack=0.001, rng=rng), 0)
    place(x, strike(160, [(1, 0.5, 0.04)], attack=0.001, rng=rng), 0)
    place(x, noise_burst(0.006, band(1500, 4500), rng, 0.003) * 0.12, 0)
    return tidy(room(x, rt60=0.5, wet=0.1))


@sound("Mastermind/Sound/reveal.ogg", lufs=-17,
       purpose="common.xml Mastermind/RevealSfx: the secret code is shown after a loss; a soft falling shimmer")
def reveal():
    rng = rng_for("reveal")
    x = np.zeros(44100 * 2)
    air = swept_noise(0.7, 3500, 600, 0.5, rng)
    air *= np.sin(np.linspace(0, np.pi, air.shape[0])) ** 2
    place(x, air * 0.1, 0)
    for i, name in enumerate("B5 F#5 D5 B4".split()):
        place(x, celesta(hz(name), 1.0) * 0.6, 0.09 * i)
    place(x, harp(hz("B3"), 1.2) * 0.4, 0.3)
    return tidy(room(x, rt60=1.5, wet=0.3), floor_db=-55)


@sound("Mastermind/Sound/hints.ogg", lufs=-19,
       purpose="common.xml Mastermind/HintsSfx: a row is scored; three quick soft marimba taps")
def row_scored():
    x = np.zeros(22050)
    for i, name in enumerate("F#5 A5 B5".split()):
        place(x, marimba(hz(name), 0.3) * (0.7 + 0.1 * i), 0.07 * i)
    return tidy(room(x, rt60=0.7, wet=0.15))

# pad sequence ---------------------------------------------------------------

PADS = ["D4", "F#4", "A4", "D5"]
PAD_SECONDS = 0.55


def pad_tone(name):
    """A round mallet tone that sounds for the whole time the pad is lit."""
    rng = rng_for("pad" + name)
    f = hz(name)
    x = strike(f, [(1, 1.0, 1.4), (2, 0.22, 0.7), (3, 0.07, 0.45), (3.93, 0.06, 0.2)], attack=0.005, rng=rng)
    place(x, marimba(f, 0.3) * 0.3, 0)
    return fit(room(x, rt60=0.9, wet=0.15), PAD_SECONDS, release=0.12)


def _register_pad(k, name):
    @sound("Simon/Sound/pad%d.ogg" % k, lufs=-16,
           purpose="pad %d of the pad-sequence puzzle (settings.xml Simon/Button/Sound): %s; the four make a D major chord (0.55 s)" % (k, name))
    def pad():
        return pad_tone(name)


for _k, _name in enumerate(PADS, start=1):
    _register_pad(_k, _name)


@sound("Simon/Sound/SequenceComplete.ogg", lufs=-15,
       purpose="the pad sequence is won: the pad notes run up twice and ring as a chord")
def sequence_complete():
    rng = rng_for("seqdone")
    x = np.zeros(44100 * 3)
    for i, name in enumerate(PADS):
        place(x, pad_tone(name) * 0.6, 0.09 * i)
    for i, name in enumerate(["D5", "F#5", "A5", "D6"]):
        place(x, celesta(hz(name), 1.4) * 0.55, 0.4 + 0.08 * i)
    place(x, harp(hz("D4"), 1.6) * 0.35, 0.4)
    place(x, glitter(0.9, 14, 3000, 9000, rng, level=0.1), 0.6)
    return tidy(room(x, rt60=1.6, wet=0.25), floor_db=-55)


@sound("Simon/Sound/GameOver.ogg", lufs=-18,
       purpose="a wrong pad is clicked: the pad notes sink gently into D minor")
def simon_game_over():
    x = np.zeros(44100 * 2)
    for i, name in enumerate(["A4", "F4", "D4"]):
        place(x, pad_tone(name) * (0.7 - 0.05 * i), 0.2 * i)
    place(x, harp(hz("D3"), 1.2) * 0.35, 0.4)
    return tidy(room(x, rt60=1.3, wet=0.2), floor_db=-55)

# card pairs -----------------------------------------------------------------


@sound("Concentration/Audio/sfx/cardflip.ogg", lufs=-21,
       purpose="common.xml Concentration/MouseDownSfx: a card is turned over; a soft paper flick")
def card_flip():
    rng = rng_for("flip")
    x = np.zeros(11025)
    flick = swept_noise(0.06, 1500, 4500, 0.7, rng)
    flick *= np.hanning(flick.shape[0])
    place(x, flick * 0.6, 0)
    place(x, noise_burst(0.012, band(800, 3500), rng, 0.006) * 0.5, 0.045)
    place(x, strike(210, [(1, 0.4, 0.035)], attack=0.001, rng=rng), 0.045)
    return tidy(room(x, rt60=0.4, wet=0.08))


@sound("Concentration/Audio/sfx/cardsmatched.ogg", lufs=-16,
       purpose="common.xml Concentration/CardsMatchedSfx: a pair is matched; a happy two-note chime")
def cards_matched():
    rng = rng_for("matched")
    x = np.zeros(44100 * 2)
    place(x, celesta(hz("F5"), 0.9) * 0.7, 0)
    place(x, celesta(hz("C6"), 0.9) * 0.7, 0.09)
    place(x, harp(hz("A5"), 0.9) * 0.3, 0.09)
    place(x, glitter(0.4, 8, 3000, 8000, rng, level=0.1), 0.12)
    return tidy(room(x, rt60=1.2, wet=0.22), floor_db=-55)


@sound("Concentration/Audio/sfx/cardsmismatch.ogg", lufs=-19,
       purpose="common.xml Concentration/CardsMisMatchSfx: the two cards differ; two soft falling marimba notes")
def cards_mismatch():
    x = np.zeros(44100)
    place(x, marimba(hz("E4"), 0.4) * 0.7, 0)
    place(x, marimba(hz("C4"), 0.5) * 0.7, 0.13)
    return tidy(room(x, rt60=0.9, wet=0.15))


@sound("Concentration/Audio/sfx/wildcard.ogg", lufs=-16,
       purpose="common.xml Concentration/WildCardSfx: the wild card finds a partner; a magical swirl")
def wild_card():
    rng = rng_for("wild")
    p = Piece("wild", bpm=120, beats_per_bar=4, bars=1)
    harp_t = p.track("harp", gain_db=-4, pan=-0.2, spread=0.8, send=0.4, ring=1.2)
    bell = p.track("bell", gain_db=-10, pan=0.2, send=0.6, ring=2.0)
    harp_t.roll(0, "F4 G4 A4 C5 D5 F5 G5 A5 C6 D6 F6", 0.09, 2, vel=0.6)
    bell.roll(1.0, "F6", 0, 2, vel=0.6)
    x = mono(p.render(rt60=1.8))
    air = swept_noise(0.8, 900, 6000, 0.5, rng)
    air *= np.sin(np.linspace(0, np.pi, air.shape[0])) ** 2
    place(x, air * 0.1, 0)
    place(x, glitter(1.0, 18, 3000, 9000, rng, level=0.12), 0.3)
    return tidy(x, floor_db=-55)
