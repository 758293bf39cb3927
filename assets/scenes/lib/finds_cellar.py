"""Cellar things to find and their look-alikes, each drawn around its own centre."""
import math

from art import ellipse, rect, poly, smooth, shade, fmt
from props import BRASS, IRON, WOOD, profile

STEEL = "#8a9096"


def ice_skate(s, leather="#5a4030", blade=STEEL, lace="#b8ae98"):
    """A laced skate boot on its blade, toe to +x."""
    s.shadow(0, 30, 34, 4, 0.35)
    boot = smooth([(-18, -34), (-4, -36), (0, -16), (8, -8), (24, -4), (28, 4), (26, 14), (-20, 14), (-22, 0)],
                  t=0.35)
    s.shape(boot, leather, 0.5, kind="cyl", gloss=0.25)
    s.shape(rect(-23, 10, 50, 6, 2), shade(leather, -0.3), 0.3, sw=1.0)
    for k in range(5):
        y = -30 + k * 7
        s.line("M%s,%s l8,3 M%s,%s l8,-3" % (fmt(-12), fmt(y), fmt(-12), fmt(y + 3)), lace, 1.1, 0.9)
    s.shape(rect(-14, 16, 6, 8, 1), blade, 0.4, sw=0.9)
    s.shape(rect(16, 16, 6, 8, 1), blade, 0.4, sw=0.9)
    s.shape("M-26,24 L28,24 Q36,24 34,18 L38,20 Q38,30 28,30 L-24,30 Q-28,28 -26,24 Z", blade, 0.45, gloss=0.5)
    s.highlight("M-22,25.5 L26,25.5", 0.9, 0.6)


def boot(s, leather="#5a4030", sole="#2e2018"):
    """A buttoned leather boot on its sole, toe to +x: a skate's look-alike without the blade."""
    s.shadow(0, 30, 34, 4, 0.4)
    d = smooth([(-16, -34), (-2, -36), (0, -12), (10, -4), (26, 0), (30, 12), (28, 22), (-18, 22), (-20, 0)],
               t=0.35)
    s.shape(d, leather, 0.5, kind="cyl", gloss=0.25)
    s.shape(rect(-20, 20, 50, 7, 2.5), sole, 0.35, sw=1.0)
    s.shape(rect(-22, 18, 10, 12, 1.5), sole, 0.35, sw=1.0)
    for k in range(5):
        s.fill(ellipse(-2, -28 + k * 7, 1.6, 1.6), BRASS[1])
    s.line("M-16,-33 Q-8,-31 -2,-34", shade(leather, 0.3), 1.0, 0.6)


def mitten(s, wool="#6a3a34", cuff="#c8bca4", pattern="#c8bca4"):
    """A knitted mitten hanging by a string from its cuff (top)."""
    s.line("M0,-40 L0,-30", "#8a7a60", 1.1)
    d = smooth([(-12, -28), (12, -28), (14, 0), (20, -2), (24, 6), (16, 16), (12, 28), (0, 34), (-12, 28),
                (-16, 10), (-14, -8)], t=0.4)
    s.shape(d, wool, 0.5, kind="sphere", gloss=0.12)
    for y in (2, 14):
        for k in range(4):
            x = -9 + k * 6
            s.line("M%s,%s l3,-3 l3,3" % (fmt(x), fmt(y)), pattern, 1.0, 0.7)
    s.shape(rect(-14, -30, 28, 10, 3), cuff, 0.4, kind="cyl", gloss=0.12)
    for k in range(7):
        s.line("M%s,-29 v8" % fmt(-11 + k * 3.6), shade(cuff, -0.3), 0.8, 0.8)


def sock(s, wool="#6a3a34", heel="#c8bca4"):
    """A woollen stocking hung by its top: the mitten's look-alike."""
    s.line("M-2,-44 L-2,-34", "#8a7a60", 1.1)
    d = smooth([(-10, -34), (6, -34), (6, 8), (20, 16), (24, 26), (14, 32), (-2, 28), (-10, 18)], t=0.35)
    s.shape(d, wool, 0.5, kind="cyl", gloss=0.12)
    s.shape(rect(-11, -36, 18, 8, 2.5), heel, 0.4, kind="cyl", gloss=0.12)
    s.shape(smooth([(12, 16), (22, 20), (24, 28), (16, 32)], t=0.4), heel, 0.3, rim=0.4, sw=1.0)
    for y in (-20, -8):
        s.line("M-9,%s h14" % y, heel, 1.6, 0.7)


