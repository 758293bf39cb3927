#!/usr/bin/python3
"""Scene 6: a clockmaker's attic workshop at noon, sun shafts through a round gable window on the right."""
import math
import os
import random
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import art  # noqa: E402
import finds  # noqa: E402
import finds_clock as fc  # noqa: E402
import finds_garden as fg  # noqa: E402
import finds_kitchen as fk  # noqa: E402
import finds_tools as ft  # noqa: E402
import props  # noqa: E402
import props_clock as pc  # noqa: E402
from art import ellipse, rect, poly, smooth, shade, fmt  # noqa: E402
from props import BRASS, IRON, put  # noqa: E402
from scene import Scene  # noqa: E402

LIGHT = (0.7, -0.7)
RIM = "#ffdc98"
SUN = "#ffe2a0"
WINDOW = (560, 112, 60)            # round gable window: centre x, y, radius
FLOOR_Y = 424
HORIZON = 250
WALNUT = ["#24140a", "#3e2414", "#5a3820", "#7a5230", "#9a6e44"]


def lighting(xx, yy):
    """Noon sun from the round window: warm gold where it falls, cool dusk in the far corners."""
    d = np.hypot((xx - 520) / 620, (yy - 250) / 430)
    v = np.clip(1.1 - 0.85 * d ** 2.0, 0.26, 1.1)
    v *= np.clip(1.06 - 0.5 * np.hypot((xx - 420) / 520, (yy - 300) / 380) ** 2.6, 0.45, 1)
    cool = np.clip(1 - v, 0, 1)
    return np.stack([v * 1.02 - 0.03 * cool, v * 0.95, v * 0.8 + 0.2 * cool], axis=-1)


sc = Scene("ClockmakerLoft", 6, 420000, LIGHT, RIM, lighting, grey=0.06, object_grey=0.3, object_knee=0.4)


# ---------------------------------------------------------------- the noon sky through the round window

def make_sky():
    xx, yy = art.grid(600, 800)
    t = np.clip((yy - 40) / 160, 0, 1)[..., None]
    sky = np.array([0.62, 0.74, 0.86]) * (1 - t) + np.array([0.96, 0.93, 0.8]) * t
    sun = np.exp(-((xx - 590) ** 2 + (yy - 80) ** 2) / (2 * 40.0 ** 2))[..., None]
    sky = sky * (1 - sun * 0.7) + np.array([1.0, 0.97, 0.86]) * sun * 0.7
    roofs = 150 + 8 * np.floor(np.sin(xx / 17) * 2) + 6 * np.sin(xx / 5)
    sky[yy > roofs] = np.array([0.52, 0.4, 0.36]) + 0.05 * art.noise(600, 800, 1.2, 2)[yy > roofs][..., None]
    return sky


def make_dust():
    """Motes hanging in the sun shafts, drifting slowly."""
    rng = np.random.default_rng(9)
    out = np.zeros(art.pixel_shape(600, 800, 4), np.float32)
    out[..., :3] = (1.0, 0.94, 0.78)
    for _ in range(420):
        t = rng.random()
        cx = WINDOW[0] - t * 420 + rng.uniform(-70, 70)
        cy = WINDOW[1] + t * 380 + rng.uniform(-40, 40)
        r = rng.uniform(0.6, 1.6)
        x0, y0 = int(cx), int(cy)
        for y in range(max(y0 - 2, 0), min(y0 + 3, 600)):
            for x in range(max(x0 - 2, 0), min(x0 + 3, 800)):
                bright = rng.uniform(0.4, 0.8)
                for px, py, lx, ly in art.sub_pixels(x, y):
                    a = max(0.0, 1 - math.hypot(lx - cx, ly - cy) / r) * bright
                    out[py, px, 3] = max(out[py, px, 3], a)
    return out


# ---------------------------------------------------------------- the loft

def window_mask(xx, yy):
    cx, cy, r = WINDOW
    return (xx - cx) ** 2 + (yy - cy) ** 2 <= r * r


