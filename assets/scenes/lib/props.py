"""Props shared by the scenes: drawn around the local origin.

Standing props have their origin at the middle of their base (where the
contact shadow goes); objects meant to be found have it at their centre.
"""
import math
import random

from art import ellipse, rect, poly, smooth, mix, shade, fmt

WOOD = ["#2b1709", "#4a2a12", "#6b4020", "#8c5a2e", "#b07a44"]
BRASS = ["#4e3308", "#8a6418", "#c09a3a", "#e8cc78", "#fff2c0"]
IRON = ["#1c1a1a", "#33302e", "#4d4844", "#6e6760", "#9a928a"]
GLASS_HI = "#fffbea"


def put(s, x, y, fn, *args, rot=0, sx=1, **kw):
    """Draw fn(s, ...) placed at (x, y), turned by rot degrees, scaled by sx (negative mirrors).

    Counts as one prop of the picture."""
    s.count_prop()
    s.open(x, y, rot, sx, abs(sx))
    fn(s, *args, **kw)
    s.close()


# ---------------------------------------------------------------- books

def book_spine(s, w, h, colour, band=None, lean=0):
    """A standing book seen from its spine, base centre at origin."""
    s.open(0, 0, lean)
    s.shape(rect(-w / 2, -h, w, h, 1.5), colour, 0.5, kind="cyl", gloss=0.18)
    b = band or mix(colour, BRASS[3], 0.55)
    for yy in (-h + 6, -h * 0.32, -10):
        s.fill(rect(-w / 2 + 1, yy, w - 2, 2.2), b, 0.8)
    s.fill(rect(-w / 2 + 2.5, -h * 0.62, w - 5, h * 0.16, 1), shade(colour, -0.35), 0.6)
    s.close()


def book_row(s, x0, base, count, colours, seed, hmin=34, hmax=58, wmin=8, wmax=15, gap=0.5, lean_last=True):
    """A row of standing books along a shelf; returns the x where it ended."""
    import random
    r = random.Random(seed)
    x = x0
    for i in range(count):
        w = r.uniform(wmin, wmax)
        h = r.uniform(hmin, hmax)
        c = colours[r.randrange(len(colours))]
        lean = 0
        if lean_last and i == count - 1:
            lean = r.choice([-14, 12, 18])
        s.count_prop()
        s.open(x + w / 2, base)
        book_spine(s, w, h, shade(c, r.uniform(-0.15, 0.12)), lean=lean)
        s.close()
        x += w + gap
    return x


def book_lying(s, w, h, t, colour, pages="#e9dcc0"):
    """A closed book lying flat, seen slightly from above; base centre at origin."""
    s.shadow(0, 0, w * 0.6, t * 0.9 + 3, 0.45)
    s.shape(poly([(-w / 2, -t), (w / 2, -t), (w / 2 - 2, 0), (-w / 2 + 2, 0)]), pages, 0.3, rim=0.4)
    for k in range(1, 4):
        s.line("M%s,%s h%s" % (fmt(-w / 2 + 3), fmt(-t + k * t / 4), fmt(w - 6)), "#b9a47e", 0.5, 0.7)
    s.shape(rect(-w / 2 - 1, -t - h, w + 2, h, 2), colour, 0.4, gloss=0.2)
    s.shape(rect(-w / 2 - 1, -t - 1.5, w + 2, 3, 1.2), shade(colour, -0.25), 0.2, rim=0.3)
    s.fill(rect(-w / 2 + 4, -t - h + 2, w - 8, 1.4), mix(colour, BRASS[3], 0.5), 0.7)


def book_open(s, w, h, colour, page="#eadfc4", lines="#8b7354"):
    """An open book lying on a table, centre of the fold at origin."""
    s.shadow(0, h * 0.55, w * 0.62, h * 0.3, 0.45)
    s.shape(poly([(-w / 2 - 3, -h / 2 + 3), (0, -h / 2 + 6), (w / 2 + 3, -h / 2 + 3),
                  (w / 2 + 4, h / 2 + 4), (0, h / 2 + 7), (-w / 2 - 4, h / 2 + 4)]), colour, 0.4, rim=0.5)
    for side in (-1, 1):
        d = smooth([(0, -h / 2 + 5), (side * w * 0.25, -h / 2 - 2), (side * w / 2, -h / 2),
                    (side * w / 2, h / 2), (side * w * 0.25, h / 2 - 2), (0, h / 2 + 4)], closed=True, t=0.35)
        s.shape(d, page, 0.25, rim=0.5, sw=1.0)
        for k in range(7):
            yy = -h / 2 + 7 + k * (h - 14) / 7
            s.line("M%s,%s Q%s,%s %s,%s" % (fmt(side * 5), fmt(yy + 2), fmt(side * w * 0.25), fmt(yy - 3),
                                           fmt(side * (w / 2 - 5)), fmt(yy)), lines, 0.8, 0.45)
    s.line("M0,%s L0,%s" % (fmt(-h / 2 + 5), fmt(h / 2 + 4)), "#6f5638", 1.0, 0.7)


