"""Objects the player looks for, each drawn around its own centre.

Sizes are given in pixels at scale 1; a scene places and scales them. Faces
that would shine (dials, glass, white spots) are toned down so the object
sits in its scene instead of popping out.
"""
import math

from art import ellipse, rect, poly, smooth, shade, mix, fmt
from props import BRASS, IRON, WOOD, profile


def hourglass(s, frame=WOOD[2], sand="#c89a52"):
    s.shadow(0, 34, 26, 5, 0.5)
    glass = smooth(profile([(3, -26), (14, -22), (13, -8), (3, 0), (13, 8), (14, 22), (3, 26)]), t=0.3)
    s.fill("M-10,8 Q0,4 10,8 L12,22 Q0,25 -12,22 Z", sand, 0.95)
    s.fill("M-6,-10 Q0,-8 6,-10 L2,-2 L-2,-2 Z", sand, 0.9)
    s.line("M0,-2 L0,16", sand, 1.2, 0.9)
    s.shape(glass, "#f6efd8", 0.35, kind="cyl", gloss=0.5, opacity=0.42, sw=1.1)
    for x in (-16, 16):
        s.shape(rect(x - 2, -27, 4, 54, 1.5), frame, 0.45, kind="cyl")
    for y in (-33, 27):
        s.shape(rect(-20, y, 40, 6, 2), frame, 0.5, kind="cyl", gloss=0.25)
        s.shape(rect(-17, y + (6 if y < 0 else -2.5), 34, 2.5, 1), BRASS[2], 0.3, sw=0.8)


def quill(s, vane="#d9cdb4", bar="#8d7b62", length=100):
    """A feather quill lying along the x axis, tip at +x."""
    L = length
    top = [(-L * 0.28, 0), (-L * 0.15, -6), (L * 0.1, -11), (L * 0.32, -12), (L * 0.45, -9), (L * 0.5, -2)]
    bot = [(L * 0.5, -2), (L * 0.38, 4), (L * 0.15, 7), (-L * 0.08, 6), (-L * 0.28, 0)]
    s.shadow(0, 10, L * 0.45, 6, 0.35)
    s.shape(smooth(top + bot[1:-1], t=0.4), vane, 0.4, gloss=0.25, sw=1.1)
    for k in range(16):
        t = k / 15
        x = -L * 0.24 + t * L * 0.7
        up = -11 * math.sin(min(1, t * 1.15) * math.pi) - 1
        s.line("M%s,%s l%s,%s" % (fmt(x), fmt(-1 + t * 0.5), fmt(7), fmt(up * 0.9)), bar, 0.7, 0.55)
        s.line("M%s,%s l%s,%s" % (fmt(x), fmt(0.5), fmt(6), fmt(5 * math.sin(t * math.pi) + 1)), bar, 0.6, 0.45)
    for k in range(3):
        s.line("M%s,%s l-4,%s" % (fmt(-L * 0.2 + k * 4), fmt(2), fmt(5 + k)), vane, 1.0, 0.8)
    s.line("M%s,1.5 Q%s,-1 %s,-3" % (fmt(-L * 0.5), fmt(0), fmt(L * 0.48)), "#efe4cc", 1.8)
    s.line("M%s,1.5 L%s,1" % (fmt(-L * 0.5), fmt(-L * 0.3)), "#3b2c1a", 2.0)


def spectacles(s, metal=BRASS[2]):
    for cx in (-14, 14):
        s.fill(ellipse(cx, 0, 11, 9), "#a8aca0", 0.62)
        s.highlight("M%s,-4 q3,-3 7,-2" % fmt(cx - 6), 1.2, 0.7)
        s.add('<path d="%s" fill="none" stroke="%s" stroke-width="4.4"/>' % (ellipse(cx, 0, 11, 9), "#2a1804"))
        s.add('<path d="%s" fill="none" stroke="%s" stroke-width="2.6"/>' % (ellipse(cx, 0, 11, 9), metal))
        s.add('<path d="%s" fill="none" stroke="url(#%s)" stroke-width="1.1"/>'
              % (ellipse(cx, 0, 11, 9), s.rim_gradient(1.0, 50)))
    s.line("M-4,-2 Q0,-6 4,-2", "#2a1804", 3.6)
    s.line("M-4,-2 Q0,-6 4,-2", metal, 2.0)
    for side in (-1, 1):
        s.line("M%s,-2 L%s,6 L%s,9" % (fmt(side * 25), fmt(side * 10), fmt(side * 4)), "#2a1804", 3.2)
        s.line("M%s,-2 L%s,6 L%s,9" % (fmt(side * 25), fmt(side * 10), fmt(side * 4)), metal, 1.6)