def boards_and_floor():
    xx, yy = art.grid(600, 800)
    wall = art.planks(xx, yy, 61, WALNUT, board=34, gap=0.7)
    lit = np.clip(1.3 - np.hypot(xx - 560, yy - 140) / 620, 0.5, 1.25)
    wall *= lit[..., None]
    dy = np.maximum(yy - HORIZON, 1)
    across = (xx - 380) / dy * 170
    along = 24000 / dy
    floor = art.planks(across, along * 5, 62, ["#1c1008", "#34200f", "#52341c", "#70502c", "#8c683c"], board=38,
                       gap=0.8)
    floor *= (0.6 + 0.4 * np.clip((yy - FLOOR_Y) / 150, 0, 1))[..., None]
    img = np.where((yy >= FLOOR_Y)[..., None], floor, wall)
    alpha = 1 - window_mask(xx, yy).astype(np.float32)
    return np.concatenate([img, alpha[..., None]], axis=2)


def roof(s):
    """The two slopes of the roof coming down to the side walls: boards along the slope, rafters, a collar
    beam across."""
    for side in (-1, 1):
        edge = [(400 - side * 100, 0), (400 - side * 410, 0), (400 - side * 410, 230)]
        s.shape(poly(edge), WALNUT[1], 0.45, rim=0.3)
        for k in range(1, 9):
            f = k / 9
            s.line("M%s,0 L%s,%s" % (fmt(400 - side * (100 + f * 310)), fmt(400 - side * 410),
                                     fmt(230 * (1 - f) + 0 * f)), WALNUT[0], 1.4, 0.6)
        for k in range(3):
            x_top = 400 - side * (150 + k * 90)
            y_side = 230 - (k + 1) * 64
            s.shape(poly([(x_top, -4), (x_top - side * 16, -4), (400 - side * 412, y_side + 16),
                          (400 - side * 412, y_side)]), WALNUT[2], 0.45, kind="cyl", rim=0.8, sw=1.2)
        s.shape(poly([(400 - side * 410, 240), (400 - side * 410, 212), (400 - side * 104, -10),
                      (400 - side * 76, -10)]), WALNUT[2], 0.5, kind="cyl", rim=1.0)
    s.shape(rect(160, 44, 480, 22, 2), WALNUT[2], 0.5, rim=1.0)
    s.shadow(400, 70, 250, 7, 0.5)
    put(s, 610, 66, pc.hanging_lamp, 44)


def wall_pieces(s):
    """Papers pinned to the boards: a drawing of a movement, a calendar, a list of orders."""
    rnd = random.Random(41)
    for x, y, w, h, rot, kind in ((360, 290, 46, 34, -4, "wheels"), (214, 196, 30, 40, 3, "calendar"),
                                  (690, 340, 26, 34, -3, "list")):
        s.open(x, y, rot)
        s.shadow(3, 4, w * 0.6, h * 0.6, 0.3)
        s.shape(rect(-w / 2, -h / 2, w, h), "#b8a27c", 0.3, rim=0.6, sw=1.0)
        if kind == "wheels":
            for cx, cy, r in ((-8, -2, 9), (9, 4, 6), (6, -9, 4)):
                s.add('<path d="%s" fill="none" stroke="#5a4630" stroke-width="0.8"/>' % ellipse(cx, cy, r, r))
        elif kind == "calendar":
            s.fill(rect(-w / 2, -h / 2, w, 8), "#7a3a2a", 0.8)
            for row in range(4):
                for col in range(5):
                    s.fill(rect(-w / 2 + 3 + col * 5.2, -h / 2 + 11 + row * 6.5, 3, 3), "#6a5438", 0.6)
        else:
            for k in range(5):
                s.line("M%s,%s h%s" % (fmt(-w / 2 + 4), fmt(-h / 2 + 6 + k * 6), fmt(rnd.uniform(10, w - 8))),
                       "#5a4630", 0.8, 0.7)
        s.shape(ellipse(0, -h / 2 + 3, 1.8, 1.8), BRASS[2], 0.3, sw=0.7)
        s.close()
        s.count_prop()


