"""An astronomer's things to find and their look-alikes, each drawn around its own centre."""
import math

from art import ellipse, rect, poly, smooth, shade, fmt
from props import BRASS, WOOD

SILVER = "#9aa0b4"


def _ring_line(s, d, colour, w=2.6):
    s.add('<path d="%s" fill="none" stroke="#1c1428" stroke-width="%s"/>' % (d, fmt(w + 1.8)))
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (d, colour, fmt(w)))


def sextant(s, metal=BRASS[2]):
    """A sextant standing on its arc: frame, index arm, mirror and little telescope."""
    s.shadow(0, 30, 30, 4, 0.4)
    s.shape("M0,-32 L-30,22 A38,38 0 0,0 30,22 Z M0,-20 L-20,16 A28,28 0 0,0 20,16 Z", metal, 0.5,
            gloss=0.35, extra=' fill-rule="evenodd"')
    for k in range(13):
        a = math.radians(40 + k * 8.3)
        r1, r2 = 33, 37
        s.line("M%s,%s L%s,%s" % (fmt(r1 * math.cos(a)), fmt(-1.3 + r1 * math.sin(a)),
                                  fmt(r2 * math.cos(a)), fmt(-1.3 + r2 * math.sin(a))), BRASS[0], 0.8)
    s.line("M0,-32 L14,28", "#1c1428", 4)
    s.line("M0,-32 L14,28", shade(metal, 0.15), 2.2)
    s.shape(rect(-5, -38, 10, 10, 1.5), "#5a6070", 0.4, sw=1.0)
    s.shape(rect(-22, -14, 20, 7, 3), shade(metal, -0.1), 0.45, kind="cyl", sw=1.0)
    s.shape(ellipse(0, -32, 3.5, 3.5), BRASS[3], 0.4, kind="sphere", sw=0.8)
    s.shape(rect(18, -4, 5, 16, 2), WOOD[2], 0.45, kind="cyl", sw=0.9)


def protractor(s, metal=BRASS[2]):
    """A brass half-circle protractor standing on its edge: the sextant's look-alike in brass."""
    s.shadow(0, 22, 32, 4, 0.4)
    s.shape("M-32,20 A32,32 0 0,1 32,20 Z M-22,20 A22,22 0 0,1 22,20 Z", metal, 0.5, gloss=0.35,
            extra=' fill-rule="evenodd"')
    for k in range(1, 18):
        a = math.radians(k * 10)
        s.line("M%s,%s L%s,%s" % (fmt(28 * math.cos(a)), fmt(20 - 28 * math.sin(a)), fmt(32 * math.cos(a)),
                                  fmt(20 - 32 * math.sin(a))), BRASS[0], 0.8)
    s.shape(rect(-34, 18, 68, 5, 1), shade(metal, -0.1), 0.4, sw=1.0)


def astrolabe(s, metal=BRASS[2]):
    """A brass astrolabe hung by its ring: pierced rete over a plate."""
    s.shadow(3, 30, 26, 5, 0.35)
    s.add('<path d="M-5,-34 a5,5 0 1,1 10,0" fill="none" stroke="#1c1428" stroke-width="4"/>')
    s.add('<path d="M-5,-34 a5,5 0 1,1 10,0" fill="none" stroke="%s" stroke-width="2.2"/>' % metal)
    s.shape(rect(-5, -34, 10, 8, 2), metal, 0.4, kind="cyl", sw=1.0)
    s.shape(ellipse(0, 0, 27, 27), BRASS[1], 0.5, kind="sphere", gloss=0.3)
    s.shape(ellipse(0, 0, 22, 22), metal, 0.45, kind="sphere", gloss=0.3, sw=1.0)
    for k in range(24):
        a = math.radians(k * 15)
        s.line("M%s,%s L%s,%s" % (fmt(19 * math.cos(a)), fmt(19 * math.sin(a)), fmt(22 * math.cos(a)),
                                  fmt(22 * math.sin(a))), BRASS[0], 0.7)
    _ring_line(s, ellipse(2, 4, 13, 9), shade(metal, 0.2), 1.4)
    _ring_line(s, ellipse(-2, -3, 8, 8), shade(metal, 0.2), 1.2)
    s.line("M-19,0 L19,0", BRASS[0], 1.2)
    s.fill(ellipse(0, 0, 2.2, 2.2), BRASS[0])


