"""Objects to find in a clockmaker's workshop, each drawn around its own centre."""
import math

from art import ellipse, rect, poly, smooth, shade, fmt
from props import BRASS, IRON, profile


def gear_path(r, teeth, depth=None, hole=0.0, spokes=0):
    """A toothed wheel's outline (evenodd with its hole and the gaps between spokes)."""
    depth = depth or max(2.0, r * 0.16)
    pts = []
    for k in range(teeth):
        a0 = 2 * math.pi * k / teeth
        step = 2 * math.pi / teeth
        for f, rr in ((0.0, r - depth), (0.18, r), (0.5, r), (0.68, r - depth)):
            a = a0 + f * step
            pts.append((rr * math.cos(a), rr * math.sin(a)))
    d = poly(pts)
    if spokes:
        inner = r - depth * 1.9
        hub = max(hole * 1.9, r * 0.24)
        for k in range(spokes):
            a0 = 2 * math.pi * k / spokes + 0.22
            a1 = 2 * math.pi * (k + 1) / spokes - 0.22
            arc = [(inner * math.cos(a0 + (a1 - a0) * t / 6), inner * math.sin(a0 + (a1 - a0) * t / 6))
                   for t in range(7)]
            arc += [(hub * math.cos(a1 - 0.12), hub * math.sin(a1 - 0.12)),
                    (hub * math.cos(a0 + 0.12), hub * math.sin(a0 + 0.12))]
            d += " " + poly(arc)
    if hole:
        d += " " + ellipse(0, 0, hole, hole)
    return d


def cog(s, metal=BRASS[2], r=24, teeth=16, spokes=4):
    """A loose wheel of a movement lying face on."""
    s.shadow(2, 4, r + 3, r + 3, 0.35)
    s.shape(gear_path(r, teeth, hole=r * 0.12, spokes=spokes), metal, 0.5, kind="sphere", gloss=0.4,
            extra=' fill-rule="evenodd"')
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="0.8" opacity="0.6"/>'
          % (ellipse(0, 0, r * 0.78, r * 0.78), shade(metal, -0.4)))


def coil_spring(s, metal="#8a8a80", turns=7, length=56, r=9):
    """A helical spring lying along the x axis."""
    s.shadow(0, r + 4, length * 0.55, 4, 0.35)
    pitch = length / turns
    back = ""
    front = ""
    for k in range(turns):
        x = -length / 2 + k * pitch
        back += "M%s,%s Q%s,0 %s,%s " % (fmt(x), fmt(r), fmt(x + pitch * 0.1 - 3), fmt(x + pitch * 0.5), fmt(-r))
        front += "M%s,%s Q%s,0 %s,%s " % (fmt(x + pitch * 0.5), fmt(-r), fmt(x + pitch + 3), fmt(x + pitch), fmt(r))
    s.line(back, "#2a1804", 3.4)
    s.line(back, shade(metal, -0.35), 1.8)
    s.line(front, "#2a1804", 3.8)
    s.line(front, metal, 2.2)
    s.line(front, "#f4f0e0", 0.7, 0.35)


def tweezers(s, metal="#9a9a92", length=60):
    """Watchmaker's tweezers along the x axis, tips at +x."""
    L = length
    s.shadow(0, 7, L * 0.5, 4, 0.3)
    for side in (-1, 1):
        d = poly([(-L / 2, side * 1), (-L / 2, side * 4.5), (L * 0.12, side * 4.2), (L / 2, side * 0.8),
                  (L / 2, side * 0.1), (L * 0.1, side * 1.6)])
        s.shape(d, metal, 0.45, gloss=0.5, sw=1.0)
    s.shape(rect(-L / 2 - 1, -4.6, 7, 9.2, 1.5), shade(metal, -0.1), 0.4, sw=0.9)
    for k in range(4):
        s.line("M%s,-3.5 v7" % fmt(-L * 0.3 + k * 3), shade(metal, -0.4), 0.6, 0.8)


def screwdriver(s, blade="#8a8e8a", handle="#6a3a22", length=70):
    """A small screwdriver along the x axis, tip at +x."""
    L = length
    s.shadow(0, 8, L * 0.5, 5, 0.3)
    s.shape(smooth([(-L / 2, -5.5), (-L * 0.12, -6), (-L * 0.06, -3.6), (-L * 0.06, 3.6), (-L * 0.12, 6),
                    (-L / 2, 5.5), (-L / 2 - 2, 0)], t=0.25), handle, 0.5, kind="cyl", gloss=0.35)
    for k in range(4):
        s.line("M%s,-5 v10" % fmt(-L * 0.42 + k * 5), shade(handle, -0.4), 0.8, 0.7)
    s.shape(rect(-L * 0.07, -2.8, 6, 5.6, 1), BRASS[2], 0.45, kind="cyl", sw=0.9)
    s.shape(poly([(-L * 0.07 + 5, -1.8), (L * 0.44, -1.8), (L / 2, -0.8), (L / 2, 0.8), (L * 0.44, 1.8),
                  (-L * 0.07 + 5, 1.8)]), blade, 0.45, gloss=0.5, sw=1.0)


