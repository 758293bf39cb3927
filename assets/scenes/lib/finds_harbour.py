"""Harbour objects to find, each drawn around its own centre."""
import math

from art import ellipse, rect, poly, smooth, shade, fmt
from props import BRASS, IRON, WOOD, profile


def anchor(s, metal=IRON[3]):
    s.shadow(0, 36, 30, 5, 0.4)
    s.add('<path d="%s" fill="none" stroke="#2a1804" stroke-width="7"/>' % ellipse(0, -34, 6, 6))
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="4"/>' % (ellipse(0, -34, 6, 6), metal))
    s.shape(rect(-3.5, -28, 7, 58, 2), metal, 0.5, kind="cyl", gloss=0.35)
    s.shape(rect(-16, -20, 32, 6, 2), metal, 0.5, kind="cyl", gloss=0.35)
    arm = "M-28,8 Q-26,30 0,34 Q26,30 28,8 L33,12 L30,0 L20,6 L24,9 Q22,24 0,27 Q-22,24 -24,9 L-20,6 L-30,0 L-33,12 Z"
    s.shape(arm, metal, 0.5, gloss=0.35)


def ship_wheel(s, wood=WOOD[3], hub=BRASS[2]):
    s.shadow(4, 6, 44, 44, 0.3)
    for k in range(8):
        a = math.radians(k * 45)
        s.open(0, 0, k * 45)
        s.shape(rect(-2.8, -44, 5.6, 20, 2.5), wood, 0.5, kind="cyl")
        s.shape(ellipse(0, -45, 4.2, 5), wood, 0.5, kind="sphere", sw=1.0)
        s.close()
        _ = a
    ring = ellipse(0, 0, 30, 30) + " " + ellipse(0, 0, 24, 24)
    s.shape(ring, wood, 0.5, kind="sphere", gloss=0.3, extra=' fill-rule="evenodd"')
    for k in range(8):
        s.open(0, 0, k * 45 + 22.5)
        s.shape(rect(-2.2, -24, 4.4, 18, 1.5), shade(wood, -0.1), 0.45, kind="cyl", sw=1.0)
        s.close()
    s.shape(ellipse(0, 0, 8, 8), hub, 0.5, kind="sphere", gloss=0.5)
    s.fill(ellipse(0, 0, 2.5, 2.5), BRASS[1])


def fish(s, skin="#7a8a8a", belly="#b8b8a8", fin="#5a6a6a"):
    """Along the x axis, head at -x."""
    s.shadow(0, 12, 40, 5, 0.45)
    s.shape("M30,0 L46,-12 L42,0 L46,12 Z", fin, 0.4, sw=1.1)
    body = smooth([(-40, 0), (-28, -12), (0, -15), (24, -8), (32, 0), (24, 7), (0, 12), (-28, 10)], t=0.4)
    s.shape(body, skin, 0.5, kind="sphere", gloss=0.45)
    s.fill(smooth([(-34, 3), (0, 6), (26, 3), (0, 12), (-28, 9)], t=0.4), belly, 0.6)
    s.shape("M-4,-14 L8,-22 L16,-10 Z", fin, 0.4, sw=1.0)
    s.line("M-24,-10 Q-20,0 -24,9", shade(skin, -0.4), 1.2)
    s.fill(ellipse(-32, -3, 3.2, 3.2), "#e0d8b0")
    s.fill(ellipse(-32, -3, 1.7, 1.7), "#140c08")
    for k in range(5):
        s.line("M%s,-6 q3,3 0,6" % (-12 + k * 7), shade(skin, -0.3), 0.7, 0.6)


