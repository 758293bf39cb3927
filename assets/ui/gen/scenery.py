"""Painted vale scenery for full-screen pictures: skies, moon, ridges, forests, the manor,
cottages, water, fog, lanterns and a painterly finish. Far layers take the sky's colour
(atmospheric depth); the moon is the one light, candles the warm accents."""
import math
import random

import numpy as np

from . import raster, tex, turbulence
from .kit import CANDLE, glow, moon
from .svg import Svg, current_raster_density, f, merge_blur_runs, poly_d


def noise1d(n, seed, octaves=5, base=3):
    rng = np.random.default_rng(seed)
    out = np.zeros(n)
    amp, tot = 1.0, 0.0
    xs = np.linspace(0, 1, n)
    for o in range(octaves):
        k = base * 2 ** o
        pts = rng.standard_normal(k + 2)
        out += amp * np.interp(xs * k, np.arange(k + 2), pts)
        tot += amp
        amp *= 0.5
    return out / tot


def sky(s, w, h, stops):
    g = s.lin(stops, 0, 0, 0, h, user=True)
    s.add(f'<rect width="{w}" height="{h}" fill="{g}"/>')


def stars(s, w, y1, seed, count=140, y0=0):
    rng = random.Random(seed)
    for _ in range(count):
        x, y = rng.uniform(0, w), y0 + (y1 - y0) * rng.random() ** 1.6
        r = rng.choice([0.5, 0.6, 0.7, 0.8, 1.0, 1.3])
        op = rng.uniform(0.35, 0.95) * (1 - (y - y0) / (y1 - y0) * 0.6)
        s.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#f4f0ff" opacity="{f(op)}"/>')
        if r > 1.1:
            glow(s, x, y, 5, 5, "#dcd6ff", 0.35)


def clouds(s, w, seed, bands, color="#3a3260", rim="#b9b4e0"):
    """bands: list of (y, height, opacity). Wisps of cloud, lit on top by the moon."""
    rng = random.Random(seed)
    blur = s.blur(4)
    for y, hh, op in bands:
        x = rng.uniform(-80, 0)
        while x < w + 60:
            rw = rng.uniform(30, 100)
            rh = rng.uniform(3, 8) * hh / 14
            cy = y + rng.uniform(-hh * 1.4, hh * 1.4)
            o = op * rng.uniform(0.4, 1.0)
            s.add(f'<ellipse cx="{f(x)}" cy="{f(cy - rh * 0.4)}" rx="{f(rw)}" ry="{f(rh)}" fill="{rim}" opacity="{f(o * 0.4)}" filter="{blur}"/>')
            s.add(f'<ellipse cx="{f(x + rw * 0.1)}" cy="{f(cy + rh * 0.3)}" rx="{f(rw * 0.95)}" ry="{f(rh * 0.9)}" fill="{color}" opacity="{f(o)}" filter="{blur}"/>')
            x += rw * rng.uniform(0.5, 1.6)


def ridge(s, w, h, y, amp, seed, fill, rough=5, base=3, sharp=False, bottom=None):
    """A ridge line across the picture, filled down to the bottom (or to `bottom`)."""
    n = 160
    nz = noise1d(n, seed, rough, base)
    if sharp:
        nz = -np.abs(nz) * 1.6 + 0.4
    xs = np.linspace(-10, w + 10, n)
    p = [(x, y - amp * v) for x, v in zip(xs, nz)]
    bot = h if bottom is None else bottom
    d = poly_d(p + [(w + 10, bot), (-10, bot)])
    s.path(d, fill=fill)
    return p


def height_at(points, x):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return float(np.interp(x, xs, ys))


