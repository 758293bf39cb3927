"""Story 4, between (\"The road north\"): the moonflower in the greenhouse turning north, Frostholm
under deep snow, the frosted cellar steps, and the astronomer's dome above the manor."""
import math
import random

from .. import scenery as sc
from ..kit import CANDLE, glow
from ..registry import picture
from ..storykit import page
from ..svg import f, poly_d, rrect_d

SNOW_NIGHT = [(0, "#060a1e"), (0.3, "#121c44"), (0.55, "#2a3a6a"), (0.7, "#4a5a8a"), (0.78, "#6a7aa4")]


def snowfall(s, seed, count=260, y1=600, big=1.0):
    rng = random.Random(seed)
    for _ in range(count):
        x, y = rng.uniform(0, 800), rng.uniform(0, y1)
        r = rng.choice([0.6, 0.8, 1.0, 1.3, 1.8]) * big
        s.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#f4f8ff" opacity="{f(rng.uniform(0.35, 0.9))}"/>')


def snowy_pines(s, points, seed, fill, snow, hmin, hmax, density, x0=None, x1=None):
    """Pines with snow lying on the upper side of each tier."""
    rng = random.Random(seed)
    xs = [p[0] for p in points]
    x = xs[0] if x0 is None else x0
    end = xs[-1] if x1 is None else x1
    trees, caps = [], []
    while x < end:
        y = sc.height_at(points, x) + 4
        h = rng.uniform(hmin, hmax)
        trees.append(sc.pine(x, y, h, rng))
        for t in range(4):
            ty = y - h * (0.25 + t * 0.2)
            w = h * 0.3 * (1 - (0.25 + t * 0.2))
            caps.append(f"M{f(x - w)},{f(ty + 3)} Q{f(x)},{f(ty - h * 0.08)} {f(x + w)},{f(ty + 3)} Q{f(x)},{f(ty - 1)} {f(x - w)},{f(ty + 3)} Z")
        x += rng.uniform(0.4, 1.0) / density
    s.path(" ".join(trees), fill=fill)
    s.path(" ".join(caps), fill=snow, extra='opacity="0.85"')


