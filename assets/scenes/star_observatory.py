#!/usr/bin/python3
"""Scene 8: an astronomer's dome at night. Starlight falls through the open slit over the great
telescope; a shaded candle lights the desk at the left."""
import math
import os
import random
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import art  # noqa: E402
import finds  # noqa: E402
import finds_cellar as fc  # noqa: E402
import finds_garden as fg  # noqa: E402
import finds_harbour as fh  # noqa: E402
import finds_stars as fs  # noqa: E402
import fronts  # noqa: E402
import props  # noqa: E402
from tone import toned  # noqa: E402
from art import ellipse, rect, poly, smooth, shade, fmt  # noqa: E402
from props import BRASS, WOOD, IRON, put  # noqa: E402
from scene import Scene  # noqa: E402

LIGHT = (0.35, -0.94)
RIM = "#c8d0f0"
CANDLE = (118, 282)
LAMP = (606, 392)
SLIT = (352, 448)
RING_Y = 168
FLOOR_Y = 404
HORIZON = 250
DOME = ["#141228", "#1e1a38", "#2a2448", "#383058", "#48406a"]
PANEL = ["#1a1424", "#2a2034", "#3a2c44", "#4a3a54", "#5c4a62"]
SILVER = "#9aa0b4"


def lighting(xx, yy):
    """Starlight down the slit over the telescope, the candle's warm pool at the desk, dark round."""
    d = np.hypot((xx - 400) / 560, (yy - 300) / 420)
    v = np.clip(1.05 - 0.7 * d ** 2.0, 0.36, 1.05)
    beam = np.exp(-(((xx - 400) - (yy - 60) * 0.22) / (110 + np.maximum(yy, 0) * 0.45)) ** 2)
    warm = np.exp(-((xx - CANDLE[0]) ** 2 + ((yy - CANDLE[1]) * 1.25) ** 2) / (2 * 120.0 ** 2))
    cool = v * (0.78 + 0.36 * beam)
    r = cool * 0.8 + warm * 0.55
    g = cool * 0.8 + warm * 0.34
    b = cool * 1.0 + warm * 0.02
    lamp = 0.7 * np.exp(-((xx - LAMP[0]) ** 2 + ((yy - LAMP[1]) * 1.4) ** 2) / (2 * 60.0 ** 2))
    r, g = r + lamp * 0.5, g + lamp * 0.3
    return np.stack([r, g, b], axis=-1)


sc = Scene("StarObservatory", 8, 420000, LIGHT, RIM, lighting, grey=0.06, object_grey=0.3, object_knee=0.42)


# ---------------------------------------------------------------- the sky in the slit

def make_sky():
    xx, yy = art.grid(600, 800)
    t = np.clip(yy / 200, 0, 1)[..., None]
    sky = np.array([0.03, 0.03, 0.1]) * (1 - t) + np.array([0.1, 0.1, 0.24]) * t
    band = np.exp(-(((xx - 400) * 0.8 + (yy - 90)) / 40) ** 2)[..., None]
    sky = sky + band * np.array([0.1, 0.09, 0.16]) * (0.6 + 0.4 * art.noise(600, 800, 1.6, 2)[..., None])
    rng = np.random.default_rng(3)
    for _ in range(420):
        x, y = rng.integers(300, 500), rng.integers(0, 200)
        b = rng.uniform(0.25, 1.0) ** 2
        for px, py, _, _ in art.sub_pixels(x, y):
            sky[py, px] = np.minimum(sky[py, px] + b * np.array([0.9, 0.9, 1.0]), 1)
        if b > 0.6 and 0 < x < 799 and 0 < y < 599:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                for px, py, _, _ in art.sub_pixels(x + dx, y + dy):
                    sky[py, px] = np.minimum(sky[py, px] + 0.3 * b, 1)
    return np.clip(sky, 0, 1)


# ---------------------------------------------------------------- dome, wall and floor