def pine(x, y, hgt, rng):
    """Jagged pine silhouette standing at (x, y)."""
    w = hgt * rng.uniform(0.28, 0.36)
    tiers = rng.randint(5, 7)
    left, right = [], []
    for i in range(tiers + 1):
        t = i / tiers
        yy = y - hgt * 0.08 - t * hgt * 0.92
        ww = w * (1 - t) ** 0.9
        left.append((x - ww * rng.uniform(0.85, 1.1), yy))
        left.append((x - ww * 0.45, yy - hgt * 0.05))
        right.append((x + ww * rng.uniform(0.85, 1.1), yy))
        right.append((x + ww * 0.45, yy - hgt * 0.05))
    top = (x, y - hgt)
    trunk = [(x - w * 0.06, y), (x - w * 0.06, y - hgt * 0.1)]
    trunk_r = [(x + w * 0.06, y - hgt * 0.1), (x + w * 0.06, y)]
    return poly_d(trunk + left + [top] + list(reversed(right)) + trunk_r)


def forest(s, points, seed, fill, hmin, hmax, density=0.12, x0=None, x1=None, sink=4):
    rng = random.Random(seed)
    xs = [p[0] for p in points]
    a = xs[0] if x0 is None else x0
    b = xs[-1] if x1 is None else x1
    x = a
    ds = []
    while x < b:
        y = height_at(points, x) + sink
        ds.append(pine(x, y, rng.uniform(hmin, hmax), rng))
        x += rng.uniform(0.4, 1.0) / density
    s.path(" ".join(ds), fill=fill)


def dead_tree(s, x, y, hgt, seed, fill, lean=0.0):
    """Gnarled bare tree from recursive branches, drawn as tapering strokes."""
    rng = random.Random(seed)
    segs = []

    def branch(x0, y0, ang, length, width, depth):
        x1 = x0 + math.cos(ang) * length
        y1 = y0 + math.sin(ang) * length
        mx = (x0 + x1) / 2 + rng.uniform(-length, length) * 0.15
        my = (y0 + y1) / 2 + rng.uniform(-length, length) * 0.15
        segs.append((f"M{f(x0)},{f(y0)} Q{f(mx)},{f(my)} {f(x1)},{f(y1)}", width))
        if depth == 0 or length < 4:
            return
        n = rng.choice([2, 2, 3])
        for _ in range(n):
            branch(x1, y1, ang + rng.uniform(-0.75, 0.75), length * rng.uniform(0.58, 0.78), width * 0.62, depth - 1)

    branch(x, y, -math.pi / 2 + lean, hgt * 0.36, hgt * 0.07, 6)
    for d, wdt in segs:
        s.path(d, stroke=fill, sw=max(0.6, wdt))


def window_light(s, x, y, w, h, op=1.0):
    """A lit window with an arched head and a mullion."""
    glow(s, x + w / 2, y + h / 2, w * 3.5, h * 3, CANDLE[2], 0.35 * op)
    g = s.lin([(0, CANDLE[0]), (1, CANDLE[2])], 0, 0, 0, 1)
    r = w / 2
    d = (f"M{f(x)},{f(y + h)} L{f(x)},{f(y + r)} A{f(r)},{f(r)} 0 0 1 {f(x + w)},{f(y + r)} L{f(x + w)},{f(y + h)} Z")
    s.path(d, fill=g, extra=f'opacity="{f(op)}"')
    if w > 5:
        s.path(f"M{f(x + r)},{f(y + r * 0.6)} L{f(x + r)},{f(y + h)} M{f(x)},{f(y + h * 0.6)} L{f(x + w)},{f(y + h * 0.6)}",
               stroke="#2a1a10", sw=max(0.6, w * 0.1), extra=f'opacity="{f(0.7 * op)}"')