def hand_bell(s, metal=BRASS[2], handle=WOOD[2]):
    s.shadow(0, 26, 24, 5, 0.5)
    body = smooth(profile([(4, -12), (10, -10), (13, 0), (15, 14), (22, 22), (20, 25)]), t=0.3)
    s.shape(body, metal, 0.55, kind="cyl", gloss=0.5)
    s.shape(ellipse(0, 24, 20, 3.5), shade(metal, -0.45), 0.2, rim=0.3, sw=1.0)
    s.shape(ellipse(2, 27, 4, 3.5), BRASS[1], 0.3, kind="sphere", sw=1.0)
    s.shape(rect(-4.5, -30, 9, 19, 3.5), handle, 0.5, kind="cyl", gloss=0.3)
    s.shape(ellipse(0, -31, 5.5, 4.5), handle, 0.4, kind="sphere")
    s.shape(rect(-7, -13, 14, 4, 1.5), BRASS[3], 0.4, kind="cyl", sw=1.0)


def mortar(s, stone="#8c8478", pestle="#a89c88"):
    s.shadow(0, 20, 32, 6, 0.55)
    s.open(12, -8, 28)
    s.shape(rect(-5, -34, 10, 40, 5), pestle, 0.5, kind="cyl", gloss=0.25)
    s.close()
    s.shape("M-26,-6 Q-26,18 -10,20 L10,20 Q26,18 26,-6 Z", stone, 0.55, kind="cyl", gloss=0.2)
    s.shape(ellipse(0, -6, 26, 7), shade(stone, 0.05), 0.25, rim=0.8)
    s.fill(ellipse(0, -5, 20, 4.5), shade(stone, -0.5))
    s.shape(rect(-14, 18, 28, 5, 2), shade(stone, -0.1), 0.4, kind="cyl", sw=1.0)
    for k in range(5):
        s.fill(ellipse(-16 + k * 8, 6 + (k % 2) * 4, 1.2, 1), shade(stone, -0.35), 0.7)


def skull(s, bone="#d6c7a4"):
    s.shadow(2, 26, 28, 6, 0.55)
    cran = smooth([(-22, 2), (-24, -14), (-14, -27), (2, -30), (17, -25), (24, -12), (22, 4), (16, 10),
                   (12, 22), (-10, 22), (-16, 10)], t=0.45)
    s.shape(cran, bone, 0.55, kind="sphere", gloss=0.35)
    for cx in (-9, 9):
        s.shape(smooth([(cx - 7, -2), (cx, -7), (cx + 7, -2), (cx + 5, 5), (cx - 5, 5)], t=0.5),
                "#3a2a18", 0.2, rim=0, sw=1.0)
        s.fill(ellipse(cx + 1, 2, 3, 2.5), "#1a1008", 0.8)
    s.fill("M0,6 L-3,13 L3,13 Z", "#3a2a18")
    s.shape(rect(-10, 15, 20, 7, 2), shade(bone, -0.08), 0.35, rim=0.3, sw=1.0)
    for k in range(1, 5):
        s.line("M%s,15 v7" % fmt(-10 + k * 4), "#4a3a24", 0.8, 0.8)
    s.line("M-4,-24 q6,4 3,10 q-3,5 2,9", "#7a6a4a", 0.7, 0.6)


def crystal_ball(s, glass="#8a78a8", stand=BRASS[2]):
    s.shadow(0, 30, 26, 5, 0.55)
    s.shape("M-18,30 L-12,16 L12,16 L18,30 Z", stand, 0.5, kind="cyl", gloss=0.4)
    s.shape(rect(-20, 27, 40, 5, 2), shade(stand, -0.15), 0.4, kind="cyl", sw=1.0)
    s.shape(ellipse(0, -6, 23, 23), glass, 0.6, kind="sphere", gloss=0.2, opacity=0.92)
    s.fill(ellipse(3, 2, 13, 10), shade(glass, 0.25), 0.35)
    s.fill("M-4,-3 q5,-8 11,-2 q-4,7 -11,2 Z", "#d9c8f0", 0.35)
    s.highlight("M-14,-14 A16,16 0 0,1 -2,-24", 2.4, 0.7)
    s.fill(ellipse(-8, -17, 3, 2), "#fffbea", 0.8)
    for a in range(0, 360, 45):
        x = 14 * math.cos(math.radians(a))
        s.fill(ellipse(x, 22, 1.6, 1.2), BRASS[4], 0.7)


