#!/usr/bin/python3
"""Scene 7: the vaulted cellar under a snowed-in manor. Cold blue light falls from a grated window
high in the end wall; a lantern on the workbench throws an amber pool against it."""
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
import finds_kitchen as fk  # noqa: E402
import fronts  # noqa: E402
import props  # noqa: E402
from tone import toned  # noqa: E402
from art import ellipse, rect, poly, smooth, shade, fmt  # noqa: E402
from props import BRASS, IRON, put  # noqa: E402
from scene import Scene  # noqa: E402

LIGHT = (0.55, -0.83)
RIM = "#ffc878"
LAMP = (548, 262)
WIN = (346, 56, 454, 118)
FLOOR_Y = 402
HORIZON = 230
VAULT = (400, 372, 440, 352)      # the end wall's arch: centre, radii
FROST = "#c4d4e4"
STONE = ["#23272e", "#393e46", "#50555c", "#686c72", "#7e8288"]
CASK = ["#2a1a10", "#44301e", "#5e4430", "#765a40", "#8c7050"]
GLASS = ["#1e2e24", "#2a2a1c", "#24303a", "#32241e"]
PEWTER = "#7a7c80"


def lighting(xx, yy):
    """Cold light everywhere, strongest under the window; the lantern's warm pool over it."""
    d = np.hypot((xx - 420) / 560, (yy - 270) / 420)
    v = np.clip(1.0 - 0.85 * d ** 2.0, 0.22, 1.0)
    beam = np.exp(-(((xx - 400) - (yy - 118) * 0.42) / 120) ** 2) * np.clip((yy - 60) / 200, 0, 1)
    warm = 1.2 * np.exp(-((xx - LAMP[0]) ** 2 + ((yy - LAMP[1]) * 1.3) ** 2) / (2 * 165.0 ** 2))
    cold = v * (0.78 + 0.22 * beam)
    r = cold * 0.72 + warm * 0.55
    g = cold * 0.82 + warm * 0.3
    b = cold * 1.0 - warm * 0.12
    return np.stack([r, g, b], axis=-1)


sc = Scene("WinterCellar", 7, 400000, LIGHT, RIM, lighting, grey=0.08, object_grey=0.3, object_knee=0.42)


# ---------------------------------------------------------------- outside the window

def make_snow():
    xx, yy = art.grid(600, 800)
    t = np.clip((yy - WIN[1]) / (WIN[3] - WIN[1]), 0, 1)[..., None]
    sky = np.array([0.5, 0.6, 0.74]) * (1 - t) + np.array([0.72, 0.8, 0.9]) * t
    drift = WIN[3] - 18 + 8 * np.sin(xx / 17) + 4 * art.noise(600, 800, 1.8, 3)[0:1]
    snow = np.array([0.86, 0.9, 0.96]) + 0.04 * art.noise(600, 800, 1.2, 4)[..., None]
    return np.where((yy > drift)[..., None], snow, sky)


# ---------------------------------------------------------------- stone, vault and floor

def in_vault(xx, yy):
    cx, cy, rx, ry = VAULT
    return ((xx - cx) / rx) ** 2 + ((yy - cy) / ry) ** 2 <= 1


def masonry():
    xx, yy = art.grid(600, 800)
    rng = np.random.default_rng(71)
    n = art.noise(600, 800, 2.4, 72)
    fine = art.noise(600, 800, 1.1, 73)
    # the end wall: coursed blocks
    row = np.floor(yy / 28).astype(int)
    col = np.floor((xx + (row % 2) * 27) / 54).astype(int)
    tone = rng.uniform(0.3, 0.8, (40, 40))[row % 40, col % 40]
    wall = art.ramp(tone * 0.55 + n * 0.12 + fine * 0.14 + 0.12, STONE)
    seam = ((yy % 28) < 2.4) | (((xx + (row % 2) * 27) % 54) < 2.4)
    wall[seam] *= 0.5
    # the barrel vault beyond the arch: courses running round it, darker
    cx, cy, rx, ry = VAULT
    rr = np.hypot((xx - cx) / rx, (yy - cy) / ry)
    ang = np.arctan2(yy - cy, (xx - cx) * ry / rx)
    course = np.floor((rr - 1) * 420 / 26).astype(int)
    vcol = np.floor((ang * 180 / math.pi + (course % 2) * 3) / 6).astype(int)
    vt = rng.uniform(0.25, 0.7, (60, 80))[course % 60, vcol % 80]
    vault = art.ramp(vt * 0.5 + n * 0.1 + fine * 0.12 + 0.08, STONE) * 0.72
    vseam = (((rr - 1) * 420) % 26 < 2.2) | (((ang * 180 / math.pi + (course % 2) * 3) % 6) < 0.35)
    vault[vseam] *= 0.5
    img = np.where(in_vault(xx, yy)[..., None], wall, vault)
    # flagstones in perspective
    dy = np.maximum(yy - HORIZON, 1)
    across = (xx - 400) / dy * 150
    along = 26000 / dy
    frow = np.floor(along / 34).astype(int)
    fcol = np.floor((across + (frow % 2) * 22) / 44).astype(int)
    ft = rng.uniform(0.3, 0.75, (80, 80))[frow % 80, fcol % 80]
    flags = art.ramp(ft * 0.6 + fine * 0.16 + 0.1, STONE)
    fseam = ((along % 34) < 34 * 0.06 * np.clip(dy / 200, 0.5, 2)) | (((across + (frow % 2) * 22) % 44) < 2.2)
    flags[fseam] *= 0.45
    flags *= (0.55 + 0.45 * np.clip((yy - FLOOR_Y) / 200, 0, 1))[..., None]
    img = np.where((yy >= FLOOR_Y)[..., None], flags, img)
    # hoar frost: pale speckle on the upper stones, heaviest round the window, none near the lantern
    frost_reach = np.exp(-((xx - 400) ** 2 / (2 * 260.0 ** 2) + (yy - 80) ** 2 / (2 * 150.0 ** 2)))
    frost_reach = np.maximum(frost_reach, np.clip((170 - yy) / 170, 0, 1) * 0.7)
    frost_reach *= 1 - np.exp(-((xx - LAMP[0]) ** 2 + (yy - LAMP[1]) ** 2) / (2 * 110.0 ** 2))
    speck = np.clip(art.noise(600, 800, 0.6, 74) * 2.2 + art.noise(600, 800, 2.0, 75) * 0.8 - 0.4, 0, 1)
    f = (speck * frost_reach * 0.75)[..., None]
    frost_col = np.array([int(FROST[i:i + 2], 16) / 255 for i in (1, 3, 5)])
    img = img * (1 - f) + frost_col * f
    img[seam & in_vault(xx, yy) & (frost_reach > 0.3)] = img[seam & in_vault(xx, yy) & (frost_reach > 0.3)] * 0.7 \
        + frost_col * 0.3 * 0.6
    l, t, r, b = WIN
    alpha = np.ones(art.pixel_shape(600, 800), np.float32)
    alpha[(xx > l) & (xx < r) & (yy > t) & (yy < b)] = 0
    return np.concatenate([img, alpha[..., None]], axis=2)


