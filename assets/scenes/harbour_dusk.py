#!/usr/bin/python3
"""Scene 3: a fishing quay at dusk, the sun setting over the water on the left."""
import math
import os
import random
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import art  # noqa: E402
import finds  # noqa: E402
import finds_garden as fg  # noqa: E402
import finds_harbour as fh  # noqa: E402
import finds_kitchen as fk  # noqa: E402
import plants  # noqa: E402
import props  # noqa: E402
from art import ellipse, rect, poly, smooth, shade, fmt  # noqa: E402
from props import BRASS, WOOD, IRON, put  # noqa: E402
from scene import Scene  # noqa: E402
from tone import toned  # noqa: E402

LIGHT = (-0.85, -0.5)
RIM = "#ffc080"
SUN = (340, 240)
HORIZON = 250
PIER_Y = 372
WALL_X = 250


def lighting(xx, yy):
    d = np.hypot((xx - 380) / 560, (yy - 300) / 420)
    v = np.clip(1.02 - 0.8 * d ** 2.0, 0.22, 1.02)
    return np.stack([v, v * 0.84, v * 0.72], axis=-1)


sc = Scene("HarbourDusk", 3, 390000, LIGHT, RIM, lighting, grey=0.15)


# ---------------------------------------------------------------- sky, water, clouds

def make_sky():
    xx, yy = art.grid(600, 800)
    t = np.clip(yy / HORIZON, 0, 1)[..., None]
    top, mid, low = np.array([0.16, 0.14, 0.28]), np.array([0.55, 0.3, 0.38]), np.array([0.98, 0.66, 0.34])
    sky = np.where(t < 0.6, top + (mid - top) * (t / 0.6), mid + (low - mid) * ((t - 0.6) / 0.4))
    glow = np.exp(-((xx - SUN[0]) ** 2 / (2 * 160.0 ** 2) + (yy - SUN[1]) ** 2 / (2 * 70.0 ** 2)))[..., None]
    sky = sky + glow * np.array([0.3, 0.2, 0.05])
    sun = np.clip(24 - np.hypot(xx - SUN[0], yy - SUN[1]), 0, 1)[..., None]
    sky = sky * (1 - sun) + np.array([1.0, 0.92, 0.7]) * sun
    # headlands and a lighthouse on the far right
    land = HORIZON - 6 - 22 * np.exp(-((xx - 700) / 90) ** 2) - 10 * np.exp(-((xx - 560) / 40) ** 2) \
        - 8 * np.exp(-((xx - 60) / 120) ** 2)
    sky[(yy > land) & (yy <= HORIZON)] = np.array([0.24, 0.16, 0.24])
    tower = (np.abs(xx - 716) < 5 - (yy - 190) * 0.02) & (yy > 192) & (yy < 230)
    sky[tower] = np.array([0.34, 0.26, 0.3])
    sky[(np.abs(xx - 716) < 6) & (yy > 186) & (yy <= 192)] = np.array([1.0, 0.85, 0.5])
    # water: sky reflected, darker towards the viewer, a glitter road under the sun
    w = np.clip((yy - HORIZON) / 350, 0, 1)[..., None]
    water = np.array([0.62, 0.42, 0.4]) * (1 - w) + np.array([0.1, 0.12, 0.18]) * w
    ripple = art.noise(600, 800, 2.8, 61)
    water = water * (0.9 + 0.12 * ripple[..., None])
    road = np.exp(-((xx - SUN[0]) / (30 + (yy - HORIZON) * 0.6)) ** 2)[..., None] * (ripple[..., None] > 0.05)
    water = water + road * np.array([0.55, 0.38, 0.15]) * (1 - w * 0.6)
    img = np.where((yy > HORIZON)[..., None], water, sky)
    # distant boats on the water
    for bx, by, bw in ((470, 262, 26), (150, 258, 18), (610, 268, 30)):
        hull = (np.abs(xx - bx) < bw * (1 - (yy - by) / 8)) & (yy > by) & (yy < by + 5)
        mast = (np.abs(xx - bx) < 1) & (yy > by - bw * 1.2) & (yy <= by)
        sail = (xx > bx + 1) & (xx < bx + 1 + (yy - (by - bw * 1.1)) * 0.5) & (yy > by - bw * 1.1) & (yy < by - 2)
        img[hull | mast | sail] = np.array([0.2, 0.13, 0.18])
    return np.clip(img, 0, 1)


def make_clouds():
    n = art.noise(600, 800, 2.4, 71) + 0.5 * art.noise(600, 800, 1.2, 72)
    xx, yy = art.grid(600, 800)
    band = np.exp(-((yy - 140) / 75) ** 2)
    streak = np.roll(n, 3 * art.SCALE, axis=1) * 0.5 + n * 0.5
    a = np.clip((streak * 1.6 - 0.05) * band, 0, 0.85)
    under = np.clip((yy - 100) / 120, 0, 1)
    out = np.zeros(art.pixel_shape(600, 800, 4), np.float32)
    out[..., 0] = 0.5 + 0.45 * under
    out[..., 1] = 0.3 + 0.32 * under
    out[..., 2] = 0.38 + 0.05 * under
    out[..., 3] = a
    return out


