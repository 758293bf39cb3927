"""What every story page shares: the night palette of the vale, the page frame (painterly
finish, vignette and the dark caption band the game letters each page's caption on), and the
pieces more than one story draws (the vale by night, the shadow, the manor's gate, the
moonstone and its shards, the castle, boats)."""
import math
import random

from . import scenery as sc
from .kit import BRASS, OUTLINE, glow
from .svg import Svg, circle_d, f, poly_d, rrect_d

NIGHT = [(0, "#090920"), (0.3, "#181a44"), (0.52, "#30285e"), (0.66, "#5c4274"), (0.74, "#7c5676")]

# The band the game draws the caption on (y 486-534, above the button plates at y 537).
BAND_TOP = 476


def caption_band(s):
    """The dark band under the picture, with a gold rule at its top; the game writes the
    caption on it from the string table."""
    g = s.lin([(0, "#05030a", 0), (0.35, "#05030a", 0.62), (0.7, "#05030a", 0.62), (1, "#05030a", 0.35)],
              0, BAND_TOP, 0, 600, user=True)
    s.add(f'<rect x="0" y="{BAND_TOP}" width="800" height="124" fill="{g}"/>')
    gl = s.lin([(0, BRASS[3], 0), (0.25, BRASS[4], 0.9), (0.75, BRASS[4], 0.9), (1, BRASS[3], 0)], 0, 0, 1, 0)
    s.add(f'<rect x="120" y="{BAND_TOP + 5}" width="560" height="1.2" fill="{gl}"/>')


def page(fn):
    """A page: the drawing `fn(s)` in the painterly finish, vignetted, with the caption band."""
    def build():
        s = Svg(800, 600)
        sc.painterly_open(s, 800, 600, seed=5)
        fn(s)
        sc.vignette(s, 800, 600, 0.55)
        sc.painterly_close(s, 800, 600)
        caption_band(s)
        return s
    build.__module__ = fn.__module__
    return build


def night_vale(s, seed, moon=(600, 110, 40, 0.0), manor=(560, 360, 0.55), water_y=(420, 470), road=None):
    """The vale by night; with `road` (the x where a path reaches its gate) the manor stands on a
    wooded knoll of its own."""
    sc.sky(s, 800, 600, NIGHT)
    sc.stars(s, 800, 320, seed=seed, count=180)
    if moon:
        sc.moon_sky(s, moon[0], moon[1], moon[2], phase=moon[3])
    sc.clouds(s, 800, seed + 1, [(170, 14, 0.45), (260, 12, 0.4)], color="#231f48", rim="#b8b0e0")
    sc.ridge(s, 800, 600, 320, 70, seed + 2, "#463c6c", rough=6, sharp=True)
    sc.fog(s, 800, 325, 28, "#8a7cb0", 0.3, seed=seed + 3)
    mid = sc.ridge(s, 800, 600, 372, 34, seed + 4, "#2b244a", rough=5)
    sc.forest(s, mid, seed + 5, "#231d40", 12, 28, density=0.14)
    if manor and road is not None:
        sc.manor_on_hill(s, manor[0], manor[1], manor[2], "#17132c", "#2b244a", "#231d40", seed=seed + 6,
                         rim="#8f84c0", hill_rim="#6e64a0", road=road)
    elif manor:
        sc.manor(s, manor[0], manor[1], manor[2], "#17132c", lit=True, seed=seed + 6, rim="#8f84c0")
    sc.fog(s, 800, 392, 22, "#7a6c9c", 0.28, seed=seed + 7)
    if water_y:
        sc.water(s, 800, water_y[0], water_y[1], "#34305e", "#161230", moon_x=moon[0] if moon else None, seed=seed + 8)