def owl_figure(s, wood="#8a5a32"):
    s.shadow(0, 28, 22, 5, 0.55)
    body = smooth([(0, -30), (12, -27), (19, -14), (20, 6), (15, 22), (0, 28), (-15, 22), (-20, 6),
                   (-19, -14), (-12, -27)], t=0.45)
    s.shape(body, wood, 0.55, kind="sphere", gloss=0.25)
    s.fill("M-12,-27 L-9,-36 L-4,-28 Z", wood)
    s.fill("M12,-27 L9,-36 L4,-28 Z", wood)
    s.line("M-12,-27 L-9,-36 L-4,-28 M12,-27 L9,-36 L4,-28", "#2a1804", 1.2)
    for cx in (-8, 8):
        s.shape(ellipse(cx, -14, 7.5, 7.5), shade(wood, 0.25), 0.3, rim=0.4, sw=1.0)
        s.fill(ellipse(cx, -14, 3.6, 3.6), "#3a2410")
        s.fill(ellipse(cx - 1, -15, 1.1, 1.1), "#f0e0c0", 0.8)
    s.fill("M-2.5,-9 L2.5,-9 L0,-3 Z", BRASS[2])
    s.shape(smooth([(-18, -6), (-10, 4), (-12, 20), (-18, 12)], t=0.4), shade(wood, -0.2), 0.35, rim=0.3, sw=1.0)
    s.shape(smooth([(18, -6), (10, 4), (12, 20), (18, 12)], t=0.4), shade(wood, -0.2), 0.35, rim=0.3, sw=1.0)
    for r_ in range(3):
        for k in range(3):
            s.line("M%s,%s q3,3 6,0" % (fmt(-8 + k * 5.5 - (r_ % 2) * 2.5), fmt(2 + r_ * 6)), shade(wood, -0.4), 0.8, 0.8)
    s.shape(rect(-14, 24, 28, 6, 2), shade(wood, -0.2), 0.4, kind="cyl", sw=1.0)


def key(s, metal=BRASS[2], length=80):
    """An ornate key lying along the x axis, bow at -x."""
    L = length
    bow = -L / 2 + 12
    s.shadow(2, 8, L * 0.5, 7, 0.3)
    shaft = rect(bow + 8, -2.8, L - 26, 5.6, 2)
    s.shape(shaft, metal, 0.5, kind="cyl", gloss=0.45)
    bit = poly([(L / 2 - 18, 2), (L / 2 - 4, 2), (L / 2 - 4, 13), (L / 2 - 8, 13), (L / 2 - 8, 9),
                (L / 2 - 12, 9), (L / 2 - 12, 13), (L / 2 - 18, 13)])
    s.shape(bit, metal, 0.5)
    s.shape(rect(bow + 9, -4.5, 5, 9, 1.5), shade(metal, 0.1), 0.4, kind="cyl", sw=1.0)
    lobes = ""
    for a in (0, 90, 180, 270):
        lobes += ellipse(bow + 6 * math.cos(math.radians(a)), 6 * math.sin(math.radians(a)), 6.5, 6.5) + " "
    s.shape(lobes + ellipse(bow, 0, 3.2, 3.2), metal, 0.5, kind="sphere", gloss=0.4,
            extra=' fill-rule="evenodd"')
    s.fill(ellipse(bow, 0, 3.2, 3.2), "#000000", 0)


