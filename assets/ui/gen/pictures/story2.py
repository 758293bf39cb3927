"""Story 2, between ("The manor's secrets"): the alchemist's letter, the map to the sea, the
harbour at dusk and the castle under a thread of moon."""
import math
import random

from .. import icons
from .. import scenery as sc
from ..kit import CANDLE, OUTLINE, glow, parchment, shadow
from ..registry import picture
from ..storykit import NIGHT, boat, castle, page, shard
from ..svg import f, poly_d, rrect_d


@picture("Story/story2/1", 800, 600, "jpg")
@page
def s2p1(s):
    """Still life on the desk: the letter, a quill, a key and a fragment of moonstone."""
    s.add('<rect width="800" height="600" fill="#2a180e"/>')
    s.texture("wood", 0, 0, 800, 600, 230, dark=0.6, light=0.22, scale=1.5)
    glow(s, 560, 200, 420, 320, CANDLE[2], 0.35)
    # the letter
    letter = poly_d([(210, 120), (560, 96), (590, 430), (236, 452)])
    shadow(s, letter, 8, 10, 8, 0.6)
    parchment(s, letter, 210, 96, 380, 356, 231, burn=0.6)
    rng = random.Random(232)
    for i in range(11):
        y0 = 150 + i * 25
        x0 = 250 + i * 1.9
        n = rng.randint(6, 9) if i != 10 else 3
        x = x0
        for _ in range(n):
            wlen = rng.uniform(14, 38)
            s.path(f"M{f(x)},{f(y0 - (x - 250) * 0.07)} q{f(wlen * 0.5)},{f(-3)} {f(wlen)},{f(0)}", stroke="#3a2212", sw=1.6, extra='opacity="0.75"')
            x += wlen + 7
    s.path("M420,418 q20,-16 40,-4 q10,6 30,-10", stroke="#3a2212", sw=2)
    # wax seal
    s.add(f'<circle cx="540" cy="410" r="22" fill="{s.rad([(0, "#c04050"), (1, "#5a0a18")], 534, 404, 26)}" stroke="#3a0610" stroke-width="1.2"/>')
    icons.star(s, 540, 410, 22, color=("#ffd0d0", "#e07080", "#8a2030"))
    icons.feather(s, 150, 260, 190)
    icons.key(s, 660, 470, 150)
    icons.candle(s, 660, 200, 200)
    # a moonstone fragment glowing
    glow(s, 330, 470, 60, 40, "#d8e0ff", 0.7)
    frag = poly_d([(300, 470), (318, 448), (352, 452), (364, 476), (336, 492)])
    s.path(frag, fill=s.rad([(0, "#ffffff"), (0.5, "#c8d0f0"), (1, "#6a72a0")], 320, 460, 40), stroke=OUTLINE, sw=1.2)


DUSK = [(0, "#141a44"), (0.28, "#2c2c66"), (0.44, "#6a4a7c"), (0.52, "#c07a78"), (0.57, "#f0b080"), (0.6, "#ffd8a0")]