# ---------------------------------------------------------------- glass and pottery

def profile(half):
    """Closed outline from a right half-profile [(x, y)...] top to bottom, mirrored."""
    right = list(half)
    left = [(-x, y) for x, y in reversed(half)]
    return right + left


def bottle(s, h, colour, neck=0.35, width=None, cork="#9a7448", label=None, opacity=0.92, kind="wine"):
    """A glass bottle standing on its base centre."""
    w = width or h * 0.36
    nw = w * 0.32
    nh = h * neck
    s.shadow(0, 0, w * 0.75, 3.5, 0.5)
    if kind == "wine":
        half = [(nw / 2, -h + 2), (nw / 2, -h + nh * 0.7), (w * 0.42, -h + nh + 6), (w / 2, -h * 0.52),
                (w / 2, -3), (w * 0.42, 0)]
    else:  # squat apothecary bottle
        half = [(nw / 2, -h + 2), (nw / 2, -h + nh), (w * 0.46, -h + nh + w * 0.12), (w / 2, -h + nh + w * 0.4),
                (w / 2, -3), (w * 0.44, 0)]
    s.shape(smooth(profile(half), t=0.25), colour, 0.55, kind="cyl", gloss=0.35, opacity=opacity)
    if label:
        s.shape(rect(-w / 2 + 2, -h * 0.45, w - 4, h * 0.22, 1), label, 0.35, rim=0.2, sw=0.8)
        s.line("M%s,%s h%s" % (fmt(-w / 2 + 5), fmt(-h * 0.36), fmt(w - 10)), "#6b5334", 0.8, 0.6)
    s.shape(rect(-nw / 2 - 0.5, -h - 3, nw + 1, 7, 1.5), cork, 0.35, rim=0.5, sw=1.0)
    s.highlight("M%s,%s L%s,%s" % (fmt(-w * 0.28), fmt(-h * 0.5), fmt(-w * 0.28), fmt(-h * 0.15)), 1.6, 0.55)


def flask_round(s, r, neck_h, colour, liquid=None, opacity=0.85):
    """Round-bottomed flask; origin at the bottom of the bulb."""
    nw = r * 0.45
    s.shadow(0, 0, r * 0.9, 3.5, 0.5)
    d = ("M%s,%s L%s,%s A%s,%s 0 1,0 %s,%s L%s,%s Z" %
         (fmt(-nw / 2), fmt(-2 * r - neck_h), fmt(-nw / 2), fmt(-2 * r + r * 0.15),
          fmt(r), fmt(r), fmt(nw / 2), fmt(-2 * r + r * 0.15), fmt(nw / 2), fmt(-2 * r - neck_h)))
    s.shape(d, colour, 0.45, kind="sphere", gloss=0.5, opacity=opacity)
    if liquid:
        s.fill("M%s,%s A%s,%s 0 0,0 %s,%s Z" % (fmt(-r * 0.92), fmt(-r * 0.65), fmt(r), fmt(r),
                                                fmt(r * 0.92), fmt(-r * 0.65)), liquid, 0.75)
        s.line("M%s,%s L%s,%s" % (fmt(-r * 0.9), fmt(-r * 0.65), fmt(r * 0.9), fmt(-r * 0.65)),
               shade(liquid, 0.4), 1.0, 0.7)
    s.shape(rect(-nw / 2 - 1.5, -2 * r - neck_h - 2, nw + 3, 3.5, 1.5), colour, 0.3, opacity=opacity, sw=1.0)
    s.highlight("M%s,%s A%s,%s 0 0,1 %s,%s" % (fmt(-r * 0.6), fmt(-r * 0.8), fmt(r * 0.7), fmt(r * 0.7),
                                              fmt(-r * 0.1), fmt(-r * 1.55)), 1.8, 0.6)


