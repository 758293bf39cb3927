"""Simon: four gem pads set in a brass astrolabe. The frame is drawn over the pads, so the
pads and their two rotating rings show through its four round windows; the hand emblem sits
on the hub in the middle."""
import math

from .. import scenery as sc
from ..kit import (BRASS, GEMS, OUTLINE, PARCH, brass_grad, filigree_corner, gem, glow, inner_shade, inset,
                   moulding, rivet, rod, shadow, sign, velvet)
from ..registry import picture
from ..svg import Svg, circle_d, f, poly_d, rrect_d

CENTRE = (404, 266)
ORBIT = 150
WINDOW = 64
PADS = [  # (kind, symbol, angle): top, right, bottom, left
    ("amethyst", "moon", -90),
    ("sapphire", "star", 0),
    ("topaz", "sun", 90),
    ("ruby", "rose", 180),
]
PAD_SIZE = 150


def pad_centre(i):
    a = math.radians(PADS[i][2])
    return CENTRE[0] + math.cos(a) * ORBIT, CENTRE[1] + math.sin(a) * ORBIT


def pad(i, lit):
    """The pad at rest (a deep cabochon with its engraved sign) or lit (blazing)."""
    kind, symbol, _ = PADS[i]
    hi, light, mid, dark = GEMS[kind]
    s = Svg(PAD_SIZE, PAD_SIZE)
    c = PAD_SIZE / 2
    r = WINDOW + 4
    if lit:
        glow(s, c, c, r, r, light, 0.95)
        body = s.rad([(0, "#ffffff"), (0.3, hi), (0.7, light), (1, mid)], c - 14, c - 16, r * 1.15)
        s.add(f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(r - 6)}" fill="{body}" opacity="0.92"/>')
        sign(s, symbol, c, c, 24, "#fffbe8", mid)
        glow(s, c, c, 30, 30, "#ffffff", 0.7)
        return s
    body = s.rad([(0, light), (0.35, mid), (1, dark)], c - 18, c - 20, r * 1.2)
    s.add(f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(r)}" fill="{body}"/>')
    s.texture("noise", c - r, c - r, 2 * r, 2 * r, 700 + i, dark=0.35, light=0.2, clip=circle_d(c, c, r), dark_rgb=(0, 0, 0))
    for k in range(12):
        a = k * math.pi / 6
        tri = [(c, c), (c + math.cos(a) * r, c + math.sin(a) * r), (c + math.cos(a + math.pi / 6) * r, c + math.sin(a + math.pi / 6) * r)]
        s.add(f'<polygon points="{" ".join(f"{f(x)},{f(y)}" for x, y in tri)}" fill="{"#fff" if k % 2 else "#000"}" opacity="0.06"/>')
    s.add(f'<circle cx="{f(c)}" cy="{f(c)}" r="33" fill="{brass_grad(s, c - 33, c + 33)}" stroke="{OUTLINE}" stroke-width="1.5"/>')
    s.add(f'<circle cx="{f(c)}" cy="{f(c)}" r="28" fill="{mid}" stroke="{OUTLINE}" stroke-width="1"/>')
    inner_shade(s, circle_d(c, c, 28), width=8, blur=3, opacity=0.7, dy=2)
    sign(s, symbol, c, c, 20, BRASS[4], OUTLINE)
    s.add(f'<ellipse cx="{f(c - 22)}" cy="{f(c - 34)}" rx="22" ry="9" fill="#fff" opacity="0.18" transform="rotate(-30 {f(c - 22)} {f(c - 34)})"/>')
    return s


for _i in range(4):
    picture(f"Simon/Image/pad{_i + 1}_normal", PAD_SIZE, PAD_SIZE)((lambda i=_i: pad(i, False)))
    picture(f"Simon/Image/pad{_i + 1}_active", PAD_SIZE, PAD_SIZE)((lambda i=_i: pad(i, True)))


