"""Story 5, the ending ("Moonrise"): the keystone set in the moonstone, the shadow gone and the
moon whole, the first golden dawn, and the vale's night of lanterns."""
import math
import random

from .. import icons
from .. import scenery as sc
from ..kit import CANDLE, OUTLINE, glow
from ..registry import picture
from ..storykit import moonstone, night_vale, page
from ..svg import f, rrect_d


@picture("Story/story5/1", 800, 600, "jpg")
@page
def s5p1(s):
    """The alchemist's study again: the moonstone in its stand on the bench, the keystone going home."""
    s.add('<rect width="800" height="600" fill="#22160e"/>')
    s.texture("stone", 0, 0, 800, 600, 500, dark=0.55, light=0.12, scale=1.5, light_rgb=(255, 220, 180))
    glow(s, 690, 250, 300, 220, CANDLE[2], 0.25)
    # shelves of jars and books behind, in the dark
    rng = random.Random(501)
    for y in (120, 250):
        s.path(f"M0,{y} L800,{y} L800,{y + 10} L0,{y + 10} Z", fill="#2a1a10")
        x = 10
        while x < 790:
            kind = rng.random()
            if kind < 0.5:
                w, h = rng.uniform(10, 18), rng.uniform(50, 80)
                s.path(rrect_d(x, y - h, w, h, 1.5), fill=rng.choice(["#3a1a18", "#1e2a2a", "#2a2238", "#3a2a14"]), stroke="#120a06", sw=1)
                x += w + 1
            else:
                w, h = rng.uniform(22, 34), rng.uniform(30, 56)
                s.path(f"M{f(x + w * 0.3)},{f(y - h)} L{f(x + w * 0.7)},{f(y - h)} L{f(x + w * 0.7)},{f(y - h * 0.7)} "
                       f"Q{f(x + w)},{f(y - h * 0.55)} {f(x + w)},{f(y - 4)} L{f(x)},{f(y - 4)} Q{f(x)},{f(y - h * 0.55)} {f(x + w * 0.3)},{f(y - h * 0.7)} Z",
                       fill=rng.choice(["#2a4a40", "#4a2a3a", "#3a3a20", "#2a3050"]), stroke="#120a06", sw=1, extra='opacity="0.9"')
                x += w + 6
    s.add(f'<rect width="800" height="300" fill="{s.lin([(0, "#000", 0.55), (1, "#000", 0.2)], 0, 0, 0, 1)}"/>')
    # the bench
    bench = "M0,380 L800,360 L800,600 L0,600 Z"
    s.path(bench, fill="#3a2414")
    s.texture("wood", 0, 360, 800, 240, 502, dark=0.5, light=0.2, clip=bench, scale=1.2)
    s.path("M0,380 L800,360", stroke="#ffd8a0", sw=1.4, extra='opacity="0.5"')
    # an alembic and a candle on the bench
    s.path("M120,372 C80,372 70,300 120,290 L126,250 L180,236 L182,244 L134,258 L130,290 C176,300 166,372 126,372 Z",
           fill="#9ac0b8", stroke=OUTLINE, sw=1.4, extra='opacity="0.75"')
    s.path("M90,350 C100,330 150,330 160,350 C150,370 100,370 90,350 Z", fill="#4a8a6a", extra='opacity="0.7"')
    icons.candle(s, 690, 300, 160)
    icons.feather(s, 620, 400, 100)
    # the moonstone in its stand, the keystone fitted and blazing
    s.path("M330,372 L350,330 L450,330 L470,372 Z", fill="#6b4a19", stroke=OUTLINE, sw=1.4)
    s.path("M352,330 C340,250 460,250 448,330", stroke="#c9a04f", sw=7)
    moonstone(s, 400, 230, 96, 1, seed=503)
    rng = random.Random(504)
    for k in range(24):
        a = k * math.pi / 12 + rng.uniform(-0.1, 0.1)
        s.path(f"M400,230 L{f(400 + math.cos(a) * 500)},{f(230 + math.sin(a) * 500)}", stroke="#e8ecff", sw=rng.uniform(6, 16),
               extra=f'opacity="0.07" filter="{s.blur(5)}"')


@picture("Story/story5/2", 800, 600, "jpg")
@page
def s5p2(s):
    night_vale(s, 320, moon=(400, 160, 70, 0.0), manor=(400, 380, 0.6), water_y=(420, 480))
    rng = random.Random(321)
    blur = s.blur(5)
    for _ in range(40):
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(140, 330)
        x, y = 400 + math.cos(a) * r, 160 + math.sin(a) * r * 0.6
        s.add(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rng.uniform(14, 40))}" ry="{f(rng.uniform(5, 12))}" fill="#05030a" '
              f'opacity="{f(rng.uniform(0.2, 0.5))}" filter="{blur}" transform="rotate({f(math.degrees(a))} {f(x)} {f(y)})"/>')
    glow(s, 400, 160, 200, 200, "#e0e6ff", 0.3)
    sc.ridge(s, 800, 600, 500, 14, 322, "#0b0916", rough=4)
    sc.grass(s, 800, 503, 323, "#0b0916", count=200)


