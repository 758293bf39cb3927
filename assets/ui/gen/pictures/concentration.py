"""Concentration: 25 card backs that together form a stained-glass rose window, 13 card
faces (twelve pairs and the wildcard sun), the match / no-match lamps, the board and three
rebus pictures that the cards hide."""
import math
import random

from .. import icons
from .. import scenery as sc
from ..kit import (BRASS, OUTLINE, PARCH, brass_grad, filigree_corner, gem, glow, inset, moulding, parchment,
                   rivet, shadow, velvet)
from ..registry import picture
from ..svg import Svg, circle_d, f, poly_d, rrect_d

CW, CH = 85, 80                   # one cell; the 5 x 5 grid is 425 x 400, centred at (400, 270)
GX, GY = 400 - 2.5 * CW, 270 - 2.5 * CH


def _window(s, seed):
    """The rose window over the whole grid, in grid coordinates (0..425, 0..400)."""
    cx, cy = 212.5, 200
    lead = "#120c08"
    s.add('<rect x="-5" y="-5" width="435" height="410" fill="#141033"/>')
    rng = random.Random(seed)
    # corner panes: fan of indigo glass
    for k in range(40):
        a0, a1 = k * math.pi / 20, (k + 1) * math.pi / 20
        p = [(cx + math.cos(a0) * 170, cy + math.sin(a0) * 170), (cx + math.cos(a0) * 420, cy + math.sin(a0) * 420),
             (cx + math.cos(a1) * 420, cy + math.sin(a1) * 420), (cx + math.cos(a1) * 170, cy + math.sin(a1) * 170)]
        col = rng.choice(["#1d1a4a", "#23205a", "#181540", "#2a2262"])
        s.path(poly_d(p), fill=col, stroke=lead, sw=2.5)
    rings = [(110, 170, 24, ["#3b2a80", "#2a3f8a", "#54308c", "#2c4a9a"]),
             (52, 110, 12, ["#6a3aa8", "#3d5fb8", "#7a2e6e", "#2f6f9a"])]
    for r0, r1, n, cols in rings:
        for k in range(n):
            a0, a1 = k * 2 * math.pi / n, (k + 1) * 2 * math.pi / n
            am = (a0 + a1) / 2
            p = [(cx + math.cos(a0) * r0, cy + math.sin(a0) * r0), (cx + math.cos(a0) * r1, cy + math.sin(a0) * r1),
                 (cx + math.cos(am) * (r1 + 6), cy + math.sin(am) * (r1 + 6)),
                 (cx + math.cos(a1) * r1, cy + math.sin(a1) * r1), (cx + math.cos(a1) * r0, cy + math.sin(a1) * r0)]
            g = s.rad([(0, "#ffffff", 0.25), (1, "#ffffff", 0)], cx + math.cos(am) * (r0 + r1) / 2, cy + math.sin(am) * (r0 + r1) / 2, (r1 - r0))
            s.path(poly_d(p), fill=cols[k % len(cols)], stroke=lead, sw=3)
            s.path(poly_d(p), fill=g)
    # petals around the heart
    for k in range(8):
        a = k * math.pi / 4
        px, py = cx + math.cos(a) * 80, cy + math.sin(a) * 80
        s.add(f'<circle cx="{f(px)}" cy="{f(py)}" r="14" fill="#e0b040" stroke="{lead}" stroke-width="3"/>')
        s.add(f'<circle cx="{f(px - 4)}" cy="{f(py - 4)}" r="5" fill="#fff4c0" opacity="0.6"/>')
    heart = circle_d(cx, cy, 52)
    s.path(heart, fill=s.rad([(0, "#2a3a80"), (1, "#101238")], cx, cy, 52), stroke=lead, sw=3)
    icons.moon(s, cx, cy, 80, backdrop=False)
    for k in range(6):
        a = k * math.pi / 3 + 0.3
        icons.star(s, cx + math.cos(a) * 36, cy + math.sin(a) * 36, 10)
    # the lead ring lines
    for r in (52, 110, 170):
        s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{r}" fill="none" stroke="{lead}" stroke-width="4"/>')
        s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{r - 1.5}" fill="none" stroke="#8a7a60" stroke-width="0.8" opacity="0.5"/>')


