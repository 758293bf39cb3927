#!/usr/bin/python3
"""Scene 4: a castle kitchen on a snowy night, lit by the hearth fire on the left."""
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

LIGHT = (-0.9, 0.15)
RIM = "#ffb870"
FIRE = (145, 380)
WIN = (612, 74, 698, 206)
FLOOR_Y = 430
HORIZON = 260


def lighting(xx, yy):
    """The hearth: warm, falling off with distance, unevenly as a fire throws light; a vignette."""
    d = np.hypot((xx - FIRE[0]) / 600, (yy - FIRE[1]) / 470)
    ang = np.arctan2(yy - FIRE[1], xx - FIRE[0])
    flicker = 1 + 0.05 * np.sin(ang * 7 + 1.3) + 0.035 * np.sin(ang * 17 + 0.4)
    warm = np.clip(1.3 - 0.95 * d * flicker, 0.27, 1.2)
    vig = np.clip(1.08 - 0.62 * np.hypot((xx - 400) / 480, (yy - 290) / 360) ** 2.4, 0.32, 1)
    v = warm * vig
    return np.stack([v, v * 0.8, v * 0.6], axis=-1)


sc = Scene("CastleKitchen", 4, 420000, LIGHT, RIM, lighting, grey=0.1)


# ---------------------------------------------------------------- night and snow

def make_night():
    xx, yy = art.grid(600, 800)
    t = np.clip((yy - 60) / 160, 0, 1)[..., None]
    sky = np.array([0.05, 0.07, 0.15]) * (1 - t) + np.array([0.18, 0.22, 0.34]) * t
    hill = 176 + 12 * np.sin(xx / 30) + art.noise(600, 800, 1.8, 5)[0:1] * 4
    sky[yy > hill] = np.array([0.55, 0.6, 0.7]) * (0.9 + 0.1 * art.noise(600, 800, 1.2, 6)[yy > hill][..., None])
    tower = (np.abs(xx - 672) < 9) & (yy > 120) & (yy < hill)
    sky[tower] = np.array([0.12, 0.13, 0.2])
    sky[(np.abs(xx - 672) < 2) & (yy > 132) & (yy < 140)] = np.array([0.9, 0.7, 0.4])
    return sky


def make_snow():
    rng = np.random.default_rng(5)
    out = np.zeros(art.pixel_shape(600, 800, 4), np.float32)
    out[..., :3] = 0.92
    for _ in range(900):
        cx, cy = rng.uniform(0, 800), rng.uniform(40, 240)
        r = rng.uniform(0.8, 2.0)
        x0, x1, y0, y1 = int(cx - 3), int(cx + 4), int(cy - 3), int(cy + 4)
        for y in range(max(y0, 0), min(y1, 600)):
            for x in range(x0, x1):
                bright = rng.uniform(0.6, 0.9)
                for px, py, lx, ly in art.sub_pixels(x % 800, y):
                    a = max(0.0, 1 - math.hypot(x + (lx - x % 800) - cx, ly - cy) / r) * bright
                    out[py, px, 3] = max(out[py, px, 3], a)
    return out


# ---------------------------------------------------------------- kitchen

def window_mask(xx, yy):
    l, t, r, b = WIN
    cx, rad = (l + r) / 2, (r - l) / 2
    return ((xx >= l) & (xx <= r) & (yy <= b) & (yy >= t + rad)) | \
        (((xx - cx) ** 2 + (yy - t - rad) ** 2 <= rad * rad) & (yy < t + rad))


def masonry():
    xx, yy = art.grid(600, 800)
    rng = np.random.default_rng(121)
    # wall: ashlar courses with a staggered joint per course, a bevel lit from the hearth side,
    # pitting, and soot climbing from the hood
    row = np.floor(yy / 34).astype(int)
    off = rng.uniform(0, 62, 40)[row % 40]
    col = np.floor((xx + off) / 62).astype(int)
    tone = rng.uniform(0.25, 0.8, (40, 40))[row % 40, col % 40]
    fine = art.noise(600, 800, 1.4, 122)
    rough = art.noise(600, 800, 2.4, 123)
    grit = art.noise(600, 800, 0.6, 124)
    wall = art.ramp(tone * 0.5 + fine * 0.2 + rough * 0.18 + grit * 0.08 + 0.16,
                    ["#261e1a", "#463830", "#62524a", "#7e6c5c", "#927e6a"])
    fy = (yy % 34) / 34
    fx = ((xx + off) % 62) / 62
    edge = np.minimum(np.minimum(fy, 1 - fy) * 34, np.minimum(fx, 1 - fx) * 62)
    bevel = np.where((fx * 62 < 4) | (fy * 34 < 3), 1.16, np.where(((1 - fx) * 62 < 4) | ((1 - fy) * 34 < 4), 0.8, 1))
    pits = (art.noise(600, 800, 0.3, 125) > 0.55) * 0.25
    wall *= (np.clip(0.4 + edge / 4, 0.4, 1) * bevel * (1 - pits))[..., None]
    soot = np.clip(1 - np.hypot((xx - 145) / 190, (yy - 40) / 230), 0, 1) ** 1.5 + np.clip((120 - yy) / 120, 0, 1) * 0.5
    wall *= (1 - 0.55 * np.clip(soot, 0, 1))[..., None]
    # floor: boards running into the room, butt joints staggered per board, worn paler down the middle
    dy = np.maximum(yy - HORIZON, 1)
    u = (xx - 380) / dy * 180
    v = 24000 / dy
    boards = art.planks(u, v * 6, 131, ["#1a110a", "#33221a", "#4e3620", "#6a4a2c", "#80603a"], board=34, gap=0.8)
    bi = np.floor(u / 34).astype(int)
    joint = (v + rng.uniform(0, 60, 400)[bi % 400]) % 60
    jw = np.minimum(joint, 60 - joint) * dy * dy / 24000
    boards *= np.clip(0.35 + jw / 1.6, 0.35, 1)[..., None]
    nails = (np.abs((u % 34) - 4) < 1.2 * 180 / dy) & (np.minimum(joint, 60 - joint) * dy * dy / 24000 < 5) & \
        (np.minimum(joint, 60 - joint) * dy * dy / 24000 > 2.5)
    boards[nails] *= 0.45
    wear = np.exp(-((xx - 470) / 240) ** 2) * np.clip((yy - FLOOR_Y) / 170, 0, 1)
    boards *= (1 + 0.12 * wear * (0.6 + 0.4 * art.noise(600, 800, 1.8, 132)))[..., None]
    boards *= (0.72 + 0.28 * np.clip((yy - FLOOR_Y) / 120, 0, 1))[..., None]
    img = np.where((yy >= FLOOR_Y)[..., None], boards, wall)
    alpha = 1 - window_mask(xx, yy).astype(np.float32)
    return np.concatenate([img, alpha[..., None]], axis=2)


