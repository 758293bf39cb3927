"""The instruments. Each takes a frequency in Hz and a duration in seconds
and returns a mono float32 note; plucked and struck instruments ring on
past the duration (until damped), sustained ones release after it.
Notes are cached, since music repeats the same pitches again and again."""
import functools
import zlib

import numpy as np

from .core import SR, adsr, band, filtered_noise, samples, times

TABLE = 32768


def _seed(*key):
    return np.random.default_rng(zlib.crc32(repr(key).encode()))


def partials(n, freqs, amps, t60s, rng, attack=0.002):
    """Sum of decaying sine partials; each partial is computed only while it
    is audible."""
    out = np.zeros(n)
    t = times(n)
    for f, a, t60 in zip(freqs, amps, t60s):
        if f >= 0.45 * SR or a <= 0:
            continue
        m = min(n, samples(t60 * 1.2))
        phase = rng.uniform(0, 2 * np.pi)
        out[:m] += a * np.sin(2 * np.pi * f * t[:m] + phase) * np.exp(-6.907755 * t[:m] / t60)
    a = min(samples(attack), n)
    out[:a] *= np.sin(0.5 * np.pi * np.arange(a) / a)
    return out


def _damp(x, at, release):
    """Damp a ringing note from `at` seconds over `release` seconds."""
    n = x.shape[0]
    s = min(n, samples(at))
    r = samples(release)
    env = np.ones(n)
    k = np.arange(n - s)
    env[s:] = np.where(k < r, 0.5 + 0.5 * np.cos(np.pi * np.minimum(k, r) / r), 0.0)
    return x * env


