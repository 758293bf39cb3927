"""Story 2, between ("The manor's secrets"): the alchemist's letter, the map to the sea, the
harbour at dusk and the castle under a thread of moon."""
import math
import random

from .. import icons
from .. import scenery as sc
from ..kit import CANDLE, OUTLINE, gem, glow, parchment, shadow
from ..registry import picture
from ..storykit import NIGHT, arch, gate, night_vale, page, shadow_beast
from ..svg import f, poly_d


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
