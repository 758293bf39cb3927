"""Playing a piece on sampled instruments: the piece is written as a
standard MIDI file and rendered by FluidSynth with a General MIDI
soundfont, its reverb and chorus, into a float WAV.

A loop is rendered once with its ring-out, and the ring-out is folded back
onto the start: what sounds past the last bar sounds again under the
first, exactly as when the music repeats, so the join is seamless."""
import os
import subprocess
import tempfile

import numpy as np

from . import midi
from .core import SR, rng_for
from .master import loudness
from .score import Piece

SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
DRUMS = 9

# the instruments a score may name: (bank, General MIDI program)
INSTRUMENTS = {
    "harpsichord": (0, 6), "celesta": (0, 8), "glockenspiel": (0, 9), "music_box": (0, 10),
    "marimba": (0, 12), "bell": (0, 14), "organ": (0, 19), "violin": (0, 40), "viola": (0, 41),
    "cello": (0, 42), "contrabass": (0, 43), "tremolo": (0, 44), "pizz": (0, 45), "harp": (0, 46),
    "timpani": (0, 47), "strings": (0, 48), "slow_strings": (0, 49), "choir": (0, 52), "oohs": (0, 53),
    "horn": (0, 60), "oboe": (0, 68), "english_horn": (0, 69), "bassoon": (0, 70), "clarinet": (0, 71),
    "flute": (0, 73), "recorder": (0, 74),
    # percussion kits: a track's pitches are the kit's keys (GM drum map)
    "brush_kit": (128, 40), "orchestra_kit": (128, 48),
}

# How loud each instrument of the soundfont plays the same phrase
# (render.py --levels measures them): a track's gain is heard relative to
# this, so a score's levels mean the same whatever plays them. Struck and
# plucked notes die away, so the gated measure hears them quieter than
# they stand out; they are evened out by half the difference only.
LEVELS = {
    "harpsichord": -31.1, "celesta": -30.0, "glockenspiel": -29.3, "music_box": -27.6, "marimba": -32.5,
    "bell": -24.6, "organ": -27.0, "violin": -23.4, "viola": -23.3, "cello": -22.3, "contrabass": -25.1,
    "tremolo": -26.1, "pizz": -28.4, "harp": -24.0, "timpani": -29.5, "strings": -16.7, "slow_strings": -27.5,
    "choir": -26.2, "oohs": -26.7, "horn": -20.3, "oboe": -24.5, "english_horn": -24.4, "bassoon": -26.2,
    "clarinet": -24.7, "flute": -25.3, "recorder": -24.0,
}
STRUCK = {"harpsichord", "celesta", "glockenspiel", "music_box", "marimba", "bell", "pizz", "harp", "timpani"}
REFERENCE_LEVEL = -25.0

# General MIDI drum keys the soft percussion uses
KEYS = {
    "lo_bongo": 61, "mute_conga": 62, "lo_conga": 64, "maracas": 70, "wood_hi": 76, "wood_lo": 77,
    "triangle": 81, "shaker": 82,
}

# FluidSynth's room: a warm hall by default; a piece may change any of it
HALL = {"room": 0.78, "damp": 0.45, "width": 0.9, "level": 0.85}
CHORUS = {"voices": 3, "level": 1.2, "speed": 0.25, "depth": 6.0}
# ensembles get a touch of chorus unless their track says otherwise
CHORUS_SEND = {"strings": 0.25, "slow_strings": 0.3, "tremolo": 0.25, "choir": 0.3, "oohs": 0.3}
RING_OUT = 6.0
GAIN = 0.3


def evened(name):
    """dB a track of instrument `name` is raised by to sound as loud as the
    others at the same gain."""
    if name not in LEVELS:
        return 0.0
    lift = REFERENCE_LEVEL - LEVELS[name]
    return lift / 2 if name in STRUCK else lift


def measure_level(name):
    """Integrated loudness of a dry arpeggio (velocity 0.7, a beat a note
    at 90 a minute) played by instrument `name` in its usual register."""
    p = Piece("level-" + name, bpm=90, beats_per_bar=4, bars=4)
    t = p.track(name, send=0.0, humanize=0.0)
    base = 36 if name == "contrabass" else 48 if name in ("cello", "bassoon", "pizz", "timpani") else 60
    for i, step in enumerate([0, 4, 7, 12, 7, 4, 0, 4, 7, 12, 7, 4, 0, 7, 4, 0]):
        t.add(i, base + step, 1, 0.7)
    return loudness(render(p, loop=False, hall={"level": 0.0}))


def _cc(value):
    return int(np.clip(round(value), 0, 127))


def _channels(piece):
    """One channel per track, the drum channel kept for the kits."""
    free = [c for c in range(16) if c != DRUMS]
    out = []
    for tr in piece.tracks:
        if INSTRUMENTS[tr.name][0] == 128:
            out.append(DRUMS)
        else:
            if not free:
                raise ValueError("%s: more than 15 melodic tracks" % piece.name)
            out.append(free.pop(0))
    return out