def make_shimmer():
    rng = np.random.default_rng(81)
    out = np.zeros(art.pixel_shape(600, 800, 4), np.float32)
    out[..., 0], out[..., 1], out[..., 2] = 1.0, 0.82, 0.55
    for _ in range(700):
        y = int(HORIZON + 4 + rng.power(2.5) * 0 + rng.uniform(0, 1) ** 1.6 * 150)
        depth = (y - HORIZON) / 150
        length = int(3 + depth * 16 * rng.uniform(0.5, 1.2))
        x = rng.integers(0, 800)
        a = rng.uniform(0.25, 0.6) * (1 - depth * 0.5)
        for k in range(length):
            for px, py, lx, _ in art.sub_pixels((x + k) % 800, y):
                along = k + 0.5 + lx - (x + k) % 800
                out[py, px, 3] = max(out[py, px, 3], a * math.sin(math.pi * along / length))
    return out


# ---------------------------------------------------------------- quay

def stone_and_boards():
    xx, yy = art.grid(600, 800)
    rng = np.random.default_rng(91)
    row = np.floor(yy / 30).astype(int)
    col = np.floor((xx + (row % 2) * 26) / 52).astype(int)
    tone = rng.uniform(0.3, 0.8, (30, 30))[row % 30, col % 30]
    fine = art.noise(600, 800, 1.4, 92)
    stone = art.ramp(tone * 0.6 + fine * 0.25 + 0.15, ["#3a3034", "#5a4a48", "#7a6a60", "#96847a"])
    seam = ((yy % 30) < 2.5) | (((xx + (row % 2) * 26) % 52) < 2.5)
    stone[seam] *= 0.45
    lit = np.clip(1.15 - xx / 300, 0.6, 1.1)
    stone *= lit[..., None]
    dy = np.maximum(yy - HORIZON + 40, 1)
    depth = 30000 / dy
    along = (xx - 400) / dy * 200
    boards = art.planks(depth, along, 93, ["#2a1a14", "#4a3024", "#6a4832", "#8a6444", "#a07a52"], board=34, gap=0.7)
    boards *= np.clip((yy - PIER_Y) / 230, 0.45, 1)[..., None] * 0.6 + 0.4
    img = np.where(((xx < WALL_X) & (yy < 420))[..., None], stone, boards)
    alpha = ((xx < WALL_X) & (yy < 420)) | (yy >= PIER_Y)
    return np.concatenate([img, alpha.astype(np.float32)[..., None]], axis=2)


def building(s):
    # eaves, corner, door, window, sign, net
    s.shape(poly([(0, 0), (WALL_X + 24, 0), (WALL_X + 24, 14), (0, 26)]), "#3a2a24", 0.5, rim=0.8)
    for k in range(9):
        s.line("M%s,0 L%s,%s" % (k * 30, k * 30, 26 - k * 1.3), "#1a1010", 1.2, 0.8)
    s.shape(rect(WALL_X - 10, 20, 14, 400), "#6a5a52", 0.5, kind="cyl", rim=0.4)
    s.shadow(WALL_X - 2, 420, 30, 8, 0.5)
    s.fill(rect(60, 244, 100, 176), "#1a1010")
    s.shape(rect(66, 250, 88, 170), "#5a3424", 0.45, rim=0.9)
    for k in range(1, 4):
        s.line("M%s,252 V418" % (66 + k * 22), "#2a1810", 1.3)
    for y in (276, 390):
        s.shape(rect(66, y, 88, 8, 1), IRON[2], 0.4, sw=1.0)
    s.shape(ellipse(140, 338, 4, 4), BRASS[2], 0.4, kind="sphere", sw=1.0)
    s.shape(poly([(54, 244), (166, 244), (170, 234), (50, 234)]), "#6a5a52", 0.4, rim=0.9)
    # window with shutters, dusk sky reflected in the glass
    s.fill(rect(88, 108, 84, 84), "#1a1014")
    g = s.linear([(0, "#e0a070", 0.55), (100, "#3a2a3a", 0.6)], 0, 0, 100, 100)
    s.fill(rect(94, 114, 72, 72), "url(#%s)" % g)
    s.line("M130,114 V186 M94,150 H166", "#2a1810", 3)
    for x, w in ((64, 26), (170, 26)):
        s.shape(rect(x, 104, w, 92, 1), "#4a5a5a", 0.45, rim=0.8)
        for k in range(6):
            s.line("M%s,%s h%s" % (x + 3, 112 + k * 14, w - 6), "#2a3434", 1.2)
    s.shape(rect(82, 192, 96, 10, 1), "#7a6a60", 0.4, rim=0.9)
    # sign on an iron bracket
    s.line("M%s,80 H%s M%s,80 L%s,58" % (WALL_X, WALL_X + 70, WALL_X, WALL_X + 30), IRON[1], 3)
    for x in (WALL_X + 22, WALL_X + 62):
        s.line("M%s,80 V92" % x, IRON[1], 1.4)
    s.shape(rect(WALL_X + 14, 92, 56, 30, 3), "#5a3a24", 0.45, rim=0.9)
    s.shape("M%s,107 q12,-10 24,0 l7,-6 v12 l-7,-6 q-12,10 -24,0 Z" % (WALL_X + 22), "#b09060", 0.4, sw=1.0)
    # net hung on the wall
    s.add('<g opacity="0.85">')
    for k in range(9):
        s.line("M%s,212 Q%s,270 %s,336" % (172 + k * 9, 168 + k * 8, 176 + k * 7), "#6a5a44", 1.0)
        s.line("M170,%s Q206,%s 246,%s" % (214 + k * 14, 222 + k * 14, 216 + k * 14), "#6a5a44", 1.0)
    s.add("</g>")
    for x in (172, 244):
        s.shape(rect(x - 3, 206, 6, 8, 2), IRON[2], 0.4, sw=0.8)
    # rope coiled on a peg
    s.count_prop(3)  # sign, net, rope
    s.shape(rect(24, 150, 8, 8, 2), WOOD[1], 0.4, sw=1.0)
    for k in range(5):
        s.add('<path d="%s" fill="none" stroke="#2a1804" stroke-width="5"/>' % ellipse(28, 180 + k, 16 - k, 24 - k))
        s.add('<path d="%s" fill="none" stroke="#a08a5a" stroke-width="3"/>' % ellipse(28, 180 + k, 16 - k, 24 - k))