@picture("Story/story4/1", 800, 600, "jpg")
@page
def s4p1(s):
    """Night in the glasshouse: moonlight through the panes, and one white flower turned north."""
    s.add('<rect width="800" height="600" fill="#0c1a22"/>')
    sc.stars(s, 800, 300, seed=400, count=120)
    # the glass roof's iron ribs and panes, a barrel vault seen from inside
    for i in range(-6, 7):
        x = 400 + i * 80
        s.path(f"M{x},476 L{x},250 Q{400 + i * 60},{40 + abs(i) * 12} 400,10", stroke="#1a2a30", sw=5)
    for y in range(60, 470, 52):
        s.path(f"M0,{y + 40} Q400,{y - 30} 800,{y + 40}", stroke="#1a2a30", sw=3)
    panes = s.lin([(0, "#9ad0d8", 0.18), (1, "#4a8a98", 0.05)], 0, 0, 0, 1)
    s.add(f'<rect width="800" height="476" fill="{panes}"/>')
    sc.moon_sky(s, 640, 100, 30, phase=0.3)
    # moonbeams falling through
    for (x0, x1), (x2, x3) in (((610, 650), (330, 420)), ((640, 680), (430, 500)), ((600, 620), (250, 300))):
        s.path(poly_d([(x0, 100), (x1, 100), (x3, 476), (x2, 476)]),
               fill=s.lin([(0, "#d8f0ff", 0.2), (1, "#d8f0ff", 0.02)], 0, 0, 0, 1))
    # benches of plants along both sides
    rng = random.Random(401)
    for side in (-1, 1):
        bx = 400 + side * 250
        s.path(rrect_d(bx - 150, 380, 300, 16, 3), fill="#2a2018")
        s.path(f"M{bx - 140},396 L{bx - 140},476 M{bx + 140},396 L{bx + 140},476", stroke="#2a2018", sw=6)
        for k in range(6):
            px = bx - 130 + k * 52
            s.path(f"M{px - 16},380 L{px - 12},354 L{px + 12},354 L{px + 16},380 Z", fill="#7a4a30", stroke="#2a1808", sw=1.2)
            for _ in range(7):
                a = rng.uniform(-2.6, -0.5)
                ln = rng.uniform(30, 70)
                s.path(f"M{px},{356} Q{f(px + math.cos(a) * ln * 0.4)},{f(356 + math.sin(a) * ln * 0.9)} {f(px + math.cos(a) * ln)},{f(356 + math.sin(a) * ln * 0.6)}",
                       stroke=rng.choice(["#2a5a40", "#346a48", "#1e4a36", "#407a54"]), sw=rng.uniform(3, 7))
    # big leaves in the front corners
    for x, y, a, sz in ((30, 470, -40, 130), (110, 500, -70, 110), (770, 470, 220, 130), (690, 500, 250, 110)):
        s.add(f'<g transform="translate({x},{y}) rotate({a})">'
              f'<path d="M0,0 C{sz * 0.3},{-sz * 0.35} {sz * 0.8},{-sz * 0.3} {sz},0 C{sz * 0.8},{sz * 0.3} {sz * 0.3},{sz * 0.35} 0,0 Z" fill="#12302a"/>'
              f'<path d="M0,0 L{sz * 0.95},0" stroke="#2a5a48" stroke-width="2"/></g>')
    # the floor, the path down the middle
    floor = "M0,476 L800,476 L800,600 L0,600 Z"
    s.path(floor, fill="#14201e")
    s.path("M330,476 L470,476 L560,600 L240,600 Z", fill="#2a3430")
    # the moonflower on its stand in the middle, its face turned right (north)
    cx, cy = 400, 300
    s.path(f"M{cx - 40},476 L{cx - 30},420 L{cx + 30},420 L{cx + 40},476 Z", fill="#3a3038")
    s.path(f"M{cx - 28},420 L{cx - 24},392 L{cx + 24},392 L{cx + 28},420 Z", fill="#7a4a30", stroke="#2a1808", sw=1.4)
    s.path(f"M{cx},394 C{cx - 14},360 {cx - 10},330 {cx + 6},{cy + 10}", stroke="#2a5a40", sw=5)
    for a, ln in ((-2.4, 40), (-0.7, 44), (-2.8, 30), (-0.3, 32)):
        s.path(f"M{cx + 2},{372} Q{f(cx + math.cos(a) * ln * 0.5)},{f(372 + math.sin(a) * ln)} {f(cx + math.cos(a) * ln)},{f(372 + math.sin(a) * ln * 0.4)}",
               stroke="#346a48", sw=8)
    # the flower: a white trumpet on its stalk, its mouth turned to the right (north)
    fx, fy = cx + 6, cy + 10
    glow(s, fx + 110, fy - 10, 180, 130, "#e8fff8", 0.4)
    glow(s, fx + 240, fy - 16, 260, 70, "#e8fff8", 0.18)
    mx, my = fx + 76, fy - 16
    tube = (f"M{fx},{fy - 4} C{fx + 34},{fy - 8} {mx - 24},{my - 20} {mx},{my - 38} "
            f"L{mx},{my + 38} C{mx - 24},{my + 20} {fx + 34},{fy + 8} {fx},{fy + 4} Z")
    s.path(tube, fill=s.lin([(0, "#9ab8b0"), (0.5, "#e4f4f0"), (1, "#ffffff")], 0, 0, 1, 0), stroke="#4a6a68", sw=1.4)
    for t in (-0.8, -0.4, 0, 0.4, 0.8):
        s.path(f"M{fx + 4},{f(fy + t * 3)} C{fx + 40},{f(fy + t * 8)} {mx - 24},{f(my + t * 24)} {mx},{f(my + t * 37)}",
               stroke="#8aa8a4", sw=1, extra='opacity="0.8"')
    rim = []
    for k in range(20):
        a = -math.pi / 2 + k * 2 * math.pi / 20
        rr = 1.0 if k % 4 == 0 else (0.84 if k % 2 else 0.9)
        rim.append((mx + math.cos(a) * 16 * rr + 4 * rr, my + math.sin(a) * 46 * rr))
    s.path(poly_d(rim), fill=s.rad([(0, "#fffbe0"), (0.4, "#f4fff8"), (1, "#c8e0dc")], mx, my, 46), stroke="#6a8a88", sw=1.2)
    for k in range(5):
        a = -math.pi / 2 + k * 2 * math.pi / 5
        s.path(f"M{mx},{my} L{f(mx + 4 + math.cos(a) * 16)},{f(my + math.sin(a) * 46)}", stroke="#c8dcd8", sw=1)
    # sepals at the flower's base, and a closed bud beside it
    s.path(f"M{fx - 2},{fy} l14,-9 l-4,9 l6,7 Z", fill="#346a48")
    s.path(f"M{fx - 6},{fy + 40} C{fx - 30},{fy + 10} {fx - 40},{fy - 20} {fx - 30},{fy - 40} C{fx - 20},{fy - 20} {fx - 10},{fy + 10} {fx - 6},{fy + 40} Z",
           fill="#c8dcd0", stroke="#4a6a58", sw=1)
    glow(s, mx, my, 30, 40, "#fffbe0", 0.9)
    s.path(f"M{fx - 10},{fy + 8} Q{fx - 20},{fy + 18} {fx - 4},{fy + 26}", stroke="#346a48", sw=6)
    sc.figure(s, 262, 472, 96, "#05080a", lantern=True, facing=1)