def crab(s, shell="#a4482e"):
    s.shadow(0, 14, 34, 5, 0.5)
    for side in (-1, 1):
        for k in range(3):
            s.line("M%s,4 l%s,6 l%s,8" % (side * 12, side * (10 + k * 3), side * 4), "#5a2016", 2.4)
        s.line("M%s,-4 Q%s,-16 %s,-22" % (side * 12, side * 22, side * 18), "#5a2016", 3)
        s.open(side * 18, -26, side * 20)
        s.shape("M-7,4 Q-9,-8 0,-10 Q9,-8 7,4 L2,-2 L0,3 Z", shell, 0.45, kind="sphere", sw=1.1)
        s.close()
    s.shape(smooth([(-20, 4), (-18, -8), (0, -12), (18, -8), (20, 4), (0, 10)], t=0.45), shell, 0.55,
            kind="sphere", gloss=0.4)
    for x in (-5, 5):
        s.line("M%s,-10 l0,-6" % x, "#5a2016", 1.4)
        s.fill(ellipse(x, -17, 2, 2), "#140a06")
    s.line("M-10,0 q10,4 20,0", shade(shell, -0.35), 0.9, 0.7)


def starfish(s, colour="#b0683a"):
    pts = []
    for k in range(10):
        a = math.radians(-90 + k * 36)
        r = 24 if k % 2 == 0 else 9
        pts.append((r * math.cos(a), r * math.sin(a)))
    s.shadow(0, 4, 24, 16, 0.4)
    s.shape(smooth(pts, t=0.35), colour, 0.45, kind="sphere", gloss=0.3)
    for k in range(5):
        a = math.radians(-90 + k * 72)
        for j in range(1, 5):
            s.fill(ellipse(j * 4.4 * math.cos(a), j * 4.4 * math.sin(a), 1.3, 1.3), shade(colour, 0.35), 0.8)


def seashell(s, colour="#c8a888"):
    s.shadow(0, 16, 22, 4, 0.45)
    fan = "M0,18 L-22,-4 Q-16,-22 0,-24 Q16,-22 22,-4 Z"
    s.shape(fan, colour, 0.45, kind="sphere", gloss=0.35)
    for k in range(7):
        a = math.radians(-160 + k * 23.3)
        s.line("M0,16 L%s,%s" % (fmt(22 * math.cos(a)), fmt(2 + 22 * math.sin(a))), shade(colour, -0.3), 1.0, 0.8)
    s.shape("M-8,16 L8,16 L5,22 L-5,22 Z", shade(colour, -0.1), 0.4, sw=1.0)


def message_bottle(s, glass="#5a7a5a", paper="#d0bc90"):
    """Lying along the x axis, neck at +x."""
    s.shadow(0, 12, 38, 5, 0.45)
    body = smooth([(-34, -11), (12, -11), (22, -5), (34, -4), (34, 4), (22, 5), (12, 11), (-34, 11), (-36, 0)], t=0.25)
    s.fill(rect(-26, -6, 30, 12, 3), paper, 0.95)
    s.line("M-22,-2 h22 M-22,2 h18", "#6a5438", 0.7, 0.7)
    s.line("M0,-6 v12", "#7a2a20", 1.6)
    s.shape(body, glass, 0.45, kind="flat", gloss=0.5, opacity=0.72)
    s.shape(rect(33, -4.5, 8, 9, 2), "#8a6a44", 0.4, sw=1.0)
    s.highlight("M-30,-7 L14,-7", 1.6, 0.6)


def spyglass(s, brass=BRASS[2], leather="#5a3420"):
    """Along the x axis, eyepiece at -x."""
    s.shadow(0, 10, 50, 5, 0.45)
    s.shape(rect(-48, -4, 24, 8, 2), brass, 0.5, kind="cyl", gloss=0.5)
    s.shape(rect(-26, -5.5, 24, 11, 2), brass, 0.5, kind="cyl", gloss=0.5)
    s.shape(rect(-4, -7.5, 48, 15, 2), leather, 0.5, kind="cyl", gloss=0.25)
    for x in (-4, 40):
        s.shape(rect(x, -8.5, 6, 17, 1.5), brass, 0.5, kind="cyl", gloss=0.5, sw=1.0)
    s.shape(ellipse(47, 0, 3, 8.5), "#3a4a4a", 0.3, sw=1.0)