def knit_hat(s, wool="#3e4a5e", band="#b8b0a0", bobble="#b8b0a0"):
    """A bobble hat lying on its brim."""
    s.shadow(0, 18, 30, 5, 0.5)
    s.shape(smooth([(-24, 12), (-22, -8), (-10, -22), (10, -22), (22, -8), (24, 12)], closed=False, t=0.4) + " Z",
            wool, 0.5, kind="sphere", gloss=0.15)
    for k in range(7):
        x = -18 + k * 6
        s.line("M%s,10 Q%s,-6 %s,-18" % (fmt(x), fmt(x * 0.8), fmt(x * 0.4)), shade(wool, -0.3), 0.8, 0.6)
    s.shape(rect(-26, 6, 52, 12, 4), band, 0.45, kind="cyl", gloss=0.12)
    for k in range(8):
        s.line("M%s,9 l3,3 l3,-3" % fmt(-23 + k * 6), wool, 1.0, 0.8)
    s.shape(ellipse(0, -25, 8, 7), bobble, 0.5, kind="sphere", gloss=0.15)


def wool_ball(s, wool="#3e4a5e"):
    """A ball of yarn with a loose end: the hat's look-alike in the same blue."""
    s.shadow(0, 20, 24, 4, 0.5)
    s.shape(ellipse(0, 0, 20, 19), wool, 0.55, kind="sphere", gloss=0.15)
    for k in range(6):
        a = k * 30
        s.open(0, 0, a)
        s.line("M-18,-4 Q0,-16 18,-4", shade(wool, 0.25), 0.9, 0.6)
        s.close()
    s.line("M14,12 Q26,18 30,10 Q34,2 40,8", wool, 1.6)


def corkscrew(s, metal=IRON[3], handle=WOOD[3]):
    """A T-handled corkscrew, handle at the top."""
    s.shadow(0, 36, 14, 3, 0.4)
    s.shape(rect(-26, -36, 52, 11, 5), handle, 0.5, kind="cyl", gloss=0.3)
    s.shape(rect(-3, -26, 6, 12, 1.5), metal, 0.45, kind="cyl", sw=1.0)
    d = "M0,-14 " + " ".join("Q%s,%s 0,%s" % (fmt(9 if k % 2 == 0 else -9), fmt(-10 + k * 6), fmt(-8 + k * 6))
                              for k in range(8))
    s.line(d, "#2a1804", 4.2)
    s.line(d, metal, 2.4)
    s.line("M0,34 l0,4", metal, 1.6)


def gimlet(s, metal=IRON[3], handle=WOOD[3]):
    """A T-handled gimlet (a straight bit): the corkscrew's look-alike."""
    s.shadow(0, 36, 14, 3, 0.4)
    s.shape(smooth([(-24, -30), (-20, -36), (0, -34), (20, -36), (24, -30), (20, -24), (0, -26), (-20, -24)],
                   t=0.4), handle, 0.5, kind="cyl", gloss=0.3)
    s.shape(rect(-3.5, -26, 7, 8, 1.5), metal, 0.45, kind="cyl", sw=1.0)
    s.shape("M-2.5,-18 L2.5,-18 L1.5,30 L0,38 L-1.5,30 Z", metal, 0.45, kind="cyl", gloss=0.4, sw=1.1)
    for k in range(5):
        s.line("M-2,%s l4,-3" % (22 + k * 3), shade(metal, -0.4), 0.7)


def hammer(s, head=IRON[3], handle=WOOD[3]):
    """A claw hammer, head at the top."""
    s.shadow(0, 40, 14, 3, 0.4)
    s.shape(rect(-4, -22, 8, 62, 3.5), handle, 0.5, kind="cyl", gloss=0.3)
    s.shape("M-22,-32 L10,-32 Q18,-34 26,-42 Q24,-30 14,-24 L-22,-24 Z", head, 0.5, gloss=0.4)
    s.shape(rect(-24, -34, 8, 12, 1.5), shade(head, 0.1), 0.45, kind="cyl", sw=1.0)
    s.shape(rect(-6, -26, 12, 8, 1.5), shade(head, -0.1), 0.4, sw=1.0)