def globe(s, sea="#3a4a6a", land="#7a7a58", stand=WOOD[2], meridian=BRASS[2]):
    """A small desk globe in a brass meridian on a turned wooden stand."""
    s.shadow(0, 34, 22, 4, 0.5)
    s.shape("M-16,34 L-8,26 L8,26 L16,34 Z", stand, 0.5, kind="cyl", sw=1.0)
    s.shape(rect(-3, 14, 6, 14, 1.5), stand, 0.5, kind="cyl", sw=0.9)
    s.shape(ellipse(0, -4, 21, 21), sea, 0.55, kind="sphere", gloss=0.3)
    for pts in (((-14, -14), (-4, -18), (2, -10), (-6, -2), (-14, -4)), ((4, 0), (14, -4), (16, 6), (8, 12), (4, 8)),
                ((-10, 6), (-4, 8), (-6, 14), (-12, 12))):
        s.fill(smooth(list(pts), t=0.4), land, 0.85)
    s.add('<path d="M-6,-26 A24,24 0 0,1 6,18" fill="none" stroke="#1c1428" stroke-width="4"/>')
    s.add('<path d="M-6,-26 A24,24 0 0,1 6,18" fill="none" stroke="%s" stroke-width="2.2"/>' % meridian)


def crystal_orb(s, glass="#5a5a7a", stand=WOOD[2]):
    """A dark glass ball on a wooden foot: the globe's look-alike in outline."""
    s.shadow(0, 34, 22, 4, 0.5)
    s.shape("M-16,34 L-8,26 L8,26 L16,34 Z", stand, 0.5, kind="cyl", sw=1.0)
    s.shape(rect(-3, 14, 6, 14, 1.5), stand, 0.5, kind="cyl", sw=0.9)
    s.shape(ellipse(0, -4, 21, 21), glass, 0.55, kind="sphere", gloss=0.35)
    s.fill(ellipse(-7, -12, 5, 3.5), "#c8c8e0", 0.35)


def spool(s, wood=WOOD[3], thread="#5a4a6a"):
    """A wooden spool of thread standing on end: the hourglass's look-alike in outline."""
    s.shadow(0, 30, 20, 4, 0.5)
    s.shape(rect(-18, 22, 36, 7, 2), wood, 0.5, kind="cyl")
    s.shape(rect(-18, -30, 36, 7, 2), wood, 0.5, kind="cyl")
    s.shape(smooth([(-10, -23), (-6, 0), (-10, 22), (10, 22), (6, 0), (10, -23)], t=0.3), thread, 0.5, kind="cyl")
    for k in range(8):
        s.line("M-9,%s h18" % fmt(-20 + k * 5.5), shade(thread, -0.3), 0.6, 0.6)


def inkwell(s, glass="#262436", cap=BRASS[2]):
    s.shadow(0, 16, 20, 4, 0.5)
    s.shape(smooth([(-16, 14), (-18, 2), (-12, -8), (12, -8), (18, 2), (16, 14)], closed=False, t=0.4) + " Z",
            glass, 0.55, kind="sphere", gloss=0.5)
    s.shape(rect(-7, -14, 14, 7, 1.5), cap, 0.45, kind="cyl", sw=1.0)
    s.shape(ellipse(0, -14, 7, 2.2), shade(cap, -0.3), 0.3, sw=0.8)
    s.highlight("M-11,-2 Q-12,6 -8,10", 1.4, 0.4)


def dividers(s, metal=SILVER, hinge=BRASS[2]):
    """Drawing dividers standing open on their points."""
    for side in (-1, 1):
        d = "M0,-30 L%s,30" % fmt(side * 18)
        s.line(d, "#1c1428", 4.8)
        s.line(d, metal, 2.8)
        s.line("M%s,24 L%s,32" % (fmt(side * 16), fmt(side * 18.6)), shade(metal, -0.3), 1.4)
    s.shape(ellipse(0, -30, 6, 6), hinge, 0.5, kind="sphere", gloss=0.4)
    s.shape(rect(-2, -42, 4, 10, 1.5), hinge, 0.45, kind="cyl", sw=0.9)


def tweezers(s, metal=SILVER, hinge=BRASS[2]):
    """Long tweezers standing open: the dividers' look-alike in steel."""
    for side in (-1, 1):
        d = "M%s,-36 Q%s,0 %s,32" % (fmt(side * 2), fmt(side * 10), fmt(side * 14))
        s.line(d, "#1c1428", 4.8)
        s.line(d, metal, 2.8)
    s.shape(rect(-4, -40, 8, 8, 2), metal, 0.45, kind="cyl", sw=1.0)
    s.shape(ellipse(0, -30, 6, 6), hinge, 0.5, kind="sphere", gloss=0.4)


def hand_mirror(s, frame=SILVER, glass="#6a7088"):
    """A hand mirror: the magnifier's look-alike, glass at -x, handle to +x."""
    s.shadow(6, 10, 46, 9, 0.3)
    s.shape(rect(0, -4.5, 46, 9, 4), frame, 0.5, kind="cyl", gloss=0.35)
    s.shape(ellipse(-16, 0, 19, 19), frame, 0.5, kind="sphere", gloss=0.4)
    s.shape(ellipse(-16, 0, 15, 15), glass, 0.4, kind="sphere", gloss=0.3, sw=1.0)
    s.highlight("M-27,-6 A12,12 0 0,1 -18,-13", 2, 0.5)