def cell(i):
    s = Svg(CW, CH)
    c, r = i % 5, i // 5
    card = rrect_d(1, 1, CW - 2, CH - 2, 6)
    cl = s.clip(card)
    s.add(f'<g clip-path="{cl}"><g transform="translate({f(-c * CW)},{f(-r * CH)})">')
    _window(s, 801)
    s.add("</g>")
    s.texture("noise", 0, 0, CW, CH, 810 + i, dark=0.35, light=0.25, dark_rgb=(0, 0, 10), light_rgb=(220, 210, 255))
    glow(s, CW * 0.3, CH * 0.25, CW * 0.5, CH * 0.4, "#ffffff", 0.12)
    s.add("</g>")
    inner = rrect_d(4.5, 4.5, CW - 9, CH - 9, 4)
    moulding(s, card, inner, 1, CH - 1)
    for x, y in ((5, 5), (CW - 5, 5), (5, CH - 5), (CW - 5, CH - 5)):
        rivet(s, x, y, 1.6)
    return s


for _i in range(25):
    picture(f"Concentration/Image/cells/cell{_i + 1}", CW, CH)((lambda i=_i: cell(i)))


def face(pair):
    """Card face: parchment in a brass edge with the pair's emblem; the wildcard is gilded."""
    s = Svg(CW, CH)
    card = rrect_d(1, 1, CW - 2, CH - 2, 6)
    inner = rrect_d(4.5, 4.5, CW - 9, CH - 9, 4)
    wild = pair == 12
    tone = PARCH if not wild else ["#fff6dc", "#f6e2a8", "#e2c072", "#b08a44", "#75593a", "#4a3522"]
    parchment(s, inner, 4.5, 4.5, CW - 9, CH - 9, 830 + pair, burn=0.45, tone=tone)
    s.path(rrect_d(9, 9, CW - 18, CH - 18, 3), stroke="#8a6a3a", sw=0.8, extra='opacity="0.6"')
    if wild:
        icons.sun(s, CW / 2, CH / 2, 66)
    else:
        icons.FACES[pair](s, CW / 2, CH / 2, 60)
    moulding(s, card, inner, 1, CH - 1)
    return s


for _p in range(13):
    picture(f"Concentration/Image/faces/face{_p:02d}", CW, CH)((lambda p=_p: face(p)))


def lamp(s, cx, cy, lit, kind):
    """Round glass lamp in a brass cup; lit green-gold for a match, red for a miss."""
    s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="20" fill="{brass_grad(s, cy - 20, cy + 20)}" stroke="{OUTLINE}" stroke-width="1.4"/>')
    if lit:
        hi, mid, dark = (("#f4ffd8", "#9ee06a", "#2f7a2a") if kind == "match" else ("#ffe0d8", "#ff5a4a", "#8a1010"))
        glow(s, cx, cy, 24, 24, mid, 0.8)
    else:
        hi, mid, dark = "#8a86a0", "#2c2840", "#0c0a16"
    s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="14.5" fill="{s.rad([(0, hi), (0.5, mid), (1, dark)], cx - 4, cy - 5, 17)}" '
          f'stroke="{OUTLINE}" stroke-width="1"/>')
    s.add(f'<ellipse cx="{f(cx - 5)}" cy="{f(cy - 6)}" rx="5" ry="3" fill="#fff" opacity="0.7" transform="rotate(-30 {f(cx - 5)} {f(cy - 6)})"/>')
    for k in range(8):
        a = k * math.pi / 4
        rivet(s, cx + math.cos(a) * 17.5, cy + math.sin(a) * 17.5, 0.9)


@picture("Concentration/Image/match", 56, 56)
def match():
    s = Svg(56, 56)
    lamp(s, 28, 28, True, "match")
    return s


@picture("Concentration/Image/nomatch", 56, 56)
def nomatch():
    s = Svg(56, 56)
    lamp(s, 28, 28, True, "nomatch")
    return s