def window(s):
    cx, cy, r = WINDOW
    s.fill(ellipse(cx, cy, r, r), "#fff4d0", 0.1)
    for k in range(8):
        a = math.radians(k * 45)
        s.line("M%s,%s L%s,%s" % (fmt(cx + math.cos(a) * r * 0.3), fmt(cy + math.sin(a) * r * 0.3),
                                  fmt(cx + math.cos(a) * r), fmt(cy + math.sin(a) * r)), "#2a1a0c", 3.4)
    s.add('<path d="%s" fill="none" stroke="#2a1a0c" stroke-width="4"/>' % ellipse(cx, cy, r * 0.3, r * 0.3))
    ring = ellipse(cx, cy, r + 14, r + 14) + " " + ellipse(cx, cy, r, r)
    s.shape(ring, WALNUT[3], 0.5, kind="sphere", gloss=0.3, extra=' fill-rule="evenodd"')
    s.glow(cx, cy, r * 1.6, "#ffe8b0", 0.25)


def sun_shafts(s):
    cx, cy, r = WINDOW
    for dx, w, a in ((-30, 70, 0.22), (10, 50, 0.16), (-60, 30, 0.12)):
        g = s.linear([(0, SUN, a), (60, SUN, a * 0.45), (100, SUN, 0)], 100, 0, 0, 100)
        s.fill(poly([(cx + dx - w / 2, cy - r * 0.5), (cx + dx + w / 2, cy + r * 0.6), (cx + dx - 330, 560),
                     (cx + dx - 330 - w * 2.2, 520)]), "url(#%s)" % g)
    s.open(260, 470)
    s.fill(poly([(-70, -26), (80, -26), (40, 30), (-120, 30)]), SUN, 0.14)
    s.close()


BOOKS = ["#5a2a20", "#2e3a3a", "#5a4a28", "#3a3050", "#6a4a2a"]


def shelves(s):
    """The tall case of shelves at the left: clocks waiting for repair, boxes, jars."""
    x0, x1, top, base = 16, 196, 86, 424
    s.shadow((x0 + x1) / 2, base, 110, 9, 0.6)
    s.shape(rect(x0, top, x1 - x0, base - top), WALNUT[2], 0.5, rim=0.5)
    s.fill(rect(x0 + 10, top + 12, x1 - x0 - 20, base - top - 22), "#2e1a0c")
    rows = [160, 236, 312, 388]
    for i, y in enumerate(rows):
        s.fill(rect(x0 + 10, y - 64, x1 - x0 - 20, 64), "url(#%s)" % s.linear(
            [(0, "#000000", 0.5), (100, "#000000", 0)], 0, 0, 0, 100))
        if i == 0:
            put(s, 44, y, pc.mantel_clock, 34, 52, WALNUT[3])
            put(s, 128, y, pc.carriage_clock, 28, 36)
            props.book_row(s, 150, y, 3, BOOKS, 3, 36, 50)
        elif i == 1:
            put(s, 50, y, pc.mantel_clock, 44, 50, WALNUT[2], hands=(30, -90))
            put(s, 102, y, props.jar, 20, 26, "#a0987a", lid=WALNUT[1], content="#8a6a3a")
            put(s, 160, y, pc.carriage_clock, 30, 40, BRASS[1])
        elif i == 2:
            props.book_row(s, 28, y, 4, BOOKS, 5, 40, 56)
            put(s, 112, y, props.crate, 40, 28, WALNUT[3])
            put(s, 164, y, pc.mantel_clock, 34, 46, WALNUT[3], hands=(-100, 150))
        else:
            put(s, 50, y, pc.crate_of_parts, 50, 30, WALNUT[2])
            put(s, 120, y, props.pot, 26, 28, "#6a4a30")
            put(s, 160, y, pc.movement, 36, 30)
        s.shape(rect(x0 + 6, y, x1 - x0 - 12, 8), WALNUT[3], 0.4, rim=0.9)
    s.shape(rect(x0 - 4, top - 8, x1 - x0 + 8, 10, 2), WALNUT[3], 0.45, rim=1.0)
    put(s, 60, top - 8, pc.carriage_clock, 26, 32, BRASS[1])
    put(s, 140, top - 8, props.book_lying, 44, 8, 6, BOOKS[0])


