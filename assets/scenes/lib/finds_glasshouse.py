"""Findable things of the moonlit greenhouse, drawn around their own centre."""

from art import ellipse, rect, shade, fmt
from props import IRON


def hand_fork(s, metal=IRON[3], handle="#7a4a2a"):
    """A three-tined hand fork along the x axis, tines at +x."""
    s.shadow(0, 6, 34, 5, 0.4)
    s.shape(rect(-34, -4.5, 24, 9, 4.5), handle, 0.5, kind="cyl", gloss=0.3)
    s.shape(rect(-11, -3, 5, 6, 1), shade(metal, -0.1), 0.4, sw=1.0)
    s.line("M-6,0 L2,0", "#2a1804", 4.4)
    s.line("M-6,0 L2,0", metal, 2.6)
    for k in (-5, 0, 5):
        s.line("M2,0 Q12,%s 26,%s" % (fmt(k * 0.6), fmt(k)), "#2a1804", 3.6)
        s.line("M2,0 Q12,%s 26,%s" % (fmt(k * 0.6), fmt(k)), metal, 2.0)


def bee(s, fur="#a07a2a", band="#2a1c10", wing="#b8c4c8"):
    """A bumblebee from above, head at -y, wings spread."""
    for side in (-1, 1):
        s.open(side * 3, -3, side * 30)
        s.fill(ellipse(side * 8, -4, 8, 4.5), wing, 0.55)
        s.line(ellipse(side * 8, -4, 8, 4.5), "#4a5458", 0.7, 0.8)
        s.close()
    s.shape(ellipse(0, 4, 8, 11), fur, 0.5, kind="sphere", gloss=0.3)
    for y in (1, 8):
        s.fill("M-7.6,%s Q0,%s 7.6,%s L7.4,%s Q0,%s -7.4,%s Z" % (y, y + 2, y, y + 3, y + 5, y + 3), band, 0.85)
    s.shape(ellipse(0, -9, 5, 4), band, 0.4, kind="sphere", sw=1.0)
    for side in (-1, 1):
        s.line("M%s,-12 q%s,-4 %s,-7" % (side * 2, side * 2, side * 5), band, 0.9)
        for k in range(3):
            s.line("M%s,%s l%s,%s" % (side * 7, -2 + k * 5, side * 5, 2), band, 1.0)
