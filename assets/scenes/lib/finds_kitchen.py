"""Kitchen objects to find, each drawn around its own centre."""
import math

from art import ellipse, rect, poly, smooth, shade, fmt
from props import BRASS, IRON, WOOD, profile
from plants import leaf

COPPER = "#b0643a"


def teapot(s, china="#5a6a7a"):
    s.shadow(0, 24, 34, 5, 0.5)
    s.shape("M18,-2 Q34,-6 36,-20 L32,-20 Q28,-10 16,-8 Z", china, 0.45, sw=1.1)
    s.add('<path d="M-20,-12 a10,11 0 1,0 0,22" fill="none" stroke="#2a1804" stroke-width="6"/>')
    s.add('<path d="M-20,-12 a10,11 0 1,0 0,22" fill="none" stroke="%s" stroke-width="3.6"/>' % china)
    s.shape(smooth([(-20, -12), (-10, -18), (10, -18), (20, -12), (22, 8), (14, 22), (-14, 22), (-22, 8)], t=0.4),
            china, 0.55, kind="sphere", gloss=0.45)
    s.shape(ellipse(0, -18, 12, 3.5), shade(china, -0.1), 0.3, rim=0.8, sw=1.0)
    s.shape(ellipse(0, -23, 4, 3.5), shade(china, 0.1), 0.3, kind="sphere", sw=1.0)
    s.line("M-18,2 Q0,8 18,2", "#c8b890", 1.6, 0.8)


def ladle(s, metal="#8a8a84"):
    """Vertical, bowl at the bottom."""
    s.shadow(0, 44, 16, 3, 0.3)
    s.add('<path d="M-3,-46 a3,3 0 1,1 6,0" fill="none" stroke="#2a1804" stroke-width="3.6"/>')
    s.add('<path d="M-3,-46 a3,3 0 1,1 6,0" fill="none" stroke="%s" stroke-width="1.8"/>' % metal)
    s.shape(rect(-2.5, -46, 5, 72, 2), metal, 0.5, kind="cyl", gloss=0.45)
    s.shape("M-15,24 Q-15,44 0,44 Q15,44 15,24 Z", metal, 0.55, kind="sphere", gloss=0.5)
    s.shape(ellipse(0, 24, 15, 4), shade(metal, -0.35), 0.2, rim=0.7, sw=1.0)


def rolling_pin(s, wood="#b08a5a"):
    s.shadow(0, 10, 54, 5, 0.45)
    for side in (-1, 1):
        s.shape(rect(side * 40 - 7, -4, 14, 8, 3.5), shade(wood, -0.12), 0.5, kind="cyl", sw=1.1)
    s.shape(rect(-34, -9, 68, 18, 6), wood, 0.5, kind="cyl", gloss=0.3)
    s.fill(rect(-14, -9, 16, 18), "#e8e0d0", 0.35)


def cheese(s, rind="#c8a040", inside="#e0c070"):
    s.shadow(0, 18, 34, 5, 0.5)
    s.shape("M-30,0 L26,-16 L30,-10 L30,12 L-30,18 Z", shade(inside, -0.05), 0.4, gloss=0.2)
    s.shape("M-30,0 L26,-16 L30,-10 L-26,6 Z", inside, 0.3, rim=0.9)
    s.shape("M30,-10 L30,12 L-26,18 L-26,6 Z", rind, 0.45, gloss=0.2)
    for x, y, r in ((-8, 4, 3), (8, -2, 2.4), (14, 6, 2.2), (-16, 12, 2.2)):
        s.fill(ellipse(x, y, r, r * 0.7), shade(inside, -0.3))


def garlic(s, skin="#d8cfb8"):
    s.shadow(0, 20, 20, 4, 0.5)
    s.shape(smooth([(0, -18), (12, -6), (18, 6), (12, 18), (0, 20), (-12, 18), (-18, 6), (-12, -6)], t=0.45),
            skin, 0.45, kind="sphere", gloss=0.35)
    for x in (-8, 0, 8):
        s.line("M0,-16 Q%s,0 %s,18" % (x * 2, x), shade(skin, -0.3), 0.9, 0.8)
    s.shape("M-3,-16 L-2,-28 L2,-28 L3,-16 Z", shade(skin, -0.1), 0.4, sw=1.0)
    for k in range(5):
        s.line("M%s,20 l%s,4" % (-6 + k * 3, -2 + k), "#8a7a5a", 0.8)