def wall_clocks(s):
    """The back wall: a cuckoo clock with its cone weights, wall clocks of every size, a chart."""
    put(s, 292, 150, pc.cuckoo_clock, 84)
    for x, y0, y1 in ((272, 202, 292), (312, 202, 262)):
        pc.chain(s, x, y0, y1)
        put(s, x, y1, pc.cone_weight)
    put(s, 296, 202, props.cobweb, 1)
    for x, y, r, hands in ((420, 118, 22, (100, 20)), (468, 206, 16, (-40, 130)), (384, 224, 18, (60, 200)),
                           (230, 268, 14, (160, 10)), (654, 236, 20, (-120, 60))):
        s.line("M%s,%s l0,-%s" % (x, y - r - 6, 6), IRON[1], 1.2)
        put(s, x, y, pc.wall_clock, r, WALNUT[2 + (x % 2)], hands)
    # a pendulum rail beside the window
    s.shape(rect(578, 256, 118, 6, 2), WALNUT[3], 0.45, rim=0.9)
    for k, x in enumerate((612, 636, 682)):
        put(s, x, 290 + k * 6, fc.pendulum, BRASS[1], BRASS[2], 56 + k * 10, 8 + k)
    s.shape(rect(500, 188, 120, 7, 1.5), WALNUT[3], 0.4, rim=0.9)
    s.shadow(560, 198, 60, 4, 0.45)
    put(s, 604, 188, props.jar, 16, 20, "#9a8a6a", lid=WALNUT[1], glass=False)
    put(s, 516, 188, pc.carriage_clock, 22, 28, BRASS[1])


def tall_clock(s):
    put(s, 738, FLOOR_Y + 6, pc.tall_clock, 80, 340, WALNUT[2])


def bench(s):
    """The long workbench under the sun: movements, trays of wheels, a vise, a lamp and the tool rack."""
    top, front = 336, 352
    s.shadow(430, FLOOR_Y + 8, 250, 12, 0.6)
    s.fill(rect(206, front, 452, FLOOR_Y - front + 8), "#120a04", 0.8)
    for x in (212, 640):
        s.shape(rect(x, front, 18, FLOOR_Y - front + 10), WALNUT[2], 0.5, kind="cyl")
    put(s, 430, top + 2, pc.tool_rack, 160)
    s.shape(poly([(204, top), (660, top), (668, front), (196, front)]), WALNUT[3], 0.35, rim=1.0)
    s.shape(rect(196, front, 472, 16, 1.5), WALNUT[2], 0.5, rim=0.7)
    for x in (300, 560):
        s.shape(rect(x - 34, front + 4, 68, 9, 2), WALNUT[1], 0.4, rim=0.3, sw=1.0)
        s.shape(ellipse(x, front + 8.5, 3, 3), BRASS[2], 0.4, kind="sphere", sw=0.8)
    put(s, 232, top + 4, pc.bench_lamp)
    put(s, 300, top + 6, pc.movement, 56, 42)
    put(s, 376, top + 8, pc.gear_tray, 56, seed=1)
    put(s, 508, top + 6, pc.bell_jar, 36, 52)
    put(s, 640, top + 2, pc.vise)
    put(s, 470, top + 10, props.book_open, 54, 16, "#3a3050")
    put(s, 590, top + 8, pc.gear_tray, 44, seed=2)
    # under the bench: a crate of parts and a clock case waiting for its works
    put(s, 300, FLOOR_Y + 16, pc.crate_of_parts, 70, 46)
    put(s, 560, FLOOR_Y + 10, props.crate, 56, 36, WALNUT[2])
    put(s, 440, FLOOR_Y + 8, pc.mantel_clock, 40, 44, WALNUT[2], hands=(90, 0))