def frostholm(s, cx, base, k, fill, snow, seed):
    """A long manor under snow: steep roofs, tall chimneys, dark windows but one."""
    parts = []
    for x0, x1, wall, peak in ((-150, -60, 50, 40), (-60, 60, 70, 60), (60, 150, 50, 40)):
        a, b = cx + x0 * k, cx + x1 * k
        parts.append(poly_d([(a, base), (a, base - wall * k), (b, base - wall * k), (b, base)]))
        parts.append(poly_d([(a - 6 * k, base - wall * k), ((a + b) / 2, base - (wall + peak) * k), (b + 6 * k, base - wall * k)]))
    for x, h in ((-110, 80), (-20, 138), (30, 132), (110, 82)):
        parts.append(rrect_d(cx + x * k - 5 * k, base - h * k, 10 * k, 40 * k, 1))
    s.path(" ".join(parts), fill=fill)
    s.texture("stone", cx - 160 * k, base - 140 * k, 320 * k, 140 * k, seed, dark=0.3, light=0.1, clip=" ".join(parts),
              dark_rgb=(0, 0, 0), light_rgb=(180, 190, 230), scale=1.5)
    # snow on the roof slopes and ledges
    for x0, x1, wall, peak in ((-150, -60, 50, 40), (-60, 60, 70, 60), (60, 150, 50, 40)):
        a, b = cx + x0 * k, cx + x1 * k
        m = (a + b) / 2
        top = base - (wall + peak) * k
        s.path(f"M{f(a - 7 * k)},{f(base - wall * k + 1)} L{f(m)},{f(top - 3 * k)} L{f(b + 7 * k)},{f(base - wall * k + 1)} "
               f"L{f(b + 2 * k)},{f(base - wall * k + 4 * k)} Q{f(m + 20 * k)},{f(top + 16 * k)} {f(m)},{f(top + 8 * k)} "
               f"Q{f(m - 20 * k)},{f(top + 16 * k)} {f(a - 2 * k)},{f(base - wall * k + 4 * k)} Z", fill=snow)
    for x, h in ((-110, 80), (-20, 138), (30, 132), (110, 82)):
        s.path(rrect_d(cx + x * k - 6 * k, base - h * k - 3 * k, 12 * k, 5 * k, 2 * k), fill=snow)
    for i, x in enumerate((-130, -95, -40, -10, 20, 45, 80, 120)):
        for y in (22, 42):
            lit = i == 5 and y == 42
            if lit:
                sc.window_light(s, cx + x * k, base - y * k - 12 * k, 8 * k, 12 * k, 0.7)
            else:
                s.path(rrect_d(cx + x * k, base - y * k - 12 * k, 8 * k, 12 * k, 3 * k), fill="#0a0e1e")
                s.path(rrect_d(cx + x * k - 1, base - y * k - 13 * k, 10 * k, 3 * k, 1), fill=snow, extra='opacity="0.8"')