def arch_band(s):
    cx, cy, rx, ry = VAULT
    n = 17
    for i in range(n):
        a0 = math.pi + i * math.pi / n
        a1 = math.pi + (i + 1) * math.pi / n
        pts = [(cx + rx * math.cos(a0), cy + ry * math.sin(a0)),
               (cx + (rx + 22) * math.cos(a0), cy + (ry + 22) * math.sin(a0)),
               (cx + (rx + 22) * math.cos(a1), cy + (ry + 22) * math.sin(a1)),
               (cx + rx * math.cos(a1), cy + ry * math.sin(a1))]
        s.shape(poly(pts), shade(STONE[3], 0.06 * (i % 3) - 0.04), 0.4, rim=0.5, sw=1.2)
        s.line(poly(pts[1:3], closed=False), FROST, 2.2, 0.55)


def window(s):
    l, t, r, b = WIN
    s.fill(rect(l - 14, t - 12, r - l + 28, b - t + 26), "#161a20")
    for i, (x0, x1) in enumerate(((l - 16, l), (r, r + 16))):
        for k in range(3):
            s.shape(rect(x0, t - 12 + k * 23, 16, 23), shade(STONE[3], 0.05 * k), 0.4, rim=0.7, sw=1.0)
    s.shape(rect(l - 18, t - 24, r - l + 36, 14, 1), STONE[3], 0.4, rim=0.9)
    s.shape(poly([(l - 22, b), (r + 22, b), (r + 30, b + 14), (l - 30, b + 14)]), STONE[4], 0.3, rim=0.8)
    s.fill(poly([(l - 20, b + 1), (r + 20, b + 1), (r + 24, b + 7), (l - 24, b + 7)]), "#d8e2ee", 0.8)
    # the grate, frosted
    for x in range(l + 14, r, 18):
        s.line("M%s,%s V%s" % (x, t, b), "#101216", 5)
        s.line("M%s,%s V%s" % (x - 1, t, b), "#8a98a8", 1.2, 0.7)
    for y in (t + 20, t + 42):
        s.line("M%s,%s H%s" % (l, y, r), "#101216", 4)
        s.line("M%s,%s H%s" % (l, y - 1, r), "#8a98a8", 1, 0.6)
    # icicles on the lintel
    rnd = random.Random(5)
    for k in range(11):
        x = l - 10 + k * 12 + rnd.uniform(-3, 3)
        h = rnd.uniform(6, 16)
        s.shape("M%s,%s L%s,%s L%s,%s Z" % (fmt(x - 2.5), t - 10, fmt(x + 2.5), t - 10, fmt(x), fmt(t - 10 + h)),
                "#a8bccc", 0.3, rim=0.4, sw=0.7)


def frost_glints(s):
    """Points of hoar frost catching the window's light."""
    rnd = random.Random(13)
    for _ in range(90):
        x, y = rnd.gauss(400, 150), rnd.uniform(10, 200) ** 1.0
        if abs(x - LAMP[0]) < 90 and abs(y - LAMP[1]) < 90:
            continue
        r = rnd.uniform(0.6, 1.5)
        s.fill(ellipse(x, y, r, r), "#e8f0ff", rnd.uniform(0.3, 0.7))
        if r > 1.2:
            s.line("M%s,%s h%s M%s,%s v%s" % (fmt(x - 3), fmt(y), 6, fmt(x), fmt(y - 3), 6), "#e8f0ff", 0.5, 0.5)