def shell():
    xx, yy = art.grid(600, 800)
    n = art.noise(600, 800, 2.4, 41)
    fine = art.noise(600, 800, 1.1, 42)
    # the dome: plaster between ribs that run up to the slit, lighter towards the starlight
    dome = art.ramp(0.45 + n * 0.12 + fine * 0.06, DOME)
    rib_a = np.arctan2(xx - 400, (RING_Y + 420) - yy)
    ribs = np.abs(((rib_a * 180 / math.pi) + 3.5) % 11 - 3.5) < 0.5
    dome[ribs] *= 0.55
    dome *= (0.8 + 0.3 * np.exp(-((xx - 400) / 180) ** 2))[..., None]
    # the drum wall below the ring: tall panels
    pw = 58
    col = np.floor((xx + 12) / pw)
    fx = ((xx + 12) % pw) / pw
    panel = art.ramp(0.45 + fine * 0.12 + n * 0.08 + (col % 2) * 0.05, PANEL)
    frame = (fx < 0.08) | (fx > 0.92) | ((yy - RING_Y) % 118 < 8)
    panel[frame] = panel[frame] * 0.72 + np.array([0.1, 0.08, 0.12]) * 0.28
    img = np.where((yy < RING_Y)[..., None], dome, panel)
    # the floor: boards in perspective
    dy = np.maximum(yy - HORIZON, 1)
    across = (xx - 400) / dy * 150
    along = 24000 / dy
    boards = art.planks(across, along, 43, ["#140e16", "#22182a", "#342638", "#46364a", "#584658"], board=40)
    boards *= (0.55 + 0.45 * np.clip((yy - FLOOR_Y) / 200, 0, 1))[..., None]
    img = np.where((yy >= FLOOR_Y)[..., None], boards, img)
    alpha = np.ones(art.pixel_shape(600, 800), np.float32)
    alpha[(xx > SLIT[0]) & (xx < SLIT[1]) & (yy < RING_Y - 20)] = 0
    return np.concatenate([img, alpha[..., None]], axis=2)


def slit(s):
    l, r = SLIT
    for x, side in ((l, -1), (r, 1)):
        s.shape(rect(x - 10 if side < 0 else x, 0, 10, RING_Y - 18), DOME[3], 0.5, kind="cyl", rim=0.8)
        s.line("M%s,0 V%s" % (x + side * 2, RING_Y - 18), "#b0b8d8", 1, 0.5)
    # the shutter rolled back, and the sill of the slit
    s.shape(rect(l - 14, RING_Y - 24, r - l + 28, 10, 2), DOME[3], 0.45, rim=0.9)
    for y in range(10, RING_Y - 30, 26):
        for x in (l - 10, r + 1):
            s.shape(rect(x, y, 9, 4, 1), IRON[2], 0.3, sw=0.8)


def ring_beam(s):
    s.shape(rect(0, RING_Y - 10, 800, 18, 1), PANEL[3], 0.5, rim=1.0)
    s.line("M0,%s H800" % (RING_Y - 6), "#c0c8e0", 0.8, 0.35)
    for x in range(30, 800, 58):
        s.shape(ellipse(x, RING_Y - 1, 4, 4), BRASS[1], 0.4, kind="sphere", sw=0.8)
    s.shadow(400, RING_Y + 12, 420, 7, 0.5)


def starlight(s):
    l, r = SLIT
    g = s.linear([(0, "#c8d4ff", 0.22), (60, "#a8b4f0", 0.08), (100, "#a8b4f0", 0)], 0, 0, 0, 100)
    s.fill(poly([(l, 0), (r, 0), (640, 500), (300, 500)]), "url(#%s)" % g)
    s.open(470, 470, 0, 1, 0.32)
    s.fill(ellipse(0, 0, 150, 80), "url(#%s)" % s.radial([(0, "#c8d4ff", 0.16), (100, "#c8d4ff", 0)]))
    s.close()
    rnd = random.Random(9)
    for _ in range(30):
        x, y = rnd.uniform(l + 10, 600), rnd.uniform(40, 460)
        if abs((x - 400) - (y - 60) * 0.18) < 60 + y * 0.2:
            s.fill(ellipse(x, y, 0.9, 0.9), "#e0e8ff", rnd.uniform(0.2, 0.5))


def candle_glow(s):
    x, y = CANDLE
    s.glow(x, y - 10, 170, "#ffb458", 0.2)
    s.glow(x, y - 10, 60, "#ffc878", 0.28)


# ---------------------------------------------------------------- the telescope