def pier(s):
    # edge beam and pilings, ladder down to the water
    s.shape(rect(WALL_X - 10, PIER_Y - 2, 810 - WALL_X, 12), "#4a3024", 0.5, rim=1.0)
    for x in (300, 420, 560, 760):
        s.shape(rect(x - 9, 300, 18, PIER_Y - 296), "#4a3428", 0.55, kind="cyl", gloss=0.2)
        s.shape(ellipse(x, 300, 9, 3), "#6a5040", 0.3, rim=1.0, sw=1.0)
        for k in range(3):
            s.line("M%s,%s q9,4 18,0" % (x - 9, 330 + k * 5), "#a08a5a", 2.2)
    s.shadow(530, PIER_Y + 14, 300, 8, 0.5)


def boat(s):
    # hull sits in the water behind the pier edge
    s.shadow(650, 372, 170, 10, 0.5)
    hull = smooth([(470, 318), (520, 312), (700, 310), (800, 306), (800, 372), (520, 372)], t=0.2)
    s.shape(hull, "#3a2a2a", 0.5, rim=1.0)
    for y in (326, 340, 354):
        s.line("M%s,%s L800,%s" % (480 + (y - 318) * 0.7, y, y - 2), "#1e1414", 1.2, 0.8)
    s.shape(poly([(470, 318), (800, 306), (800, 314), (474, 324)]), "#7a5a3a", 0.4, rim=1.0)
    # cabin
    s.shape(rect(610, 256, 120, 54, 2), "#6a5444", 0.45, rim=1.0)
    s.shape(rect(604, 250, 132, 8, 2), "#3a2a24", 0.4, rim=0.9)
    for x in (624, 664):
        s.fill(rect(x, 268, 26, 20, 2), "#2a2030")
        s.fill(rect(x + 2, 270, 22, 16, 2), "url(#%s)" % s.linear([(0, "#e0a070", 0.5), (100, "#2a2030", 0.5)],
                                                                     0, 0, 100, 100))
    # mast, boom, furled sail and rigging
    s.shape(rect(588, 40, 8, 274), "#5a4030", 0.5, kind="cyl")
    s.shape(rect(592, 216, 170, 6, 2), "#5a4030", 0.5, kind="cyl")
    s.shape(smooth([(596, 206), (700, 204), (760, 210), (760, 220), (700, 220), (596, 222)], t=0.3), "#b8a888",
            0.5, gloss=0.2)
    for k in range(6):
        s.line("M%s,204 q4,10 0,18" % (616 + k * 24), "#6a5a44", 1.2)
    for x1, y1, x2, y2 in ((592, 44, 470, 318), (592, 44, 800, 120), (592, 60, 760, 214), (592, 44, 520, 312)):
        s.line("M%s,%s L%s,%s" % (x1, y1, x2, y2), "#2a1e1a", 1.1, 0.9)
    s.shape(rect(582, 36, 20, 6, 2), "#3a2a24", 0.4, sw=1.0)