def beam_of_light(s):
    l, t, r, b = WIN
    g = s.linear([(0, "#bcd4f0", 0.28), (55, "#a8c4e8", 0.1), (100, "#a8c4e8", 0)], 0, 0, 30, 100)
    s.fill(poly([(l, b), (r, b), (690, 470), (470, 480)]), "url(#%s)" % g)
    s.open(575, 460, 0, 1, 0.35)
    s.fill(ellipse(0, 0, 120, 60), "url(#%s)" % s.radial([(0, "#c4dcf8", 0.22), (100, "#c4dcf8", 0)]))
    s.close()


def lamp_glow(s):
    x, y = LAMP
    s.glow(x, y - 18, 150, "#ffb050", 0.22)
    s.glow(x, y - 18, 60, "#ffc868", 0.3)
    s.open(x, 408, 0, 1, 0.3)
    s.fill(ellipse(0, 0, 170, 80), "url(#%s)" % s.radial([(0, "#ffb860", 0.2), (100, "#ffb860", 0)]))
    s.close()


# ---------------------------------------------------------------- the wine rack (left)

def bottle_candle(s, glass):
    """A candle stuck in an empty bottle, wax run down its neck."""
    s.shadow(0, 0, 10, 3, 0.5)
    half = [(3, -30), (3, -20), (8, -12), (8, -2), (7, 0)]
    s.shape(smooth(props.profile(half), t=0.25), glass, 0.55, kind="cyl", gloss=0.3)
    s.shape(rect(-2.5, -44, 5, 15, 1), "#b8ae94", 0.4, kind="cyl", sw=0.8)
    s.fill("M-3,-31 q-1,6 1,10 q2,-4 1,-10 Z", "#c8bea4", 0.9)
    s.line("M0,-44 l0,-3", "#2a1804", 1)


def wine_rack(s):
    x0, x1, top, base = 14, 206, 150, 402
    s.shadow((x0 + x1) / 2, base, 110, 9, 0.6)
    s.fill(rect(x0, top, x1 - x0, base - top), "#0e0c0c", 0.9)
    cols, rows = 5, 7
    cw, rh = (x1 - x0 - 12) / cols, (base - top - 16) / rows
    rnd = random.Random(31)
    for j in range(rows):
        for i in range(cols):
            cx, cy = x0 + 6 + cw * (i + 0.5), top + 10 + rh * (j + 0.5)
            if rnd.random() < 0.12 or (i, j) in ((4, 3), (2, 2)):
                continue
            s.count_prop()
            g = GLASS[rnd.randrange(len(GLASS))]
            s.shape(ellipse(cx, cy, 11.5, 11.5), g, 0.5, kind="sphere", gloss=0.35, sw=1.2)
            s.shape(ellipse(cx + 1, cy + 1, 4.2, 4.2), shade(g, -0.4), 0.2, rim=0.3, sw=0.9)
            s.fill(ellipse(cx + 1, cy + 1, 2.6, 2.6), "#6a4a30")
            if rnd.random() < 0.5:
                s.fill(ellipse(cx - 5, cy - 5, 2.2, 1.4), FROST, 0.5)
    for i in range(cols + 1):
        s.shape(rect(x0 + 3 + cw * i, top, 6, base - top), CASK[2], 0.45, rim=0.6, sw=1.0)
    for j in range(rows + 1):
        s.shape(rect(x0, top + 7 + rh * j, x1 - x0, 5), CASK[3], 0.4, rim=0.8, sw=1.0)
    s.shape(rect(x0 - 4, top - 10, x1 - x0 + 8, 12, 1.5), CASK[3], 0.4, rim=1.0)
    # on top: candles, a crock, a stack of slates
    put(s, 40, top - 10, bottle_candle, GLASS[0])
    put(s, 186, top - 10, props.jar, 20, 24, "#8a98a0", lid=CASK[1], content="#5a2a2a")


# ---------------------------------------------------------------- casks (centre left)

def cask_end(s, cx, cy, r, colour, tap=False, chalk=None):
    s.count_prop()
    s.shadow(cx, cy + r, r * 1.1, 8, 0.6)
    s.shape(ellipse(cx, cy, r, r), shade(colour, -0.25), 0.5, kind="sphere", gloss=0.1)
    s.shape(ellipse(cx, cy, r * 0.86, r * 0.86), colour, 0.45, kind="sphere", gloss=0.15, sw=1.2)
    cid = s.clip(ellipse(cx, cy, r * 0.86, r * 0.86))
    s.add('<g clip-path="url(#%s)">' % cid)
    for k in range(-3, 4):
        s.line("M%s,%s V%s" % (fmt(cx + k * r * 0.25), fmt(cy - r), fmt(cy + r)), shade(colour, -0.4), 1.1, 0.8)
    s.add("</g>")
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="3.4"/>' % (ellipse(cx, cy, r * 0.93, r * 0.93), IRON[1]))
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="1" opacity="0.5"/>'
          % (ellipse(cx, cy - 1, r * 0.93, r * 0.93), "#9aa8b8"))
    if chalk:
        s.line(chalk, "#c8ccd0", 1.4, 0.55)
    if tap:
        s.count_prop()
        s.shape(rect(cx - 5, cy + r * 0.35, 10, 10, 2), BRASS[1], 0.4, kind="cyl", sw=1.0)
        s.shape("M%s,%s h8 v14 h-4 v-8 h-4 Z" % (fmt(cx - 4), fmt(cy + r * 0.35 + 8)), BRASS[2], 0.4, sw=1.0)
        s.shape(rect(cx - 9, cy + r * 0.35 - 6, 18, 5, 2), BRASS[2], 0.4, sw=0.9)