def carrot(s):
    """Along the x axis, tip at +x."""
    s.shadow(0, 8, 36, 4, 0.4)
    s.shape(smooth([(-24, -7), (0, -6), (34, -1), (34, 1), (0, 6), (-24, 7), (-26, 0)], t=0.3), "#c0642a", 0.5,
            kind="flat", gloss=0.3)
    for x in (-12, 0, 12, 22):
        s.line("M%s,-4 q2,3 0,6" % x, "#7a3a18", 0.8, 0.8)
    for a in (-150, -170, 170, 150):
        s.open(-25, 0)
        leaf(s, 20, 3.5, "#4e7a3a", a, vein=False)
        s.close()


def egg(s, shell="#d8c8a8"):
    s.shadow(0, 14, 12, 3, 0.5)
    s.shape(smooth([(0, -16), (9, -8), (11, 4), (6, 13), (0, 15), (-6, 13), (-11, 4), (-9, -8)], t=0.45), shell,
            0.45, kind="sphere", gloss=0.4)


def mouse(s, fur="#7a6a5a"):
    s.shadow(0, 12, 28, 4, 0.5)
    s.line("M22,6 Q38,4 40,-8 Q42,-16 36,-18", "#2a1804", 3)
    s.line("M22,6 Q38,4 40,-8 Q42,-16 36,-18", "#b08a7a", 1.6)
    s.shape(smooth([(-24, 4), (-14, -8), (6, -10), (22, -2), (24, 8), (0, 12), (-18, 10)], t=0.45), fur, 0.5,
            kind="sphere", gloss=0.3)
    s.shape(ellipse(-14, -10, 6, 6), fur, 0.4, kind="sphere", sw=1.0)
    s.fill(ellipse(-14, -10, 3, 3), "#b08a7a", 0.8)
    s.fill(ellipse(-26, 2, 2, 1.6), "#3a2418")
    s.fill(ellipse(-19, -2, 1.6, 1.6), "#140c08")
    for k in range(3):
        s.line("M-26,2 l-8,%s" % (-3 + k * 3), "#2a1804", 0.6, 0.7)


def cleaver(s, blade="#9a9a96", handle="#5a3420"):
    """Blade at +x."""
    s.shadow(0, 16, 42, 5, 0.4)
    s.shape(rect(-40, -5, 28, 10, 4), handle, 0.5, kind="cyl", gloss=0.3)
    for x in (-34, -24):
        s.fill(ellipse(x, 0, 1.6, 1.6), BRASS[3])
    s.shape("M-12,-8 L34,-10 Q40,-10 40,-4 L40,18 L-12,14 Z", blade, 0.5, gloss=0.6)
    s.fill(ellipse(30, -4, 2.5, 2.5), "#2a2a28")
    s.line("M-10,13 L40,17", "#d8d8d0", 1.2, 0.7)


def whisk(s, wire="#9a9a94", handle="#8a5a32"):
    """Vertical, wires at -y."""
    s.shadow(0, 40, 10, 3, 0.3)
    for k in range(5):
        w = 4 + k * 3.2
        s.add('<path d="M0,-2 C%s,-20 %s,-44 0,-44 C%s,-44 %s,-20 0,-2" fill="none" stroke="#2a1804" stroke-width="2.6"/>'
              % (fmt(-w), fmt(-w), fmt(w), fmt(w)))
        s.add('<path d="M0,-2 C%s,-20 %s,-44 0,-44 C%s,-44 %s,-20 0,-2" fill="none" stroke="%s" stroke-width="1.2"/>'
              % (fmt(-w), fmt(-w), fmt(w), fmt(w), wire))
    s.shape(rect(-4.5, -4, 9, 44, 4), handle, 0.5, kind="cyl", gloss=0.3)


def mug(s, clay="#6a5a4a"):
    s.shadow(0, 20, 22, 4, 0.5)
    s.add('<path d="M14,-10 a9,10 0 1,1 0,20" fill="none" stroke="#2a1804" stroke-width="6"/>')
    s.add('<path d="M14,-10 a9,10 0 1,1 0,20" fill="none" stroke="%s" stroke-width="3.6"/>' % clay)
    s.shape(rect(-15, -18, 30, 38, 4), clay, 0.55, kind="cyl", gloss=0.3)
    s.shape(ellipse(0, -18, 15, 4), shade(clay, -0.2), 0.2, rim=0.8, sw=1.0)
    s.fill(ellipse(0, -17.5, 12, 2.8), "#3a2414")
    for y in (-8, 12):
        s.line("M-15,%s h30" % y, shade(clay, -0.3), 1.2, 0.8)


