"""Tools for the short effects: struck tones, glides, swept noise,
glitter, placing sounds in time, a small room, and tidy edges."""
import numpy as np

from .core import SR, band, fade, filtered_noise, samples, spectral, times
from .instruments import partials
from .space import reverb


def strike(freq, modes, attack=0.002, rng=None, length=None):
    """A struck tone: `modes` are (ratio, amplitude, seconds to -60 dB)."""
    rng = rng or np.random.default_rng(1)
    longest = max(m[2] for m in modes)
    n = samples(length if length else longest * 1.05)
    ratios, amps, t60s = zip(*modes)
    return partials(n, freq * np.array(ratios), amps, t60s, rng, attack)


def glide(f0, f1, dur, harmonics=(1.0,), attack=0.005, t60=None):
    """A tone sliding exponentially from f0 to f1 over its length, with an
    optional exponential decay."""
    n = samples(dur)
    t = times(n)
    inst = f0 * (f1 / f0) ** (t / dur)
    phase = 2 * np.pi * np.cumsum(inst) / SR
    x = sum(a * np.sin((k + 1) * phase) for k, a in enumerate(harmonics))
    if t60:
        x = x * np.exp(-6.907755 * t / t60)
    return fade(x, attack, min(0.02, dur / 4))


def swept_noise(dur, f0, f1, width, rng, frame=1024):
    """Noise through a band-pass (width in octaves) whose centre moves
    exponentially from f0 to f1: a whoosh or a breath."""
    n = samples(dur)
    hop = frame // 4
    window = np.hanning(frame + 1)[:-1]
    count = n // hop + 1
    source = rng.standard_normal((count - 1) * hop + frame)
    starts = np.arange(count) * hop
    frames = np.lib.stride_tricks.sliding_window_view(source, frame)[starts] * window
    f = np.fft.rfftfreq(frame, 1.0 / SR)
    centers = f0 * (f1 / f0) ** np.clip(starts / max(n, 1), 0, 1)
    gain = np.exp(-0.5 * (np.log2(np.maximum(f, 1.0)[None, :] / centers[:, None]) / width) ** 2)
    shaped = np.fft.irfft(np.fft.rfft(frames, axis=1) * gain, n=frame, axis=1) * window
    out = np.zeros(source.shape[0])
    for i, s in enumerate(starts):
        out[s:s + frame] += shaped[i]
    return out[frame // 2:frame // 2 + n] / 1.5


def glitter(dur, count, low, high, rng, level=0.3):
    """Fairy dust: tiny high bell pings scattered over `dur`, thinning out
    towards the end."""
    out = np.zeros(samples(dur + 0.6))
    for _ in range(count):
        at = dur * rng.random() ** 1.6
        f = low * (high / low) ** rng.random()
        ping = strike(f, [(1, 1.0, 0.3), (2.76, 0.15, 0.1)], attack=0.002, rng=rng)
        place(out, ping * level * rng.uniform(0.4, 1.0) * (1 - at / (dur + 0.3)), at)
    return out


def place(buf, sound, at):
    """Mix `sound` into `buf` (same channel layout) at `at` seconds,
    growing nothing: what would pass the end is cut."""
    s = samples(at) if at > 0 else 0
    n = min(sound.shape[-1], buf.shape[-1] - s)
    if n > 0:
        buf[..., s:s + n] += sound[..., :n]
    return buf


def room(x, rt60=1.2, wet=0.2):
    """x with a soft room around it (mono in, mono out)."""
    tail = reverb(x, rt60, predelay=0.01).mean(axis=0)
    out = np.zeros(tail.shape[0])
    out[:x.shape[0]] += x * (1 - wet)
    out += tail * wet
    return out


def tidy(x, floor_db=-60.0, release=0.03, lead=0.004):
    """Remove DC, trim silence from the end (below floor_db of the peak),
    give both ends a short fade and put a few milliseconds of silence in
    front, where the encoder's pre-echo of a sharp attack can die away."""
    x = spectral(x, band(25))
    x = np.pad(x, [(0, 0)] * (x.ndim - 1) + [(samples(lead), 0)])
    level = np.abs(np.atleast_2d(x)).max(axis=0)
    loud = np.nonzero(level > level.max() * 10 ** (floor_db / 20))[0]
    end = loud[-1] + 1 if loud.size else level.shape[0]
    return fade(x[..., :end], 0.001, release)


def fit(x, seconds, release=0.2):
    """Cut or pad to exactly `seconds`, fading the last `release` seconds."""
    n = samples(seconds)
    if x.shape[-1] >= n:
        x = x[..., :n]
    else:
        x = np.pad(x, [(0, 0)] * (x.ndim - 1) + [(0, n - x.shape[-1])])
    return fade(x, 0.001, release)


def noise_burst(dur, shape, rng, decay):
    """Short filtered noise with an exponential decay (clicks, thuds)."""
    n = samples(dur)
    return fade(filtered_noise(n, shape, rng) * np.exp(-6.907755 * times(n) / decay), 0.0005, min(0.01, dur / 3))


def mono(x):
    return np.atleast_2d(x).mean(axis=0)