# a parsnip: the carrot's outline, pale
PARSNIP = toned(fk.carrot, 1.15, 0.75)


def texture(s, d, seed, strength=0.2, beta=2.0):
    """Grey speckle over one shape, so flat painted stone and wood get a surface."""
    s.image(art.png_bytes(art.detail(600, 800, seed, strength, beta)), extra=' clip-path="url(#%s)"' % s.clip(d))


def ceiling(s):
    s.fill(rect(0, 0, 800, 40), "#1a120c")
    for x in range(0, 800, 40):
        s.line("M%s,0 V40" % x, "#0c0806", 2)
    s.shape(rect(-10, 34, 820, 20, 2), WOOD[1], 0.5, rim=0.9)
    s.shadow(400, 58, 420, 8, 0.5)


def window(s):
    l, t, r, b = WIN
    cx, rad = (l + r) / 2, (r - l) / 2
    for i in range(7):
        a0, a1 = math.radians(180 + i * 180 / 7), math.radians(180 + (i + 1) * 180 / 7)
        ro = rad + 14
        pts = [(cx + rad * math.cos(a0), t + rad + rad * math.sin(a0)), (cx + ro * math.cos(a0), t + rad + ro * math.sin(a0)),
               (cx + ro * math.cos(a1), t + rad + ro * math.sin(a1)), (cx + rad * math.cos(a1), t + rad + rad * math.sin(a1))]
        s.shape(poly(pts), shade("#6a5a4c", 0.06 * (i % 3)), 0.35, rim=0.6)
    for x in (l - 14, r):
        s.shape(rect(x, t + rad, 14, b - t - rad), "#5e5044", 0.4, rim=0.5)
    s.line("M%s,%s V%s M%s,%s H%s" % (cx, t, b, l, t + 80, r), "#1a120c", 4)
    s.fill("M%s,%s V%s A%s,%s 0 0,1 %s,%s V%s Z" % (l, b, t + rad, rad, rad, r, t + rad, b), "#a0b8d8", 0.07)
    s.shape(poly([(l - 20, b), (r + 20, b), (r + 28, b + 14), (l - 28, b + 14)]), "#7a6a5a", 0.3, rim=0.8)
    s.shape(rect(l - 28, b + 14, r - l + 56, 7), "#4a3e34", 0.4, rim=0.3)
    # snow on the sill
    s.fill("M%s,%s q20,-5 40,-2 q20,-4 34,0 L%s,%s Z" % (l - 14, b + 1, r + 14, b + 1), "#c8d0d8", 0.8)


TONGUES = [(140, 418, 104, 28, 8), (112, 418, 70, 22, -14), (172, 418, 80, 20, 16), (126, 416, 46, 14, -4),
           (158, 416, 56, 14, -10), (96, 420, 34, 12, -16), (192, 420, 38, 12, 18)]


def flame(s, x, base, h, w, lean, stops):
    """One licking tongue of flame: a soft swelling body tapering to a curled tip."""
    pts = [(x, base + h * 0.06), (x - w, base), (x - w * 1.05, base - h * 0.22), (x - w * 0.6 + lean * 0.3, base - h * 0.55),
           (x - w * 0.12 + lean * 0.8, base - h * 0.82), (x + lean * 1.1, base - h),
           (x + w * 0.3 + lean * 0.6, base - h * 0.68), (x + w * 0.7 + lean * 0.2, base - h * 0.4),
           (x + w * 1.02, base - h * 0.15), (x + w, base)]
    g = s.linear(stops, 0, 100, 0, 0)
    s.fill(smooth(pts, t=0.55), "url(#%s)" % g)


