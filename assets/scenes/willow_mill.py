#!/usr/bin/python3
"""Scene 5: the grinding floor of the willow mill in cool early light from a misty side window."""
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
import finds_mill as fm  # noqa: E402
import finds_tools as ft  # noqa: E402
import plants  # noqa: E402
import props  # noqa: E402
import props_mill as pm  # noqa: E402
from art import ellipse, rect, poly, smooth, shade, fmt  # noqa: E402
from props import IRON, put  # noqa: E402
from props_mill import PALE, FLOUR  # noqa: E402
from scene import Scene  # noqa: E402

LIGHT = (-0.75, -0.65)
RIM = "#e4eee8"
DAWN = "#e6efe8"
WIN = (40, 76, 176, 244)           # window opening: left, top, right, sill
FLOOR_Y = 410
HORIZON = 250
SHAFT_X = 470                      # the stone spindle, the hopper and the tun share this axis
SACK = "#948c76"


def lighting(xx, yy):
    """Cool light falling off from the window, a vignette, and a blue-grey cast in the far corner."""
    d = np.hypot((xx - 190) / 640, (yy - 230) / 440)
    v = np.clip(1.2 - 0.98 * d ** 1.8, 0.28, 1.2)
    v *= np.clip(1.06 - 0.5 * np.hypot((xx - 400) / 520, (yy - 300) / 380) ** 2.6, 0.45, 1)
    return np.stack([v * 0.94, v * 0.99, v * 1.03], axis=-1)


sc = Scene("WillowMill", 5, 390000, LIGHT, RIM, lighting, object_grey=0.62, object_knee=0.42)


# ---------------------------------------------------------------- the misty river outside

def make_mist():
    xx, yy = art.grid(600, 800)
    t = np.clip((yy - 60) / 200, 0, 1)[..., None]
    sky = np.array([0.66, 0.74, 0.74]) * (1 - t) + np.array([0.86, 0.89, 0.85]) * t
    far = 178 + 14 * np.sin(xx / 23 + 1) + 8 * np.sin(xx / 9) + art.noise(600, 800, 1.6, 3)[0:1] * 6
    sky[yy > far] = sky[yy > far] * 0.55 + np.array([0.56, 0.64, 0.6]) * 0.45
    # a weeping willow on the far bank: a dome of drooping strands
    n = art.noise(600, 800, 1.2, 4)
    crown = ((xx - 110) / 70) ** 2 + ((yy - 175) / 62) ** 2 < 1 + 0.25 * n
    strands = crown & (np.sin(xx * 0.9 + n * 4) > -0.2)
    sky[strands] = sky[strands] * 0.4 + np.array([0.4, 0.5, 0.44]) * 0.6
    trunk = (np.abs(xx - 112 - (yy - 200) * 0.1) < 4) & (yy > 200) & (yy < 232)
    sky[trunk] = np.array([0.36, 0.38, 0.36])
    river = yy > 226
    sky[river] = np.array([0.62, 0.7, 0.72]) + 0.05 * np.sin(yy[river][..., None] * 1.3 + xx[river][..., None] * 0.05)
    # the mill's own water wheel just outside, half lost in the mist: rim, spokes and paddles
    r = np.hypot(xx - 214, yy - 236)
    a = np.arctan2(yy - 236, xx - 214)
    wheel = ((r > 92) & (r < 100)) | ((r < 100) & (np.abs(np.sin(a * 4)) < 0.06)) | \
        ((r > 98) & (r < 114) & (np.abs(np.sin(a * 12)) < 0.2))
    sky[wheel] = sky[wheel] * 0.45 + np.array([0.3, 0.34, 0.32]) * 0.55
    return sky


def make_fog():
    n = art.noise(600, 800, 2.4, 31) + 0.4 * art.noise(600, 800, 1.4, 32)
    xx, yy = art.grid(600, 800)
    band = np.exp(-((yy - 200) / 50) ** 2) + 0.6 * np.exp(-((yy - 120) / 40) ** 2)
    out = np.zeros(art.pixel_shape(600, 800, 4), np.float32)
    out[..., 0], out[..., 1], out[..., 2] = 0.9, 0.93, 0.92
    out[..., 3] = np.clip((n * 1.2 + 0.35) * band, 0, 0.8)
    return out


# ---------------------------------------------------------------- the room

def window_mask(xx, yy):
    l, t, r, b = WIN
    return (xx >= l) & (xx <= r) & (yy >= t) & (yy <= b)