def wooden_spoon(s, wood="#b08a5a"):
    """Bowl at -x."""
    s.shadow(0, 8, 44, 4, 0.4)
    s.shape(rect(-14, -3, 60, 6, 3), wood, 0.5, kind="cyl", gloss=0.3)
    s.shape(ellipse(-26, 0, 14, 9), wood, 0.5, kind="sphere", gloss=0.3)
    s.fill(ellipse(-27, 0, 9, 5.5), shade(wood, -0.2), 0.8)


def bread(s, crust="#a86a32"):
    s.shadow(0, 16, 40, 5, 0.5)
    s.shape(smooth([(-38, 8), (-34, -6), (-16, -16), (16, -16), (34, -6), (38, 8), (0, 14)], t=0.4), crust, 0.5,
            kind="sphere", gloss=0.35)
    for x in (-18, -4, 10, 24):
        s.line("M%s,-12 q6,6 4,14" % x, shade(crust, 0.35), 2.2, 0.8)
        s.line("M%s,-12 q6,6 4,14" % (x + 2), shade(crust, -0.35), 1.0, 0.8)


def copper_pan(s, metal=COPPER):
    """Pan hanging by its handle, handle up."""
    s.shadow(4, 4, 30, 30, 0.3)
    s.shape(rect(-4, -56, 8, 34, 3), IRON[2], 0.5, kind="cyl")
    s.add('<path d="M-4,-58 a4,4 0 1,1 8,0" fill="none" stroke="#2a1804" stroke-width="3"/>')
    s.shape(ellipse(0, 6, 28, 28), metal, 0.55, kind="sphere", gloss=0.55)
    s.shape(ellipse(0, 6, 21, 21), shade(metal, -0.15), 0.4, kind="sphere", gloss=0.3, sw=1.0)


def onion(s, skin="#a86a3a"):
    s.shadow(0, 18, 18, 4, 0.5)
    s.shape(smooth([(0, -20), (10, -8), (16, 4), (10, 16), (0, 18), (-10, 16), (-16, 4), (-10, -8)], t=0.45),
            skin, 0.5, kind="sphere", gloss=0.4)
    for x in (-6, 0, 6):
        s.line("M0,-18 Q%s,0 %s,16" % (x * 2.4, x), shade(skin, -0.3), 0.8, 0.7)
    s.line("M0,-20 l-2,-8 M0,-20 l3,-7", "#7a5a30", 1.2)


def grapes(s, colour="#4a3048"):
    s.shadow(0, 24, 20, 4, 0.5)
    s.line("M0,-22 Q2,-30 -2,-34", "#4a3a22", 2)
    s.open(2, -24)
    leaf(s, 18, 7, "#4e6e3a", -20)
    s.close()
    rows = [(-22, 3), (-13, 4), (-4, 4), (5, 3), (13, 2), (20, 1)]
    for y, n in rows:
        for k in range(n):
            x = (k - (n - 1) / 2) * 8.4
            s.shape(ellipse(x, y, 5, 5), shade(colour, 0.06 * ((k + n) % 3) - 0.05), 0.45, kind="sphere",
                    gloss=0.5, sw=1.0)


def honey_pot(s, clay="#b88a4a"):
    s.shadow(0, 22, 24, 4, 0.5)
    s.shape(smooth([(-12, -14), (-20, 0), (-16, 18), (16, 18), (20, 0), (12, -14)], t=0.4), clay, 0.55,
            kind="sphere", gloss=0.3)
    s.fill("M-14,-6 Q-10,6 -6,-2 Q-2,10 4,-2 Q8,8 14,-6 L12,-14 L-12,-14 Z", "#c8901a", 0.95)
    s.shape(rect(-14, -20, 28, 8, 3), "#8a5a2a", 0.45, kind="cyl", sw=1.0)
    s.shape(rect(-2.5, -34, 5, 16, 2), WOOD[3], 0.4, kind="cyl", sw=1.0)


def apple(s, skin="#9a3a24"):
    s.shadow(0, 18, 18, 4, 0.5)
    s.shape(smooth([(0, -12), (12, -16), (18, -4), (14, 12), (0, 17), (-14, 12), (-18, -4), (-12, -16)], t=0.45),
            skin, 0.5, kind="sphere", gloss=0.45)
    s.line("M0,-12 q1,-6 3,-9", "#4a3018", 2)
    s.open(2, -18)
    leaf(s, 12, 4.5, "#5e7e44", -20)
    s.close()