def hearth(s):
    # hood and mantel
    s.shadow(145, 430, 150, 14, 0.6)
    s.shape(poly([(60, 40), (230, 40), (262, 196), (28, 196)]), "#5a4a40", 0.4, rim=0.9)
    for y in range(60, 196, 28):
        s.line("M%s,%s H%s" % (58 - (y - 40) * 0.2, y, 232 + (y - 40) * 0.2), "#2a201a", 1.2, 0.8)
    s.shape(rect(16, 196, 258, 16, 2), WOOD[2], 0.45, rim=1.0)
    s.shadow(145, 218, 130, 5, 0.5)
    # jambs and the dark opening
    s.fill(rect(44, 212, 202, 220), "#120804")
    for x in (24, 246):
        s.shape(rect(x, 212, 22, 220), "#5e4e42", 0.45, rim=0.9 if x < 100 else 0.4)
        for y in range(230, 430, 34):
            s.line("M%s,%s h22" % (x, y), "#2a201a", 1.2)
    for y in range(226, 430, 26):
        s.line("M44,%s H246" % y, "#241208", 1.0, 0.7)
    s.glow(FIRE[0], 360, 110, "#c8501a", 0.55, 90)
    s.fill(rect(44, 212, 202, 60), "url(#%s)" % s.linear([(0, "#000000", 0.8), (100, "#000000", 0)], 0, 0, 0, 100))
    texture(s, poly([(60, 40), (230, 40), (262, 196), (28, 196)]) + rect(24, 212, 22, 220) + rect(246, 212, 22, 220),
            171, 0.3)
    # firelight on the inner faces of the jambs
    for x in (50, 240):
        s.glow(x, 370, 16, "#ff9a40", 0.55, 90)
    # crane and pot over the fire
    s.line("M60,236 H170 M60,236 L60,420 M170,236 L170,280", "#1a1410", 4)
    # logs and fire
    for x, y, rr in ((120, 414, -6), (168, 416, 8), (144, 404, 2)):
        s.open(x, y, rr)
        s.shape(rect(-40, -8, 80, 16, 7), "#3a2418", 0.5, kind="cyl")
        s.shape(ellipse(40, 0, 5, 8), "#8a5a34", 0.3, sw=1.0)
        s.close()
    s.glow(FIRE[0], FIRE[1] - 10, 130, "#ff8a2a", 0.55, 120)
    s.glow(FIRE[0] - 20, FIRE[1] + 20, 90, "#ffc060", 0.35, 60)
    for x, base, h, w, lean in TONGUES:
        flame(s, x, base, h * 1.25, w * 1.5, lean, [(0, "#ffb040", 0.0), (30, "#e05a18", 0.35), (100, "#a02808", 0.5)])
    for x, base, h, w, lean in TONGUES:
        flame(s, x, base, h, w, lean, [(0, "#fff4c0", 1), (35, "#ffb848", 0.95), (75, "#f06a1c", 0.8),
                                       (100, "#c03a0c", 0.25)])
    for x, base, h, w, lean in TONGUES[:3]:
        flame(s, x + lean * 0.1, base, h * 0.5, w * 0.45, lean * 0.4, [(0, "#ffffff", 0.95), (60, "#fff2b0", 0.8),
                                                                      (100, "#ffd070", 0.2)])
    r = random.Random(7)
    for k in range(18):
        x, y = 100 + r.uniform(0, 100), 300 - r.uniform(0, 80)
        s.fill(ellipse(x, y, r.uniform(0.8, 1.6), r.uniform(1.2, 2.4)), r.choice(["#ffd070", "#ffa040", "#fff0c0"]),
               r.uniform(0.5, 0.95))
    s.shape(smooth([(126, 292), (121, 320), (136, 346), (160, 354), (184, 346), (199, 320), (194, 292)],
                   closed=False, t=0.45) + " Z", IRON[1], 0.5, kind="sphere", gloss=0.3)
    s.shape(ellipse(160, 292, 34, 7), IRON[2], 0.3, rim=1.0)
    s.fill(ellipse(160, 292, 28, 4.5), "#1a120c")
    s.line("M170,280 L130,292 M170,280 L190,292", "#1a1410", 1.5)
    s.glow(160, 350, 44, "#ffb040", 0.55, 14)
    # front log and the ember bed hide where the flames meet the wood
    s.open(150, 424, -3)
    s.shape(rect(-52, -7, 104, 14, 7), "#2e1c12", 0.5, kind="cyl")
    s.line("M-44,-6 Q0,-9 44,-6", "#ff8a30", 1.4, 0.8)
    s.shape(ellipse(52, 0, 5, 7), "#8a5a34", 0.3, sw=1.0)
    s.close()
    s.glow(FIRE[0], 424, 90, "#ff6a1a", 0.6, 14)
    r = random.Random(5)
    for k in range(14):
        x, y, rx = 96 + k * 7.5 + r.uniform(-2, 2), 427 + r.uniform(-1, 3), r.uniform(3.5, 6)
        s.fill(smooth([(x - rx, y), (x - rx * 0.5, y - rx * 0.7), (x + rx * 0.4, y - rx * 0.6), (x + rx, y)], t=0.5),
               "#2a140a", 0.95)
        s.line("M%s,%s Q%s,%s %s,%s" % (fmt(x - rx * 0.7), fmt(y - 0.5), fmt(x), fmt(y - rx * 0.8), fmt(x + rx * 0.7),
                                       fmt(y - 0.5)), r.choice(["#ff8a2a", "#ffb040", "#ff5a14"]), 1.1, 0.9)
    # mantel things
    put(s, 40, 198, props.bottle, 40, "#4a3a2a", kind="apothecary")
    put(s, 120, 198, props.pot, 28, 30, "#6a5440")
    put(s, 160, 198, props.jar, 20, 24, "#7a5a3a", lid=WOOD[1], glass=False)


def firelight(s):
    """The fire's light spilling out over the boards, uneven as if caught mid-flicker."""
    for cx, cy, rx, ry, c, a in ((150, 452, 300, 64, "#ff8a30", 0.32), (170, 446, 190, 36, "#ffb050", 0.3),
                                 (120, 440, 110, 18, "#ffd080", 0.35), (260, 470, 150, 30, "#ff9a40", 0.16),
                                 (60, 470, 90, 26, "#ff9a40", 0.18)):
        s.glow(cx, cy, rx, c, a, ry)
    s.glow(145, 200, 150, "#ff9a40", 0.14, 60)
    # warm rim along the mantel and hood edge facing the fire
    s.line("M16,212 H274", "#ffb060", 1.4, 0.6)


def firewood(s):
    for k, (x, y) in enumerate(((300, 446), (318, 446), (336, 446), (309, 432), (327, 432), (318, 418))):
        s.open(x - 20, y, 0)
        s.shape(ellipse(0, 0, 9, 9), "#6a4424", 0.4, kind="sphere", sw=1.0)
        s.line("M-3,-2 a3,3 0 1,0 4,3", "#3a2414", 0.8)
        s.close()