def shadow_beast(s, x0, y0, x1, y1, seed, eyes=True, width=1.0):
    """Smoky shadow rising from (x0, y0) towards (x1, y1), with two pale eyes near its head."""
    rng = random.Random(seed)
    blur = s.blur(7)
    for i in range(26):
        t = i / 25
        x = x0 + (x1 - x0) * t + math.sin(t * 7) * 30
        y = y0 + (y1 - y0) * t
        r = (30 + 50 * math.sin(math.pi * t) + rng.uniform(-8, 8)) * width
        s.add(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r * 1.4)}" ry="{f(r)}" fill="#06040c" opacity="0.55" filter="{blur}"/>')
    if not eyes:
        return
    ex, ey = x0 + (x1 - x0) * 0.72, y0 + (y1 - y0) * 0.72
    for dx in (-16 * width, 16 * width):
        glow(s, ex + dx, ey, 12, 7, "#b8e0ff", 0.6)
        s.add(f'<ellipse cx="{f(ex + dx)}" cy="{f(ey)}" rx="6" ry="2.6" fill="#e8f6ff" transform="rotate({f(dx * 0.6)} {f(ex + dx)} {f(ey)})"/>')


def gate(s, cx, base, w, h, fill):
    """Wrought-iron double gate between two stone piers."""
    for sx in (-1, 1):
        px = cx + sx * (w / 2 + 26)
        pier = rrect_d(px - 22, base - h - 40, 44, h + 40, 2)
        s.path(pier, fill="#1c1730")
        s.texture("stone", px - 22, base - h - 40, 44, h + 40, 140 + sx, dark=0.4, light=0.15, clip=pier, dark_rgb=(0, 0, 0), light_rgb=(160, 150, 200))
        s.path(rrect_d(px - 28, base - h - 52, 56, 14, 2), fill="#241e3c")
        s.add(f'<circle cx="{f(px)}" cy="{f(base - h - 62)}" r="10" fill="#241e3c"/>')
        sc.lantern_post(s, px - 12, base - h - 70, 0.1, "#0c0918")
    # the two leaves stand swung open: each is foreshortened against its pier
    for sx in (-1, 1):
        hinge = cx + sx * w / 2
        depth = w * 0.2
        bars = []
        for i in range(6):
            t = i / 5
            x = hinge - sx * depth * t
            top = base - h + 10 - t * 18
            bot = base + t * 10
            bars.append(f"M{f(x)},{f(bot)} L{f(x)},{f(top)}")
            bars.append(f"M{f(x - 3)},{f(top + 6)} L{f(x)},{f(top - 8)} L{f(x + 3)},{f(top + 6)}")
        s.path(" ".join(bars), stroke=fill, sw=3.2)
        end = hinge - sx * depth
        s.path(f"M{f(hinge)},{f(base - h * 0.35)} L{f(end)},{f(base - h * 0.35 - 14)} M{f(hinge)},{f(base - 18)} L{f(end)},{f(base - 10)}",
               stroke=fill, sw=4)


def arch(s, x, y, w, h, fill):
    d = (f"M{f(x)},{f(y + h)} L{f(x)},{f(y + w * 0.6)} Q{f(x)},{f(y)} {f(x + w / 2)},{f(y - w * 0.1)} "
         f"Q{f(x + w)},{f(y)} {f(x + w)},{f(y + w * 0.6)} L{f(x + w)},{f(y + h)} Z")
    s.path(d, fill=fill)
    return d


def shard_d(cx, cy, r, seed, n=5):
    """A broken piece of moonstone: an irregular polygon about (cx, cy)."""
    rng = random.Random(seed)
    pts = []
    a0 = rng.uniform(0, math.pi)
    for k in range(n):
        a = a0 + k * 2 * math.pi / n + rng.uniform(-0.35, 0.35)
        rr = r * rng.uniform(0.65, 1.1)
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr * 0.8))
    return poly_d(pts)


def shard(s, cx, cy, r, seed, bright=1.0):
    """A glowing moonstone shard with a pale core and a facet line."""
    glow(s, cx, cy, r * 3.2, r * 2.6, "#c8d4ff", 0.45 * bright)
    d = shard_d(cx, cy, r, seed)
    s.path(d, fill=s.rad([(0, "#ffffff"), (0.45, "#d8e0f8"), (1, "#6a74a8")], cx - r * 0.3, cy - r * 0.3, r * 1.3),
           stroke=OUTLINE, sw=1.1)
    s.path(f"M{f(cx - r * 0.5)},{f(cy - r * 0.1)} L{f(cx + r * 0.1)},{f(cy + r * 0.2)} L{f(cx + r * 0.5)},{f(cy - r * 0.3)}",
           stroke="#ffffff", sw=0.9, extra='opacity="0.7"')


