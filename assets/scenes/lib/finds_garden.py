"""Garden objects to find, each drawn around its own centre."""
import math

from art import ellipse, rect, poly, smooth, shade, mix, fmt
from props import BRASS, IRON, WOOD, profile
from plants import leaf


def watering_can(s, metal="#7a8a7a"):
    s.shadow(0, 26, 40, 6, 0.5)
    s.line("M16,4 L46,-22", "#2a1804", 7)
    s.line("M16,4 L46,-22", metal, 4.5)
    s.shape(poly([(42, -27), (54, -20), (50, -16), (40, -22)]), shade(metal, 0.05), 0.4, sw=1.0)
    s.add('<path d="M-10,-22 Q4,-46 18,-22" fill="none" stroke="#2a1804" stroke-width="6.5"/>')
    s.add('<path d="M-10,-22 Q4,-46 18,-22" fill="none" stroke="%s" stroke-width="4"/>' % metal)
    s.shape(smooth(profile([(18, -22), (21, -4), (20, 20), (17, 26)]), t=0.2), metal, 0.55, kind="cyl", gloss=0.4)
    s.shape(ellipse(0, -22, 18, 4.5), shade(metal, -0.1), 0.3, rim=0.8, sw=1.0)
    s.fill(ellipse(0, -22, 14, 3), "#1a2018")
    for y in (-10, 14):
        s.line("M-20,%s Q0,%s 20,%s" % (y, y + 4, y), shade(metal, -0.3), 1.4, 0.8)
    s.add('<path d="M-20,-14 Q-34,0 -20,14" fill="none" stroke="#2a1804" stroke-width="6"/>')
    s.add('<path d="M-20,-14 Q-34,0 -20,14" fill="none" stroke="%s" stroke-width="3.5"/>' % metal)


def trowel(s, blade="#8a8e8a", handle="#8a5a32"):
    """Along the x axis, tip at +x."""
    s.shadow(0, 8, 44, 6, 0.35)
    s.shape(rect(-44, -4.5, 30, 9, 4.5), handle, 0.5, kind="cyl", gloss=0.3)
    s.shape(rect(-16, -3.5, 6, 7, 1.5), BRASS[1], 0.4, sw=1.0)
    s.line("M-10,0 L0,0", "#2a1804", 4)
    s.line("M-10,0 L0,0", blade, 2)
    s.shape(smooth([(0, -10), (26, -9), (44, 0), (26, 9), (0, 10), (-2, 0)], t=0.25), blade, 0.5, gloss=0.5)
    s.line("M2,0 L38,0", shade(blade, -0.3), 1.0, 0.8)


def shears(s, blade="#9a9c98", grip="#6a2a20"):
    """Pruning shears, blades at -y."""
    s.shadow(0, 30, 24, 5, 0.35)
    for side in (-1, 1):
        s.open(0, 0, side * 9)
        s.shape(smooth([(0, -4), (side * 4, -20), (side * 2, -34), (0, -38), (-side * 3, -20)], t=0.3),
                blade, 0.5, gloss=0.55, sw=1.1)
        s.shape(rect(-4 + side * 2, 4, 8, 34, 4), grip, 0.5, kind="cyl", gloss=0.3)
        s.close()
    s.shape(ellipse(0, 0, 5, 5), BRASS[2], 0.4, kind="sphere", sw=1.0)
    s.line("M-6,16 Q0,20 6,16", "#b0b0a8", 1.2, 0.9)


def snail(s, shell="#a07a4a", body="#b8a888"):
    s.shadow(0, 16, 30, 4, 0.5)
    s.shape(smooth([(-30, 14), (-26, 8), (10, 8), (24, 2), (30, -8), (34, -6), (30, 8), (22, 14)], t=0.35),
            body, 0.45, gloss=0.3)
    for x, a in ((28, -30), (33, -10)):
        s.line("M%s,-4 l%s,%s" % (x, fmt(math.cos(math.radians(a - 70)) * 12), fmt(math.sin(math.radians(a - 70)) * 12)),
               shade(body, -0.3), 1.4)
    s.shape(ellipse(0, -6, 20, 18), shell, 0.55, kind="sphere", gloss=0.35)
    s.line("M2,-6 a5,5 0 1,1 -6,-6 a10,10 0 1,1 13,13 a14,14 0 0,1 -22,-2", shade(shell, -0.45), 1.6, 0.9)


