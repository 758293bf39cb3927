#!/usr/bin/python3
"""Scene 2: a greenhouse at night, lit by the moon through the glass at the upper right."""
import math
import os
import random
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import art  # noqa: E402
import finds  # noqa: E402
import finds_garden as fg  # noqa: E402
import finds_cellar as fc  # noqa: E402
import finds_glasshouse as fgh  # noqa: E402
import finds_harbour as fh  # noqa: E402
import finds_kitchen as fk  # noqa: E402
import finds_mill as fm  # noqa: E402
import finds_stars as fst  # noqa: E402
import plants  # noqa: E402
import props  # noqa: E402
from art import ellipse, rect, poly, smooth, shade, fmt  # noqa: E402
from tone import toned  # noqa: E402
from props import BRASS, WOOD, IRON, put  # noqa: E402
from scene import Scene  # noqa: E402

LIGHT = (0.6, -0.8)
RIM = "#e4eeff"
MOON = (640, 96)
GLASS_BOTTOM = 300
FLOOR_Y = 400
HORIZON = 240
FRAME = "#1f3a36"
# deep leaf greens, terracotta and the lamp's amber against the blue of the moon
GREENS = ["#1d4a2c", "#27603a", "#2f6e3c", "#3d7a44", "#1f5446"]
POT = "#b0583a"
TILE_U, TILE_V = 30, 15


CANDLE = (612, 500)
LAMP = (150, 292)


def lighting(xx, yy):
    """Moonlight: blue, strongest along the beam from the upper right, falling into a dark vignette;
    an oil lamp on the potting bench throws a warm pool over the left, and a candle left burning on
    the floor a small one at the lower right."""
    beam = np.exp(-(((xx - 470) + (yy - 330) * 0.55) / 220) ** 2)
    d = np.hypot((xx - 450) / 540, (yy - 280) / 400)
    v = np.clip(1.0 - 0.85 * d ** 2.2, 0.25, 1.0) * (0.72 + 0.42 * beam)
    warm = 0.5 * np.exp(-((xx - CANDLE[0]) ** 2 + ((yy - CANDLE[1]) * 1.5) ** 2) / (2 * 85.0 ** 2))
    warm += 0.75 * np.exp(-((xx - LAMP[0]) ** 2 + ((yy - LAMP[1]) * 1.2) ** 2) / (2 * 120.0 ** 2))
    return np.stack([v * 0.66 + warm, v * 0.86 + warm * 0.66, v * 1.1 + warm * 0.28], axis=-1)


sc = Scene("MoonlitGreenhouse", 2, 390000, LIGHT, RIM, lighting)


# ---------------------------------------------------------------- sky

def make_sky():
    xx, yy = art.grid(600, 800)
    t = np.clip(yy / 330, 0, 1)[..., None]
    sky = np.array([0.02, 0.04, 0.14]) * (1 - t) + np.array([0.10, 0.2, 0.38]) * t
    glow = np.exp(-((xx - MOON[0]) ** 2 + (yy - MOON[1]) ** 2) / (2 * 90.0 ** 2))[..., None]
    sky = sky + glow * np.array([0.22, 0.3, 0.42])
    rng = np.random.default_rng(7)
    for _ in range(260):
        x, y = rng.integers(0, 800), rng.integers(0, 300)
        b = rng.uniform(0.3, 1.0)
        for px, py, _, _ in art.sub_pixels(x, y):
            sky[py, px] = np.minimum(sky[py, px] + b * 0.7, 1)
        if b > 0.85 and 0 < x < 799 and 0 < y < 299:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                for px, py, _, _ in art.sub_pixels(x + dx, y + dy):
                    sky[py, px] = np.minimum(sky[py, px] + 0.25, 1)
    moon = np.hypot(xx - MOON[0], yy - MOON[1])
    disc = np.clip(34 - moon, 0, 1)[..., None]
    mare = art.noise(600, 800, 2.4, 9)
    face = np.array([0.93, 0.93, 0.86]) - (mare > 0.2)[..., None] * 0.12
    sky = sky * (1 - disc) + face * disc
    trees = 292 - 26 * np.abs(np.sin(xx / 23)) - 14 * np.abs(np.sin(xx / 9 + 2)) - art.noise(600, 800, 1.6, 3)[0:1] * 10
    sky[yy > trees] = np.array([0.03, 0.07, 0.08])
    return np.clip(sky, 0, 1)


def make_clouds():
    n = art.noise(600, 800, 2.2, 31) + 0.5 * art.noise(600, 800, 1.4, 32)
    xx, yy = art.grid(600, 800)
    band = np.exp(-((yy - 130) / 80) ** 2)
    stretch = art.noise(600, 800, 3.0, 33)
    a = np.clip((n * 1.3 + stretch * 0.6 - 0.15) * band, 0, 0.7)
    out = np.zeros(art.pixel_shape(600, 800, 4), np.float32)
    out[..., 0] = 0.52
    out[..., 1] = 0.62
    out[..., 2] = 0.8
    out[..., 3] = a
    return out


# ---------------------------------------------------------------- house

def potted(s, w, h, kind, seed, pot_colour=POT):
    plants.potted_plant(s, w, h, kind, seed, pot_colour=pot_colour, green=GREENS[seed % 5])


