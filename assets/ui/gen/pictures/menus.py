"""Main menu (painted background, four flashing layers), option, player and name panels,
high-score and credits backgrounds."""
import math
import random

from .. import scenery as sc
from ..kit import BRASS, CANDLE, OUTLINE, brass_grad, filigree_corner, frame_panel, glow, parchment, shadow
from ..logo import draw_logo
from ..registry import picture
from ..svg import Svg, circle_d, f, poly_d, rrect_d

MOON = (505, 238)
MANOR = (300, 404, 1.25)      # centre x, base y, scale
BOLTS = {0: (92, 180, 330), 1: (468, 18, 190)}   # layer: top x, top y, bottom y


def _menu_scene(s):
    sc.painterly_open(s, 800, 600, seed=41)
    sc.sky(s, 800, 600, [(0, "#08081c"), (0.3, "#17173e"), (0.52, "#2e2658"), (0.66, "#5a4070"), (0.75, "#7a5470")])
    sc.stars(s, 800, 320, seed=42, count=200)
    sc.moon_sky(s, MOON[0], MOON[1], 30, phase=0.3)
    sc.clouds(s, 800, 43, [(170, 16, 0.55), (240, 14, 0.5), (300, 10, 0.4)], color="#231f48", rim="#b0a8dc")
    sc.ridge(s, 800, 600, 345, 80, 44, "#3e3466", rough=6, sharp=True)
    sc.fog(s, 800, 350, 30, "#8a7cb0", 0.3, seed=45)
    hill = sc.ridge(s, 800, 600, 420, 30, 46, "#1c1734", rough=4)
    # the manor's hill rises under it
    s.path("M110,600 C150,470 220,405 300,400 C380,405 450,450 520,600 Z", fill="#16122a")
    sc.manor(s, MANOR[0], MANOR[1], MANOR[2], "#120e22", lit=True, seed=47, rim="#9a8ec8")
    sc.forest(s, hill, 48, "#15112a", 16, 36, density=0.1, x0=480, x1=820)
    sc.fog(s, 800, 455, 26, "#6e6294", 0.3, seed=49)
    sc.water(s, 800, 470, 540, "#2a2452", "#0f0c20", moon_x=MOON[0], seed=50)
    sc.ridge(s, 800, 600, 548, 16, 51, "#0a0814", rough=4)
    sc.grass(s, 800, 552, 52, "#0a0814", count=180, hmax=24, x1=520)
    sc.dead_tree(s, 40, 590, 380, 53, "#08060f", lean=0.15)
    sc.lantern_post(s, 170, 560, 60, "#08060f")
    sc.vignette(s, 800, 600, 0.6)
    sc.painterly_close(s, 800, 600)


@picture("HiddenObject/UI/Background/mainmenu", 800, 600, "jpg")
def mainmenu():
    """The manor on its hill under the moon; the logo top left; a button column on the right."""
    s = Svg(800, 600)
    _menu_scene(s)
    s.add('<g transform="translate(18,6) scale(1.18)">')
    draw_logo(s)
    s.add("</g>")
    # button column: plaque for the welcome line, seats for six large buttons and the toggle
    x, y, w, h = 536, 112, 248, 478
    frame_panel(s, x, y, w, h, seed=60, corner_size=44, header=200, medallion=False)
    for i in range(6):
        cy = 250 + 54 * i
        glow(s, x + w / 2, cy, 130, 26, "#000", 0.35)
    s.path(f"M{x + 30},{548} L{x + w - 30},{548}", stroke=BRASS[3], sw=1, extra='opacity="0.6"')
    return s


def _bolt(s, x0, y0, y1, seed):
    rng = random.Random(seed)
    pts = [(x0, y0)]
    x, y = x0, y0
    while y < y1:
        y += rng.uniform(12, 26)
        x += rng.uniform(-16, 16)
        pts.append((x, y))
    d = "M" + " L".join(f"{f(a)},{f(b)}" for a, b in pts)
    s.path(d, stroke="#b8b0ff", sw=9, extra=f'opacity="0.5" filter="{s.blur(6)}"')
    s.path(d, stroke="#e8e4ff", sw=3.5, extra=f'filter="{s.blur(1.2)}"')
    s.path(d, stroke="#ffffff", sw=1.5)
    if len(pts) > 3:
        bx, by = pts[2]
        br = [(bx, by)]
        for _ in range(4):
            bx += rng.uniform(4, 14) * (1 if seed % 2 else -1)
            by += rng.uniform(8, 16)
            br.append((bx, by))
        s.path(poly_d(br, closed=False), stroke="#ffffff", sw=1, extra='opacity="0.8"')