def telescope(s):
    # the pier and fork
    s.count_prop()
    s.shadow(388, 420, 80, 10, 0.7)
    s.shape(poly([(350, 420), (426, 420), (412, 300), (364, 300)]), "#2e2a3a", 0.55, kind="cyl", gloss=0.3)
    for y, w in ((330, 26), (372, 31)):
        s.shape(rect(388 - w, y, 2 * w, 7, 2), "#5a4012", 0.5, kind="cyl", gloss=0.3, sw=1.0)
    s.shape(rect(342, 410, 92, 12, 2), "#3a3448", 0.45, rim=0.8)
    s.shape(ellipse(388, 300, 26, 7), "#3a3448", 0.4, rim=0.9)
    s.shape(ellipse(388, 330, 30, 30), "none", 0, rim=0, outline=None)
    # declination wheel
    s.add('<path d="%s" fill="none" stroke="#141020" stroke-width="7"/>' % ellipse(388, 250, 34, 34))
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="4.4"/>' % (ellipse(388, 250, 34, 34), BRASS[1]))
    for k in range(8):
        a = math.radians(k * 45)
        s.line("M388,250 L%s,%s" % (fmt(388 + 32 * math.cos(a)), fmt(250 + 32 * math.sin(a))), BRASS[1], 2)
    s.shape(poly([(372, 300), (404, 300), (398, 250), (378, 250)]), IRON[3], 0.45, kind="cyl")
    # the tube, pointing up at the slit (drawn along its own y axis so its shading runs across it)
    s.count_prop()
    s.open(390, 236, 28)
    tube = "#6a4c1a"
    s.shape(rect(-22, -180, 44, 300, 4), tube, 0.6, kind="cyl", gloss=0.34)
    s.line("M9,118 V-178", "#f0d890", 1.2, 0.35)
    for y in (-110, -30, 60, 150):
        s.shape(rect(-24, -y - 10, 48, 10, 2), "#5a4012", 0.55, kind="cyl", gloss=0.3, sw=1.1)
    s.shape(rect(-26, -194, 52, 22, 3), "#5a4012", 0.55, kind="cyl", gloss=0.3, rim=0.9)
    s.shape(ellipse(0, -194, 26, 6), "#241c30", 0.3, rim=0.8, sw=1.2)
    s.fill(ellipse(0, -194, 19, 3.8), "#3a4468", 0.85)
    s.fill(ellipse(-6, -195, 5, 1.4), "#c8d4ff", 0.35)
    s.shape(rect(-9, 118, 18, 32, 2), "#6a4c18", 0.55, kind="cyl", gloss=0.3)
    s.shape(rect(-6, 148, 12, 18, 2), IRON[2], 0.5, kind="cyl", sw=1.0)
    # the finder
    s.shape(rect(-40, -80, 10, 120, 2), tube, 0.55, kind="cyl", gloss=0.3, sw=1.1)
    for y in (-20, 50):
        s.shape(rect(-32, -y - 5, 10, 5), "#5a4012", 0.4, sw=0.8)
    s.close()


# ---------------------------------------------------------------- the desk (left)

CHARTS = "#8a86a0"
BOOKS = ["#4a3658", "#34406a", "#5a3444", "#48486a", "#624658", "#3a4a50", "#6a5a3a"]


def star_chart(s, x, y, w, h, rot, seed):
    s.count_prop()
    r = random.Random(seed)
    s.open(x, y, rot)
    s.shadow(3, 4, w * 0.6, h * 0.6, 0.3)
    s.shape(rect(-w / 2, -h / 2, w, h), CHARTS, 0.35, rim=0.6, sw=1.0)
    s.add('<path d="%s" fill="none" stroke="#4a4660" stroke-width="0.8"/>' % ellipse(0, 0, w * 0.4, h * 0.4))
    pts = [(r.uniform(-w * 0.38, w * 0.38), r.uniform(-h * 0.38, h * 0.38)) for _ in range(14)]
    for a, b in zip(pts[:6], pts[1:7]):
        s.line("M%s,%s L%s,%s" % (fmt(a[0]), fmt(a[1]), fmt(b[0]), fmt(b[1])), "#4a4660", 0.7, 0.8)
    for px, py in pts:
        s.fill(ellipse(px, py, 1.4, 1.4), "#2a2640")
    for cx, cy in ((-w / 2 + 3, -h / 2 + 3), (w / 2 - 3, -h / 2 + 3)):
        s.shape(ellipse(cx, cy, 2, 2), BRASS[2], 0.3, sw=0.6)
    s.close()


def desk(s):
    top, front = 318, 334
    s.shadow(160, 424, 140, 12, 0.7)
    s.fill(rect(36, front, 248, 84), "#0a0810", 0.8)
    for x in (44, 276):
        s.shape(rect(x - 8, front, 16, 88, 2), WOOD[1], 0.5, kind="cyl")
    s.shape(poly([(30, top), (290, top), (296, front), (24, front)]), "#4a3040", 0.35, rim=1.0)
    s.shape(rect(24, front, 272, 16, 1.5), "#3a2434", 0.5, rim=0.8)
    for x in (96, 224):
        s.shape(rect(x - 26, front + 4, 52, 9, 2), "#2a1a26", 0.4, rim=0.3, sw=0.9)
        s.shape(ellipse(x, front + 8.5, 3, 3), BRASS[2], 0.4, kind="sphere", sw=0.7)


def shaded_candle(s):
    x, y = CANDLE
    s.count_prop()
    s.open(x, 322)
    s.shadow(0, 0, 26, 4, 0.6)
    s.shape(ellipse(0, -3, 16, 4), IRON[3], 0.45, kind="cyl")
    s.shape(rect(-4, -30, 8, 27, 1.5), "#e8dcc0", 0.4, kind="cyl")
    s.fill("M0,-32 q-4,-7 0,-14 q4,8 0,14 Z", "#ffd878")
    s.fill("M0,-33 q-2,-4 0,-8 q2,4 0,8 Z", "#fff4d0")
    # the tin shade on its arm
    s.line("M14,-3 L14,-62 L6,-62", IRON[2], 2)
    s.shape("M-16,-44 L16,-44 L8,-62 L-8,-62 Z", "#2e2a3a", 0.5, kind="cyl", gloss=0.3)
    s.fill("M-16,-44 L16,-44 L13,-41 L-13,-41 Z", "#ffc060", 0.55)
    s.close()