def quay_clutter(s):
    r = random.Random(101)
    # barrels against the wall
    for x, y, c in ((300, 432, "#6a4428"), (350, 436, "#5a3a24")):
        put(s, x, y, barrel, 44, 58, c)
    # stacked crates on the right
    put(s, 600, 440, props.crate, 70, 48, "#6a4a30")
    put(s, 606, 392, props.crate, 56, 40, "#7a5638")
    put(s, 670, 446, props.crate, 60, 44, "#5a3e28")
    # lobster pots
    for x, y in ((440, 420), (470, 404)):
        s.count_prop()
        s.open(x, y)
        s.shadow(0, 0, 30, 5, 0.5)
        s.shape("M-26,0 L-26,-20 Q0,-46 26,-20 L26,0 Z", "#5a4a34", 0.5, kind="sphere", opacity=0.9)
        for k in range(7):
            s.line("M%s,0 Q%s,-36 %s,0" % (-24 + k * 8, -20 + k * 6.6, -16 + k * 6.6), "#2a1e14", 1.0)
        s.close()
    # rope coil, net pile, buckets
    s.count_prop(2)
    for k in range(5):
        s.add('<path d="%s" fill="none" stroke="#2a1804" stroke-width="6"/>' % ellipse(390, 470, 34 - k * 6, 11 - k * 2))
        s.add('<path d="%s" fill="none" stroke="#a08a5a" stroke-width="3.6"/>' % ellipse(390, 470, 34 - k * 6, 11 - k * 2))
    s.open(520, 470)
    s.shadow(0, 0, 56, 9, 0.55)
    s.shape(smooth([(-50, 0), (-44, -18), (-20, -30), (10, -26), (40, -32), (54, -10), (50, 0)], t=0.4), "#5a5040",
            0.5, kind="sphere", opacity=0.95)
    for k in range(10):
        s.line("M%s,-2 Q%s,-24 %s,-28" % (-44 + k * 10, -40 + k * 9, -30 + k * 8), "#2a2418", 0.8, 0.8)
    s.close()
    for x, y in ((700, 396), (735, 400)):
        s.count_prop()
        s.open(x, y)
        s.shadow(0, 0, 18, 4, 0.5)
        s.shape("M-15,-26 L15,-26 L12,0 L-12,0 Z", "#5a6468", 0.5, kind="cyl", gloss=0.3)
        s.shape(ellipse(0, -26, 15, 3.5), "#3a4448", 0.3, rim=0.8, sw=1.0)
        s.close()
    for k in range(3):
        put(s, 480 + k * 7, 386, fh.mussel, rot=r.uniform(-40, 40), sx=0.7)
    # bollard near the edge
    s.count_prop()
    s.open(500, 398)
    s.shadow(0, 0, 18, 5, 0.6)
    s.shape("M-12,0 L-10,-22 Q0,-30 10,-22 L12,0 Z", IRON[2], 0.55, kind="cyl", gloss=0.35)
    s.shape(ellipse(0, -24, 14, 4), IRON[3], 0.4, rim=0.9, sw=1.0)
    s.close()
    # a basket of mussels
    s.count_prop()
    s.open(430, 478)
    props.basket(s, 60, 24, "#8a6a40")
    for k in range(4):
        put(s, -18 + k * 12, -28, fh.mussel, rot=-30 + k * 20, sx=0.9)
    s.close()


def more_clutter(s):
    r = random.Random(111)
    # kelp drying on a line between the wall and the first piling
    s.line("M%s,246 Q276,262 300,300" % WALL_X, "#4a3a2a", 1.2)
    for x, y in ((262, 256), (276, 266), (289, 280)):
        put(s, x, y, kelp, r.uniform(26, 36), rot=r.uniform(-6, 6))
    # stacked lobster pots and sacks by the wall
    for x, y, w in ((196, 452, 50), (198, 420, 42)):
        s.count_prop()
        s.open(x, y)
        s.shadow(0, 0, w * 0.6, 5, 0.5)
        s.shape("M%s,0 L%s,-20 Q0,-44 %s,-20 L%s,0 Z" % (-w / 2, -w / 2, w / 2, w / 2), "#5a4a34", 0.5, kind="sphere")
        for k in range(6):
            s.line("M%s,0 Q%s,-34 %s,0" % (-w / 2 + 2 + k * w / 6, -w / 2 + k * w / 6, -w / 2 + 8 + k * w / 6),
                   "#2a1e14", 1.0)
        s.close()
    for x, y, c in ((104, 446, "#8a7a5a"), (140, 452, "#7a6a4a")):
        s.count_prop()
        s.open(x, y)
        s.shadow(0, 0, 26, 5, 0.55)
        s.shape(smooth([(-22, 0), (-24, -24), (-10, -38), (8, -40), (22, -26), (22, 0)], t=0.4), c, 0.55,
                kind="sphere")
        s.line("M-8,-36 q8,5 16,-2", "#3a2a1a", 1.4)
        s.close()
    # sea chest
    s.count_prop()
    s.open(262, 486)
    s.shadow(0, 0, 44, 7, 0.6)
    s.shape(rect(-40, -34, 80, 34, 2), "#4a3a3a", 0.5, rim=0.9)
    s.shape("M-42,-34 Q0,-50 42,-34 Z", "#5a4444", 0.5, rim=1.0)
    for x in (-26, 26):
        s.shape(rect(x - 4, -44, 8, 44), IRON[2], 0.45, sw=1.0)
    s.shape(rect(-5, -30, 10, 10, 1), BRASS[2], 0.4, sw=0.9)
    s.close()
    # a crate of mussels, the day's catch
    s.count_prop()
    s.open(640, 486)
    props.crate(s, 76, 30, "#6a4a30")
    for k in range(6):
        put(s, -28 + k * 11, -32 - (k % 2) * 4, fh.mussel, rot=-40 + k * 17, sx=0.8)
    s.close()
    # shells and pebbles on the boards
    for _ in range(24):
        x, y = r.uniform(280, 740), r.uniform(390, 500)
        s.fill(ellipse(x, y, r.uniform(1.2, 3), r.uniform(1, 2)), shade("#a09080", r.uniform(-0.3, 0.2)), 0.9)
    for _ in range(5):
        put(s, r.uniform(300, 700), r.uniform(400, 490), fh.mussel, rot=r.uniform(-60, 60), sx=0.6)
    # cormorants resting on the boat, dark kin of the gull
    for x, y in ((520, 302), (780, 296)):
        put(s, x, y, fh.seagull, "#2e2a2a", "#1e1c1e", sx=0.45)


