"""Reverb by convolution with a synthetic hall: decaying noise whose high
frequencies die sooner, slightly different in each ear."""
import functools

import numpy as np

from .core import band, convolve, samples, spectral, times

_BANDS = [(None, 250, 1.25), (250, 1000, 1.0), (1000, 4000, 0.72), (4000, None, 0.42)]


@functools.lru_cache(maxsize=None)
def impulse(rt60=2.2, predelay=0.018, seed=7):
    """Stereo impulse response (2 x n), unit energy per channel."""
    rng = np.random.default_rng(seed)
    n = samples(rt60 * 1.1 + predelay)
    t = times(n)
    ir = np.zeros((2, n))
    for ch in range(2):
        raw = rng.standard_normal(n)
        for low, high, scale in _BANDS:
            part = spectral(raw, band(low, high, order=3))
            ir[ch] += part * np.exp(-6.907755 * t / (rt60 * scale))
        build_up = np.clip((t - predelay) / 0.06, 0.0, 1.0) ** 2
        ir[ch] *= build_up
        for delay, gain in [(0.011, 0.5), (0.019, 0.35), (0.029, 0.3), (0.041, 0.22), (0.053, 0.16)]:
            tap = samples(predelay * 0.5 + delay * (1.0 + 0.13 * ch))
            ir[ch, tap] += gain * rng.choice([-1.0, 1.0]) * 3.0
        ir[ch] /= np.sqrt(np.sum(ir[ch] ** 2))
    return ir


def reverb(send, rt60=2.2, predelay=0.018):
    """Stereo wet signal (2 x n) of a mono send, longer than the send by
    the tail."""
    return convolve(send, impulse(rt60, predelay))