@picture("Story/story4/2", 800, 600, "jpg")
@page
def s4p2(s):
    """Frostholm, deep in snow under the northern night, and Elspeth's footprints towards it."""
    sc.sky(s, 800, 600, SNOW_NIGHT)
    sc.stars(s, 800, 300, seed=410, count=160)
    sc.moon_sky(s, 150, 110, 30, phase=0.6)
    sc.clouds(s, 800, 411, [(200, 14, 0.45)], color="#2a3460", rim="#c8d4ff")
    sc.ridge(s, 800, 600, 300, 80, 412, "#8a96c0", rough=6, sharp=True)
    sc.fog(s, 800, 320, 26, "#c8d4f0", 0.3, seed=413)
    far = sc.ridge(s, 800, 600, 350, 24, 414, "#5a6890", rough=5)
    snowy_pines(s, far, 415, "#26305a", "#c8d4f0", 14, 30, 0.12)
    frostholm(s, 470, 372, 1.3, "#1e2444", "#e4ecff", 416)
    near = sc.ridge(s, 800, 600, 380, 10, 417, "#b8c4e4", rough=4)
    s.path(poly_d(near + [(810, 600), (-10, 600)]), fill=s.lin([(0, "#c8d4f0"), (0.5, "#8a98c4"), (1, "#3a4670")], 0, 0, 0, 1))
    s.texture("noise", 0, 372, 800, 228, 418, dark=0.2, light=0.15, clip=poly_d(near + [(810, 600), (-10, 600)]),
              dark_rgb=(40, 50, 100), light_rgb=(255, 255, 255))
    # footprints from the front to the door
    for i in range(14):
        t = i / 13
        x = 246 + (470 - 246) * t + math.sin(t * 5) * 30 + (6 if i % 2 else -6)
        y = 456 - (456 - 384) * t ** 0.8
        w = 7 * (1 - t * 0.7)
        s.add(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(w)}" ry="{f(w * 0.45)}" fill="#4a5680" opacity="0.7"/>')
    front = sc.ridge(s, 800, 600, 462, 12, 420, s.lin([(0, "#8a98c4"), (0.3, "#4a5682"), (1, "#161c38")], 0, 450, 0, 600, user=True),
                     rough=4)
    snowy_pines(s, front, 421, "#0c1230", "#dce6ff", 90, 180, 0.02, x0=-20, x1=140)
    snowy_pines(s, front, 422, "#0c1230", "#dce6ff", 110, 200, 0.02, x0=690, x1=820)
    sc.figure(s, 236, 464, 54, "#080a18", lantern=True, facing=1)
    snowfall(s, 423)