def pot(s, w, h, colour=POT):
    plants.terracotta_pot(s, w, h, colour)


def masonry():
    xx, yy = art.grid(600, 800)
    rng = np.random.default_rng(41)
    # bricks of the knee wall: per-brick tone and grit, a top edge caught by the moon, a shadowed
    # underside, chipped corners, moss and lime bloom creeping up from the floor
    row = np.floor(yy / 14).astype(int)
    bx = xx + (row % 2) * 18
    col = np.floor(bx / 36).astype(int)
    tone = rng.uniform(0.3, 0.8, (60, 40))[row % 60, col % 40]
    fine = art.noise(600, 800, 1.0, 42)
    grit = art.noise(600, 800, 0.4, 45)
    brick = art.ramp(tone * 0.62 + fine * 0.2 + grit * 0.12 + 0.1, ["#46201a", "#6c3224", "#8e4630", "#a45e3e", "#b27452"])
    fy, fx = (yy % 14) / 14, (bx % 36) / 36
    brick *= np.where(fy * 14 < 3.5, 1.18, np.where((1 - fy) * 14 < 3, 0.72, 1))[..., None]
    brick *= np.where((1 - fx) * 36 < 3, 1.1, np.where(fx * 36 < 4, 0.85, 1))[..., None]
    brick *= (1 - 0.3 * (art.noise(600, 800, 0.3, 46) > 0.5))[..., None]
    mortar = ((yy % 14) < 2) | ((bx % 36) < 2)
    brick[mortar] = (np.array([0.4, 0.38, 0.34]) * (0.8 + 0.3 * fine[mortar])[..., None])
    moss = (art.noise(600, 800, 2.2, 43) + (yy - GLASS_BOTTOM) / -160.0) > 0.2
    brick[moss] = brick[moss] * 0.5 + np.array([0.22, 0.3, 0.14]) * 0.5
    bloom = np.clip(art.noise(600, 800, 1.6, 47) * 1.5 + (yy - FLOOR_Y + 40) / 60, 0, 1) * 0.22
    brick = brick * (1 - bloom[..., None]) + np.array([0.62, 0.62, 0.56]) * bloom[..., None]
    # stone flags in perspective, each with its own tone and speckle, a moonlit far edge, moss in the seams
    dy = np.maximum(yy - HORIZON, 1)
    u = (xx - 400) / dy * 190
    v = 26000 / dy
    tv = np.floor(v / TILE_V).astype(int)
    off = rng.uniform(0, TILE_U, 400)[tv % 400]
    tu = np.floor((u + off) / TILE_U).astype(int)
    ft = rng.uniform(0.3, 0.75, (400, 400))[tv % 400, tu % 400]
    speck = art.noise(600, 800, 0.5, 48)
    stone = art.ramp(ft * 0.6 + art.noise(600, 800, 1.6, 44) * 0.2 + speck * 0.16 + 0.14,
                     ["#1c2630", "#303e48", "#46585e", "#5e706c", "#74867c"])
    fu = ((u + off) % TILE_U) / TILE_U
    fv = (v % TILE_V) / TILE_V
    px_u = 190 / dy
    px_v = 26000 / dy ** 2
    du = np.minimum(fu, 1 - fu) * TILE_U / px_u
    dv = np.minimum(fv, 1 - fv) * TILE_V / px_v
    edge = np.minimum(du, dv)
    stone *= np.clip(0.35 + edge / 2.2, 0.35, 1)[..., None]
    stone *= np.where(fv * TILE_V / px_v < 3, 1.18, 1)[..., None]
    seam = edge < 1.6
    mossy = seam & (art.noise(600, 800, 2.0, 49) > 0.05)
    stone[mossy] = stone[mossy] * 0.5 + np.array([0.16, 0.24, 0.1])
    depth = np.clip((yy - FLOOR_Y) / 200, 0, 1)[..., None]
    stone *= 0.6 + 0.4 * depth
    img = np.where((yy >= FLOOR_Y)[..., None], stone, brick)
    alpha = (yy >= GLASS_BOTTOM).astype(np.float32)
    return np.concatenate([img, alpha[..., None]], axis=2)


def glasshouse(s):
    # roof slopes: ribs running up towards the viewer
    s.fill(rect(0, 0, 800, 46), "#9ab8c8", 0.1)
    for k in range(-2, 12):
        x = k * 80
        s.line("M%s,46 L%s,-30" % (x, 400 + (x - 400) * 1.8), FRAME, 5)
        s.line("M%s,46 L%s,-30" % (x + 2, 402 + (x - 400) * 1.8), RIM, 1, 0.3)
    # back wall glazing
    s.fill(rect(0, 46, 800, GLASS_BOTTOM - 46), "#a0c0d0", 0.08)
    for k in range(8):
        x = 30 + k * 105
        s.fill(poly([(x, 60), (x + 40, 60), (x - 30, 290), (x - 70, 290)]), "#e8f4ff", 0.05)
    for y in (46, 176):
        s.shape(rect(0, y - 4, 800, 9), FRAME, 0.3, rim=0.8, sw=1.0)
    for k in range(9):
        x = 20 + k * 100
        s.shape(rect(x - 4, 40, 8, GLASS_BOTTOM - 40), FRAME, 0.4, kind="cyl", rim=0.8, sw=1.0)
        for y in (100, 238):
            s.line("M%s,%s H%s" % (x + 4, y, x + 96), FRAME, 2.2)
    # a cracked pane
    s.line("M330,190 l14,18 l-6,20 M344,208 l20,-6", "#d8e8f0", 0.8, 0.5)
    # sill on the knee wall
    s.shape(rect(0, GLASS_BOTTOM - 4, 800, 10, 1), "#6a6a62", 0.4, rim=0.9)
    s.shadow(400, GLASS_BOTTOM + 10, 420, 6, 0.45)