def shelves(s):
    for y in (172, 256):
        s.shadow(440, y + 12, 150, 6, 0.5)
        for x in (300, 580):
            s.shape(poly([(x - 4, y), (x + 4, y), (x + 4, y + 26), (x - 4, y + 8)]), WOOD[1], 0.4)
    # upper shelf: plates on edge, jugs and jars
    for k, x in enumerate((312, 340, 368)):
        s.open(x, 172)
        s.shape(ellipse(0, -18, 17, 18), shade("#8a7a68", 0.05 * k), 0.4, kind="sphere", gloss=0.2)
        s.add('<path d="%s" fill="none" stroke="#5a4a3c" stroke-width="1.4"/>' % ellipse(0, -18, 11, 12))
        s.close()
    put(s, 402, 172, props.pot, 26, 32, "#7a5a40")
    put(s, 440, 172, props.jar, 22, 24, "#6a5a48", lid=WOOD[1], glass=False)
    put(s, 474, 172, props.bottle, 40, "#3a3020", neck=0.4)
    put(s, 576, 172, props.jar, 16, 18, "#8a6a4a", lid=WOOD[1], glass=False)
    s.shape(rect(290, 172, 300, 8, 1.5), WOOD[3], 0.4, rim=0.9)
    # lower shelf: copper pots, bowls, eggs in a bowl
    for x, w in ((316, 40), (360, 34)):
        s.open(x, 256)
        s.shape("M%s,-26 L%s,-26 L%s,0 L%s,0 Z" % (-w / 2, w / 2, w / 2 - 3, -w / 2 + 3), fk.COPPER, 0.55,
                kind="cyl", gloss=0.5)
        s.shape(ellipse(0, -26, w / 2, 4), shade(fk.COPPER, -0.3), 0.2, rim=0.9, sw=1.0)
        s.line("M%s,-20 h-10" % (-w / 2), IRON[2], 3)
        s.close()
    put(s, 470, 256, props.jar, 24, 28, "#9a7a52", lid=WOOD[1], glass=False)
    put(s, 566, 256, props.bottle, 34, "#4a3a2a", kind="apothecary")
    s.shape(rect(290, 256, 300, 8, 1.5), WOOD[3], 0.4, rim=0.9)
    # utensil rack: iron pans, a skimmer and spatulas, kin to the copper pan, ladle and spoon to find
    s.shape(rect(300, 96, 280, 7, 2), IRON[2], 0.4, rim=0.8)
    for x, kind in ((320, "pan"), (350, "spatula"), (370, "skimmer"), (420, "pan"), (496, "spatula")):
        s.line("M%s,100 l0,8" % x, IRON[1], 1.4)
        if kind == "pan":
            put(s, x, 154, fk.copper_pan, IRON[3], sx=0.62)
        elif kind == "skimmer":
            put(s, x, 150, fk.skimmer, sx=0.75)
        else:
            put(s, x, 140, fk.spatula, rot=90, sx=0.7)


def dresser(s):
    x0, x1, top, base = 716, 800, 150, 432
    s.shadow(760, base, 70, 8, 0.6)
    s.shape(rect(x0, top, x1 - x0 + 6, base - top), WOOD[2], 0.5, rim=0.9)
    s.fill(rect(x0 + 8, top + 10, 80, 150), "#1a100a")
    for y in (214, 300):
        s.shape(rect(x0 + 4, y, 90, 7), WOOD[3], 0.4, rim=0.9)
    for k in range(3):
        s.open(x0 + 20 + k * 24, 214)
        s.shape(ellipse(0, -22, 13, 22), shade("#7a6a5a", 0.05 * k), 0.4, kind="sphere")
        s.add('<path d="%s" fill="none" stroke="#4a3e32" stroke-width="1.2"/>' % ellipse(0, -22, 8, 14))
        s.close()
    put(s, x0 + 26, 300, props.pot, 30, 34, "#6a5a48")
    put(s, x0 + 62, 300, props.jar, 22, 26, "#7a5a3a", lid=WOOD[1], glass=False)
    s.shape(rect(x0, 320, 90, 112), WOOD[3], 0.45, rim=0.9)
    for x in (x0 + 8, x0 + 50):
        s.shape(rect(x, 330, 36, 90, 2), WOOD[2], 0.4, rim=0.6, sw=1.0)
    s.shape(rect(x0 - 6, top - 8, 100, 10, 2), WOOD[3], 0.4, rim=0.9)


def table(s):
    top, front = 368, 394
    s.shadow(500, 478, 230, 14, 0.6)
    s.fill(rect(300, front, 390, 80), "#120a06", 0.8)
    for x in (306, 670):
        s.shape(rect(x, front, 20, 84), WOOD[2], 0.5, kind="cyl")
    s.shape(poly([(300, top), (700, top), (712, front), (288, front)]), WOOD[3], 0.35, rim=1.0)
    s.shape(rect(288, front, 424, 18, 1.5), WOOD[2], 0.5, rim=0.8)
    # chopping board, bowls, jug, vegetables
    s.open(450, top + 12)
    s.shadow(0, 4, 54, 6, 0.45)
    s.shape(poly([(-50, -10), (46, -12), (52, 6), (-48, 8)]), "#9a7048", 0.35, rim=0.9)
    s.close()
    put(s, 330, top + 14, props.pot, 30, 34, "#5a4a3c")
    s.open(600, top + 14)
    s.shape("M-30,-16 Q-28,0 0,0 Q28,0 30,-16 Z", "#6a5040", 0.5, kind="cyl")
    s.shape(ellipse(0, -16, 30, 5), "#4a3a2c", 0.2, rim=0.8, sw=1.0)
    for k in range(5):
        put(s, -20 + k * 10, -18, fk.potato, sx=0.5)
    s.close()
    put(s, 680, top + 10, props.bottle, 44, "#3a2a1a", neck=0.36)
    for k in range(3):
        put(s, 520 + k * 8, top + 18, PARSNIP, rot=170 + k * 6, sx=0.7)
    s.open(370, top + 2)
    s.shape(smooth([(-18, 0), (-16, -20), (0, -30), (16, -20), (18, 0)], t=0.4), "#5e7a44", 0.5, kind="sphere")
    for k in range(3):
        s.line("M0,-2 Q%s,-16 %s,-26" % (-8 + k * 8, -10 + k * 10), "#3e5a2e", 1.0)
    s.close()