def moonstone(s, cx, cy, r, heart_lit, seed):
    """The mended moonstone: a disc of shards with bright seams round a keystone-shaped heart,
    dark (`heart_lit` 0) or blazing (1)."""
    rng = random.Random(seed)
    glow(s, cx, cy, r * 3.4, r * 3.4, "#c8d4ff", 0.35 + 0.25 * heart_lit)
    disc = circle_d(cx, cy, r)
    lit = s.rad([(0, "#ffffff"), (0.35, "#e4eaff"), (0.8, "#9aa4d0"), (1, "#4c5688")], cx - r * 0.3, cy - r * 0.3, r * 1.3)
    dim = s.rad([(0, "#e8ecff"), (0.3, "#b4bee6"), (0.75, "#6a74a8"), (1, "#2e3660")], cx - r * 0.3, cy - r * 0.35, r * 1.35)
    s.path(disc, fill=lit if heart_lit else dim, stroke=OUTLINE, sw=1.6)
    s.texture("noise", cx - r, cy - r, 2 * r, 2 * r, seed + 1, dark=0.25, light=0.12, clip=disc, dark_rgb=(40, 40, 90))
    # seams between the pieces, radiating from the heart
    for k in range(7):
        a = k * 2 * math.pi / 7 + rng.uniform(-0.2, 0.2)
        x1, y1 = cx + math.cos(a) * r, cy + math.sin(a) * r
        mx = cx + math.cos(a + 0.15) * r * 0.6
        my = cy + math.sin(a + 0.15) * r * 0.6
        s.path(f"M{f(cx + math.cos(a) * r * 0.3)},{f(cy + math.sin(a) * r * 0.3)} L{f(mx)},{f(my)} L{f(x1)},{f(y1)}",
               stroke="#5a6494", sw=max(1.0, r * 0.03))
        s.path(f"M{f(cx + math.cos(a) * r * 0.3)},{f(cy + math.sin(a) * r * 0.3)} L{f(mx)},{f(my)} L{f(x1)},{f(y1)}",
               stroke="#ffffff", sw=max(0.6, r * 0.012), extra='opacity="0.8"')
    s.add(f'<ellipse cx="{f(cx - r * 0.35)}" cy="{f(cy - r * 0.45)}" rx="{f(r * 0.3)}" ry="{f(r * 0.14)}" fill="#fff" '
          f'opacity="0.6" transform="rotate(-30 {f(cx - r * 0.35)} {f(cy - r * 0.45)})"/>')
    w0, w1, hh = r * 0.22, r * 0.34, r * 0.42
    heart = poly_d([(cx - w1, cy - hh), (cx + w1, cy - hh), (cx + w0, cy + hh), (cx - w0, cy + hh)])
    if heart_lit:
        s.path(heart, fill=s.rad([(0, "#ffffff"), (0.7, "#fffbe8"), (1, "#e0e6ff")], cx, cy - hh * 0.3, r * 0.5),
               stroke="#c8d0f0", sw=1.2)
        glow(s, cx, cy, r * 0.9, r * 0.9, "#ffffff", 0.85)
        glow(s, cx, cy, r * 0.3, r * 0.4, "#ffffff", 1.0)
    else:
        s.path(heart, fill=s.rad([(0, "#0a0814"), (1, "#1e1a36")], cx, cy, r * 0.5), stroke="#3a3868", sw=1.4)
        s.path(heart, stroke="#8a90c0", sw=0.8, extra='opacity="0.5" transform="translate(-1,-1)"')


