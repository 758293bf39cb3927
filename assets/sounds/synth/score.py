"""Writing music down: note lines, chord charts, arpeggios, pads and bass
lines placed on tracks of a piece, and the rendering of a piece into a
stereo buffer on the synthesizer; synth.fluid plays the same pieces on
sampled instruments.

Note lines are written as `A4:1 D5 E5 | F5:2 E5:1`: a note name with its
length in beats (kept until changed), `r` for a rest, `~` to lengthen the
previous note, `(D4 F4 A4)` for a chord and `@0.7` after a token for its
velocity. Bars are separated by `|` and must add up to the bar length.
Chord charts are written as `Dm | C | Bb:2 A:1 | Gm/Bb`."""
import itertools
import re

import numpy as np

from .core import SR, fade, hz, midi, mix_into, pan_gains, rng_for, samples
from .instruments import INSTRUMENTS
from .space import reverb

QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "sus2": (0, 2, 7), "sus4": (0, 5, 7), "add9": (0, 4, 7, 14),
    "madd9": (0, 3, 7, 14), "dim": (0, 3, 6), "m7b5": (0, 3, 6, 10), "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9), "7sus4": (0, 5, 7, 10),
}
_CHORD_RE = re.compile(r"^([A-G][#b]?)(maj7|m7b5|madd9|add9|sus2|sus4|7sus4|dim|m7|m6|m|7|6|)(?:/([A-G][#b]?))?$")


class Chord:
    def __init__(self, text):
        m = _CHORD_RE.match(text)
        if not m:
            raise ValueError("bad chord %r" % text)
        root, quality, bass = m.groups()
        self.name = text
        self.root = midi(root + "0") % 12
        self.intervals = QUALITIES[quality]
        self.bass = midi(bass + "0") % 12 if bass else self.root
        self.classes = sorted({(self.root + i) % 12 for i in self.intervals})

    def tones(self, low, high):
        """Every chord tone between two MIDI numbers, ascending."""
        return [m for m in range(low, high + 1) if m % 12 in self.classes]

    def lowest(self, pitch_class, low):
        return low + (pitch_class - low) % 12

    def interval_class(self, semitones):
        return (self.root + semitones) % 12


def parse_chart(text, beats_per_bar):
    """'Dm | C | Bb:2 A:1' -> [(start beat, Chord, beats)]."""
    out = []
    beat = 0.0
    for bar in text.split("|"):
        items = bar.split()
        if not items:
            continue
        given = [float(i.split(":")[1]) if ":" in i else None for i in items]
        rest = beats_per_bar - sum(g for g in given if g is not None)
        free = sum(1 for g in given if g is None)
        for item, g in zip(items, given):
            length = g if g is not None else rest / free
            out.append((beat, Chord(item.split(":")[0]), length))
            beat += length
    return out


def parse_line(text, beats_per_bar):
    """A note line -> [(start beat, [MIDI numbers] or [] for a rest, beats, velocity)]."""
    out = []
    beat = 0.0
    length = 1.0
    for bar_no, bar in enumerate(text.split("|")):
        tokens = re.findall(r"\([^)]*\)\S*|\S+", bar)
        if not tokens:
            continue
        bar_start = beat
        for token in tokens:
            vel = None
            if "@" in token:
                token, v = token.rsplit("@", 1)
                vel = float(v)
            if ":" in token and not token.endswith(")"):
                token, d = token.rsplit(":", 1)
                length = float(d)
            if token == "~":
                start, pitches, beats, v = out[-1]
                out[-1] = (start, pitches, beats + length, v)
            elif token == "r":
                out.append((beat, [], length, 0.0))
            else:
                names = token.strip("()").split()
                out.append((beat, [midi(n) for n in names], length, vel))
            beat += length
        if abs(beat - bar_start - beats_per_bar) > 1e-6:
            raise ValueError("bar %d of %r lasts %g beats" % (bar_no + 1, text[:40], beat - bar_start))
    return [n for n in out if n[1]]