def seagull(s, body="#c8c8c0", wing="#7a7e82"):
    s.shadow(0, 30, 20, 4, 0.5)
    for x in (-3, 4):
        s.line("M%s,18 l0,12" % x, "#b0782a", 1.6)
    s.shape(smooth([(-20, 2), (-12, -10), (6, -10), (20, 0), (26, 8), (12, 18), (-10, 16)], t=0.4), body, 0.5,
            kind="sphere", gloss=0.3)
    s.shape(smooth([(-16, -2), (6, -6), (26, 6), (30, 12), (6, 10), (-12, 8)], t=0.4), wing, 0.45)
    s.line("M24,10 L32,14", "#1a1a1c", 2.5)
    s.shape(ellipse(-14, -16, 8.5, 8), body, 0.45, kind="sphere")
    s.shape("M-22,-16 L-33,-13 L-22,-12 Z", "#c8902a", 0.3, sw=0.9)
    s.fill(ellipse(-16, -18, 1.5, 1.5), "#140c08")


def boot(s, leather="#4a3424"):
    s.shadow(0, 30, 26, 5, 0.55)
    s.shape(smooth([(-12, -32), (8, -32), (8, 8), (24, 14), (26, 26), (-14, 26), (-14, 0)], t=0.2), leather, 0.55,
            gloss=0.3)
    s.shape(rect(-15, 24, 42, 6, 2), "#1e140c", 0.3, sw=1.0)
    s.shape(rect(-14, -36, 24, 8, 2), shade(leather, 0.12), 0.45, kind="cyl", sw=1.0)
    s.line("M-10,-10 q8,4 16,0", shade(leather, -0.35), 1.1, 0.8)


def pipe(s, wood="#6a3a22"):
    s.shadow(0, 14, 30, 4, 0.45)
    s.line("M-4,-6 Q12,-12 30,-14", "#2a1804", 6)
    s.line("M-4,-6 Q12,-12 30,-14", "#2a2420", 3.6)
    s.shape("M-22,-12 L-4,-12 L-5,8 Q-13,14 -21,8 Z", wood, 0.55, kind="cyl", gloss=0.35)
    s.shape(ellipse(-13, -12, 9, 3), "#1a0c06", 0.2, rim=0.7, sw=1.0)


def fish_hook(s, metal="#8a8e90"):
    d = "M0,-26 L0,10 Q0,22 10,20 Q18,16 14,6"
    s.add('<path d="M-3,-30 a3,3 0 1,1 6,0" fill="none" stroke="#2a1804" stroke-width="4"/>')
    s.add('<path d="M-3,-30 a3,3 0 1,1 6,0" fill="none" stroke="%s" stroke-width="2"/>' % metal)
    s.line(d, "#2a1804", 5.2)
    s.line(d, metal, 3)
    s.fill("M14,6 L10,12 L18,10 Z", metal)
    s.line("M-1,-24 L-1,8", "#ffffff", 0.8, 0.4)


def glass_float(s, glass="#4a7a6a", net="#8a7a5a"):
    s.shadow(0, 24, 22, 4, 0.45)
    s.shape(ellipse(0, 0, 22, 22), glass, 0.5, kind="sphere", gloss=0.5, opacity=0.9)
    for k in range(-2, 3):
        s.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.4"/>' % (ellipse(0, 0, abs(k) * 5 + 3, 22), net))
    for y in (-12, 0, 12):
        w = math.sqrt(max(22 * 22 - y * y, 0))
        s.line("M%s,%s L%s,%s" % (fmt(-w), y, fmt(w), y), net, 1.4)
    s.line("M0,-22 L0,-30", net, 1.6)