def boards_and_floor():
    xx, yy = art.grid(600, 800)
    # upright weathered boards, silvered where the light reaches and green-grey in the damp corners
    wall = art.planks(xx, yy, 51, ["#22342c", "#385044", "#526c5c", "#72887a", "#94a69a"], board=38, gap=0.7)
    damp = np.clip((yy - 240) / 170, 0, 1) * (0.5 + 0.5 * art.noise(600, 800, 2.2, 52))
    wall *= (1 - 0.18 * damp)[..., None]
    wall[..., 1] *= 1 + 0.04 * damp
    dusting = np.clip(art.noise(600, 800, 1.6, 53) * 1.5, 0, 1) * np.clip((yy - 300) / 110, 0, 1)
    wall = wall * (1 - 0.25 * dusting[..., None]) + np.array([0.84, 0.84, 0.8]) * 0.25 * dusting[..., None]
    lit = np.clip(1.22 - np.hypot(xx - 160, yy - 170) / 760, 0.55, 1.2)
    wall *= lit[..., None]
    dy = np.maximum(yy - HORIZON, 1)
    across = (xx - 420) / dy * 170
    along = 24000 / dy
    floor = art.planks(across, along * 5, 54, ["#262822", "#3e4038", "#5c5e52", "#7a7c6c", "#989886"], board=40,
                       gap=0.8)
    flour = np.clip(art.noise(600, 800, 2.0, 55) * 1.4 + 0.1, 0, 1) * np.exp(-((xx - 430) / 260) ** 2)
    floor = floor * (1 - 0.35 * flour[..., None]) + np.array([0.82, 0.82, 0.78]) * 0.35 * flour[..., None]
    floor *= (0.62 + 0.38 * np.clip((yy - FLOOR_Y) / 150, 0, 1))[..., None]
    img = np.where((yy >= FLOOR_Y)[..., None], floor, wall)
    alpha = 1 - window_mask(xx, yy).astype(np.float32)
    return np.concatenate([img, alpha[..., None]], axis=2)


def timbers(s):
    """The joists of the floor above running back into the room, the tie beam and the posts carrying it."""
    s.fill(rect(0, 0, 800, 24), "#101410")
    for k in range(13):
        x = -20 + k * 68
        lean = (x - 400) * 0.06
        s.shape(poly([(x, 0), (x + 30, 0), (x + 30 - lean, 22), (x - lean, 22)]), shade(PALE[1], -0.45), 0.5, rim=0.3, sw=1.0)
        s.fill(poly([(x - lean, 18), (x + 30 - lean, 18), (x + 30 - lean, 22), (x - lean, 22)]), "#0e100e", 0.5)
    s.shape(rect(-10, 20, 820, 26, 2), PALE[2], 0.5, rim=1.0)
    s.line("M0,30 H800", PALE[0], 1, 0.5)
    s.shadow(400, 50, 430, 9, 0.55)
    for x in (212, 778):
        s.shape(rect(x - 12, 46, 24, FLOOR_Y - 40), PALE[2], 0.5, kind="cyl", gloss=0.15)
        s.shadow(x, FLOOR_Y + 2, 26, 5, 0.55)
        s.shape(poly([(x - 12, 46), (x - 40, 46), (x - 12, 84)]), PALE[1], 0.45, sw=1.1)


