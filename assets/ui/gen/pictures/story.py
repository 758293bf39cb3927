"""Story pages: three short tales of the vale, three painted pages each, with the caption
lettered on a dark band above the buttons; and the plates behind the story buttons."""
import math
import random

from .. import icons
from .. import scenery as sc
from ..kit import BRASS, CANDLE, OUTLINE, frame_panel, gem, glow, parchment, shadow
from ..registry import picture
from ..svg import Svg, f, poly_d, rrect_d

NIGHT = [(0, "#090920"), (0.3, "#181a44"), (0.52, "#30285e"), (0.66, "#5c4274"), (0.74, "#7c5676")]


def caption(s, text):
    g = s.lin([(0, "#05030a", 0), (0.35, "#05030a", 0.62), (0.7, "#05030a", 0.62), (1, "#05030a", 0.35)], 0, 476, 0, 600, user=True)
    s.add(f'<rect x="0" y="476" width="800" height="124" fill="{g}"/>')
    gl = s.lin([(0, BRASS[3], 0), (0.25, BRASS[4], 0.9), (0.75, BRASS[4], 0.9), (1, BRASS[3], 0)], 0, 0, 1, 0)
    s.add(f'<rect x="120" y="481" width="560" height="1.2" fill="{gl}"/>')
    s.add(f'<text x="400" y="514" font-family="Linux Libertine O, serif" font-style="italic" font-size="22" '
          f'text-anchor="middle" fill="#000" opacity="0.8" transform="translate(1.5,1.5)">{text}</text>')
    s.add(f'<text x="400" y="514" font-family="Linux Libertine O, serif" font-style="italic" font-size="22" '
          f'text-anchor="middle" fill="#e6dcc0">{text}</text>')


def night_vale(s, seed, moon=(600, 110, 40, 0.0), manor=(560, 360, 0.55), water_y=(420, 470), road=None):
    """The vale by night; with `road` (the x where a path reaches its gate) the manor stands on a
    wooded knoll of its own."""
    sc.sky(s, 800, 600, NIGHT)
    sc.stars(s, 800, 320, seed=seed, count=180)
    if moon:
        sc.moon_sky(s, moon[0], moon[1], moon[2], phase=moon[3])
    sc.clouds(s, 800, seed + 1, [(170, 14, 0.45), (260, 12, 0.4)], color="#231f48", rim="#b8b0e0")
    sc.ridge(s, 800, 600, 320, 70, seed + 2, "#463c6c", rough=6, sharp=True)
    sc.fog(s, 800, 325, 28, "#8a7cb0", 0.3, seed=seed + 3)
    mid = sc.ridge(s, 800, 600, 372, 34, seed + 4, "#2b244a", rough=5)
    sc.forest(s, mid, seed + 5, "#231d40", 12, 28, density=0.14)
    if manor and road is not None:
        sc.manor_on_hill(s, manor[0], manor[1], manor[2], "#17132c", "#2b244a", "#231d40", seed=seed + 6,
                         rim="#8f84c0", hill_rim="#6e64a0", road=road)
    elif manor:
        sc.manor(s, manor[0], manor[1], manor[2], "#17132c", lit=True, seed=seed + 6, rim="#8f84c0")
    sc.fog(s, 800, 392, 22, "#7a6c9c", 0.28, seed=seed + 7)
    if water_y:
        sc.water(s, 800, water_y[0], water_y[1], "#34305e", "#161230", moon_x=moon[0] if moon else None, seed=seed + 8)


def page(fn):
    def build():
        s = Svg(800, 600)
        sc.painterly_open(s, 800, 600, seed=5)
        text = fn(s)
        sc.vignette(s, 800, 600, 0.55)
        sc.painterly_close(s, 800, 600)
        caption(s, text)
        return s
    return build


# -- story 1: the fading moon -----------------------------------------------------

