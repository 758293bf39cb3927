"""Objects to find on a mill's grinding floor, each drawn around its own centre."""
from art import ellipse, rect, smooth, shade, fmt
from props import BRASS, IRON, WOOD, profile


def scoop(s, wood="#a89878", flour="#d8d6cc"):
    """A carved flour scoop lying on its side, handle to the right."""
    s.shadow(0, 12, 36, 5, 0.4)
    s.shape(rect(8, -4, 30, 8, 4), wood, 0.5, kind="cyl", gloss=0.25)
    s.shape(ellipse(38, 0, 3, 4), shade(wood, 0.1), 0.3, sw=0.9)
    body = smooth([(-30, -12), (-6, -14), (10, -8), (12, 6), (-4, 12), (-26, 12), (-34, 0)], t=0.35)
    s.shape(body, wood, 0.55, kind="sphere", gloss=0.25)
    s.shape(ellipse(-30, 0, 6, 12), shade(wood, -0.2), 0.3, rim=0.7, sw=1.0)
    s.fill(ellipse(-30, 1, 4, 9.5), flour, 0.95)
    s.fill(ellipse(-36, 10, 7, 2.5), flour, 0.8)


def scale_weight(s, metal=BRASS[2], size=1.0):
    """A bell-shaped brass weight with a knob, standing."""
    k = size
    s.shadow(0, 18 * k, 20 * k, 4, 0.5)
    s.shape(smooth(profile([(6 * k, -12 * k), (12 * k, -6 * k), (17 * k, 10 * k), (17 * k, 16 * k),
                            (15 * k, 18 * k)]), t=0.3), metal, 0.55, kind="cyl", gloss=0.45)
    s.shape(rect(-4 * k, -18 * k, 8 * k, 7 * k, 1.5), metal, 0.45, kind="cyl", sw=1.0)
    s.shape(ellipse(0, -20 * k, 6 * k, 4 * k), shade(metal, 0.05), 0.4, kind="sphere", sw=1.0)
    s.line("M%s,%s Q0,%s %s,%s" % (fmt(-16 * k), fmt(12 * k), fmt(15 * k), fmt(16 * k), fmt(12 * k)),
           shade(metal, -0.35), 1.1, 0.8)


def twine_ball(s, twine="#a8946a"):
    """A ball of twine with a loose end trailing to the right."""
    s.shadow(0, 16, 22, 4, 0.5)
    s.shape(ellipse(0, 0, 17, 16), twine, 0.55, kind="sphere", gloss=0.25)
    for a, r in ((-30, 14), (20, 15), (70, 13), (120, 14), (160, 12)):
        s.open(0, 0, a, 1, 0.42)
        s.add('<path d="%s" fill="none" stroke="%s" stroke-width="0.9" opacity="0.75"/>'
              % (ellipse(0, 0, r, r), shade(twine, -0.4)))
        s.close()
    s.line("M12,10 Q22,16 30,12 Q36,9 40,14", "#2a1804", 2.6)
    s.line("M12,10 Q22,16 30,12 Q36,9 40,14", twine, 1.4)


def wheat_ear(s, straw="#b8a468", length=70):
    """An ear of wheat on its stalk, lying along the x axis, head at -x."""
    L = length
    s.shadow(0, 6, L * 0.5, 4, 0.3)
    s.line("M%s,0 Q0,2 %s,1" % (fmt(-L * 0.15), fmt(L * 0.5)), "#2a1804", 3.2)
    s.line("M%s,0 Q0,2 %s,1" % (fmt(-L * 0.15), fmt(L * 0.5)), straw, 1.8)
    for k in range(8):
        x = -L * 0.16 - k * L * 0.045
        for side in (-1, 1):
            s.open(x, side * 2.6, side * 24)
            s.shape(ellipse(0, 0, 4.2, 2.6), shade(straw, -0.05 * (k % 3)), 0.45, kind="sphere", sw=0.8, rim=0.6)
            s.close()
            s.line("M%s,%s l%s,%s" % (fmt(x - 3), fmt(side * 3.5), fmt(-9), fmt(side * 6)), shade(straw, -0.3),
                   0.6, 0.8)
    s.shape(ellipse(-L * 0.53, 0, 3.4, 2.2), straw, 0.4, sw=0.8)
    s.line("M%s,-1 q8,-6 14,-4" % fmt(L * 0.2), straw, 1.0, 0.9)


def sickle(s, blade="#8a8e8a", handle=WOOD[3]):
    """A sickle with its blade curving up and to the left of the handle (handle at the bottom)."""
    s.shadow(0, 34, 26, 4, 0.3)
    s.shape(rect(-4, 8, 8, 28, 3.5), handle, 0.5, kind="cyl", gloss=0.3)
    s.shape(rect(-4.5, 5, 9, 5, 1.5), IRON[2], 0.4, sw=0.9)
    d = ("M-2,6 C-4,-20 8,-38 28,-36 C40,-35 44,-26 40,-16 C36,-26 26,-30 16,-26 C6,-22 2,-10 3,6 Z")
    s.shape(d, blade, 0.5, gloss=0.55, sw=1.1)
    s.line("M1,2 C0,-18 10,-32 26,-33", shade(blade, 0.35), 0.9, 0.7)