def hoist(s):
    """The sack hoist's chain coming down through the trap from the floor above, ending in a hook."""
    x = 548
    d = ""
    for y in range(46, 214, 5):
        d += ellipse(x + (y % 10) * 0.05, y + 2.5, 1.6 if (y // 5) % 2 else 2.6, 2.8) + " "
    s.add('<path d="%s" fill="none" stroke="#1a1a16" stroke-width="2.4"/>' % d)
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.2"/>' % (d, IRON[3]))
    s.add('<path d="M%s,214 v8 a8,8 0 1,1 -9,8" fill="none" stroke="#1a1a16" stroke-width="5"/>' % x)
    s.add('<path d="M%s,214 v8 a8,8 0 1,1 -9,8" fill="none" stroke="%s" stroke-width="3"/>' % (x, IRON[3]))
    s.count_prop()


def window(s):
    """A casement painted a faded green, one shutter folded back against the wall."""
    l, t, r, b = WIN
    paint = "#5a8270"
    s.fill(rect(l, t, r - l, b - t), "#dfe8e2", 0.08)
    s.line("M%s,%s V%s" % (l + (r - l) / 2, t, b), "#2a2c26", 6)
    s.line("M%s,%s V%s" % (l + (r - l) / 2, t, b), paint, 3.6)
    for y in (t + (b - t) / 3, t + 2 * (b - t) / 3):
        s.line("M%s,%s H%s" % (l, y, r), "#2a2c26", 5)
        s.line("M%s,%s H%s" % (l, y, r), paint, 3)
    s.line("M%s,%s V%s" % (l + (r - l) / 2 - 1.5, t, b), RIM, 1, 0.5)
    for x, w in ((l - 16, 16), (r, 16)):
        s.shape(rect(x, t - 14, w, b - t + 14), paint, 0.4, rim=0.9 if x < l else 0.4)
    s.shape(rect(l - 20, t - 22, r - l + 40, 14, 2), shade(paint, 0.1), 0.45, rim=1.0)
    # the open shutter, seen edge on and folded flat against the wall at the right
    s.shape(poly([(r + 18, t - 10), (r + 30, t - 4), (r + 30, b + 4), (r + 18, b)]), shade(paint, -0.15), 0.5,
            rim=0.6)
    for y in range(int(t), int(b), 14):
        s.line("M%s,%s L%s,%s" % (r + 18, y, r + 30, y + 4), shade(paint, -0.45), 0.8, 0.6)
    s.count_prop()
    s.shape(poly([(l - 22, b), (r + 22, b), (r + 30, b + 14), (l - 30, b + 14)]), PALE[3], 0.25, rim=1.0)
    s.shape(rect(l - 30, b + 14, r - l + 60, 8), PALE[1], 0.4, rim=0.2)
    s.shadow((l + r) / 2, b + 26, 90, 7, 0.45)
    s.glow((l + r) / 2, (t + b) / 2, 150, "#eef4ec", 0.22, 120)


def light_beam(s):
    g = s.linear([(0, DAWN, 0.36), (55, DAWN, 0.13), (100, DAWN, 0)], 0, 0, 100, 100)
    s.fill(poly([(WIN[2], WIN[1]), (WIN[2], WIN[3]), (420, 600), (640, 600), (560, 420)]), "url(#%s)" % g)
    s.open(330, 452)
    s.fill(poly([(-60, -30), (70, -30), (130, 40), (-10, 40)]), DAWN, 0.24)
    s.line("M5,-30 L60,40 M-40,3 L100,3", "#1a1e1a", 4, 0.12)
    s.close()
    r = random.Random(17)
    for _ in range(90):
        t = r.random()
        x = WIN[2] + t * 400 + r.uniform(-40, 60)
        y = WIN[1] + 40 + t * 330 + r.uniform(-60, 60)
        s.fill(ellipse(x, y, r.uniform(0.5, 1.3), r.uniform(0.5, 1.3)), "#f4f6f0", r.uniform(0.2, 0.55))


def gearing(s):
    """The great spur wheel driving the stone spindle's lantern pinion at the top of the room."""
    s.shadow(640, 250, 120, 10, 0.45)
    s.line("M640,120 H810", "#1a1a16", 22)
    s.shape(rect(640, 110, 170, 20), PALE[1], 0.5, kind="cyl")
    s.open(640, 128)
    pm.cog_wheel(s, 112, 36, PALE[3], 4)
    s.close()
    s.count_prop()
    s.shape(rect(SHAFT_X - 7, 40, 14, 150), PALE[1], 0.5, kind="cyl", gloss=0.2)
    put(s, SHAFT_X, 80, pm.lantern_pinion, 26, 34)
    s.shape(rect(SHAFT_X - 26, 44, 52, 10, 2), IRON[2], 0.45)


def wall_shelf(s):
    """The shelf between the window and the stones: crocks, jars and a stack of sieves."""
    y = 196
    s.shadow(300, y + 12, 96, 7, 0.55)
    for x in (238, 362):
        s.shape(poly([(x - 4, y), (x + 4, y), (x + 4, y + 26), (x - 4, y + 8)]), PALE[1], 0.4)
    put(s, 244, y, props.jar, 22, 30, "#8a9a92", lid=PALE[1], content="#c8c0a0")
    put(s, 268, y, props.pot, 26, 26, "#5e6a66")
    put(s, 352, y, props.jar, 18, 24, "#7e8a7a", lid=PALE[1], glass=False)
    put(s, 372, y, props.bottle, 34, "#4a5a52", kind="apothecary")
    put(s, 326, y, props.pot, 20, 18, "#6e6a5a")
    s.shape(rect(228, y, 152, 7, 1.5), PALE[3], 0.4, rim=0.9)


def bench(s):
    """The bench under the window with sieves, a basket and a crock."""
    top, front = 326, 338
    s.shadow(120, FLOOR_Y + 4, 120, 9, 0.6)
    s.fill(rect(22, front, 196, FLOOR_Y - front), "#181c18", 0.75)
    for x in (28, 200):
        s.shape(rect(x, front, 14, FLOOR_Y - front + 2), PALE[2], 0.5, kind="cyl")
    s.shape(poly([(20, top), (214, top), (222, front), (14, front)]), PALE[3], 0.35, rim=1.0)
    s.shape(rect(14, front, 208, 12, 1.5), PALE[2], 0.5, rim=0.6)
    put(s, 60, top + 4, pm.sieve, 30, rot=-4)
    put(s, 30, top, props.pot, 22, 28, "#6a7670")
    put(s, 182, top + 2, props.basket, 40, 22, "#9a8e6a")
    put(s, 120, top + 3, props.book_lying, 40, 8, 5, "#4e5a52")
    put(s, 120, top - 8, props.book_lying, 34, 7, 4, "#5a5448")
    # under the bench: a crate, a spare sack, a pot
    put(s, 70, FLOOR_Y + 2, props.crate, 56, 40, PALE[2])
    put(s, 150, FLOOR_Y + 2, props.sack, 48, 46, SACK, tied=False, spill=FLOUR, seed=2)
    put(s, 196, FLOOR_Y, props.pot, 22, 22, "#5a6660")


def post_tools(s):
    """Pegs on the near post and the wall right of the wheel, with the mill's tools."""
    for y in (130, 250):
        put(s, 224, y, pm.peg)
    put(s, 231, 250, pm.peel, 150)
    put(s, 786, 210, pm.peg, sx=-1)
    put(s, 780, 212, pm.rake, 130, sx=-1)


def peg_rail(s):
    """A rail of pegs under the wheel: a hung sieve, a coil of rope, a sack."""
    y = 262
    s.shape(rect(560, y - 5, 200, 10, 2), PALE[2], 0.45, rim=0.9)
    s.shadow(660, y + 8, 100, 4, 0.4)
    for x in (580, 626, 672, 718, 750):
        put(s, x, y, pm.peg)
    put(s, 586, y + 26, pm.sieve, 24, tilt=0.95)
    s.open(722, y + 2)
    s.shape(smooth([(-12, 0), (-20, 30), (-16, 58), (14, 60), (18, 28), (10, 0)], t=0.4), SACK, 0.5, kind="sphere",
            gloss=0.1)
    s.line("M-8,2 q8,6 16,0", "#5a5440", 1.4)
    s.close()
    s.count_prop()


def stones(s):
    """The hurst platform, the tun round the stones, the horse and hopper above, and the meal spout."""
    base = 398
    s.shadow(SHAFT_X, base + 16, 170, 14, 0.6)
    s.shape(poly([(SHAFT_X - 160, base - 8), (SHAFT_X + 160, base - 8), (SHAFT_X + 170, base + 4),
                  (SHAFT_X - 170, base + 4)]), PALE[3], 0.3, rim=1.0)
    s.shape(rect(SHAFT_X - 170, base + 4, 340, 18, 1.5), PALE[2], 0.5, rim=0.5)
    put(s, SHAFT_X, base - 8, pm.tun, 224, 84)
    # the horse: four legs from the tun lid up to the hopper
    top = base - 92
    for dx in (-70, 70):
        s.shape(poly([(SHAFT_X + dx - 4, top + 4), (SHAFT_X + dx + 4, top + 4), (SHAFT_X + dx * 0.6 + 4, top - 96),
                      (SHAFT_X + dx * 0.6 - 4, top - 96)]), PALE[2], 0.5, kind="cyl")
    s.shape(rect(SHAFT_X - 52, top - 100, 104, 8, 2), PALE[2], 0.45, rim=0.9)
    put(s, SHAFT_X, top - 8, pm.hopper, 116, 96)
    # meal spout into a sack
    s.shape(poly([(SHAFT_X + 96, base - 40), (SHAFT_X + 112, base - 44), (SHAFT_X + 140, base - 14),
                  (SHAFT_X + 124, base - 8)]), PALE[2], 0.45, sw=1.1)
    s.count_prop()


def sacks(s):
    """Sacks of meal and grain piled left of the stones and under the spout."""
    for x, y, w, h, seed, tied in ((290, 440, 70, 84, 1, True), (350, 434, 60, 72, 3, True),
                                   (318, 372, 58, 60, 4, True), (620, 446, 62, 70, 5, False)):
        put(s, x, y, props.sack, w, h, SACK, tied=tied, spill=None if tied else "#c8c0a0", seed=seed,
            label="#8a9088" if seed % 2 else None)
    put(s, 392, 452, pm.grain_heap, 60, 12, FLOUR, seed=3)


def table(s):
    """The weighing table at the right: a beam balance, weights, a ledger and a lamp."""
    top, front = 338, 350
    s.shadow(700, FLOOR_Y + 8, 100, 8, 0.6)
    s.fill(rect(614, front, 180, FLOOR_Y - front + 10), "#161a16", 0.75)
    for x in (620, 776):
        s.shape(rect(x, front, 14, FLOOR_Y - front + 12), PALE[2], 0.5, kind="cyl")
    s.shape(poly([(612, top), (800, top), (804, front), (606, front)]), PALE[3], 0.35, rim=1.0)
    s.shape(rect(606, front, 198, 12, 1.5), PALE[2], 0.5, rim=0.6)
    put(s, 712, top + 2, pm.balance_scale, 104, "#857a5a", "#7a7258", -4)
    put(s, 740, top + 6, props.book_open, 50, 16, "#4e5a52")
    put(s, 636, top + 4, props.candle, 20, 6, "#d8d4c4")
    put(s, 790, top + 2, props.jar, 18, 22, "#6a7a74", lid=PALE[1], glass=False)


def floor_things(s):
    r = random.Random(71)
    put(s, 532, 470, pm.millstone, 56)
    put(s, 180, 458, pm.cat_bowl, 34, "#5e7078")
    put(s, 96, 470, pm.cat, "#6a6e6a")
    put(s, 730, 470, props.basket, 62, 30, "#8e866a")
    put(s, 720, 436, pm.rope_coil, 46)
    put(s, 762, 416, pm.broom)
    put(s, 600, 418, pm.sack_truck)
    for _ in range(70):
        x, y = r.uniform(80, 760), r.uniform(420, 520)
        a = r.uniform(0, math.pi)
        s.line("M%s,%s l%s,%s" % (fmt(x), fmt(y), fmt(math.cos(a) * 7), fmt(math.sin(a) * 2.5)), "#b0aa88", 0.9, 0.55)


def hanging(s):
    s.line("M300,46 V78", IRON[2], 1.4)
    for x, l, seed in ((350, 56, 3), (406, 48, 5), (146, 50, 7)):
        put(s, x, 46, props.hanging_herbs, l, "#6a7a5a", seed)
    put(s, 560, 46, props.cobweb, 34, 0.3, rot=90)
    put(s, 30, 46, props.cobweb, 30, 0.3)


def shading(s):
    s.fill(rect(0, FLOOR_Y - 30, 800, 36), "url(#%s)" % s.linear([(0, "#000000", 0), (80, "#000000", 0.3),
                                                                   (100, "#000000", 0.1)], 0, 0, 0, 100))
    s.fill(rect(0, 0, 800, 600), "url(#%s)" % s.linear([(0, "#e8f4f0", 0.06), (50, "#e8f4f0", 0),
                                                         (100, "#0a1418", 0.25)], 0, 0, 100, 0))


def make_room():
    s = sc.svg()
    s.image(art.png_bytes(boards_and_floor()))
    shading(s)
    window(s)
    gearing(s)
    timbers(s)
    hoist(s)
    wall_shelf(s)
    post_tools(s)
    peg_rail(s)
    bench(s)
    table(s)
    stones(s)
    sacks(s)
    floor_things(s)
    hanging(s)
    light_beam(s)
    return s


sc.layer("mist", make_mist, jpeg=True)
sc.layer("fog", make_fog, speed=0.0004)
sc.layer("mill", make_room, lit=True)


# ---------------------------------------------------------------- objects

def hung(draw, string=10):
    """Hung on a peg by a loop of string: the draw's top is at the origin's -string."""
    def f(s):
        s.line("M0,%s L0,0" % -string, "#5a5440", 1.0)
        s.shape(ellipse(0, -string - 1, 2.2, 2.2), PALE[2], 0.4, sw=0.8)
        draw(s)
    return f


def turned(fn, rot, *args, **kw):
    return lambda s: (s.open(0, 0, rot), fn(s, *args, **kw), s.close())


sc.hidden("obj_candle", "Candle", 62, 224, lambda s: finds.candle_object(s, "#d4d2c4", "#8a8a7a"), scale=0.72)
sc.hidden("obj_snail", "Snail", 150, 236, lambda s: fg.snail(s, "#8a8068", "#a8a898"), scale=0.6, score=55)
sc.hidden("obj_scoop", "Flour scoop", 96, 318, fm.scoop, rot=-6, scale=0.8, score=45)
sc.hidden("obj_bread", "Bread loaf", 150, 316, lambda s: fk.bread(s, "#a08a62"), scale=0.6)
sc.hidden("obj_mug", "Mug", 192, 310, lambda s: fk.mug(s, "#6a7470"), scale=0.72, score=45)
sc.hidden("obj_twine", "Ball of twine", 46, 312, fm.twine_ball, scale=0.7, score=50)
sc.hidden("obj_key", "Iron key", 224, 150, hung(turned(finds.key, 90, "#6e706a", 56), 14), reach=50, score=55)
sc.hidden("obj_horseshoe", "Horseshoe", 212, 100, lambda s: finds.horseshoe(s, "#6a6c66"), rot=180, scale=0.7)
sc.hidden("obj_teacup", "Teacup", 296, 186, lambda s: fg.teacup(s, "#b8b8a8", "#5a6a7a"), scale=0.68)
sc.hidden("obj_egg", "Egg", 344, 184, lambda s: fk.egg(s, "#8e8a7a"), scale=0.85, score=55)
sc.hidden("obj_oilcan", "Oil can", 642, 324, lambda s: ft.oil_can(s, "#6e726a", "#8a8260"), scale=0.62, score=45)
sc.hidden("obj_lantern", "Lantern", 300, 110, lambda s: fg.lantern(s, "#3e4440", "#b8bca8"), scale=0.7)
sc.hidden("obj_spectacles", "Spectacles", 414, 306, lambda s: finds.spectacles(s, "#8a8468"), scale=0.7, score=55)
sc.hidden("obj_wheat", "Ear of wheat", 528, 314, fm.wheat_ear, rot=8, score=50)
sc.hidden("obj_feather", "Feather", 452, 196, lambda s: fg.feather(s, "#b8b8ac", 60), rot=-20, score=50)
sc.hidden("obj_apple", "Green apple", 326, 384, lambda s: fk.apple(s, "#767e5c"), scale=0.6, score=50)
sc.hidden("obj_sickle", "Sickle", 609, 293, fm.sickle, scale=0.85, score=45)
sc.hidden("obj_fish", "Fish", 218, 446, lambda s: fh.fish(s, "#6e7674", "#a4a69e", "#565e5c"), rot=-6, scale=0.65)
sc.hidden("obj_weight", "Brass weight", 676, 330, lambda s: fm.scale_weight(s, "#8a8060"), scale=0.7, score=50)
sc.hidden("obj_bell", "Hand bell", 774, 326, lambda s: finds.hand_bell(s, "#9a8a5a", PALE[2]), scale=0.6)
sc.hidden("obj_padlock", "Padlock", 750, 286, hung(ft.padlock, 6), scale=0.7, score=50)
sc.hidden("obj_hammer", "Hammer", 660, 474, lambda s: ft.hammer(s, IRON[2], PALE[3]), rot=-10, scale=0.75, score=45)
sc.hidden("obj_spoon", "Wooden spoon", 420, 470, lambda s: fk.wooden_spoon(s, "#8e826e"), rot=-80, scale=0.7)
sc.hidden("obj_pinecone", "Pine cone", 350, 356, lambda s: fg.pinecone(s, "#6a6250"), scale=0.6, score=55)
sc.hidden("obj_tincup", "Tin cup", 34, 394, ft.tin_cup, scale=0.7, score=45)
sc.hidden("obj_pipe", "Pipe", 440, 322, lambda s: fh.pipe(s, "#4e4a44"), scale=0.7, score=55)
sc.hidden("obj_frog", "Frog", 262, 470, lambda s: finds.frog(s, "#5e6654", "#8a8a78"), scale=0.6, score=55)
sc.hidden("obj_mouse", "Mouse", 482, 452, lambda s: fk.mouse(s, "#7a7a72"), scale=0.7, score=55)


# ---------------------------------------------------------------- look-alikes

sc.decoy("obj_candle", 566, 290, lambda s: finds.candle_object(s, "#c8c6b6", "#7a7a6a"), scale=0.55)
sc.decoy("obj_snail", 560, 452, lambda s: fg.snail(s, "#7a7060", "#9a9a8a"), scale=0.55, flip=True)
sc.decoy("obj_scoop", 620, 404, lambda s: fm.scoop(s, "#9a8a6a"), rot=-6, scale=0.7, flip=True)
sc.decoy("obj_bread", 200, 400, lambda s: fk.bread(s, "#988460"), scale=0.55)
sc.decoy("obj_mug", 92, 360, lambda s: fk.mug(s, "#5e6a66"), scale=0.6, flip=True)
sc.decoy("obj_twine", 750, 444, lambda s: fm.twine_ball(s, "#9a8a64"), scale=0.6, flip=True)
sc.decoy("obj_key", 786, 250, hung(turned(finds.key, 90, "#62645e", 50), 12), reach=50)
sc.decoy("obj_horseshoe", 780, 86, lambda s: finds.horseshoe(s, "#5e605a"), rot=180, scale=0.6)
sc.decoy("obj_teacup", 744, 328, lambda s: fg.teacup(s, "#a8aa9c", "#6a7a6a"), scale=0.5)
sc.decoy("obj_egg", 712, 434, lambda s: fk.egg(s, "#8a8676"), scale=0.6)
sc.decoy("obj_oilcan", 28, 452, lambda s: ft.oil_can(s, "#6e726a"), scale=0.65, flip=True)
sc.decoy("obj_lantern", 790, 390, lambda s: fg.lantern(s, "#343a36", "#a8ac98"), scale=0.6)
sc.decoy("obj_spectacles", 150, 482, lambda s: finds.spectacles(s, "#7a7a64"), scale=0.6)
sc.decoy("obj_wheat", 186, 338, lambda s: fm.wheat_ear(s, "#a89a60", 64), rot=8)
sc.decoy("obj_feather", 372, 488, lambda s: fg.feather(s, "#a8a89c", 54), rot=12)
sc.decoy("obj_apple", 204, 474, lambda s: fk.apple(s, "#6e7656"), scale=0.5)
sc.decoy("obj_sickle", 670, 286, lambda s: fm.sickle(s, "#7a7e7a"), scale=0.75)
sc.decoy("obj_fish", 120, 332, lambda s: fh.fish(s, "#666e6c", "#9a9c94", "#505856"), scale=0.55, flip=True)
sc.decoy("obj_weight", 700, 334, lambda s: fm.scale_weight(s, "#7a7052"), scale=0.55)
sc.decoy("obj_bell", 572, 478, lambda s: finds.hand_bell(s, "#8a7c52", PALE[1]), scale=0.5)
sc.decoy("obj_padlock", 506, 476, lambda s: ft.padlock(s, "#5e605a"), scale=0.55)
sc.decoy("obj_hammer", 104, 424, lambda s: ft.hammer(s, IRON[2], PALE[3], 70), rot=-10, scale=0.7)
sc.decoy("obj_spoon", 180, 446, lambda s: fk.wooden_spoon(s, "#807e76"), rot=-80, scale=0.6)
sc.decoy("obj_pinecone", 108, 228, lambda s: fg.pinecone(s, "#625a4a"), scale=0.55)
sc.decoy("obj_tincup", 388, 188, lambda s: ft.tin_cup(s, "#7e8484"), scale=0.55)
sc.decoy("obj_pipe", 722, 330, lambda s: fh.pipe(s, "#4a443a"), scale=0.6, flip=True)
sc.decoy("obj_frog", 590, 476, lambda s: finds.frog(s, "#565e4e", "#828270"), scale=0.5)
sc.decoy("obj_mouse", 300, 482, lambda s: fk.mouse(s, "#6e6e66"), scale=0.6, flip=True)


# ---------------------------------------------------------------- front pieces

def sill_pot(s):
    plants.potted_plant(s, 26, 22, "fern", seed=3, pot_colour="#7a6e5e", green="#5e7a5a")


def jug(s):
    s.shadow(2, 0, 16, 4, 0.55)
    s.shape(smooth([(-8, -40), (-14, -28), (-15, -10), (-10, 0), (10, 0), (15, -10), (14, -28), (8, -40)], t=0.4),
            "#7e8a84", 0.55, kind="cyl", gloss=0.3)
    s.shape(ellipse(0, -40, 8, 2.4), "#5a6660", 0.3, rim=0.9, sw=1.0)
    s.add('<path d="M10,-34 C22,-32 22,-14 12,-10" fill="none" stroke="#2a1804" stroke-width="6"/>')
    s.add('<path d="M10,-34 C22,-32 22,-14 12,-10" fill="none" stroke="#7e8a84" stroke-width="3.6"/>')


def crock(s, w=30, h=28, colour="#5e6a66"):
    props.pot(s, w, h, colour)


def flour_sack(s, w=64, h=70, seed=6):
    props.sack(s, w, h, SACK, tied=True, seed=seed)


def shelf_lip(s):
    s.shape(rect(-80, -9, 160, 14, 1.5), PALE[3], 0.4, rim=0.9)
    s.shadow(0, 10, 80, 4, 0.45)


def hung_cloth(s, linen="#8e8c7a", stripe="#5e7a6a"):
    """A linen cloth folded over a peg: the fold on top, the two ends hanging with a striped hem."""
    s.shape(rect(-4, -3, 12, 6, 2), PALE[2], 0.4, sw=0.9)
    body = smooth([(-10, 0), (10, 0), (14, 22), (16, 50), (6, 54), (-4, 50), (-14, 54), (-16, 26)], t=0.35)
    s.shape(body, linen, 0.5, kind="cyl", gloss=0.1)
    cid = s.clip(body)
    s.add('<g clip-path="url(#%s)">' % cid)
    s.fill(rect(-20, 40, 40, 4), stripe, 0.8)
    s.fill(rect(-20, 46, 40, 2), stripe, 0.8)
    s.add("</g>")
    s.line("M-2,4 Q-4,28 -4,50", shade(linen, -0.4), 1.2, 0.6)
    s.line("M6,4 Q8,26 6,52", shade(linen, -0.35), 1.0, 0.5)
    s.shape(smooth([(-11, -1), (0, -5), (11, -1), (10, 8), (-10, 8)], t=0.4), shade(linen, 0.06), 0.4, rim=1.0,
            sw=1.0)


def hopper_lip(s):
    """The front board of the hopper's mouth, standing proud of the grain."""
    s.shape(poly([(-60, -6), (60, -6), (58, 6), (-58, 6)]), PALE[3], 0.45, rim=1.0)
    s.line("M-56,2 H56", shade(PALE[3], -0.4), 0.9, 0.6)


def basket_front(s):
    props.basket(s, 54, 26, "#8e866a")


sc.scenery("Sill pot", 86, 244, sill_pot, reach=60)
sc.scenery("Jug", 212, 328, jug, reach=50)
sc.scenery("Sill crock", 162, 246, lambda s: crock(s, 20, 16, "#5e7a6a"), reach=30)
sc.scenery("Bench crock", 166, 332, lambda s: crock(s, 26, 16, "#66726c"), reach=40)
sc.scenery("Twine basket", 18, 332, basket_front, reach=50)
sc.scenery("Shelf lip", 300, 200, shelf_lip, reach=90)
sc.scenery("Hopper lip", SHAFT_X, 204, hopper_lip, reach=70)
sc.scenery("Lantern herbs", 312, 46, lambda s: props.hanging_herbs(s, 84, "#667a5a", 4), reach=100)
sc.scenery("Key cloth", 239, 132, hung_cloth, reach=70)
sc.scenery("Rail cloth", 636, 262, hung_cloth, reach=70)
sc.scenery("Lid sieve", 400, 314, lambda s: pm.sieve(s, 20, tilt=0.4), reach=40)
sc.scenery("Scoop crock", 112, 332, lambda s: crock(s, 24, 20, "#5e6a66"), reach=40)
sc.scenery("Lid bowl", 446, 330, lambda s: pm.cat_bowl(s, 26, "#6a7470", "#b8b090"), reach=30)
sc.scenery("Oil crock", 628, 346, lambda s: crock(s, 20, 14, "#5e7a6a"), reach=30)
sc.scenery("Weight crock", 664, 344, lambda s: crock(s, 26, 20), reach=40)
sc.scenery("Bell jar", 786, 340, lambda s: props.jar(s, 18, 22, "#6a7a74", lid=PALE[1], glass=False), reach=40)
sc.scenery("Spout sack", 600, 470, lambda s: flour_sack(s, 58, 66, 8), reach=90)
sc.scenery("Acorn sack", 358, 406, lambda s: flour_sack(s, 40, 40, 9), reach=70)
sc.scenery("Fish bowl", 222, 458, lambda s: pm.cat_bowl(s, 30, "#5e7078"), reach=40)
sc.scenery("Cup pot", 46, 414, lambda s: crock(s, 24, 20, "#5a6660"), reach=40)
sc.scenery("Frog bucket", 283, 500, lambda s: pm.bucket(s, 40, 40), reach=60)
sc.scenery("Mouse heap", 474, 468, lambda s: pm.grain_heap(s, 52, 16, FLOUR, 5), reach=40)
sc.scenery("Spoon heap", 432, 486, lambda s: pm.grain_heap(s, 50, 16, FLOUR, 6), reach=40)
sc.scenery("Hammer basket", 684, 500, basket_front, reach=50)
sc.scenery("Front sack", 70, 590, lambda s: flour_sack(s, 120, 120, 11), reach=150)

if __name__ == "__main__":
    sc.main()