def manor(s, cx, base, scale, fill, lit=True, seed=5, rim=None, foot=0):
    """Gothic manor silhouette: hall, two towers with spires, gables, lit windows. The buildings
    overlap where they meet, so no sky shows between them; `foot` runs the walls on below the
    base, for a manor sunk into ground drawn over it."""
    k = scale
    bottom = base + foot * k
    parts = []
    # main hall, its end walls running into both towers
    parts.append(poly_d([(cx - 70 * k, base), (cx - 70 * k, base - 50 * k), (cx - 60 * k, base - 50 * k),
                         (cx - 30 * k, base - 78 * k), (cx, base - 50 * k), (cx + 30 * k, base - 78 * k),
                         (cx + 60 * k, base - 50 * k), (cx + 64 * k, base - 50 * k), (cx + 64 * k, base)]))
    # left tower
    parts.append(poly_d([(cx - 92 * k, base), (cx - 92 * k, base - 100 * k), (cx - 96 * k, base - 100 * k),
                         (cx - 80 * k, base - 160 * k), (cx - 64 * k, base - 100 * k), (cx - 68 * k, base - 100 * k),
                         (cx - 68 * k, base)]))
    # right tall tower
    parts.append(poly_d([(cx + 62 * k, base), (cx + 62 * k, base - 130 * k), (cx + 58 * k, base - 130 * k),
                         (cx + 77 * k, base - 205 * k), (cx + 96 * k, base - 130 * k), (cx + 92 * k, base - 130 * k),
                         (cx + 92 * k, base)]))
    # small turret and chimneys
    parts.append(poly_d([(cx - 20 * k, base - 60 * k), (cx - 20 * k, base - 96 * k), (cx - 24 * k, base - 96 * k),
                         (cx - 12 * k, base - 124 * k), (cx, base - 96 * k), (cx - 4 * k, base - 96 * k), (cx - 4 * k, base - 60 * k)]))
    parts.append(poly_d([(cx + 36 * k, base - 70 * k), (cx + 36 * k, base - 90 * k), (cx + 44 * k, base - 90 * k), (cx + 44 * k, base - 64 * k)]))
    # wings
    parts.append(poly_d([(cx - 130 * k, base), (cx - 130 * k, base - 34 * k), (cx - 111 * k, base - 52 * k),
                         (cx - 92 * k, base - 34 * k), (cx - 90 * k, base - 34 * k), (cx - 90 * k, base)]))
    parts.append(poly_d([(cx + 90 * k, base), (cx + 90 * k, base - 40 * k), (cx + 120 * k, base - 40 * k), (cx + 120 * k, base)]))
    if foot:
        # one plinth under every building, down into the ground
        parts.append(poly_d([(cx - 130 * k, base - 1), (cx + 120 * k, base - 1), (cx + 120 * k, bottom), (cx - 130 * k, bottom)]))
    d = " ".join(parts)
    if rim:
        # moonlit rim on the edges that face the light: the silhouette shifted away from it
        cl = s.clip(d)
        s.path(d, fill=rim, extra='opacity="0.55"')
        s.add(f'<g clip-path="{cl}"><path d="{d}" fill="{fill}" transform="translate({f(-1.4 * max(1, k))},{f(1.0 * max(1, k))})"/></g>')
        s.texture("stone", cx - 140 * k, base - 220 * k, 280 * k, 220 * k + foot * k, seed + 90, dark=0.35, light=0.12, clip=d,
                  dark_rgb=(0, 0, 0), light_rgb=(170, 160, 220), scale=1.5)
    else:
        s.path(d, fill=fill)
    # spire finials
    for x, y in ((cx - 80 * k, base - 160 * k), (cx + 77 * k, base - 205 * k), (cx - 12 * k, base - 124 * k)):
        s.path(f"M{f(x)},{f(y)} L{f(x)},{f(y - 10 * k)}", stroke=fill, sw=max(0.8, 1.2 * k))
    if lit:
        rng = random.Random(seed)
        wins = [(cx - 84 * k, base - 85 * k), (cx - 84 * k, base - 55 * k), (cx + 72 * k, base - 115 * k),
                (cx + 72 * k, base - 80 * k), (cx + 72 * k, base - 45 * k), (cx - 45 * k, base - 35 * k),
                (cx - 25 * k, base - 35 * k), (cx + 15 * k, base - 35 * k), (cx + 35 * k, base - 35 * k),
                (cx - 116 * k, base - 22 * k), (cx + 100 * k, base - 26 * k), (cx - 16 * k, base - 82 * k)]
        for (x, y) in wins:
            if rng.random() < 0.72:
                window_light(s, x, y, 6 * k, 10 * k, rng.uniform(0.6, 1.0))
        # rose window
        glow(s, cx, base - 52 * k, 12 * k, 12 * k, CANDLE[2], 0.5)
        s.add(f'<circle cx="{f(cx)}" cy="{f(base - 52 * k)}" r="{f(5 * k)}" fill="{CANDLE[1]}" opacity="0.85"/>')


