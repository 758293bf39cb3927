"""Where a front piece must reach to hide a chosen share of a listed object.

A front piece that hides a candidate by a fixed number of pixels drifts out of
the fair range whenever the candidate is redrawn or moved; instead the piece
asks for the screen line beyond which the wanted share of the candidate's
opaque pixels lies, measured on the candidate as it is rendered. It is asked
while the front piece is drawn, so writing the level files renders nothing.
"""
import threading

import numpy as np

import art

OPAQUE = 150 / 255
_cache = {}
_lock = threading.Lock()


def _opaque_pixels(scene, key):
    with _lock:
        if key in _cache:
            return _cache[key]
    piece = next(p for p in scene.pieces if p.key == key)
    s, r = scene.piece_svg(piece)
    a = art.render_rgba(s.text(1))[..., 3]
    ys, xs = np.nonzero(a >= OPAQUE)
    found = (ys + piece.y - r + 0.5, xs + piece.x - r + 0.5)
    with _lock:
        _cache[key] = found
    return found


def line(scene, key, share, side="bottom"):
    """The screen coordinate (y for top/bottom, x for left/right) past which `share` of the
    candidate's opaque pixels lie on the given side."""
    ys, xs = _opaque_pixels(scene, key)
    v = ys if side in ("top", "bottom") else xs
    q = share if side in ("top", "left") else 1 - share
    return float(np.quantile(v, q))


def box(scene, key):
    """The candidate's opaque box on the screen: x0, y0, x1, y1."""
    ys, xs = _opaque_pixels(scene, key)
    return float(xs.min()), float(ys.min()), float(xs.max()), float(ys.max())