def oar(s, wood=WOOD[3]):
    """Along the x axis, blade at +x."""
    s.shadow(0, 8, 60, 5, 0.4)
    s.shape(rect(-60, -3, 70, 6, 3), wood, 0.5, kind="cyl", gloss=0.3)
    s.shape(rect(-62, -4, 12, 8, 3), shade(wood, -0.2), 0.5, kind="cyl", sw=1.0)
    s.shape(smooth([(8, -3), (30, -10), (60, -10), (62, 0), (60, 10), (30, 10), (8, 3)], t=0.25), wood, 0.5,
            gloss=0.3)
    s.fill(rect(44, -10, 16, 20), "#6a2a20", 0.7)
    s.line("M12,0 L58,0", shade(wood, -0.3), 1.0, 0.7)


def life_ring(s, colour="#c8b89a", band="#9a3020"):
    s.shadow(3, 6, 38, 34, 0.3)
    ring = ellipse(0, 0, 32, 32) + " " + ellipse(0, 0, 17, 17)
    s.shape(ring, colour, 0.5, kind="sphere", gloss=0.35, extra=' fill-rule="evenodd"')
    for k in range(4):
        a0 = math.radians(k * 90 - 20)
        a1 = math.radians(k * 90 + 20)
        pts = [(32 * math.cos(a0), 32 * math.sin(a0)), (32 * math.cos(a1), 32 * math.sin(a1)),
               (17 * math.cos(a1), 17 * math.sin(a1)), (17 * math.cos(a0), 17 * math.sin(a0))]
        s.fill(poly(pts), band, 0.9)
    s.add('<path d="%s" fill="none" stroke="#2a1804" stroke-width="1.4"/>' % ring)
    s.add('<path d="%s" fill="none" stroke="#6a5a3a" stroke-width="1.2" stroke-dasharray="5,4"/>' % ellipse(0, 0, 25, 25))


def captain_hat(s, cloth="#2a3042", peak="#141414"):
    s.shadow(0, 18, 34, 5, 0.5)
    s.shape(smooth([(-30, -2), (-24, -18), (0, -24), (24, -18), (30, -2), (0, 4)], t=0.4), cloth, 0.5,
            kind="sphere", gloss=0.25)
    s.shape(rect(-24, -4, 48, 12, 3), shade(cloth, -0.2), 0.5, kind="cyl")
    s.line("M-22,4 h44", BRASS[2], 2)
    s.shape("M-24,6 Q0,26 24,6 Q0,14 -24,6 Z", peak, 0.4, gloss=0.5)
    s.shape(ellipse(0, -12, 6, 5), BRASS[2], 0.4, kind="sphere", sw=1.0)


def ship_bell(s, metal=BRASS[2]):
    s.shadow(0, 30, 24, 4, 0.35)
    s.shape(rect(-20, -36, 40, 6, 2), WOOD[2], 0.5, kind="cyl")
    s.shape(rect(-3, -30, 6, 6), IRON[2], 0.4, sw=1.0)
    body = smooth(profile([(8, -24), (14, -20), (16, -4), (18, 12), (24, 22), (24, 26)]), t=0.25)
    s.shape(body, metal, 0.55, kind="cyl", gloss=0.5)
    s.line("M-18,10 Q0,14 18,10", shade(metal, -0.35), 1.4)
    s.line("M0,26 L0,32", "#6a5a3a", 1.6)
    s.shape(ellipse(0, 34, 3, 3), metal, 0.4, sw=0.9)


def coin_purse(s, leather="#6a4a2a"):
    s.shadow(0, 22, 26, 5, 0.5)
    s.shape(smooth([(-8, -14), (-22, 2), (-18, 18), (0, 22), (18, 18), (22, 2), (8, -14)], t=0.45), leather, 0.55,
            kind="sphere", gloss=0.25)
    s.shape("M-10,-14 L-14,-24 L-4,-18 L0,-26 L4,-18 L14,-24 L10,-14 Z", shade(leather, 0.08), 0.45, sw=1.0)
    s.line("M-10,-13 Q0,-9 10,-13", "#c8a04a", 2)
    for x, y in ((10, 20), (-6, 23)):
        s.shape(ellipse(x, y, 6, 2.5), BRASS[3], 0.4, gloss=0.5, sw=0.9)