@picture("Story/story5/3", 800, 600, "jpg")
@page
def s5p3(s):
    sc.sky(s, 800, 600, [(0, "#3a3a7a"), (0.25, "#8a6a9a"), (0.45, "#e8a080"), (0.58, "#ffd890"), (0.66, "#fff0c0")])
    glow(s, 420, 360, 300, 160, "#fff4c8", 0.7)
    s.add('<circle cx="420" cy="372" r="46" fill="#fff6d8"/>')
    sc.clouds(s, 800, 331, [(150, 16, 0.5), (230, 14, 0.4)], color="#c87a8a", rim="#ffe8c0")
    sc.ridge(s, 800, 600, 350, 60, 332, "#9a7090", rough=6, sharp=True)
    sc.fog(s, 800, 360, 30, "#ffd8c0", 0.35, seed=333)
    mid = sc.ridge(s, 800, 600, 392, 30, 334, "#5a4068", rough=5)
    sc.forest(s, mid, 335, "#4a3458", 12, 26, density=0.14)
    sc.manor_on_hill(s, 600, 376, 0.55, "#3a2846", "#5a4068", "#4a3458", lit=False, seed=336, rim="#ffd8a0",
                     hill_rim="#ffc8a0")
    hills = sc.ridge(s, 800, 600, 440, 20, 337, "#3a2a44", rough=4)
    for i, x in enumerate((90, 150, 215, 290)):
        sc.cottage(s, x, sc.height_at(hills, x) + 5, 0.9, "#2e2038", lit=False, flip=i % 2 == 0)
    sc.water(s, 800, 452, 500, "#e8b8a0", "#6a4a6a", moon_x=420, seed=338)
    sc.ridge(s, 800, 600, 505, 14, 339, "#1e1424", rough=4)
    sc.grass(s, 800, 508, 340, "#1e1424", count=200)
    sc.figure(s, 330, 452, 46, "#1a1020", lantern=False, facing=1)


@picture("Story/story5/4", 800, 600, "jpg")
@page
def s5p4(s):
    """The night of lanterns: the village on its hillside, lanterns strung and rising to the full moon."""
    sc.sky(s, 800, 600, [(0, "#0a0c2a"), (0.35, "#1e2456"), (0.6, "#3a3a76"), (0.72, "#5a4a80")])
    sc.stars(s, 800, 300, seed=520, count=150)
    sc.moon_sky(s, 560, 120, 56, phase=0.0)
    sc.ridge(s, 800, 600, 330, 50, 521, "#3a3868", rough=6, sharp=True)
    sc.manor_on_hill(s, 660, 330, 0.4, "#1a1634", "#2a2650", "#221e44", lit=True, seed=522, rim="#a8a0e0", hill_rim="#8078c0")
    sc.fog(s, 800, 350, 24, "#9a8cc8", 0.25, seed=523)
    hill = sc.ridge(s, 800, 600, 420, 40, 524, "#1e1a36", rough=4)
    rng = random.Random(525)
    houses = []
    for i, x in enumerate((40, 110, 180, 260, 340, 430, 520, 600)):
        y = sc.height_at(hill, x) + 14 + rng.uniform(0, 30)
        sc.cottage(s, x, y, 1.2 + 0.2 * (i % 3), "#141028", lit=True, flip=i % 2 == 0, seed=526 + i)
        houses.append((x, y - 40))
    # strings of lanterns between the houses
    for (x0, y0), (x1, y1) in zip(houses, houses[1:]):
        mx, my = (x0 + x1) / 2, max(y0, y1) + 18
        s.path(f"M{f(x0)},{f(y0)} Q{f(mx)},{f(my)} {f(x1)},{f(y1)}", stroke="#0c0a18", sw=1)
        for k in range(1, 5):
            t = k / 5
            lx = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1
            ly = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * my + t * t * y1
            col = rng.choice([CANDLE[1], CANDLE[2], "#ff9a6a", "#ffe08a"])
            glow(s, lx, ly + 5, 12, 12, col, 0.6)
            s.add(f'<ellipse cx="{f(lx)}" cy="{f(ly + 5)}" rx="3.2" ry="4.2" fill="{col}"/>')
    # sky lanterns rising towards the moon
    for _ in range(46):
        x = rng.uniform(60, 760)
        y = rng.uniform(60, 380)
        z = 0.4 + (y / 380) * 1.2
        glow(s, x, y, 16 * z, 16 * z, CANDLE[2], 0.45)
        s.path(f"M{f(x - 4 * z)},{f(y - 6 * z)} L{f(x + 4 * z)},{f(y - 6 * z)} L{f(x + 3 * z)},{f(y + 5 * z)} L{f(x - 3 * z)},{f(y + 5 * z)} Z",
               fill=s.lin([(0, CANDLE[0]), (1, CANDLE[2])], 0, 0, 0, 1))
    # the villagers gathered in front, Elspeth among them with her lantern
    front = sc.ridge(s, 800, 600, 468, 8, 527, "#0c0a18", rough=4)
    for x, h, face, lamp in ((160, 62, 1, False), (200, 54, -1, True), (300, 70, 1, True), (350, 48, 1, False),
                             (450, 66, -1, False), (520, 56, 1, True), (600, 74, -1, False), (660, 50, 1, True)):
        sc.figure(s, x, sc.height_at(front, x) + 4, h, "#07050e", lantern=lamp, facing=face)
    sc.figure(s, 400, sc.height_at(front, 400) + 4, 70, "#05030a", lantern=True, facing=1)
    glow(s, 388, sc.height_at(front, 400) - 26, 40, 40, CANDLE[1], 0.5)
    sc.grass(s, 800, 476, 528, "#07050e", count=180)