@picture("Simon/Image/ring_clockwise", PAD_SIZE, PAD_SIZE)
def ring_clockwise():
    """Outer ring of brass runes turning over the pad's rim."""
    s = Svg(PAD_SIZE, PAD_SIZE)
    c = PAD_SIZE / 2
    s.add(f'<circle cx="{f(c)}" cy="{f(c)}" r="56" fill="none" stroke="{OUTLINE}" stroke-width="4"/>')
    s.add(f'<circle cx="{f(c)}" cy="{f(c)}" r="56" fill="none" stroke="{BRASS[3]}" stroke-width="2"/>')
    for k in range(16):
        a = k * math.pi / 8
        x, y = c + math.cos(a) * 56, c + math.sin(a) * 56
        if k % 2 == 0:
            d = poly_d([(x + math.cos(a) * 6, y + math.sin(a) * 6), (x + math.cos(a + 1.57) * 4, y + math.sin(a + 1.57) * 4),
                        (x - math.cos(a) * 6, y - math.sin(a) * 6), (x - math.cos(a + 1.57) * 4, y - math.sin(a + 1.57) * 4)])
            s.path(d, fill=brass_grad(s, y - 6, y + 6), stroke=OUTLINE, sw=1)
        else:
            rivet(s, x, y, 2)
    return s


@picture("Simon/Image/ring_anticlockwise", PAD_SIZE, PAD_SIZE)
def ring_anticlockwise():
    """Inner ring of fine ticks and three sparks turning the other way."""
    s = Svg(PAD_SIZE, PAD_SIZE)
    c = PAD_SIZE / 2
    for k in range(36):
        a = k * math.pi / 18
        r0, r1 = (38, 46) if k % 3 == 0 else (40, 44)
        s.path(f"M{f(c + math.cos(a) * r0)},{f(c + math.sin(a) * r0)} L{f(c + math.cos(a) * r1)},{f(c + math.sin(a) * r1)}",
               stroke=BRASS[4], sw=1.4, extra='opacity="0.8"')
    for k in range(3):
        a = k * 2 * math.pi / 3
        glow(s, c + math.cos(a) * 42, c + math.sin(a) * 42, 7, 7, "#ffffff", 0.8)
    return s


@picture("Simon/Image/hand", 100, 100)
def hand():
    """Brass open hand with an eye in its palm, on the astrolabe's hub."""
    s = Svg(100, 100)
    glow(s, 50, 52, 50, 50, "#000", 0.5)
    d = ("M34,86 C28,74 24,62 22,50 C21,44 27,43 29,49 L32,58 L30,26 C30,20 37,20 37,26 L39,46 L40,18 C40,12 47,12 47,18 "
         "L48,45 L50,20 C50,14 57,14 57,20 L57,47 L60,28 C61,22 67,23 67,29 L65,60 C64,72 60,80 58,86 Z")
    shadow(s, d, 1.5, 3, 2.5, 0.7)
    s.path(d, fill=brass_grad(s, 12, 88), stroke=OUTLINE, sw=1.6)
    s.path("M33,30 L35,54 M43,22 L44,50 M53,24 L53,50", stroke="#fff4cc", sw=1, extra='opacity="0.5"')
    s.add(f'<ellipse cx="46" cy="66" rx="11" ry="7" fill="#1a1230" stroke="{OUTLINE}" stroke-width="1.2"/>')
    gem(s, 46, 66, 4.6, "sapphire", bezel=False, lit=1.5)
    return s