def desk_props(s):
    top = 324
    put(s, 230, top, props.book_open, 70, 22, "#3a2a4a", page="#a8a2b4", lines="#5a5470")
    put(s, 44, top, props.book_lying, 40, 8, 6, BOOKS[1])
    put(s, 46, top - 14, props.book_lying, 34, 7, 5, BOOKS[2])
    put(s, 272, top - 2, props.jar, 14, 18, "#5a5a70", lid=BRASS[1], glass=False)
    put(s, 166, top + 2, props.scroll_rolled, 46, 5, CHARTS, "#5a2a3a", rot=-4)
    star_chart(s, 146, top - 4, 56, 16, -3, 2)


def wall_charts(s):
    star_chart(s, 110, 218, 100, 64, -2, 5)
    star_chart(s, 214, 212, 80, 56, 3, 6)
    star_chart(s, 520, 214, 80, 60, -3, 7)
    star_chart(s, 180, 120, 70, 54, 4, 8)
    star_chart(s, 610, 110, 64, 50, -5, 9)


def wall_shelf(s):
    y = 272
    s.shadow(225, y + 10, 80, 5, 0.5)
    for x in (162, 288):
        s.shape(poly([(x - 4, y), (x + 4, y), (x + 4, y + 22), (x - 4, y + 8)]), WOOD[1], 0.4)
    props.book_row(s, 200, y, 3, BOOKS, 31, 26, 34, 6, 9)
    put(s, 252, y, props.pot, 14, 16, "#4a4460")
    s.shape(rect(150, y, 150, 7, 1.5), "#4a3040", 0.45, rim=0.9)


# ---------------------------------------------------------------- shelves (right)

SH_X = (624, 790)
SHELVES = (236, 300, 364)


def bookshelf(s):
    x0, x1 = SH_X
    s.shadow((x0 + x1) / 2, FLOOR_Y, 100, 9, 0.6)
    s.shape(rect(x0, 176, x1 - x0, FLOOR_Y - 176), PANEL[2], 0.5, rim=0.9)
    s.fill(rect(x0 + 8, 184, x1 - x0 - 16, FLOOR_Y - 190), PANEL[1])
    for i, y in enumerate(SHELVES + (FLOOR_Y - 4,)):
        s.fill(rect(x0 + 8, y - 56, x1 - x0 - 16, 56), "url(#%s)" % s.linear(
            [(0, "#000000", 0.35), (100, "#000000", 0)], 0, 0, 0, 100))
        if i == 0:
            props.book_row(s, x0 + 12, y, 5, BOOKS, 21, 36, 52)
            props.book_row(s, x0 + 110, y, 4, BOOKS, 22, 38, 50)
        elif i == 1:
            props.book_row(s, x0 + 70, y, 7, BOOKS, 23, 38, 52)
        elif i == 2:
            props.book_row(s, x0 + 12, y, 4, BOOKS, 24, 40, 52)
            put(s, x0 + 132, y, props.book_lying, 40, 8, 6, BOOKS[3])
        else:
            props.book_row(s, x0 + 12, y, 3, BOOKS, 25, 40, 50)
            put(s, x0 + 90, y, props.pot, 30, 28, "#3a3450")
            put(s, x0 + 140, y, props.book_lying, 42, 9, 6, BOOKS[0])
        if i < 3:
            s.shape(rect(x0 + 4, y, x1 - x0 - 8, 8, 1.5), PANEL[3], 0.45, rim=0.9)
    s.shape(rect(x0 - 6, 170, x1 - x0 + 12, 10, 2), PANEL[3], 0.45, rim=1.0)
    # on top: a large globe and a stack of folios
    put(s, 760, 170, big_globe)
    put(s, 650, 170, props.book_lying, 44, 9, 6, BOOKS[4])
    put(s, 652, 156, props.book_lying, 38, 8, 5, BOOKS[1])


def big_globe(s):
    s.shadow(0, 0, 26, 4, 0.5)
    s.shape("M-14,0 L-6,-10 L6,-10 L14,0 Z", WOOD[1], 0.5, kind="cyl", sw=1.0)
    s.shape(ellipse(0, -34, 24, 24), "#2e3a5a", 0.55, kind="sphere", gloss=0.3)
    s.fill(smooth([(-14, -44), (-2, -50), (6, -40), (-4, -30), (-14, -34)], t=0.4), "#5a5a48", 0.8)
    s.fill(smooth([(6, -26), (16, -30), (18, -20), (8, -16)], t=0.4), "#5a5a48", 0.8)
    s.add('<path d="M-10,-62 A28,28 0 0,1 8,-8" fill="none" stroke="#141020" stroke-width="4"/>')
    s.add('<path d="M-10,-62 A28,28 0 0,1 8,-8" fill="none" stroke="%s" stroke-width="2.4"/>' % BRASS[2])