@picture("Story/story4/3", 800, 600, "jpg")
@page
def s4p3(s):
    """Down the cellar steps: frost ferns on the walls, icicles on the arch, blue cold below."""
    s.add('<rect width="800" height="600" fill="#0a0e1a"/>')
    vault = "M0,0 L800,0 L800,200 L440,220 L360,220 L0,200 Z"
    s.path(vault, fill="#0e1220")
    s.texture("stone", 0, 0, 800, 230, 437, dark=0.5, light=0.1, clip=vault, dark_rgb=(0, 0, 0), light_rgb=(160, 190, 240))
    for x in range(0, 800, 60):
        s.path(f"M{x},0 L{f(360 + x * 0.1)},220", stroke="#06080f", sw=1.5, extra='opacity="0.6"')
    # the stairwell narrowing down to a pale blue doorway
    glow(s, 400, 300, 200, 150, "#a8d0ff", 0.5)
    s.path(rrect_d(360, 240, 80, 110, 30), fill="#9ac4f0")
    glow(s, 400, 300, 60, 70, "#eaf6ff", 0.8)
    for i in range(12):
        t = i / 11
        y0 = 350 + 250 * t ** 1.3
        y1 = 350 + 250 * ((i + 1) / 11) ** 1.3
        half = 50 + 330 * t
        col = ["#2a3450", "#222a44"][i % 2]
        s.path(poly_d([(400 - half, y0), (400 + half, y0), (400 + half + 30, y1), (400 - half - 30, y1)]), fill=col)
        s.path(f"M{f(400 - half)},{f(y0)} L{f(400 + half)},{f(y0)}", stroke="#c8e0ff", sw=1.2 + t, extra=f'opacity="{f(0.6 - 0.3 * t)}"')
    for side in (-1, 1):
        wall = poly_d([(400 + side * 40, 220), (400 + side * 420, -40), (400 + side * 420, 640), (400 + side * 50, 350)])
        s.path(wall, fill="#161c30")
        s.texture("stone", 0 if side < 0 else 400, -40, 420, 680, 430 + side, dark=0.5, light=0.15, clip=wall,
                  dark_rgb=(0, 0, 0), light_rgb=(160, 190, 240))
        # frost ferns creeping up the stone
        rng = random.Random(432 + side)
        for _ in range(14):
            x = 400 + side * rng.uniform(80, 380)
            y = rng.uniform(260, 560)
            ln = rng.uniform(30, 80)
            a = rng.uniform(-2.2, -0.9) if side > 0 else rng.uniform(-2.2, -0.9)
            ex, ey = x + math.cos(a) * ln, y + math.sin(a) * ln
            s.path(f"M{f(x)},{f(y)} L{f(ex)},{f(ey)}", stroke="#dceeff", sw=1.2, extra='opacity="0.6"')
            for k in range(1, 6):
                px, py = x + (ex - x) * k / 6, y + (ey - y) * k / 6
                b = ln * 0.25 * (1 - k / 7)
                for da in (0.7, -0.7):
                    s.path(f"M{f(px)},{f(py)} l{f(math.cos(a + da) * b)},{f(math.sin(a + da) * b)}", stroke="#dceeff", sw=0.9, extra='opacity="0.5"')
    # the arch overhead with its icicles
    arch_d = "M0,0 L800,0 L800,120 C700,60 560,40 400,40 C240,40 100,60 0,120 Z"
    s.path(arch_d, fill="#10141f")
    s.texture("stone", 0, 0, 800, 130, 434, dark=0.5, light=0.15, clip=arch_d, dark_rgb=(0, 0, 0), light_rgb=(160, 190, 240))
    s.path("M0,120 C100,60 240,40 400,40 C560,40 700,60 800,120", stroke="#9ab8e0", sw=2, extra='opacity="0.5"')
    rng = random.Random(435)
    for _ in range(34):
        x = rng.uniform(20, 780)
        t = (x - 400) / 400
        y = 40 + 80 * t * t - 2
        ln = rng.uniform(10, 46)
        s.path(f"M{f(x - 3)},{f(y)} L{f(x)},{f(y + ln)} L{f(x + 3)},{f(y)} Z",
               fill=s.lin([(0, "#e8f4ff"), (1, "#8ab0e0", 0.4)], 0, 0, 0, 1))
    # Elspeth's warm light at the top of the steps, in the front
    glow(s, 250, 470, 240, 180, CANDLE[2], 0.35)
    sc.figure(s, 270, 560, 150, "#05060c", lantern=True, facing=1)