def floor_things(s):
    r = random.Random(31)
    rug = poly([(250, 470), (620, 470), (680, 560), (200, 560)])
    s.shadow(440, 515, 250, 50, 0.35)
    s.shape(rug, "#5a2a1e", 0.3, rim=0.5)
    s.add('<path d="%s" fill="none" stroke="#a07a3a" stroke-width="4" opacity="0.7"/>' %
          poly([(262, 476), (608, 476), (664, 554), (214, 554)]))
    s.fill(poly([(440, 484), (530, 514), (440, 546), (350, 514)]), "#2e3a44", 0.8)
    s.fill(poly([(440, 496), (496, 514), (440, 534), (384, 514)]), "#a07a3a", 0.6)
    for k in range(28):
        s.line("M%s,470 l-1,-5" % fmt(254 + k * 13.2), "#a07a3a", 1.2, 0.7)
    put(s, 100, 480, props.crate, 70, 46, WALNUT[2])
    put(s, 104, 434, pc.carriage_clock, 30, 38)
    put(s, 650, 480, props.basket, 56, 26, "#8a6a40")
    for _ in range(12):
        x, y = r.uniform(220, 700), r.uniform(440, 520)
        s.open(x, y, r.uniform(0, 90), 1, 0.5)
        s.shape(fc.gear_path(r.uniform(3, 6), 10, hole=1), BRASS[2], 0.3, sw=0.6, extra=' fill-rule="evenodd"')
        s.close()
    s.count_prop(4)


def shading(s):
    s.fill(rect(0, FLOOR_Y - 30, 800, 36), "url(#%s)" % s.linear([(0, "#000000", 0), (80, "#000000", 0.35),
                                                                   (100, "#000000", 0.1)], 0, 0, 0, 100))
    s.fill(rect(0, 0, 800, 600), "url(#%s)" % s.linear([(0, "#101828", 0.1), (50, "#101828", 0),
                                                         (100, "#ffd890", 0.06)], 0, 0, 100, 0))


def make_loft():
    s = sc.svg()
    s.image(art.png_bytes(boards_and_floor()))
    window(s)
    roof(s)
    shelves(s)
    wall_pieces(s)
    wall_clocks(s)
    tall_clock(s)
    bench(s)
    floor_things(s)
    sun_shafts(s)
    shading(s)
    return s


sc.layer("sky", make_sky, jpeg=True)
sc.layer("dust", make_dust, speed=0.0002)
sc.layer("loft", make_loft, lit=True)


# ---------------------------------------------------------------- objects

sc.hidden("obj_hourglass", "Hourglass", 540, 168, lambda s: finds.hourglass(s, WALNUT[2], "#9a7440"), scale=0.6)
sc.hidden("obj_bird", "Cuckoo bird", 130, 216, fc.cuckoo_bird, scale=0.7, score=50)
sc.hidden("obj_cog", "Cog wheel", 70, 300, lambda s: fc.cog(s, "#967630"), scale=0.6, score=50)
sc.hidden("obj_teacup", "Teacup", 90, 376, lambda s: fg.teacup(s, "#9a8a6c", "#4e4458"), scale=0.6)
sc.hidden("obj_pocketwatch", "Pocket watch", 268, 320, finds.pocket_watch, scale=0.62, score=45)
sc.hidden("obj_windingkey", "Winding key", 340, 344, fc.winding_key, rot=-10, score=55)
sc.hidden("obj_magnifier", "Magnifying glass", 416, 350, lambda s: finds.magnifier(s, "#9a7a30", WALNUT[1]), rot=-8, scale=0.7)
sc.hidden("obj_spectacles", "Spectacles", 556, 346, lambda s: finds.spectacles(s, BRASS[1]), scale=0.72,
          score=55)