@picture("Story/story2/2", 800, 600, "jpg")
@page
def s2p2(s):
    """The old map of the vale spread on the study table, two shards glowing on it."""
    s.add('<rect width="800" height="600" fill="#24140a"/>')
    s.texture("wood", 0, 0, 800, 600, 240, dark=0.45, light=0.14, scale=1.0)
    for x in (160, 410, 660):
        s.path(f"M{x},0 L{x + 6},600", stroke="#0c0604", sw=2, extra='opacity="0.6"')
    glow(s, 640, 120, 360, 260, CANDLE[2], 0.3)
    # the map, skewed as it lies on the table
    corners = [(120, 70), (660, 50), (700, 440), (90, 470)]
    m = poly_d(corners)
    shadow(s, m, 6, 10, 9, 0.65)
    parchment(s, m, 90, 50, 610, 420, 241, burn=0.7)

    def at(u, v):
        (x0, y0), (x1, y1), (x2, y2), (x3, y3) = corners
        top = (x0 + (x1 - x0) * u, y0 + (y1 - y0) * u)
        bot = (x3 + (x2 - x3) * u, y3 + (y2 - y3) * u)
        return top[0] + (bot[0] - top[0]) * v, top[1] + (bot[1] - top[1]) * v

    ink = "#4a2c14"
    # the sea along the right edge, hatched
    coast = [at(0.7 + 0.06 * math.sin(t * 9), t) for t in [i / 30 for i in range(31)]]
    sea = poly_d(coast + [at(0.97, 0.97), at(0.97, 0.03)])
    s.path(sea, fill="#6a8aa0", extra='opacity="0.35"')
    s.path(poly_d(coast, closed=False), stroke=ink, sw=1.8)
    rng = random.Random(242)
    for i in range(26):
        u, v = rng.uniform(0.78, 0.94), rng.uniform(0.08, 0.92)
        x, y = at(u, v)
        s.path(f"M{f(x)},{f(y)} q5,-3 10,0 q5,3 10,0", stroke=ink, sw=0.9, extra='opacity="0.55"')
    # mountains in the north, woods, the river to the sea
    for i in range(9):
        x, y = at(0.12 + i * 0.06, 0.14 + 0.03 * (i % 3))
        s.path(f"M{f(x - 14)},{f(y + 10)} L{f(x)},{f(y - 12)} L{f(x + 14)},{f(y + 10)} M{f(x)},{f(y - 12)} L{f(x + 4)},{f(y + 10)}", stroke=ink, sw=1.4)
    for i in range(16):
        x, y = at(rng.uniform(0.1, 0.55), rng.uniform(0.55, 0.9))
        s.path(f"M{f(x)},{f(y)} l-4,8 h8 Z M{f(x)},{f(y + 8)} v3", stroke=ink, sw=1.1, fill=ink, extra='fill-opacity="0.3"')
    river = [at(0.2 + 0.5 * t + 0.05 * math.sin(t * 11), 0.3 + 0.25 * t + 0.05 * math.cos(t * 7)) for t in [i / 24 for i in range(25)]]
    s.path(poly_d(river, closed=False), stroke="#5a7a90", sw=3, extra='opacity="0.7"')
    # the manor, the harbour and the castle, and the path between them
    mx, my = at(0.18, 0.36)
    s.path(f"M{f(mx - 12)},{f(my + 8)} v-14 l6,-8 l6,8 v-6 l5,-10 l5,10 v20 Z", stroke=ink, sw=1.4, fill=ink, extra='fill-opacity="0.25"')
    hx, hy = at(0.68, 0.62)
    boat(s, hx + 40, hy + 8, 0.35, ink)
    cx, cy = at(0.66, 0.3)
    castle(s, cx, cy + 14, 0.22, ink, lit=False, seed=243)
    path = [at(0.2 + 0.47 * t, 0.4 + 0.2 * t + 0.1 * math.sin(t * 5)) for t in [i / 20 for i in range(21)]]
    s.path(poly_d(path, closed=False), stroke="#8a2a1a", sw=2, extra='stroke-dasharray="6 5" opacity="0.8"')
    ex, ey = path[-1]
    s.path(f"M{f(ex - 7)},{f(ey - 7)} L{f(ex + 7)},{f(ey + 7)} M{f(ex + 7)},{f(ey - 7)} L{f(ex - 7)},{f(ey + 7)}", stroke="#8a2a1a", sw=2.6)
    # compass rose
    rx, ry = at(0.42, 0.84)
    for a in range(8):
        ang = a * math.pi / 4
        ln = 26 if a % 2 == 0 else 14
        tip = (rx + math.cos(ang) * ln, ry + math.sin(ang) * ln * 0.9)
        l = (rx + math.cos(ang + 0.5) * 5, ry + math.sin(ang + 0.5) * 5)
        r = (rx + math.cos(ang - 0.5) * 5, ry + math.sin(ang - 0.5) * 5)
        s.path(poly_d([l, tip, r]), fill=ink if a % 2 == 0 else "none", stroke=ink, sw=1)
    s.add(f'<circle cx="{f(rx)}" cy="{f(ry)}" r="9" fill="none" stroke="{ink}" stroke-width="1"/>')
    # weights holding the map down: a brass candlestick, an inkwell
    icons.candle(s, 700, 96, 170)
    s.add(f'<ellipse cx="150" cy="470" rx="38" ry="14" fill="#000" opacity="0.45" filter="{s.blur(4)}"/>')
    s.path("M116,468 C116,430 184,430 184,468 C184,482 116,482 116,468 Z", fill="#141018", stroke=OUTLINE, sw=1.4)
    s.add('<ellipse cx="150" cy="440" rx="14" ry="5" fill="#2a2630" stroke="#000" stroke-width="1"/>')
    icons.feather(s, 168, 404, 110)
    # the two shards found so far, their glow on the paper
    for x, y, r, seed, b in ((470, 392, 20, 244, 1.0), (524, 418, 15, 245, 0.8)):
        s.add(f'<ellipse cx="{x + 3}" cy="{y + 6}" rx="{r * 1.1}" ry="{r * 0.6}" fill="#2a1808" opacity="0.45" filter="{s.blur(3)}"/>')
        glow(s, x, y, r * 4, r * 3.4, "#9ab4ff", 0.5 * b)
        shard(s, x, y, r, seed, bright=b)
        s.path(f"M{x - r * 1.6},{y - r * 0.2} L{x + r * 1.6},{y - r * 0.2} M{x},{y - r * 1.6} L{x},{y + r * 1.2}", stroke="#ffffff", sw=1,
               extra='opacity="0.75"')
    # the satchel's flap in the corner
    flap = "M560,600 C590,500 690,470 800,480 L800,600 Z"
    s.path(flap, fill=s.lin([(0, "#5a3418"), (1, "#2a1408")], 0, 0, 0, 1), stroke=OUTLINE, sw=1.6)
    s.texture("grain", 560, 470, 240, 130, 246, dark=0.3, light=0.1, clip=flap)
    s.path("M600,560 C630,510 700,492 790,494", stroke="#c9a04f", sw=1.4, extra='stroke-dasharray="4 4" opacity="0.7"')