def mallet(s, head=WOOD[2], handle=WOOD[3]):
    """A wooden mallet: the hammer's look-alike."""
    s.shadow(0, 40, 14, 3, 0.4)
    s.shape(rect(-3.5, -20, 7, 60, 3), handle, 0.5, kind="cyl", gloss=0.3)
    s.shape(rect(-22, -38, 44, 20, 4), head, 0.5, kind="cyl", gloss=0.25)
    for x in (-16, 16):
        s.line("M%s,-37 v18" % x, shade(head, -0.35), 1.0, 0.7)


def sleigh_bells(s, metal=BRASS[2], strap="#4a2e20"):
    """Three sleigh bells on a short leather strap hung from its top."""
    s.shape("M-4,-40 L4,-40 L5,40 L-5,40 Z", strap, 0.4, sw=1.1)
    s.shape(ellipse(0, -42, 5, 4), IRON[2], 0.4, sw=0.9)
    for k, y in enumerate((-22, 4, 30)):
        s.shape(ellipse(0, y, 11, 11), metal, 0.55, kind="sphere", gloss=0.45)
        s.line("M-7,%s Q0,%s 7,%s" % (fmt(y + 3), fmt(y + 6), fmt(y + 3)), "#2a1804", 2.2)
        s.fill(ellipse(0, y + 6, 2, 1.6), "#2a1804")


def door_knobs(s, metal=BRASS[2], plate="#4a2e20"):
    """Three brass knobs on a leather-faced board: the sleigh bells' look-alike."""
    s.shape(rect(-6, -40, 12, 80, 2), plate, 0.4, sw=1.1)
    for y in (-24, 2, 28):
        s.shape(rect(-3, y - 2, 6, 6, 1), IRON[2], 0.3, sw=0.8)
        s.shape(ellipse(0, y, 10, 9), metal, 0.55, kind="sphere", gloss=0.45)
        s.fill(ellipse(-3, y - 3, 2.5, 2), "#f0d890", 0.4)


def mousetrap(s, wood="#9a7a52", wire=STEEL):
    """A sprung mousetrap lying on the floor, foreshortened."""
    s.shadow(0, 10, 34, 5, 0.5)
    s.shape(poly([(-30, 4), (26, 4), (32, -8), (-24, -8)]), wood, 0.45, rim=0.8)
    s.shape(poly([(-30, 4), (26, 4), (26, 9), (-30, 9)]), shade(wood, -0.25), 0.35, rim=0.2, sw=1.0)
    s.line("M-18,-2 L14,-2 L16,-14 L-14,-14 Z", "#2a1804", 3.2)
    s.line("M-18,-2 L14,-2 L16,-14 L-14,-14 Z", wire, 1.6)
    s.shape(ellipse(6, -3, 5, 2.5), "#c8a848", 0.3, sw=0.9)
    s.line("M-10,-3 q-4,-4 0,-6 q4,2 0,6", wire, 1.2)


def cheese_round(s, wax="#7a2a22", band="#c8b888"):
    """A small round cheese sealed in red wax: the apple's look-alike."""
    s.shadow(0, 16, 24, 4, 0.5)
    s.shape(rect(-20, -10, 40, 24, 8), wax, 0.55, kind="cyl", gloss=0.35)
    s.shape(ellipse(0, -10, 20, 6), shade(wax, 0.1), 0.3, rim=0.9, sw=1.0)
    s.shape(rect(-6, -2, 12, 10, 1.5), band, 0.3, rim=0.2, sw=0.8)


def beet(s, skin="#5a2230", leaf_colour="#5a6a3a"):
    s.shadow(0, 18, 18, 4, 0.5)
    s.shape(smooth([(0, -14), (14, -6), (14, 8), (4, 18), (0, 24), (-4, 18), (-14, 8), (-14, -6)], t=0.45),
            skin, 0.5, kind="sphere", gloss=0.3)
    for a in (-25, 5, 28):
        s.open(0, -14, a)
        s.shape("M-2,0 Q-6,-10 0,-20 Q6,-10 2,0 Z", leaf_colour, 0.4, sw=0.9)
        s.close()


def funnel(s, metal="#9a5a34"):
    """A copper funnel standing on its spout: the carrot's look-alike in colour."""
    s.shadow(0, 30, 16, 3, 0.4)
    s.shape("M-22,-26 L22,-26 L4,4 L3,30 L-3,30 L-4,4 Z", metal, 0.5, kind="cyl", gloss=0.4)
    s.shape(ellipse(0, -26, 22, 5), shade(metal, -0.35), 0.3, rim=0.9, sw=1.1)
    s.shape(rect(20, -24, 6, 10, 2), metal, 0.4, sw=0.9)