def castle(s, cx, base, k, fill, rim=None, lit=True, seed=9):
    """A castle on its rock: curtain wall with round towers, a square keep, battlements."""
    rng = random.Random(seed)
    parts = []

    def merlons(x0, x1, y, step=7):
        pts = [(x0, y)]
        x = x0
        up = True
        while x < x1:
            nx = min(x1, x + step * k)
            if up:
                pts += [(x, y - 5 * k), (nx, y - 5 * k)]
            else:
                pts += [(x, y), (nx, y)]
            up = not up
            x = nx
        return pts + [(x1, y)]

    wall = merlons(cx - 110 * k, cx + 110 * k, base - 46 * k)
    parts.append(poly_d([(cx - 110 * k, base)] + wall + [(cx + 110 * k, base)]))
    keep = merlons(cx - 30 * k, cx + 34 * k, base - 120 * k)
    parts.append(poly_d([(cx - 30 * k, base - 40 * k)] + keep + [(cx + 34 * k, base - 40 * k)]))
    for tx, th, tw in ((-118, 84, 13), (118, 76, 13), (-58, 112, 10), (62, 124, 11), (4, 150, 8)):
        x0, x1 = cx + (tx - tw) * k, cx + (tx + tw) * k
        top = base - th * k
        parts.append(poly_d([(x0, base), (x0, top), (x0 - 3 * k, top), (x0 - 3 * k, top - 6 * k), (x1 + 3 * k, top - 6 * k),
                             (x1 + 3 * k, top), (x1, top), (x1, base)]))
        parts.append(poly_d([(x0 - 1 * k, top - 6 * k), (cx + tx * k, top - 6 * k - tw * 3.4 * k), (x1 + 1 * k, top - 6 * k)]))
    d = " ".join(parts)
    if rim:
        s.path(d, fill=rim, extra='opacity="0.5" transform="translate(1.2,-1)"')
    s.path(d, fill=fill)
    s.texture("stone", cx - 140 * k, base - 160 * k, 280 * k, 160 * k, seed + 40, dark=0.35, light=0.1, clip=d,
              dark_rgb=(0, 0, 0), light_rgb=(170, 160, 220), scale=1.5)
    if lit:
        for x, y in ((-118, 60), (118, 52), (-58, 74), (62, 84), (0, 100), (0, 76), (-14, 76), (16, 100), (-90, 30), (86, 30)):
            if rng.random() < 0.75:
                sc.window_light(s, cx + x * k - 2.5 * k, base - y * k, 5 * k, 8 * k, rng.uniform(0.6, 1.0))


def boat(s, x, base, k, fill, mast=True, flip=False, rim=None):
    """A small moored fishing boat: hull, a cabin, a mast with its furled sail and stays."""
    sx = -1 if flip else 1
    hull = (f"M{f(x - sx * 40 * k)},{f(base - 12 * k)} L{f(x + sx * 46 * k)},{f(base - 14 * k)} "
            f"Q{f(x + sx * 40 * k)},{f(base + 2 * k)} {f(x + sx * 26 * k)},{f(base + 4 * k)} L{f(x - sx * 28 * k)},{f(base + 4 * k)} "
            f"Q{f(x - sx * 38 * k)},{f(base)} {f(x - sx * 40 * k)},{f(base - 12 * k)} Z")
    cabin = poly_d([(x - sx * 20 * k, base - 12 * k), (x - sx * 20 * k, base - 24 * k), (x - sx * 4 * k, base - 26 * k), (x - sx * 2 * k, base - 12 * k)])
    if rim:
        s.path(hull, stroke=rim, sw=1.2, extra='opacity="0.6" transform="translate(0,-1)"')
    s.path(hull + " " + cabin, fill=fill)
    if mast:
        mx = x + sx * 8 * k
        s.path(f"M{f(mx)},{f(base - 12 * k)} L{f(mx)},{f(base - 90 * k)} M{f(mx)},{f(base - 88 * k)} L{f(x + sx * 44 * k)},{f(base - 14 * k)} "
               f"M{f(mx)},{f(base - 88 * k)} L{f(x - sx * 38 * k)},{f(base - 12 * k)} M{f(mx)},{f(base - 40 * k)} L{f(x + sx * 36 * k)},{f(base - 44 * k)}",
               stroke=fill, sw=max(0.7, 1.4 * k))
        s.path(f"M{f(mx)},{f(base - 40 * k)} Q{f(x + sx * 22 * k)},{f(base - 50 * k)} {f(x + sx * 36 * k)},{f(base - 44 * k)} Z", fill=fill)
