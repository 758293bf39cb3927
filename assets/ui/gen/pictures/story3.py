"""Story 3, the chapter break ("The lost keystone"): the moonstone blazing on the castle tower, its
dark heart, the shadow fleeing north, and the willow mill at first light."""
import math
import random

from .. import scenery as sc
from ..kit import OUTLINE, gem, glow
from ..registry import picture
from ..storykit import NIGHT, castle, moonstone, page
from ..svg import f, poly_d


@picture("Story/story3/1", 800, 600, "jpg")
@page
def s3p1(s):
    sc.sky(s, 800, 600, NIGHT)
    sc.stars(s, 800, 400, seed=300, count=200)
    sc.clouds(s, 800, 301, [(140, 16, 0.5), (220, 14, 0.45)], color="#231f48", rim="#b8b0e0")
    sc.ridge(s, 800, 600, 380, 60, 302, "#3a3262", rough=6, sharp=True)
    sc.fog(s, 800, 390, 30, "#8a7cb0", 0.3, seed=303)
    # tower top with battlements
    top = "M230,600 L230,400 L250,400 L250,384 L280,384 L280,400 L310,400 L310,384 L340,384 L340,400 L460,400 L460,384 L490,384 L490,400 L520,400 L520,384 L550,384 L550,400 L570,400 L570,600 Z"
    s.path(top, fill="#100c1e")
    s.texture("stone", 230, 384, 340, 216, 304, dark=0.4, light=0.12, clip=top, dark_rgb=(0, 0, 0), light_rgb=(160, 150, 210))
    # the stone ablaze in her raised hands
    gx, gy = 400, 250
    for k in range(16):
        a = k * math.pi / 8
        s.path(f"M{gx},{gy} L{f(gx + math.cos(a) * 420)},{f(gy + math.sin(a) * 420)}", stroke="#e8ecff", sw=14,
               extra=f'opacity="0.08" filter="{s.blur(6)}"')
    glow(s, gx, gy, 260, 260, "#c8d4ff", 0.5)
    glow(s, gx, gy, 70, 70, "#ffffff", 0.9)
    body = ("M372,400 C370,360 376,320 386,296 L382,262 C380,254 390,252 392,262 L396,290 L404,290 L408,262 C410,252 420,254 418,262 "
            "L414,296 C424,320 430,360 428,400 Z")
    s.path(body, fill="#05030a")
    s.add('<circle cx="400" cy="288" r="11" fill="#05030a"/>')
    gem(s, gx, gy, 13, "moon", bezel=True, lit=2.0)


@picture("Story/story3/2", 800, 600, "jpg")
@page
def s3p2(s):
    """The mended moonstone on the parapet, close: bright seams, and a dark hollow at its heart."""
    sc.sky(s, 800, 600, [(0, "#07071a"), (0.4, "#141640"), (0.7, "#2a2458"), (0.8, "#3a2c60")])
    sc.stars(s, 800, 420, seed=310, count=220)
    blur = s.blur(14)
    # far battlements out of focus
    s.add(f'<path d="M0,340 L0,300 L60,300 L60,280 L110,280 L110,300 L690,300 L690,280 L740,280 L740,300 L800,300 L800,340 Z" '
          f'fill="#100c1e" filter="{blur}"/>')
    # the parapet stone the moonstone rests on
    top = "M0,392 L800,372 L800,600 L0,600 Z"
    s.path(top, fill="#1e1a32")
    s.texture("stone", 0, 372, 800, 228, 311, dark=0.5, light=0.16, clip=top, dark_rgb=(0, 0, 0), light_rgb=(170, 160, 220))
    s.path("M0,392 L800,372", stroke="#8f84c0", sw=1.6, extra='opacity="0.6"')
    for x in (150, 330, 520, 690):
        s.path(f"M{x},{392 - x * 0.025} L{x + 10},600", stroke="#0c0a16", sw=2, extra='opacity="0.6"')
    # its cradle of brass
    s.add(f'<ellipse cx="400" cy="396" rx="150" ry="22" fill="#000" opacity="0.55" filter="{s.blur(8)}"/>')
    moonstone(s, 400, 262, 104, 0, seed=312)
    # its brass cradle, two arms holding it from below
    cradle = "M300,300 C296,360 340,392 400,394 C460,392 504,360 500,300 L488,304 C486,350 452,376 400,378 C348,376 314,350 312,304 Z"
    s.path(cradle, fill=s.lin([(0, "#ecd08a"), (0.3, "#c9a04f"), (0.7, "#6b4a19"), (1, "#3a250b")], 0, 0, 0, 1), stroke=OUTLINE, sw=1.6)
    s.path("M360,394 L350,404 L450,404 L440,394 Z", fill="#6b4a19", stroke=OUTLINE, sw=1.4)
    # motes of light drawn towards the empty heart
    rng = random.Random(313)
    for _ in range(40):
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(150, 300)
        x, y = 400 + math.cos(a) * r, 250 + math.sin(a) * r * 0.7
        s.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rng.uniform(0.8, 2.2))}" fill="#dfe6ff" opacity="{f(rng.uniform(0.3, 0.8))}"/>')


