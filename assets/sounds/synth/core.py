"""Basic building blocks: sample rate, pitches, envelopes, noise and
frequency-domain filtering. Everything works on whole numpy arrays."""
import re
import zlib

import numpy as np

SR = 44100

_NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_NOTE_RE = re.compile(r"^([A-Ga-g])([#b]*)(-?\d)$")


def midi(name):
    """'A4' -> 69, 'C#5' -> 73, 'Bb3' -> 58."""
    m = _NOTE_RE.match(name)
    if not m:
        raise ValueError("bad note name %r" % name)
    letter, accidentals, octave = m.groups()
    step = _NOTE_STEPS[letter.upper()] + accidentals.count("#") - accidentals.count("b")
    return 12 * (int(octave) + 1) + step


def hz(note):
    """Frequency of a MIDI number or a note name (equal temperament, A4 = 440)."""
    if isinstance(note, str):
        note = midi(note)
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def samples(seconds):
    return max(1, int(round(seconds * SR)))


_CLOCK = np.arange(SR * 40) / SR
_CLOCK.setflags(write=False)


def times(n):
    """Seconds of each of n samples (a read-only view for the usual lengths)."""
    return _CLOCK[:n] if n <= _CLOCK.shape[0] else np.arange(n) / SR


def rng_for(name):
    """A generator seeded from a name, so every render is the same."""
    return np.random.default_rng(zlib.crc32(name.encode("utf-8")))


def fade(x, attack=0.002, release=0.01):
    """Raised-cosine fade in and out, so no sound starts or ends on a step."""
    x = np.array(x, dtype=np.float64, copy=True)
    n = x.shape[-1]
    a = min(samples(attack), n // 2)
    r = min(samples(release), n - a)
    if a > 0:
        x[..., :a] *= 0.5 - 0.5 * np.cos(np.pi * np.arange(a) / a)
    if r > 0:
        x[..., n - r:] *= 0.5 + 0.5 * np.cos(np.pi * np.arange(1, r + 1) / r)
    return x


def adsr(n, attack, decay, sustain, release, hold=None):
    """Piecewise envelope of n samples. The release starts at `hold`
    seconds (default: so that it ends with the buffer)."""
    t = times(n)
    total = n / SR
    rel_start = total - release if hold is None else hold
    env = np.full(n, float(sustain))
    if decay > 0:
        d = (t >= attack) & (t < attack + decay)
        env[d] = 1.0 - (1.0 - sustain) * (t[d] - attack) / decay
    a = t < attack
    env[a] = 0.5 - 0.5 * np.cos(np.pi * t[a] / max(attack, 1e-6))
    level_at_release = np.interp(rel_start, t, env) if n > 1 else sustain
    r = t >= rel_start
    if release > 0:
        k = np.clip((t[r] - rel_start) / release, 0.0, 1.0)
        env[r] = level_at_release * (0.5 + 0.5 * np.cos(np.pi * k))
    else:
        env[r] = 0.0
    return env


def fast_size(n):
    """The smallest length of at least n made of the factors 2, 3 and 5,
    for which the FFT is quick."""
    best = 1 << max(0, (n - 1).bit_length())
    p5 = 1
    while p5 < best:
        p35 = p5
        while p35 < best:
            size = p35
            while size < n:
                size *= 2
            best = min(best, size)
            p35 *= 3
        p5 *= 5
    return best


def spectral(x, gain_of_freq, circular=False):
    """Filter x (last axis) by a zero-phase gain curve gain_of_freq(f in Hz).
    Circular filtering keeps the length and wraps, which is right for loops;
    otherwise x is padded with silence so nothing wraps."""
    n = x.shape[-1]
    size = n if circular else fast_size(n + samples(0.05))
    spec = np.fft.rfft(x, n=size, axis=-1)
    f = np.fft.rfftfreq(size, 1.0 / SR)
    spec *= gain_of_freq(f)
    return np.fft.irfft(spec, n=size, axis=-1)[..., :n]


def filtered_noise(n, gain_of_freq, rng):
    """Gaussian noise of n samples shaped by a gain curve."""
    size = fast_size(n)
    spec = np.fft.rfft(rng.standard_normal(size)) * gain_of_freq(np.fft.rfftfreq(size, 1.0 / SR))
    return np.fft.irfft(spec, n=size)[:n]


def convolve(x, kernel):
    """Convolution of x (n, or channels x n) with a kernel (m, or channels
    x m), block by block; a mono x with a multi-channel kernel gives one
    channel per kernel row. The result is m - 1 samples longer."""
    n, m = x.shape[-1], kernel.shape[-1]
    block = max(1 << (m - 1).bit_length(), 1 << 16)
    size = 2 * block
    spec_k = np.fft.rfft(kernel, n=size, axis=-1)
    channels = np.broadcast_shapes(x.shape[:-1], kernel.shape[:-1])
    out = np.zeros(channels + (n + size,))
    for start in range(0, n, block):
        spec_x = np.fft.rfft(x[..., start:start + block], n=size, axis=-1)
        out[..., start:start + size] += np.fft.irfft(spec_x * spec_k, n=size, axis=-1)
    return out[..., :n + m - 1]


def band(low=None, high=None, order=2):
    """Gain curve of a smooth high-pass at `low` and low-pass at `high`."""
    def gain(f):
        g = np.ones_like(f)
        if low:
            r = (f / low) ** (2 * order)
            g *= r / (1.0 + r)
        if high:
            g /= 1.0 + (f / high) ** (2 * order)
        return np.sqrt(g)
    return gain


def pan_gains(pan):
    """Equal-power gains for pan in [-1, 1]."""
    angle = (pan + 1.0) * np.pi / 4.0
    return np.cos(angle), np.sin(angle)


def mix_into(buf, sound, start):
    """Add `sound` (channels x n or n) into `buf` (channels x N) at sample
    `start`; what falls outside the buffer is dropped."""
    if sound.ndim == 1:
        sound = np.broadcast_to(sound, (buf.shape[0], sound.shape[0]))
    total = buf.shape[1]
    n = sound.shape[1]
    skip = max(0, -start)
    start += skip
    end = min(total, start + n - skip)
    if end > start:
        buf[:, start:end] += sound[:, skip:skip + end - start]
