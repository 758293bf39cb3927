"""The game's logo, shared by the logo picture and the main menu."""
import math

from .kit import BRASS, OUTLINE, brass_grad, gem, glow
from .svg import f, poly_d


def draw_logo(s):
    """The logo in a 340 x 150 box at the origin (wrap in a transform to place or scale it)."""
    cx = 172
    glow(s, cx, 80, 170, 62, "#07040f", 0.75)
    # a four-pointed star above the title, the vale's evening star
    glow(s, 262, 30, 30, 30, "#e8e0ff", 0.45)
    star = []
    for k in range(8):
        a = -math.pi / 2 + k * math.pi / 4
        r = 15 if k % 2 == 0 else 3.2
        star.append((262 + math.cos(a) * r, 30 + math.sin(a) * r))
    s.path(poly_d(star), fill=s.rad([(0, "#ffffff"), (1, "#cfc6f0")], 262, 30, 15), stroke=OUTLINE, sw=0.8)
    # the name, brass with a dark outline and a lit upper edge
    font = 'font-family="Linux Libertine Display O, Linux Libertine O, serif" font-size="62" text-anchor="middle"'
    txt = "Umbravale"
    s.add(f'<text x="{cx}" y="98" {font} fill="#000" opacity="0.7" filter="{s.blur(3)}" transform="translate(2,4)">{txt}</text>')
    s.add(f'<text x="{cx}" y="98" {font} fill="none" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round">{txt}</text>')
    g = s.lin([(0, "#fff6cf"), (0.35, BRASS[4]), (0.55, BRASS[2]), (0.62, BRASS[3]), (1, BRASS[1])], 0, 52, 0, 100, user=True)
    s.add(f'<text x="{cx}" y="98" {font} fill="{g}">{txt}</text>')
    s.add(f'<text x="{cx}" y="98" {font} fill="none" stroke="#fff7d8" stroke-width="0.7" opacity="0.6">{txt}</text>')
    # flourish under the name
    for sx in (-1, 1):
        d = (f"M{f(cx + sx * 14)},{f(116)} C{f(cx + sx * 50)},{f(108)} {f(cx + sx * 90)},{f(124)} {f(cx + sx * 132)},{f(112)} "
             f"C{f(cx + sx * 142)},{f(109)} {f(cx + sx * 148)},{f(104)} {f(cx + sx * 144)},{f(100)}")
        s.path(d, stroke=OUTLINE, sw=4.2)
        s.path(d, stroke=brass_grad(s, 100, 124), sw=2.2)
    dia = poly_d([(cx, 106), (cx + 9, 116), (cx, 126), (cx - 9, 116)])
    s.path(dia, fill=brass_grad(s, 106, 126), stroke=OUTLINE, sw=1.2)
    gem(s, cx, 116, 3.2, "amethyst", bezel=False)