def moonbeams(s):
    g = s.linear([(0, "#dfe9ff", 0.26), (70, "#dfe9ff", 0.07), (100, "#dfe9ff", 0)], 100, 0, 30, 100)
    s.fill(poly([(560, 0), (780, 0), (560, 600), (250, 600)]), "url(#%s)" % g)
    s.fill(poly([(700, 0), (760, 0), (600, 600), (520, 600)]), "url(#%s)" % g, 0.6)
    s.fill(poly([(470, 0), (520, 0), (330, 600), (270, 600)]), "url(#%s)" % g, 0.35)
    # the glazing bars throw the beam onto the flags as lit panes
    for row, (y0, y1) in enumerate(((426, 466), (474, 528), (538, 600))):
        for col in range(3):
            def at(y, c):
                return 560 - (y - 400) * 0.62 - 118 + c * 96 * (1 + (y - 400) / 400)
            pts = [(at(y0, col) + 8, y0), (at(y0, col + 1) - 8, y0), (at(y1, col + 1) - 10, y1), (at(y1, col) + 10, y1)]
            s.fill(poly(pts), "#e4eeff", 0.1 - 0.02 * abs(col - 1) + 0.02 * row)
    s.glow(470, 520, 190, "#e4eeff", 0.12, 60)
    # dust in the beam
    r = random.Random(61)
    for _ in range(60):
        y = r.uniform(40, 560)
        x = 660 - y * 0.55 + r.uniform(-90, 90)
        s.fill(ellipse(x, y, 0.9, 0.9), "#f0f6ff", r.uniform(0.2, 0.6))


def glass_sheen(s):
    """Reflections on the panes: a diagonal streak per pane, grime settling at their feet, lit bar edges."""
    r = random.Random(23)
    for k in range(8):
        x = 24 + k * 100
        for y0, y1 in ((50, 100), (104, 172), (180, 238), (242, 296)):
            a = r.uniform(0.05, 0.13) * (1.3 if 420 < x < 760 else 0.8)
            sx = r.uniform(20, 60)
            s.fill(poly([(x + sx, y0), (x + sx + 14, y0), (x + sx - 10, y1), (x + sx - 24, y1)]), "#f2f8ff", a)
            s.fill(poly([(x + sx + 20, y0), (x + sx + 24, y0), (x + sx, y1), (x + sx - 4, y1)]), "#f2f8ff", a * 0.7)
        s.fill(rect(x - 4, 262, 100, 34), "url(#%s)" % s.linear([(0, "#2a3a24", 0), (100, "#2a3a24", 0.45)],
                                                               0, 0, 0, 100))
        s.line("M%s,44 V296" % (x), RIM, 1, 0.35)
    s.glow(MOON[0] - 40, MOON[1] + 40, 70, "#e8f0ff", 0.12)


def grain(s, x, y, w, h, seed, colour, vertical=False):
    """Wood grain on a board: fine wavy lines along it, darker knots, lighter streaks."""
    r = random.Random(seed)
    n = max(2, int((w if vertical else h) / 2.6))
    for k in range(n):
        c = (k + 0.5) / n
        wob = [r.uniform(-0.6, 0.6) for _ in range(4)]
        if vertical:
            x0 = x + c * w
            d = "M%s,%s C%s,%s %s,%s %s,%s" % (fmt(x0), fmt(y), fmt(x0 + wob[0]), fmt(y + h * 0.33), fmt(x0 + wob[1]),
                                              fmt(y + h * 0.66), fmt(x0 + wob[2]), fmt(y + h))
        else:
            y0 = y + c * h
            d = "M%s,%s C%s,%s %s,%s %s,%s" % (fmt(x), fmt(y0), fmt(x + w * 0.33), fmt(y0 + wob[0]), fmt(x + w * 0.66),
                                              fmt(y0 + wob[1]), fmt(x + w), fmt(y0 + wob[2]))
        s.line(d, shade(colour, -0.45) if k % 2 else shade(colour, 0.3), 0.6, r.uniform(0.25, 0.5), cap="butt")
    if not vertical:
        for _ in range(int(w / 90)):
            kx, ky = r.uniform(x + 10, x + w - 10), y + h * r.uniform(0.3, 0.7)
            s.fill(ellipse(kx, ky, 3.2, min(1.6, h * 0.2)), shade(colour, -0.5), 0.6)