def casks(s):
    # the cradle
    s.shadow(320, FLOOR_Y + 2, 130, 10, 0.7)
    s.shape(rect(214, 372, 210, 30, 2), CASK[1], 0.5, rim=0.7)
    for x in (224, 316, 404):
        s.shape(rect(x - 6, 362, 12, 40, 2), CASK[2], 0.5, kind="cyl")
    cask_end(s, 268, 316, 58, CASK[3], tap=True, chalk="M244,290 l10,0 m-5,-5 v10 M262,288 q8,-6 12,2")
    cask_end(s, 372, 316, 58, CASK[2], chalk="M356,292 l14,8")
    cask_end(s, 320, 212, 54, CASK[3], chalk="M300,196 h20")
    # a candle on the top cask, a tin jug and a stack of slates by it
    put(s, 292, 162, bottle_candle, GLASS[3])


# ---------------------------------------------------------------- the workbench and lantern (centre right)

def bench(s):
    top, front = 296, 314
    s.shadow(525, 406, 120, 10, 0.6)
    s.fill(rect(440, front, 170, 86), "#0c0a0a", 0.75)
    for x in (446, 596):
        s.shape(rect(x - 7, front, 14, 88), CASK[2], 0.5, kind="cyl")
    s.shape(rect(452, 372, 138, 8), CASK[1], 0.45, rim=0.5)
    s.shape(poly([(436, top), (614, top), (620, front), (430, front)]), CASK[3], 0.35, rim=1.0)
    s.shape(rect(430, front, 190, 14, 1.5), CASK[2], 0.5, rim=0.8)


def lantern(s):
    x, y = LAMP
    s.count_prop()
    s.open(x, y)
    s.shadow(0, 34, 30, 5, 0.6)
    s.add('<path d="M-10,-44 Q0,-60 10,-44" fill="none" stroke="#2a1804" stroke-width="4.6"/>')
    s.add('<path d="M-10,-44 Q0,-60 10,-44" fill="none" stroke="%s" stroke-width="2.6"/>' % IRON[3])
    s.shape("M-17,-30 L0,-46 L17,-30 Z", IRON[2], 0.5, gloss=0.3)
    s.shape(rect(-19, -31, 38, 6, 1.5), IRON[3], 0.4, sw=1.0)
    s.fill(rect(-15, -25, 30, 52), "#ffcf78", 0.85)
    s.fill(rect(-9, -20, 18, 40), "#fff0c0", 0.7)
    s.shape(rect(-4, 6, 8, 16, 1.5), "#e8d8b0", 0.3, kind="cyl", sw=0.8)
    s.fill("M0,5 q-5,-8 0,-17 q5,9 0,17 Z", "#fff4d0")
    for bx in (-16, 0, 16):
        s.shape(rect(bx - 1.8, -25, 3.6, 52), IRON[2], 0.4, sw=0.8)
    s.shape(rect(-20, 27, 40, 8, 2), IRON[2], 0.5, gloss=0.3)
    s.close()


def bench_props(s):
    top = 304
    put(s, 470, top, props.book_lying, 40, 8, 6, "#3a3a4a")
    put(s, 512, top + 2, props.scroll_rolled, 30, 4, "#b0a890", "#5a3a3a", rot=-6)


# ---------------------------------------------------------------- the preserve shelves (right)

PRESERVES = [("#5a2228", "#7a2a30"), ("#6a4a1a", "#a07028"), ("#3a4a22", "#5a6a2a"), ("#4a2a40", "#6a3a5a"),
             ("#7a4a1e", "#b06a2a")]
SHELVES = (176, 254)
CROCKS = ["#5a4c42", "#6a5a48", "#4a4a4a"]
SH_X = (628, 792)


def shelves(s):
    x0, x1 = SH_X
    for x in (x0 + 6, x1 - 6):
        s.shape(rect(x - 5, 110, 10, 154), CASK[2], 0.5, kind="cyl")
    rnd = random.Random(41)
    for i, y in enumerate(SHELVES):
        s.fill(rect(x0 + 8, y - 52, x1 - x0 - 16, 52), "url(#%s)" % s.linear(
            [(0, "#000000", 0.0), (100, "#000000", 0.35)], 0, 0, 0, 100))
        x = x0 + 18
        while x < x1 - 22:
            kind = rnd.random()
            if kind < 0.55:
                c, lid = PRESERVES[rnd.randrange(len(PRESERVES))]
                w, h = rnd.uniform(16, 22), rnd.uniform(20, 30)
                put(s, x + w / 2, y, props.jar, w, h, "#8a9aa4", lid=shade(c, -0.2), content=c)
                x += w + 5
            elif kind < 0.8:
                w = rnd.uniform(20, 28)
                put(s, x + w / 2, y, props.pot, w, rnd.uniform(22, 32), CROCKS[rnd.randrange(len(CROCKS))])
                x += w + 6
            else:
                put(s, x + 8, y, props.pot, 16, rnd.uniform(16, 22), "#5e5850")
                x += 20
        s.shape(rect(x0, y, x1 - x0, 8, 1.5), CASK[3], 0.45, rim=0.9)
        s.shadow((x0 + x1) / 2, y + 12, 80, 4, 0.5)