def events(piece, loop=True, only=None, repeats=1):
    """The piece as MIDI tracks [(tick, message)] and the tick it ends.
    Levels: the track's gain sets its volume (a soundfont's volume
    controller attenuates by 40 log10(cc/127) dB), a note's velocity its
    loudness and brightness. Timing is loosened by each track's
    `humanize` (seconds); in a loop a note pushed before the start sounds
    at the end instead. `repeats` plays the piece that many times in a
    row, each time alike (to hear how a loop repeats)."""
    rng = rng_for(piece.name)
    tpb = midi.TICKS_PER_BEAT
    length = piece.bars * piece.beats_per_bar * tpb
    gains = [tr.gain_db + evened(tr.name) for tr in piece.tracks]
    top = max(gains)
    tracks = []
    last = length * repeats
    channels = _channels(piece)
    if channels.count(DRUMS) > 1:
        raise ValueError("%s: one percussion track at most (it has the drum channel)" % piece.name)
    for i, (tr, ch, gain) in enumerate(zip(piece.tracks, channels, gains)):
        chorus = tr.args.get("chorus", CHORUS_SEND.get(tr.name, 0.0))
        ev = [(0, midi.track_name(tr.name)), (0, midi.program(ch, INSTRUMENTS[tr.name][1]))]
        for number, value in ((7, 127 * 10 ** ((gain - top) / 40)), (10, 64 + 63 * tr.pan),
                              (91, 127 * tr.send), (93, 127 * chorus)):
            ev.append((0, midi.control(ch, number, _cc(value))))
        notes = []
        for beat, pitch, beats, vel in tr.notes:
            shift = rng.normal(0, tr.humanize) / piece.spb if tr.humanize else 0.0
            on = int(round((beat + shift) * tpb))
            off = on + max(1, int(round((beats * tr.legato + tr.ring / piece.spb) * tpb)))
            if on < 0:
                if loop:
                    on, off = on + length, off + length
                else:
                    on, off = 0, off - on
            notes.append((on, off, pitch, int(np.clip(round(127 * np.sqrt(max(vel, 0.0))), 1, 127))))
        if only is None or only == i:
            for r in range(repeats):
                for on, off, pitch, velocity in notes:
                    ev += [(on + r * length, midi.note_on(ch, pitch, velocity)),
                           (off + r * length, midi.note_off(ch, pitch))]
                    last = max(last, off + r * length)
        tracks.append(ev)
    return tracks, last + int(RING_OUT / piece.spb * tpb)


def _read_float_wav(path):
    with open(path, "rb") as f:
        data = f.read()
    # FluidSynth writes IEEE float WAV; find the data chunk
    pos = 12
    channels = 2
    while pos < len(data):
        kind, size = data[pos:pos + 4], int.from_bytes(data[pos + 4:pos + 8], "little")
        if kind == b"fmt ":
            channels = int.from_bytes(data[pos + 10:pos + 12], "little")
        if kind == b"data":
            pcm = np.frombuffer(data[pos + 8:pos + 8 + size], dtype="<f4")
            return pcm.reshape(-1, channels).T.astype(np.float64)
        pos += 8 + size + (size & 1)
    raise ValueError("%s: no data chunk" % path)


def render(piece, loop=True, hall=None, chorus=None, only=None, repeats=1):
    """The piece played through FluidSynth as a stereo buffer: a loop is
    exactly the piece's length with its ring-out folded onto the start,
    unless it is played `repeats` times in a row; otherwise the piece and
    its ring-out. `only` plays one track alone (for balancing)."""
    room = dict(HALL, **(hall or {}))
    cho = dict(CHORUS, **(chorus or {}))
    tracks, end = events(piece, loop, only, repeats)
    with tempfile.TemporaryDirectory(prefix="umbravale-music-") as tmp:
        mid = os.path.join(tmp, "piece.mid")
        wav = os.path.join(tmp, "piece.wav")
        midi.write(mid, 60.0 / piece.spb, piece.beats_per_bar, tracks, end)
        settings = {
            "synth.sample-rate": SR, "synth.gain": GAIN, "synth.polyphony": 512,
            "synth.reverb.active": 1, "synth.reverb.room-size": room["room"],
            "synth.reverb.damp": room["damp"], "synth.reverb.width": 100 * room["width"],
            "synth.reverb.level": room["level"],
            "synth.chorus.active": 1, "synth.chorus.nr": cho["voices"], "synth.chorus.level": cho["level"],
            "synth.chorus.speed": cho["speed"], "synth.chorus.depth": cho["depth"],
            "audio.file.type": "wav", "audio.file.format": "float",
        }
        cmd = ["fluidsynth", "-q", "-n", "-i", "-F", wav]
        for key, value in settings.items():
            cmd += ["-o", "%s=%s" % (key, value)]
        subprocess.run(cmd + [SOUNDFONT, mid], check=True, stdout=subprocess.DEVNULL)
        x = _read_float_wav(wav)
    if not loop or repeats > 1:
        return x
    n = int(round(piece.bars * piece.beats_per_bar * piece.spb * SR))
    out = x[:, :n].copy()
    if out.shape[1] < n:
        out = np.pad(out, ((0, 0), (0, n - out.shape[1])))
    for start in range(n, x.shape[1], n):
        tail = x[:, start:start + n]
        out[:, :tail.shape[1]] += tail
    return out
