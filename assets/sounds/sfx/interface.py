"""Sounds of the interface: button rollover and click, the results card
popping up, and the four key taps of the name box."""
import numpy as np

from synth.catalog import sound
from synth.core import band, hz, rng_for, spectral
from synth.effects import glitter, noise_burst, place, room, strike, swept_noise, tidy
from synth.instruments import celesta, harp


@sound("HiddenObject/Audio/Sfx/buttonrollover.ogg", lufs=-24,
       purpose="the pointer moves onto a button: a soft glassy tick")
def rollover():
    rng = rng_for("rollover")
    x = strike(2350, [(1, 1.0, 0.07), (2.76, 0.25, 0.035), (5.4, 0.06, 0.02)], attack=0.0015, rng=rng)
    x = place(x, noise_burst(0.006, band(4000, 9000), rng, 0.004) * 0.05, 0)
    return tidy(room(x, rt60=0.6, wet=0.12))


@sound("HiddenObject/Audio/Sfx/buttonclick.ogg", lufs=-22,
       purpose="a button is clicked: a warm wooden tock with a touch of bell")
def click():
    rng = rng_for("click")
    wood = strike(hz("D5"), [(1, 1.0, 0.12), (3.93, 0.2, 0.04), (9.2, 0.05, 0.015)], attack=0.001, rng=rng)
    thock = strike(190, [(1, 0.6, 0.05), (2.1, 0.2, 0.03)], attack=0.001, rng=rng)
    x = np.zeros(wood.shape[0])
    place(x, wood, 0)
    place(x, thock, 0)
    place(x, noise_burst(0.008, band(1500, 5000), rng, 0.005) * 0.15, 0)
    place(x, celesta(hz("A6"), 0.12) * 0.12, 0.004)
    return tidy(room(x, rt60=0.7, wet=0.15))


@sound("HiddenObject/Audio/Sfx/screenpopup.ogg", lufs=-18,
       purpose="the results card zooms in: a rising breath of air that opens into a chime")
def screen_popup():
    rng = rng_for("popup")
    air = swept_noise(0.42, 500, 2800, 0.6, rng)
    air *= np.linspace(0, 1, air.shape[0]) ** 1.5
    x = np.zeros(air.shape[0] + 44100)
    place(x, air * 0.35, 0)
    place(x, harp(hz("D5"), 0.6) * 0.5, 0.30)
    place(x, celesta(hz("A5"), 0.7) * 0.6, 0.36)
    place(x, celesta(hz("D6"), 0.7) * 0.45, 0.40)
    place(x, glitter(0.35, 8, 2500, 6000, rng, level=0.15), 0.36)
    return tidy(room(x, rt60=1.3, wet=0.25), floor_db=-55)


def key_tap(name, body_hz, click_hz, ping_hz):
    rng = rng_for(name)
    body = strike(body_hz, [(1, 1.0, 0.035), (2.3, 0.3, 0.02)], attack=0.0008, rng=rng)
    x = np.zeros(body.shape[0] + 2000)
    place(x, body * 0.7, 0)
    place(x, noise_burst(0.012, band(click_hz, click_hz * 2.2), rng, 0.006) * 0.5, 0)
    place(x, strike(ping_hz, [(1, 0.12, 0.03)], attack=0.0008, rng=rng), 0.001)
    return tidy(spectral(room(x, rt60=0.4, wet=0.08), band(None, 8000)))


def _register_tap(k, body_hz, click_hz, ping_hz):
    @sound("HiddenObject/Audio/sfx/sfx_typing_%02d.ogg" % k, lufs=-25,
           purpose="a letter typed into the name box: key tap %d of 4 (one is picked at random)" % k)
    def tap():
        return key_tap("tap%d" % k, body_hz, click_hz, ping_hz)


for _tap in [(1, 310, 2200, 3100), (2, 280, 2600, 3400), (3, 340, 1900, 2900), (4, 295, 2400, 3700)]:
    _register_tap(*_tap)
