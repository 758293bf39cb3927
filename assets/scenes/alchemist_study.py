#!/usr/bin/python3
"""Scene 1: an alchemist's study in late afternoon sun from a window on the left."""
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
import finds_kitchen as fk  # noqa: E402
import finds_stars as fst  # noqa: E402
import finds_study as fs  # noqa: E402
import props  # noqa: E402
from art import ellipse, rect, poly, smooth, shade, fmt  # noqa: E402
from props import BRASS, WOOD, IRON, put  # noqa: E402
from scene import Scene  # noqa: E402
from tone import toned  # noqa: E402

LIGHT = (-0.8, -0.6)
RIM = "#ffd48a"
SUN = "#ffd890"
WIN = (70, 72, 200, 318)          # window opening: left, top, right, sill
FLOOR_Y = 405
HORIZON = 250



def lighting(xx, yy):
    """Falloff from the window and a vignette, shared by the room and its objects."""
    d = np.hypot((xx - 300) / 560, (yy - 290) / 430)
    v = np.clip(1.04 - 0.85 * d ** 2.0, 0.2, 1.04) * (1 - 0.14 * np.clip((xx - 300) / 500, 0, 1))
    return np.stack([v, v * 0.97, v * 0.9], axis=-1)


sc = Scene("AlchemistStudy", 1, 360000, LIGHT, RIM, lighting)


# ---------------------------------------------------------------- sky and clouds

def window_mask(xx, yy, grow=0):
    l, t, r, b = WIN
    cx, rad = (l + r) / 2, (r - l) / 2
    inside = (xx >= l - grow) & (xx <= r + grow) & (yy <= b + grow) & (yy >= t + rad - grow)
    arch = ((xx - cx) ** 2 + (yy - (t + rad)) ** 2 <= (rad + grow) ** 2) & (yy < t + rad)
    return inside | arch


def make_sky():
    xx, yy = art.grid(600, 800)
    t = np.clip((yy - 40) / 300, 0, 1)[..., None]
    top = np.array([0.55, 0.62, 0.74])
    low = np.array([1.0, 0.83, 0.55])
    sky = top * (1 - t) + low * t
    sun = np.exp(-((xx - 110) ** 2 + (yy - 250) ** 2) / (2 * 55.0 ** 2))[..., None]
    sky = sky * (1 - sun * 0.6) + np.array([1.0, 0.95, 0.8]) * sun * 0.6
    hills = 275 + 12 * np.sin(xx / 37) + 8 * np.sin(xx / 13 + 1) + art.noise(600, 800, 2.0, 4)[0:1] * 6
    far = yy > hills
    sky[far] = sky[far] * 0.55 + np.array([0.55, 0.5, 0.52]) * 0.45
    trees = 296 + 9 * np.abs(np.sin(xx / 7.5)) + art.noise(600, 800, 1.5, 5)[0:1] * 5
    near = yy > trees
    sky[near] = np.array([0.3, 0.27, 0.24]) + 0.04 * art.noise(600, 800, 1.0, 6)[near][..., None]
    return sky


def make_clouds():
    n = art.noise(600, 800, 2.6, 11) + 0.4 * art.noise(600, 800, 1.6, 12)
    xx, yy = art.grid(600, 800)
    band = np.exp(-((yy - 160) / 90) ** 2)
    a = np.clip((n * 1.6 + 0.1) * band, 0, 0.85)
    out = np.zeros(art.pixel_shape(600, 800, 4), np.float32)
    lit = np.clip(0.5 - n * 0.4, 0, 1)
    out[..., 0] = 1.0
    out[..., 1] = 0.88 + 0.08 * lit
    out[..., 2] = 0.74 + 0.16 * lit
    out[..., 3] = a
    return out


# ---------------------------------------------------------------- room

def wall_and_floor():
    xx, yy = art.grid(600, 800)
    n = art.noise(600, 800, 2.6, 21)
    fine = art.noise(600, 800, 1.2, 22)
    plaster = art.ramp(0.5 + n * 0.2 + fine * 0.07, ["#3a261a", "#634830", "#8a6a48", "#b09068"])
    # stones showing through the plaster where it has flaked
    stones = (n > 0.45)
    bx = (xx + (np.floor(yy / 26) % 2) * 20) % 40
    by = yy % 26
    seam = (bx < 2) | (by < 2)
    stone = art.ramp(0.45 + fine * 0.3, ["#5a4a3a", "#7a6a56", "#948470"])
    stone[seam] *= 0.55
    plaster[stones] = stone[stones]
    # light falloff from the window
    lightness = np.clip(1.25 - np.hypot(xx - 150, yy - 200) / 700, 0.45, 1.2)
    wall = plaster * lightness[..., None]
    # floor boards in perspective
    dy = np.maximum(yy - HORIZON, 1)
    across = (xx - 400) / dy * 160
    along = 24000 / dy
    boards = art.planks(across, along, 23, ["#24140a", "#3e2412", "#5e3a1e", "#7c5230", "#9a6c40"], board=44)
    depth = np.clip((yy - FLOOR_Y) / 195, 0, 1)
    boards *= (0.55 + 0.45 * depth)[..., None] * np.clip(1.2 - np.abs(xx - 330) / 900, 0.5, 1)[..., None]
    img = np.where((yy >= FLOOR_Y)[..., None], boards, wall)
    alpha = np.ones(art.pixel_shape(600, 800), np.float32)
    alpha[window_mask(xx, yy)] = 0
    return np.concatenate([img, alpha[..., None]], axis=2)


def beam(s):
    xx, yy = art.grid(36, 800)
    wood = art.planks(yy * 0 + 10, xx, 31, WOOD, board=400, gap=0)
    s.image(art.png_bytes(wood), 0, 0, 800, 36)
    s.fill(rect(0, 0, 800, 36), "url(#%s)" % s.linear([(0, "#000000", 0.1), (70, "#000000", 0.35),
                                                        (100, "#000000", 0.7)], 0, 0, 0, 100))
    s.line("M0,35 H800", "#1a0c04", 2)
    s.line("M0,33 H800", RIM, 1, 0.35)
    s.shadow(400, 40, 420, 10, 0.5)
    for x in (220, 545):
        s.shape(rect(x - 11, 30, 22, 12, 2), WOOD[1], 0.5)