def kelp(s, length, colour="#4a4a2a"):
    """A frond of kelp hung over a line by its stem: top at the origin."""
    w = length * 0.16
    s.shape(smooth([(-1.5, 0), (1.5, 0), (w, length * 0.3), (w * 0.6, length * 0.6), (w * 1.1, length * 0.85),
                    (0, length), (-w * 0.9, length * 0.8), (-w * 0.5, length * 0.55), (-w, length * 0.3)], t=0.4),
            colour, 0.45, gloss=0.2, sw=1.0)
    s.line("M0,2 Q1,%s 0,%s" % (fmt(length * 0.5), fmt(length * 0.9)), shade(colour, -0.35), 0.8, 0.8)


def barrel(s, w, h, colour):
    s.shadow(0, 0, w * 0.7, 6, 0.6)
    d = smooth([(-w * 0.42, 0), (-w / 2, -h / 2), (-w * 0.42, -h), (w * 0.42, -h), (w / 2, -h / 2), (w * 0.42, 0)],
               t=0.3)
    s.shape(d, colour, 0.55, kind="cyl", gloss=0.25)
    for k in range(1, 5):
        s.line("M%s,0 Q%s,%s %s,%s" % (fmt(-w * 0.42 + k * w * 0.17), fmt(-w / 2 + k * w * 0.2), fmt(-h / 2),
                                       fmt(-w * 0.42 + k * w * 0.17), fmt(-h)), shade(colour, -0.35), 0.9, 0.8)
    for y in (-h * 0.18, -h * 0.82):
        s.line("M%s,%s Q0,%s %s,%s" % (fmt(-w * 0.47), fmt(y), fmt(y + 4), fmt(w * 0.47), fmt(y)), IRON[1], 3)
    s.shape(ellipse(0, -h, w * 0.42, 5), shade(colour, 0.1), 0.3, rim=1.0, sw=1.0)


def shading(s):
    s.fill(rect(0, PIER_Y, 800, 40), "url(#%s)" % s.linear([(0, "#000000", 0.5), (100, "#000000", 0)], 0, 0, 0, 100))
    s.fill(rect(0, 0, WALL_X, 420), "url(#%s)" % s.linear([(0, "#000000", 0.35), (70, "#ffb070", 0.04),
                                                             (100, "#ffb070", 0.12)], 0, 0, 100, 0))
    s.fill(poly([(WALL_X, 420), (WALL_X + 140, 600), (WALL_X + 260, 600), (WALL_X + 40, 420)]), "#000000", 0.0)


def make_quay():
    s = sc.svg()
    s.image(art.png_bytes(stone_and_boards()))
    shading(s)
    boat(s)
    building(s)
    pier(s)
    quay_clutter(s)
    more_clutter(s)
    return s


sc.layer("sky", make_sky, jpeg=True)
sc.layer("clouds", make_clouds, speed=0.0003)
sc.layer("shimmer", make_shimmer, speed=0.0008)
sc.layer("quay", make_quay, lit=True)


# ---------------------------------------------------------------- things in front, and look-alikes

def front_barrels(s):
    barrel(s, 70, 92, "#5a3a24")
    put(s, 62, 12, barrel, 64, 84, "#6a4428")


def front_crates(s):
    props.crate(s, 110, 80, "#5a3e28")
    put(s, 10, -80, props.crate, 80, 56, "#6a4a30")
    for k in range(4):
        s.add('<path d="%s" fill="none" stroke="#2a1804" stroke-width="6"/>' % ellipse(-4, -146 + k * 3, 30 - k * 5, 9 - k))
        s.add('<path d="%s" fill="none" stroke="#a08a5a" stroke-width="3.6"/>' % ellipse(-4, -146 + k * 3, 30 - k * 5, 9 - k))


def mooring_post(s):
    s.shadow(0, 0, 26, 7, 0.6)
    s.shape(rect(-14, -150, 28, 150, 3), "#4a3428", 0.55, kind="cyl", gloss=0.25)
    s.shape(ellipse(0, -150, 14, 4), "#6a5040", 0.3, rim=1.0, sw=1.0)
    for k in range(4):
        s.line("M-14,%s q14,6 28,0" % (-96 + k * 6), "#a08a5a", 3)


def coil(r=30, rope="#a08a5a"):
    """A coil of rope lying flat, r across."""
    def f(s):
        s.shadow(0, 2, r * 1.1, r * 0.32, 0.5)
        for k in range(5):
            e = ellipse(0, -k * r * 0.13, r * (1 - k * 0.1), r * (0.3 - k * 0.033))
            s.add('<path d="%s" fill="none" stroke="#2a1804" stroke-width="%s"/>' % (e, fmt(r * 0.2)))
            s.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (e, rope, fmt(r * 0.12)))
    return f