def sled(s):
    """A wooden sled stood on end against the wall below the shelves."""
    s.count_prop()
    s.open(712, 402, -4)
    s.shadow(0, 0, 56, 7, 0.6)
    for x in (-38, 38):
        s.shape("M%s,0 L%s,-120 Q%s,-140 %s,-132" % (x - 4, x - 4, x + 6, x + 12), "none", 0, rim=0, outline=None)
        s.line("M%s,2 L%s,-112 Q%s,-136 %s,-128" % (x, x, x + 10, x + 16), "#2a1804", 7)
        s.line("M%s,2 L%s,-112 Q%s,-136 %s,-128" % (x, x, x + 10, x + 16), IRON[3], 4.2)
    for k in range(5):
        s.shape(rect(-44, -104 + k * 20, 88, 14, 2), "#7a3a2a" if k % 2 else "#6a3426", 0.45, rim=0.9, sw=1.1)
    s.line("M-40,-116 Q0,-150 40,-116", "#2a1804", 3)
    s.line("M-40,-116 Q0,-150 40,-116", "#9a8a6a", 1.6)
    s.close()


def skate_peg(s):
    for x in (616, 660):
        s.shape(rect(x - 4, 96, 8, 8, 2), CASK[2], 0.4, sw=1.0)
        s.count_prop()


# ---------------------------------------------------------------- hanging and floor

def onion_string(s, x, y, n, seed, colour="#8a5a30"):
    s.count_prop()
    r = random.Random(seed)
    s.shape(rect(x - 3, y - 6, 6, 6, 2), IRON[2], 0.4, sw=0.8)
    s.line("M%s,%s L%s,%s" % (x, y, x, y + 12 + n * 10), "#8a7a5a", 1.4)
    for k in range(n):
        side = -1 if k % 2 else 1
        cx, cy = x + side * r.uniform(4, 8), y + 14 + k * 10
        c = shade(colour, r.uniform(-0.15, 0.1))
        s.shape(smooth([(cx, cy - 9), (cx + 8, cy - 2), (cx + 7, cy + 6), (cx, cy + 9), (cx - 7, cy + 6),
                        (cx - 8, cy - 2)], t=0.45), c, 0.5, kind="sphere", gloss=0.25, sw=1.0)
        s.line("M%s,%s Q%s,%s %s,%s" % (fmt(cx), fmt(cy - 8), fmt(cx + 2), fmt(cy), fmt(cx), fmt(cy + 8)),
               shade(c, -0.35), 0.7, 0.7)


def hanging(s):
    onion_string(s, 472, 40, 9, 1)
    onion_string(s, 506, 40, 7, 2, "#9a6034")
    onion_string(s, 236, 70, 6, 3, "#7a4a28")
    s.open(592, 40)
    props.hanging_herbs(s, 56, "#5a6448", 7)
    s.close()
    s.count_prop()
    s.open(750, 40)
    props.cobweb(s, 42, 0.22)
    s.close()
    s.open(40, 150, 180)
    props.cobweb(s, 30, 0.18)
    s.close()