def bellows(s, wood="#7a5232", leather="#4a3020"):
    """Nozzle at +x."""
    s.shadow(0, 18, 50, 5, 0.45)
    s.shape(poly([(18, -4), (46, -2), (46, 2), (18, 4)]), BRASS[2], 0.5, kind="cyl", gloss=0.5)
    s.shape(smooth([(-30, -16), (18, -6), (18, 6), (-30, 18), (-36, 0)], t=0.3), leather, 0.5)
    for k in range(3):
        s.line("M%s,%s Q%s,0 %s,%s" % (-24 + k * 14, -14 + k * 3, -20 + k * 14, -24 + k * 14, 15 - k * 3),
               shade(leather, -0.4), 1.0)
    s.shape(smooth([(-54, -8), (-30, -20), (18, -8), (16, -4), (-30, -12)], t=0.3), wood, 0.45, rim=0.9)
    s.shape(rect(-62, -13, 12, 8, 3), wood, 0.5, kind="cyl", sw=1.0)


def sieve(s, tin="#7a7670", rim="#5a5650"):
    """A round sieve hung on a nail by its handle loop: loop at -y."""
    s.add('<path d="M-4,-34 a4,4 0 1,1 8,0" fill="none" stroke="#2a1804" stroke-width="3.4"/>')
    s.add('<path d="M-4,-34 a4,4 0 1,1 8,0" fill="none" stroke="%s" stroke-width="1.6"/>' % rim)
    s.shape(rect(-3, -34, 6, 14, 1.5), rim, 0.45, kind="cyl", sw=1.0)
    s.shape(ellipse(0, 0, 22, 22), rim, 0.5, kind="sphere", gloss=0.35)
    s.shape(ellipse(0, 0, 17, 17), tin, 0.35, sw=1.0)
    mesh = []
    for k in range(-3, 4):
        w = math.sqrt(max(17 * 17 - (k * 4.6) ** 2, 0))
        mesh.append("M%s,%s H%s M%s,%s V%s" % (fmt(-w), fmt(k * 4.6), fmt(w), fmt(k * 4.6), fmt(-w), fmt(w)))
    s.line(" ".join(mesh), shade(tin, -0.4), 0.8, 0.7)
    s.highlight("M-12,-10 A15,15 0 0,1 -2,-15", 1.4, 0.5)


def pepper_mill(s, wood="#6a4428", metal=BRASS[2]):
    """A turned pepper mill standing on its base: base centre at +y."""
    s.shadow(0, 24, 14, 3, 0.5)
    s.shape(ellipse(0, -26, 3, 3), metal, 0.4, kind="sphere", sw=0.9)
    body = smooth(profile([(7, -23), (9, -14), (6, -4), (7, 6), (11, 16), (10, 24)]), t=0.3)
    s.shape(body, wood, 0.55, kind="cyl", gloss=0.35)
    s.shape(rect(-8, -6, 16, 4, 1.5), metal, 0.45, kind="cyl", sw=0.9)
    s.line("M-9,14 h18", shade(wood, -0.35), 1.2, 0.8)


def pot_lid(s, tin="#7a7670"):
    """A pot lid leaning on its edge, knob to +x."""
    s.shadow(0, 22, 16, 3, 0.45)
    s.shape(ellipse(0, 0, 12, 22), tin, 0.5, kind="sphere", gloss=0.4)
    s.shape(ellipse(-1, 0, 8, 17), shade(tin, -0.12), 0.3, sw=0.9)
    s.shape(rect(10, -4, 6, 8, 2), IRON[2], 0.4, sw=0.9)


# ---------------------------------------------------------------- look-alikes: other things in the finds' colours

def butter(s, pat="#c8a860"):
    """A block of butter on its paper."""
    s.shadow(0, 8, 26, 4, 0.5)
    s.shape("M-26,2 L20,-4 L26,6 L-22,12 Z", "#b8a888", 0.3, sw=1.0)
    s.shape("M-22,-6 L20,-10 L22,2 L-22,6 Z", pat, 0.4, gloss=0.2)
    s.shape("M-22,-6 L20,-10 L22,-7 L-20,-3 Z", shade(pat, 0.2), 0.3, rim=0.9, sw=1.0)