# ---------------------------------------------------------------- the orrery (centre right)

def orrery_table(s):
    top = 352
    s.shadow(520, 424, 70, 8, 0.6)
    s.shape(rect(514, top, 12, 64), WOOD[1], 0.5, kind="cyl")
    s.shape("M490,420 L550,420 L540,410 L500,410 Z", WOOD[1], 0.45, sw=1.0)
    s.shape(ellipse(520, top, 70, 12), "#3a2434", 0.45, rim=1.0)
    s.shape(rect(450, top, 140, 8, 3), "#2a1a26", 0.45, rim=0.3)


def orrery(s):
    x, base = 520, 350
    s.count_prop()
    s.shape(rect(x - 3, base - 70, 6, 70), BRASS[1], 0.45, kind="cyl")
    s.shape(ellipse(x, base - 2, 16, 5), BRASS[1], 0.45, kind="cyl")
    s.shape(ellipse(x, base - 74, 11, 11), "#a08a48", 0.5, kind="sphere", gloss=0.5)
    for r, h, a, c, br in ((26, 60, 20, "#6a6a80", 3.5), (40, 64, 150, "#5a6a8a", 5), (56, 58, 250, "#7a5a4a", 4.5),
                           (68, 66, 320, "#8a7a5a", 6)):
        px = x + r * math.cos(math.radians(a))
        py = base - h + r * 0.22 * math.sin(math.radians(a))
        s.line("M%s,%s L%s,%s L%s,%s" % (x, base - h + 10, fmt(px), fmt(base - h + 10), fmt(px), fmt(py)),
               BRASS[2], 1.4)
        s.shape(ellipse(px, py - br, br, br), c, 0.5, kind="sphere", gloss=0.4, sw=0.9)
        s.count_prop()
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="0.8" opacity="0.5"/>'
          % (ellipse(x, base - 66, 60, 12), BRASS[2]))


# ---------------------------------------------------------------- floor things

def floor_things(s):
    # a rug under the telescope
    d = poly([(240, 430), (560, 430), (620, 520), (180, 520)])
    s.shape(d, "#3a2240", 0.3, rim=0.5)
    s.add('<path d="%s" fill="none" stroke="#8a7048" stroke-width="3" opacity="0.6"/>'
          % poly([(252, 436), (548, 436), (604, 514), (196, 514)]))
    rnd = random.Random(23)
    for _ in range(16):
        v, u = rnd.uniform(0.1, 0.9), rnd.uniform(0.08, 0.92)
        y = 440 + v * 70
        x0, x1 = 240 - v * 60 + 14, 560 + v * 60 - 14
        x = x0 + (x1 - x0) * u
        r = rnd.uniform(3, 6)
        pts = [(x + (r if k % 2 == 0 else r * 0.42) * math.cos(-1.5708 + k * 0.6283),
                y + (r if k % 2 == 0 else r * 0.42) * math.sin(-1.5708 + k * 0.6283) * 0.45) for k in range(10)]
        s.fill(poly(pts), "#9a8050", 0.45)
    # a stand of rolled charts
    s.count_prop()
    s.open(580, 452)
    s.shadow(0, 0, 24, 5, 0.6)
    for k, (dx, rot) in enumerate(((-8, -10), (0, 2), (8, 12), (-2, -4))):
        s.open(dx, -30, rot)
        s.shape(rect(-4, -40, 8, 50, 3), shade(CHARTS, -0.1 * k), 0.45, kind="cyl", sw=1.0)
        s.close()
    s.shape("M-16,-36 L16,-36 L13,0 L-13,0 Z", "#3a2a3a", 0.5, kind="cyl", gloss=0.25)
    s.close()
    # a stool, a chest and a stack of books on the floor
    s.count_prop()
    s.open(690, 470)
    s.shadow(0, 0, 34, 6, 0.6)
    for x in (-22, 22):
        s.shape(rect(x - 3, -40, 6, 40), WOOD[1], 0.5, kind="cyl")
    s.shape(ellipse(0, -42, 30, 8), WOOD[2], 0.45, rim=1.0)
    s.close()
    put(s, 240, 448, props.book_lying, 60, 11, 8, BOOKS[0])
    put(s, 236, 430, props.book_lying, 52, 10, 7, BOOKS[4])
    put(s, 470, 462, props.crate, 60, 30, "#3a2a36")
    put(s, 110, 452, props.crate, 70, 36, "#34242e")
    put(s, 112, 414, props.book_lying, 50, 9, 7, BOOKS[2])