def jar(s, w, h, colour, lid="#6b4020", glass=True, content=None):
    """A lidded jar (glass with contents, or glazed pottery)."""
    s.shadow(0, 0, w * 0.65, 3.5, 0.5)
    body = rect(-w / 2, -h, w, h, w * 0.18)
    if glass and content:
        s.fill(rect(-w / 2 + 2, -h * 0.72, w - 4, h * 0.72 - 2, w * 0.15), content, 0.9)
        for k in range(int(w // 6)):
            s.fill(ellipse(-w / 2 + 5 + k * 6, -h * 0.3 - (k % 3) * 5, 2.6, 2.2), shade(content, 0.25), 0.7)
    s.shape(body, colour, 0.5, kind="cyl", gloss=0.35, opacity=0.55 if glass else 1)
    s.shape(rect(-w / 2 - 1.5, -h - 5, w + 3, 7, 2), lid, 0.45, kind="cyl")
    s.shape(ellipse(0, -h - 6, w * 0.16, 2.5), shade(lid, 0.15), 0.3, sw=0.9)
    if glass:
        s.highlight("M%s,%s L%s,%s" % (fmt(-w * 0.3), fmt(-h + 6), fmt(-w * 0.3), fmt(-6)), 1.8, 0.45)


def pot(s, w, h, colour, rim_colour=None):
    """A clay pot or crock."""
    s.shadow(0, 0, w * 0.7, 4, 0.5)
    d = smooth([(-w * 0.32, 0), (-w / 2, -h * 0.45), (-w * 0.38, -h * 0.9), (-w * 0.42, -h),
                (w * 0.42, -h), (w * 0.38, -h * 0.9), (w / 2, -h * 0.45), (w * 0.32, 0)], closed=True, t=0.4)
    s.shape(d, colour, 0.55, kind="cyl", gloss=0.22)
    s.shape(ellipse(0, -h, w * 0.42, 3.5), rim_colour or shade(colour, -0.35), 0.2, rim=0.6, sw=1.0)
    s.line("M%s,%s Q0,%s %s,%s" % (fmt(-w * 0.45), fmt(-h * 0.55), fmt(-h * 0.5), fmt(w * 0.45), fmt(-h * 0.55)),
           shade(colour, -0.3), 1.4, 0.6)


def candle(s, h, w=7, wax="#e8dcb8", lit=False, holder=True):
    """A candle in a brass dish; base centre at origin."""
    if holder:
        s.shadow(0, 0, w * 2.2, 3.5, 0.5)
        s.shape(ellipse(0, -2.5, w * 2, 3.5), BRASS[2], 0.45, kind="cyl")
        s.shape(rect(-w * 0.8, -7, w * 1.6, 5, 1.5), BRASS[2], 0.45, kind="cyl")
    base = -6 if holder else 0
    s.shape(rect(-w / 2, base - h, w, h, 1.5), wax, 0.45, kind="cyl", gloss=0.25)
    s.fill("M%s,%s q1.5,6 0.5,10 q2,-3 1,-10 Z" % (fmt(-w / 2 + 1), fmt(base - h + 1)), shade(wax, 0.3), 0.9)
    s.line("M0,%s l0,-4" % fmt(base - h), "#2a1804", 1.1)
    if lit:
        s.glow(0, base - h - 9, 22, "#ffcf6a", 0.45)
        s.fill("M0,%s q-4,-7 0,-15 q4,8 0,15 Z" % fmt(base - h - 2), "#ffd36a")
        s.fill("M0,%s q-2,-4 0,-8 q2,4 0,8 Z" % fmt(base - h - 3), "#fff6d0")


def scroll_rolled(s, length, r, paper="#dcc79a", tie="#7a2a20"):
    """A rolled scroll lying on its side, centre at origin."""
    s.shadow(0, r + 1, length * 0.55, r * 0.7, 0.45)
    s.shape(rect(-length / 2, -r, length, 2 * r, 2), paper, 0.5, kind="flat", gloss=0.25)
    for end in (-1, 1):
        s.shape(ellipse(end * length / 2, 0, r * 0.45, r), shade(paper, -0.08), 0.3, sw=1.0)
        s.line("M%s,%s a%s,%s 0 1,0 0.1,0" % (fmt(end * length / 2 - r * 0.2), fmt(0), fmt(r * 0.2),
                                             fmt(r * 0.45)), "#8a7048", 0.7, 0.8)
    s.shape(rect(-3, -r - 1, 6, 2 * r + 2, 1), tie, 0.4, sw=1.0)


# ---------------------------------------------------------------- furniture bits

def crate(s, w, h, colour=WOOD[3]):
    s.shadow(0, 0, w * 0.62, 6, 0.55)
    s.shape(rect(-w / 2, -h, w, h), colour, 0.45)
    n = 3
    for k in range(1, n):
        s.line("M%s,%s h%s" % (fmt(-w / 2), fmt(-h + k * h / n), fmt(w)), WOOD[0], 1.2, 0.8)
    s.shape(poly([(-w / 2 + 3, -4), (w / 2 - 10, -h + 4), (w / 2 - 3, -h + 4), (-w / 2 + 10, -4)]),
            shade(colour, -0.08), 0.3, rim=0.5, sw=1.0)


def basket(s, w, h, colour="#a67c44"):
    """A woven basket; base centre at origin. Weave lines drawn after contents."""
    s.shadow(0, 0, w * 0.62, 5, 0.55)
    d = poly([(-w / 2, -h), (w / 2, -h), (w / 2 - w * 0.1, 0), (-w / 2 + w * 0.1, 0)])
    s.shape(d, colour, 0.5, kind="cyl", gloss=0.15)
    for k in range(1, 5):
        y = -h + k * h / 5
        s.line("M%s,%s h%s" % (fmt(-w / 2 + w * 0.02 * k), fmt(y), fmt(w - w * 0.04 * k)), shade(colour, -0.4), 1.0, 0.7)
    for k in range(1, 9):
        x = -w / 2 + k * w / 9
        s.line("M%s,%s L%s,0" % (fmt(x), fmt(-h), fmt(x * 0.8)), shade(colour, -0.3), 0.8, 0.5)
    s.shape(rect(-w / 2 - 2, -h - 3, w + 4, 6, 3), shade(colour, 0.05), 0.35, rim=0.8)


def hanging_herbs(s, length, colour="#5d6b34", seed=0):
    """A bundle of dried herbs hanging head down from a string; top at origin."""
    import random
    r = random.Random(seed)
    s.line("M0,0 L0,%s" % fmt(length * 0.25), "#8a7048", 1.2)
    top = length * 0.25
    s.shape(rect(-3, top, 6, 6, 1), "#9a6a3a", 0.3, sw=1.0)
    for k in range(14):
        a = r.uniform(-0.45, 0.45)
        l = r.uniform(0.6, 1.0) * length * 0.75
        x2, y2 = math.sin(a) * l, top + 6 + math.cos(a) * l
        c = shade(colour, r.uniform(-0.25, 0.15))
        s.line("M0,%s L%s,%s" % (fmt(top + 4), fmt(x2), fmt(y2)), shade(c, -0.3), 1.0, 0.9)
        for j in range(3):
            t = 0.45 + j * 0.22
            px, py = x2 * t, top + 6 + (y2 - top - 6) * t
            s.shape(ellipse(px, py, 2.2, 4.2), c, 0.3, rim=0.5, sw=0.7)


def cobweb(s, r, opacity=0.35):
    for k in range(6):
        a = math.radians(k * 18)
        s.line("M0,0 L%s,%s" % (fmt(math.cos(a) * r), fmt(math.sin(a) * r)), "#e8e0d0", 0.6, opacity)
    for ring in range(1, 5):
        pts = [(math.cos(math.radians(k * 18)) * r * ring / 5, math.sin(math.radians(k * 18)) * r * ring / 5)
               for k in range(6)]
        d = "M%s,%s" % (fmt(pts[0][0]), fmt(pts[0][1]))
        for p, q in zip(pts, pts[1:]):
            mx, my = (p[0] + q[0]) / 2 * 0.9, (p[1] + q[1]) / 2 * 0.9
            d += " Q%s,%s %s,%s" % (fmt(mx), fmt(my), fmt(q[0]), fmt(q[1]))
        s.line(d, "#e8e0d0", 0.5, opacity)


def sack(s, w, h, colour="#9a8a68", tied=True, label=None, spill=None, seed=0):
    """A burlap sack standing on its base: a woven skin clipped to its outline, sagging folds, a
    rolled or tied neck, an optional stencilled label and soil spilled at its foot."""
    r = random.Random(seed)
    hw = w / 2
    top = -h
    body = smooth([(-hw, 0), (-hw * 1.06, -h * 0.45), (-hw * 0.82, -h * 0.82), (-hw * 0.36, top * 0.97),
                   (hw * 0.36, top), (hw * 0.84, -h * 0.8), (hw * 1.04, -h * 0.42), (hw, 0)], t=0.45)
    s.shadow(0, 0, hw * 1.25, 6 + h * 0.08, 0.6)
    s.shape(body, colour, 0, rim=0, outline=None)
    cid = s.clip(body)
    weave = []
    step = 2.6
    y = top
    while y < 0:
        weave.append("M%s,%s H%s" % (fmt(-hw * 1.1), fmt(y), fmt(hw * 1.1)))
        y += step
    x = -hw * 1.1
    while x < hw * 1.1:
        weave.append("M%s,%s V0" % (fmt(x), fmt(top)))
        x += step
    s.add('<g clip-path="url(#%s)">' % cid)
    s.line(" ".join(weave[0::2]), shade(colour, -0.35), 0.7, 0.45, cap="butt")
    s.line(" ".join(weave[1::2]), shade(colour, 0.25), 0.5, 0.3, cap="butt")
    for k in range(4):
        x0 = r.uniform(-hw * 0.6, hw * 0.6)
        s.line("M%s,%s Q%s,%s %s,-2" % (fmt(x0 * 0.6), fmt(top * 0.8), fmt(x0 + r.uniform(-8, 8)), fmt(top * 0.45),
                                        fmt(x0 * 1.1)), shade(colour, -0.5), 1.6, 0.45)
        s.line("M%s,%s Q%s,%s %s,-2" % (fmt(x0 * 0.6 + 2), fmt(top * 0.8), fmt(x0 + 2 + r.uniform(-8, 8)),
                                        fmt(top * 0.45), fmt(x0 * 1.1 + 2)), shade(colour, 0.35), 0.9, 0.35)
    if label:
        s.fill(rect(-hw * 0.45, top * 0.55, hw * 0.9, h * 0.26, 2), label, 0.75)
        for k in range(2):
            s.line("M%s,%s h%s" % (fmt(-hw * 0.32), fmt(top * (0.47 - k * 0.09)), fmt(hw * (0.64 - k * 0.2))),
                   shade(label, -0.55), 1.6, 0.7, cap="butt")
    s.add("</g>")
    s.fill(body, "url(#%s)" % s.sphere_gradient(0.55, 0.12))
    s.shape(body, "none", 0, rim=0.9)
    if tied:
        s.shape(smooth([(-hw * 0.3, top + 3), (-hw * 0.4, top - 8), (0, top - 14), (hw * 0.4, top - 8),
                        (hw * 0.3, top + 3)], t=0.4), shade(colour, -0.05), 0.5, sw=1.2)
        s.line("M%s,%s Q0,%s %s,%s" % (fmt(-hw * 0.3), fmt(top + 1), fmt(top + 5), fmt(hw * 0.3), fmt(top + 1)),
               "#5a4026", 2.4)
        s.line("M%s,%s q-4,6 -8,8 M%s,%s q3,7 1,11" % (fmt(hw * 0.05), fmt(top + 3), fmt(hw * 0.1), fmt(top + 3)),
               "#5a4026", 1.3)
    else:
        s.shape(ellipse(0, top + 2, hw * 0.72, 5 + h * 0.04), shade(colour, 0.08), 0.3, rim=0.9, sw=1.2)
        s.fill(ellipse(0, top + 2.5, hw * 0.6, 3.4 + h * 0.03), spill or "#2a1c12")
    if spill:
        for _ in range(14):
            x = r.uniform(-hw * 1.3, hw * 1.3)
            s.fill(ellipse(x, r.uniform(-2, 3), r.uniform(1.2, 3.2), r.uniform(0.8, 1.8)), shade(spill, r.uniform(-0.2, 0.2)))


def hung(draw, length, cord, width, knot):
    """draw(s) hung by a cord `length` above it from a nail or peg (a knot of radius `knot`)."""
    def f(s):
        s.line("M0,%s L0,%s" % (-length - 30, -26), cord, width)
        s.shape(ellipse(0, -length - 31, knot, knot), IRON[3], 0.4, sw=0.8)
        draw(s)
    return f
