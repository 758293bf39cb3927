"""Story 3, the chapter break ("The lost keystone"): the moonstone blazing on the castle tower, its
dark heart, the shadow fleeing north, and the willow mill at first light."""
import math
import random

from .. import icons
from .. import scenery as sc
from ..kit import CANDLE, OUTLINE, gem, glow, parchment, shadow
from ..registry import picture
from ..storykit import NIGHT, arch, gate, night_vale, page, shadow_beast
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