def floor_things(s):
    r = random.Random(141)
    # baskets of apples and potatoes, a barrel and sacks
    for x, y, fruit, c in ((360, 476, "apple", "#8a3a22"),):
        s.open(x, y)
        props.basket(s, 70, 28, "#8a6a40")
        for k in range(7):
            fx = -26 + k * 8.6
            if fruit == "apple":
                put(s, fx, -32 - (k % 2) * 4, fk.turnip, sx=0.45)
            else:
                s.shape(ellipse(fx, -32 - (k % 2) * 4, 7, 5.5), c, 0.45, kind="sphere", sw=0.9)
        s.close()
    s.open(660, 474)
    s.shadow(0, 0, 40, 7, 0.6)
    s.shape(smooth([(-34, 0), (-38, -34), (-24, -58), (0, -64), (24, -58), (36, -32), (34, 0)], t=0.4), "#b0a080",
            0.55, kind="sphere")
    s.fill(rect(-14, -38, 28, 16, 2), "#6a5a3a", 0.6)
    s.line("M-14,-58 q14,6 28,-2", "#5a4a2a", 1.4)
    s.close()
    # a cat asleep by the hearth
    s.open(262, 446)
    s.shadow(0, 2, 40, 7, 0.6)
    s.shape(smooth([(-34, 0), (-30, -18), (-6, -26), (20, -22), (32, -8), (30, 2)], t=0.4), "#4a3a30", 0.55,
            kind="sphere", gloss=0.2)
    s.shape(ellipse(26, -16, 12, 10), "#4a3a30", 0.5, kind="sphere")
    s.fill("M18,-24 L20,-34 L26,-26 Z M28,-26 L34,-34 L36,-22 Z", "#4a3a30")
    s.line("M22,-15 q3,2 6,0", "#1a100a", 1)
    s.line("M-34,0 Q-44,-6 -36,-16", "#4a3a30", 6)
    s.close()
    # straw and crumbs on the floor
    for _ in range(60):
        x, y = r.uniform(200, 760), r.uniform(436, 520)
        a = r.uniform(0, math.pi)
        s.line("M%s,%s l%s,%s" % (fmt(x), fmt(y), fmt(math.cos(a) * 8), fmt(math.sin(a) * 3)), "#a08a50", 1.0, 0.6)


def hanging(s):
    # strings of dried chillies, sausages, ham, herbs
    def string(x, n, colour):
        s.line("M%s,54 L%s,%s" % (x, x, 60 + n * 12), "#8a7048", 1.6)
        for k in range(n):
            put(s, x + (k % 2) * 6 - 3, 72 + k * 12, fk.chilli, shade(colour, 0.06 * (k % 3)), rot=(k % 2) * 30 - 15)
    string(290, 7, "#7a2a1a")
    string(600, 6, "#6a3018")
    for k in range(5):
        s.open(470 + k * 12, 54)
        s.shape(smooth([(-5, 0), (-6, 24), (0, 34), (6, 24), (5, 0)], t=0.4), "#7a3a2a", 0.5, kind="cyl", sw=1.1)
        s.close()
    s.line("M522,54 Q500,64 470,58", "#8a7048", 1.2)
    s.open(400, 54)
    s.line("M0,0 L0,12", "#8a7048", 1.6)
    s.shape(smooth([(-8, 12), (-24, 40), (-20, 70), (0, 82), (20, 70), (24, 40), (8, 12)], t=0.4), "#8a4a34", 0.55,
            kind="sphere", gloss=0.3)
    s.shape(rect(-3, 4, 6, 12, 2), "#d8c8a8", 0.4, sw=1.0)
    s.close()
    for x in (340, 660):
        put(s, x, 54, props.hanging_herbs, 60, "#6a6a38", x)


def clutter(s):
    """Kin of the listed things (other things of their colours and outlines), each with its contact shadow."""
    # tankards hanging on hooks under the upper shelf
    for x, c, k in ((318, "#5a5650", 0.5), (346, "#66625a", 0.45), (486, "#4e4a44", 0.55), (560, "#6a665e", 0.4)):
        s.line("M%s,180 v6" % x, IRON[2], 1.4)
        put(s, x, 192 + 20 * k, fk.tankard, c, sx=k)
    # the wall right of the shelves: a rail of spatulas and a skimmer
    s.shape(rect(596, 282, 100, 5, 2), WOOD[2], 0.4, rim=0.8)
    for x, kind, sc_ in ((608, "spatula", 0.55), (626, "skimmer", 0.55), (644, "spatula", 0.7), (684, "spatula", 0.45)):
        s.shadow(x + 4, 310, 6, 22, 0.35)
        if kind == "spatula":
            put(s, x, 312, fk.spatula, shade("#b08a5a", -0.1 * sc_), rot=90, sx=sc_)
        else:
            put(s, x, 310, fk.skimmer, sx=sc_)
    # under the lower shelf: tankards on hooks and herb bunches
    for x, c, k in ((330, "#5e5a54", 0.5), (420, "#5a5650", 0.42), (540, "#4e4a44", 0.5)):
        s.line("M%s,264 v5" % x, IRON[2], 1.4)
        put(s, x, 276 + 20 * k, fk.tankard, c, sx=k)
    for x in (372, 466, 510):
        put(s, x, 262, props.hanging_herbs, 42, "#6a6a38", x)
    s.shadow(650, 362, 40, 6, 0.5)
    put(s, 596, 262, fk.copper_pan, IRON[2], rot=-90, sx=0.5)
    # table: back row of food and crockery behind the listed things
    top = 372
    for x, y, fn, kw, k in ((378, top - 2, fk.potato, {}, 0.55), (598, top - 4, fk.turnip, {}, 0.5),
                            (312, top - 6, fk.tankard, {"pewter": "#5a5650"}, 0.6)):
        put(s, x, y, fn, sx=k, **kw)
    # floor: a bucket, a crock, a dropped carrot and onion, onion skins, a mouse hole
    s.fill("M470,430 v-10 a8,8 0 0,1 16,0 v10 Z", "#0a0604")
    s.open(626, 470)
    s.shadow(0, 0, 28, 6, 0.6)
    s.shape("M-22,-40 L22,-40 L18,0 L-18,0 Z", WOOD[2], 0.55, kind="cyl", gloss=0.2)
    for y in (-32, -8):
        s.line("M-21,%s h42" % y, IRON[1], 2.4)
    s.shape(ellipse(0, -40, 22, 5), WOOD[1], 0.3, rim=0.9, sw=1.0)
    s.fill(ellipse(0, -39, 18, 3.4), "#140c06")
    s.close()
    r = random.Random(171)
    for _ in range(14):
        x, y = r.uniform(500, 700), r.uniform(484, 530)
        s.fill(ellipse(x, y, r.uniform(2, 4), r.uniform(1, 2)), r.choice(["#a86a3a", "#c8a070", "#8a5a30"]), 0.8)