def turnip(s, skin="#d8cfb8", top="#7a4a6a"):
    s.shadow(0, 20, 18, 4, 0.5)
    s.shape(smooth([(0, -14), (14, -8), (16, 4), (6, 16), (0, 24), (-6, 16), (-16, 4), (-14, -8)], t=0.45), skin, 0.45,
            kind="sphere", gloss=0.3)
    s.fill(smooth([(-14, -8), (0, -14), (14, -8), (15, -2), (0, -4), (-15, -2)], t=0.4), top, 0.8)
    for a in (-20, 0, 20):
        s.open(0, -14)
        leaf(s, 16, 4, "#4e6a3a", -90 + a, vein=False)
        s.close()


def dough(s, colour="#d8c8a8"):
    """A ball of dough resting under a cloth corner."""
    s.shadow(0, 12, 20, 4, 0.5)
    s.shape(smooth([(-18, 10), (-16, -4), (-6, -12), (8, -12), (17, -3), (18, 10), (0, 13)], t=0.45), colour, 0.45,
            kind="sphere", gloss=0.25)
    s.line("M-8,-4 q6,-4 12,0", shade(colour, -0.25), 1.0, 0.7)


def log(s, bark="#8a6a48", wood="#b08a5a"):
    """A split log lying along the x axis."""
    s.shadow(0, 10, 42, 5, 0.5)
    s.shape(rect(-38, -9, 72, 18, 6), bark, 0.5, kind="cyl", gloss=0.2)
    for x in (-24, -6, 14):
        s.line("M%s,-8 q4,8 0,16" % x, shade(bark, -0.35), 0.9, 0.8)
    s.shape(ellipse(35, 0, 6, 9), wood, 0.3, sw=1.0)
    s.line("M33,-3 a3,3 0 1,0 4,4", shade(wood, -0.3), 0.8)


def scrub_brush(s, wood="#7a6a5a", bristle="#4a3e34"):
    """A scrubbing brush lying on its back, bristles down."""
    s.shadow(0, 12, 28, 4, 0.5)
    for k in range(9):
        s.line("M%s,4 l%s,8" % (-20 + k * 5, (k - 4) * 0.4), bristle, 2.2)
    s.shape(smooth([(-26, 4), (-24, -6), (0, -10), (24, -6), (26, 4), (0, 6)], t=0.4), wood, 0.5, kind="sphere",
            gloss=0.25)
    s.line("M-18,-2 Q0,-6 18,-2", shade(wood, -0.3), 1.0, 0.8)


def honey_dipper(s, wood="#8a5a32"):
    """Hanging, the ridged head at the bottom."""
    s.add('<path d="M-3,-40 a3,3 0 1,1 6,0" fill="none" stroke="#2a1804" stroke-width="3.4"/>')
    s.shape(rect(-2.5, -40, 5, 56, 2), wood, 0.5, kind="cyl", gloss=0.3)
    s.shape(smooth([(-6, 14), (-9, 24), (-8, 36), (0, 40), (8, 36), (9, 24), (6, 14)], t=0.4), wood, 0.5, kind="cyl",
            gloss=0.3)
    for y in (20, 26, 32):
        s.line("M-8,%s h16" % y, shade(wood, -0.4), 1.3)


def spatula(s, wood="#b08a5a"):
    """Blade at -x."""
    s.shadow(0, 8, 44, 4, 0.4)
    s.shape(rect(-14, -3, 60, 6, 3), wood, 0.5, kind="cyl", gloss=0.3)
    s.shape(rect(-42, -8, 30, 16, 3), wood, 0.45, gloss=0.3)
    s.line("M-40,0 h24", shade(wood, -0.25), 1.0, 0.6)


def skimmer(s, metal="#8a8a84"):
    """A flat skimmer hanging from its loop, the pierced disc at the bottom."""
    s.add('<path d="M-3,-46 a3,3 0 1,1 6,0" fill="none" stroke="#2a1804" stroke-width="3.6"/>')
    s.add('<path d="M-3,-46 a3,3 0 1,1 6,0" fill="none" stroke="%s" stroke-width="1.8"/>' % metal)
    s.shape(rect(-2.5, -46, 5, 62, 2), metal, 0.5, kind="cyl", gloss=0.45)
    s.shape(ellipse(0, 30, 14, 14), metal, 0.5, gloss=0.45)
    for x, y in ((-6, 26), (0, 22), (6, 26), (-6, 34), (0, 30), (6, 34), (0, 38)):
        s.fill(ellipse(x, y, 1.6, 1.6), "#1a120c", 0.9)


