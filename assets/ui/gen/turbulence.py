"""SVG's feTurbulence (fractalNoise, no stitching) in numpy, value for value as librsvg
makes it, so a picture can apply the same wobble itself where the filter is too slow."""
import functools

import numpy as np

_M, _A, _Q, _R = 2147483647, 16807, 127773, 2836


def _next(seed):
    r = _A * (seed % _Q) - _R * (seed // _Q)
    return r + _M if r <= 0 else r


@functools.lru_cache(maxsize=None)
def _lattice(seed):
    """The permutation and the four channels' gradients the filter derives from its seed."""
    if seed <= 0:
        seed = -(seed % (_M - 1)) + 1
    seed = min(seed, _M - 1)
    grad = np.zeros((4, 514, 2))
    for k in range(4):
        for i in range(256):
            for j in range(2):
                seed = _next(seed)
                grad[k, i, j] = ((seed % 512) - 256) / 256
            grad[k, i] /= np.hypot(grad[k, i, 0], grad[k, i, 1])
    sel = list(range(256))
    for i in range(255, 0, -1):
        seed = _next(seed)
        j = seed % 256
        sel[i], sel[j] = sel[j], sel[i]
    sel = np.array(sel + sel + sel[:2])
    grad[:, 256:] = grad[:, :258]
    return sel, grad


def _cells(v):
    """Along one axis: the lattice cell of every pixel as (first cell, run length of each
    cell), and the pixel's place in its cell."""
    t = v + 4096
    i = t.astype(np.int64)
    first, runs = np.unique(i, return_counts=True)
    return first, runs, t - i


def _spread(cell_values, rows, columns):
    """A value per (row cell, column cell) -> a value per pixel."""
    return np.repeat(np.repeat(cell_values, rows, axis=0), columns, axis=1)


def _noise2(sel, g, vx, vy):
    """The filter's 2D noise at the pixels of row coordinates vy and column coordinates vx.
    The gradients only change from cell to cell, so they are looked up once per cell and
    spread over its pixels; the arithmetic per pixel is the filter's, in its order."""
    cx, runs_x, rx0 = _cells(vx)
    cy, runs_y, ry0 = _cells(vy)
    rx0, ry0 = rx0[None, :], ry0[:, None]
    bx0, by0 = cx & 255, cy & 255
    bx1, by1 = (bx0 + 1) & 255, (by0 + 1) & 255
    rx1, ry1 = rx0 - 1, ry0 - 1
    i, j = sel[bx0][None, :], sel[bx1][None, :]
    b00, b10, b01, b11 = sel[i + by0[:, None]], sel[j + by0[:, None]], sel[i + by1[:, None]], sel[j + by1[:, None]]

    def grad(b, axis):
        return _spread(g[b, axis], runs_y, runs_x)
    sx = rx0 * rx0 * (3 - 2 * rx0)
    sy = ry0 * ry0 * (3 - 2 * ry0)
    u = rx0 * grad(b00, 0) + ry0 * grad(b00, 1)
    a = u + sx * (rx1 * grad(b10, 0) + ry0 * grad(b10, 1) - u)
    u = rx0 * grad(b01, 0) + ry1 * grad(b01, 1)
    b = u + sx * (rx1 * grad(b11, 0) + ry1 * grad(b11, 1) - u)
    return a + sy * (b - a)


@functools.lru_cache(maxsize=4)
def fractal_noise(w, h, freq, octaves, seed, density=1, channels=(0, 1, 2, 3)):
    """The filter's channels (uint8, shape (h, w, len(channels))) for a w x h device-pixel
    area whose pixel (x, y) lies at user point (x, y) / density."""
    sel, grad = _lattice(seed)
    xs = np.arange(w, dtype=float) / density
    ys = np.arange(h, dtype=float) / density
    out = np.zeros((h, w, len(channels)))
    for c, k in enumerate(channels):
        vx, vy, ratio = xs * freq, ys * freq, 1.0
        for _ in range(octaves):
            out[..., c] += _noise2(sel, grad[k], vx, vy) / ratio
            vx, vy, ratio = vx * 2, vy * 2, ratio * 2
    noise = (np.clip((out * 255 + 255) / 2, 0, 255) + 0.5).astype(np.uint8)
    noise.flags.writeable = False
    return noise