def hearth_tools(s):
    """Poker and tongs against the jamb, a coal scuttle: behind the cat on the floor."""
    for x, a in ((274, -6), (282, -3)):
        s.open(x, 430, a)
        s.shadow(0, 0, 8, 3, 0.5)
        s.shape(rect(-1.6, -110, 3.2, 110, 1.5), IRON[2], 0.5, kind="cyl", sw=1.0)
        s.shape(ellipse(0, -112, 5, 5), IRON[3], 0.4, sw=1.0)
        s.close()
    s.open(6, 470)
    s.shadow(14, 0, 30, 6, 0.6)
    s.shape("M-10,-30 L34,-36 L30,0 L-6,0 Z", IRON[2], 0.5, kind="cyl", gloss=0.4)
    s.fill("M-8,-30 L32,-35 L26,-40 L-4,-34 Z", "#120c0a")
    s.close()


def contact_shadows(s):
    """Shadows under the shelf and floor props that do not draw their own."""
    for x in (312, 340, 368):
        s.shadow(x, 172, 18, 3, 0.55)
    for x, w in ((316, 40), (360, 34), (520, 50)):
        s.shadow(x, 256, w * 0.6, 3.5, 0.55)
    for k in range(3):
        s.shadow(736 + k * 24, 214, 14, 3, 0.55)
    s.shadow(318, 452, 40, 6, 0.6)
    s.shadow(450, 394, 200, 5, 0.35)


def shading(s):
    s.fill(rect(0, 40, 800, 160), "url(#%s)" % s.linear([(0, "#000000", 0.5), (100, "#000000", 0)], 0, 0, 0, 100))
    s.fill(rect(0, FLOOR_Y - 30, 800, 34), "url(#%s)" % s.linear([(0, "#000000", 0), (80, "#000000", 0.4),
                                                                   (100, "#000000", 0.15)], 0, 0, 0, 100))


def make_kitchen():
    s = sc.svg()
    s.image(art.png_bytes(masonry()))
    shading(s)
    window(s)
    shelves(s)
    dresser(s)
    hearth(s)
    firelight(s)
    firewood(s)
    contact_shadows(s)
    hearth_tools(s)
    table(s)
    floor_things(s)
    clutter(s)
    ceiling(s)
    hanging(s)
    return s


sc.layer("night", make_night, jpeg=True)
sc.layer("snow", make_snow, speed=0.0006)
sc.layer("kitchen", make_kitchen, lit=True)


# ---------------------------------------------------------------- objects

def from_rack(drop, top, draw):
    """draw hung on an S-hook from the rack `drop` above its centre; `top` is where the hook meets it."""
    def f(s, *args, **kw):
        s.line("M0,%s L0,%s" % (fmt(-drop), fmt(top)), IRON[1], 1.6)
        draw(s, *args, **kw)
    return f


def hung_key(length, metal=BRASS[2]):
    """A key hung by its bow from a nail: drawn along x, turned upright by the placement."""
    def f(s):
        s.shape(ellipse(-length / 2 + 3, 0, 2.4, 2.4), IRON[2], 0.4, sw=0.9)
        finds.key(s, metal, length)
    return f


# Each find, and its look-alike elsewhere in the kitchen: another thing in the same colours or of
# the same outline, never a second one of the same name; both go through the same tone.
FINDS = [
    # key, name, x, y, draw, rot, scale, score, (decoy x, y, draw, rot, scale)
    ("obj_teapot", "Teapot", 84, 181, fk.teapot, 0, 0.7, 45,
     (552, 172, lambda s: props.pot(s, 26, 30, "#5a6a7a"), 0, 1.0)),
    ("obj_ladle", "Ladle", 456, 150, from_rack(66, -48, fk.ladle), 0, 0.75, 50,
     (570, 146, from_rack(66, -48, fk.skimmer), 0, 0.7)),
    ("obj_rollingpin", "Rolling Pin", 566, 378, fk.rolling_pin, -6, 0.85, 40,
     (700, 488, lambda s: fk.log(s, "#a08058", "#c8a070"), -6, 0.75)),
    ("obj_cheese", "Cheese", 410, 364, fk.cheese, 0, 0.8, 40,
     (540, 364, fk.butter, 0, 0.7)),
    ("obj_garlic", "Garlic", 636, 356, fk.garlic, 0, 0.75, 55, (290, 484, fk.turnip, 0, 0.7)),
    ("obj_carrot", "Carrot", 270, 474, fk.carrot, -8, 0.85, 50, (484, 492, PARSNIP, -8, 0.65)),
    ("obj_egg", "Egg", 504, 230, fk.egg, 0, 1.0, 60, (612, 366, fk.dough, 0, 0.55)),
    ("obj_mouse", "Mouse", 420, 466, fk.mouse, 0, 0.75, 55, (650, 488, fk.scrub_brush, 0, 0.8)),
    ("obj_cleaver", "Cleaver", 470, 366, fk.cleaver, 6, 0.8, 45, (462, 250, fh.gutting_knife, 6, 0.7)),
    ("obj_whisk", "Whisk", 520, 150, from_rack(62, -44, fk.whisk), 0, 0.8, 50, (664, 306, fk.honey_dipper, 0, 0.55)),
    ("obj_mug", "Mug", 426, 241, fk.mug, 0, 0.75, 45, (778, 290, lambda s: fg.teacup(s, "#6a5a4a", "#4a3a2c"), 0, 0.5)),
    ("obj_spoon", "Wooden Spoon", 196, 192, fk.wooden_spoon, -4, 0.8, 50,
     (322, 388, fk.spatula, -4, 0.7)),
    ("obj_bread", "Bread Loaf", 336, 372, fk.bread, 0, 0.75, 40, (776, 142, lambda s: props.basket(s, 40, 18, "#a86a32"), 0, 1.0)),
    ("obj_pan", "Copper Pan", 390, 148, fk.copper_pan, 0, 0.8, 45, (548, 140, from_rack(64, -34, lambda s: fk.pot_lid(s, fk.COPPER)), 0, 0.9)),
    ("obj_onion", "Onion", 512, 444, fk.onion, 0, 0.8, 55, (600, 490, lambda s: fk.potato(s, "#a86a3a"), 0, 0.8)),
    ("obj_grapes", "Grapes", 742, 280, fk.grapes, 0, 0.7, 50, (384, 440, lambda s: fk.apple(s, "#4a3048"), 0, 0.55)),
    ("obj_honeypot", "Honey Pot", 486, 158, fk.honey_pot, 0, 0.75, 50,
     (662, 376, lambda s: props.jar(s, 20, 22, "#b88a4a", lid="#8a5a2a", glass=False), 0, 1.0)),
    ("obj_candle", "Candle", 654, 190, finds.candle_object, 0, 0.65, 45,
     (242, 182, lambda s: fk.oil_lamp(s, "#6a5420"), 0, 0.55)),
    ("obj_apple", "Apple", 216, 462, fk.apple, 0, 0.8, 55, (520, 362, fk.ball, 0, 0.55)),
    ("obj_bellows", "Bellows", 36, 450, fk.bellows, -70, 0.8, 45,
     (318, 436, lambda s: fk.bread_peel(s, "#3e2a1a"), -70, 0.55)),
    ("obj_pear", "Pear", 690, 192, fg.pear, 0, 0.7, 55, (620, 206, lambda s: props.bottle(s, 26, "#a8a04a", neck=0.3, width=16, kind="apothecary"), 0, 1.0)),
    ("obj_key", "Larder Key", 252, 250, hung_key(64), 90, 0.8, 60, (786, 200, hung_key(50, "#8a7a50"), 90, 0.7)),
    ("obj_sieve", "Sieve", 285, 296, fk.sieve, 0, 0.8, 50, (560, 230, fk.pot_lid, 0, 0.8)),
    ("obj_peppermill", "Pepper Mill", 300, 346, fk.pepper_mill, 0, 0.8, 55,
     (140, 180, fk.pestle, 0, 0.7)),
]