@picture("HiddenObject/UI/MainMenu/layer0", 800, 600)
def layer0():
    """Lightning over the far peaks on the left."""
    s = Svg(800, 600)
    x, y0, y1 = BOLTS[0]
    glow(s, x, 250, 240, 200, "#b8b0ff", 0.28)
    _bolt(s, x, y0, y1, 61)
    return s


@picture("HiddenObject/UI/MainMenu/layer1", 800, 600)
def layer1():
    """Lightning behind the manor's spire."""
    s = Svg(800, 600)
    x, y0, y1 = BOLTS[1]
    glow(s, x, 110, 220, 170, "#b8b0ff", 0.25)
    _bolt(s, x, y0, y1, 62)
    return s


@picture("HiddenObject/UI/MainMenu/layer2", 800, 600)
def layer2():
    """Every window of the manor flares at once."""
    s = Svg(800, 600)
    cx, base, k = MANOR
    glow(s, cx, base - 70 * k, 200 * k, 110 * k, CANDLE[2], 0.35)
    for x, y in ((cx - 84 * k, base - 85 * k), (cx - 84 * k, base - 55 * k), (cx + 72 * k, base - 115 * k),
                 (cx + 72 * k, base - 80 * k), (cx + 72 * k, base - 45 * k), (cx - 45 * k, base - 35 * k),
                 (cx - 25 * k, base - 35 * k), (cx + 15 * k, base - 35 * k), (cx + 35 * k, base - 35 * k),
                 (cx - 116 * k, base - 22 * k), (cx + 100 * k, base - 26 * k), (cx - 16 * k, base - 82 * k)):
        sc.window_light(s, x, y, 6 * k, 10 * k, 1.0)
        glow(s, x + 3 * k, y + 5 * k, 16 * k, 16 * k, CANDLE[0], 0.5)
    return s


@picture("HiddenObject/UI/MainMenu/layer3", 800, 600)
def layer3():
    """Will-o'-wisps flitting over the mere and a bright glint on the moon."""
    s = Svg(800, 600)
    rng = random.Random(63)
    for _ in range(9):
        x, y = rng.uniform(380, 760), rng.uniform(470, 535)
        glow(s, x, y, 16, 16, "#a8f0ff", 0.6)
        glow(s, x, y, 4, 4, "#ffffff", 0.9)
    glow(s, MOON[0], MOON[1], 90, 90, "#e8ecff", 0.35)
    return s


# -- panels --------------------------------------------------------------------

@picture("HiddenObject/UI/Background/options", 540, 470)
def options():
    """Options window: title plaque, two slider rows and four toggle rows (the last the language), button rail below."""
    s = Svg(540, 470)
    frame_panel(s, 8, 22, 524, 440, seed=64, header=240)
    for y in (100, 156):
        _row(s, 50, y, 440, 46)
    for y in (214, 256, 298, 340):
        _row(s, 50, y, 440, 40)
    s.path("M60,392 L480,392", stroke=BRASS[3], sw=1, extra='opacity="0.6"')
    return s


def _row(s, x, y, w, h):
    d = rrect_d(x, y, w, h, 8)
    s.path(d, fill="#000", extra='opacity="0.22"')
    s.path(d, stroke=BRASS[3], sw=0.8, extra='opacity="0.35"')


@picture("HiddenObject/UI/Background/playerselect", 560, 540)
def playerselect():
    """Player choice: title plaque, a well for the ten name slots, a rail for the buttons."""
    s = Svg(560, 540)
    frame_panel(s, 8, 22, 544, 510, seed=65, header=260)
    well = rrect_d(110, 88, 340, 372, 12)
    s.path(well, fill="#000", extra='opacity="0.25"')
    s.path(well, stroke=BRASS[3], sw=1, extra='opacity="0.45"')
    s.path("M60,476 L500,476", stroke=BRASS[3], sw=1, extra='opacity="0.6"')
    return s


@picture("HiddenObject/UI/Background/namedialog", 480, 260)
def namedialog():
    """Name entry: title plaque, a seat for the 320 px text field, room for two buttons."""
    s = Svg(480, 260)
    frame_panel(s, 8, 22, 464, 230, seed=66, header=220, corner_size=48)
    glow(s, 240, 118, 190, 30, "#000", 0.35)
    return s


# -- high scores and credits ------------------------------------------------------

