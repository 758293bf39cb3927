"""Rasterising part of a picture while it is being made, for effects done in numpy."""
import librsvg
import numpy as np


def rasterize(svg_text, w, h):
    """Renders an SVG document to a straight-alpha RGBA uint8 array of shape (h, w, 4)."""
    return librsvg.straight_rgba(librsvg.render(svg_text, w, h))


def displace(rgba, dx, dy):
    """feDisplacementMap: each pixel takes the one (dx, dy) pixels away (rounded); outside
    the picture it is transparent."""
    h, w = rgba.shape[:2]
    ys, xs = np.mgrid[0:h, 0:w]
    sx = np.rint(xs + dx).astype(int)
    sy = np.rint(ys + dy).astype(int)
    inside = (sx >= 0) & (sx < w) & (sy >= 0) & (sy < h)
    out = np.zeros_like(rgba)
    out[inside] = rgba[sy[inside], sx[inside]]
    return out