# (dim, grey) settling the finds drawn brighter than the firelit room, and their look-alikes
TONES = {"obj_teapot": (0.88, 0.05), "obj_ladle": (0.6, 0.05), "obj_rollingpin": (0.8, 0.05), "obj_cheese": (0.78, 0.12),
         "obj_garlic": (0.44, 0.05), "obj_carrot": (0.74, 0.2), "obj_egg": (0.46, 0.05), "obj_mouse": (0.38, 0.05),
         "obj_cleaver": (0.68, 0.05), "obj_spoon": (0.66, 0.05), "obj_bread": (0.7, 0.24), "obj_pan": (0.95, 0.1),
         "obj_onion": (0.34, 0.08), "obj_honeypot": (0.55, 0.22), "obj_candle": (0.85, 0.42), "obj_apple": (0.95, 0.08),
         "obj_key": (0.62, 0.05), "obj_pear": (0.72, 0.05), "obj_whisk": (0.88, 0.05), "obj_sieve": (0.88, 0.05), "obj_peppermill": (0.58, 0.28)}

for key, name, x, y, draw, rot, scale, score, decoy in FINDS:
    sc.hidden(key, name, x, y, toned(draw, *TONES.get(key, (1.0, 0.0))), rot=rot, scale=scale, score=score)
for key, name, x, y, draw, rot, scale, score, (dx, dy, ddraw, drot, dscale) in FINDS:
    sc.decoy(key, dx, dy, toned(ddraw, *TONES.get(key, (1.0, 0.0))), rot=drot, scale=dscale)


# ---------------------------------------------------------------- front pieces

def stool(s):
    s.shadow(0, 0, 60, 10, 0.6)
    for x, a in ((-40, -8), (40, 8), (0, 0)):
        s.open(x, 0, a)
        s.shape(rect(-5, -70, 10, 72, 3), WOOD[2], 0.5, kind="cyl")
        s.close()
    s.shape(ellipse(0, -74, 56, 14), WOOD[3], 0.45, rim=1.0)
    s.shape(rect(-56, -74, 112, 10), WOOD[2], 0.5)
    s.shape(ellipse(0, -76, 56, 14), WOOD[3], 0.35, rim=1.0)
    put(s, -10, -78, props.pot, 34, 30, "#6a5440")


def barrel(s):
    w, h = 90, 120
    s.shadow(0, 0, w * 0.7, 8, 0.6)
    d = smooth([(-w * 0.42, 0), (-w / 2, -h / 2), (-w * 0.42, -h), (w * 0.42, -h), (w / 2, -h / 2), (w * 0.42, 0)],
               t=0.3)
    s.shape(d, "#5a3a24", 0.55, kind="cyl", gloss=0.25)
    for k in range(1, 5):
        s.line("M%s,0 Q%s,%s %s,%s" % (fmt(-w * 0.42 + k * w * 0.17), fmt(-w / 2 + k * w * 0.2), fmt(-h / 2),
                                       fmt(-w * 0.42 + k * w * 0.17), fmt(-h)), "#2a1a10", 0.9, 0.8)
    for y in (-h * 0.18, -h * 0.82):
        s.line("M%s,%s Q0,%s %s,%s" % (fmt(-w * 0.47), fmt(y), fmt(y + 4), fmt(w * 0.47), fmt(y)), IRON[1], 3.5)
    s.shape(ellipse(0, -h, w * 0.42, 8), "#6a4a30", 0.3, rim=1.0, sw=1.0)


def sack(s):
    s.shadow(0, 0, 60, 10, 0.6)
    s.shape(smooth([(-54, 0), (-58, -50), (-36, -86), (0, -96), (34, -84), (54, -44), (52, 0)], t=0.4), "#9a8a68",
            0.55, kind="sphere")
    s.line("M-22,-86 q22,8 44,-4", "#4a3a24", 2)
    s.fill(rect(-22, -52, 44, 22, 3), "#5a4a30", 0.5)