def padlock(s, body=IRON[3], shackle=IRON[4]):
    s.shadow(0, 24, 20, 4, 0.45)
    s.add('<path d="M-11,-2 V-14 A11,11 0 0,1 11,-14 V-2" fill="none" stroke="#2a1804" stroke-width="7"/>')
    s.add('<path d="M-11,-2 V-14 A11,11 0 0,1 11,-14 V-2" fill="none" stroke="%s" stroke-width="4.4"/>' % shackle)
    s.shape(rect(-17, -4, 34, 28, 4), body, 0.55, kind="cyl", gloss=0.35)
    s.fill(ellipse(0, 6, 3, 3), "#140e0a")
    s.fill("M-1.5,7 L1.5,7 L2,15 L-2,15 Z", "#140e0a")


def hinge(s, metal=IRON[3]):
    """A strap hinge off an old door: the padlock's look-alike in iron."""
    s.shadow(0, 18, 28, 4, 0.4)
    s.shape("M-30,-6 L8,-6 L8,6 L-30,6 Q-36,0 -30,-6 Z", metal, 0.5, gloss=0.35)
    s.shape(rect(6, -16, 10, 32, 2), shade(metal, -0.1), 0.5, kind="cyl")
    s.shape(rect(14, -14, 20, 28, 2), metal, 0.5, gloss=0.35)
    for x, y in ((-24, 0), (-8, 0), (22, -6), (22, 6)):
        s.fill(ellipse(x, y, 1.8, 1.8), "#140e0a")


def tin_cup(s, metal="#7a8088"):
    """A tin cup with a loop handle."""
    s.shadow(0, 18, 20, 4, 0.5)
    s.add('<path d="M14,-8 a8,9 0 1,1 0,16" fill="none" stroke="#2a1804" stroke-width="5"/>')
    s.add('<path d="M14,-8 a8,9 0 1,1 0,16" fill="none" stroke="%s" stroke-width="3"/>' % metal)
    s.shape("M-15,-16 L15,-16 L13,18 L-13,18 Z", metal, 0.5, kind="cyl", gloss=0.45)
    s.shape(ellipse(0, -16, 15, 4), shade(metal, -0.35), 0.3, rim=0.9, sw=1.0)
    s.line("M-14,-10 H14", shade(metal, -0.3), 1.0, 0.7)


def oil_can(s, metal="#7a8088"):
    """A tin oil can with a long spout: the cup's look-alike in tin."""
    s.shadow(0, 18, 22, 4, 0.5)
    s.shape("M8,-10 L34,-30 L36,-27 L12,-4 Z", metal, 0.45, sw=1.0)
    s.shape(smooth([(-16, 18), (-18, 0), (-10, -12), (10, -12), (18, 0), (16, 18)], closed=False, t=0.4) + " Z",
            metal, 0.55, kind="sphere", gloss=0.45)
    s.shape(rect(-5, -18, 10, 7, 1.5), shade(metal, -0.15), 0.4, sw=1.0)
    s.add('<path d="M-16,2 a7,8 0 1,1 0,-14" fill="none" stroke="#2a1804" stroke-width="4.4"/>')
    s.add('<path d="M-16,2 a7,8 0 1,1 0,-14" fill="none" stroke="%s" stroke-width="2.4"/>' % metal)


def crock(s, clay="#b88a4a", lid="#6a4a2a"):
    """A small lidded crock: the honey pot's look-alike in the same glaze."""
    s.shadow(0, 22, 22, 4, 0.5)
    s.shape(smooth([(-16, 22), (-20, 4), (-16, -12), (16, -12), (20, 4), (16, 22)], closed=False, t=0.4) + " Z",
            clay, 0.55, kind="cyl", gloss=0.3)
    s.shape(ellipse(0, -12, 16, 4.5), shade(clay, -0.3), 0.3, rim=0.8, sw=1.0)
    s.shape(smooth([(-14, -12), (-10, -20), (10, -20), (14, -12)], closed=False, t=0.4) + " Z", lid, 0.45,
            kind="sphere")
    s.shape(ellipse(0, -22, 4, 3), lid, 0.4, kind="sphere", sw=0.9)
    s.line("M-18,6 Q0,10 18,6", shade(clay, -0.35), 1.4, 0.6)