def window(s):
    l, t, r, b = WIN
    cx, rad = (l + r) / 2, (r - l) / 2
    opening = "M%s,%s V%s A%s,%s 0 0,1 %s,%s V%s Z" % (l, b, t + rad, rad, rad, r, t + rad, b)
    s.fill(opening, "#ffe0a8", 0.06)
    # lead lattice
    cid = s.clip(opening)
    lat = ""
    for k in range(-8, 12):
        x0 = l + k * 26
        lat += "M%s,%s L%s,%s " % (x0, t, x0 + 250, t + 250)
        lat += "M%s,%s L%s,%s " % (x0 + 250, t, x0, t + 250)
    s.add('<g clip-path="url(#%s)">' % cid)
    s.line(lat, "#2a1c10", 1.3, 0.85)
    s.line("M%s,%s V%s M%s,%s H%s" % (cx, t, b, l, t + 120, r), "#3a2614", 5)
    s.line("M%s,%s V%s" % (cx - 1.5, t, b), RIM, 1, 0.6)
    s.add("</g>")
    # stone surround
    for i in range(9):
        a0 = math.radians(180 + i * 20)
        a1 = math.radians(180 + (i + 1) * 20)
        ro = rad + 16
        pts = [(cx + rad * math.cos(a0), t + rad + rad * math.sin(a0)),
               (cx + ro * math.cos(a0), t + rad + ro * math.sin(a0)),
               (cx + ro * math.cos(a1), t + rad + ro * math.sin(a1)),
               (cx + rad * math.cos(a1), t + rad + rad * math.sin(a1))]
        s.shape(poly(pts), shade("#9a8a72", 0.08 * (i % 3) - 0.05), 0.35, rim=0.8)
    for y in range(int(t + rad), b, 26):
        for x, w in ((l - 16, 16), (r, 16)):
            s.shape(rect(x, y, w, min(26, b - y)), shade("#8a7a64", 0.06 * ((y // 26) % 3) - 0.05), 0.35,
                    rim=0.8 if x < l else 0.3)
    # deep sill seen from above
    s.shape(poly([(l - 20, b), (r + 20, b), (r + 30, b + 16), (l - 30, b + 16)]), "#a8967a", 0.25, rim=0.9)
    s.shape(rect(l - 30, b + 16, r - l + 60, 8), "#6e604c", 0.4, rim=0.2)
    s.shadow(cx, b + 30, 90, 8, 0.45)


def beam_of_light(s):
    g = s.linear([(0, SUN, 0.32), (60, SUN, 0.12), (100, SUN, 0)], 0, 0, 100, 100)
    s.fill(poly([(WIN[0], WIN[1] + 70), (WIN[2], WIN[1] + 20), (520, 560), (250, 600), (160, 600)]),
           "url(#%s)" % g)
    # the window's own patch of sun on the floor, with mullion shadows
    s.open(330, 470, 0, 1, 1)
    patch = poly([(-90, -35), (40, -35), (100, 40), (-30, 40)])
    s.fill(patch, SUN, 0.2)
    s.line("M-25,-35 L35,40 M-60,0 L70,0", "#1a0c04", 4, 0.15)
    s.close()


BOOKS = ["#6a2a20", "#2e4a3a", "#5a4a28", "#3a3450", "#7a5a30", "#4a2a30", "#36503e", "#6e3c22"]


def bookshelf(s):
    x0, x1, top, base = 565, 780, 92, 408
    s.shadow((x0 + x1) / 2, base, 130, 10, 0.6)
    s.shape(rect(x0, top, x1 - x0, base - top), WOOD[2], 0.5, rim=0.9)
    s.fill(rect(x0 + 10, top + 14, x1 - x0 - 20, base - top - 24), "#1e1008")
    shelves = [166, 238, 308, 378]
    for i, y in enumerate(shelves):
        s.fill(rect(x0 + 10, y - 68, x1 - x0 - 20, 68), "url(#%s)" % s.linear(
            [(0, "#000000", 0.55), (100, "#000000", 0)], 0, 0, 0, 100))
        if i == 0:
            put(s, x0 + 22, y, props.candle, 30, 7, "#d0c094")
            props.book_row(s, x0 + 48, y, 4, BOOKS, 11, 40, 56)
            put(s, x0 + 110, y, props.jar, 22, 26, "#b8c0a0", lid=WOOD[1], content="#6a4a2a")
            props.book_row(s, x0 + 150, y, 4, BOOKS, 15, 44, 58, lean_last=False)
        elif i == 1:
            props.book_row(s, x0 + 12, y, 6, BOOKS, 12, 44, 58)
            put(s, x0 + 106, y - 4, props.book_lying, 48, 8, 5, "#4a3a5a")
            put(s, x0 + 106, y - 17, props.book_lying, 40, 7, 5, "#6a3a22")
            put(s, x0 + 192, y, props.jar, 18, 24, "#9a7a52", lid=WOOD[1], glass=False)
        elif i == 2:
            put(s, x0 + 22, y, props.bottle, 40, "#4a5a3a", kind="apothecary", label="#c8b890")
            put(s, x0 + 82, y, props.flask_round, 11, 10, "#b0b8a0", liquid="#6a3a5a", opacity=0.8)
            props.book_row(s, x0 + 98, y, 5, BOOKS, 13, 46, 58)
            put(s, x0 + 44, y, props.jar, 16, 18, "#c0c4a8", lid=BRASS[1], content="#8a5a2a")
        else:
            props.book_row(s, x0 + 14, y, 5, BOOKS, 14, 50, 58)
            put(s, x0 + 120, y, props.crate, 50, 34, WOOD[3])
            put(s, x0 + 178, y, props.pot, 30, 34, "#7a5a44")
        s.shape(rect(x0 + 6, y, x1 - x0 - 12, 9), WOOD[3], 0.4, rim=0.9)
        s.shadow((x0 + x1) / 2, y + 12, 100, 4, 0.5)
    s.shape(rect(x0, top, 12, base - top), WOOD[3], 0.45, rim=0.9)
    s.shape(rect(x1 - 12, top, 12, base - top), WOOD[2], 0.55, rim=0.3)
    s.shape(rect(x0 - 6, top - 8, x1 - x0 + 12, 12, 2), WOOD[3], 0.45, rim=1.0)
    # on top: boxes, rolled charts, a stuffed crow
    t = top - 8
    put(s, 598, t, props.crate, 46, 30, "#5a3c22")
    put(s, 598, t - 30, props.book_lying, 40, 8, 6, "#3a3450")
    put(s, 650, t - 8, props.scroll_rolled, 56, 7, "#c0a878", "#3a4a5a", rot=-4)
    put(s, 655, t - 22, props.scroll_rolled, 50, 6, "#b8a070", "#6a2a20", rot=3)
    put(s, 762, t, props.pot, 26, 30, "#5a4a3a")


def wall_notes(s):
    rnd = random.Random(21)
    for x, y, r, w, h in ((235, 52, 6, 34, 44), (416, 164, -5, 30, 24), (516, 170, 3, 26, 36)):
        s.open(x, y, r)
        s.shadow(3, 4, w * 0.6, h * 0.6, 0.3)
        s.shape(rect(-w / 2, -h / 2, w, h), "#c4b08a", 0.3, rim=0.6, sw=1.0)
        for k in range(int(h // 7)):
            s.line("M%s,%s h%s" % (fmt(-w / 2 + 4), fmt(-h / 2 + 6 + k * 6), fmt(rnd.uniform(w * 0.4, w - 8))),
                   "#6a5438", 0.8, 0.6)
        s.shape(ellipse(0, -h / 2 + 3, 2, 2), "#7a2a20", 0.3, sw=0.8)
        s.close()


def broom(s):
    s.open(528, 404, 8)
    s.shadow(0, 0, 22, 5, 0.5)
    s.shape(rect(-3, -190, 6, 170, 3), WOOD[3], 0.5, kind="cyl")
    s.shape(smooth([(-8, -40), (8, -40), (18, 0), (-18, 0)], t=0.2), "#8a7040", 0.5, kind="cyl")
    for k in range(9):
        s.line("M%s,-34 L%s,-1" % (fmt(-6 + k * 1.5), fmt(-16 + k * 4)), "#5a4424", 0.8, 0.8)
    s.shape(rect(-9, -44, 18, 6, 2), "#6a3020", 0.4, sw=1.0)
    s.close()


def lamp(s):
    s.line("M448,36 L448,60", IRON[1], 1.6)
    s.open(448, 60)
    s.shape("M-10,0 L10,0 L7,-6 L-7,-6 Z", IRON[2], 0.4, sw=1.0)
    s.shape(smooth([(-14, 0), (14, 0), (12, 22), (0, 30), (-12, 22)], t=0.3), BRASS[1], 0.5, kind="sphere")
    s.shape(ellipse(0, 0, 14, 3), BRASS[2], 0.3, sw=1.0)
    s.close()


def wall_shelf(s):
    y = 208
    s.shadow(385, y + 14, 150, 8, 0.55)
    for x in (275, 495):
        s.shape(poly([(x - 4, y), (x + 4, y), (x + 4, y + 28), (x - 4, y + 10)]), WOOD[1], 0.4)
    s.open(262, y)
    props.bottle(s, 58, "#3a4a2c", neck=0.42, label="#b8a882")
    s.close()
    s.open(290, y)
    props.jar(s, 26, 30, "#c0c8a8", lid="#5a3a1e", content="#8a6a3a")
    s.close()
    put(s, 312, y, props.bottle, 30, "#3a3020", kind="apothecary")
    put(s, 350, y, props.jar, 16, 18, "#a88a62", lid=WOOD[1], glass=False)
    put(s, 430, y, props.bottle, 34, "#34402a", kind="apothecary")
    put(s, 470, y, props.flask_round, 9, 12, "#a8b4a0", liquid="#7a3a2a", opacity=0.8)
    s.open(372, y)
    props.bottle(s, 44, "#5a3020", kind="apothecary")
    s.close()
    s.open(394, y)
    props.bottle(s, 36, "#2c3a48", kind="apothecary", label="#c0b08a")
    s.close()
    s.open(412, y)
    props.jar(s, 24, 22, "#8a6a4a", lid=WOOD[1], glass=False)
    s.close()
    s.open(488, y)
    props.bottle(s, 52, "#4a2a1c", neck=0.4)
    s.close()
    s.open(506, y)
    props.jar(s, 18, 20, "#c8ccb0", lid=BRASS[1], content="#4a5a2a")
    s.close()
    s.shape(rect(240, y, 290, 8, 1.5), WOOD[3], 0.45, rim=0.9)


def chart(s):
    s.open(322, 92, -3)
    s.shadow(4, 6, 62, 56, 0.35)
    s.shape(poly([(-52, -48), (50, -50), (54, 46), (-50, 50)]), "#c8b48a", 0.35, rim=0.7)
    s.add('<path d="%s" fill="none" stroke="#7a6040" stroke-width="1"/>' % ellipse(0, 0, 38, 38))
    s.add('<path d="%s" fill="none" stroke="#7a6040" stroke-width="0.8"/>' % ellipse(0, 0, 26, 26))
    for k in range(12):
        a = math.radians(k * 30)
        s.line("M%s,%s L%s,%s" % (fmt(26 * math.cos(a)), fmt(26 * math.sin(a)), fmt(38 * math.cos(a)),
                                  fmt(38 * math.sin(a))), "#7a6040", 0.8)
    rnd = random.Random(3)
    for _ in range(26):
        x, y = rnd.uniform(-34, 34), rnd.uniform(-34, 34)
        if x * x + y * y < 34 * 34:
            s.fill(ellipse(x, y, 1.2, 1.2), "#5a4024")
    s.line("M-20,-10 L-6,-18 L8,-8 L18,-16", "#5a4024", 0.7, 0.8)
    for c in ((-48, -44), (46, -46), (48, 42), (-46, 46)):
        s.shape(ellipse(c[0], c[1], 2.5, 2.5), BRASS[2], 0.3, sw=0.8)
    s.close()


def astrolabe_plate(s):
    s.open(470, 104, 0)
    s.shadow(5, 6, 44, 44, 0.4)
    s.shape(ellipse(0, 0, 38, 38), BRASS[1], 0.5, kind="sphere", gloss=0.3)
    s.shape(ellipse(0, 0, 31, 31), BRASS[2], 0.4, kind="sphere", gloss=0.3, sw=1.0)
    for k in range(24):
        a = math.radians(k * 15)
        s.line("M%s,%s L%s,%s" % (fmt(27 * math.cos(a)), fmt(27 * math.sin(a)), fmt(31 * math.cos(a)),
                                  fmt(31 * math.sin(a))), "#4e3308", 0.8)
    s.add('<path d="%s" fill="none" stroke="#4e3308" stroke-width="1"/>' % ellipse(0, 6, 20, 14))
    s.add('<path d="%s" fill="none" stroke="#4e3308" stroke-width="1"/>' % ellipse(0, -4, 12, 12))
    s.line("M-30,0 L30,0 M0,-30 L0,30", "#4e3308", 1)
    s.shape(ellipse(0, -42, 6, 6), BRASS[2], 0.4, sw=1.0)
    s.close()


def desk(s):
    top, front = 318, 342
    # legs and back shadow
    s.shadow(380, 440, 200, 16, 0.6)
    s.fill(rect(228, front, 310, 90), "#140a04", 0.85)
    for x in (232, 520):
        s.shape(rect(x, front, 18, 96), WOOD[2], 0.5, kind="cyl")
    s.shape(poly([(215, top), (545, top), (552, front), (208, front)]), WOOD[3], 0.35, rim=1.0)
    s.shape(rect(208, front, 344, 22, 1.5), WOOD[2], 0.5, rim=0.8)
    for x in (300, 460):
        s.shape(rect(x - 30, front + 5, 60, 12, 2), WOOD[1], 0.4, rim=0.3, sw=1.0)
        s.shape(ellipse(x, front + 11, 3.5, 3.5), BRASS[2], 0.4, kind="sphere", sw=0.8)
    s.shadow(380, top + 6, 170, 6, 0.25)


def desk_props(s):
    top = 330
    # papers
    s.open(345, top - 2, -8)
    s.shape(rect(-30, -9, 60, 18), "#c8b48c", 0.25, rim=0.6, sw=1.0)
    s.close()
    s.open(410, top - 8)
    props.book_open(s, 88, 26, "#5a2a1c")
    s.close()
    # alembic: flask over a little burner with a tube to a receiver
    s.open(252, top)
    s.shape(rect(-16, -14, 32, 14, 2), IRON[2], 0.5, kind="cyl")
    s.shape(rect(-12, -20, 24, 6, 1), IRON[3], 0.45, sw=1.0)
    s.close()
    s.open(252, top - 20)
    props.flask_round(s, 17, 18, "#b8c8b0", liquid="#8a4a2a", opacity=0.7)
    s.close()
    s.line("M255,%s Q280,%s 306,%s" % (top - 72, top - 84, top - 40), "#2a1804", 4.5)
    s.line("M255,%s Q280,%s 306,%s" % (top - 72, top - 84, top - 40), "#c8d4c0", 2.4, 0.8)
    s.open(478, top)
    props.candle(s, 34, 7, "#dccca0")
    s.close()
    s.open(500, top)
    props.candle(s, 22, 7, "#d8c49a")
    s.close()
    s.open(465, top - 2)
    props.book_lying(s, 46, 8, 6, "#36503e")
    s.close()
    s.open(336, top + 2)
    props.jar(s, 18, 18, "#9a7a52", lid=WOOD[1], glass=False)
    s.close()
    put(s, 548, top + 4, props.book_lying, 50, 9, 7, "#4a2a30")
    put(s, 546, top - 12, props.book_lying, 44, 8, 6, "#5a4a28")
    put(s, 550, top - 26, props.book_lying, 36, 7, 5, "#2e4a3a")
    put(s, 360, top - 2, props.scroll_rolled, 40, 5, "#b8a070", "#3a4a5a", rot=8)
    put(s, 226, top + 2, props.jar, 20, 24, "#b8c0a0", lid=WOOD[1], content="#5a3a24")


def under_desk(s):
    s.open(470, 436)
    props.crate(s, 64, 42, "#6b4828")
    s.close()
    for x, y, c in ((278, 414, "#8a6a44"), (300, 410, "#7a5a3a"), (318, 416, "#9a7a4a")):
        s.open(x, y, (x - 300) * 0.8)
        s.shape(rect(-3, -2, 6, 14, 2), "#c8b890", 0.4, kind="cyl", sw=1.0)
        s.shape("M-12,0 Q-10,-12 0,-13 Q10,-12 12,0 Z", c, 0.5, kind="sphere")
        s.close()
    s.open(400, 438)
    props.bottle(s, 46, "#2c3a2a", neck=0.38)
    s.close()
    s.open(420, 436)
    props.bottle(s, 38, "#4a2e1e", kind="apothecary")
    s.close()


def cauldron(s):
    cx, base = 140, 472
    s.shadow(cx, base + 2, 78, 12, 0.7)
    for dx in (-44, 44, 8):
        s.line("M%s,%s L%s,%s" % (cx + dx * 0.7, base - 80, cx + dx, base), "#1a1410", 5)
    s.shape(smooth([(cx - 50, base - 76), (cx - 56, base - 40), (cx - 40, base - 12), (cx, base - 6),
                    (cx + 40, base - 12), (cx + 56, base - 40), (cx + 50, base - 76)], closed=False, t=0.45)
            + " Z", IRON[2], 0.6, kind="sphere", gloss=0.25)
    s.shape(ellipse(cx, base - 76, 50, 10), IRON[3], 0.3, rim=1.0)
    s.fill(ellipse(cx, base - 75, 44, 7), "#3a4424")
    s.fill(ellipse(cx - 8, base - 76, 18, 3), "#5a6a34", 0.7)
    for bx, br in ((cx + 14, 3), (cx - 22, 2.2), (cx + 2, 2)):
        s.add('<path d="%s" fill="none" stroke="#8a9a54" stroke-width="0.8" opacity="0.8"/>'
              % ellipse(bx, base - 76, br, br * 0.6))
    for side in (-1, 1):
        s.shape(ellipse(cx + side * 54, base - 62, 6, 8), IRON[1], 0.4, sw=1.2)
    s.open(cx + 56, base + 4)
    props.crate(s, 48, 30, "#5a3c22")
    s.close()


def rug(s):
    d = poly([(250, 455), (620, 455), (700, 580), (180, 580)])
    s.shadow(440, 520, 270, 70, 0.35)
    s.shape(d, "#6a2a22", 0.3, rim=0.6)
    s.add('<path d="%s" fill="none" stroke="#a0783a" stroke-width="5" opacity="0.75"/>' %
          poly([(264, 462), (606, 462), (678, 572), (202, 572)]))
    s.add('<path d="%s" fill="#2e3a4a" opacity="0.8"/>' % poly([(440, 478), (540, 515), (440, 555), (340, 515)]))
    s.add('<path d="%s" fill="#b08a42" opacity="0.6"/>' % poly([(440, 492), (500, 515), (440, 540), (380, 515)]))
    for k in range(30):
        x = 254 + k * 12.4
        s.line("M%s,455 l-1,-5" % fmt(x), "#a0783a", 1.2, 0.7)
    s.fill(d, "url(#%s)" % s.linear([(0, "#ffe0a0", 0.18), (50, "#000000", 0), (100, "#000000", 0.35)],
                                   0, 0, 100, 0))


def floor_clutter(s):
    rnd = random.Random(9)
    for x, y, r in ((240, 452, -12), (600, 470, 18), (520, 578, 6)):
        s.open(x, y, r)
        s.shape(rect(-24, -16, 48, 32), "#c8b48c", 0.25, rim=0.5, sw=1.0)
        for k in range(4):
            s.line("M-18,%s h%s" % (-8 + k * 6, rnd.uniform(20, 34)), "#7a6448", 0.8, 0.6)
        s.close()
    s.open(735, 470)
    props.crate(s, 76, 56, "#6b4828")
    s.close()
    s.open(712, 416)
    props.bottle(s, 40, "#3a2c20", neck=0.4)
    s.close()
    s.open(756, 416)
    props.pot(s, 30, 28, "#6a4a34")
    s.close()
    put(s, 372, 472, props.book_lying, 64, 11, 8, "#3a3450", rot=-4)
    put(s, 370, 452, props.book_lying, 54, 10, 7, "#5a4a28", rot=3)
    put(s, 560, 496, props.scroll_rolled, 60, 8, "#c8b084", "#3a4a5a", rot=20)
    for k, (x, y) in enumerate(((42, 470), (58, 462), (50, 452))):
        s.open(x, y, 0)
        s.shape(rect(-26, -7, 52, 14, 6), "#5a3c22", 0.5, kind="cyl")
        s.shape(ellipse(26, 0, 5, 7), "#a07850", 0.35, sw=1.0)
        s.line("M22,-2 a3,3 0 1,0 4,3", "#6a4a2a", 0.8)
        s.close()
    s.open(60, 440)
    props.book_lying(s, 70, 12, 8, "#3a3450")
    s.close()
    s.open(64, 420)
    props.book_lying(s, 60, 10, 7, "#6a2a20")
    s.close()
    # sack leaning against the wall by the cauldron
    s.open(250, 410)
    s.shadow(0, 0, 30, 6, 0.6)
    s.shape(smooth([(-24, 0), (-26, -30), (-14, -48), (-4, -56), (6, -50), (20, -40), (26, -10), (22, 0)], t=0.4),
            "#8a7654", 0.55, kind="sphere", gloss=0.2)
    s.line("M-10,-44 q8,4 16,-2", "#4a3a24", 1.4)
    s.close()


def hanging(s):
    for x, l, seed, c in ((300, 70, 1, "#6a7438"), (342, 56, 2, "#7a6a3a"), (395, 66, 3, "#5a6a34"),
                          (640, 60, 4, "#7a5a3a"), (690, 48, 5, "#6a7a3c")):
        s.open(x, 34)
        props.hanging_herbs(s, l, c, seed)
        s.close()
    s.open(770, 36)
    props.cobweb(s, 40, 0.3)
    s.close()
    s.open(565, 38, 90)
    props.cobweb(s, 26, 0.25)
    s.close()


def post(s):
    s.shape(rect(534, 36, 24, FLOOR_Y - 36), WOOD[2], 0.5, kind="cyl", gloss=0.2)
    s.shadow(546, FLOOR_Y, 24, 5, 0.5)


def shading(s):
    s.fill(rect(0, FLOOR_Y - 30, 800, 36), "url(#%s)" % s.linear([(0, "#000000", 0), (80, "#000000", 0.35),
                                                                   (100, "#000000", 0.1)], 0, 0, 0, 100))
    s.fill(rect(0, 0, 800, 600), "url(#%s)" % s.linear([(0, "#ffb060", 0.08), (50, "#ffb060", 0),
                                                         (100, "#100818", 0.25)], 0, 0, 100, 0))


def make_room():
    s = sc.svg()
    s.image(art.png_bytes(wall_and_floor()))
    shading_wall = s.linear([(0, "#000000", 0), (100, "#000000", 0.45)], 0, 0, 0, 100)
    s.fill(rect(0, FLOOR_Y - 120, 800, 120), "url(#%s)" % shading_wall, 0.4)
    window(s)
    post(s)
    chart(s)
    astrolabe_plate(s)
    wall_notes(s)
    bookshelf(s)
    broom(s)
    wall_shelf(s)
    cauldron(s)
    rug(s)
    desk(s)
    under_desk(s)
    desk_props(s)
    floor_clutter(s)
    beam(s)
    hanging(s)
    lamp(s)
    beam_of_light(s)
    shading(s)
    return s


sc.layer("sky", make_sky, jpeg=True)
sc.layer("clouds", make_clouds, speed=0.0003)
sc.layer("room", make_room, lit=True)


# ---------------------------------------------------------------- objects

def nail_and_string(draw, string=14):
    def f(s):
        s.line("M0,%s L0,%s" % (-string - 20, -18), "#6a5030", 1.0)
        s.shape(ellipse(0, -string - 21, 2.2, 2.2), IRON[3], 0.4, sw=0.8)
        draw(s)
    return f


def on_nail(draw):
    """A horseshoe hung points up (the piece is turned half round) on a nail between its arms."""
    def f(s):
        draw(s)
        s.shape(ellipse(0, 14, 2.4, 2.4), IRON[3], 0.4, sw=0.8)
    return f


def on_peg(draw):
    """The amulet's cord looped over a peg in the post."""
    def f(s):
        draw(s)
        s.shape(ellipse(0, -28, 3, 2.4), WOOD[1], 0.4, sw=0.8)
    return f


def hung_key(metal, length):
    return nail_and_string(lambda s: (s.open(0, 0, 84), finds.key(s, metal, length), s.close()))


def flask(glass, liquid):
    return lambda s: (s.open(0, 30), props.flask_round(s, 15, 16, glass, liquid=liquid, opacity=0.88), s.close())


# Look-alikes first, so the listed things and the front pieces are drawn over them: each another thing in
# its find's colours or outline, never a second of the same name.
def hung(draw, top, peg=True):
    """draw(s) hanging on a cord from a peg at (0, top)."""
    def f(s):
        s.line("M0,%s L0,%s" % (fmt(top), fmt(top + 12)), "#6a5030", 1.0)
        if peg:
            s.shape(ellipse(0, top, 2.2, 2.2), IRON[3], 0.4, sw=0.8)
        draw(s)
    return f


sc.decoy("obj_hourglass", 206, 297, lambda s: fst.spool(s, WOOD[2], "#b08a4e"), scale=0.7)
sc.decoy("obj_quill", 214, 512, lambda s: fg.feather(s, "#b8aa8e", 84), rot=28, flip=True)
sc.decoy("obj_spectacles", 640, 220, toned(lambda s: fst.lens(s, BRASS[2], "#8a8e84"), 0.65), scale=0.8)
sc.decoy("obj_bell", 160, 311, toned(lambda s: fc.snuffer(s, BRASS[2], WOOD[2]), 0.8), scale=0.7, rot=180)
sc.decoy("obj_flask", 612, 284, toned(lambda s: fst.crystal_orb(s, "#8aa080", WOOD[2]), 1.1), scale=0.7)
sc.decoy("obj_mortar", 322, 440, lambda s: fst.bowl(s, "#8c8478", "#5a5248"), scale=0.8)
sc.decoy("obj_skull", 642, 70, toned(lambda s: fc.jug(s, "#d0c0a0"), 0.42), scale=0.6)
sc.decoy("obj_candle", 582, 142, toned(lambda s: fc.skittle(s, "#e2d4ae", BRASS[2]), 0.33, warm=0.1), scale=0.6)
sc.decoy("obj_crystalball", 122, 296, toned(lambda s: fst.planet_ball(s, "#8a78a8", BRASS[2]), 0.9), scale=0.6)
sc.decoy("obj_owl", 770, 220, toned(lambda s: fc.toy_horse(s, "#8a5a32", "#3a2418"), 0.78), scale=0.6)
sc.decoy("obj_key", 508, 150, toned(hung(lambda s: (s.open(0, 4, 84), fc.brass_spoon(s, BRASS[2], WOOD[2]), s.close()), -52),
         1.0, 0.4), scale=0.75, reach=70)
sc.decoy("obj_horseshoe", 246, 238, toned(hung(lambda s: fc.shackle(s, "#6a6058"), -30), 0.6), scale=0.7)
sc.decoy("obj_pocketwatch", 546, 334, toned(hung(fst.plumb_bob, -50), 1.45, 0.35), scale=0.6)
sc.decoy("obj_dagger", 168, 452, lambda s: fc.hammer(s, "#6e706c", "#4a261a"), rot=92, scale=0.8)
sc.decoy("obj_frog", 394, 470, lambda s: fg.pear(s, "#6f7d3a"), scale=0.75, rot=80)
sc.decoy("obj_toadstool", 232, 432, toned(lambda s: fk.apple(s, "#8a3020"), 1.45, 0.5), scale=0.7)
sc.decoy("obj_magnifier", 614, 230, toned(lambda s: fst.hand_mirror(s, BRASS[2], "#6a7268"), 0.6), scale=0.6, rot=-20)
sc.decoy("obj_scroll", 282, 470, lambda s: fk.rolling_pin(s, "#b8a070"), rot=10, scale=0.75)
sc.decoy("obj_compass", 598, 364, toned(fc.brass_tin, 0.6), scale=0.6)
sc.decoy("obj_ring", 388, 200, toned(lambda s: fst.acorn_finial(s, BRASS[3]), 0.68), scale=0.5)
sc.decoy("obj_moth", 432, 160, lambda s: fg.butterfly(s, "#6a5a48", "#3a2a1a"), rot=24, scale=0.6)
sc.decoy("obj_inkwell", 226, 318, lambda s: props.bottle(s, 28, "#2a2e30", kind="apothecary", cork=IRON[3]), reach=40)
sc.decoy("obj_seal", 524, 191, lambda s: fk.pepper_mill(s, WOOD[3], BRASS[2]), scale=0.7)
sc.decoy("obj_beetle", 520, 452, lambda s: fc.stone(s, "#2e3a2c"), scale=0.7)
sc.decoy("obj_bat", 282, 56, hung(lambda s: fh.coin_purse(s, "#3a3032"), -36, peg=False), scale=0.6, reach=60)
sc.decoy("obj_amulet", 418, 246, toned(hung(lambda s: fst.crescent(s, BRASS[2]), -46, peg=False), 0.58), scale=0.6, reach=60)

sc.hidden("obj_hourglass", "Hourglass", 296, 292, toned(finds.hourglass, 1.0, 0.12), score=40)
sc.hidden("obj_quill", "Feather Quill", 452, 322, toned(lambda s: finds.quill(s, "#cfc2a6", "#857056", 96), 0.5),
          rot=-28, score=50)
sc.hidden("obj_spectacles", "Spectacles", 404, 316, toned(finds.spectacles, 0.65), rot=-6, scale=0.95, score=55)
sc.hidden("obj_bell", "Brass Bell", 528, 300, toned(finds.hand_bell, 0.8, 0.12), scale=0.9, score=40)
sc.hidden("obj_flask", "Potion Flask", 330, 179, toned(flask("#9ab090", "#4a6a2a"), 0.75), score=45)
sc.hidden("obj_mortar", "Mortar and Pestle", 450, 186, toned(finds.mortar, 0.88), scale=0.8, score=40)
sc.hidden("obj_skull", "Skull", 724, 214, toned(finds.skull, 0.4), scale=0.85, score=45)
sc.hidden("obj_candle", "Candle", 700, 141, toned(finds.candle_object, 0.6), scale=0.75, score=45)
sc.hidden("obj_crystalball", "Crystal Ball", 752, 282, toned(finds.crystal_ball, 0.4), scale=0.8, score=40)
sc.hidden("obj_owl", "Owl Figurine", 715, 62, toned(finds.owl_figure, 0.78), scale=0.75, score=50)
sc.hidden("obj_key", "Brass Key", 226, 184, toned(hung_key(BRASS[2], 62), 1.0, 0.45), score=55, reach=60)
sc.hidden("obj_horseshoe", "Horseshoe", 546, 104, toned(on_nail(finds.horseshoe), 0.9), rot=180, scale=0.85, score=45)
sc.hidden("obj_pocketwatch", "Pocket Watch", 274, 262, finds.pocket_watch, scale=0.8, score=50)
sc.hidden("obj_dagger", "Dagger", 615, 302, toned(lambda s: finds.dagger(s, "#8a8c88", "#4a261a", BRASS[2], 84),
                                                  0.75), rot=4, scale=0.9, score=50)
sc.hidden("obj_frog", "Frog", 112, 392, finds.frog, scale=0.85, score=55)
sc.hidden("obj_toadstool", "Toadstool", 300, 400, toned(finds.toadstool, 1.0, 0.22), scale=0.85, score=50)
sc.hidden("obj_magnifier", "Magnifying Glass", 470, 470, toned(finds.magnifier, 0.92), rot=-20, score=40)
sc.hidden("obj_scroll", "Scroll", 640, 448, toned(lambda s: finds.scroll(s, "#c8b084", "#6a2a20", 80), 0.7),
          rot=-8, score=45)
sc.hidden("obj_compass", "Compass", 210, 470, finds.compass, score=45)
sc.hidden("obj_ring", "Gold Ring", 254, 338, toned(finds.ring, 1.0, 0.15), score=60)
sc.hidden("obj_moth", "Moth", 228, 96, finds.moth, rot=-18, scale=0.9, score=55)
sc.hidden("obj_inkwell", "Inkwell", 438, 316, lambda s: fst.inkwell(s, "#2c3438", BRASS[2]), score=45)
sc.hidden("obj_seal", "Wax Seal", 366, 304, toned(fs.wax_seal, 0.95, 0.15), scale=0.9, score=50)
sc.hidden("obj_beetle", "Beetle", 336, 474, fs.beetle, rot=30, score=55)
sc.hidden("obj_bat", "Bat", 604, 56, fs.bat, score=55)
sc.hidden("obj_amulet", "Amulet", 546, 250, toned(on_peg(fs.amulet), 0.9), score=50)


# ---------------------------------------------------------------- front pieces

def curtain(s):
    """The left curtain with a rope tie-back and tassel."""
    folds = [(0, 0), (14, 6), (30, -2), (46, 8), (60, 2)]
    d = "M-20,-310 L64,-310 Q50,-100 40,-40 Q70,10 60,320 L-20,320 Z"
    s.shape(d, "#5a1e20", 0.5, kind="flat", rim=0.9)
    for x, o in folds[1:]:
        s.line("M%s,-300 Q%s,-120 %s,-40 Q%s,100 %s,310" % (x, x - 6 + o, x - 10, x + 12, x + 4),
               "#2a0a0c", 5, 0.45)
        s.line("M%s,-300 Q%s,-120 %s,-40 Q%s,100 %s,310" % (x + 4, x - 2 + o, x - 6, x + 16, x + 8),
               "#c06a5a", 1.5, 0.35)
    s.line("M-14,-46 Q16,-56 38,-42", "#2a1804", 6.5)
    s.line("M-14,-46 Q16,-56 38,-42", "#a07a36", 4.2)
    for k in range(6):
        s.line("M%s,%s l4,-3" % (fmt(-10 + k * 9), fmt(-50 + abs(k - 3) * 1.5)), "#5a3a14", 1.0, 0.8)
    s.line("M38,-42 Q42,-26 40,-10", "#2a1804", 3.6)
    s.line("M38,-42 Q42,-26 40,-10", "#a07a36", 2)
    s.shape(ellipse(40, -8, 5, 5), "#a07a36", 0.45, kind="sphere", sw=1.0)
    s.shape("M36,-4 L44,-4 L48,24 L32,24 Z", "#94702e", 0.5, kind="cyl", sw=1.0)
    for k in range(6):
        s.line("M%s,-2 L%s,23" % (fmt(37 + k * 1.4), fmt(33.5 + k * 2.8)), "#5a3a14", 0.8, 0.7)
    s.shape("M-20,-310 L64,-310 L64,-296 L-20,-296 Z", shade("#5a1e20", -0.3), 0.3, rim=0.3)


def chair(s):
    s.shadow(0, 90, 90, 14, 0.55)
    for x in (-56, 56):
        s.shape(rect(x - 7, -100, 14, 196, 4), WOOD[2], 0.55, kind="cyl", gloss=0.25)
        s.shape(ellipse(x, -104, 9, 9), WOOD[3], 0.45, kind="sphere")
    s.shape(smooth([(-56, -86), (0, -100), (56, -86), (56, -60), (0, -72), (-56, -60)], t=0.3), WOOD[3], 0.5,
            rim=1.0)
    for x in (-26, 0, 26):
        s.shape(rect(x - 5, -68, 10, 70, 3), WOOD[2], 0.5, kind="cyl")
    s.shape(poly([(-70, 10), (70, 10), (80, 34), (-80, 34)]), WOOD[3], 0.4, rim=1.0)
    s.shape(rect(-80, 34, 160, 14, 2), WOOD[1], 0.5)


def front_books(s):
    props.book_lying(s, 96, 16, 10, "#2e3a4a")
    s.open(4, -26, -4)
    props.book_lying(s, 84, 14, 9, "#5a2a1c")
    s.close()
    s.open(-2, -50, 3)
    props.book_lying(s, 74, 12, 8, "#4a4a2a")
    s.close()
    s.open(14, -70)
    props.candle(s, 26, 8, "#d8c49a")
    s.close()


def herbs(length, colour, seed):
    return lambda s: (s.open(0, -length / 2), props.hanging_herbs(s, length, colour, seed), s.close())


def basket_front(s):
    props.basket(s, 64, 30, "#8a6438")


def desk_books(s):
    props.book_lying(s, 58, 10, 7, "#3a3450")
    put(s, -3, -17, props.book_lying, 48, 9, 6, "#6a3a22", rot=-3)


def book_pile(*books):
    """Books lying one on another: (width, colour) from the bottom up."""
    def f(s):
        y = 0
        for k, (w, c) in enumerate(books):
            s.open((k % 2) * 3 - 1, y, (-2, 3, -1, 2)[k % 4])
            props.book_lying(s, w, 8, 6, c)
            s.close()
            y -= 14
    return f


def standing_books(*books):
    """Books standing side by side: (width, height, colour, lean) from the left."""
    def f(s):
        x = -sum(b[0] for b in books) / 2
        for w, h, c, lean in books:
            s.open(x + w / 2, 0)
            props.book_spine(s, w, h, c, lean=lean)
            s.close()
            x += w + 0.5
    return f


def shelf_jar(w, h, colour, content=None, glass=True):
    return lambda s: props.jar(s, w, h, colour, lid=WOOD[1], content=content, glass=glass)


def bottle(h, colour, **kw):
    return lambda s: props.bottle(s, h, colour, **kw)


def paddle(s):
    """A stirring paddle leaning out of the cauldron."""
    s.shape(rect(-3, -70, 6, 80, 3), WOOD[3], 0.5, kind="cyl", gloss=0.2)
    s.shape(smooth([(-7, 8), (7, 8), (8, 34), (0, 40), (-8, 34)], t=0.3), WOOD[3], 0.5, kind="cyl")


def papers(s):
    rnd = random.Random(5)
    for k, (x, y, r) in enumerate(((0, 0, -6), (10, -4, 9))):
        s.open(x, y, r)
        s.shadow(2, 3, 26, 16, 0.3)
        s.shape(rect(-24, -15, 48, 30), "#b8a47c", 0.25, rim=0.5, sw=1.0)
        for j in range(4):
            s.line("M-18,%s h%s" % (-8 + j * 6, fmt(rnd.uniform(20, 34))), "#6a5438", 0.8, 0.6)
        s.close()


def slipper(s):
    s.shadow(0, 4, 30, 6, 0.5)
    s.shape(smooth([(-28, 2), (-26, -8), (0, -12), (22, -10), (30, -2), (24, 4), (-20, 5)], t=0.4), "#4a2a22", 0.5,
            kind="sphere", gloss=0.2)
    s.shape(smooth([(2, -11), (20, -13), (28, -4), (6, -4)], t=0.4), "#5a3a2a", 0.4, sw=1.0)


def hang(name, x, top, length, colour, seed):
    """A bundle of herbs hung from the beam at (x, top)."""
    sc.scenery(name, x, top + length / 2 + 4, herbs(length, colour, seed), reach=length / 2 + 30)


sc.scenery("Basket", 300, 440, basket_front, reach=50)
sc.scenery("Desk books", 330, 340, desk_books, reach=50)
sc.scenery("Jar", 344, 208, shelf_jar(22, 24, "#b8c0a0", "#7a5a34"), reach=40)
sc.scenery("Mortar bottle", 436, 208, bottle(40, "#3a4a2c", kind="apothecary"), reach=50)
sc.scenery("Skull jar", 708, 238, shelf_jar(24, 26, "#8a6a4a", glass=False), reach=40)
sc.scenery("Candle jar", 688, 166, shelf_jar(22, 24, "#b8c0a0", "#5a3a24"), reach=40)
sc.scenery("Shelf books", 770, 308, book_pile((44, "#3a3450"), (38, "#5a2a1c")), reach=40)
sc.scenery("Owl chart", 708, 80, lambda s: props.scroll_rolled(s, 50, 9, "#b8a070", "#6a2a20"), reach=40)
sc.scenery("Watch bottle", 266, 318, bottle(64, "#3a3020", neck=0.4), reach=70)
sc.scenery("Quill candle", 478, 334, lambda s: props.candle(s, 30, 7, "#c8b894"), reach=50)
sc.scenery("Bell books", 514, 334, book_pile((40, "#36503e"), (34, "#4a2a30")), reach=40)
sc.scenery("Paddle", 108, 392, paddle, rot=15, reach=80)
sc.scenery("Dagger books", 628, 308, standing_books((11, 44, "#3a3450", -6), (12, 40, "#5a4a28", 8)), reach=50)
sc.scenery("Chair", 640, 470, chair, reach=140)
sc.scenery("Papers", 480, 482, papers, reach=50)
sc.scenery("Slipper", 216, 488, slipper, rot=-10, reach=50)
sc.scenery("Curtain", 26, 300, curtain, reach=330)
sc.scenery("Books", 110, 520, front_books, reach=110)
sc.scenery("Herbs", 182, 56, herbs(110, "#5e6634", 8), reach=90)
hang("Key herbs", 220, 36, 150, "#5a6a34", 12)
hang("Dry herbs", 236, 36, 176, "#6a6a3a", 15)
hang("Horseshoe herbs", 560, 36, 80, "#7a6a3a", 13)
hang("Bat herbs", 594, 36, 58, "#6a7a3c", 14)
hang("Bat sage", 614, 36, 50, "#5e6a3a", 16)

if __name__ == "__main__":
    sc.main()