def jug(s):
    """A tall stoneware jug at the table's front edge."""
    s.shadow(4, 0, 30, 5, 0.6)
    s.add('<path d="M14,-52 C36,-50 36,-20 16,-16" fill="none" stroke="#2a1804" stroke-width="8"/>')
    s.add('<path d="M14,-52 C36,-50 36,-20 16,-16" fill="none" stroke="#6a5440" stroke-width="5"/>')
    s.shape(smooth([(-12, -62), (-20, -44), (-22, -16), (-16, 0), (16, 0), (22, -16), (20, -44), (12, -62)], t=0.4),
            "#7a6450", 0.6, kind="cyl", gloss=0.3)
    s.shape("M-13,-62 L-22,-68 L-8,-66 Z", "#7a6450", 0.4, sw=1.1)
    s.shape(ellipse(0, -63, 13, 3.5), "#5a4636", 0.3, rim=0.9, sw=1.0)
    s.fill(ellipse(0, -62.5, 10, 2.4), "#1a100a")
    s.fill(rect(-22, -30, 44, 14), "#3a2a1e", 0.35)
    s.line("M-21,-30 Q0,-27 21,-30 M-21,-16 Q0,-13 21,-16", "#2a1a10", 1.0, 0.7)


def broom(s):
    """A besom leaning on the dresser: origin where the bristles meet the floor."""
    s.shadow(10, 0, 34, 6, 0.6)
    s.open(0, 0, 8)
    s.shape(rect(-3.5, -250, 7, 216, 3), WOOD[3], 0.5, kind="cyl", gloss=0.3)
    s.shape(smooth([(-6, -40), (-16, -20), (-22, 0), (22, 0), (16, -20), (6, -40)], t=0.4), "#9a7a40", 0.5,
            kind="cyl")
    r = random.Random(9)
    for k in range(16):
        x = -18 + k * 2.4
        s.line("M%s,-36 L%s,0" % (fmt(x * 0.35), fmt(x + r.uniform(-2, 2))), "#5a4420", 0.8, 0.8)
    for y in (-38, -30):
        s.line("M-7,%s h14" % y, "#5a3a20", 2.4)
    s.close()


def egg_bowl(s):
    s.shape("M-24,-14 Q-22,0 0,0 Q22,0 24,-14 Z", "#6a5a4a", 0.5, kind="cyl")
    for k in range(4):
        s.shape(ellipse(-13 + k * 8.5, -16, 5, 6), "#a89a80", 0.4, kind="sphere", sw=0.9)
    s.shape(ellipse(0, -14, 24, 4), "#5a4a3a", 0.2, rim=0.8, sw=1.0)


def bowl(w=44, h=16, clay="#5e4a3a", fill=None):
    """A bowl on a table or shelf, with something heaped in it."""
    def f(s):
        s.shadow(0, 0, w * 0.6, 4, 0.5)
        if fill:
            s.shape(ellipse(0, -h, w * 0.42, h * 0.45), fill, 0.5, kind="sphere", sw=1.0)
        s.shape("M%s,%s Q%s,0 0,0 Q%s,0 %s,%s Z" % (fmt(-w / 2), fmt(-h), fmt(-w * 0.46), fmt(w * 0.46), fmt(w / 2),
                                                fmt(-h)), clay, 0.5, kind="cyl")
        s.shape(ellipse(0, -h, w / 2, 3.5), shade(clay, -0.2), 0.2, rim=0.8, sw=1.0)
    return f


def potato_basket(s):
    props.basket(s, 70, 28, "#8a6a40")
    for k in range(7):
        s.shape(ellipse(-26 + k * 8.6, -32 - (k % 2) * 4, 7, 5.5), "#8a7050", 0.45, kind="sphere", sw=0.9)


def herbs(length, colour="#6a6a38", seed=0):
    return lambda s: props.hanging_herbs(s, length, colour, seed)


sc.scenery("Jug", 370, 393, jug, reach=80)
COVERS = [
    # name, x, y, draw, reach
    ("Crock on the mantel", 98, 198, lambda s: props.pot(s, 24, 22, "#5a4838"), 30),
    ("Herbs by the ladle", 458, 110, herbs(56, "#5a5a30", 3), 80),
    ("Bowl on the table", 556, 398, bowl(46, 16), 40),
    ("Crock on the table", 644, 388, lambda s: props.pot(s, 26, 22, "#4e4034"), 30),
    ("Egg bowl", 520, 256, egg_bowl, 40),
    ("Flour sack", 446, 494, lambda s: props.sack(s, 40, 36, "#8a7a5a", seed=3), 60),
    ("Bowl of peas", 474, 388, bowl(40, 14, "#4e4034", "#5a6a3a"), 40),
    ("Jar on the shelf", 412, 256, lambda s: props.jar(s, 20, 22, "#6a5a48", lid=WOOD[1], glass=False), 40),
    ("Salt box", 206, 198, lambda s: props.jar(s, 18, 20, "#5a4a3a", lid=WOOD[1], glass=False), 30),
    ("Herbs by the pan", 394, 124, herbs(60, "#5e5a34", 5), 80),
    ("Potato basket", 548, 475, potato_basket, 60),
    ("Jar on the upper shelf", 500, 172, lambda s: props.jar(s, 18, 20, "#6a5a48", lid=WOOD[1], glass=False), 30),
    ("Crock on the sill", 661, 214, lambda s: props.pot(s, 20, 16, "#5a4a3c"), 30),
    ("Log basket", 44, 488, lambda s: props.basket(s, 52, 30, "#6a5034"), 40),
    ("Flowerpot on the sill", 699, 207, lambda s: plants.terracotta_pot(s, 20, 18, "#7a4a34"), 30),
    ("Jug on the dresser", 752, 302, lambda s: props.pot(s, 24, 26, "#5a4a3c"), 40),
    ("Bowl by the mill", 302, 377, bowl(30, 14, "#4e4034", "#7a5a3a"), 30),
]
for name, x, y, draw, reach in COVERS:
    sc.scenery(name, x, y, draw, reach=reach)
sc.scenery("Broom", 700, 478, broom, reach=260)
sc.scenery("Stool", 200, 560, stool, reach=140)
sc.scenery("Barrel", 752, 560, barrel, reach=140)
sc.scenery("Sack", 70, 580, sack, reach=110)

if __name__ == "__main__":
    sc.main()