def bucket(w=30, h=28, tin="#5a6468"):
    def f(s):
        s.shadow(0, 0, w * 0.62, 4, 0.5)
        s.shape("M%s,%s L%s,%s L%s,0 L%s,0 Z" % (fmt(-w / 2), fmt(-h), fmt(w / 2), fmt(-h), fmt(w * 0.4), fmt(-w * 0.4)),
                tin, 0.5, kind="cyl", gloss=0.3)
        s.shape(ellipse(0, -h, w / 2, 3.5), shade(tin, -0.3), 0.3, rim=0.8, sw=1.0)
        s.line("M%s,%s Q0,%s %s,%s" % (fmt(-w / 2), fmt(-h), fmt(-h - w * 0.7), fmt(w / 2), fmt(-h)), IRON[1], 1.6)
        s.line("M%s,-6 h%s" % (fmt(-w * 0.42), fmt(w * 0.84)), shade(tin, -0.35), 1.4, 0.8)
    return f


def lobster_pot(w=50):
    def f(s):
        s.shadow(0, 0, w * 0.6, 5, 0.5)
        s.shape("M%s,0 L%s,%s Q0,%s %s,%s L%s,0 Z" % (fmt(-w / 2), fmt(-w / 2), fmt(-w * 0.4), fmt(-w * 0.9),
                                                   fmt(w / 2), fmt(-w * 0.4), fmt(w / 2)), "#5a4a34", 0.5, kind="sphere")
        for k in range(7):
            s.line("M%s,0 Q%s,%s %s,0" % (fmt(-w / 2 + 2 + k * w / 7), fmt(-w / 2 + k * w / 7), fmt(-w * 0.7),
                                         fmt(-w / 2 + 8 + k * w / 7)), "#2a1e14", 1.0)
        s.line("M%s,%s h%s" % (fmt(-w / 2), fmt(-w * 0.2), fmt(w)), "#8a7a5a", 1.6)
    return f


def sailcloth(w=60, h=22, cloth="#8a7e66"):
    """Folded canvas lying over an edge."""
    def f(s):
        s.shadow(0, 2, w * 0.6, 5, 0.5)
        s.shape(smooth([(-w / 2, 0), (-w * 0.46, -h * 0.8), (-w * 0.2, -h), (w * 0.15, -h * 0.85), (w * 0.5, -h * 0.9),
                        (w * 0.52, 0), (w * 0.1, h * 0.35)], t=0.4), cloth, 0.5, gloss=0.15)
        for k in range(3):
            x = -w * 0.3 + k * w * 0.28
            s.line("M%s,%s q%s,%s %s,%s" % (fmt(x), fmt(-h * 0.8), fmt(w * 0.05), fmt(h * 0.4), fmt(w * 0.02), fmt(h)),
                   shade(cloth, -0.35), 1.2, 0.8)
    return f


def driftwood(length=80):
    def f(s):
        s.add('<path d="%s" fill="none" stroke="#f0c890" stroke-width="1.2" opacity="0.4"/>' % ellipse(0, 5, length * 0.6, 4))
        s.shape(smooth([(-length / 2, -3), (-length * 0.2, -7), (length * 0.3, -5), (length / 2, -1), (length * 0.4, 5),
                        (-length * 0.3, 5)], t=0.4), "#5a4a3c", 0.5, kind="cyl", gloss=0.2)
        s.line("M%s,-1 L%s,0" % (fmt(-length * 0.35), fmt(length * 0.35)), "#3a2e24", 1.0, 0.8)
    return f


def hank(w=18, h=40, rope="#a08a5a"):
    """A hank of rope hung from a cleat: loops falling from the top."""
    def f(s):
        s.shape(rect(-6, -h / 2 - 4, 12, 5, 2), WOOD[1], 0.4, sw=0.9)
        for k in range(4):
            d = "M%s,%s C%s,%s %s,%s %s,%s" % (fmt(-2 + k), fmt(-h / 2), fmt(-w / 2 - k), fmt(h * 0.1), fmt(-w * 0.3 + k * 3),
                                             fmt(h / 2), fmt(k * 1.5), fmt(h * 0.45 - k * 2))
            d += " C%s,%s %s,%s %s,%s" % (fmt(w * 0.3 + k), fmt(h / 2), fmt(w / 2 - k), fmt(h * 0.1), fmt(2 - k), fmt(-h / 2))
            s.add('<path d="%s" fill="none" stroke="#2a1804" stroke-width="5"/>' % d)
            s.add('<path d="%s" fill="none" stroke="%s" stroke-width="3"/>' % (d, shade(rope, -0.06 * k)))
        s.shape(rect(-5, -h / 2, 10, 7, 2), shade(rope, -0.1), 0.4, sw=0.9)
    return f


def net_bundle(w=40, h=60):
    """A gathered net hung from a peg, its floats tied in."""
    def f(s):
        s.shape(rect(-3, -h / 2 - 6, 6, 6, 2), IRON[2], 0.4, sw=0.8)
        d = smooth([(-4, -h / 2), (4, -h / 2), (w * 0.5, 0), (w * 0.4, h * 0.42), (0, h / 2), (-w * 0.45, h * 0.4),
                    (-w * 0.5, 0)], t=0.4)
        s.shape(d, "#4a4234", 0.5, kind="sphere", gloss=0.1)
        for k in range(7):
            s.line("M0,%s Q%s,0 %s,%s" % (fmt(-h / 2), fmt(-w * 0.45 + k * w * 0.15), fmt(-w * 0.4 + k * w * 0.13),
                                          fmt(h * 0.45)), "#2a2418", 0.9, 0.9)
        for x, y in ((-w * 0.2, 0), (w * 0.18, h * 0.2)):
            s.shape(ellipse(x, y, 5, 4), "#8a6a40", 0.4, kind="sphere", sw=0.9)
    return f


