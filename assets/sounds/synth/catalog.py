"""The list of every sound the game plays. Sound modules register their
render functions with @sound (effects) or @music (scores played on
sampled instruments); the build renders what the list holds."""
from .fluid import render as play

SOUNDS = {}
# every music track is brought to this integrated loudness (LUFS)
MUSIC_LUFS = -16


class Entry:
    def __init__(self, path, render, lufs, loop, purpose, piece=None, hall=None):
        self.path = path
        self.render = render
        self.lufs = lufs
        self.loop = loop
        self.purpose = purpose
        self.piece = piece
        self.hall = hall


def sound(path, lufs, purpose):
    """Register a function returning a float array (n, or 2 x n for
    stereo) as the sound at data path `path`."""
    def register(fn):
        if path in SOUNDS:
            raise ValueError("%s registered twice" % path)
        SOUNDS[path] = Entry(path, fn, lufs, False, purpose)
        return fn
    return register


def music(path, purpose, lufs=MUSIC_LUFS, **room):
    """Register a function returning a score (a synth.score.Piece) as a
    looping track at `path`, played on sampled instruments; `room` changes
    FluidSynth's reverb (room, damp, width, level)."""
    def register(fn):
        if path in SOUNDS:
            raise ValueError("%s registered twice" % path)
        SOUNDS[path] = Entry(path, lambda: play(fn(), hall=room), lufs, True, purpose, piece=fn,
                             hall=room)
        return fn
    return register