@picture("Story/story2/3", 800, 600, "jpg")
@page
def s2p3(s):
    """The harbour at dusk: the boats home, lamps lit along the quay, the lighthouse on its point."""
    sc.sky(s, 800, 600, DUSK)
    sc.stars(s, 800, 150, seed=250, count=60)
    sc.clouds(s, 800, 251, [(230, 12, 0.5), (290, 10, 0.45)], color="#6a4a78", rim="#ffc8a0")
    glow(s, 560, 345, 340, 90, "#ffd8a0", 0.55)
    # the far headland with its lighthouse
    sc.ridge(s, 800, 600, 330, 26, 252, "#4a3c64", rough=5, bottom=360)
    s.path("M0,316 C60,300 130,296 190,312 L230,340 L0,350 Z", fill="#3a3054")
    s.path("M96,306 L102,248 L114,248 L120,306 Z", fill="#3a3054")
    s.path("M98,248 L108,236 L118,248 Z", fill="#3a3054")
    glow(s, 108, 242, 50, 20, CANDLE[1], 0.8)
    s.path(poly_d([(108, 240), (330, 214), (330, 262)]), fill=s.lin([(0, "#fff0c8", 0.4), (1, "#fff0c8", 0)], 0, 0, 1, 0))
    # the sea, the sun's last light on it
    sc.water(s, 800, 340, 600, "#8a6a8c", "#141028", moon_x=560, seed=253)
    # warehouses on their embankment along the shore on the right
    rng = random.Random(254)
    s.path("M530,352 L800,346 L800,366 L526,368 Z", fill="#1e1830")
    x = 540
    while x < 820:
        w = rng.uniform(46, 70)
        h = rng.uniform(40, 70)
        d = poly_d([(x, 356), (x, 356 - h), (x + w / 2, 356 - h - 22), (x + w, 356 - h), (x + w, 356)])
        s.path(d, fill="#2a2040")
        s.path(f"M{f(x + w / 2)},{f(356 - h - 22)} L{f(x + w)},{f(356 - h)}", stroke="#ffc8a0", sw=1, extra='opacity="0.4"')
        for wy in (356 - h + 14, 356 - h + 34):
            if rng.random() < 0.7 and wy < 346:
                sc.window_light(s, x + w * 0.3, wy, 6, 9, rng.uniform(0.6, 1))
        x += w + 2
    # boats out on the bay
    boat(s, 640, 398, 0.6, "#1e1830", rim="#e8b898")
    boat(s, 722, 386, 0.45, "#241c38")
    # the quay running in from the left, its stone face above the water
    top = "M0,420 L470,380 L520,384 L520,400 L0,446 Z"
    s.path(top, fill="#2a2238")
    s.texture("stone", 0, 380, 520, 66, 255, dark=0.45, light=0.14, clip=top, dark_rgb=(0, 0, 0), light_rgb=(220, 180, 170))
    face = "M0,446 L520,400 L520,418 L0,478 Z"
    s.path(face, fill="#181226")
    s.texture("stone", 0, 400, 520, 78, 256, dark=0.5, light=0.1, clip=face, dark_rgb=(0, 0, 0), light_rgb=(200, 170, 170))
    s.path("M0,420 L470,380 L520,384", stroke="#e8b898", sw=1.4, extra='opacity="0.55"')
    for i, bx in enumerate((90, 210, 330, 440)):
        by = 420 - bx * 0.085
        s.path(rrect_d(bx - 5, by - 14, 10, 16, 3), fill="#120e1c")
        if i % 2 == 0:
            sc.lantern_post(s, bx + 20, by, 70, "#0c0916")
    # boats moored alongside, in front of the quay
    boat(s, 330, 488, 1.1, "#100c1a", rim="#e8b898")
    boat(s, 560, 446, 0.8, "#16122a", rim="#e8b898", flip=True)
    # gulls
    for gx, gy, gs in ((420, 200, 1), (460, 220, 0.7), (380, 236, 0.6), (610, 180, 0.8)):
        s.path(f"M{f(gx - 9 * gs)},{f(gy)} q{f(4 * gs)},{f(-6 * gs)} {f(9 * gs)},0 q{f(5 * gs)},{f(-6 * gs)} {f(9 * gs)},0", stroke="#1a1428", sw=1.4)
    sc.figure(s, 160, 406, 58, "#07050c", lantern=True, facing=1)


