"""Standard MIDI files (format 1), written from lists of timed events.

A song is a tempo, a time signature and tracks; a track is a list of
(tick, message bytes). Only what the music needs: notes, program and
controller changes, tempo, time signature and track names."""
import struct

TICKS_PER_BEAT = 480


def note_on(channel, key, velocity):
    return bytes([0x90 | channel, key, velocity])


def note_off(channel, key):
    return bytes([0x80 | channel, key, 0])


def control(channel, number, value):
    return bytes([0xB0 | channel, number, value])


def program(channel, number):
    return bytes([0xC0 | channel, number])


def meta(kind, data):
    return bytes([0xFF, kind]) + _varlen(len(data)) + data


def track_name(text):
    return meta(0x03, text.encode("ascii", "replace"))


def tempo(bpm):
    return meta(0x51, struct.pack(">I", int(round(60e6 / bpm)))[1:])


def time_signature(beats, unit=4):
    return meta(0x58, bytes([beats, unit.bit_length() - 1, 24, 8]))


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def _order(message):
    """At one tick: note-offs first, then set-up (meta, program,
    controllers), then note-ons, so a repeated key is not cut short and a
    note starts with its channel ready."""
    status = message[0] & 0xF0
    if status == 0x80:
        return 0
    if status == 0x90:
        return 2
    return 1


def _chunk(events, end_tick):
    body = bytearray()
    now = 0
    for tick, message in sorted(events, key=lambda e: (e[0], _order(e[1]))):
        if tick < 0:
            raise ValueError("event before the start: tick %d" % tick)
        body += _varlen(tick - now) + message
        now = tick
    body += _varlen(max(0, end_tick - now)) + meta(0x2F, b"")
    return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def write(path, bpm, beats_per_bar, tracks, end_tick):
    """Write a format-1 file: a conductor track, then `tracks`, each a
    list of (tick, message); every track ends at `end_tick`, so a player
    keeps going (and the reverb rings) until then."""
    conductor = [(0, tempo(bpm)), (0, time_signature(beats_per_bar))]
    chunks = [_chunk(conductor, end_tick)] + [_chunk(t, end_tick) for t in tracks]
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS_PER_BEAT))
        for c in chunks:
            f.write(c)