# ---------------------------------------------------------------- objects

def hanging_from(length, draw):
    def f(s):
        s.line("M0,%s L0,%s" % (-length, -20), "#4a3a2a", 1.2)
        draw(s)
    return f


def floating(draw):
    def f(s):
        draw(s)
        s.add('<path d="%s" fill="none" stroke="#f0c890" stroke-width="1.2" opacity="0.45"/>' % ellipse(0, 8, 40, 4))
    return f


def on_nail(drop, draw):
    """draw hung on a nail in the wall `drop` above its centre."""
    def f(s):
        s.shape(ellipse(0, -drop, 2.4, 2.4), IRON[2], 0.4, sw=0.9)
        draw(s)
    return f


def lantern(metal, glass, length=44):
    return hanging_from(length, lambda s: fg.lantern(s, metal, glass))


# Each find, and its look-alike elsewhere on the quay: another thing in the same colours or of the
# same outline, never a second one of the same name; both go through the same tone.
FINDS = [
    # key, name, x, y, draw, rot, scale, score, (decoy x, y, draw, rot, scale)
    ("obj_anchor", "Anchor", 218, 386, fh.anchor, -8, 0.9, 40, (330, 476, fh.grapnel, 10, 0.9)),
    ("obj_shipwheel", "Ship's Wheel", 42, 362, fh.ship_wheel, 10, 0.95, 40,
     (30, 236, on_nail(22, lambda s: fh.life_ring(s, WOOD[3], WOOD[2])), 0, 0.6)),
    ("obj_fish", "Fish", 600, 362, fh.fish, 4, 0.8, 45,
     (290, 462, lambda s: fg.feather(s, "#7a8a8a", 70), 4, 0.9)),
    ("obj_crab", "Crab", 470, 448, fh.crab, 0, 0.75, 50, (672, 392, lambda s: fh.buoy(s, "#a4482e", "#8a4030"), 0, 0.8)),
    ("obj_starfish", "Starfish", 350, 374, fh.starfish, 20, 0.85, 50,
     (590, 476, lambda s: plants.terracotta_pot(s, 26, 24, "#f89c52"), 0, 1.0)),
    ("obj_seashell", "Scallop Shell", 560, 388, fh.seashell, 15, 0.75, 55,
     (160, 466, lambda s: fg.glove(s, "#c8a888", "#a88a70"), -70, 0.6)),
    ("obj_bottle", "Message in a Bottle", 384, 330, floating(fh.message_bottle), -10, 0.85, 50,
     (455, 352, floating(lambda s: fh.message_bottle(s, "#5a7a5a", "#5a7a5a")), -10, 0.75)),
    ("obj_spyglass", "Spyglass", 666, 416, fh.spyglass, -6, 0.85, 45, (424, 484, fh.chart_tube, -6, 0.7)),
    ("obj_lantern", "Ship's Lantern", 700, 266, lantern("#3a3430", "#c8a870", 56), 0, 0.8, 45,
     (44, 52, hanging_from(40, bucket(30, 30, "#4a4034")), 0, 0.8)),
    ("obj_seagull", "Seagull", 420, 274, fh.seagull, 0, 0.8, 45,
     (300, 296, sailcloth(34, 16, "#b8b8b0"), 0, 1.0)),
    ("obj_boot", "Old Boot", 548, 444, fh.boot, -12, 0.7, 50,
     (112, 398, lambda s: fh.buoy(s, "#4a3424", "#3a2818"), 0, 0.9)),
    ("obj_pipe", "Pipe", 300, 366, fh.pipe, -8, 0.9, 55, (604, 486, lambda s: fk.wooden_spoon(s, "#6a3a22"), -8, 0.6)),
    ("obj_hook", "Fish Hook", 214, 292, fh.fish_hook, 0, 1.0, 60,
     (245, 326, lambda s: finds.key(s, "#8a8e90", 44), 90, 0.9)),
    ("obj_float", "Glass Float", 186, 238, fh.glass_float, 0, 0.8, 50,
     (520, 432, lambda s: props.bottle(s, 44, "#4a7a6a", neck=0.4), 0, 0.9)),
    ("obj_oar", "Oar", 258, 336, fh.oar, -84, 0.95, 40, (172, 371, fh.boat_hook, -84, 0.8)),
    ("obj_lifering", "Life Ring", 752, 288, hanging_from(92, fh.life_ring), 0, 0.72, 40,
     (690, 338, hanging_from(34, lambda s: fh.buoy(s, "#9a8a72", "#7a2818")), 0, 0.9)),
    ("obj_captainhat", "Captain's Cap", 610, 408, fh.captain_hat, -8, 0.7, 45,
     (770, 398, sailcloth(36, 14, "#2a3042"), 0, 1.0)),
    ("obj_compass", "Compass", 712, 366, finds.compass, 0, 0.8, 50, (34, 292, on_nail(52, finds.pocket_watch), 0, 0.6)),
    ("obj_bell", "Ship's Bell", 572, 262, fh.ship_bell, 0, 0.75, 45, (100, 174, finds.hand_bell, 0, 0.7)),
    ("obj_purse", "Coin Purse", 136, 184, fh.coin_purse, 0, 0.6, 55,
     (196, 466, lambda s: fg.glove(s, "#6a4a2a", "#5a3a20"), 80, 0.55)),
    ("obj_corkfloat", "Cork Float", 400, 446, fh.cork_float, -6, 0.8, 50,
     (340, 470, lambda s: fk.bread(s, "#9a7a50"), -6, 0.6)),
    ("obj_knife", "Gutting Knife", 262, 446, fh.gutting_knife, -4, 0.8, 55,
     (712, 244, lambda s: fk.cleaver(s, "#8a8c88", "#5a3a22"), -4, 0.55)),
    ("obj_tinmug", "Tin Mug", 650, 240, fh.tin_mug, 0, 0.8, 50, (366, 462, fg.watering_can, 0, 0.5)),
    ("obj_pulley", "Pulley Block", 566, 140, hanging_from(48, fh.pulley_block), 0, 0.8, 50,
     (660, 97, hanging_from(40, lambda s: fh.cork_float(s, "#7a5232")), 90, 0.7)),
]