@picture("Story/story1/1", 800, 600, "jpg")
@page
def s1p1(s):
    night_vale(s, 100, moon=(560, 120, 48, 0.0), manor=(660, 362, 0.5))
    hills = sc.ridge(s, 800, 600, 440, 20, 110, "#1c1734", rough=4, bottom=470)
    for i, x in enumerate((80, 140, 205, 262, 330, 390)):
        sc.cottage(s, x, sc.height_at(hills, x) + 5, 0.9 + 0.1 * (i % 2), "#140f26", seed=i, flip=i % 2 == 0)
    sc.water(s, 800, 455, 500, "#2e2a58", "#120f28", moon_x=560, seed=111)
    sc.ridge(s, 800, 600, 505, 14, 112, "#0b0916", rough=4)
    sc.grass(s, 800, 508, 113, "#0b0916", count=200)
    sc.dead_tree(s, 740, 520, 300, 114, "#090712", lean=-0.15)
    return "Long ago, the vale of Umbravale slept safe beneath a silver moon."


def shadow_beast(s, x0, y0, x1, y1, seed):
    """Smoky shadow rising from the manor towards the moon, with two pale eyes."""
    rng = random.Random(seed)
    blur = s.blur(7)
    for i in range(26):
        t = i / 25
        x = x0 + (x1 - x0) * t + math.sin(t * 7) * 30
        y = y0 + (y1 - y0) * t
        r = 30 + 50 * math.sin(math.pi * t) + rng.uniform(-8, 8)
        s.add(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r * 1.4)}" ry="{f(r)}" fill="#06040c" opacity="0.55" filter="{blur}"/>')
    ex, ey = x0 + (x1 - x0) * 0.72, y0 + (y1 - y0) * 0.72
    for dx in (-16, 16):
        glow(s, ex + dx, ey, 12, 7, "#b8e0ff", 0.6)
        s.add(f'<ellipse cx="{f(ex + dx)}" cy="{f(ey)}" rx="6" ry="2.6" fill="#e8f6ff" transform="rotate({dx * 0.6} {f(ex + dx)} {f(ey)})"/>')


@picture("Story/story1/2", 800, 600, "jpg")
@page
def s1p2(s):
    night_vale(s, 120, moon=(620, 110, 42, 0.42), manor=(260, 372, 0.7), water_y=(420, 480))
    shadow_beast(s, 300, 330, 600, 130, 121)
    sc.ridge(s, 800, 600, 500, 16, 122, "#0b0916", rough=4)
    sc.grass(s, 800, 503, 123, "#0b0916", count=200)
    sc.dead_tree(s, 60, 520, 320, 124, "#090712", lean=0.1)
    return "Then a shadow crept out of the old manor, and each night the moon grew thinner."


@picture("Story/story1/3", 800, 600, "jpg")
@page
def s1p3(s):
    night_vale(s, 130, moon=(150, 100, 30, 0.5), manor=(600, 330, 0.5), water_y=None, road=595)
    ground = sc.ridge(s, 800, 600, 420, 24, 131, "#1a1530", rough=4)
    # the old road winding to the manor
    road = "M300,600 C340,530 520,520 470,470 C430,430 560,410 590,334 L600,334 C580,420 470,440 520,480 C580,530 460,560 470,600 Z"
    s.path(road, fill=s.lin([(0, "#3a3258"), (1, "#221c38")], 0, 0, 0, 1))
    sc.forest(s, ground, 132, "#120e22", 40, 110, density=0.05, x0=-20, x1=300)
    sc.forest(s, ground, 133, "#120e22", 40, 100, density=0.05, x0=660, x1=820)
    sc.fog(s, 800, 440, 26, "#7a6c9c", 0.25, seed=134)
    sc.grass(s, 800, 600, 135, "#0b0916", count=160, hmax=30)
    sc.figure(s, 492, 470, 86, "#07050c", lantern=True, facing=1)
    return "Young Elspeth took up her grandmother's lantern and set out along the old road."


# -- story 2: the manor's secrets ---------------------------------------------------