def bench(s):
    top = 330
    s.shadow(175, 440, 170, 14, 0.6)
    s.fill(rect(26, top + 14, 298, 96), "#0e1210", 0.7)
    for x in (32, 306):
        s.shape(rect(x, top + 10, 14, 104), WOOD[2], 0.5, kind="cyl")
        grain(s, x + 1, top + 18, 12, 94, x, WOOD[2], vertical=True)
    s.shape(rect(26, 404, 296, 8), WOOD[2], 0.45, rim=0.6)
    grain(s, 28, 405, 292, 6, 7, WOOD[2])
    s.shape(poly([(20, top - 10), (330, top - 10), (336, top + 6), (14, top + 6)]), WOOD[3], 0.35, rim=1.0)
    grain(s, 24, top - 8, 306, 12, 8, WOOD[3])
    for x in (118, 224):
        s.line("M%s,%s L%s,%s" % (x, top - 10, x - 2, top + 6), WOOD[0], 1.0, 0.7)
    s.shape(rect(14, top + 6, 322, 12, 1), WOOD[2], 0.5, rim=0.6)
    grain(s, 16, top + 8, 318, 8, 9, WOOD[2])
    # under the bench: stacked pots, a sack
    for k in range(4):
        put(s, 250, 404 - k * 7, pot, 34 - k, 20)
    put(s, 80, 404, props.sack, 60, 44, "#8e7c58", seed=2)


def bench_top(s):
    top = 324
    put(s, 44, top, potted, 34, 30, "broad", 3)
    put(s, 126, top, potted, 30, 26, "seedling", 4)
    # seed tray
    s.open(210, top + 2)
    s.shadow(0, 0, 46, 5, 0.5)
    s.shape(poly([(-40, -12), (40, -12), (44, 0), (-44, 0)]), "#6a4a2e", 0.4, rim=0.8)
    s.fill(poly([(-38, -12), (38, -12), (36, -9), (-36, -9)]), "#2a1c12")
    for k in range(10):
        s.open(-34 + k * 7.6, -12)
        plants.leaf(s, 8, 3, "#6e9a4a", -130, vein=False)
        plants.leaf(s, 8, 3, "#6e9a4a", -50, vein=False)
        s.close()
    s.close()
    put(s, LAMP[0], top, oil_lamp)
    put(s, 282, top, pot, 22, 16)


def wall_shelf(s):
    y = 200
    s.shadow(160, y + 12, 140, 6, 0.5)
    for x in (40, 280):
        s.shape(poly([(x - 4, y), (x + 4, y), (x + 4, y + 24), (x - 4, y + 8)]), IRON[2], 0.4)
    put(s, 40, y, potted, 24, 22, "fern", 5)
    put(s, 90, y, potted, 22, 20, "flower", 6)
    put(s, 130, y, pot, 18, 14)
    put(s, 166, y, props.jar, 18, 22, "#c0c8b0", lid=WOOD[1], content="#6a5a3a")
    put(s, 204, y, potted, 24, 22, "broad", 7)
    put(s, 280, y, potted, 22, 18, "seedling", 10)
    s.shape(rect(20, y, 290, 7, 1), WOOD[3], 0.4, rim=0.9)


def plant_stand(s):
    tiers = [(250, 610, 770), (330, 580, 790), (410, 560, 800)]
    for y, x0, x1 in tiers:
        s.shadow((x0 + x1) / 2, y + 10, (x1 - x0) / 2, 5, 0.5)
    for x in (572, 690, 784):
        s.shape(rect(x - 4, 240, 8, 172), IRON[1], 0.4, kind="cyl", sw=1.0)
    s.shadow(680, 414, 130, 10, 0.6)
    r = random.Random(12)
    for i, (y, x0, x1) in enumerate(tiers):
        x = x0 + 18
        while x < x1 - 16:
            kind = ["flower", "fern", "broad", "flower"][r.randrange(4)]
            w = r.uniform(24, 34)
            put(s, x, y, potted, w, w * 0.9, kind, r.randrange(100), shade(POT, r.uniform(-0.15, 0.1)))
            x += w + r.uniform(10, 22)
        s.shape(rect(x0, y, x1 - x0, 7, 1), WOOD[3], 0.4, rim=0.9)


def palm_corner(s):
    put(s, 430, 420, plants.palm, 250, GREENS[2], 21)


