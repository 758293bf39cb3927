"""Loudness (ITU-R BS.1770 K-weighted, gated), peak limiting and WAV
output."""
import wave

import numpy as np

from .core import SR, fast_size, samples


def _biquad_gain(b, a, f, rate=48000.0):
    z = np.exp(-1j * 2 * np.pi * f / rate)
    return np.abs((b[0] + b[1] * z + b[2] * z * z) / (a[0] + a[1] * z + a[2] * z * z))


def _k_weight(f):
    shelf = _biquad_gain([1.53512485958697, -2.69169618940638, 1.19839281085285],
                         [1.0, -1.69065929318241, 0.73248077421585], f)
    high_pass = _biquad_gain([1.0, -2.0, 1.0], [1.0, -1.99004745483398, 0.99007225036621], f)
    return shelf * high_pass


def loudness(x):
    """Integrated loudness in LUFS of x (channels x n or n). The K-weighted
    power of each 100 ms slice comes from its spectrum (Parseval); four
    slices make one gating block."""
    x = np.atleast_2d(x)
    n = x.shape[1]
    hop = samples(0.1)
    if n < 4 * hop:
        size = fast_size(n + samples(0.05))
        spec = np.fft.rfft(x, n=size, axis=1) * _k_weight(np.fft.rfftfreq(size, 1.0 / SR))
        y = np.fft.irfft(spec, n=size, axis=1)[:, :n]
        return -0.691 + 10 * np.log10(np.mean(y ** 2, axis=1).sum() + 1e-12)
    slices = n // hop
    parts = x[:, :slices * hop].reshape(x.shape[0], slices, hop)
    spec = np.fft.rfft(parts, axis=2) * _k_weight(np.fft.rfftfreq(hop, 1.0 / SR))
    weights = np.full(spec.shape[2], 2.0)
    weights[0] = 1.0
    slice_power = (np.abs(spec) ** 2 * weights).sum(axis=2).sum(axis=0) / (hop * hop)
    powers = np.convolve(slice_power, np.full(4, 0.25), mode="valid")
    levels = -0.691 + 10 * np.log10(powers + 1e-12)
    gated = powers[levels > -70]
    if gated.size == 0:
        return -70.0
    relative = -0.691 + 10 * np.log10(gated.mean()) - 10
    gated = powers[(levels > -70) & (levels > relative)]
    return -0.691 + 10 * np.log10(gated.mean())


def running_min(x, before, after):
    """out[i] = min(x[i - before .. i + after]), edges padded with 1
    (van Herk / Gil-Werman: two passes, whatever the window)."""
    k = before + after + 1
    n = x.shape[0]
    ext = np.concatenate([np.ones(before), x, np.ones(after)])
    blocks = -(-ext.shape[0] // k)
    padded = np.concatenate([ext, np.ones(blocks * k - ext.shape[0] + k)]).reshape(-1, k)
    prefix = np.minimum.accumulate(padded, axis=1).ravel()
    suffix = np.minimum.accumulate(padded[:, ::-1], axis=1)[:, ::-1].ravel()
    i = np.arange(n)
    return np.minimum(suffix[i], prefix[i + k - 1])


def limit(x, ceiling, circular=False, window=0.005, release=0.08):
    """Smooth gain reduction wherever |x| would pass `ceiling`: the gain
    falls `window` seconds ahead of a peak, holds for the release time and
    moves with a short smooth ramp."""
    x = np.atleast_2d(x)
    n = x.shape[1]
    peak = np.abs(x).max(axis=0)
    need = np.minimum(1.0, ceiling / np.maximum(peak, 1e-12))
    if need.min() >= 1.0:
        return x
    w, r = samples(window), samples(release)
    margin = 2 * w + r
    if circular:
        ext = np.concatenate([need[-margin:], need, need[:margin]])
    else:
        ext = np.concatenate([np.ones(margin), need, np.ones(margin)])
    held = running_min(ext, r + w, 2 * w)
    kernel = np.hanning(2 * w + 3)[1:-1]
    smooth = np.convolve(held, kernel / kernel.sum(), mode="same")
    gain = np.minimum(smooth[margin:margin + n], need)
    return x * gain


def finish(x, lufs, peak_db=-1.0, circular=False):
    """Bring x to the loudness target with peaks under the ceiling. Loops
    lose their DC and are limited where a peak would pass the ceiling;
    effects are only turned down when their peak would."""
    x = np.atleast_2d(np.asarray(x, dtype=np.float64))
    ceiling = 10 ** (peak_db / 20)
    gain = 10 ** ((lufs - loudness(x)) / 20)
    if not circular:
        return x * min(gain, ceiling / (np.abs(x).max() + 1e-12))
    x = (x - x.mean(axis=1, keepdims=True)) * gain
    return limit(x, ceiling, circular=True)


def write_wav(path, x, rng):
    """16-bit PCM with triangular dither."""
    x = np.atleast_2d(x)
    dither = (rng.random(x.shape) - rng.random(x.shape)) / 32768.0
    pcm = np.clip(np.round((x + dither) * 32767.0), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(x.shape[0])
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.T.tobytes())