@picture("Story/story2/4", 800, 600, "jpg")
@page
def s2p4(s):
    """The castle on its cliff across the bay; the moon above it is a thread, the shadow round it."""
    sc.sky(s, 800, 600, NIGHT)
    sc.stars(s, 800, 330, seed=260, count=200)
    sc.moon_sky(s, 470, 96, 34, phase=0.16)
    # the shadow coiling round the thin moon
    blur = s.blur(9)
    for i in range(34):
        a = 0.6 + i / 34 * 2 * math.pi * 1.2
        rr = 44 + i * 4.5
        x, y = 470 + math.cos(a) * rr, 100 + math.sin(a) * rr * 0.5
        s.add(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(26 + i * 0.8)}" ry="{f(12 + i * 0.3)}" fill="#05030a" opacity="0.6" '
              f'filter="{blur}" transform="rotate({f(math.degrees(a) + 90)} {f(x)} {f(y)})"/>')
    sc.clouds(s, 800, 261, [(210, 12, 0.4)], color="#231f48", rim="#b8b0e0")
    sc.ridge(s, 800, 600, 330, 50, 262, "#3a3262", rough=6, sharp=True)
    sc.fog(s, 800, 336, 24, "#8a7cb0", 0.3, seed=263)
    # the cliff and the castle on it
    cliff = "M360,300 C420,290 560,286 640,300 C680,320 700,360 720,400 L320,400 C330,360 340,320 360,300 Z"
    s.path(cliff, fill="#1e1934")
    s.texture("stone", 320, 286, 400, 120, 264, dark=0.45, light=0.12, clip=cliff, dark_rgb=(0, 0, 0), light_rgb=(160, 150, 210))
    s.path("M360,300 C420,290 560,286 640,300", stroke="#8f84c0", sw=1.4, extra='opacity="0.5"')
    castle(s, 500, 300, 1.05, "#15112a", rim="#8f84c0", seed=265)
    sc.water(s, 800, 380, 600, "#2e2a58", "#0c0a1c", moon_x=470, seed=266)
    # the quay's end in front: a bollard with its rope, a boat's bow
    end = "M0,440 L250,430 L266,600 L0,600 Z"
    s.path(end, fill="#0d0a18")
    s.texture("stone", 0, 430, 266, 170, 267, dark=0.4, light=0.1, clip=end, dark_rgb=(0, 0, 0), light_rgb=(160, 150, 210))
    s.path("M0,440 L250,430", stroke="#8f84c0", sw=1.2, extra='opacity="0.5"')
    s.path(rrect_d(180, 400, 22, 34, 6), fill="#0a0814")
    s.path("M190,412 C240,430 280,450 330,446", stroke="#0a0814", sw=3)
    boat(s, 380, 452, 1.3, "#0a0814", mast=True, flip=True, rim="#8f84c0")
    sc.figure(s, 110, 436, 62, "#05030a", lantern=True, facing=1)