def pliers(s, metal=IRON[3], grip="#6a3a2a"):
    """Small flat-nosed pliers, jaws at -y, handles spread at +y."""
    s.shadow(0, 34, 20, 4, 0.3)
    for side in (-1, 1):
        s.open(0, 0, side * 10)
        s.shape(rect(-2.6 + side * 2.4, -26, 5.2, 26, 1.5), metal, 0.45, gloss=0.5, sw=1.0)
        s.close()
        s.open(0, 2, -side * 14)
        s.shape(smooth([(-3.6, 0), (-4.2, 20), (-3, 34), (3, 34), (4.2, 20), (3.6, 0)], t=0.3), grip, 0.5,
                kind="cyl", gloss=0.3)
        s.close()
    s.shape(ellipse(0, 0, 5.5, 5.5), metal, 0.45, kind="sphere", gloss=0.5, sw=1.0)
    s.fill(ellipse(0, 0, 1.6, 1.6), "#1a140e")


def cuckoo_bird(s, wood="#8a6a4a", breast="#b09070"):
    """The carved bird of a cuckoo clock, perched on its little ledge."""
    s.shadow(0, 22, 22, 4, 0.5)
    s.shape(rect(-16, 16, 32, 6, 1.5), shade(wood, -0.2), 0.45, kind="cyl")
    s.shape(smooth([(14, 0), (30, -6), (32, -2), (18, 8)], t=0.4), shade(wood, -0.25), 0.45, sw=1.0)
    body = smooth([(-14, -10), (-6, -16), (8, -12), (16, 0), (10, 12), (-6, 16), (-14, 6)], t=0.45)
    s.shape(body, wood, 0.5, kind="sphere", gloss=0.3)
    s.fill(smooth([(-14, -4), (-6, 2), (0, 12), (-8, 14), (-14, 6)], t=0.45), breast, 0.85)
    s.shape(smooth([(-2, -8), (12, -4), (14, 4), (2, 2)], t=0.4), shade(wood, -0.15), 0.4, sw=0.9, rim=0.5)
    s.shape(ellipse(-12, -18, 8, 7.5), wood, 0.5, kind="sphere", gloss=0.3)
    s.shape("M-19,-19 L-28,-16 L-19,-14 Z", "#c8a040", 0.3, sw=0.9)
    s.fill(ellipse(-14, -20, 1.8, 1.8), "#1a100a")
    for x in (-4, 4):
        s.line("M%s,14 v4" % x, "#5a3a20", 1.4)


def pendulum(s, rod=BRASS[1], bob=BRASS[2], length=70, r=13):
    """A clock pendulum hanging from its suspension hook: hook at the top, bob at the bottom."""
    top = -length / 2
    s.shadow(0, length / 2 + r + 4, r, 3, 0.25)
    s.add('<path d="M-3,%s a3,3 0 1,1 6,0" fill="none" stroke="#2a1804" stroke-width="3.4"/>' % fmt(top))
    s.add('<path d="M-3,%s a3,3 0 1,1 6,0" fill="none" stroke="%s" stroke-width="1.8"/>' % (fmt(top), rod))
    s.shape(rect(-1.8, top, 3.6, length, 1), rod, 0.45, kind="cyl", gloss=0.4, sw=1.0)
    s.shape(ellipse(0, length / 2, r, r), bob, 0.55, kind="sphere", gloss=0.5)
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="0.9" opacity="0.7"/>'
          % (ellipse(0, length / 2, r * 0.62, r * 0.62), shade(bob, -0.4)))


def winding_key(s, metal=BRASS[2], length=44):
    """A clock winding key: a winged bow and a hollow square-ended shank, along the x axis, bow at -x."""
    L = length
    s.shadow(0, 9, L * 0.55, 5, 0.3)
    s.shape(rect(-L * 0.14, -3.6, L * 0.64, 7.2, 1.5), metal, 0.5, kind="cyl", gloss=0.45)
    s.shape(rect(L * 0.44, -4.6, L * 0.1, 9.2, 1.2), shade(metal, -0.1), 0.45, kind="cyl", sw=1.0)
    s.fill(rect(L * 0.5 - 1, -1.8, 3, 3.6), "#1a100a")
    wings = smooth([(-L * 0.14, -5), (-L * 0.3, -15), (-L * 0.48, -13), (-L * 0.5, 0), (-L * 0.48, 13),
                    (-L * 0.3, 15), (-L * 0.14, 5)], t=0.35)
    s.shape(wings + " " + ellipse(-L * 0.34, -6.5, 3, 3) + " " + ellipse(-L * 0.34, 6.5, 3, 3), metal, 0.5,
            kind="sphere", gloss=0.45, extra=' fill-rule="evenodd"')


def thimble(s, metal="#9a9a90"):
    s.shadow(0, 14, 16, 4, 0.5)
    body = smooth(profile([(8, -14), (11, -10), (13, 6), (14, 13)]), t=0.3)
    s.shape(body, metal, 0.55, kind="cyl", gloss=0.45)
    for row in range(4):
        for k in range(5):
            s.fill(ellipse(-8 + k * 4 + (row % 2) * 2, -8 + row * 4.6, 0.9, 0.9), shade(metal, -0.45), 0.8)
    s.shape(rect(-14, 10, 28, 4, 1.5), shade(metal, 0.05), 0.4, kind="cyl", sw=0.9)