def candle_object(s, wax="#e2d4ae", metal=BRASS[2]):
    s.shadow(0, 30, 22, 5, 0.5)
    s.shape(ellipse(0, 27, 19, 5), metal, 0.5, kind="cyl", gloss=0.4)
    s.add('<path d="%s" fill="none" stroke="#2a1804" stroke-width="5.5"/>' % "M17,22 a8,8 0 1,0 0.1,-12")
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="3.2"/>' % ("M17,22 a8,8 0 1,0 0.1,-12", metal))
    s.shape(rect(-7, 17, 14, 8, 2), metal, 0.5, kind="cyl", gloss=0.4)
    s.shape(smooth([(-6, 18), (-6, -14), (-3, -18), (5, -20), (6, -14), (6, 18)], t=0.2), wax, 0.45,
            kind="cyl", gloss=0.3)
    s.fill("M-6,-12 q-1,10 1,15 q2,-6 0,-15 Z", shade(wax, 0.25), 0.9)
    s.fill("M3,-16 q3,6 1,12 q3,-4 1,-12 Z", shade(wax, -0.12), 0.9)
    s.line("M0,-19 q1,-4 -1,-7", "#2a1804", 1.4)


def pocket_watch(s, case=BRASS[2], dial="#d9cca8"):
    """A pocket watch with its chain hanging up to a ring at the top."""
    s.shadow(2, 24, 20, 5, 0.35)
    chain = [(0, -26), (-2, -32), (0, -38), (3, -44), (1, -50)]
    for (x1, y1), (x2, y2) in zip(chain, chain[1:]):
        s.add('<path d="%s" fill="none" stroke="#2a1804" stroke-width="3.6"/>' %
              ellipse((x1 + x2) / 2, (y1 + y2) / 2, 2.4, 3.6))
        s.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.8"/>' %
              (ellipse((x1 + x2) / 2, (y1 + y2) / 2, 2.4, 3.6), BRASS[3]))
    s.shape(rect(-4, -28, 8, 6, 2), case, 0.4, kind="cyl", sw=1.0)
    s.add('<path d="M-5,-30 a5,5 0 1,1 10,0" fill="none" stroke="#2a1804" stroke-width="3.8"/>')
    s.add('<path d="M-5,-30 a5,5 0 1,1 10,0" fill="none" stroke="%s" stroke-width="2"/>' % case)
    s.shape(ellipse(0, 0, 22, 22), case, 0.55, kind="sphere", gloss=0.45)
    s.shape(ellipse(0, 0, 17, 17), dial, 0.3, kind="sphere", gloss=0.15, sw=1.0)
    for k in range(12):
        a = math.radians(k * 30)
        r1 = 13.5 if k % 3 else 12
        s.line("M%s,%s L%s,%s" % (fmt(r1 * math.sin(a)), fmt(-r1 * math.cos(a)), fmt(15.5 * math.sin(a)),
                                  fmt(-15.5 * math.cos(a))), "#3a2a18", 1.1 if k % 3 else 1.6)
    s.line("M0,0 L-6,-8", "#221408", 1.6)
    s.line("M0,0 L9,4", "#221408", 1.2)
    s.fill(ellipse(0, 0, 1.8, 1.8), BRASS[1])


def dagger(s, blade="#a8aaa6", grip="#5a2e1c", guard=BRASS[2], length=100):
    """A dagger along the x axis, point at +x."""
    L = length
    s.shadow(0, 8, L * 0.5, 6, 0.35)
    s.shape(poly([(-L * 0.12, -5), (L * 0.38, -3.5), (L / 2, 0), (L * 0.38, 3.5), (-L * 0.12, 5)]), blade,
            0.5, gloss=0.6)
    s.line("M%s,0 L%s,0" % (fmt(-L * 0.1), fmt(L * 0.42)), shade(blade, -0.35), 1.0, 0.8)
    s.shape(rect(-L * 0.16, -12, 7, 24, 3), guard, 0.5, kind="cyl", gloss=0.4)
    s.shape(rect(-L * 0.4, -4.5, L * 0.24, 9, 3), grip, 0.5, kind="cyl", gloss=0.25)
    for k in range(5):
        x = -L * 0.38 + k * L * 0.045
        s.line("M%s,-4 l3,8" % fmt(x), shade(grip, -0.4), 1.0, 0.8)
    s.shape(ellipse(-L * 0.43, 0, 6.5, 6.5), guard, 0.5, kind="sphere", gloss=0.5)