def jug(s, clay="#6a5a4a"):
    """A small clay jug with a spout: the mug's look-alike in the same clay."""
    s.shadow(0, 22, 22, 4, 0.5)
    s.add('<path d="M12,-14 a10,12 0 1,1 0,24" fill="none" stroke="#2a1804" stroke-width="6"/>')
    s.add('<path d="M12,-14 a10,12 0 1,1 0,24" fill="none" stroke="%s" stroke-width="3.8"/>' % clay)
    s.shape(smooth([(-14, 22), (-16, 4), (-10, -12), (-14, -22), (14, -22), (10, -12), (16, 4), (14, 22)],
                   closed=False, t=0.35) + " Z", clay, 0.55, kind="cyl", gloss=0.3)
    s.shape("M-14,-22 L-22,-26 L-12,-16 Z", clay, 0.3, sw=1.0)
    s.shape(ellipse(0, -22, 14, 3.5), shade(clay, -0.35), 0.3, rim=0.8, sw=1.0)


def brass_tin(s, metal=BRASS[2]):
    """A round brass snuff tin, lid on: the pocket watch's look-alike."""
    s.shadow(2, 20, 22, 5, 0.4)
    s.shape(ellipse(0, 4, 20, 20), shade(metal, -0.2), 0.4, sw=1.2)
    s.shape(ellipse(0, 0, 20, 20), metal, 0.55, kind="sphere", gloss=0.45)
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.2"/>' % (ellipse(0, 0, 14, 14), BRASS[1]))
    for k in range(8):
        a = math.radians(k * 45)
        s.fill(ellipse(9 * math.cos(a), 9 * math.sin(a), 1.6, 1.6), BRASS[1])


def shackle(s, metal=IRON[3]):
    """An iron shackle with its pin: the horseshoe's look-alike in iron."""
    s.shadow(0, 22, 20, 4, 0.35)
    s.add('<path d="M-14,18 V-4 A14,14 0 0,1 14,-4 V18" fill="none" stroke="#2a1804" stroke-width="10"/>')
    s.add('<path d="M-14,18 V-4 A14,14 0 0,1 14,-4 V18" fill="none" stroke="%s" stroke-width="7"/>' % metal)
    s.shape(rect(-22, 15, 44, 7, 3), shade(metal, 0.1), 0.5, kind="cyl", gloss=0.35)
    for x in (-22, 22):
        s.shape(ellipse(x, 18.5, 4.5, 4.5), metal, 0.5, kind="sphere")


def candle_stub(s, wax="#d8caa0", dish="#6e7078"):
    """A fat candle stub on a tin dish: the brass candle's look-alike."""
    s.shadow(0, 26, 24, 5, 0.5)
    s.shape(ellipse(0, 22, 22, 6), dish, 0.5, kind="cyl", gloss=0.4)
    s.shape(smooth([(-12, 22), (-12, -6), (-6, -10), (4, -8), (12, -4), (12, 22)], t=0.2), wax, 0.45, kind="cyl",
            gloss=0.3)
    s.fill("M-12,-2 q-1,10 1,14 q2,-6 0,-14 Z", shade(wax, 0.2), 0.9)
    s.line("M-1,-9 q1,-4 -1,-7", "#2a1804", 1.4)


def ice_tongs(s, metal=IRON[3]):
    """Scissor-jointed ice tongs hung by their handles, jaws curling in at the bottom."""
    for side in (-1, 1):
        d = "M%s,-40 Q%s,-20 0,0 Q%s,18 %s,30 Q%s,40 %s,36" % (
            fmt(side * 14), fmt(side * 12), fmt(-side * 16), fmt(-side * 14), fmt(-side * 6), fmt(-side * 2))
        s.line(d, "#2a1804", 5.2)
        s.line(d, metal, 3.2)
        s.shape(rect(side * 14 - 5, -46, 10, 8, 3), WOOD[2], 0.45, kind="cyl", sw=1.0)
    s.shape(ellipse(0, 0, 3.4, 3.4), shade(metal, 0.15), 0.4, kind="sphere", sw=1.0)