def crescent(s, metal=SILVER):
    """A silver crescent moon hung from a thread."""
    s.line("M0,-40 L0,-28", "#8a8aa0", 1.0)
    d = "M0,-28 A28,28 0 1,0 20,20 A22,22 0 1,1 0,-28 Z"
    s.shape(d, metal, 0.5, kind="sphere", gloss=0.4)
    s.fill(ellipse(-12, 4, 1.6, 1.6), shade(metal, -0.35), 0.8)
    s.line("M-16,-8 Q-18,6 -10,16", shade(metal, 0.3), 1.0, 0.5)


def silver_ring(s, metal=SILVER):
    """A silver hoop hung from a thread: the crescent's look-alike in silver."""
    s.line("M0,-40 L0,-28", "#8a8aa0", 1.0)
    s.shape(ellipse(0, 0, 26, 26) + " " + ellipse(2, 0, 18, 18), metal, 0.5, kind="sphere", gloss=0.4,
            extra=' fill-rule="evenodd"')


def _star_path(points, r1, r2, rot=-90):
    pts = []
    for k in range(points * 2):
        a = math.radians(rot + k * 180 / points)
        r = r1 if k % 2 == 0 else r2
        pts.append((r * math.cos(a), r * math.sin(a)))
    return poly(pts)


def tin_star(s, metal="#a8a078"):
    """A pierced tin star hung from a thread."""
    s.line("M0,-44 L0,-26", "#8a8aa0", 1.0)
    s.shape(_star_path(5, 28, 12), metal, 0.5, gloss=0.4)
    for k in range(5):
        a = math.radians(-90 + k * 72)
        s.fill(ellipse(16 * math.cos(a), 16 * math.sin(a), 1.6, 1.6), "#1c1428")
    s.fill(ellipse(0, 0, 3, 3), "#1c1428")


def tin_star6(s, metal="#a8a078"):
    """A six-pointed tin star: the five-pointed one's look-alike."""
    s.line("M0,-44 L0,-26", "#8a8aa0", 1.0)
    s.shape(_star_path(6, 27, 14), metal, 0.5, gloss=0.4)
    s.fill(ellipse(0, 0, 5, 5), "#1c1428")


def ringed_planet(s, body="#8a6a4a", ring=BRASS[2], stand=WOOD[2]):
    """A model of a ringed planet on a rod and foot."""
    s.shadow(0, 36, 20, 4, 0.5)
    s.shape(ellipse(0, 33, 16, 4), stand, 0.5, kind="cyl")
    s.shape(rect(-1.8, 0, 3.6, 32), BRASS[1], 0.4, kind="cyl", sw=0.8)
    s.open(0, -8, -18)
    s.add('<path d="M-30,0 A30,8 0 0,1 30,0" fill="none" stroke="#1c1428" stroke-width="6"/>')
    s.add('<path d="M-30,0 A30,8 0 0,1 30,0" fill="none" stroke="%s" stroke-width="4"/>' % ring)
    s.close()
    s.shape(ellipse(0, -8, 16, 16), body, 0.55, kind="sphere", gloss=0.3)
    s.line("M-15,-12 Q0,-8 15,-12 M-15,-4 Q0,0 15,-4", shade(body, -0.25), 1.2, 0.7)
    s.open(0, -8, -18)
    s.add('<path d="M30,0 A30,8 0 0,1 -30,0" fill="none" stroke="#1c1428" stroke-width="6"/>')
    s.add('<path d="M30,0 A30,8 0 0,1 -30,0" fill="none" stroke="%s" stroke-width="4"/>' % ring)
    s.close()


def planet_ball(s, body="#8a6a4a", stand=WOOD[2]):
    """A plain planet ball on its rod: the ringed model's look-alike."""
    s.shadow(0, 36, 20, 4, 0.5)
    s.shape(ellipse(0, 33, 16, 4), stand, 0.5, kind="cyl")
    s.shape(rect(-1.8, 0, 3.6, 32), BRASS[1], 0.4, kind="cyl", sw=0.8)
    s.shape(ellipse(0, -8, 17, 17), body, 0.55, kind="sphere", gloss=0.3)


def notebook(s, cover="#4a2a3a", strap=BRASS[2]):
    """A small leather notebook lying closed, a ribbon hanging out."""
    s.shadow(0, 14, 30, 5, 0.45)
    s.shape(poly([(-26, -10), (24, -14), (28, 10), (-22, 14)]), "#b8ae98", 0.3, rim=0.4)
    s.shape(poly([(-28, -14), (24, -18), (28, 6), (-24, 10)]), cover, 0.45, gloss=0.2)
    s.shape(poly([(20, -16), (28, -17), (31, 2), (24, 4)]), strap, 0.4, sw=0.9)
    s.line("M-10,12 q2,8 -2,14", "#6a2a3a", 1.6)