def shading(s):
    s.fill(rect(0, FLOOR_Y - 36, 800, 42), "url(#%s)" % s.linear([(0, "#000000", 0), (85, "#000000", 0.4),
                                                                   (100, "#000000", 0.12)], 0, 0, 0, 100))
    s.fill(rect(0, 0, 800, 600), "url(#%s)" % s.radial([(0, "#000000", 0), (70, "#000000", 0.08),
                                                         (100, "#04030a", 0.55)], 50, 45, 75))


def painted_sky(s):
    """Constellations painted in faded gold on the dome."""
    rnd = random.Random(17)
    for cx, cy in ((110, 60), (250, 40), (560, 50), (700, 70), (180, 130), (620, 130)):
        pts = [(cx + rnd.uniform(-40, 40), cy + rnd.uniform(-22, 22)) for _ in range(5)]
        s.line(poly(pts, closed=False), "#8a7448", 0.8, 0.35)
        for x, y in pts:
            s.fill(ellipse(x, y, 1.8, 1.8), "#a08a58", 0.55)


def floor_lamp(s):
    """A little glass lamp left burning on the floor by the shelves."""
    x, y = LAMP
    s.count_prop()
    s.glow(x, y - 8, 70, "#ffb458", 0.22)
    s.open(x, y + 12)
    s.shadow(0, 0, 14, 3, 0.6)
    s.shape(rect(-8, -6, 16, 6, 2), BRASS[1], 0.45, kind="cyl", sw=1.0)
    s.fill(smooth([(-7, -6), (-9, -16), (-4, -26), (4, -26), (9, -16), (7, -6)], t=0.4), "#ffd890", 0.55)
    s.fill("M0,-10 q-3,-5 0,-11 q3,6 0,11 Z", "#fff0c0")
    s.shape(smooth([(-7, -6), (-9, -16), (-4, -26), (4, -26), (9, -16), (7, -6)], t=0.4), "none", 0, rim=0.5,
            outline="#2a2030", sw=1.0)
    s.shape(rect(-4, -30, 8, 5, 1.5), BRASS[1], 0.4, sw=0.8)
    s.close()


def floor_front(s):
    """Things stood about the floor in front: an instrument case, folios, a footstool."""
    put(s, 640, 478, props.crate, 66, 34, "#3a2a36")
    put(s, 642, 444, props.book_lying, 50, 9, 7, BOOKS[5])
    put(s, 520, 482, props.book_lying, 60, 10, 8, BOOKS[2])
    put(s, 524, 464, props.book_lying, 48, 9, 6, BOOKS[0])
    put(s, 40, 486, props.pot, 40, 44, "#3a3450")
    put(s, 180, 484, props.basket, 50, 24, "#5a4a52")


def make_dome():
    s = sc.svg()
    s.image(art.png_bytes(shell()))
    painted_sky(s)
    slit(s)
    ring_beam(s)
    wall_charts(s)
    bookshelf(s)
    desk(s)
    desk_props(s)
    wall_shelf(s)
    shaded_candle(s)
    floor_things(s)
    orrery_table(s)
    orrery(s)
    starlight(s)
    telescope(s)
    floor_front(s)
    floor_lamp(s)
    candle_glow(s)
    shading(s)
    return s


sc.layer("sky", make_sky, jpeg=True)
sc.layer("dome", make_dome, lit=True)


# ---------------------------------------------------------------- objects

def on_nail(draw, length=14):
    return props.hung(draw, length, "#8a8aa0", 1.0, 2.2)