@picture("Concentration/Image/background", 800, 600, "jpg")
def background():
    s = Svg(800, 600)
    velvet(s, "M0,0 H800 V600 H0 Z", 0, 0, 800, 600, 850, tone=["#07060f", "#100c20", "#1a1433", "#271e4a", "#392c66", "#4f3f88"])
    sc.vignette(s, 800, 600, 0.7, 400, 270)
    # board frame around the grid (x 187.5-612.5, y 70-470)
    outer = rrect_d(GX - 22, GY - 22, 5 * CW + 44, 5 * CH + 44, 14)
    inner = rrect_d(GX - 4, GY - 4, 5 * CW + 8, 5 * CH + 8, 4)
    shadow(s, outer, 0, 8, 10, 0.75)
    moulding(s, outer, inner, GY - 22, GY + 5 * CH + 22)
    s.path(inner, fill="#0a0814")
    for x, y, sx, sy in ((GX - 18, GY - 18, 1, 1), (GX + 5 * CW + 18, GY - 18, -1, 1),
                         (GX - 18, GY + 5 * CH + 18, 1, -1), (GX + 5 * CW + 18, GY + 5 * CH + 18, -1, -1)):
        gem(s, x + sx * 4, y + sy * 4, 5, "amethyst")
    for x in (60, 740):
        filigree_corner(s, x, 20, 70, 1 if x < 400 else -1, 1, width=2.4)
    # bottom bar: lamps with their words, the time and the hint counter
    bar = rrect_d(96, 492, 608, 102, 14)
    shadow(s, bar, 0, 4, 6, 0.75)
    face_d = rrect_d(106, 501, 588, 84, 8)
    velvet(s, face_d, 106, 501, 588, 84, 851, pattern=False)
    moulding(s, bar, face_d, 492, 594)
    lamp(s, 208, 516, False, "match")
    lamp(s, 594, 516, False, "nomatch")
    s.path("M240,536 L560,536", stroke=BRASS[3], sw=1, extra='opacity="0.5"')
    counter = rrect_d(524, 546, 76, 42, 8)
    inset(s, counter, 524, 546, 76, 42, PARCH[1], seed=852, kind="paper")
    return s


def _plus(s, cx, cy):
    d = (f"M{f(cx - 5)},{f(cy - 18)} H{f(cx + 5)} V{f(cy - 5)} H{f(cx + 18)} V{f(cy + 5)} H{f(cx + 5)} V{f(cy + 18)} "
         f"H{f(cx - 5)} V{f(cy + 5)} H{f(cx - 18)} V{f(cy - 5)} H{f(cx - 5)} Z")
    s.path(d, fill="#5a3a1a", stroke=OUTLINE, sw=1.2)


def snowflake(s, cx, cy, z):
    """Six frosted arms with two pairs of barbs each, round a hexagonal heart."""
    k = z / 100
    glow(s, cx, cy, 46 * k, 46 * k, "#e8f4ff", 0.5)
    arms = []
    for j in range(6):
        a = -math.pi / 2 + j * math.pi / 3
        ux, uy = math.cos(a), math.sin(a)
        px, py = -uy, ux
        tip = 42 * k
        arms.append(f"M{f(cx + ux * 8 * k)},{f(cy + uy * 8 * k)} L{f(cx + ux * tip)},{f(cy + uy * tip)}")
        for along, reach in ((20 * k, 11 * k), (31 * k, 8 * k)):
            bx, by = cx + ux * along, cy + uy * along
            for side in (-1, 1):
                ex = bx + ux * reach * 0.8 + px * side * reach
                ey = by + uy * reach * 0.8 + py * side * reach
                arms.append(f"M{f(bx)},{f(by)} L{f(ex)},{f(ey)}")
    d = " ".join(arms)
    s.path(d, stroke=OUTLINE, sw=8 * k)
    s.path(d, stroke=s.lin([(0, "#ffffff"), (0.5, "#cfe4f6"), (1, "#7fa6cc")], 0, cy - 42 * k, 0, cy + 42 * k, user=True),
           sw=4.6 * k)
    heart = poly_d([(cx + math.cos(j * math.pi / 3) * 11 * k, cy + math.sin(j * math.pi / 3) * 11 * k) for j in range(6)])
    frost = s.lin([(0, "#ffffff"), (1, "#9cc0e0")], 0, cy - 11 * k, 0, cy + 11 * k, user=True)
    s.path(heart, fill=frost, stroke=OUTLINE, sw=1.4)
    s.add(f'<circle cx="{f(cx - 3 * k)}" cy="{f(cy - 3 * k)}" r="{f(2.5 * k)}" fill="#fff" opacity="0.8"/>')


