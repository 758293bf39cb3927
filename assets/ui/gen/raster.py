"""Rasterising part of a picture while it is being made, for effects done in numpy."""
import subprocess

import numpy as np


def rasterize(svg_text, w, h):
    """Renders an SVG document to a straight-alpha RGBA uint8 array of shape (h, w, 4)."""
    png = subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h)], input=svg_text.encode(),
                         stdout=subprocess.PIPE, check=True).stdout
    raw = subprocess.run(["convert", "png:-", "-depth", "8", "rgba:-"], input=png,
                         stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(raw, np.uint8).reshape(h, w, 4)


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