sc.hidden("obj_tweezers", "Tweezers", 266, 346, fc.tweezers, rot=6, score=55)
sc.hidden("obj_screwdriver", "Screwdriver", 610, 346, fc.screwdriver, rot=-14, score=50)
sc.hidden("obj_spring", "Coil spring", 148, 302, fc.coil_spring, scale=0.8, score=55)
sc.hidden("obj_pliers", "Pliers", 214, 348, fc.pliers, rot=70, scale=0.8, score=50)
sc.hidden("obj_oilcan", "Oil can", 92, 147, lambda s: ft.oil_can(s, "#55544c", BRASS[1]), scale=0.58, score=45)
sc.hidden("obj_candle", "Candle", 238, 316, lambda s: finds.candle_object(s, "#a89068", BRASS[1]), scale=0.56)
sc.hidden("obj_thimble", "Thimble", 520, 342, lambda s: fc.thimble(s, "#86867c"), scale=0.95, score=55)
sc.hidden("obj_compass", "Compass", 180, 66, lambda s: finds.compass(s, BRASS[1], "#8a7c5c"), scale=0.6, score=50)
sc.hidden("obj_ring", "Gold ring", 386, 330, finds.ring, scale=0.9, score=60)
sc.hidden("obj_spool", "Spool of thread", 160, 370, lambda s: ft.spool(s, "#6a4a5a"), scale=0.8, score=50)
sc.hidden("obj_pendulum", "Pendulum", 658, 296, lambda s: fc.pendulum(s, BRASS[1], BRASS[2], 60, 10), score=50)
sc.hidden("obj_pinecone", "Pine cone", 690, 416, lambda s: fg.pinecone(s, "#6a4a2e"), scale=0.55, score=50)
sc.hidden("obj_moth", "Moth", 498, 150, lambda s: finds.moth(s, "#8a7456"), rot=20, scale=0.55, score=55)
sc.hidden("obj_spider", "Spider", 246, 110, lambda s: (s.line("M0,-60 V-8", "#c8c0a8", 0.6, 0.7),
                                                      fg.spider(s, "#3a2a20")), scale=0.8, reach=80, score=55)
sc.hidden("obj_bell", "Brass bell", 734, 66, lambda s: finds.hand_bell(s, "#7a6430", "#4a3a2a"), scale=0.55)
sc.hidden("obj_hammer", "Hammer", 520, 452, lambda s: ft.hammer(s, IRON[2], WALNUT[2], 64), rot=8, score=45)
sc.hidden("obj_mouse", "Mouse", 380, 458, lambda s: fk.mouse(s, "#4a3e34"), scale=0.7, score=55)
sc.hidden("obj_quill", "Quill", 480, 336, lambda s: finds.quill(s, "#6a5e4a", "#3e3222", 70), rot=-12,
          score=50)
sc.hidden("obj_padlock", "Padlock", 92, 414, lambda s: ft.padlock(s, "#5a4a3a", "#8a7a5a"), scale=0.7,
          score=50)


# ---------------------------------------------------------------- look-alikes

sc.decoy("obj_hourglass", 742, 414, lambda s: finds.hourglass(s, WALNUT[2], "#b08a4a"), scale=0.5)
sc.decoy("obj_bird", 575, 386, lambda s: fc.cuckoo_bird(s, "#7a5a3a", "#9a8060"), scale=0.55, flip=True)
sc.decoy("obj_cog", 612, 326, lambda s: fc.cog(s, BRASS[2], 22, 14, 5), scale=0.6)
sc.decoy("obj_teacup", 660, 470, lambda s: fg.teacup(s, "#a89878", "#4a3a5a"), scale=0.55)
sc.decoy("obj_pocketwatch", 236, 244, lambda s: (s.shape(ellipse(1, -51, 2.6, 2.6), IRON[2], 0.4, sw=0.8), finds.pocket_watch(s, BRASS[1], "#c0b088")), scale=0.5)
sc.decoy("obj_windingkey", 620, 176, lambda s: fc.winding_key(s, BRASS[1], 38), rot=20)
sc.decoy("obj_magnifier", 336, 470, lambda s: finds.magnifier(s, BRASS[1], WALNUT[1]), rot=-8, scale=0.6)
sc.decoy("obj_spectacles", 140, 150, lambda s: finds.spectacles(s, BRASS[2]), scale=0.55)
sc.decoy("obj_tweezers", 452, 482, lambda s: fc.tweezers(s, "#8a8a82", 54), rot=6)
sc.decoy("obj_screwdriver", 378, 430, lambda s: fc.screwdriver(s, "#7a7e7a", "#5a3020", 60), rot=-14)
sc.decoy("obj_spring", 590, 474, lambda s: fc.coil_spring(s, "#7e7e74"), scale=0.6)
sc.decoy("obj_pliers", 520, 478, lambda s: fc.pliers(s, IRON[2], "#5a3020"), rot=-70, scale=0.7)
sc.decoy("obj_oilcan", 170, 406, lambda s: ft.oil_can(s, "#5a5a52", BRASS[1]), scale=0.5, flip=True)
sc.decoy("obj_candle", 40, 70, lambda s: finds.candle_object(s, "#d0c098"), scale=0.5)
sc.decoy("obj_thimble", 132, 378, lambda s: fc.thimble(s, "#8a8a80"), scale=0.6)
sc.decoy("obj_compass", 120, 414, lambda s: finds.compass(s, BRASS[1], "#a89a74"), scale=0.5)
sc.decoy("obj_ring", 72, 222, lambda s: finds.ring(s, BRASS[2], "#3a4a6a"), scale=0.6)
sc.decoy("obj_spool", 600, 410, lambda s: ft.spool(s, "#4a5a6a"), scale=0.7)
sc.decoy("obj_pendulum", 590, 284, lambda s: fc.pendulum(s, BRASS[1], BRASS[1], 50, 9))
sc.decoy("obj_pinecone", 112, 272, lambda s: fg.pinecone(s, "#5a3a22"), scale=0.45)
sc.decoy("obj_moth", 700, 200, lambda s: finds.moth(s, "#7a6448"), rot=-30, scale=0.5)
sc.decoy("obj_spider", 770, 150, lambda s: (s.line("M0,-50 V-8", "#c8c0a8", 0.6, 0.7), fg.spider(s, "#32241a")),
         scale=0.5, reach=80)