def butterfly(s, wing="#b07a3a", dark="#3a2418"):
    for side in (-1, 1):
        s.open(0, 0, 0, side, 1)
        s.shape(smooth([(1, -2), (12, -20), (26, -22), (28, -10), (16, 0), (2, 1)], t=0.45), wing, 0.4, rim=0.8)
        s.shape(smooth([(1, 2), (16, 2), (22, 14), (12, 20), (3, 10)], t=0.45), shade(wing, -0.1), 0.4, rim=0.6)
        s.line("M12,-20 Q26,-24 28,-10", dark, 3, 0.9)
        for x, y in ((20, -17), (25, -13), (17, 15)):
            s.fill(ellipse(x, y, 1.6, 1.6), "#e8d8b0", 0.8)
        s.fill(ellipse(12, -9, 3, 3), dark, 0.8)
        s.line("M1,-6 Q4,-16 8,-20", dark, 0.9)
        s.close()
    s.shape(ellipse(0, 0, 2.8, 11), dark, 0.3, kind="cyl", sw=0.9)


def ladybird(s):
    s.shadow(0, 9, 14, 4, 0.4)
    s.shape(ellipse(0, -9, 6, 5), "#1c1410", 0.3, sw=1.0)
    s.shape(ellipse(0, 2, 13, 12), "#a02a1c", 0.5, kind="sphere", gloss=0.5)
    s.line("M0,-9 L0,14", "#1c1410", 1.3)
    for x, y, r in ((-6, -2, 2.6), (6, -2, 2.6), (-5, 7, 2.2), (5, 7, 2.2)):
        s.fill(ellipse(x, y, r, r), "#1c1410")
    for side in (-1, 1):
        for k in range(3):
            s.line("M%s,%s l%s,%s" % (side * 10, -4 + k * 6, side * 5, 2), "#1c1410", 1.0)


def glove(s, cloth="#a08a62", cuff="#6a5a3a"):
    s.shadow(0, 34, 30, 6, 0.45)
    fingers = [(-14, -18, -8), (-5, -26, -3), (4, -27, 2), (12, -22, 8)]
    for x, y, a in fingers:
        s.open(x, -6, a)
        s.shape(rect(-4.5, y + 6, 9, -y + 4, 4.5), cloth, 0.45, kind="cyl", gloss=0.2, sw=1.1)
        s.close()
    s.open(-17, 4, -50)
    s.shape(rect(-4.5, -16, 9, 20, 4.5), cloth, 0.45, kind="cyl", sw=1.1)
    s.close()
    s.shape(smooth([(-18, -8), (16, -8), (18, 12), (12, 22), (-12, 22), (-19, 8)], t=0.3), cloth, 0.45, gloss=0.2)
    s.shape(rect(-15, 20, 30, 14, 2), cuff, 0.5, gloss=0.2)
    for k in range(4):
        s.line("M%s,21 v12" % (-11 + k * 7), shade(cuff, -0.35), 0.8, 0.7)
    s.line("M-12,0 q4,4 8,0 M2,4 q4,3 8,-1", shade(cloth, -0.35), 0.9, 0.8)