def manor_on_hill(s, cx, base, scale, fill, hill, trees, lit=True, seed=5, rim=None, hill_rim=None, road=None):
    """The manor standing on a wooded knoll: the knoll's crest behind it, the buildings sunk into
    it, and a near slope with pines in front hiding the line where the walls meet the ground.
    Give the knoll the colour of the ridge it rises from, so only its lit crest parts them.
    `road` is the x where a path reaches the gate; no pine grows on it."""
    k = scale
    rng = random.Random(seed)
    n = 120
    xs = np.linspace(cx - 320 * k, cx + 320 * k, n)
    t = (xs - cx) / (320 * k)
    bump = np.clip(1 - t * t, 0, 1) ** 1.5
    crest = [(x, base + 60 * k - 64 * k * b + 3 * k * v) for x, b, v in zip(xs, bump, noise1d(n, seed, 4, 4))]
    s.path(poly_d(crest + [(xs[-1], 600), (xs[0], 600)]), fill=hill)
    if hill_rim:
        lit_line(s, crest, bump, hill_rim, max(1.0, 1.4 * k), 0.5)
    manor(s, cx, base, k, fill, lit=lit, seed=seed, rim=rim, foot=60)
    # the near slope: its edge wanders across the walls' feet
    near = [(x, base + 4 * k + 58 * k * (1 - b) + 5 * k * v) for x, b, v in zip(xs, bump, noise1d(n, seed + 1, 5, 6))]
    s.path(poly_d(near + [(xs[-1], 600), (xs[0], 600)]), fill=hill)
    if hill_rim:
        lit_line(s, near, bump, hill_rim, max(0.8, 1.0 * k), 0.3)
    ds = []
    x = xs[0] + 20 * k
    while x < xs[-1] - 20 * k:
        if road is None or abs(x - road) > 10 * k + 6:
            y = float(np.interp(x, xs, [p[1] for p in near])) + 4 * k
            h = rng.uniform(16, 40) * k if abs(x - cx) < 130 * k else rng.uniform(30, 70) * k
            ds.append(pine(x, y, h, rng))
        x += rng.uniform(7, 16) * k
    d = " ".join(ds)
    if hill_rim:
        s.path(d, fill=hill_rim, extra=f'opacity="0.4" transform="translate(0,{f(-max(1.0, 1.2 * k))})"')
    s.path(d, fill=trees)


def lit_line(s, points, weight, colour, width, opacity):
    """A moonlit edge along a line, strongest where `weight` (0..1 per point) is high."""
    for i in range(len(points) - 1):
        w = (weight[i] + weight[i + 1]) / 2
        if w > 0.15:
            (x0, y0), (x1, y1) = points[i], points[i + 1]
            s.path(f"M{f(x0)},{f(y0)} L{f(x1)},{f(y1)}", stroke=colour, sw=width,
                   extra=f'opacity="{f(opacity * min(1.0, (w - 0.15) * 2))}"')


def cottage(s, x, base, k, fill, lit=True, flip=False, seed=0):
    sx = -1 if flip else 1
    d = poly_d([(x, base), (x, base - 22 * k), (x + sx * 18 * k, base - 40 * k), (x + sx * 36 * k, base - 22 * k),
                (x + sx * 36 * k, base)])
    chim = poly_d([(x + sx * 26 * k, base - 30 * k), (x + sx * 26 * k, base - 42 * k), (x + sx * 31 * k, base - 42 * k),
                   (x + sx * 31 * k, base - 25 * k)])
    s.path(d + " " + chim, fill=fill)
    if lit:
        rng = random.Random(seed)
        window_light(s, x + sx * 8 * k - (5 * k if flip else 0), base - 16 * k, 5 * k, 6 * k, rng.uniform(0.7, 1.0))
        if rng.random() < 0.6:
            window_light(s, x + sx * 22 * k - (5 * k if flip else 0), base - 16 * k, 5 * k, 6 * k, rng.uniform(0.5, 0.9))


