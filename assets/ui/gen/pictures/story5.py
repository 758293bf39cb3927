"""Story 5, the ending ("Moonrise"): the keystone set in the moonstone, the shadow gone and the
moon whole, the first golden dawn, and the vale's night of lanterns."""
import math
import random

from .. import icons
from .. import scenery as sc
from ..kit import CANDLE, OUTLINE, gem, glow, parchment, shadow
from ..registry import picture
from ..storykit import NIGHT, arch, gate, night_vale, page, shadow_beast
from ..svg import f, poly_d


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