CANDIDATES = [
    # the desk and the wall shelf over it, in the candle's light
    ("obj_dividers", "Dividers", 150, 300, fs.dividers, 0, 0.7),
    ("obj_spectacles", "Spectacles", 226, 314, finds.spectacles, -4, 0.55),
    ("obj_inkwell", "Inkwell", 268, 311, fs.inkwell, 0, 0.8),
    ("obj_ring", "Gold ring", 92, 319, finds.ring, 0, 1.0),
    ("obj_bell", "Brass bell", 176, 258, finds.hand_bell, 0, 0.48),
    ("obj_teacup", "Teacup", 234, 262, lambda s: fg.teacup(s, "#8a8aa0", "#4a4a6a"), 0, 0.55),
    ("obj_moth", "Moth", 64, 206, finds.moth, -12, 0.6),
    ("obj_key", "Brass key", 296, 222, on_nail(lambda s: (s.open(0, 0, 84), finds.key(s, BRASS[2], 56), s.close())),
     0, 0.8),
    ("obj_moon", "Crescent moon", 262, 198, fs.crescent, 0, 0.55),
    ("obj_pocketwatch", "Pocket watch", 24, 264, on_nail(finds.pocket_watch, -6), 0, 0.58),
    # under the slit: the telescope, the orrery table, the floor
    ("obj_sextant", "Sextant", 468, 330, fs.sextant, 0, 0.55),
    ("obj_notebook", "Leather notebook", 522, 346, fs.notebook, 0, 0.55),
    ("obj_quill", "Quill", 570, 344, lambda s: finds.quill(s, "#7a7690", "#4a4660", 90), -8, 0.58),
    ("obj_star", "Tin star", 470, 198, fs.tin_star, 0, 0.55),
    ("obj_plumb", "Plumb bob", 424, 262, lambda s: (s.line("M0,-128 L0,-40", "#8a8aa0", 1.1), fs.plumb_bob(s)),
     0, 0.7),
    ("obj_astrolabe", "Astrolabe", 560, 238, on_nail(fs.astrolabe, 4), 0, 0.62),
    ("obj_magnifier", "Magnifying glass", 300, 440, finds.magnifier, -10, 0.6),
    ("obj_armillary", "Armillary sphere", 400, 428, fs.armillary, 0, 0.6),
    ("obj_compass", "Pocket compass", 236, 408, lambda s: finds.compass(s, BRASS[1], "#6a6a70"), 0, 0.58),
    # the bookshelf and the stool on the right
    ("obj_globe", "Small globe", 700, 212, fs.globe, 0, 0.6),
    ("obj_hourglass", "Hourglass", 652, 346, finds.hourglass, 0, 0.5),
    ("obj_candle", "Brass candlestick", 742, 282, lambda s: finds.candle_object(s, "#b8ac90"), 0, 0.55),
    ("obj_owl", "Owl figurine", 700, 153, finds.owl_figure, 0, 0.52),
    ("obj_spyglass", "Spyglass", 692, 420, fh.spyglass, -4, 0.6),
    ("obj_planet", "Ringed planet", 772, 340, fs.ringed_planet, 0, 0.55),
    ("obj_lens", "Lens", 660, 285, fs.lens, 0, 0.62),
]

# brightness and saturation settling an object (and its look-alike) into its corner of the dome
TONE = {"obj_sextant": (0.62, 1), "obj_quill": (0.52, 1), "obj_magnifier": (0.6, 1), "obj_armillary": (0.64, 1),
        "obj_compass": (0.68, 1), "obj_globe": (0.84, 1), "obj_hourglass": (0.6, 1), "obj_candle": (0.6, 1),
        "obj_owl": (0.84, 1), "obj_spyglass": (0.54, 1), "obj_planet": (0.6, 1), "obj_lens": (0.55, 1),
        "obj_spectacles": (1, 0.8), "obj_ring": (1, 0.66), "obj_bell": (0.86, 0.6), "obj_moth": (1, 0.35),
        "obj_key": (1, 0.8), "obj_plumb": (0.64, 1), "obj_notebook": (0.92, 1), "obj_pocketwatch": (1, 0.22)}

REACH = {"obj_plumb": 140}

def tone_of(key, draw):
    bright, sat = TONE.get(key, (1, 1))
    return toned(draw, dim=bright, grey=1 - sat) if (bright, sat) != (1, 1) else draw


for key, name, x, y, draw, rot, scale in CANDIDATES:
    sc.hidden(key, name, x, y, tone_of(key, draw), rot=rot, scale=scale, score=45,
              reach=REACH.get(key, 70))


DECOYS = [
    ("obj_dividers", 40, 284, fs.tweezers, 0, 0.6),
    ("obj_spectacles", 740, 392, lambda s: finds.spectacles(s, SILVER), 0, 0.5),
    ("obj_inkwell", 272, 272, lambda s: props.jar(s, 20, 18, "#262436", lid=BRASS[1], glass=False), 0, 1.0),
    ("obj_ring", 196, 320, lambda s: finds.ring(s, SILVER), 0, 0.9),
    ("obj_bell", 70, 402, lambda s: fc.funnel(s, "#d4b060"), 0, 0.45),
    ("obj_teacup", 196, 266, fs.bowl, 0, 0.45),
    ("obj_moth", 620, 196, lambda s: fg.butterfly(s, "#6a5a72", "#2a2036"), 0, 0.55),
    ("obj_key", 120, 160, on_nail(lambda s: (s.open(0, 0, 84), finds.key(s, SILVER, 56), s.close())), 0, 0.8),
    ("obj_moon", 140, 190, fs.silver_ring, 0, 0.5),
    ("obj_pocketwatch", 548, 444, lambda s: finds.compass(s, BRASS[2], "#8a8aa0"), 0, 0.45),
    ("obj_sextant", 470, 422, fs.protractor, 0, 0.5),
    ("obj_notebook", 440, 420, lambda s: props.book_lying(s, 30, 7, 5, "#4a2a3a"), 0, 1.0),
    ("obj_quill", 326, 416, lambda s: fg.feather(s, "#8a8aa0", 70), 8, 0.6),
    ("obj_star", 530, 186, fs.tin_star6, 0, 0.5),
    ("obj_plumb", 440, 134, fs.acorn_finial, 0, 0.5),
    ("obj_astrolabe", 602, 162, on_nail(fc.brass_tin, 0), 0, 0.6),
    ("obj_magnifier", 150, 440, fs.hand_mirror, -10, 0.6),
    ("obj_armillary", 340, 402, fs.ring_stand, 0, 0.55),
    ("obj_compass", 560, 410, lambda s: fs.lens(s, BRASS[1], "#6a6a70"), 0, 0.5),
    ("obj_globe", 530, 430, fs.crystal_orb, 0, 0.6),
    ("obj_hourglass", 684, 348, lambda s: fs.spool(s, WOOD[3], "#b09470"), 0, 0.5),
    ("obj_candle", 780, 224, lambda s: fc.candle_stub(s, "#b8ac90", BRASS[2]), 0, 0.45),
    ("obj_owl", 740, 170, lambda s: props.pot(s, 24, 30, "#8a5a32"), 0, 1.0),
    ("obj_spyglass", 120, 326, fs.brass_tube, 0, 0.5),
    ("obj_planet", 560, 388, fs.planet_ball, 0, 0.5),
    ("obj_lens", 40, 150, on_nail(fc.brass_tin, 0), 0, 0.5),
]