def _table(harmonic_amps, phases):
    """One period of a waveform with the given harmonic amplitudes, long
    enough to be read without interpolation."""
    spec = np.zeros(TABLE // 2 + 1, dtype=complex)
    k = np.arange(1, len(harmonic_amps) + 1)
    spec[k] = np.asarray(harmonic_amps) * np.exp(1j * phases) * (TABLE / 2)
    return np.fft.irfft(spec, n=TABLE).astype(np.float32)


def _play_table(table, phase_cycles):
    index = (phase_cycles * TABLE).astype(np.int64)
    index &= TABLE - 1
    return table[index]


def _vibrato_phase(n, freq, rate, cents, delay, rng):
    """Phase in cycles of a tone with a vibrato that fades in after `delay`
    (the frequency swing integrated in closed form)."""
    t = times(n)
    depth = freq * cents / 1200.0 * np.log(2.0)
    ramp = np.clip((t - delay) / 0.4, 0.0, 1.0)
    w = 2 * np.pi * rate
    phi = rng.uniform(0, 2 * np.pi)
    swing = depth * ramp * (np.cos(phi) - np.cos(w * t + phi)) / w
    return freq * t + swing + rng.uniform(0, 1)


def _key(freq, dur):
    return round(float(freq), 3), round(float(dur), 3)


def _cached(fn):
    @functools.lru_cache(maxsize=None)
    def inner(freq, dur, **options):
        return fn(freq, dur, **options).astype(np.float32)

    @functools.wraps(fn)
    def outer(freq, dur, **options):
        return inner(*_key(freq, dur), **options)
    return outer


@_cached
def harp(freq, dur, brightness=1.0):
    """Concert-harp string: bright pluck mellowing into a long ring."""
    rng = _seed("harp", freq, dur)
    t0 = float(np.clip(3.6 * (196.0 / freq) ** 0.6, 0.7, 6.0))
    ring = min(dur, t0)
    n = samples(ring + 0.3)
    k = np.arange(1, min(32, int(11000 / freq)) + 1)
    freqs = freq * k * np.sqrt(1 + 1.2e-4 * k * k)
    amps = (np.abs(np.sin(np.pi * k * 0.19)) + 0.08) / k ** (1.25 / brightness)
    t60s = t0 / (1 + 0.09 * (k - 1) ** 1.6 * (freq / 220.0) ** 0.3)
    x = partials(n, freqs, amps, t60s, rng, attack=0.003)
    thump = filtered_noise(samples(0.02), band(200, 2500), rng) * np.linspace(1, 0, samples(0.02)) ** 3
    x[:thump.shape[0]] += 0.04 * thump
    return _damp(x, ring, 0.3) / (np.abs(x).max() + 1e-9)


@_cached
def pizz(freq, dur):
    """Plucked double bass or cello: round and short."""
    rng = _seed("pizz", freq, dur)
    t0 = float(np.clip(1.3 * (110.0 / freq) ** 0.4, 0.4, 1.8))
    ring = min(dur, t0)
    n = samples(ring + 0.15)
    k = np.arange(1, min(14, int(5000 / freq)) + 1)
    amps = (np.abs(np.sin(np.pi * k * 0.3)) + 0.1) / k ** 1.6
    t60s = t0 / (1 + 0.35 * (k - 1) ** 1.3)
    x = partials(n, freq * k, amps, t60s, rng, attack=0.004)
    return _damp(x, ring, 0.15) / (np.abs(x).max() + 1e-9)


@_cached
def celesta(freq, dur):
    """Celesta or music-box tine: a soft hammered metal bar."""
    rng = _seed("celesta", freq, dur)
    t0 = float(np.clip(2.6 * (523.0 / freq) ** 0.5, 0.7, 4.5))
    ring = min(dur, t0)
    n = samples(ring + 0.25)
    ratios = np.array([1.0, 2.0, 3.0, 4.16, 5.43, 6.79])
    amps = np.array([1.0, 0.1, 0.04, 0.2, 0.06, 0.025])
    t60s = t0 * np.array([1.0, 0.5, 0.35, 0.22, 0.14, 0.09])
    x = partials(n, freq * ratios, amps, t60s, rng, attack=0.0015)
    return _damp(x, ring, 0.25) / (np.abs(x).max() + 1e-9)


@_cached
def bell(freq, dur):
    """Small church bell struck softly; `freq` is its nominal (strike) note.
    The minor-third tierce gives the gothic colour."""
    rng = _seed("bell", freq, dur)
    t0 = float(np.clip(5.0 * (440.0 / freq) ** 0.5, 1.5, 8.0))
    ring = min(dur, t0)
    n = samples(ring + 0.4)
    ratios = np.array([0.25, 0.5, 0.6, 0.75, 1.0, 1.25, 1.5, 2.0, 2.5])
    amps = np.array([0.25, 0.45, 0.3, 0.18, 1.0, 0.22, 0.16, 0.08, 0.04])
    t60s = t0 * np.array([1.0, 0.8, 0.6, 0.45, 0.5, 0.3, 0.22, 0.15, 0.1])
    beat = ratios * (1 + rng.uniform(-0.0015, 0.0015, ratios.shape[0]))
    x = partials(n, freq * beat, amps, t60s, rng, attack=0.003)
    return _damp(x, ring, 0.4) / (np.abs(x).max() + 1e-9)


@_cached
def marimba(freq, dur):
    """Soft-mallet marimba bar: warm, woody and short."""
    rng = _seed("marimba", freq, dur)
    t0 = float(np.clip(1.4 * (262.0 / freq) ** 0.7, 0.35, 2.5))
    ring = min(dur, t0)
    n = samples(ring + 0.12)
    x = partials(n, freq * np.array([1.0, 3.93, 9.2]), [1.0, 0.16, 0.035],
                  t0 * np.array([1.0, 0.3, 0.12]), rng, attack=0.002)
    knock_n = samples(0.012)
    knock = filtered_noise(knock_n, band(freq * 2, freq * 6), rng) * np.linspace(1, 0, knock_n) ** 2
    x[:knock_n] += 0.1 * knock / (np.abs(knock).max() + 1e-9)
    return _damp(x, ring, 0.12) / (np.abs(x).max() + 1e-9)


def _formants(freq, peaks):
    def weights(count):
        f = freq * np.arange(1, count + 1)
        w = np.full(count, 0.04)
        for center, width, gain in peaks:
            w += gain * np.exp(-0.5 * (np.log2(f / center) / width) ** 2)
        return w
    return weights


def _ensemble(freq, dur, amps, voices, cents, attack, release, vib_rate, vib_cents, vib_delay, name):
    rng = _seed(name, freq, dur)
    n = samples(dur + release)
    out = np.zeros(n)
    detunes = np.linspace(-cents, cents, voices) if voices > 1 else [0.0]
    for d in detunes:
        table = _table(amps, rng.uniform(0, 2 * np.pi, len(amps)))
        f = freq * 2 ** ((d + rng.uniform(-1, 1)) / 1200.0)
        rate = vib_rate * rng.uniform(0.9, 1.1)
        out += _play_table(table, _vibrato_phase(n, f, rate, vib_cents, vib_delay, rng))
    env = adsr(n, attack, 0.0, 1.0, release, hold=dur)
    return out * env / voices


def _harmonic_count(freq, limit):
    return max(1, min(60, int(limit / freq)))


@_cached
def choir(freq, dur, attack=0.8):
    """Soft 'ooh' choir pad: a dark, formant-shaped ensemble with slow
    vibrato."""
    k = _harmonic_count(freq, 6000)
    kk = np.arange(1, k + 1)
    formants = _formants(freq, [(380, 0.45, 1.0), (800, 0.4, 0.35), (2400, 0.35, 0.05)])(k)
    amps = formants / kk ** 1.1 / (1 + (freq * kk / 2200.0) ** 4)
    x = _ensemble(freq, dur, amps, 3, 8, attack, 1.4, 4.8, 7, 0.0, "choir")
    x += 0.012 * _breath(x.shape[0], _seed("breath", freq, dur)) * adsr(x.shape[0], attack, 0, 1, 1.4, hold=dur)
    return x / (np.abs(x).max() + 1e-9)


@functools.lru_cache(maxsize=None)
def _breath_bed():
    return filtered_noise(samples(30.0), band(300, 2500), np.random.default_rng(3))


def _breath(n, rng):
    """n samples of soft breath noise, cut from one long shared take."""
    bed = _breath_bed()
    if n >= bed.shape[0]:
        return filtered_noise(n, band(300, 2500), rng)
    start = int(rng.integers(0, bed.shape[0] - n))
    return bed[start:start + n] / (np.abs(bed).max() + 1e-9)


@_cached
def flute(freq, dur):
    """Wooden flute: nearly pure, breathy, with a gentle delayed vibrato."""
    rng = _seed("flute", freq, dur)
    release = 0.14
    n = samples(dur + release)
    amps = [1.0, 0.3, 0.1, 0.05, 0.022, 0.01]
    k = min(len(amps), _harmonic_count(freq, 12000))
    tone = _play_table(_table(amps[:k], np.zeros(k)), _vibrato_phase(n, freq, 5.1, 9, 0.3, rng))
    env = adsr(n, 0.07, 0.0, 1.0, release, hold=dur)
    breath = filtered_noise(n, lambda f: np.exp(-0.5 * ((f - freq) / (0.35 * freq)) ** 2)
                            + 0.06 * band(2500, 7000, order=3)(f), rng)
    breath /= np.abs(breath).max() + 1e-9
    t = times(n)
    chiff = (1 - np.exp(-t / 0.004)) * np.exp(-t / 0.02)
    x = tone * env + breath * (0.05 * env + 0.2 * chiff)
    return x / (np.abs(x).max() + 1e-9)


@_cached
def bass(freq, dur):
    """Soft sustained bass (bowed, with the bow noise left out)."""
    k = _harmonic_count(freq, 2500)
    kk = np.arange(1, min(12, k) + 1)
    amps = 1.0 / kk ** 1.7
    amps[1:2] *= 1.3
    x = _ensemble(freq, dur, amps, 2, 3, 0.09, 0.45, 4.5, 3, 0.3, "bass")
    return x / (np.abs(x).max() + 1e-9)


INSTRUMENTS = {
    "harp": harp, "pizz": pizz, "celesta": celesta, "bell": bell, "marimba": marimba,
    "choir": choir, "flute": flute, "bass": bass,
}