def crate_of(s, x, y, w, h, fill, seed, colour=CASK[3]):
    s.count_prop()
    r = random.Random(seed)
    s.open(x, y)
    s.shadow(0, 0, w * 0.62, 6, 0.6)
    s.shape(rect(-w / 2, -h - 6, w, 10, 1), shade(colour, -0.45), 0.2, rim=0, sw=1.0)
    for k in range(int(w // 16)):
        px = -w / 2 + 10 + k * 16 + r.uniform(-3, 3)
        put(s, px, -h + 2, fill, skin=shade("#8a6a44", r.uniform(-0.15, 0.1)), rot=r.uniform(-30, 30), sx=0.62)
    s.shape(rect(-w / 2, -h, w, h), colour, 0.45, rim=0.8)
    for k in range(1, 3):
        s.line("M%s,%s h%s" % (fmt(-w / 2), fmt(-h + k * h / 3), fmt(w)), CASK[0], 1.2, 0.8)
    s.close()


def floor_things(s):
    crate_of(s, 478, 452, 84, 34, fk.potato, 1)
    crate_of(s, 584, 458, 74, 30, fk.potato, 2, CASK[2])
    put(s, 660, 444, props.sack, 50, 58, "#6a6458", seed=3)
    put(s, 420, 430, props.sack, 44, 46, "#5e5a50", tied=False, spill="#3a2c20", seed=4)
    put(s, 112, 436, props.pot, 40, 40, "#4a4440")
    put(s, 150, 440, props.basket, 46, 22, "#7a6a4a")
    # a coal shovel leaning on the rack
    s.count_prop()
    s.open(206, 400, 14)
    s.shape(rect(-3, -120, 6, 100, 2.5), CASK[3], 0.5, kind="cyl")
    s.shape("M-14,-24 L14,-24 L16,0 L-16,0 Z", IRON[2], 0.5, gloss=0.35)
    s.close()
    rnd = random.Random(8)
    for _ in range(18):
        x, y = rnd.uniform(240, 760), rnd.uniform(412, 500)
        s.fill(ellipse(x, y, rnd.uniform(1.5, 3.5), rnd.uniform(0.8, 1.8)), shade("#7a7e84", rnd.uniform(-0.3, 0.2)),
               0.8)
    # a drift of snow blown in under the window
    s.fill(smooth([(300, 414), (340, 404), (420, 402), (470, 410), (430, 418), (340, 420)], t=0.4), "#a8b8c8", 0.45)


def tool_board(s):
    """A peg board over the bench: a saw, a coil of rope and a bundle of tallow candles."""
    s.shadow(590, 196, 40, 5, 0.4)
    s.shape(rect(556, 118, 68, 10, 1.5), CASK[2], 0.45, rim=0.9)
    for x in (566, 590, 614):
        s.shape(rect(x - 2.5, 126, 5, 8, 1.5), CASK[1], 0.4, sw=0.8)
    s.count_prop(3)
    s.open(566, 132)
    s.shape("M-7,12 L7,12 L5,70 L-3,70 Z", "#5a6068", 0.5, gloss=0.35, sw=1.0)
    s.line("M-7,14 L-3,70", "#2a2e34", 1.4, 0.9, cap="butt", extra=' stroke-dasharray="1.6 1.4"')
    s.shape("M-9,-4 L9,-4 L9,14 L-9,14 Z M-5,0 L5,0 L5,8 L-5,8 Z", CASK[3], 0.45, sw=1.0,
            extra=' fill-rule="evenodd"')
    s.close()
    for k in range(5):
        s.add('<path d="%s" fill="none" stroke="#2a1804" stroke-width="4.6"/>' % ellipse(590, 152 + k, 13 - k, 18 - k))
        s.add('<path d="%s" fill="none" stroke="#8a7a5a" stroke-width="2.8"/>' % ellipse(590, 152 + k, 13 - k, 18 - k))
    s.line("M614,134 L614,142", "#8a7a5a", 1.2)
    for k in range(5):
        s.shape(rect(607 + k * 3, 142 + (k % 2) * 2, 4, 30, 1.5), "#b0a484", 0.4, kind="cyl", sw=0.8)
    s.line("M606,148 H623", "#8a7a5a", 1.6)


def floor_front(s):
    """Firewood, a bucket of snow melt and a broom by the door end of the floor."""
    s.count_prop(3)
    for k, (x, y) in enumerate(((300, 482), (330, 484), (315, 470), (345, 472), (330, 458))):
        s.shape(rect(x - 24, y - 7, 48, 14, 6), "#5a4028", 0.5, kind="cyl")
        s.shape(ellipse(x + 24, y, 5, 7), "#9a7a54", 0.3, sw=1.0)
        s.line("M%s,%s a2.5,3.5 0 1,0 0.1,0" % (x + 22, y), "#6a4a2a", 0.7)
    s.open(760, 484)
    s.shadow(0, 0, 26, 5, 0.55)
    s.shape("M-20,-40 L20,-40 L16,0 L-16,0 Z", "#5a6068", 0.5, kind="cyl", gloss=0.35)
    s.shape(ellipse(0, -40, 20, 5), "#3a4048", 0.3, rim=0.9, sw=1.0)
    s.fill(ellipse(0, -39, 17, 3.6), "#9aa8b8", 0.8)
    s.line("M-20,-38 Q0,-72 20,-38", IRON[1], 1.6)
    s.close()
    s.open(50, 470, -8)
    s.shape(rect(-3, -150, 6, 120, 3), CASK[3], 0.5, kind="cyl")
    s.shape(smooth([(-9, -34), (9, -34), (20, 0), (-20, 0)], t=0.2), "#7a6a44", 0.5, kind="cyl")
    for k in range(9):
        s.line("M%s,-30 L%s,-1" % (fmt(-7 + k * 1.7), fmt(-18 + k * 4.5)), "#4a3a24", 0.8, 0.8)
    s.close()


def shading(s):
    s.fill(rect(0, FLOOR_Y - 40, 800, 46), "url(#%s)" % s.linear([(0, "#000000", 0), (85, "#000000", 0.4),
                                                                   (100, "#000000", 0.15)], 0, 0, 0, 100))
    s.fill(rect(0, 0, 800, 600), "url(#%s)" % s.radial([(0, "#000000", 0), (70, "#000000", 0.1),
                                                         (100, "#06080c", 0.6)], 52, 45, 75))


def make_cellar():
    s = sc.svg()
    s.image(art.png_bytes(masonry()))
    arch_band(s)
    window(s)
    frost_glints(s)
    beam_of_light(s)
    wine_rack(s)
    shelves(s)
    sled(s)
    skate_peg(s)
    casks(s)
    bench(s)
    bench_props(s)
    floor_things(s)
    tool_board(s)
    floor_front(s)
    hanging(s)
    lamp_glow(s)
    lantern(s)
    shading(s)
    return s


sc.layer("snow", make_snow, jpeg=True)
sc.layer("cellar", make_cellar, lit=True)


# ---------------------------------------------------------------- objects

def on_string(draw, length=16):
    """Hung by a cord from a peg or nail at the top."""
    return props.hung(draw, length, "#8a7a5a", 1.1, 2.4)


def lying(draw, rot):
    def f(s):
        s.open(0, 0, rot)
        draw(s)
        s.close()
    return f


CANDIDATES = [
    # key, name, x, y, draw, rot, scale
    ("obj_iceskate", "Ice skate", 616, 142, on_string(fc.ice_skate, 4), -6, 0.8),
    ("obj_mitten", "Red mitten", 662, 136, fc.mitten, 4, 0.72),
    ("obj_knithat", "Bobble hat", 594, 296, lambda s: fc.knit_hat(s, "#3a4458", "#7e7a70", "#7e7a70"), 0, 0.62),
    ("obj_corkscrew", "Corkscrew", 130, 128, fc.corkscrew, 84, 0.6),
    ("obj_hammer", "Hammer", 486, 292, fc.hammer, 84, 0.6),
    ("obj_sleighbells", "Sleigh bells", 758, 304, on_string(fc.sleigh_bells, -8), 0, 0.6),
    ("obj_mousetrap", "Mousetrap", 300, 446, fc.mousetrap, 0, 0.72),
    ("obj_apple", "Apple", 318, 148, lambda s: fk.apple(s, "#6e3a30"), 0, 0.64),
    ("obj_turnip", "Turnip", 470, 424, lambda s: fk.turnip(s, "#a09a8a", "#5a3a4a"), 10, 0.62),
    ("obj_carrot", "Carrot", 590, 432, fc.carrot, -60, 0.62),
    ("obj_beet", "Beetroot", 150, 424, lambda s: fc.beet(s, "#4a2230"), -12, 0.7),
    ("obj_pocketwatch", "Pocket watch", 700, 214, lambda s: finds.pocket_watch(s, BRASS[1], "#7a7466"), 0, 0.6),
    ("obj_horseshoe", "Horseshoe", 182, 278, lambda s: finds.horseshoe(s, IRON[2]), 180, 0.64),
    ("obj_padlock", "Padlock", 652, 239, fc.padlock, 0, 0.62),
    ("obj_tincup", "Tin cup", 62, 128, fc.tin_cup, 0, 0.66),
    ("obj_candle", "Brass candlestick", 746, 157, lambda s: finds.candle_object(s, "#a0947a", BRASS[1]), 0, 0.6),
    ("obj_key", "Iron key", 489, 186, on_string(lambda s: (s.open(0, 0, 84), finds.key(s, "#5c5e64", 56), s.close())),
     0, 0.85),
    ("obj_tankard", "Pewter tankard", 530, 296, lambda s: fk.tankard(s, PEWTER), 0, 0.58),
    ("obj_pinecone", "Pine cone", 332, 112, fg.pinecone, 70, 0.55),
    ("obj_tongs", "Ice tongs", 112, 176, fc.ice_tongs, 0, 0.62),
    ("obj_snuffer", "Candle snuffer", 324, 368, fc.snuffer, -3, 0.6),
    ("obj_coffeemill", "Coffee mill", 40, 384, fc.coffee_mill, 0, 0.62),
    ("obj_toyhorse", "Toy horse", 748, 238, fc.toy_horse, 0, 0.55),
    ("obj_nutcracker", "Nutcracker", 250, 352, fc.nutcracker, 0, 0.48),
    ("obj_mouse", "Mouse", 392, 364, lambda s: fk.mouse(s, "#5e5248"), 0, 0.5),
    ("obj_honeypot", "Honey pot", 638, 392, lambda s: fk.honey_pot(s, "#8a6a3a"), 0, 0.58),
]

# brightness and saturation settling an object (and its look-alike) into its corner of the cellar
TONE = {"obj_sleighbells": (0.8, 0.9), "obj_apple": (0.95, 0.85), "obj_carrot": (0.88, 0.8), "obj_beet": (0.9, 1),
        "obj_pocketwatch": (0.9, 1), "obj_candle": (0.72, 1), "obj_honeypot": (0.95, 0.5), "obj_key": (1, 0.4),
        "obj_pinecone": (1, 0.65), "obj_snuffer": (0.92, 1), "obj_toyhorse": (1, 0.88), "obj_coffeemill": (0.72, 1)}

def tone_of(key, draw):
    bright, sat = TONE.get(key, (1, 1))
    return toned(draw, dim=bright, grey=1 - sat) if (bright, sat) != (1, 1) else draw


for key, name, x, y, draw, rot, scale in CANDIDATES:
    sc.hidden(key, name, x, y, tone_of(key, draw), rot=rot, scale=scale, score=45)


# ---------------------------------------------------------------- look-alikes

DECOYS = [
    ("obj_iceskate", 96, 426, lambda s: fc.boot(s, sole="#6e7278"), -6, 0.8),
    ("obj_mitten", 778, 128, on_string(fc.sock, 4), 0, 0.62),
    ("obj_knithat", 256, 440, lambda s: fc.wool_ball(s, "#3a4458"), 0, 0.62),
    ("obj_corkscrew", 424, 466, fc.gimlet, 90, 0.6),
    ("obj_hammer", 224, 446, lambda s: fc.mallet(s, "#4d4844"), 84, 0.62),
    ("obj_sleighbells", 218, 200, on_string(fc.door_knobs, 0), 0, 0.55),
    ("obj_mousetrap", 706, 466, lambda s: props.crate(s, 40, 18, "#9a7a52"), 0, 1.0),
    ("obj_apple", 90, 440, lambda s: fc.cheese_round(s, "#6e3a30"), 0, 0.55),
    ("obj_turnip", 676, 158, lambda s: fk.garlic(s, "#a09a8a"), 0, 0.6),
    ("obj_carrot", 690, 460, fc.parsnip, -20, 0.62),
    ("obj_beet", 770, 164, lambda s: fk.turnip(s, "#4a2230", "#4a2230"), -12, 0.6),
    ("obj_pocketwatch", 160, 130, lambda s: fc.brass_tin(s, BRASS[1]), 0, 0.45),
    ("obj_horseshoe", 40, 442, lambda s: fc.shackle(s, IRON[2]), 180, 0.55),
    ("obj_padlock", 612, 462, fc.hinge, 90, 0.55),
    ("obj_tincup", 186, 130, lambda s: fc.oil_can(s, "#606670"), 0, 0.5),
    ("obj_candle", 96, 126, lambda s: fc.candle_stub(s, "#a0947a", "#5e5a50"), 0, 0.55),
    ("obj_key", 214, 200, on_string(lambda s: (s.open(0, 0, 84), finds.key(s, BRASS[1], 50), s.close())), 0, 0.85),
    ("obj_tankard", 110, 252, lambda s: fc.jug(s, PEWTER), 0, 0.45),
    ("obj_pinecone", 246, 442, fk.potato, 0, 0.6),
    ("obj_tongs", 196, 352, on_string(fc.pliers, 0), 0, 0.6),
    ("obj_snuffer", 720, 252, fc.brass_spoon, 0, 0.5),
    ("obj_coffeemill", 690, 386, fc.tea_caddy, 0, 0.6),
    ("obj_toyhorse", 700, 164, fc.toy_cart, 0, 0.5),
    ("obj_nutcracker", 560, 384, fc.skittle, 0, 0.48),
    ("obj_mouse", 350, 458, lambda s: fc.stone(s, "#8a725e"), 0, 0.62),
    ("obj_honeypot", 186, 462, lambda s: fc.crock(s, "#8a6a3a"), 0, 0.55),
]

for key, x, y, draw, rot, scale in DECOYS:
    sc.decoy(key, x, y, tone_of(key, draw), rot=rot, scale=scale)


# ---------------------------------------------------------------- front pieces

BOOKS = ["#3a3a4a", "#4a2a26", "#34402e", "#5a4a30"]
WOOL = "#4a5668"

fronts.side(sc, "Scarf", "obj_iceskate", 0.32, "left", "cloth", width=16, hang=100, colour=WOOL, stripes="#8a8a90")
fronts.side(sc, "Shawl", "obj_mitten", 0.3, "right", "cloth", width=18, hang=100, colour="#5a4a3e",
            stripes="#8a7a64")
fronts.side(sc, "Blankets", "obj_knithat", 0.32, "left", "folded", width=34, colours=["#4a4e58", "#5a4e44", "#3e4652"])
fronts.side(sc, "Slates", "obj_corkscrew", 0.32, "left", "books", width=26, colours=["#3e4248", "#4a4e54"])
fronts.side(sc, "Tool box", "obj_hammer", 0.3, "left", "box", width=34, colour=CASK[3], seed=2)
fronts.side(sc, "Sled scarf", "obj_sleighbells", 0.3, "right", "cloth", width=14, hang=278, colour="#5a3a3a",
            stripes="#8a7a64")
fronts.side(sc, "Potato sack", "obj_mousetrap", 0.3, "right", "sack", width=36, colour="#6a6458")
fronts.side(sc, "Stone crock", "obj_apple", 0.32, "right", "crock", width=24, colour="#5a5c62")
fronts.below(sc, "Turnip crate", "obj_turnip", 0.34, "crate", 452, margin=26, colour=CASK[3])
fronts.below(sc, "Carrot crate", "obj_carrot", 0.34, "crate", 458, margin=18, colour=CASK[2])
fronts.below(sc, "Basket", "obj_beet", 0.28, "basket", 444, margin=10, colour="#7a6a4a")
fronts.below(sc, "Tall jar", "obj_pocketwatch", 0.3, "jar", 254, margin=2, colour="#4a2a36")
fronts.below(sc, "Rack bar", "obj_horseshoe", 0.3, "rail", 298, left=166, right=200, colour=CASK[3])
fronts.side(sc, "Shelf books", "obj_padlock", 0.3, "right", "books", width=28, colours=BOOKS)
fronts.side(sc, "Crock", "obj_tincup", 0.32, "right", "crock", width=26, colour="#5a5048")
fronts.side(sc, "Candle books", "obj_candle", 0.3, "left", "books", width=30, colours=BOOKS[1:])
fronts.over(sc, "Herbs by the key", "obj_key", 0.45, 146, colour="#6a6a48", seed=4)
fronts.side(sc, "Bench cloth", "obj_tankard", 0.3, "right", "folded", width=26, colours=["#5a4a3e", "#4a4e58"])
fronts.below(sc, "Snow on the sill", "obj_pinecone", 0.32, "heap", 132, margin=6, colour="#b4c4d4")
fronts.side(sc, "Rag on the rack", "obj_tongs", 0.3, "left", "cloth", width=20, hang=150, colour="#5a5448")
fronts.side(sc, "Cradle box", "obj_snuffer", 0.3, "right", "box", width=26, colour=CASK[2], seed=6)
fronts.below(sc, "Mill basket", "obj_coffeemill", 0.3, "basket", 404, margin=8, colour="#6a5a40")
fronts.side(sc, "Horse box", "obj_toyhorse", 0.3, "left", "box", width=24, colour=CASK[3], seed=7)
fronts.side(sc, "Cradle crock", "obj_nutcracker", 0.32, "left", "crock", width=26, colour="#4e4a46")
fronts.side(sc, "Folded sack", "obj_mouse", 0.32, "left", "sack", width=30, colour="#6a6458")
fronts.side(sc, "Jam jar", "obj_honeypot", 0.3, "right", "jar", width=22, colour="#4a2230")


if __name__ == "__main__":
    sc.main()