sc.decoy("obj_bell", 100, 64, lambda s: finds.hand_bell(s, BRASS[1], WALNUT[1]), scale=0.5)
sc.decoy("obj_hammer", 630, 440, lambda s: ft.hammer(s, IRON[2], WALNUT[2], 56), rot=-6)
sc.decoy("obj_mouse", 226, 470, lambda s: fk.mouse(s, "#5a4a3e"), scale=0.6, flip=True)
sc.decoy("obj_quill", 164, 466, lambda s: finds.quill(s, "#6a5e4a", "#3e3222", 60), rot=-12)
sc.decoy("obj_padlock", 312, 384, lambda s: ft.padlock(s, "#4a3e30", "#7a6a4a"), scale=0.55)


# ---------------------------------------------------------------- front pieces

def stool(s):
    s.shadow(0, 0, 60, 10, 0.6)
    for x, a in ((-40, -8), (40, 8), (0, 0)):
        s.open(x, 0, a)
        s.shape(rect(-5, -70, 10, 72, 3), WALNUT[2], 0.5, kind="cyl")
        s.close()
    s.shape(ellipse(0, -74, 56, 14), WALNUT[3], 0.45, rim=1.0)
    s.shape(rect(-56, -74, 112, 10), WALNUT[2], 0.5)
    s.shape(ellipse(0, -76, 56, 14), WALNUT[3], 0.35, rim=1.0)


def box(s, w=30, h=20, wood=WALNUT[2]):
    s.shadow(0, 0, w * 0.6, 4, 0.5)
    s.shape(rect(-w / 2, -h, w, h, 1.5), wood, 0.5, rim=0.9)
    s.shape(rect(-w / 2 - 1.5, -h - 3, w + 3, 5, 1.5), shade(wood, 0.1), 0.4, rim=0.9, sw=1.0)
    s.shape(rect(-3, -h * 0.6, 6, 4, 1), BRASS[2], 0.4, sw=0.7)


def rag(s):
    s.shadow(0, 0, 22, 4, 0.5)
    s.shape(smooth([(-20, 0), (-16, -10), (-4, -14), (8, -9), (18, -12), (22, 0)], t=0.4), "#7a6a50", 0.5,
            kind="sphere", gloss=0.1)
    s.line("M-12,-8 Q0,-4 10,-8", "#4a3a28", 1.0, 0.6)