def floor_things(s):
    # rake and spade leaning on the knee wall
    for x, rot, head in ((520, 6, "rake"), (548, -5, "spade")):
        s.open(x, 402, rot)
        s.shadow(0, 0, 14, 4, 0.5)
        s.shape(rect(-2.5, -150, 5, 150, 2.5), WOOD[3], 0.5, kind="cyl")
        if head == "rake":
            s.shape(rect(-22, -156, 44, 6, 2), IRON[3], 0.5, sw=1.0)
            for k in range(8):
                s.line("M%s,-150 v10" % (-20 + k * 5.7), IRON[3], 1.6)
        else:
            s.shape("M-12,-18 L12,-18 L10,8 Q0,14 -10,8 Z", IRON[3], 0.5, gloss=0.4)
            s.shape(rect(-9, -160, 18, 8, 3), WOOD[2], 0.4, sw=1.0)
        s.close()
    # gravel in the seams near the path
    rnd = random.Random(51)
    for _ in range(140):
        x, y = rnd.uniform(300, 640), rnd.uniform(440, 600)
        r = rnd.uniform(1.2, 2.6) * (y - HORIZON) / 250
        s.fill(ellipse(x, y, r, r * 0.7), shade("#8a8478", rnd.uniform(-0.3, 0.2)), 0.9)
    for k, (x, y, w) in enumerate(((338, 478, 40), (346, 462, 36), (354, 446, 32))):
        put(s, x, y, pot, w, 24)
    put(s, 640, 486, potted, 50, 40, "fern", 61)
    # tap on the knee wall and a bucket under it
    s.shape(rect(478, 338, 10, 8, 2), IRON[3], 0.4, sw=1.0)
    s.shape("M486,340 h14 q6,0 6,8 v6 h-6 v-4 h-14 Z", IRON[3], 0.45, gloss=0.4)
    s.shape(rect(474, 332, 18, 5, 2), "#7a2a20", 0.4, sw=1.0)
    s.open(498, 404)
    s.shadow(0, 0, 24, 5, 0.55)
    s.shape("M-20,-36 L20,-36 L16,0 L-16,0 Z", "#6e7470", 0.5, kind="cyl", gloss=0.4)
    s.shape(ellipse(0, -36, 20, 4), "#4a504c", 0.3, rim=0.8, sw=1.0)
    s.fill(ellipse(0, -35, 17, 2.6), "#1a2220")
    s.close()
    # soil sack and small pots along the wall
    put(s, 384, 404, props.sack, 54, 42, "#9a8660", label="#c8b890", seed=5)
    for x in (344, 360, 548):
        put(s, x, 404, pot, 16, 13)
    # crate of bulbs
    s.open(272, 482)
    props.crate(s, 70, 40, "#6b4828")
    r = random.Random(3)
    for k in range(9):
        s.shape(ellipse(-26 + k * 6.5, -42 + (k % 2) * 3, 6, 5), "#a08a60", 0.45, kind="sphere", sw=0.9)
    s.close()
    # fallen leaves
    for _ in range(26):
        x, y = r.uniform(200, 720), r.uniform(420, 520)
        put(s, x, y, plants.leaf, r.uniform(8, 14), r.uniform(3, 5), shade("#6a6a3a", r.uniform(-0.2, 0.2)),
            r.uniform(0, 360), vein=False)
    put(s, 180, 500, props.sack, 88, 52, "#86744e", tied=False, spill="#3a2a1a", seed=9)
    # a candle stub on an upturned pot, left burning
    put(s, CANDLE[0], CANDLE[1] + 24, pot, 30, 16, "#9a4a30")
    s.open(CANDLE[0], CANDLE[1] + 8, 0, 0.8)
    props.candle(s, 14, 8, "#d8c49a", lit=True)
    s.close()
    s.glow(CANDLE[0], CANDLE[1] + 20, 70, "#ffb060", 0.16, 26)
    # hose coiled on the floor
    # hose coiled on the floor: each turn a rubber tube with its sheen on the moonward side, the end
    # with a brass nozzle trailing out of the coil
    s.shadow(720, 474, 50, 12, 0.5)
    for k in range(4):
        ring = ellipse(720, 470 - k * 1.5, 44 - k * 7, 13 - k * 2)
        s.add('<path d="%s" fill="none" stroke="#1a2418" stroke-width="6.5"/>' % ring)
        s.add('<path d="%s" fill="none" stroke="#4a6a44" stroke-width="4"/>' % ring)
        rx, ry = 44 - k * 7, 13 - k * 2
        s.line("M%s,%s A%s,%s 0 0,1 %s,%s" % (fmt(720 - rx * 0.2), fmt(470 - k * 1.5 - ry * 0.98), fmt(rx), fmt(ry),
                                             fmt(720 + rx * 0.95), fmt(470 - k * 1.5 - ry * 0.3)), "#a8c8a0", 1.0, 0.5)
    s.line("M676,470 Q660,486 640,488", "#1a2418", 6.5)
    s.line("M676,470 Q660,486 640,488", "#4a6a44", 4)
    s.shape(rect(630, 484, 12, 7, 2), BRASS[2], 0.5, kind="cyl", gloss=0.45, sw=1.0)


def hanging(s):
    for x, l, seed in ((120, 90, 1), (380, 70, 2)):
        s.line("M%s,46 L%s,%s M%s,46 L%s,%s" % (x, x - 22, 46 + 40, x, x + 22, 46 + 40), "#4a4434", 1.0)
        put(s, x, 96, pot, 48, 14, "#7a5a3a")
        for k in range(4):
            put(s, x - 20 + k * 13, 96, plants.ivy, l * (0.7 + 0.15 * k), GREENS[k % 5], seed * 10 + k, 1.6)
        for k in range(5):
            put(s, x, 84, plants.fern, 40, GREENS[(k + 1) % 5], -90 + (k - 2) * 38, seed + k, 0.6)
    s.open(790, 46)
    props.cobweb(s, 50, 0.3)
    s.close()