for key, x, y, draw, rot, scale in DECOYS:
    sc.decoy(key, x, y, tone_of(key, draw), rot=rot, scale=scale)


# ---------------------------------------------------------------- front pieces

fronts.below(sc, "Desk rolls", "obj_dividers", 0.32, "rolls", 326, margin=10, colour=CHARTS, seed=1)
fronts.below(sc, "Letters", "obj_spectacles", 0.3, "rolls", 326, margin=6, colour="#8a8298", seed=3)
fronts.side(sc, "Ink box", "obj_inkwell", 0.3, "right", "box", width=20, colour="#3a2a3a", seed=2)
fronts.side(sc, "Candle books", "obj_ring", 0.3, "right", "books", width=18, colours=BOOKS)
fronts.side(sc, "Bell books", "obj_bell", 0.3, "left", "books", width=24, colours=BOOKS)
fronts.side(sc, "Cup books", "obj_teacup", 0.3, "right", "books", width=22, colours=BOOKS[2:])
fronts.side(sc, "Moth chart", "obj_moth", 0.3, "right", "paper", width=34, hang=176, colour=CHARTS, seed=7)
fronts.side(sc, "Key chart", "obj_key", 0.3, "right", "paper", width=30, hang=190, colour=CHARTS, seed=6)
fronts.side(sc, "Moon banner", "obj_moon", 0.3, "right", "banner", width=16, hang=172, colour="#3a2e5a")
fronts.side(sc, "Hung chart", "obj_pocketwatch", 0.3, "right", "paper", width=30, hang=226, colour=CHARTS, seed=5)
fronts.side(sc, "Table books", "obj_sextant", 0.3, "right", "books", width=26, colours=BOOKS)
fronts.below(sc, "Orrery rolls", "obj_notebook", 0.3, "rolls", 352, margin=6, colour=CHARTS, seed=4)
fronts.side(sc, "Quill case", "obj_quill", 0.3, "right", "box", width=22, colour="#3a2434", seed=8)
fronts.side(sc, "Star banner", "obj_star", 0.3, "left", "banner", width=16, hang=172, colour="#4a2a44")
fronts.side(sc, "Plumb banner", "obj_plumb", 0.3, "right", "banner", width=14, hang=172, colour="#2e3450")
fronts.side(sc, "Pinned chart", "obj_astrolabe", 0.3, "left", "paper", width=34, hang=200, colour=CHARTS, seed=3)
fronts.below(sc, "Floor rolls", "obj_magnifier", 0.32, "rolls", 454, margin=8, colour=CHARTS, seed=2)
fronts.below(sc, "Chart box", "obj_armillary", 0.32, "crate", 476, margin=10, colour="#3a2a36")
fronts.side(sc, "Compass box", "obj_compass", 0.3, "left", "box", width=24, colour="#3a2a36", seed=4)
fronts.side(sc, "Folios", "obj_globe", 0.3, "left", "books", width=28, colours=BOOKS[2:])
fronts.side(sc, "Shelf books", "obj_hourglass", 0.3, "right", "books", width=26, colours=BOOKS[1:])
fronts.side(sc, "Candle folios", "obj_candle", 0.3, "left", "books", width=26, colours=BOOKS)
fronts.side(sc, "Top folios", "obj_owl", 0.3, "right", "books", width=24, colours=BOOKS)
fronts.side(sc, "Spyglass books", "obj_spyglass", 0.3, "right", "books", width=30, colours=BOOKS)
fronts.side(sc, "Planet books", "obj_planet", 0.3, "left", "books", width=26, colours=BOOKS)
fronts.side(sc, "Lens books", "obj_lens", 0.3, "right", "books", width=24, colours=BOOKS)


if __name__ == "__main__":
    sc.main()