@picture("HiddenObject/UI/Background/highscores", 800, 600, "jpg")
def highscores():
    """A study by candlelight: the score roll on the left, the player's rank card on the right."""
    s = Svg(800, 600)
    s.add('<rect width="800" height="600" fill="#22140c"/>')
    s.texture("wood", 0, 0, 800, 600, 70, dark=0.55, light=0.2, scale=2.0)
    glow(s, 420, 300, 500, 360, "#4a3470", 0.3)
    sc.vignette(s, 800, 600, 0.8)
    _candle_stand(s, 760, 520)
    _candle_stand(s, 40, 540)
    # the roll: headings at y 117, rows from y 165 every 32
    roll = rrect_d(66, 84, 424, 420, 6)
    shadow(s, roll, 0, 8, 10, 0.75)
    parchment(s, roll, 66, 84, 424, 420, 71, burn=0.7)
    for y in (84, 504):
        rod = rrect_d(54, y - 10, 448, 20, 10)
        s.path(rod, fill=s.lin([(0, "#8a5a2a"), (0.5, "#5a3414"), (1, "#2a160a")], 0, 0, 0, 1), stroke=OUTLINE, sw=1.5)
        for x in (54, 502):
            s.add(f'<circle cx="{x}" cy="{y}" r="12" fill="{brass_grad(s, y - 12, y + 12)}" stroke="{OUTLINE}" stroke-width="1.4"/>')
    s.path("M92,156 L464,156", stroke="#6a4a26", sw=1.5, extra='opacity="0.7"')
    for k in range(10):
        y = 165 + 32 * k + 30
        s.path(f"M96,{y} L460,{y}", stroke="#8a6a3a", sw=0.7, extra='opacity="0.35"')
    s.path("M326,150 L326,490", stroke="#6a4a26", sw=0.8, extra='opacity="0.45"')
    # the rank card: heading at (550, 117), texts at y 261-309, rank figure at (615, 309)
    card = rrect_d(512, 96, 256, 320, 10)
    shadow(s, card, 0, 8, 10, 0.75)
    parchment(s, card, 512, 96, 256, 320, 72, burn=0.6)
    s.path(rrect_d(520, 104, 240, 304, 6), stroke="#7a5a30", sw=1.2, extra='opacity="0.7"')
    s.path("M540,156 L740,156", stroke="#6a4a26", sw=1.5, extra='opacity="0.7"')
    ring = circle_d(638, 346, 46)
    s.path(ring, fill="none", stroke="#7a5a30", sw=3, extra='opacity="0.55"')
    s.path(circle_d(638, 346, 52), fill="none", stroke="#7a5a30", sw=1, extra='opacity="0.45"')
    for k in range(12):
        a = k * math.pi / 6
        s.add(f'<circle cx="{f(638 + math.cos(a) * 52)}" cy="{f(346 + math.sin(a) * 52)}" r="2" fill="#7a5a30" opacity="0.6"/>')
    # wax seal on the roll's corner
    seal = circle_d(460, 470, 20)
    s.path(seal, fill=s.rad([(0, "#c04050"), (1, "#5a0a18")], 454, 464, 24), stroke="#3a0610", sw=1.2)
    s.add('<circle cx="460" cy="470" r="12" fill="none" stroke="#e07080" stroke-width="1.2" opacity="0.6"/>')
    return s


def _candle_stand(s, cx, base):
    glow(s, cx, base - 120, 140, 140, CANDLE[2], 0.35)
    s.add(f'<rect x="{cx - 9}" y="{base - 110}" width="18" height="90" rx="3" fill="#efe3c6" stroke="{OUTLINE}" stroke-width="1.2"/>')
    s.path(f"M{cx - 30},{base - 20} L{cx + 30},{base - 20} L{cx + 22},{base} L{cx - 22},{base} Z", fill=brass_grad(s, base - 20, base), stroke=OUTLINE, sw=1.3)
    s.path(f"M{cx},{base - 146} Q{cx + 10},{base - 126} {cx},{base - 112} Q{cx - 10},{base - 126} {cx},{base - 146} Z", fill=CANDLE[0], stroke=CANDLE[2], sw=0.8)
    glow(s, cx, base - 128, 22, 28, CANDLE[1], 0.7)


@picture("HiddenObject/UI/Background/credits", 800, 600, "jpg")
def credits():
    """The vale under stars, with a darkened velvet column in the middle for the scrolling text."""
    s = Svg(800, 600)
    _menu_scene(s)
    col = rrect_d(150, 30, 500, 500, 18)
    s.path(col, fill="#07050f", extra='opacity="0.72"')
    s.path(col, stroke=BRASS[3], sw=1.5, extra='opacity="0.7"')
    s.path(rrect_d(158, 38, 484, 484, 14), stroke=BRASS[3], sw=0.8, extra='opacity="0.45"')
    for x, y, sx, sy in ((158, 38, 1, 1), (642, 38, -1, 1), (158, 522, 1, -1), (642, 522, -1, -1)):
        filigree_corner(s, x, y, 56, sx, sy, width=2.2)
    return s