def drop(s, cx, cy, z):
    """A falling drop of meltwater: a round belly drawn up to a point."""
    k = z / 100
    glow(s, cx, cy + 6 * k, 36 * k, 36 * k, "#d8ecff", 0.45)
    top, belly, r = cy - 40 * k, cy + 14 * k, 25 * k
    d = (f"M{f(cx)},{f(top)} C{f(cx + 6 * k)},{f(top + 20 * k)} {f(cx + r)},{f(belly - 22 * k)} {f(cx + r)},{f(belly)} "
         f"A{f(r)},{f(r)} 0 0 1 {f(cx - r)},{f(belly)} "
         f"C{f(cx - r)},{f(belly - 22 * k)} {f(cx - 6 * k)},{f(top + 20 * k)} {f(cx)},{f(top)} Z")
    s.path(d, fill=s.rad([(0, "#f4fbff"), (0.45, "#8ec2ea"), (1, "#2a5a8e")], cx - 8 * k, belly - 8 * k, 40 * k),
           stroke=OUTLINE, sw=1.5)
    s.path(f"M{f(cx - 14 * k)},{f(belly - 4 * k)} Q{f(cx - 14 * k)},{f(belly + 10 * k)} {f(cx - 2 * k)},{f(belly + 16 * k)}",
           stroke="#ffffff", sw=3 * k, extra='opacity="0.7"')
    s.add(f'<ellipse cx="{f(cx - 8 * k)}" cy="{f(belly - 14 * k)}" rx="{f(4 * k)}" ry="{f(7 * k)}" fill="#fff" opacity="0.75" '
          f'transform="rotate(20 {f(cx - 8 * k)} {f(belly - 14 * k)})"/>')


REBUSES = {1: (icons.moon, icons.lantern), 2: (icons.key, icons.stone), 3: (snowflake, drop)}


def rebus(n):
    """Two emblems joined by a plus: the answer (moonlight, keystone, snowdrop) is typed by the level file."""
    s = Svg(425, 400)
    d = "M0,0 H425 V400 H0 Z"
    parchment(s, d, 0, 0, 425, 400, 860 + n, burn=0.7)
    s.path(rrect_d(16, 16, 393, 368, 10), stroke="#7a5a30", sw=2, extra='opacity="0.7"')
    s.path(rrect_d(22, 22, 381, 356, 8), stroke="#7a5a30", sw=0.8, extra='opacity="0.6"')
    for x, y, sx, sy in ((22, 22, 1, 1), (403, 22, -1, 1), (22, 378, 1, -1), (403, 378, -1, -1)):
        filigree_corner(s, x, y, 56, sx, sy, width=2)
    a, b = REBUSES[n]
    glow(s, 112, 185, 90, 90, "#fff8e0", 0.5)
    glow(s, 313, 185, 90, 90, "#fff8e0", 0.5)
    a(s, 112, 185, 150)
    _plus(s, 212.5, 185)
    b(s, 313, 185, 150)
    s.add('<text x="212.5" y="320" font-family="Linux Libertine O, serif" font-size="40" text-anchor="middle" '
          'fill="#4a2e12" opacity="0.8">= ?</text>')
    return s


for _n in REBUSES:
    picture(f"Concentration/Image/rebus{_n}", 425, 400)((lambda n=_n: rebus(n)))
