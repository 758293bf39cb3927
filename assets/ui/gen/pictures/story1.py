"""Story 1, the opening ("The fading moon"): the vale under its silver moon, the shadow out of
the manor, Elspeth on the old road, the open gates and the candlelit hall."""
import math

from .. import icons
from .. import scenery as sc
from ..kit import CANDLE, glow
from ..registry import picture
from ..storykit import NIGHT, arch, gate, night_vale, page, shadow_beast
from ..svg import poly_d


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


@picture("Story/story1/2", 800, 600, "jpg")
@page
def s1p2(s):
    night_vale(s, 120, moon=(620, 110, 42, 0.42), manor=(260, 372, 0.7), water_y=(420, 480))
    shadow_beast(s, 300, 330, 600, 130, 121)
    sc.ridge(s, 800, 600, 500, 16, 122, "#0b0916", rough=4)
    sc.grass(s, 800, 503, 123, "#0b0916", count=200)
    sc.dead_tree(s, 60, 520, 320, 124, "#090712", lean=0.1)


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


@picture("Story/story1/4", 800, 600, "jpg")
@page
def s1p4(s):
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


@picture("Story/story1/5", 800, 600, "jpg")
@page
def s1p5(s):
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