@picture("Simon/UI/frame", 800, 600)
def frame():
    s = Svg(800, 600)
    cx, cy = CENTRE
    holes = " ".join(circle_d(*pad_centre(i), WINDOW) for i in range(4))
    cut = s.clip("M0,0 H800 V600 H0 Z " + holes, "evenodd")
    s.add(f'<g clip-path="{cut}">')
    # velvet hangings behind the instrument
    wall = "M0,0 H800 V600 H0 Z"
    velvet(s, wall, 0, 0, 800, 600, 710, tone=["#07060f", "#100c20", "#1a1433", "#271e4a", "#392c66", "#4f3f88"])
    for x in range(0, 800, 80):
        s.add(f'<rect x="{x}" y="0" width="40" height="600" fill="#000" opacity="0.12"/>')
    sc.vignette(s, 800, 600, 0.7, cx, cy)
    # the astrolabe plate
    plate = circle_d(cx, cy, 236)
    shadow(s, plate, 0, 10, 14, 0.8)
    s.path(plate, fill=brass_grad(s, cy - 236, cy + 236))
    s.texture("noise", cx - 236, cy - 236, 472, 472, 711, dark=0.35, light=0.2, clip=plate, dark_rgb=(40, 20, 0))
    face = circle_d(cx, cy, 222)
    velvet(s, face, cx - 222, cy - 222, 444, 444, 712)
    s.path(plate, stroke=OUTLINE, sw=2)
    s.path(face, stroke=OUTLINE, sw=1.5)
    for rr in (205, 96):
        s.add(f'<circle cx="{cx}" cy="{cy}" r="{rr}" fill="none" stroke="{BRASS[3]}" stroke-width="1.5" opacity="0.7"/>')
    for k in range(72):
        a = k * math.pi / 36
        r0 = 205 if k % 6 else 196
        s.path(f"M{f(cx + math.cos(a) * r0)},{f(cy + math.sin(a) * r0)} L{f(cx + math.cos(a) * 214)},{f(cy + math.sin(a) * 214)}",
               stroke=BRASS[4], sw=1.2, extra='opacity="0.8"')
    # spokes between the windows
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        d = f"M{f(cx + math.cos(a) * 60)},{f(cy + math.sin(a) * 60)} L{f(cx + math.cos(a) * 200)},{f(cy + math.sin(a) * 200)}"
        rod(s, d, 5, cy - 200, cy + 200)
        gem(s, cx + math.cos(a) * 150, cy + math.sin(a) * 150, 7, "amethyst")
    # window bezels
    for i in range(4):
        px, py = pad_centre(i)
        outer = circle_d(px, py, WINDOW + 14)
        inner = circle_d(px, py, WINDOW)
        shadow(s, outer, 0, 4, 5, 0.6)
        moulding(s, outer, inner, py - WINDOW - 14, py + WINDOW + 14)
        for k in range(12):
            a = k * math.pi / 6
            rivet(s, px + math.cos(a) * (WINDOW + 7), py + math.sin(a) * (WINDOW + 7), 1.6)
        s.add(f'<circle cx="{f(px)}" cy="{f(py)}" r="{WINDOW}" fill="none" stroke="#000" stroke-width="10" opacity="0.45" filter="{s.blur(4)}"/>')
    # hub under the hand
    hub_o, hub_i = circle_d(cx, cy, 52), circle_d(cx, cy, 44)
    shadow(s, hub_o, 0, 4, 5, 0.7)
    velvet(s, hub_i, cx - 44, cy - 44, 88, 88, 713, pattern=False)
    moulding(s, hub_o, hub_i, cy - 52, cy + 52)
    for corner in ((12, 12, 1, 1), (788, 12, -1, 1)):
        filigree_corner(s, corner[0], corner[1], 90, corner[2], corner[3], width=2.6)
    # bottom bar: rounds and the hint counter
    bar = rrect_d(180, 536, 440, 58, 12)
    shadow(s, bar, 0, 4, 6, 0.7)
    velvet(s, rrect_d(188, 543, 424, 44, 7), 188, 543, 424, 44, 714, pattern=False)
    moulding(s, bar, rrect_d(188, 543, 424, 44, 7), 536, 594)
    counter = rrect_d(520, 549, 70, 36, 8)
    inset(s, counter, 520, 549, 70, 36, PARCH[1], seed=715, kind="paper")
    s.add("</g>")
    return s
