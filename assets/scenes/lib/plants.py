"""Leaves, fronds, trailing ivy and potted plants, drawn around the origin."""
import math
import random

from art import ellipse, rect, poly, smooth, shade, mix, fmt

GREENS = ["#2e4a2a", "#3e5e34", "#4e6e3a", "#5e7e44", "#6e8a4a"]


def leaf(s, length, width, colour, angle=0, vein=True, curl=0.0):
    """A pointed leaf from the origin along `angle` degrees."""
    s.open(0, 0, angle)
    L, W = length, width
    d = ("M0,0 C%s,%s %s,%s %s,%s C%s,%s %s,%s 0,0 Z" %
         (fmt(L * 0.25), fmt(-W), fmt(L * 0.75), fmt(-W * (1 + curl)), fmt(L), fmt(curl * W * 2),
          fmt(L * 0.7), fmt(W * (1 - curl)), fmt(L * 0.25), fmt(W)))
    s.shape(d, colour, 0.45, rim=0.8, sw=1.0, rim_w=1.0)
    if vein:
        s.line("M2,0 Q%s,%s %s,%s" % (fmt(L * 0.5), fmt(-W * 0.15 + curl * W), fmt(L * 0.92),
                                      fmt(curl * W * 1.8)), shade(colour, 0.25), 0.8, 0.6)
    s.close()


def fern(s, length, colour, angle, seed=0, droop=0.35):
    """A drooping fern frond from the origin."""
    r = random.Random(seed)
    pts = []
    for k in range(13):
        t = k / 12
        a = math.radians(angle) + droop * t * t * (1 if math.cos(math.radians(angle)) >= 0 else -1)
        pts.append((math.cos(a) * length * t, math.sin(a) * length * t + droop * 40 * t * t))
    s.line(smooth(pts, closed=False), shade(colour, -0.3), 1.4)
    for k in range(1, 12):
        (x0, y0), (x1, y1) = pts[k], pts[k + 1]
        dirn = math.degrees(math.atan2(y1 - y0, x1 - x0))
        size = length * 0.17 * (1 - k / 13) + 3
        for side in (-1, 1):
            s.open(x0, y0)
            leaf(s, size, size * 0.28, shade(colour, r.uniform(-0.12, 0.1)), dirn + side * 55, vein=False)
            s.close()


def ivy(s, length, colour, seed=0, sway=1.0):
    """Trailing ivy hanging down from the origin."""
    r = random.Random(seed)
    pts = [(0, 0)]
    x = 0
    for k in range(1, 9):
        x += r.uniform(-6, 6) * sway
        pts.append((x, k * length / 8))
    s.line(smooth(pts, closed=False), "#3a3a22", 1.2)
    for i, (px, py) in enumerate(pts[1:]):
        for side in (-1, 1):
            if r.random() < 0.55:
                s.open(px, py)
                ivy_leaf(s, r.uniform(7, 11), shade(colour, r.uniform(-0.15, 0.12)), side * r.uniform(30, 70) + 90)
                s.close()


def ivy_leaf(s, size, colour, angle):
    s.open(0, 0, angle - 90)
    d = smooth([(0, 0), (-size * 0.7, size * 0.5), (-size * 0.45, size * 1.1), (0, size * 1.4),
                (size * 0.45, size * 1.1), (size * 0.7, size * 0.5)], t=0.4)
    s.shape(d, colour, 0.4, rim=0.8, sw=0.9)
    s.line("M0,1 L0,%s" % fmt(size * 1.2), shade(colour, 0.25), 0.6, 0.6)
    s.close()


def terracotta_pot(s, w, h, colour="#a4583a"):
    """A clay pot: a rolled rim casting its shadow on the body, mottled clay, a damp darker foot,
    soil in the mouth."""
    r = random.Random(int(w * 131 + h * 17))
    s.shadow(0, 0, w * 0.7, 4.5, 0.55)
    body = poly([(-w * 0.42, -h + 8), (w * 0.42, -h + 8), (w * 0.32, 0), (-w * 0.32, 0)])
    s.shape(body, colour, 0.55, kind="cyl", gloss=0.2)
    if w > 14:
        for _ in range(int(w / 6)):
            y = r.uniform(-h + 12, -3)
            half = w * (0.32 + 0.1 * (-y / h))
            x = r.uniform(-half * 0.8, half * 0.8)
            s.fill(ellipse(x, y, r.uniform(1, 2.6) * w / 40, r.uniform(0.8, 2) * w / 40),
                   shade(colour, r.uniform(-0.25, 0.2)), 0.45)
        s.fill(body, "url(#%s)" % s.linear([(0, "#000000", 0), (70, "#000000", 0), (100, "#1a0c06", 0.35)],
                                          0, 0, 0, 100))
        s.fill(poly([(-w * 0.42, -h + 8), (w * 0.42, -h + 8), (w * 0.41, -h + 11), (-w * 0.41, -h + 11)]),
               "#1a0c06", 0.4)
    s.shape(rect(-w / 2, -h, w, 9, 2), shade(colour, 0.06), 0.5, kind="cyl", gloss=0.2)
    s.line("M%s,%s h%s" % (fmt(-w / 2 + 2), fmt(-h + 0.8), fmt(w - 4)), shade(colour, 0.45), 0.8, 0.6)
    s.fill(ellipse(0, -h + 1, w * 0.44, 2.5), "#2a1c12")
    if w > 20:
        for _ in range(int(w / 5)):
            s.fill(ellipse(r.uniform(-w * 0.38, w * 0.38), -h + 1 + r.uniform(-1.2, 1.2), 0.9, 0.6),
                   r.choice(["#4a3624", "#5a4630", "#1a120a"]))