def pliers(s, metal=IRON[3]):
    """Long blacksmith's pliers: the tongs' look-alike in iron."""
    for side in (-1, 1):
        d = "M%s,-40 Q%s,-14 %s,4 L%s,36" % (fmt(side * 10), fmt(side * 8), fmt(-side * 2), fmt(-side * 3))
        s.line(d, "#2a1804", 5.2)
        s.line(d, metal, 3.2)
    s.shape(ellipse(0, 2, 3.4, 3.4), shade(metal, 0.15), 0.4, kind="sphere", sw=1.0)


def snuffer(s, metal=BRASS[2], handle=WOOD[2]):
    """A candle snuffer: a small brass cone on a long handle, lying along x, cone at +x."""
    s.shadow(0, 10, 44, 4, 0.35)
    s.shape(rect(-44, -3, 54, 6, 2.5), handle, 0.5, kind="cyl", gloss=0.3)
    s.shape(rect(8, -3.5, 14, 7, 2), metal, 0.45, kind="cyl", gloss=0.45, sw=1.0)
    s.shape("M22,-2 L34,-12 L44,4 L30,10 Z", metal, 0.5, gloss=0.45)
    s.shape(ellipse(-44, 0, 4.5, 4.5), metal, 0.45, kind="sphere", sw=1.0)


def brass_spoon(s, metal=BRASS[2], handle=WOOD[2]):
    """A long-handled brass spoon: the snuffer's look-alike."""
    s.shadow(0, 10, 44, 4, 0.35)
    s.shape(rect(-44, -3, 56, 6, 2.5), handle, 0.5, kind="cyl", gloss=0.3)
    s.shape(ellipse(28, 0, 16, 9), metal, 0.55, kind="sphere", gloss=0.45)
    s.shape(rect(8, -2.5, 6, 5, 1.5), metal, 0.45, sw=1.0)


def toy_horse(s, wood="#8a5a34", mane="#3a2418"):
    """A carved wooden horse on a small stand."""
    s.shadow(0, 30, 28, 4, 0.5)
    s.shape(rect(-24, 22, 48, 7, 2), shade(wood, -0.25), 0.4, kind="cyl", sw=1.0)
    for x in (-14, -7, 9, 16):
        s.shape(rect(x - 2.5, 2, 5, 21, 1.5), shade(wood, -0.1), 0.4, kind="cyl", sw=0.9)
    s.shape(smooth([(-20, -4), (-16, -12), (10, -12), (16, -24), (22, -30), (30, -22), (26, -18), (20, -10),
                    (18, 4), (-18, 6)], t=0.35), wood, 0.5, kind="sphere", gloss=0.25)
    s.line("M15,-24 Q10,-16 8,-10", mane, 3)
    s.line("M-20,-4 Q-28,2 -26,14", mane, 2.6)
    s.fill(ellipse(23, -25, 1.5, 1.5), "#140c04")


def toy_cart(s, wood="#8a5a34"):
    """A little wooden cart: the horse's look-alike in the same wood."""
    s.shadow(0, 28, 28, 4, 0.5)
    s.shape(poly([(-24, -4), (24, -4), (20, 14), (-20, 14)]), wood, 0.5, rim=0.8)
    s.line("M-22,3 H22", shade(wood, -0.35), 1.0, 0.7)
    s.line("M24,-2 L36,-14", shade(wood, -0.2), 3)
    for x in (-12, 12):
        s.shape(ellipse(x, 18, 9, 9), shade(wood, -0.15), 0.5, kind="sphere")
        s.fill(ellipse(x, 18, 2, 2), "#2a1804")


def stone(s, colour="#6a6660"):
    """A rounded cobble: a look-alike for small grey and brown things."""
    s.shadow(0, 12, 20, 4, 0.5)
    s.shape(smooth([(-20, 4), (-14, -8), (4, -12), (18, -6), (20, 6), (4, 12), (-14, 10)], t=0.45), colour, 0.5,
            kind="sphere", gloss=0.2)
    s.fill(ellipse(-4, -2, 3, 1.6), shade(colour, -0.3), 0.6)


def carrot(s, skin="#9a5a32", tops="#4e5e3a"):
    """A winter carrot along the x axis, tip at +x, its leaves cut short."""
    s.shadow(0, 8, 36, 4, 0.4)
    s.shape(smooth([(-24, -8), (0, -6), (34, -1), (34, 1), (0, 6), (-24, 8), (-27, 0)], t=0.3), skin, 0.5,
            kind="cyl", gloss=0.25)
    for x in (-14, -2, 10, 21):
        s.line("M%s,-4 q2,3 0,6" % x, shade(skin, -0.4), 0.8, 0.8)
    for a in (-20, 0, 20):
        s.open(-26, 0, 180 + a)
        s.shape("M0,-2 L16,-3 L17,0 L16,3 L0,2 Z", tops, 0.4, sw=0.9)
        s.close()