@picture("Story/story3/3", 800, 600, "jpg")
@page
def s3p3(s):
    """The shadow streams away north over the snowy mountains, the keystone glinting inside it."""
    sc.sky(s, 800, 600, [(0, "#0a0c24"), (0.3, "#1a2050"), (0.52, "#3a3a70"), (0.62, "#6a5a88")])
    sc.stars(s, 800, 330, seed=320, count=200)
    sc.moon_sky(s, 130, 90, 36, phase=0.7)
    # the snow peaks of the north, lit by the half-mended moon
    far = s.lin([(0, "#dfe4ff"), (0.35, "#9aa0d0"), (1, "#4a4a7c")], 0, 190, 0, 340, user=True)
    sc.ridge(s, 800, 600, 300, 110, 321, far, rough=6, sharp=True)
    near = s.lin([(0, "#b8bce8"), (0.4, "#6a6c9c"), (1, "#3a3a6a")], 0, 250, 0, 360, user=True)
    sc.ridge(s, 800, 600, 336, 70, 322, near, rough=6, sharp=True)
    sc.fog(s, 800, 345, 30, "#9a9cc8", 0.35, seed=323)
    mid = sc.ridge(s, 800, 600, 390, 30, 324, "#2b244a", rough=5)
    sc.forest(s, mid, 325, "#221c3e", 12, 28, density=0.14)
    castle(s, 200, 398, 0.45, "#17132c", rim="#8f84c0", seed=326)
    sc.fog(s, 800, 410, 20, "#7a6c9c", 0.3, seed=327)
    sc.ridge(s, 800, 600, 450, 18, 328, "#120e22", rough=4)
    sc.grass(s, 800, 470, 329, "#0b0916", count=160)
    # the shadow's long trail, from the castle away to the peaks on the right: wisps thinning
    # towards its tail, its head dense round the keystone it carries
    blur = s.blur(6)
    rng = random.Random(330)
    hx, hy = 650, 176
    for i in range(70):
        t = i / 69
        x = 230 + (hx - 230) * t
        y = 340 - (340 - hy) * t + math.sin(t * 7) * 22
        for _ in range(2):
            r = 6 + 26 * t + rng.uniform(-3, 3)
            ox, oy = rng.uniform(-10, 10) * (1 - t), rng.uniform(-16, 16) * (1 - t * 0.5)
            s.add(f'<ellipse cx="{f(x + ox)}" cy="{f(y + oy)}" rx="{f(r * 1.5)}" ry="{f(r * 0.6)}" fill="#05030a" '
                  f'opacity="{f(0.12 + 0.3 * t)}" filter="{blur}" transform="rotate(-22 {f(x + ox)} {f(y + oy)})"/>')
    for k in range(7):
        a = k * 2 * math.pi / 7
        s.add(f'<ellipse cx="{f(hx + math.cos(a) * 18)}" cy="{f(hy + math.sin(a) * 12)}" rx="30" ry="20" fill="#05030a" '
              f'opacity="0.45" filter="{blur}"/>')
    # the keystone glinting in a wisp that curls down from the trail behind the head
    gx, gy = hx - 46, hy + 56
    glow(s, gx, gy, 40, 34, "#c8d8ff", 0.35)
    for k in range(9):
        t = k / 8
        x = hx - 70 - 10 * math.sin(t * math.pi) + 26 * t
        y = hy + 14 + 40 * t
        s.add(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(20 - 6 * t)}" ry="{f(15 - 4 * t)}" fill="#05030a" opacity="0.75" filter="{blur}"/>')
    glow(s, gx, gy, 16, 14, "#c8d8ff", 0.8)
    s.path(poly_d([(gx - 5, gy - 5), (gx + 5, gy - 5), (gx + 3, gy + 5), (gx - 3, gy + 5)]), fill="#f4f8ff", stroke="#8a94c8", sw=1)
    s.path(f"M{gx - 14},{gy} L{gx + 14},{gy} M{gx},{gy - 14} L{gx},{gy + 14}", stroke="#f4f8ff", sw=1, extra='opacity="0.7"')
    for dx in (-13, 13):
        glow(s, hx + dx, hy - 8, 10, 6, "#b8e0ff", 0.6)
        s.add(f'<ellipse cx="{hx + dx}" cy="{hy - 8}" rx="5" ry="2.2" fill="#e8f6ff" transform="rotate({dx * 0.8} {hx + dx} {hy - 8})"/>')
    sc.figure(s, 120, 468, 44, "#05030a", lantern=True, facing=1)