def potted_plant(s, w, h, kind, seed=0, pot_colour="#a4583a", green=None):
    """A pot with a plant growing out of it; base centre at origin."""
    r = random.Random(seed)
    g = green or GREENS[r.randrange(len(GREENS))]
    top = -h
    if kind == "fern":
        for k in range(9):
            s.open(0, top + 4)
            fern(s, r.uniform(0.8, 1.2) * h * 1.3, shade(g, r.uniform(-0.1, 0.1)), -90 + (k - 4) * 20, seed + k,
                 0.5 + abs(k - 4) * 0.15)
            s.close()
    elif kind == "broad":
        for k in range(8):
            s.open(r.uniform(-3, 3), top + 4)
            leaf(s, r.uniform(0.8, 1.1) * h * 1.2, h * 0.28, shade(g, r.uniform(-0.15, 0.1)),
                 -90 + (k - 3.5) * 24, curl=r.uniform(-0.2, 0.2))
            s.close()
    elif kind == "flower":
        for k in range(7):
            s.open(0, top + 4)
            leaf(s, h * 0.7, h * 0.16, shade(g, r.uniform(-0.1, 0.1)), -90 + (k - 3) * 28)
            s.close()
        for k in range(5):
            fx, fy = r.uniform(-w * 0.6, w * 0.6), top - r.uniform(h * 0.4, h * 0.9)
            s.line("M0,%s Q%s,%s %s,%s" % (fmt(top + 3), fmt(fx * 0.3), fmt(fy + 10), fmt(fx), fmt(fy)),
                   shade(g, -0.2), 1.0)
            flower(s, fx, fy, r.uniform(4, 6.5), r.choice(["#c8a0b8", "#d8c8d8", "#b890c0", "#d8d0a8"]))
    elif kind == "seedling":
        for k in range(4):
            s.open((k - 1.5) * w * 0.18, top + 4)
            s.line("M0,0 L0,%s" % fmt(-h * 0.35), "#5e7e44", 1.2)
            leaf(s, h * 0.25, h * 0.1, "#6e9a4a", -150, vein=False)
            s.open(0, -h * 0.35)
            leaf(s, h * 0.22, h * 0.09, "#6e9a4a", -30, vein=False)
            s.close()
            s.close()
    terracotta_pot(s, w, h, pot_colour)


def flower(s, x, y, r, colour):
    for k in range(5):
        a = math.radians(k * 72)
        s.shape(ellipse(x + math.cos(a) * r * 0.7, y + math.sin(a) * r * 0.7, r * 0.62, r * 0.62), colour, 0.3,
                rim=0.6, sw=0.8)
    s.fill(ellipse(x, y, r * 0.35, r * 0.35), "#c8a040")


def palm_frond(s, length, angle, colour, seed=0):
    """An arching frond from the origin, leaflets hanging from its spine."""
    r = random.Random(seed)
    a = math.radians(angle)
    pts = [(math.cos(a) * length * t, math.sin(a) * length * t + 0.75 * length * t * t)
           for t in [k / 14 for k in range(15)]]
    for k in range(1, 14):
        (x0, y0), (x1, y1) = pts[k], pts[k + 1]
        dirn = math.degrees(math.atan2(y1 - y0, x1 - x0))
        size = length * 0.26 * (1 - k / 16) + 5
        for side in (-1, 1):
            s.open(x0, y0)
            leaf(s, size, size * 0.13, shade(colour, r.uniform(-0.12, 0.1)), dirn + side * 40 + 30 * side * (k / 14),
                 vein=False)
            s.close()
    s.line(smooth(pts, closed=False), "#3a4a24", 1.6)


def palm(s, h, colour="#3e5e34", seed=0):
    """A tall palm in a big pot; base centre at origin. The trunk is wrapped in the fibrous
    bases of old fronds, lit along its right side."""
    r = random.Random(seed)
    trunk = smooth([(-8, -60), (-11, -h * 0.6), (-6, -h), (6, -h), (11, -h * 0.6), (8, -60)], t=0.3)
    s.shape(trunk, "#6a5636", 0.55, kind="cyl", gloss=0.2)
    n = int(h // 12)
    for k in range(n):
        y = -64 - k * 12
        wd = 9 + 3 * math.sin(math.pi * k / n)
        s.shape("M%s,%s q%s,%s %s,0 l-2,6 q%s,3 %s,0 Z" % (fmt(-wd), fmt(y), fmt(wd), fmt(5), fmt(2 * wd), fmt(-wd + 2),
                                                        fmt(-2 * wd + 4)),
                shade("#6a5636", r.uniform(-0.15, 0.08)), 0.45, kind="cyl", gloss=0.15, sw=0.9, rim=0.7)
        for j in range(3):
            x = r.uniform(-wd + 2, wd - 2)
            s.line("M%s,%s l%s,5" % (fmt(x), fmt(y + 1), fmt(r.uniform(-2, 2))), "#3a2a16", 0.7, 0.6)
    for k, ang in enumerate((-175, -150, -120, -95, -70, -40, -10, -135, -55)):
        s.open(0, -h)
        palm_frond(s, r.uniform(100, 140), ang, shade(colour, r.uniform(-0.12, 0.1)), seed + k)
        s.close()
    terracotta_pot(s, 90, 70, "#9a5034")