def parsnip(s, skin="#a89a7a", tops="#4e5e3a"):
    """A parsnip: the carrot's outline in pale root colour."""
    carrot(s, skin, tops)


def nutcracker(s, coat="#5a2a2a", face="#b89a7a", wood=WOOD[2]):
    """A carved nutcracker soldier standing on his base."""
    s.shadow(0, 40, 20, 4, 0.5)
    s.shape(rect(-14, 34, 28, 7, 2), wood, 0.45, kind="cyl", sw=1.0)
    for x in (-6, 6):
        s.shape(rect(x - 4, 12, 8, 22, 2), "#2e2a30", 0.45, kind="cyl", sw=0.9)
    s.shape(rect(-11, -12, 22, 26, 3), coat, 0.5, kind="cyl", gloss=0.2)
    s.line("M0,-10 V12", BRASS[1], 1.2)
    for y in (-6, 0, 6):
        s.fill(ellipse(0, y, 1.4, 1.4), BRASS[2])
    s.shape(rect(-9, -26, 18, 15, 4), face, 0.45, kind="cyl", sw=1.0)
    s.fill(rect(-7, -16, 14, 4, 1), "#d8d0c0", 0.8)
    for x in (-4, 4):
        s.fill(ellipse(x, -21, 1.3, 1.3), "#1a1008")
    s.shape(rect(-10, -42, 20, 16, 2), "#2e2a30", 0.45, kind="cyl", sw=1.0)
    s.shape(rect(-11, -29, 22, 4, 1), BRASS[1], 0.3, sw=0.8)
    for side in (-1, 1):
        s.shape(rect(side * 11 - 3, -10, 6, 18, 2.5), coat, 0.45, kind="cyl", sw=0.9)


def skittle(s, wood="#6e4a32", band="#5a2a2a"):
    """A turned wooden skittle: the nutcracker's look-alike in outline."""
    s.shadow(0, 40, 18, 4, 0.5)
    s.shape(smooth(profile([(3, -42), (9, -34), (6, -22), (12, -8), (14, 14), (12, 34), (8, 41)]), t=0.35), wood, 0.5,
            kind="cyl", gloss=0.3)
    for y in (-18, -13):
        s.line("M-8,%s H8" % y, band, 2.4, 0.9)


def coffee_mill(s, wood="#6a4a30", metal=IRON[3]):
    """A box coffee mill: a crank on a brass-rimmed hopper over a drawer."""
    s.shadow(0, 24, 22, 4, 0.5)
    s.shape(rect(-16, -6, 32, 30, 2), wood, 0.5, rim=0.8)
    s.shape(rect(-12, 8, 24, 10, 1.5), shade(wood, -0.2), 0.4, sw=0.9)
    s.shape(ellipse(0, 13, 2.2, 2.2), BRASS[2], 0.4, kind="sphere", sw=0.7)
    s.shape("M-14,-6 L14,-6 L10,-16 L-10,-16 Z", BRASS[1], 0.5, kind="cyl", gloss=0.35)
    s.line("M0,-16 V-22 L14,-26", "#2a1804", 3.6)
    s.line("M0,-16 V-22 L14,-26", metal, 2)
    s.shape(rect(11, -33, 6, 9, 2.5), WOOD[3], 0.45, kind="cyl", sw=0.9)


def tea_caddy(s, wood="#6a4a30"):
    """A lidded wooden caddy with a brass knob: the coffee mill's look-alike in the same wood."""
    s.shadow(0, 24, 22, 4, 0.5)
    s.shape(rect(-16, -10, 32, 34, 2), wood, 0.5, rim=0.8)
    s.shape(rect(-18, -16, 36, 8, 2), shade(wood, 0.08), 0.45, rim=0.9)
    s.shape(ellipse(0, -19, 4, 3), BRASS[1], 0.45, kind="sphere", sw=0.8)
    s.shape(rect(-6, 2, 12, 8, 1), BRASS[1], 0.35, sw=0.7)