def oil_lamp(s):
    """The oil lamp left burning on the potting bench: brass font, glass chimney, a warm glow."""
    s.glow(0, -40, 110, "#ffb060", 0.22)
    s.shadow(0, 0, 22, 4, 0.55)
    s.shape(rect(-14, -6, 28, 6, 2), BRASS[1], 0.5, kind="cyl", gloss=0.4)
    s.shape(smooth([(-5, -6), (-14, -14), (-12, -24), (12, -24), (14, -14), (5, -6)], t=0.35), BRASS[2], 0.55,
            kind="sphere", gloss=0.4)
    s.shape(rect(-7, -30, 14, 6, 1.5), BRASS[1], 0.45, kind="cyl", sw=1.0)
    s.shape(smooth([(-6, -30), (-10, -42), (-6, -54), (-5, -66), (5, -66), (6, -54), (10, -42), (6, -30)], t=0.35),
            "#f0d8a0", 0.2, kind="cyl", gloss=0.5, opacity=0.4, sw=1.0)
    s.glow(0, -44, 26, "#ffd080", 0.55)
    s.fill("M0,-34 q-5,-8 0,-18 q5,9 0,18 Z", "#ffc860")
    s.fill("M0,-36 q-2,-5 0,-10 q2,5 0,10 Z", "#fff2c8")


def shading(s):
    s.fill(rect(0, GLASS_BOTTOM, 800, FLOOR_Y - GLASS_BOTTOM), "url(#%s)" % s.linear(
        [(0, "#000000", 0.1), (85, "#000000", 0.35), (100, "#000000", 0.55)], 0, 0, 0, 100))
    s.fill(rect(0, FLOOR_Y, 800, 30), "url(#%s)" % s.linear(
        [(0, "#000000", 0.45), (100, "#000000", 0)], 0, 0, 0, 100))


def make_house():
    s = sc.svg()
    s.image(art.png_bytes(masonry()))
    shading(s)
    glasshouse(s)
    glass_sheen(s)
    wall_shelf(s)
    plant_stand(s)
    floor_things(s)
    bench(s)
    bench_top(s)
    palm_corner(s)
    hanging(s)
    moonbeams(s)
    return s


sc.layer("sky", make_sky, jpeg=True)
sc.layer("clouds", make_clouds, speed=0.0002)
sc.layer("house", make_house, lit=True)


# ---------------------------------------------------------------- objects

def on_hook(draw):
    def f(s):
        s.shape("M-3,-30 q0,-6 4,-6 q3,0 3,4", IRON[3], 0, rim=0, sw=2.2)
        s.line("M-3,-30 q0,-6 4,-6 q3,0 3,4", IRON[3], 1.4)
        draw(s)
    return f


def hook_key(metal, length):
    return on_hook(lambda s: (s.open(0, 0, 90), finds.key(s, metal, length), s.close()))


# Look-alikes first, so the listed things and the front pieces are drawn over them: each another thing in
# its find's colours or outline, never a second of the same name.
def dry_leaf(colour, length):
    return lambda s: (s.open(-length / 2, 0), plants.leaf(s, length, length * 0.22, colour, 0), s.close())


sc.decoy("obj_wateringcan", 108, 464, toned(lambda s: fc.oil_can(s, "#66746a"), 1.8, warm=-0.12), scale=0.9)
sc.decoy("obj_trowel", 420, 452, lambda s: fc.brass_spoon(s, "#8a8e8a", "#8a5a32"), rot=-8, scale=0.8)
sc.decoy("obj_shears", 606, 396, toned(lambda s: fc.pliers(s, "#5a5e5a"), 1.2, warm=0.35), rot=80, scale=0.6)
sc.decoy("obj_snail", 350, 287, lambda s: fh.seashell(s, "#a07a4a"), scale=0.6)
sc.decoy("obj_butterfly", 150, 150, lambda s: finds.moth(s, "#a8763a", "#3a2418"), rot=15, scale=0.7)
sc.decoy("obj_ladybird", 520, 290, lambda s: fk.ball(s, "#a02a1c", "#1c1410"), scale=0.5)
sc.decoy("obj_glove", 280, 250, lambda s: fc.mitten(s, "#a08a62", "#6a5a3a", "#6a5a3a"), scale=0.6)
sc.decoy("obj_lantern", 300, 186, lambda s: fk.oil_lamp(s, "#4a4a40"), scale=0.6)
sc.decoy("obj_seedpacket", 110, 318, lambda s: fst.notebook(s, "#a8966e", "#6a4a4a"), rot=16, scale=0.6)
sc.decoy("obj_pear", 590, 286, toned(lambda s: fk.turnip(s, "#a8a04a", "#5e7e44"), 0.64, warm=0.3), scale=0.6)
sc.decoy("obj_strawberry", 712, 404, lambda s: fk.chilli(s, "#a0302a"), rot=90, scale=0.6)
sc.decoy("obj_acorn", 560, 470, lambda s: fk.onion(s, "#a0703a"), scale=0.5)
sc.decoy("obj_pinecone", 236, 468, lambda s: fk.potato(s, "#6a4a30"), scale=0.7)
sc.decoy("obj_teacup", 412, 496, lambda s: fst.bowl(s, "#a29a86", "#4a5a6a"), scale=0.7)
sc.decoy("obj_feather", 690, 424, dry_leaf("#7a7a6a", 50), rot=-12)
sc.decoy("obj_dragonfly", 520, 178, toned(lambda s: finds.moth(s, "#8aa0a0", "#3a6a6a"), 0.45, warm=0.1), rot=60, scale=0.6, flip=True)
sc.decoy("obj_hedgehog", 40, 393, lambda s: fk.scrub_brush(s, "#6a5040", "#4a3a2e"), scale=0.9)
sc.decoy("obj_rose", 300, 456, lambda s: fc.beet(s, "#9a2a34"), rot=-70, scale=0.7)
sc.decoy("obj_key", 520, 232, on_hook(lambda s: (s.open(0, 6), fc.gimlet(s, IRON[2], "#6a4a2a"), s.close())), scale=0.7,
         reach=50)