def frog(s, skin="#6f7d3a", belly="#b0a060"):
    s.shadow(0, 18, 26, 5, 0.5)
    s.shape(smooth([(-20, 14), (-24, 4), (-16, -2), (-8, 6), (-12, 16)], t=0.4), shade(skin, -0.1), 0.5, rim=0.6)
    s.shape(smooth([(20, 14), (24, 4), (16, -2), (8, 6), (12, 16)], t=0.4), shade(skin, -0.1), 0.5, rim=0.6)
    body = smooth([(-18, 12), (-16, -4), (-8, -14), (8, -14), (16, -4), (18, 12), (0, 17)], t=0.45)
    s.shape(body, skin, 0.5, kind="sphere", gloss=0.35)
    s.fill(smooth([(-9, 14), (-8, 2), (8, 2), (9, 14), (0, 16)], t=0.45), belly, 0.8)
    for cx in (-9, 9):
        s.shape(ellipse(cx, -14, 6, 5.5), skin, 0.35, kind="sphere")
        s.fill(ellipse(cx, -14.5, 3.5, 3.2), "#c8a030")
        s.fill(ellipse(cx, -14.5, 1.4, 3), "#140c04")
    s.line("M-10,-5 Q0,0 10,-5", "#2a1804", 1.1)
    for x, y in ((-5, -9), (4, -8), (11, 2), (-12, 2)):
        s.fill(ellipse(x, y, 2, 1.5), shade(skin, -0.35), 0.8)
    for side in (-1, 1):
        s.shape("M%s,12 l%s,5 l%s,-1 l%s,3 l%s,-6 Z" % (fmt(side * 6), fmt(side * 2), fmt(side * 4),
                                                      fmt(side * -2), fmt(side * -2)), skin, 0.3, sw=1.0)


def toadstool(s, cap="#9a3424", spots="#e2d2b4", stem="#dccfae"):
    s.shadow(0, 24, 20, 4.5, 0.5)
    s.shape(smooth([(-6, 24), (-5, 0), (-3, -6), (3, -6), (5, 0), (7, 24)], t=0.3), stem, 0.5, kind="cyl")
    s.shape(ellipse(0, -5, 13, 3.5), shade(stem, -0.25), 0.3, rim=0.3, sw=1.0)
    d = smooth([(-22, -4), (-18, -16), (-6, -24), (6, -24), (18, -16), (22, -4), (0, -1)], t=0.4)
    s.shape(d, cap, 0.5, kind="sphere", gloss=0.35)
    for x, y, r in ((-11, -13, 3), (2, -19, 3.4), (12, -11, 2.6), (-2, -9, 2), (-17, -7, 1.8), (17, -6, 1.8)):
        s.fill(ellipse(x, y, r, r * 0.8), spots, 0.85)


def horseshoe(s, metal=IRON[3]):
    outer = "M-20,20 L-22,-2 A22,22 0 0,1 22,-2 L20,20 L10,20 L12,-2 A12,12 0 0,0 -12,-2 L-10,20 Z"
    s.shadow(0, 24, 22, 4, 0.3)
    s.shape(outer, metal, 0.55, gloss=0.35)
    for a in (-60, -20, 20, 60):
        r = math.radians(a)
        for side_r in (17,):
            s.fill(ellipse(side_r * math.sin(r), -2 - side_r * math.cos(r) * 0.95, 1.5, 1.5), "#140e0a")
    for y in (6, 14):
        for x in (-16, 16):
            s.fill(ellipse(x, y, 1.5, 1.5), "#140e0a")


def magnifier(s, metal=BRASS[2], handle=WOOD[1]):
    """A magnifying glass, lens at -x, handle towards +x: a brass shank runs out of the rim into the
    ferrule, so the handle is one piece with the ring."""
    s.shadow(6, 10, 46, 9, 0.3)
    # the handle is drawn upright and turned, so its round shading runs across it
    s.open(0, 0, -90)
    s.shape(smooth([(-4, 18), (-4.6, 34), (-5.6, 44), (-4.4, 52), (4.4, 52), (5.6, 44), (4.6, 34), (4, 18)]),
            handle, 0.5, kind="cyl", gloss=0.3)
    s.line("M-4.8,42.5 H4.8", shade(handle, -0.45), 1.0)
    s.shape("M-3.6,0 L-2.4,13 L2.4,13 L3.6,0 Z", metal, 0.5, kind="cyl", gloss=0.45, sw=1.1)
    s.shape(rect(-5, 12, 10, 9, 2), metal, 0.5, kind="cyl", gloss=0.45)
    s.line("M-5,15.5 H5", shade(metal, -0.4), 0.9)
    s.close()
    s.fill(ellipse(-16, 0, 17, 17), "#8e968a", 0.64)
    s.fill(ellipse(-12, 4, 9, 8), "#5a6a56", 0.3)
    s.highlight("M-27,-6 A12,12 0 0,1 -18,-13", 2, 0.8)
    ring = ellipse(-16, 0, 19, 19) + " " + ellipse(-16, 0, 15, 15)
    s.shape(ring, metal, 0.5, kind="sphere", gloss=0.45, extra=' fill-rule="evenodd"')
    # the boss where the shank is set into the rim
    s.shape(ellipse(2.6, 0, 3.2, 4.2), metal, 0.5, kind="sphere", gloss=0.5, sw=1.1)


