"""Procedural detail maps (numpy): fractal noise, paper fibres, velvet nap, wood grain.

Each map is returned as a float array in about -1..1; `overlay` turns it into an RGBA
image that darkens where the map is negative and lightens where it is positive, so one
picture laid over a flat fill gives it texture."""
import base64

import numpy as np

from . import png


def _smooth_resize(a, h, w):
    """Bilinear upsampling of a small grid to (h, w) with smoothstep weights."""
    gh, gw = a.shape
    ys = np.linspace(0, gh - 1.0001, h)
    xs = np.linspace(0, gw - 1.0001, w)
    y0 = ys.astype(int)
    x0 = xs.astype(int)
    fy = ys - y0
    fx = xs - x0
    fy = fy * fy * (3 - 2 * fy)
    fx = fx * fx * (3 - 2 * fx)
    # Along x once per grid row, then between the two rows each output row lies on: the
    # same arithmetic as interpolating every pixel's four corners, for a fraction of the gathers.
    rows = a[:, x0] + (a[:, x0 + 1] - a[:, x0]) * fx[None, :]
    top = rows[y0]
    return top + (rows[y0 + 1] - top) * fy[:, None]


def fbm(w, h, seed, base=4, octaves=5, gain=0.55, stretch=(1.0, 1.0)):
    """Fractal value noise; stretch (sx, sy) > 1 elongates features along that axis."""
    rng = np.random.default_rng(seed)
    out = np.zeros((h, w))
    amp = 1.0
    total = 0.0
    for o in range(octaves):
        cells = base * (2 ** o)
        gw = max(2, int(cells * w / max(w, h) / stretch[0]) + 2)
        gh = max(2, int(cells * h / max(w, h) / stretch[1]) + 2)
        out += amp * _smooth_resize(rng.standard_normal((gh, gw)), h, w)
        total += amp
        amp *= gain
    out /= total
    return out / (np.abs(out).max() + 1e-9)


def grain(w, h, seed):
    """Per-pixel speckle."""
    rng = np.random.default_rng(seed)
    return rng.standard_normal((h, w)).clip(-2.5, 2.5) / 2.5


def paper(w, h, seed):
    blotch = fbm(w, h, seed, base=3, octaves=5)
    fibre = fbm(w, h, seed + 1, base=10, octaves=3, stretch=(6.0, 0.6))
    return (0.55 * blotch + 0.3 * fibre + 0.15 * grain(w, h, seed + 2)).clip(-1, 1)


def velvet(w, h, seed):
    return (0.6 * fbm(w, h, seed, base=2, octaves=4) + 0.4 * grain(w, h, seed + 3)).clip(-1, 1)


def wood(w, h, seed, rings=14.0):
    yy = np.linspace(0, 1, h)[:, None]
    warp = fbm(w, h, seed, base=3, octaves=4, stretch=(8.0, 1.0))
    lines = np.sin((yy * rings + warp * 1.6) * 2 * np.pi)
    fine = fbm(w, h, seed + 5, base=16, octaves=2, stretch=(12.0, 0.5))
    return (0.55 * lines + 0.35 * fine + 0.1 * grain(w, h, seed + 7)).clip(-1, 1)


def stone(w, h, seed):
    return (0.7 * fbm(w, h, seed, base=5, octaves=6, gain=0.6) + 0.3 * grain(w, h, seed + 9)).clip(-1, 1)


def overlay(m, dark=0.5, light=0.35, dark_rgb=(20, 8, 0), light_rgb=(255, 246, 220)):
    """RGBA overlay of a detail map: dark_rgb where m < 0, light_rgb where m > 0."""
    h, w = m.shape
    img = np.zeros((h, w, 4), dtype=np.uint8)
    neg = m < 0
    img[neg, 0:3] = dark_rgb
    img[~neg, 0:3] = light_rgb
    alpha = np.where(neg, -m * dark, m * light)
    img[..., 3] = (alpha.clip(0, 1) * 255).astype(np.uint8)
    return img


def data_uri(rgba):
    return "data:image/png;base64," + base64.b64encode(png.encode(rgba)).decode("ascii")