@picture("Story/story4/4", 800, 600, "jpg")
@page
def s4p4(s):
    """The astronomer's dome on its peak above Frostholm, shutters open, under the northern lights."""
    sc.sky(s, 800, 600, [(0, "#03061a"), (0.35, "#0c1838"), (0.6, "#1e3058"), (0.75, "#3a4a74")])
    sc.stars(s, 800, 440, seed=440, count=320)
    # the northern lights: soft curtains of green and violet
    blur = s.blur(10)
    rng = random.Random(441)
    for i in range(22):
        x = 80 + i * 30 + rng.uniform(-10, 10)
        top = 60 + 40 * math.sin(i * 0.5) + rng.uniform(-10, 10)
        col = "#5af0b0" if i % 3 else "#9a7aff"
        s.add(f'<path d="M{f(x)},{f(top)} L{f(x + 18)},{f(top + 10)} L{f(x + 26)},{f(top + 150)} L{f(x + 6)},{f(top + 140)} Z" '
              f'fill="{col}" opacity="{f(rng.uniform(0.12, 0.25))}" filter="{blur}"/>')
    # the milky way across it
    for _ in range(90):
        t = rng.random()
        x = 800 * t
        y = 320 - 260 * t + rng.gauss(0, 22)
        s.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rng.uniform(0.5, 1.2))}" fill="#f4f0ff" opacity="{f(rng.uniform(0.3, 0.8))}"/>')
    glow(s, 400, 160, 420, 60, "#c8d0ff", 0.12)
    sc.ridge(s, 800, 600, 380, 60, 442, "#5a6890", rough=6, sharp=True)
    # the peak and the observatory on it
    rng2 = random.Random(449)
    left = [(300, 600), (330, 540), (352, 520), (366, 480), (388, 452), (392, 410), (410, 380), (404, 344), (420, 318),
            (418, 292), (430, 272)]
    right = [(550, 272), (566, 288), (570, 312), (590, 330), (600, 362), (624, 380), (630, 420), (660, 446), (690, 500),
             (720, 530), (770, 600)]
    outline = left + right
    peak = poly_d(outline)
    s.path(peak, fill=s.lin([(0, "#4a5478"), (0.5, "#2a3254"), (1, "#141a34")], 0, 0, 0, 1))
    s.texture("stone", 330, 270, 410, 330, 443, dark=0.45, light=0.15, clip=peak, dark_rgb=(0, 0, 0), light_rgb=(200, 210, 255))
    # gullies down the rock
    for _ in range(14):
        x, y = rng2.uniform(430, 600), rng2.uniform(300, 460)
        pts = [(x, y)]
        for _ in range(4):
            x, y = x + rng2.uniform(-10, 10), y + rng2.uniform(8, 20)
            pts.append((x, y))
        s.path(poly_d(pts, closed=False), stroke="#10142a", sw=2, extra='opacity="0.6"')
    # snow lying on its moonlit left faces and ledges
    for a, b in zip(outline[:10], outline[1:11]):
        s.path(poly_d([a, b, (b[0] + 10, b[1] + 6), (a[0] + 9, a[1] + 8)]), fill="#dce6ff", extra='opacity="0.55"')
    dx, dy = 490, 272
    s.path(f"M{dx - 60},{dy} L{dx - 60},{dy - 40} L{dx + 60},{dy - 40} L{dx + 60},{dy} Z", fill="#2a3050")
    s.texture("stone", dx - 60, dy - 40, 120, 40, 444, dark=0.4, light=0.12, clip=f"M{dx - 60},{dy} L{dx - 60},{dy - 40} L{dx + 60},{dy - 40} L{dx + 60},{dy} Z",
              dark_rgb=(0, 0, 0), light_rgb=(180, 190, 230))
    dome = f"M{dx - 64},{dy - 40} A64,58 0 0 1 {dx + 64},{dy - 40} Z"
    s.path(dome, fill=s.lin([(0, "#8a94b8"), (0.5, "#4a5478"), (1, "#2a3050")], 0, 0, 1, 0), stroke="#141830", sw=1.6)
    for a in (-50, -25, 25, 50):
        s.path(f"M{dx + a},{dy - 40} Q{dx + a * 0.8},{dy - 80} {dx + a * 0.3},{dy - 96}", stroke="#20264a", sw=1.2)
    s.path(f"M{dx - 10},{dy - 40} L{dx - 10},{dy - 96} Q{dx},{dy - 100} {dx + 10},{dy - 96} L{dx + 10},{dy - 40} Z", fill=CANDLE[2], extra='opacity="0.8"')
    glow(s, dx, dy - 70, 40, 60, CANDLE[1], 0.5)
    s.path(f"M{dx},{dy - 70} L{dx + 40},{dy - 128}", stroke="#2a2a3a", sw=9)
    s.path(f"M{dx + 36},{dy - 122} L{dx + 46},{dy - 136}", stroke="#c9a04f", sw=11)
    s.path(f"M{dx - 64},{dy - 40} A64,58 0 0 1 {dx - 20},{dy - 94}", stroke="#e8eeff", sw=2, extra='opacity="0.7"')
    for x in range(dx - 56, dx + 60, 22):
        sc.window_light(s, x, dy - 30, 6, 12, 0.7)
    # Frostholm far below, and its lone lit window
    frostholm(s, 190, 470, 0.55, "#1a2040", "#c8d4f0", 445)
    ground = sc.ridge(s, 800, 600, 476, 12, 446, "#8a98c4", rough=4)
    s.path(poly_d(ground + [(810, 600), (-10, 600)]), fill=s.lin([(0, "#8a98c4"), (1, "#2a3460")], 0, 0, 0, 1))
    snowy_pines(s, ground, 447, "#0c1230", "#c8d4f0", 40, 90, 0.03, x0=-10, x1=120)
    snowy_pines(s, ground, 448, "#0c1230", "#c8d4f0", 40, 90, 0.03, x0=700, x1=810)