def grapnel(s, metal=IRON[3]):
    """A four-pronged grapnel lying on its side: ring at -x, prongs at +x."""
    s.shadow(0, 14, 34, 4, 0.45)
    s.add('<path d="%s" fill="none" stroke="#2a1804" stroke-width="6"/>' % ellipse(-28, 0, 5, 5))
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="3.4"/>' % (ellipse(-28, 0, 5, 5), metal))
    s.shape(rect(-23, -3, 38, 6, 2), metal, 0.5, kind="cyl", gloss=0.35)
    for a in (-1, 1):
        s.shape("M12,%s Q24,%s 30,%s L33,%s L26,%s Q20,%s 12,%s Z" %
                (a * 2, a * 4, a * 16, a * 22, a * 20, a * 8, a * 5), metal, 0.45, sw=1.1)
    s.shape("M12,-2 L30,-3 L36,0 L30,3 L12,2 Z", shade(metal, -0.1), 0.45, sw=1.1)


def buoy(s, paint="#a4482e", band="#c8b89a"):
    """A small painted buoy standing on its base, its ring on top."""
    s.shadow(0, 22, 20, 4, 0.5)
    s.add('<path d="M-5,-22 a5,5 0 1,1 10,0" fill="none" stroke="#2a1804" stroke-width="4.4"/>')
    s.add('<path d="M-5,-22 a5,5 0 1,1 10,0" fill="none" stroke="%s" stroke-width="2.2"/>' % IRON[3])
    body = smooth([(-6, -20), (-16, -6), (-18, 8), (-12, 20), (12, 20), (18, 8), (16, -6), (6, -20)], t=0.4)
    s.shape(body, paint, 0.55, kind="sphere", gloss=0.35)
    s.fill(rect(-18, -2, 36, 8), band, 0.85)
    s.shape(body, "none", 0, rim=0.8)


def chart_tube(s, leather="#5a3420", brass=BRASS[2]):
    """A leather chart case with brass caps, along the x axis."""
    s.shadow(0, 10, 46, 4, 0.45)
    s.shape(rect(-40, -7, 80, 14, 4), leather, 0.5, kind="cyl", gloss=0.25)
    for x in (-44, 34):
        s.shape(rect(x, -8.5, 10, 17, 2), brass, 0.5, kind="cyl", gloss=0.5, sw=1.0)
    s.line("M-20,-7 v14 M10,-7 v14", shade(leather, -0.4), 1.2, 0.8)


def cork_float(s, cork="#9a7a50", line="#6a5a3a"):
    """A cork net float, a stubby spindle on its rope."""
    s.shadow(0, 12, 26, 4, 0.45)
    s.line("M-34,2 L34,-2", "#2a1804", 3.6)
    s.line("M-34,2 L34,-2", line, 2)
    s.shape(smooth([(-22, 0), (-14, -10), (14, -10), (22, 0), (14, 10), (-14, 10)], t=0.4), cork, 0.5,
            kind="sphere", gloss=0.2)
    for x in (-10, -2, 7, 14):
        s.fill(ellipse(x, (x % 3) - 2, 1.4, 1.1), shade(cork, -0.4), 0.8)
    s.line("M-16,-1 Q0,3 16,-1", shade(cork, -0.3), 1.0, 0.8)