def gate(s, cx, base, w, h, fill):
    """Wrought-iron double gate between two stone piers."""
    for sx in (-1, 1):
        px = cx + sx * (w / 2 + 26)
        pier = rrect_d(px - 22, base - h - 40, 44, h + 40, 2)
        s.path(pier, fill="#1c1730")
        s.texture("stone", px - 22, base - h - 40, 44, h + 40, 140 + sx, dark=0.4, light=0.15, clip=pier, dark_rgb=(0, 0, 0), light_rgb=(160, 150, 200))
        s.path(rrect_d(px - 28, base - h - 52, 56, 14, 2), fill="#241e3c")
        s.add(f'<circle cx="{f(px)}" cy="{f(base - h - 62)}" r="10" fill="#241e3c"/>')
        sc.lantern_post(s, px - 12, base - h - 70, 0.1, "#0c0918")
    # the two leaves stand swung open: each is foreshortened against its pier
    for sx in (-1, 1):
        hinge = cx + sx * w / 2
        depth = w * 0.2
        bars = []
        for i in range(6):
            t = i / 5
            x = hinge - sx * depth * t
            top = base - h + 10 - t * 18
            bot = base + t * 10
            bars.append(f"M{f(x)},{f(bot)} L{f(x)},{f(top)}")
            bars.append(f"M{f(x - 3)},{f(top + 6)} L{f(x)},{f(top - 8)} L{f(x + 3)},{f(top + 6)}")
        s.path(" ".join(bars), stroke=fill, sw=3.2)
        end = hinge - sx * depth
        s.path(f"M{f(hinge)},{f(base - h * 0.35)} L{f(end)},{f(base - h * 0.35 - 14)} M{f(hinge)},{f(base - 18)} L{f(end)},{f(base - 10)}",
               stroke=fill, sw=4)


@picture("Story/story2/1", 800, 600, "jpg")
@page
def s2p1(s):
    sc.sky(s, 800, 600, NIGHT)
    sc.stars(s, 800, 300, seed=200, count=150)
    sc.moon_sky(s, 640, 96, 34, phase=0.45)
    sc.manor(s, 400, 330, 1.1, "#19142e", lit=True, seed=201, rim="#9a8ec8")
    sc.fog(s, 800, 340, 30, "#7a6c9c", 0.35, seed=202)
    wall = "M0,340 H800 V600 H0 Z"
    s.path(wall, fill="#16122a")
    s.texture("stone", 0, 340, 800, 260, 204, dark=0.45, light=0.14, clip=wall, dark_rgb=(0, 0, 0), light_rgb=(160, 150, 210))
    for y in range(352, 470, 22):
        s.path(f"M0,{y} L800,{y}", stroke="#0a0814", sw=1.2, extra='opacity="0.5"')
    s.path("M330,600 L380,360 L420,360 L470,600 Z", fill="#2a2444")
    gate(s, 400, 470, 250, 170, "#06040c")
    s.path("M0,470 L800,470 L800,600 L0,600 Z", fill="#0c0918", extra='opacity="0.7"')
    sc.grass(s, 800, 600, 203, "#07050c", count=200, hmax=36)
    sc.figure(s, 400, 462, 64, "#05030a", lantern=True, facing=-1)
    return "The gates of Ravensmere Manor stood open, as if they had been waiting for her."


def arch(s, x, y, w, h, fill):
    d = (f"M{f(x)},{f(y + h)} L{f(x)},{f(y + w * 0.6)} Q{f(x)},{f(y)} {f(x + w / 2)},{f(y - w * 0.1)} "
         f"Q{f(x + w)},{f(y)} {f(x + w)},{f(y + w * 0.6)} L{f(x + w)},{f(y + h)} Z")
    s.path(d, fill=fill)
    return d


