"""The list of every sound the game plays. Sound modules register their
render functions with @sound; the build renders what the list holds."""
SOUNDS = {}


class Entry:
    def __init__(self, path, render, lufs, loop, purpose):
        self.path = path
        self.render = render
        self.lufs = lufs
        self.loop = loop
        self.purpose = purpose


def sound(path, lufs, purpose, loop=False):
    """Register a function returning a float array (n, or 2 x n for
    stereo) as the sound at data path `path`."""
    def register(fn):
        if path in SOUNDS:
            raise ValueError("%s registered twice" % path)
        SOUNDS[path] = Entry(path, fn, lufs, loop, purpose)
        return fn
    return register