def fog(s, w, y, hgt, color="#8f8cc0", op=0.25, seed=1):
    rng = random.Random(seed)
    blur = s.blur(hgt * 0.35)
    x = -100
    while x < w + 100:
        rw = rng.uniform(120, 260)
        s.add(f'<ellipse cx="{f(x)}" cy="{f(y + rng.uniform(-hgt, hgt) * 0.25)}" rx="{f(rw)}" ry="{f(hgt * rng.uniform(0.5, 0.9))}" '
              f'fill="{color}" opacity="{f(op)}" filter="{blur}"/>')
        x += rw * 0.9


def water(s, w, y0, y1, top_col, bot_col, moon_x=None, seed=3):
    g = s.lin([(0, top_col), (1, bot_col)], 0, y0, 0, y1, user=True)
    s.add(f'<rect x="0" y="{f(y0)}" width="{w}" height="{f(y1 - y0)}" fill="{g}"/>')
    rng = random.Random(seed)
    for _ in range(70):
        y = rng.uniform(y0 + 2, y1)
        x = rng.uniform(0, w)
        ln = rng.uniform(10, 50) * (0.5 + (y - y0) / (y1 - y0))
        s.add(f'<rect x="{f(x)}" y="{f(y)}" width="{f(ln)}" height="1" fill="#c8c4f0" opacity="{f(rng.uniform(0.05, 0.18))}"/>')
    if moon_x is not None:
        for i in range(26):
            y = y0 + 2 + i * (y1 - y0) / 26
            ln = rng.uniform(8, 30) * (1 + (y - y0) / (y1 - y0))
            s.add(f'<rect x="{f(moon_x - ln / 2 + rng.uniform(-4, 4))}" y="{f(y)}" width="{f(ln)}" height="1.4" '
                  f'fill="#f2ecd8" opacity="{f(0.55 * (1 - i / 30))}"/>')


def lantern_post(s, x, base, hgt, fill, lit=True):
    s.path(f"M{f(x)},{f(base)} L{f(x)},{f(base - hgt)} Q{f(x)},{f(base - hgt - 8)} {f(x + 12)},{f(base - hgt - 8)}",
           stroke=fill, sw=3)
    lx, ly = x + 12, base - hgt
    if lit:
        glow(s, lx, ly + 4, 60, 60, CANDLE[2], 0.35)
        glow(s, lx, ly + 4, 18, 18, CANDLE[1], 0.6)
    s.path(poly_d([(lx - 5, ly - 1), (lx + 5, ly - 1), (lx + 4, ly + 11), (lx - 4, ly + 11)]),
           fill=CANDLE[1] if lit else fill, stroke=fill, sw=1.5)
    s.path(poly_d([(lx - 6, ly - 1), (lx, ly - 6), (lx + 6, ly - 1)]), fill=fill)


def grass(s, w, base, seed, fill, count=160, hmax=18, x0=0, x1=None):
    rng = random.Random(seed)
    x1 = w if x1 is None else x1
    ds = []
    for _ in range(count):
        x = rng.uniform(x0, x1)
        hgt = rng.uniform(4, hmax)
        lean = rng.uniform(-5, 5)
        ds.append(f"M{f(x - 1.5)},{f(base)} Q{f(x + lean * 0.3)},{f(base - hgt * 0.6)} {f(x + lean)},{f(base - hgt)} "
                  f"Q{f(x + lean * 0.3 + 1)},{f(base - hgt * 0.5)} {f(x + 1.5)},{f(base)} Z")
    s.path(" ".join(ds), fill=fill)