def scroll(s, paper="#d2bc8c", tie="#7a2a20", length=86):
    from props import scroll_rolled
    scroll_rolled(s, length, 10, paper, tie)
    s.shape("M-2,10 l-6,12 l5,-2 l2,5 Z", tie, 0.4, sw=1.0)
    s.shape("M2,10 l7,11 l-5,-1 l-1,5 Z", tie, 0.4, sw=1.0)


def compass(s, case=BRASS[2], face="#b0a27c"):
    """A pocket compass lying flat (drawn foreshortened)."""
    s.open(0, 0, 0, 1, 0.72)
    s.shadow(0, 6, 28, 26, 0.5)
    s.shape(ellipse(0, 4, 24, 24), shade(case, -0.35), 0.3, sw=1.2)
    s.shape(ellipse(0, 0, 24, 24), case, 0.55, kind="sphere", gloss=0.45)
    s.shape(ellipse(0, 0, 18, 18), face, 0.3, gloss=0.1, sw=1.0)
    for k in range(16):
        a = math.radians(k * 22.5)
        r1 = 13 if k % 4 else 11
        s.line("M%s,%s L%s,%s" % (fmt(r1 * math.sin(a)), fmt(-r1 * math.cos(a)), fmt(16 * math.sin(a)),
                                  fmt(-16 * math.cos(a))), "#4a3a24", 0.9 if k % 4 else 1.4)
    s.fill("M0,-13 L3,0 L0,13 L-3,0 Z", "#3a2a1a")
    s.fill("M0,-13 L3,0 L-3,0 Z", "#8a2a1c")
    s.fill(ellipse(0, 0, 1.8, 1.8), BRASS[3])
    s.shape(rect(-4, -31, 8, 7, 2), case, 0.45, kind="cyl", sw=1.0)
    s.close()


def ring(s, metal=BRASS[3], gem="#6a2a48"):
    s.shadow(0, 12, 16, 4, 0.45)
    band = ellipse(0, 4, 14, 9) + " " + ellipse(0, 4, 9.5, 5.5)
    s.shape(band, metal, 0.55, kind="sphere", gloss=0.55, extra=' fill-rule="evenodd"')
    s.shape(poly([(-7, -4), (7, -4), (5, -8), (-5, -8)]), BRASS[2], 0.4, sw=1.0)
    s.shape(poly([(-6, -8), (0, -15), (6, -8), (0, -5)]), gem, 0.4, gloss=0.6, sw=1.0)
    s.fill("M-2,-10 L0,-13 L1,-10 Z", "#f0d8e8", 0.7)


def moth(s, wing="#8a7a62", body="#4a3a28"):
    for side in (-1, 1):
        s.open(0, 0, 0, side, 1)
        s.shape(smooth([(0, -4), (10, -14), (22, -13), (24, -4), (14, 2), (2, 2)], t=0.45), wing, 0.45, rim=0.7)
        s.shape(smooth([(1, 2), (14, 3), (18, 11), (8, 14), (2, 8)], t=0.45), shade(wing, -0.1), 0.45, rim=0.5)
        s.fill(ellipse(14, -7, 3.5, 3), shade(wing, -0.4), 0.8)
        s.fill(ellipse(14, -7, 1.6, 1.4), shade(wing, 0.35), 0.8)
        s.line("M4,-3 Q12,-8 21,-9", shade(wing, -0.3), 0.8, 0.7)
        s.line("M2,-6 Q6,-14 8,-17", body, 0.9)
        s.close()
    s.shape(ellipse(0, 1, 3.2, 10), body, 0.4, kind="cyl", sw=1.0)