@picture("Story/story3/4", 800, 600, "jpg")
@page
def s3p4(s):
    """First light on the river: the willow mill, its wheel turning, willows trailing in the water."""
    sc.sky(s, 800, 600, [(0, "#2a3a6a"), (0.22, "#5a6a9a"), (0.4, "#c8a0a8"), (0.5, "#f4c8a0"), (0.56, "#ffe4b8")])
    glow(s, 600, 300, 260, 110, "#fff0c8", 0.6)
    sc.clouds(s, 800, 340, [(120, 14, 0.45), (200, 12, 0.4)], color="#8a7aa0", rim="#ffe0c0")
    sc.ridge(s, 800, 600, 290, 40, 341, "#8a8aaa", rough=6)
    sc.fog(s, 800, 300, 26, "#f0d8d0", 0.4, seed=342)
    far = sc.ridge(s, 800, 600, 330, 24, 343, "#5a6a80", rough=5)
    sc.forest(s, far, 344, "#4a5a70", 10, 22, density=0.16)
    # the river, winding down to the front
    river = ("M600,340 C580,350 560,360 470,372 C380,384 320,390 330,410 C340,430 300,450 260,476 L520,476 "
             "C500,450 470,430 480,410 C490,396 560,388 640,360 C660,352 660,344 650,340 Z")
    bank = "M0,340 L800,340 L800,600 L0,600 Z"
    s.path(bank, fill=s.lin([(0, "#4a5a5a"), (1, "#1e2a28")], 0, 0, 0, 1))
    s.texture("noise", 0, 340, 800, 260, 345, dark=0.35, light=0.12, clip=bank, dark_rgb=(0, 10, 0), light_rgb=(200, 220, 180))
    s.path(river, fill=s.lin([(0, "#f0d0b0"), (0.4, "#9aa8c0"), (1, "#3a4a66")], 0, 0, 0, 1))
    s.path("M260,476 L520,476 L560,600 L180,600 Z", fill=s.lin([(0, "#3a4a66"), (1, "#1e2840")], 0, 0, 0, 1))
    rng = random.Random(346)
    for _ in range(50):
        y = rng.uniform(350, 470)
        x = rng.uniform(300, 700)
        s.add(f'<rect x="{f(x)}" y="{f(y)}" width="{f(rng.uniform(8, 26))}" height="1" fill="#fff4e0" opacity="{f(rng.uniform(0.1, 0.3))}"/>')
    # the mill on the far bank: stone ground floor, timber upper floor, a steep roof
    mx, mb = 250, 372
    s.path(f"M{mx - 90},{mb} L{mx - 90},{mb - 60} L{mx + 70},{mb - 60} L{mx + 70},{mb} Z", fill="#5a5060")
    s.texture("stone", mx - 90, mb - 60, 160, 60, 347, dark=0.5, light=0.2, clip=f"M{mx - 90},{mb} L{mx - 90},{mb - 60} L{mx + 70},{mb - 60} L{mx + 70},{mb} Z",
              dark_rgb=(0, 0, 0), light_rgb=(255, 220, 200))
    s.path(f"M{mx - 94},{mb - 60} L{mx - 94},{mb - 110} L{mx + 74},{mb - 110} L{mx + 74},{mb - 60} Z", fill="#6a5040")
    for x in range(mx - 90, mx + 74, 14):
        s.path(f"M{x},{mb - 110} L{x},{mb - 60}", stroke="#3a2a20", sw=1.4)
    s.path(f"M{mx - 106},{mb - 108} L{mx - 10},{mb - 178} L{mx + 86},{mb - 108} Z", fill="#3a3040")
    s.path(f"M{mx - 10},{mb - 178} L{mx + 86},{mb - 108}", stroke="#ffe0b8", sw=1.6, extra='opacity="0.6"')
    s.path(f"M{mx + 30},{mb - 150} L{mx + 30},{mb - 176} L{mx + 42},{mb - 176} L{mx + 42},{mb - 142} Z", fill="#3a3040")
    for wx, wy in ((mx - 70, mb - 96), (mx - 30, mb - 96), (mx + 20, mb - 96), (mx - 60, mb - 40)):
        sc.window_light(s, wx, wy, 12, 18, 0.55)
    # the wheel at its gable end, half in the race
    wx, wy, wr = mx + 104, mb - 30, 56
    s.add(f'<circle cx="{wx}" cy="{wy}" r="{wr}" fill="none" stroke="#2a2026" stroke-width="7"/>')
    s.add(f'<circle cx="{wx}" cy="{wy}" r="{wr - 16}" fill="none" stroke="#2a2026" stroke-width="3"/>')
    for k in range(16):
        a = k * math.pi / 8
        s.path(f"M{f(wx)},{f(wy)} L{f(wx + math.cos(a) * wr)},{f(wy + math.sin(a) * wr)}", stroke="#2a2026", sw=2.4)
        px, py = wx + math.cos(a) * wr, wy + math.sin(a) * wr
        s.path(f"M{f(px)},{f(py)} L{f(px + math.cos(a + 1.2) * 12)},{f(py + math.sin(a + 1.2) * 12)}", stroke="#2a2026", sw=4)
    s.add(f'<circle cx="{wx}" cy="{wy}" r="8" fill="#2a2026"/>')
    s.path(f"M{wx - 10},{wy - wr} C{wx - 4},{wy - wr - 6} {wx + 30},{wy - wr - 10} {wx + 60},{wy - wr - 4}", stroke="#e8eef8", sw=3, extra='opacity="0.6"')
    for k in range(7):
        fx = wx - 40 + k * 13
        s.path(f"M{fx},{wy + wr - 6} q6,-8 12,0", stroke="#f4f6ff", sw=2, extra='opacity="0.55"')
    # weeping willows, their strands in the water
    for tx, ty, th in ((70, 400, 180), (520, 346, 120), (740, 420, 200)):
        s.path(f"M{tx},{ty} C{tx - 6},{ty - th * 0.4} {tx + 8},{ty - th * 0.7} {tx},{ty - th * 0.9}", stroke="#2a2a24", sw=th * 0.07)
        # a lumpy dome of leaves, lit along its top by the dawn
        lumps = []
        for k in range(26):
            a = math.pi * (0.05 + 0.9 * k / 25)
            r = th * rng.uniform(0.06, 0.11)
            lumps.append((tx - math.cos(a) * th * 0.38, ty - th * 0.84 - math.sin(a) * th * 0.16, r))
        for x, y, r in lumps:
            s.add(f'<circle cx="{f(x)}" cy="{f(y - 1.5)}" r="{f(r)}" fill="#8a9a60" opacity="0.6"/>')
        for x, y, r in lumps:
            s.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#2e3c22"/>')
        s.add(f'<ellipse cx="{tx}" cy="{f(ty - th * 0.82)}" rx="{f(th * 0.36)}" ry="{f(th * 0.1)}" fill="#2e3c22"/>')
        for i in range(70):
            a = rng.uniform(-1, 1)
            x0 = tx + a * th * 0.42
            y0 = ty - th * 0.98 + abs(a) * th * 0.16 + rng.uniform(-6, 6)
            ln = th * rng.uniform(0.4, 0.8) * (1 - 0.3 * abs(a))
            s.path(f"M{f(x0)},{f(y0)} Q{f(x0 + a * th * 0.12)},{f(y0 + ln * 0.3)} {f(x0 + a * th * 0.08)},{f(y0 + ln)}",
                   stroke=rng.choice(["#4a5a38", "#3a4a2c", "#5a6a40", "#6a7a48", "#7a8a50"]), sw=rng.uniform(1.0, 2.2), extra='opacity="0.9"')
    sc.fog(s, 800, 420, 24, "#f0e0d8", 0.3, seed=348)
    # a footbridge and Elspeth on it
    s.path("M330,452 Q420,420 520,452", stroke="#2a2020", sw=6)
    s.path("M330,436 Q420,404 520,436", stroke="#2a2020", sw=2.4)
    for x in range(340, 520, 22):
        yy = 452 - 32 * (1 - ((x - 425) / 95) ** 2)
        s.path(f"M{x},{f(yy)} L{x},{f(yy - 16)}", stroke="#2a2020", sw=2)
    sc.figure(s, 430, 422, 46, "#1a1418", lantern=True, facing=-1)