def figure(s, x, base, hgt, fill, lantern=True, facing=1):
    """Cloaked walker with a staff and a lantern."""
    k = hgt / 60
    body = (f"M{f(x - 9 * k)},{f(base)} C{f(x - 8 * k)},{f(base - 25 * k)} {f(x - 8 * k)},{f(base - 40 * k)} {f(x - 4 * k)},{f(base - 48 * k)} "
            f"C{f(x - 6 * k)},{f(base - 56 * k)} {f(x + 5 * k)},{f(base - 62 * k)} {f(x + 6 * k)},{f(base - 50 * k)} "
            f"C{f(x + 9 * k)},{f(base - 40 * k)} {f(x + 10 * k)},{f(base - 20 * k)} {f(x + 11 * k)},{f(base)} Z")
    s.path(body, fill=fill, extra=f'transform="translate({f(x)},0) scale({facing},1) translate({f(-x)},0)"')
    sx = x + facing * 14 * k
    s.path(f"M{f(sx)},{f(base)} L{f(sx - facing * 2 * k)},{f(base - 58 * k)}", stroke=fill, sw=2 * k)
    if lantern:
        lx, ly = x - facing * 12 * k, base - 26 * k
        s.path(f"M{f(x - facing * 5 * k)},{f(base - 38 * k)} L{f(lx)},{f(ly - 4 * k)}", stroke=fill, sw=1.8 * k)
        glow(s, lx, ly + 3 * k, 50 * k, 45 * k, CANDLE[2], 0.4)
        glow(s, lx, ly + 3 * k, 12 * k, 12 * k, CANDLE[0], 0.8)
        s.path(poly_d([(lx - 3 * k, ly - 3 * k), (lx + 3 * k, ly - 3 * k), (lx + 2.5 * k, ly + 6 * k), (lx - 2.5 * k, ly + 6 * k)]),
               fill=CANDLE[1], stroke=fill, sw=1)


def vignette(s, w, h, strength=0.6, cx=None, cy=None):
    g = s.rad([(0, "#000", 0), (0.6, "#000", 0.05), (1, "#000", strength)], w / 2 if cx is None else cx,
              h / 2 if cy is None else cy, math.hypot(w, h) * 0.58)
    s.add(f'<rect width="{w}" height="{h}" fill="{g}"/>')


def painterly_open(s, w, h, scale=0.018, amount=3.0, seed=7):
    """Begins a group whose edges are wobbled like brush strokes (closed by painterly_close).

    At 1x librsvg's filter draws the wobble. Its displacement map costs seconds per
    picture at 2x, so a twin's group is rendered plain and displaced here by the same
    noise instead."""
    if current_raster_density() != 1:
        s.painterly_start = (len(s.body), scale, amount, seed)
        return
    fid = s.uid("pf")
    s.defs.append(f'<filter id="{fid}" x="0" y="0" width="100%" height="100%" filterUnits="userSpaceOnUse">'
                  f'<feTurbulence type="fractalNoise" baseFrequency="{scale}" numOctaves="2" seed="{seed}" result="t"/>'
                  f'<feDisplacementMap in="SourceGraphic" in2="t" scale="{amount}" xChannelSelector="R" yChannelSelector="G"/></filter>')
    s.add(f'<g filter="url(#{fid})">')


def _wobble_here(s, w, h):
    """Replaces the group begun by painterly_open with a picture of it, wobbled."""
    start, freq, amount, seed = s.painterly_start
    density = current_raster_density()
    plain = Svg(w, h)
    plain.defs = s.defs
    plain.body = s.body[start:]
    del s.body[start:]
    dw, dh = int(w * density), int(h * density)
    noise = turbulence.fractal_noise(dw, dh, freq, 2, seed, density, channels=(0, 1))
    reach = amount * density
    wobbled = raster.displace(raster.rasterize(merge_blur_runs(plain.render()), dw, dh),
                              reach * (noise[..., 0] / 255 - 0.5), reach * (noise[..., 1] / 255 - 0.5))
    s.add(f'<image x="0" y="0" width="{w}" height="{h}" preserveAspectRatio="none" href="{tex.data_uri(wobbled)}"/>')


def painterly_close(s, w, h, seed=11, canvas=0.55):
    if current_raster_density() != 1:
        _wobble_here(s, w, h)
    else:
        s.add("</g>")
    s.texture("noise", 0, 0, w, h, seed, dark=0.18 * canvas, light=0.12 * canvas, scale=2.0, dark_rgb=(10, 5, 20),
              light_rgb=(255, 240, 220))
    s.texture("grain", 0, 0, w, h, seed + 1, dark=0.08 * canvas, light=0.06 * canvas)


def moon_sky(s, x, y, r, phase=0.3):
    moon(s, x, y, r, phase=phase, glow_r=4.5, glow_op=0.3)