# (dim, grey) settling the brighter finds and their look-alikes into the dusk
TONES = {"obj_shipwheel": (0.88, 0.3), "obj_fish": (0.74, 0.05), "obj_crab": (0.84, 0.4), "obj_starfish": (0.74, 0.2),
         "obj_seashell": (0.58, 0.05), "obj_bottle": (0.76, 0.05), "obj_spyglass": (0.78, 0.1),
         "obj_pipe": (0.95, 0.12), "obj_hook": (0.8, 0.05), "obj_float": (0.56, 0.05), "obj_oar": (0.95, 0.3),
         "obj_lifering": (0.95, 0.2), "obj_compass": (0.55, 0.14), "obj_bell": (0.9, 0.25), "obj_purse": (0.82, 0.15),
         "obj_corkfloat": (0.86, 0.05), "obj_knife": (0.9, 0.05), "obj_pulley": (0.95, 0.46)}

# finds hung on a long rope need a bigger picture
REACH = {"obj_lifering": 100}

for key, name, x, y, draw, rot, scale, score, decoy in FINDS:
    tone = TONES.get(key, (1.0, 0.0))
    sc.hidden(key, name, x, y, toned(draw, *tone), rot=rot, scale=scale, score=score, reach=REACH.get(key, 70))
for key, name, x, y, draw, rot, scale, score, (dx, dy, ddraw, drot, dscale) in FINDS:
    sc.decoy(key, dx, dy, toned(ddraw, *TONES.get(key, (1.0, 0.0))), rot=drot, scale=dscale)


# ---------------------------------------------------------------- front pieces

sc.scenery("Rope coil", 232, 424, coil(30), reach=40)
COVERS = [
    # name, x, y, draw, reach
    ("Lobster pots", 40, 430, lobster_pot(84), 80),
    ("Rope on the crate", 598, 380, coil(26), 40),
    ("Net heap", 470, 472, sailcloth(70, 22, "#4e4638"), 60),
    ("Rope on the barrel", 356, 386, coil(16), 30),
    ("Tin bucket", 574, 410, bucket(28, 26), 40),
    ("Driftwood", 374, 341, driftwood(70), 50),
    ("Sailcloth on the crate", 712, 427, sailcloth(48, 16), 40),
    ("Canvas on the crate", 616, 420, sailcloth(44, 14, "#6e6450"), 40),
    ("Storm bucket", 698, 376, bucket(30, 22, "#4a5458"), 40),
    ("Flowerpot", 146, 194, lambda s: plants.terracotta_pot(s, 22, 22, "#7a4a34"), 30),
    ("Net bundle", 186, 262, net_bundle(34, 44), 50),
    ("Boots by the boot", 560, 470, coil(22, "#8a7a5a"), 40),
    ("Rope by the float", 404, 466, coil(22), 40),
    ("Oilcan", 280, 460, bucket(20, 24, "#3a3a36"), 40),
    ("Crock on the roof", 664, 256, lambda s: props.pot(s, 22, 20, "#5a4a3c"), 30),
    ("Barrel by the wall", 262, 414, lambda s: barrel(s, 40, 64, "#5a3a24"), 80),
    ("Rope hank on the mast", 582, 262, hank(20, 44), 40),
    ("Rope hank on the boom", 713, 262, hank(18, 36, "#8a7a5a"), 40),
    ("Bottle on the barrel", 286, 378, lambda s: props.bottle(s, 30, "#3a3020", neck=0.4), 40),
]
for name, x, y, draw, reach in COVERS:
    sc.scenery(name, x, y, draw, reach=reach)
sc.scenery("Barrels", 40, 520, front_barrels, reach=140)
sc.scenery("Crates", 752, 560, front_crates, reach=180)
sc.scenery("Mooring post", 166, 560, mooring_post, reach=170)

if __name__ == "__main__":
    sc.main()