def tin(s, r=12, metal="#6a5a3a"):
    """A round tin of screws, its lid leant against it."""
    s.shadow(0, 0, r * 1.3, 3.5, 0.5)
    s.shape(rect(-r, -r * 0.9, 2 * r, r * 0.9, 2), metal, 0.5, kind="cyl", gloss=0.4)
    s.shape(ellipse(0, -r * 0.9, r, r * 0.3), shade(metal, -0.1), 0.3, rim=0.9, sw=1.0)
    s.fill(ellipse(0, -r * 0.88, r * 0.8, r * 0.2), "#2a2014")
    for k in range(4):
        s.fill(ellipse(-r * 0.5 + k * r * 0.3, -r * 0.9, 1.4, 1), "#9a8a6a")


def brush_pot(s):
    """A pot of fine brushes and an oiler."""
    s.shadow(0, 0, 14, 3.5, 0.5)
    for k, a in enumerate((-14, -4, 8, 18)):
        s.open(-4 + k * 3, -14, a)
        s.shape(rect(-1.3, -26, 2.6, 26, 1), ("#5a3420", "#7a5a30", "#4a2e1c", "#6a4428")[k], 0.4, sw=0.7)
        s.fill(ellipse(0, -27, 1.6, 3), "#2a1a10")
        s.close()
    s.shape(rect(-10, -18, 20, 18, 2), "#5a4a3a", 0.5, kind="cyl", gloss=0.3)
    s.shape(ellipse(0, -18, 10, 3), "#4a3a2a", 0.3, rim=0.8, sw=0.9)


def books(s, w=40, colour=BOOKS[1]):
    props.book_lying(s, w, 7, 5, colour)


sc.scenery("Glass book", 100, 160, lambda s: books(s, 30, "#7a6a48"), reach=30)
sc.scenery("Bird clock", 150, 236, lambda s: pc.carriage_clock(s, 24, 30, BRASS[1]), reach=40)
sc.scenery("Cog jar", 84, 312, lambda s: props.jar(s, 18, 22, "#9a8a6a", lid=WALNUT[1], glass=False), reach=40)
sc.scenery("Cup tin", 108, 390, lambda s: tin(s, 13), reach=30)
sc.scenery("Watch movement", 282, 342, lambda s: pc.movement(s, 34, 26, seed=5), reach=40)
sc.scenery("Key tray", 350, 356, lambda s: pc.gear_tray(s, 40, seed=4), reach=40)
sc.scenery("Lens box", 440, 358, lambda s: box(s, 28, 12), reach=30)
sc.scenery("Spectacle case", 580, 358, lambda s: box(s, 30, 10, WALNUT[1]), reach=30)
sc.scenery("Quill tray", 490, 350, lambda s: pc.gear_tray(s, 34, seed=6), reach=40)
sc.scenery("Spring books", 166, 314, lambda s: books(s, 30, BOOKS[0]), reach=30)
sc.scenery("Oil jar", 552, 190, lambda s: props.jar(s, 20, 18, "#8a7a5a", lid=WALNUT[1], glass=False), reach=30)
sc.scenery("Candle books", 238, 340, lambda s: books(s, 30, BOOKS[2]), reach=30)
sc.scenery("Candle brushes", 668, 342, brush_pot, reach=50)
sc.scenery("Thimble tray", 532, 362, lambda s: pc.gear_tray(s, 28, seed=7), reach=30)
sc.scenery("Spool tin", 162, 396, lambda s: tin(s, 13, "#5a4a3a"), reach=30)
sc.scenery("Cone basket", 704, 446, lambda s: props.basket(s, 40, 20, "#8a6a40"), reach=40)
sc.scenery("Hammer rag", 504, 468, rag, scale=1.4, reach=40)
sc.scenery("Mouse clock", 400, 480, lambda s: pc.mantel_clock(s, 30, 36, WALNUT[3]), reach=40)
sc.scenery("Padlock box", 76, 436, lambda s: box(s, 30, 18), reach=30)
sc.scenery("Pliers rag", 214, 362, rag, reach=40)
sc.scenery("Tweezer tray", 246, 360, lambda s: pc.gear_tray(s, 30, seed=8), reach=30)
sc.scenery("Bell book", 748, 80, lambda s: books(s, 26, BOOKS[4]), reach=30)
sc.scenery("Stool", 250, 560, stool, reach=140)

if __name__ == "__main__":
    sc.main()