@picture("Story/story2/2", 800, 600, "jpg")
@page
def s2p2(s):
    """The great hall: stone arches, the moon window, candles burning by themselves."""
    s.add('<rect width="800" height="600" fill="#1e1a30"/>')
    s.texture("stone", 0, 0, 800, 600, 210, dark=0.55, light=0.2, dark_rgb=(0, 0, 0), light_rgb=(180, 170, 220))
    for y in range(30, 470, 36):
        s.path(f"M0,{y} L800,{y}", stroke="#0c0a16", sw=1.5, extra='opacity="0.45"')
    # rose window with moonlight falling through
    cx, cy = 400, 150
    beam = poly_d([(330, 150), (470, 150), (620, 470), (180, 470)])
    s.path(beam, fill=s.lin([(0, "#c8d0ff", 0.28), (1, "#c8d0ff", 0)], 0, 0, 0, 1))
    s.add(f'<circle cx="{cx}" cy="{cy}" r="92" fill="#0c0a16"/>')
    for k in range(16):
        a0, a1 = k * math.pi / 8, (k + 1) * math.pi / 8
        p = [(cx, cy), (cx + math.cos(a0) * 84, cy + math.sin(a0) * 84), (cx + math.cos(a1) * 84, cy + math.sin(a1) * 84)]
        s.path(poly_d(p), fill=["#4a5ab0", "#7a4aa8", "#3a7ab8", "#6a3a90"][k % 4], stroke="#0c0a16", sw=3)
    glow(s, cx, cy, 120, 120, "#c8d4ff", 0.35)
    icons.moon(s, cx, cy, 60, backdrop=False)
    # arches down the hall
    for x, w, h, col in ((40, 150, 360, "#0e0b1a"), (610, 150, 360, "#0e0b1a"), (210, 90, 250, "#130f22"), (500, 90, 250, "#130f22")):
        arch(s, x, 470 - h, w, h, col)
    # floor in perspective
    floor = "M0,470 L800,470 L800,600 L0,600 Z"
    s.path(floor, fill=s.lin([(0, "#2a2440"), (1, "#120e20")], 0, 0, 0, 1))
    for i in range(-8, 9):
        s.path(f"M{400 + i * 40},470 L{400 + i * 160},600", stroke="#0a0814", sw=1.5, extra='opacity="0.6"')
    for y in (488, 512, 545, 590):
        s.path(f"M0,{y} L800,{y}", stroke="#0a0814", sw=1.5, extra='opacity="0.6"')
    # candelabra on both sides
    for x in (170, 630):
        s.path(f"M{x},470 L{x},370 M{x - 30},380 Q{x},400 {x + 30},380 M{x - 30},380 L{x - 30},364 M{x + 30},380 L{x + 30},364 M{x},370 L{x},350",
               stroke="#0a0814", sw=5)
        for dx, top in ((-30, 364), (0, 350), (30, 364)):
            s.add(f'<rect x="{x + dx - 3}" y="{top - 18}" width="6" height="18" fill="#e8dcc0"/>')
            glow(s, x + dx, top - 26, 40, 44, CANDLE[2], 0.45)
            s.path(f"M{x + dx},{top - 32} Q{x + dx + 4},{top - 24} {x + dx},{top - 19} Q{x + dx - 4},{top - 24} {x + dx},{top - 32} Z", fill=CANDLE[0])
    sc.figure(s, 400, 466, 60, "#05030a", lantern=True, facing=1)
    return "Inside, candles burned in the great hall, though no one had lit them."


@picture("Story/story2/3", 800, 600, "jpg")
@page
def s2p3(s):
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
    return "The letter told of the moonstone: broken, and hidden about the manor."


# -- story 3: moonrise ------------------------------------------------------------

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
    return "With the last piece in place, the moonstone blazed in Elspeth's hands."


@picture("Story/story3/2", 800, 600, "jpg")
@page
def s3p2(s):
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
    return "The shadow shrank back into the night, and the moon returned, whole and bright."


@picture("Story/story3/3", 800, 600, "jpg")
@page
def s3p3(s):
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
    return "And the vale woke to its first golden dawn in a hundred years."


# -- button plates ------------------------------------------------------------------

def holder(n):
    w = 30 + 150 * n
    s = Svg(w, 60)
    frame_panel(s, 3, 3, w - 6, 54, seed=350 + n, r=14, t=7, corners=False, rivets=True, drop=True, medallion=False)
    for k in range(n):
        glow(s, 15 + 75 + k * 150, 30, 66, 20, "#000", 0.35)
    return s


for _n in (1, 2, 3):
    picture(f"Story/UI/{_n}buttonholder", 30 + 150 * _n, 60)((lambda n=_n: holder(n)))