def oil_lamp(s, metal=BRASS[2]):
    """A small brass oil lamp standing on its foot: its flame out."""
    s.shadow(0, 24, 22, 5, 0.5)
    s.shape(ellipse(0, 22, 14, 4), metal, 0.5, kind="cyl", gloss=0.4)
    s.shape(rect(-3, 6, 6, 16), metal, 0.5, kind="cyl", sw=1.0)
    s.shape("M-18,4 Q-18,-10 0,-10 Q14,-10 24,-4 L30,-8 L28,-2 Q16,8 0,8 Q-18,8 -18,4 Z", metal, 0.55, kind="sphere",
            gloss=0.45)
    s.add('<path d="M-16,0 a8,8 0 1,1 -2,10" fill="none" stroke="#2a1804" stroke-width="4.4"/>')
    s.add('<path d="M-16,0 a8,8 0 1,1 -2,10" fill="none" stroke="%s" stroke-width="2.4"/>' % metal)
    s.shape(rect(-4, -16, 8, 6, 2), shade(metal, -0.15), 0.4, sw=0.9)


def ball(s, colour="#9a3a24", stripe="#c8b890"):
    """A child's cloth ball, stitched in bands."""
    s.shadow(0, 16, 16, 4, 0.5)
    s.shape(ellipse(0, 0, 15, 15), colour, 0.5, kind="sphere", gloss=0.35)
    s.line("M-14,-4 Q0,4 14,-4", stripe, 2.6, 0.9)
    s.line("M-4,-14 Q4,0 -4,14", shade(colour, -0.35), 1.0, 0.8)


def bread_peel(s, wood="#7a5232"):
    """A baker's peel, blade at +x."""
    s.shadow(0, 18, 50, 5, 0.45)
    s.shape(rect(-62, -3.5, 64, 7, 3), wood, 0.5, kind="cyl", gloss=0.3)
    s.shape(smooth([(0, -14), (30, -18), (46, -10), (48, 10), (30, 18), (0, 14)], t=0.3), wood, 0.45, gloss=0.25)
    s.line("M8,-6 L40,-8 M8,6 L40,8", shade(wood, -0.3), 0.9, 0.7)


def pestle(s, wood="#6a4428"):
    """A wooden pestle standing on its head: base centre at +y."""
    s.shadow(0, 24, 12, 3, 0.5)
    s.shape(smooth(profile([(4, -24), (5, -12), (6, 2), (10, 14), (11, 24)]), t=0.3), wood, 0.55, kind="cyl",
            gloss=0.3)
    s.line("M-6,4 h12", shade(wood, -0.3), 1.0, 0.7)


def potato(s, skin="#8a7050"):
    s.shadow(0, 14, 18, 4, 0.5)
    s.shape(smooth([(-16, 2), (-12, -10), (4, -13), (16, -6), (17, 6), (4, 13), (-12, 11)], t=0.45), skin, 0.5,
            kind="sphere", gloss=0.2)
    for x, y in ((-6, -4), (6, 2), (-2, 6)):
        s.fill(ellipse(x, y, 1.4, 1), shade(skin, -0.4), 0.8)


def tankard(s, pewter="#6e6a64"):
    """A lidded pewter tankard: its thumb-piece up, handle at +x."""
    s.shadow(0, 20, 20, 4, 0.5)
    s.add('<path d="M13,-10 q11,2 10,12 q-1,8 -10,10" fill="none" stroke="#2a1804" stroke-width="5.6"/>')
    s.add('<path d="M13,-10 q11,2 10,12 q-1,8 -10,10" fill="none" stroke="%s" stroke-width="3.2"/>' % pewter)
    s.shape("M-13,-14 L13,-14 L15,20 L-15,20 Z", pewter, 0.55, kind="cyl", gloss=0.45)
    s.shape(smooth([(-15, -14), (-10, -20), (10, -20), (15, -14)], closed=True, t=0.4), shade(pewter, 0.08), 0.4,
            kind="sphere", sw=1.0)
    s.shape(rect(10, -26, 6, 8, 2), shade(pewter, -0.1), 0.4, sw=0.9)
    for y in (-6, 14):
        s.line("M-14,%s h28" % y, shade(pewter, -0.35), 1.2, 0.8)


def chilli(s, skin="#8a2a1a"):
    """A dried chilli hanging from its stalk: stalk at -y."""
    s.shape(smooth([(-3, -10), (3, -10), (5, 0), (2, 12), (0, 16), (-3, 8), (-5, -2)], t=0.4), skin, 0.5,
            kind="cyl", gloss=0.35, sw=1.0)
    s.shape(rect(-2.5, -14, 5, 5, 1.5), "#4e5a2a", 0.3, sw=0.8)