sc.decoy("obj_spider", 90, 87, toned(lambda s: fst.plumb_bob(s, "#4a3a2a"), 1.95, warm=-0.15), scale=0.8)
sc.decoy("obj_twine", 300, 444, lambda s: fc.wool_ball(s, "#a08458"), scale=0.7)
sc.decoy("obj_handfork", 226, 512, lambda s: fk.skimmer(s, IRON[3]), rot=72, scale=0.8)
sc.decoy("obj_frog", 752, 480, lambda s: fk.apple(s, "#6f7d3a"), scale=0.8)
sc.decoy("obj_mushroom", 604, 404, lambda s: fc.stone(s, "#8a6a4a"), scale=0.6)
sc.decoy("obj_bee", 146, 187, toned(lambda s: fk.honey_pot(s, "#b88a4a"), 0.8, 0.7), scale=0.6)

sc.hidden("obj_wateringcan", "Watering Can", 486, 446, lambda s: fg.watering_can(s, "#66746a"), scale=0.9, score=40)
sc.hidden("obj_trowel", "Trowel", 238, 318, toned(fg.trowel, 0.9), rot=-8, scale=0.9, score=45)
sc.hidden("obj_shears", "Pruning Shears", 130, 398, toned(fg.shears, 1.0, 0.12), rot=80, scale=0.8, score=50)
sc.hidden("obj_snail", "Snail", 600, 364, toned(fg.snail, 0.88), rot=-10, scale=0.75, score=50)
sc.hidden("obj_butterfly", "Butterfly", 700, 214, fg.butterfly, rot=15, scale=0.75, score=50)
sc.hidden("obj_ladybird", "Ladybird", 394, 288, fg.ladybird, rot=30, scale=0.85, score=60)
sc.hidden("obj_glove", "Gardening Glove", 84, 316, toned(fg.glove, 0.82), rot=-70, scale=0.8, score=45)
sc.hidden("obj_lantern", "Lantern", 300, 112, toned(fg.lantern, 0.75), scale=0.85, score=40)
sc.hidden("obj_seedpacket", "Seed Packet", 180, 304, toned(lambda s: fg.seed_packet(s, "#a8966e", "#6a4a4a"), 0.82), rot=-12,
          scale=0.75, score=45)
sc.hidden("obj_pear", "Pear", 242, 182, toned(fg.pear, 0.74), scale=0.75, score=45)
sc.hidden("obj_strawberry", "Strawberry", 742, 392, toned(fg.strawberry, 0.88), scale=0.9, score=55)
sc.hidden("obj_acorn", "Acorn", 372, 478, fg.acorn, rot=60, scale=1.0, score=60)
sc.hidden("obj_pinecone", "Pine Cone", 466, 282, fg.pinecone, rot=8, scale=0.75, score=50)
sc.hidden("obj_teacup", "Teacup", 306, 312, toned(lambda s: fg.teacup(s, "#a29a86", "#4a5a6a"), 0.88), scale=0.7, score=45)
sc.hidden("obj_feather", "Bird Feather", 606, 462, toned(lambda s: fg.feather(s, "#7a7a6a", 70), 0.88), rot=12, score=55)
sc.hidden("obj_dragonfly", "Dragonfly", 210, 120, toned(fg.dragonfly, 0.58), rot=-60, scale=0.9, score=55)
sc.hidden("obj_hedgehog", "Hedgehog", 170, 392, toned(fg.hedgehog, 0.9), scale=0.8, score=50)
sc.hidden("obj_rose", "Rose", 636, 236, fg.rose, rot=-70, scale=0.8, score=50)
sc.hidden("obj_key", "Iron Key", 320, 236, toned(hook_key(IRON[3], 56), 0.75), score=55, reach=50)
sc.hidden("obj_spider", "Spider", 556, 87, fg.spider, scale=0.9, score=60)
sc.hidden("obj_twine", "Ball of Twine", 290, 390, toned(fm.twine_ball, 0.58), score=45)
sc.hidden("obj_handfork", "Hand Fork", 560, 428, toned(fgh.hand_fork, 0.95, 0.2), rot=-20, score=50)
sc.hidden("obj_frog", "Frog", 498, 356, toned(finds.frog, 0.88, 0.25), scale=0.8, score=55)
sc.hidden("obj_mushroom", "Mushroom", 700, 436, toned(lambda s: finds.toadstool(s, "#7a5a3a", "#b8a888", "#c8bca0"), 0.8),
          scale=0.8, score=50)
sc.hidden("obj_bee", "Bee", 620, 300, fgh.bee, scale=1.0, score=60)


# ---------------------------------------------------------------- front pieces