def gutting_knife(s, blade="#8a8c88", handle="#5a3a22"):
    """Blade at +x."""
    s.shadow(0, 8, 40, 4, 0.4)
    s.shape(rect(-38, -4.5, 30, 9, 4), handle, 0.5, kind="cyl", gloss=0.3)
    for x in (-30, -18):
        s.fill(ellipse(x, 0, 1.5, 1.5), BRASS[3], 0.9)
    s.shape(rect(-9, -6, 4, 12, 1), BRASS[2], 0.45, sw=0.9)
    s.shape("M-5,-4 L30,-4 Q40,-3 42,2 L-5,5 Z", blade, 0.5, gloss=0.55)
    s.line("M-3,4 L40,2", "#d0d0c8", 1.0, 0.6)


def tin_mug(s, tin="#7a8084"):
    s.shadow(0, 18, 20, 4, 0.5)
    s.add('<path d="M12,-8 a8,9 0 1,1 0,18" fill="none" stroke="#2a1804" stroke-width="5.6"/>')
    s.add('<path d="M12,-8 a8,9 0 1,1 0,18" fill="none" stroke="%s" stroke-width="3"/>' % tin)
    s.shape(rect(-13, -16, 26, 34, 2), tin, 0.55, kind="cyl", gloss=0.45)
    s.shape(ellipse(0, -16, 13, 3.5), shade(tin, -0.2), 0.2, rim=0.8, sw=1.0)
    s.fill(ellipse(0, -15.5, 10.5, 2.5), "#2a2420")
    s.line("M-13,14 h26", shade(tin, -0.35), 1.4, 0.8)
    s.fill(ellipse(-4, 2, 2.5, 1.6), shade(tin, -0.3), 0.6)


def pulley_block(s, wood="#7a5232", sheave=IRON[3]):
    """A rigging block hanging from its hook: hook at the top."""
    s.add('<path d="M0,-30 q-7,-2 -6,-8 q1,-5 6,-4" fill="none" stroke="#2a1804" stroke-width="4.4"/>')
    s.add('<path d="M0,-30 q-7,-2 -6,-8 q1,-5 6,-4" fill="none" stroke="%s" stroke-width="2.4"/>' % IRON[3])
    s.shape(rect(-2.5, -31, 5, 10, 1), IRON[2], 0.4, sw=0.9)
    s.shape(smooth([(-12, -20), (12, -20), (15, 0), (12, 22), (-12, 22), (-15, 0)], t=0.35), wood, 0.5,
            kind="sphere", gloss=0.25)
    s.fill(rect(-4, -14, 8, 30, 3), "#1a100a", 0.9)
    s.shape(ellipse(0, 0, 4, 11), sheave, 0.4, kind="cyl", sw=0.9)
    s.fill(ellipse(0, 0, 2, 2), BRASS[2])
    s.line("M-2,22 v10 M2,22 v10", "#8a7a5a", 1.6)


def boat_hook(s, wood=WOOD[3], metal=IRON[3]):
    """A boat hook along the x axis, the iron head at +x."""
    s.shadow(0, 8, 60, 5, 0.4)
    s.shape(rect(-62, -3, 106, 6, 3), wood, 0.5, kind="cyl", gloss=0.3)
    s.shape(rect(42, -4.5, 10, 9, 1.5), metal, 0.45, kind="cyl", sw=1.0)
    s.shape("M52,-2 L64,-2 L64,2 L52,2 Z", metal, 0.45, sw=1.0)
    s.add('<path d="M56,-2 q0,-10 8,-10" fill="none" stroke="#2a1804" stroke-width="4.4"/>')
    s.add('<path d="M56,-2 q0,-10 8,-10" fill="none" stroke="%s" stroke-width="2.4"/>' % metal)


def mussel(s, shell="#2a2c3a", lip="#6a6a78"):
    """A mussel shell lying on the boards, along the x axis."""
    s.shadow(0, 6, 14, 3, 0.45)
    s.shape(smooth([(-14, 2), (-8, -6), (8, -6), (15, -1), (10, 5), (-8, 6)], t=0.45), shell, 0.45, kind="sphere",
            gloss=0.4)
    s.line("M-12,2 Q0,-3 13,-1", lip, 0.9, 0.7)