def lantern(s, metal="#3a3a34", glass="#c8b888"):
    s.shadow(0, 40, 24, 5, 0.5)
    s.add('<path d="M-9,-38 Q0,-52 9,-38" fill="none" stroke="#2a1804" stroke-width="4.2"/>')
    s.add('<path d="M-9,-38 Q0,-52 9,-38" fill="none" stroke="%s" stroke-width="2.4"/>' % metal)
    s.shape("M-14,-26 L0,-40 L14,-26 Z", metal, 0.5, gloss=0.3)
    s.shape(rect(-16, -27, 32, 5, 1.5), metal, 0.4, sw=1.0)
    s.fill(rect(-12, -22, 24, 50), glass, 0.68)
    s.shape(rect(-4, 6, 8, 18, 1.5), "#e8dcc0", 0.4, kind="cyl", sw=0.8)
    s.line("M0,6 l0,-4", "#2a1804", 1)
    s.highlight("M-8,-18 L-8,20", 1.6, 0.5)
    for x in (-13, 0, 13):
        s.shape(rect(x - 1.6, -22, 3.2, 50), metal, 0.4, sw=0.8)
    s.shape(rect(-17, 27, 34, 8, 2), metal, 0.5, gloss=0.3)


def seed_packet(s, paper="#c8b890", picture="#8a4a5a"):
    s.shadow(3, 4, 24, 30, 0.35)
    s.shape(poly([(-18, -26), (18, -26), (18, 28), (-18, 28)]), paper, 0.35, rim=0.7)
    s.fill(poly([(-18, -26), (18, -26), (18, -21), (-18, -21)]), shade(paper, -0.15))
    s.shape(ellipse(0, -2, 11, 12), "#d8d0b8", 0.2, rim=0.3, sw=0.8)
    for k in range(5):
        a = math.radians(k * 72)
        s.fill(ellipse(math.cos(a) * 4.5, -4 + math.sin(a) * 4.5, 3.6, 3.6), picture)
    s.fill(ellipse(0, -4, 2, 2), "#c8a040")
    s.line("M0,2 L0,8", "#4e6e3a", 1.2)
    for k in range(2):
        s.line("M-12,%s h24" % (16 + k * 5), "#5a4a32", 1.1, 0.8)


def pear(s, skin="#a8a04a"):
    s.shadow(0, 26, 20, 5, 0.5)
    d = smooth([(0, -22), (7, -16), (9, -4), (18, 8), (16, 22), (0, 27), (-16, 22), (-18, 8), (-9, -4), (-7, -16)],
               t=0.45)
    s.shape(d, skin, 0.5, kind="sphere", gloss=0.35)
    s.line("M0,-22 Q2,-30 5,-33", "#4a3018", 2.2)
    s.open(3, -28)
    leaf(s, 16, 5, "#5e7e44", -30)
    s.close()
    for x, y in ((-8, 10), (6, 14), (2, 2), (-4, 18)):
        s.fill(ellipse(x, y, 0.9, 0.9), shade(skin, -0.4), 0.7)