def lens(s, metal=BRASS[2], glass="#5a6a80"):
    """A loose telescope lens in its brass cell, propped on edge."""
    s.shadow(2, 22, 22, 4, 0.4)
    s.shape(ellipse(0, 0, 20, 20), metal, 0.55, kind="sphere", gloss=0.45)
    s.shape(ellipse(0, 0, 14, 14), glass, 0.45, kind="sphere", gloss=0.3, sw=1.0)
    s.highlight("M-9,-6 A10,10 0 0,1 -2,-11", 1.6, 0.5)
    s.shape(rect(-4, 18, 8, 5, 1), shade(metal, -0.2), 0.4, sw=0.8)


def plumb_bob(s, metal=BRASS[2]):
    """A brass plumb bob hung on its cord."""
    s.line("M0,-44 L0,-16", "#8a8aa0", 1.1)
    s.shape(rect(-4, -18, 8, 6, 1.5), metal, 0.45, kind="cyl", sw=0.9)
    s.shape("M-12,-12 L12,-12 Q14,-4 0,26 Q-14,-4 -12,-12 Z", metal, 0.5, kind="cyl", gloss=0.45)
    s.line("M-12,-6 H12", shade(metal, -0.35), 1.0, 0.6)


def acorn_finial(s, metal=BRASS[2]):
    """A brass acorn finial off a curtain pole: the plumb bob's look-alike in brass."""
    s.shape(smooth([(-12, -14), (12, -14), (14, -4), (0, 20), (-14, -4)], t=0.4), metal, 0.5, kind="sphere",
            gloss=0.45)
    s.shape(smooth([(-14, -12), (-10, -22), (10, -22), (14, -12)], closed=False, t=0.4) + " Z", shade(metal, -0.2),
            0.45, sw=1.0)
    s.shape(rect(-3, -30, 6, 9, 1.5), metal, 0.45, kind="cyl", sw=0.9)


def brass_tube(s, metal=BRASS[2], band="#3a2e4a"):
    """A capped brass chart tube lying along x: the spyglass's look-alike."""
    s.shadow(0, 10, 48, 5, 0.45)
    s.shape(rect(-46, -7, 92, 14, 3), metal, 0.5, kind="cyl", gloss=0.45)
    for x in (-40, 36):
        s.shape(rect(x, -8.5, 6, 17, 1.5), shade(metal, -0.15), 0.5, kind="cyl", sw=1.0)
    s.shape(rect(-14, -7.5, 28, 15, 1), band, 0.45, kind="cyl", sw=1.0)


def bowl(s, china="#8a8aa0", band="#4a4a6a"):
    """A small china bowl: the teacup's look-alike in the same china."""
    s.shadow(0, 12, 24, 4, 0.5)
    s.shape("M-22,-6 Q-20,12 0,12 Q20,12 22,-6 Z", china, 0.5, kind="cyl", gloss=0.35)
    s.shape(ellipse(0, -6, 22, 5), shade(china, -0.3), 0.3, rim=0.9, sw=1.0)
    s.line("M-19,2 Q0,8 19,2", band, 1.6, 0.8)


def armillary(s, metal=BRASS[2], stand=WOOD[2]):
    """An armillary sphere: crossed brass rings about a small earth, on a turned stand."""
    s.shadow(0, 36, 22, 4, 0.5)
    s.shape("M-16,36 L-8,28 L8,28 L16,36 Z", stand, 0.5, kind="cyl", sw=1.0)
    s.shape(rect(-2.5, 14, 5, 15, 1.5), metal, 0.45, kind="cyl", sw=0.8)
    s.shape(ellipse(0, -8, 6, 6), "#4a5a6a", 0.5, kind="sphere", sw=0.9)
    for rx, ry, rot in ((22, 22, 0), (22, 7, -20), (7, 22, 30), (22, 10, 60)):
        s.open(0, -8, rot)
        _ring_line(s, ellipse(0, 0, rx, ry), metal, 1.8)
        s.close()
    s.line("M-4,-34 L4,18", metal, 1.4)


def ring_stand(s, metal=BRASS[2], stand=WOOD[2]):
    """A single brass hoop on a turned stand: the armillary's look-alike in brass."""
    s.shadow(0, 36, 22, 4, 0.5)
    s.shape("M-16,36 L-8,28 L8,28 L16,36 Z", stand, 0.5, kind="cyl", sw=1.0)
    s.shape(rect(-2.5, 14, 5, 15, 1.5), metal, 0.45, kind="cyl", sw=0.8)
    _ring_line(s, ellipse(0, -8, 21, 21), metal, 3.2)
    s.shape(ellipse(0, -8, 4, 4), metal, 0.5, kind="sphere", sw=0.8)