class Track:
    """One instrument's notes (start beat, MIDI pitch, beats, velocity) with
    its level, place in the stereo field, reverb send, extra ring time for
    struck instruments, legato factor, timing looseness and pitch spread
    across the field; `args` go to the instrument."""

    def __init__(self, piece, instrument, gain_db, pan, send, ring, legato, humanize, spread, args):
        self.piece = piece
        self.name = instrument
        self.gain_db = gain_db
        self.gain = 10 ** (gain_db / 20)
        self.pan = pan
        self.send = send
        self.ring = ring
        self.legato = legato
        self.humanize = humanize
        self.spread = spread
        self.args = args
        self.notes = []

    def _bar(self, bar):
        return bar * self.piece.beats_per_bar

    def add(self, beat, pitch, beats, vel=0.8):
        self.notes.append((beat, pitch, beats, vel))

    def roll(self, beat, names, step, beats, vel=0.7):
        """Notes one after another `step` beats apart, each ringing `beats`."""
        for i, name in enumerate(names.split()):
            self.add(beat + i * step, midi(name), beats, vel)

    def line(self, bar, text, vel=0.8, transpose=0):
        start = self._bar(bar)
        for beat, pitches, beats, v in parse_line(text, self.piece.beats_per_bar):
            accent = 1.08 if beat % self.piece.beats_per_bar == 0 else 1.0
            for p in pitches:
                self.add(start + beat, p + transpose, beats, (v if v is not None else vel) * accent)

    def arp(self, bar, chart, pattern, step, low, high=None, vel=0.7, accent=1.15):
        """Broken chords: `pattern` indexes the chord's ladder, which starts
        at its bass note at or above `low` and climbs through chord tones."""
        high = high or low + 30
        start = self._bar(bar)
        for c_beat, chord, c_len in parse_chart(chart, self.piece.beats_per_bar):
            first = chord.lowest(chord.bass, low)
            ladder = [first] + [m for m in chord.tones(first + 1, high)]
            count = int(round(c_len / step))
            for i in range(count):
                idx = pattern[i % len(pattern)]
                if idx is None:
                    continue
                p = ladder[min(idx, len(ladder) - 1)]
                v = vel * (accent if i == 0 else 1.0)
                self.add(start + c_beat + i * step, p, step, v)

    def pads(self, bar, chart, low, high, voices=3, vel=0.6, hold=1.0):
        """Sustained chords, voice-led from one to the next."""
        start = self._bar(bar)
        prev = None
        for c_beat, chord, c_len in parse_chart(chart, self.piece.beats_per_bar):
            prev = _voice(chord, low, high, voices, prev)
            for p in prev:
                self.add(start + c_beat, p, c_len * hold, vel)

    def bass_line(self, bar, chart, pattern, low, vel=0.8):
        """`pattern`: (beat offset, degree, beats) with degree 'R', '5', '8'
        or '3' (of the chord, from its bass note for 'R')."""
        start = self._bar(bar)
        for c_beat, chord, c_len in parse_chart(chart, self.piece.beats_per_bar):
            root = chord.lowest(chord.bass, low)
            for off, degree, beats in pattern:
                if off >= c_len - 1e-6:
                    continue
                if degree == "R":
                    p = root
                elif degree == "8":
                    p = root + 12
                else:
                    semis = {"5": 7, "3": chord.intervals[1]}[degree]
                    p = chord.lowest(chord.interval_class(semis), root)
                self.add(start + c_beat + off, p, min(beats, c_len - off), vel)

    def hits(self, bar, text, pitch, step, vel=0.7):
        """Percussion: 'x.x.X...' with one character per step (X accented);
        `pitch` is a MIDI number that tunes the drum or brightens the shaker."""
        start = self._bar(bar)
        for i, ch in enumerate(text.replace(" ", "").replace("|", "")):
            if ch in "xX":
                self.add(start + i * step, pitch, step, vel * (1.3 if ch == "X" else 1.0))


def _voice(chord, low, high, voices, prev):
    pitches = chord.tones(low, high)
    essential = {chord.root, chord.interval_class(chord.intervals[1])}
    best, best_cost = None, None
    for combo in itertools.combinations(pitches, voices):
        classes = {p % 12 for p in combo}
        if not essential <= classes or len(classes) < min(voices, len(chord.classes)):
            continue
        if combo[-1] - combo[0] > 16:
            continue
        if prev:
            cost = sum(abs(a - b) for a, b in zip(combo, prev))
        else:
            cost = abs(sum(combo) / voices - (low + high) / 2)
        if best_cost is None or cost < best_cost:
            best, best_cost = combo, cost
    if best is None:
        raise ValueError("no voicing of %s in %d..%d" % (chord.name, low, high))
    return best


class Piece:
    def __init__(self, name, bpm, beats_per_bar, bars):
        self.name = name
        self.spb = 60.0 / bpm
        self.beats_per_bar = beats_per_bar
        self.bars = bars
        self.tracks = []

    def track(self, instrument, gain_db=0.0, pan=0.0, send=0.3, ring=0.0, legato=1.0,
              humanize=0.006, spread=0.0, **args):
        t = Track(self, instrument, gain_db, pan, send, ring, legato, humanize, spread, args)
        self.tracks.append(t)
        return t

    def length(self):
        return samples(self.bars * self.beats_per_bar * self.spb)

    def render(self, rt60=2.4):
        """The piece on the synthesizer (for effects and jingles) as a
        stereo buffer, with its ring-out; music plays through synth.fluid."""
        n = self.length() + samples(max(self._ring_out(), 0.0))
        dry = np.zeros((2, n))
        send = np.zeros(n)
        rng = rng_for(self.name)
        for tr in self.tracks:
            # a track without spread sits at one place: mix it in mono
            buf = np.zeros((2 if tr.spread else 1, n))
            for beat, pitch, beats, vel in tr.notes:
                at = max(beat * self.spb + rng.normal(0, tr.humanize), 0.0)
                dur = beats * self.spb * tr.legato + tr.ring
                note = INSTRUMENTS[tr.name](hz(pitch), dur, **tr.args)
                amp = tr.gain * vel * (1 + rng.normal(0, 0.04))
                start = int(round(at * SR))
                if tr.spread:
                    left, right = pan_gains(float(np.clip(tr.pan + tr.spread * (pitch - 64) / 24.0, -1, 1)))
                    mix_into(buf[:1], note * (amp * left), start)
                    mix_into(buf[1:], note * (amp * right), start)
                else:
                    mix_into(buf, note * amp, start)
            if tr.spread:
                dry += buf
                mono = buf[0] + buf[1]
            else:
                left, right = pan_gains(tr.pan)
                dry[0] += buf[0] * left
                dry[1] += buf[0] * right
                mono = buf[0] * (left + right)
            if tr.send:
                send += mono * (0.5 * tr.send)
        wet = reverb(send, rt60)
        out = np.pad(dry, ((0, 0), (0, wet.shape[1] - n))) + wet
        return fade(out, 0.001, 0.05)

    def _ring_out(self):
        """Seconds the last note sounds past the end of the last bar."""
        end = self.bars * self.beats_per_bar * self.spb
        last = 0.0
        for tr in self.tracks:
            for beat, _, beats, _ in tr.notes:
                last = max(last, beat * self.spb + beats * self.spb * tr.legato + tr.ring + 1.5)
        return last - end