def strawberry(s):
    s.shadow(0, 18, 14, 4, 0.5)
    d = smooth([(0, 18), (-12, 4), (-13, -8), (-6, -13), (6, -13), (13, -8), (12, 4)], t=0.45)
    s.shape(d, "#a0302a", 0.5, kind="sphere", gloss=0.4)
    for k in range(14):
        x = -9 + (k % 5) * 4.5 + (k // 5 % 2) * 2
        y = -7 + (k // 5) * 7
        if abs(x) < 11 - y * 0.4:
            s.fill(ellipse(x, y, 0.9, 1.3), "#e0c070", 0.85)
    for k in range(5):
        s.open(0, -13)
        leaf(s, 9, 3, "#4e7a3a", -170 + k * 40, vein=False)
        s.close()
    s.line("M0,-14 l1,-7", "#4e6e3a", 1.6)


def acorn(s):
    s.shadow(0, 16, 12, 3.5, 0.5)
    s.shape(smooth([(-10, -4), (10, -4), (9, 8), (0, 17), (-9, 8)], t=0.45), "#a0703a", 0.5, kind="sphere",
            gloss=0.45)
    s.shape(smooth([(-12, -3), (-11, -11), (0, -15), (11, -11), (12, -3)], t=0.4) + " Z", "#6a5030", 0.45,
            kind="sphere")
    for k in range(6):
        s.line("M%s,-4 l2,-8" % (-9 + k * 3.6), "#4a3418", 0.8, 0.8)
    s.line("M0,-15 l2,-5", "#4a3418", 2)


def pinecone(s, scale_colour="#7a5434"):
    s.shadow(0, 26, 16, 4, 0.5)
    for row in range(7):
        y = -22 + row * 7
        n = 3 if row in (0, 6) else 4
        width = 12 - abs(row - 3) * 2.2
        for k in range(n):
            x = -width + k * (2 * width / max(n - 1, 1))
            s.shape(smooth([(x - 5, y), (x, y - 3), (x + 5, y), (x, y + 6)], t=0.4),
                    shade(scale_colour, 0.05 * ((row + k) % 3) - 0.05), 0.45, rim=0.7, sw=0.9)
    s.line("M0,-24 l0,-6", "#4a3018", 2)


def teacup(s, china="#c8c0a8", band="#5a6a8a"):
    s.shadow(0, 18, 30, 5, 0.5)
    s.shape(ellipse(0, 14, 28, 6), shade(china, -0.05), 0.4, rim=0.6)
    s.add('<path d="M18,-4 a8,7 0 1,1 -2,13" fill="none" stroke="#2a1804" stroke-width="5"/>')
    s.add('<path d="M18,-4 a8,7 0 1,1 -2,13" fill="none" stroke="%s" stroke-width="3"/>' % china)
    s.shape("M-20,-8 Q-19,10 -6,14 L6,14 Q19,10 20,-8 Z", china, 0.5, kind="cyl", gloss=0.3)
    s.shape(ellipse(0, -8, 20, 4.5), shade(china, -0.1), 0.2, rim=0.8, sw=1.0)
    s.fill(ellipse(0, -7.5, 16.5, 3.2), "#6a4a2a")
    s.line("M-19,-2 Q0,3 19,-2", band, 2.4, 0.9)


def feather(s, vane="#8a8a7a", length=80):
    """A loose bird feather along the x axis."""
    L = length
    s.shadow(0, 8, L * 0.45, 5, 0.3)
    d = smooth([(-L * 0.4, 0), (-L * 0.2, -7), (L * 0.2, -9), (L * 0.48, -2), (L * 0.3, 6), (-L * 0.1, 7)], t=0.4)
    s.shape(d, vane, 0.45, rim=0.7, sw=1.0)
    for k in range(12):
        x = -L * 0.35 + k * L * 0.065
        s.line("M%s,0 l6,-6 M%s,0 l6,5" % (fmt(x), fmt(x)), shade(vane, -0.3), 0.7, 0.6)
    s.fill(ellipse(L * 0.32, -1, 6, 3), shade(vane, -0.4), 0.7)
    s.line("M%s,1 Q0,0 %s,-2" % (fmt(-L * 0.5), fmt(L * 0.46)), shade(vane, 0.35), 1.4)


def dragonfly(s, body="#3a6a6a", wing="#b8c8c8"):
    for y, l in ((-6, 30), (2, 27)):
        for side in (-1, 1):
            s.open(0, y, side * (8 if y < 0 else -6), side, 1)
            s.fill(smooth([(2, 0), (12, -5), (l, -3), (l + 2, 1), (12, 3)], t=0.4), wing, 0.62)
            s.line(smooth([(2, 0), (12, -5), (l, -3), (l + 2, 1), (12, 3)], t=0.4), "#5a6a6a", 0.8, 0.9)
            s.close()
    s.shape(rect(-2, -2, 4, 34, 2), body, 0.4, kind="cyl", sw=0.9)
    for k in range(6):
        s.line("M-2,%s h4" % (4 + k * 5), shade(body, -0.4), 0.8)
    s.shape(ellipse(0, -6, 4, 6), body, 0.4, kind="sphere", sw=0.9)
    s.shape(ellipse(0, -13, 4.5, 3.5), shade(body, 0.1), 0.4, kind="sphere", sw=0.9)


def hedgehog(s, spines="#6a5040", face="#b89a78"):
    s.shadow(0, 20, 34, 5, 0.55)
    back = smooth([(-28, 16), (-30, 0), (-20, -16), (0, -22), (18, -16), (26, -2), (24, 16)], t=0.4)
    s.shape(back, spines, 0.55, kind="sphere", gloss=0.2)
    for k in range(34):
        a = math.radians(200 + k * 4.4)
        r1, r2 = 14 + (k % 3) * 3, 26 + (k % 2) * 3
        s.line("M%s,%s L%s,%s" % (fmt(math.cos(a) * r1 - 2), fmt(math.sin(a) * r1 * 0.8 + 4), fmt(math.cos(a) * r2 - 2),
                                  fmt(math.sin(a) * r2 * 0.75 + 4)), shade(spines, -0.4 + 0.3 * (k % 2)), 1.2, 0.9)
    s.shape(smooth([(16, 0), (30, 6), (38, 12), (30, 18), (16, 18)], t=0.4), face, 0.45, gloss=0.3)
    s.fill(ellipse(38, 12, 2.5, 2.2), "#1a1008")
    s.fill(ellipse(27, 8, 1.8, 1.8), "#1a1008")
    s.fill(ellipse(20, 3, 3, 2.5), shade(face, -0.2))
    for x in (-16, 10):
        s.shape(ellipse(x, 18, 4, 2.5), shade(face, -0.2), 0.3, sw=0.9)


def rose(s, petal="#9a2a34"):
    """A cut rose along the y axis, bloom at -y."""
    s.shadow(0, 34, 14, 4, 0.3)
    s.line("M0,-14 Q3,10 -1,36", "#2a1804", 4)
    s.line("M0,-14 Q3,10 -1,36", "#4e6e3a", 2.4)
    s.open(1, 8)
    leaf(s, 16, 6, "#4e6e3a", 20)
    s.close()
    s.open(0, 20)
    leaf(s, 14, 5, "#4e6e3a", 170)
    s.close()
    s.shape(smooth([(-7, -12), (-6, -8), (0, -6), (6, -8), (7, -12)], closed=False, t=0.4) + " Z", "#4e6e3a",
            0.3, sw=0.9)
    s.shape(smooth([(-12, -20), (-9, -10), (0, -7), (9, -10), (12, -20), (0, -16)], t=0.4), petal, 0.45, rim=0.6)
    s.shape(smooth([(-9, -22), (0, -30), (9, -22), (0, -13)], t=0.45), shade(petal, 0.08), 0.45, kind="sphere")
    s.line("M-4,-22 Q0,-26 4,-21 Q1,-17 -2,-20", shade(petal, -0.4), 1.0)
    s.line("M-9,-16 Q0,-11 9,-16", shade(petal, -0.3), 0.9, 0.8)


def spider(s, body="#3a3028"):
    s.line("M0,-40 L0,-8", "#d8d8d0", 0.7, 0.7)
    for side in (-1, 1):
        for k in range(4):
            a = -50 + k * 30
            x1 = side * 9 * math.cos(math.radians(a))
            y1 = 6 * math.sin(math.radians(a)) - 2
            s.line("M0,0 Q%s,%s %s,%s" % (fmt(x1 * 1.6), fmt(y1 - 8), fmt(x1 * 2.4), fmt(y1 + 8)), body, 1.4)
    s.shape(ellipse(0, 4, 7, 8), body, 0.4, kind="sphere", sw=1.0)
    s.shape(ellipse(0, -6, 4.5, 4), shade(body, 0.1), 0.4, kind="sphere", sw=1.0)
    s.fill(ellipse(0, 5, 2, 3), "#8a6a3a", 0.6)