def monstera(s):
    r = random.Random(4)
    for k, (a, l) in enumerate(((-80, 150), (-55, 170), (-30, 160), (-5, 130), (-100, 120))):
        s.open(0, 0)
        s.line("M0,0 L%s,%s" % (fmt(math.cos(math.radians(a)) * l * 0.5), fmt(math.sin(math.radians(a)) * l * 0.5)),
               "#1a3420", 3)
        s.open(math.cos(math.radians(a)) * l * 0.45, math.sin(math.radians(a)) * l * 0.45)
        plants.leaf(s, l * 0.65, l * 0.22, shade(GREENS[1], r.uniform(-0.15, 0.1)), a, curl=r.uniform(-0.2, 0.2))
        s.close()
        s.close()


def hanging_fern(s):
    for k in range(8):
        put(s, 0, 0, plants.fern, 130 + k * 6, shade(GREENS[2], 0.03 * (k % 3)), 130 + k * 9, 70 + k, droop=1.2)


def big_pot(s):
    potted(s, 70, 60, "broad", 77, "#9a4a30")


def ivy_curtain(s):
    """Ivy trailing from the ridge bar in front of the hanging lantern."""
    for k, (dx, l) in enumerate(((-26, 120), (-10, 90), (18, 130), (30, 70))):
        put(s, dx, 0, plants.ivy, l, GREENS[(k + 2) % 5], 40 + k, 1.4)


def floor_fern(s):
    """A low fern in a pot at the front of the path, its fronds over the flags."""
    for k in range(7):
        s.open(0, -34)
        plants.fern(s, 70 + (k % 3) * 12, shade(GREENS[3], 0.04 * (k % 3)), -150 + k * 20, 90 + k, 0.7)
        s.close()
    plants.terracotta_pot(s, 50, 36, "#9a4a30")


def sprig(length, angles, colour, seed=0):
    """A leafy stem rising from the origin: one leaf per angle."""
    def f(s):
        r = random.Random(seed)
        for k, a in enumerate(angles):
            plants.leaf(s, length * r.uniform(0.8, 1.1), length * 0.3, shade(colour, r.uniform(-0.12, 0.1)), a,
                        curl=r.uniform(-0.2, 0.2))
    return f


def front_pot(w, h, kind, seed, colour=POT):
    return lambda s: potted(s, w, h, kind, seed, colour)


def ivy_trail(*lengths, seed=0):
    return lambda s: [put(s, k * 12 - len(lengths) * 6, 0, plants.ivy, l, GREENS[(k + seed) % 5], seed + k, 1.2)
                      for k, l in enumerate(lengths)]


sc.scenery("Ivy curtain", 300, 46, ivy_curtain, reach=150)
sc.scenery("Dragonfly ivy", 206, 46, ivy_trail(110, 124, 96, seed=3), reach=140)
sc.scenery("Dragonfly leaves", 192, 104, sprig(26, (20, 50, 80), GREENS[3], 10), reach=34)
sc.scenery("Trowel pot", 266, 324, front_pot(24, 20, "seedling", 12), reach=40)
sc.scenery("Glove pot", 62, 324, front_pot(22, 20, "fern", 13), reach=50)
sc.scenery("Packet tray", 190, 328, lambda s: props.crate(s, 40, 12, "#6a4a2e"), reach=34)
sc.scenery("Teacup pot", 324, 324, front_pot(20, 16, "seedling", 14), reach=34)
sc.scenery("Pear pot", 256, 200, front_pot(20, 18, "broad", 15), reach=40)
sc.scenery("Hedgehog sack", 196, 404, lambda s: props.sack(s, 40, 30, "#8e7c58", seed=7), reach=50)
sc.scenery("Snail fern", 578, 370, front_pot(22, 20, "fern", 16), reach=50)
sc.scenery("Butterfly leaves", 712, 250, sprig(36, (-150, -120, -90, -60), GREENS[2], 2), reach=40)
sc.scenery("Rose leaves", 624, 250, sprig(32, (-160, -130, -100), GREENS[3], 3), reach=34)
sc.scenery("Bee leaves", 630, 330, sprig(24, (-140, -110, -80), GREENS[1], 4), reach=30)
sc.scenery("Strawberry leaves", 730, 410, sprig(24, (-150, -120, -90, -60), GREENS[4], 5), reach=30)
sc.scenery("Pinecone pot", 456, 300, lambda s: pot(s, 26, 20), reach=30)
sc.scenery("Floor fern", 330, 548, floor_fern, reach=120)
sc.scenery("Can leaves", 510, 470, sprig(34, (-170, -140, -110, -70), GREENS[2], 6), reach=44)
sc.scenery("Fork leaves", 552, 440, sprig(24, (-150, -110, -70), GREENS[3], 7), reach=34)
sc.scenery("Feather leaves", 622, 484, sprig(24, (-160, -130, -100, -70), GREENS[1], 9), reach=40)
sc.scenery("Mushroom leaves", 692, 452, sprig(30, (-160, -120, -90), GREENS[0], 8), reach=40)
sc.scenery("Monstera", 40, 560, monstera, reach=190)
sc.scenery("Hanging fern", 800, 40, hanging_fern, reach=260)
sc.scenery("Big pot", 760, 560, big_pot, reach=140)

if __name__ == "__main__":
    sc.main()
