"""Findable things of the alchemist's study, drawn around their own centre."""
import math

from art import ellipse, rect, poly, smooth, shade, fmt
from props import BRASS, WOOD


def wax_seal(s, handle=WOOD[3], metal=BRASS[2], wax="#6a2420"):
    """A seal stamp standing on its brass die, with a blob of sealing wax beside it."""
    s.shadow(0, 24, 22, 4, 0.5)
    s.shape(smooth([(8, 24), (12, 18), (22, 18), (25, 24)], t=0.4), wax, 0.45, kind="sphere", gloss=0.3, sw=1.0)
    s.shape(rect(-9, 16, 18, 8, 2), metal, 0.5, kind="cyl", gloss=0.45)
    s.shape(poly([(-4, 16), (4, 16), (3, 8), (-3, 8)]), metal, 0.45, kind="cyl", sw=1.0)
    s.shape(smooth([(-4, 9), (-6, -4), (-4, -14), (-7, -22), (0, -28), (7, -22), (4, -14), (6, -4), (4, 9)], t=0.35),
            handle, 0.5, kind="cyl", gloss=0.3)
    s.line("M-5,-12 H5", shade(handle, -0.45), 1.0, 0.8)


def beetle(s, shell="#2e3a2c", sheen="#6a8a5a"):
    """A beetle seen from above, head at -y."""
    s.shadow(0, 3, 14, 17, 0.35)
    for side in (-1, 1):
        for k in range(3):
            y = -6 + k * 7
            s.line("M%s,%s l%s,%s l%s,%s" % (fmt(side * 6), fmt(y), fmt(side * 8), fmt(-3 + k * 3), fmt(side * 3),
                                            fmt(4)), "#1a1410", 1.3)
        s.line("M%s,-17 q%s,-6 %s,-9" % (fmt(side * 2), fmt(side * 3), fmt(side * 6)), "#1a1410", 1.0)
    s.shape(ellipse(0, -15, 5, 4), shade(shell, -0.3), 0.3, sw=1.0)
    s.shape(ellipse(0, -9, 8, 4.5), shade(shell, -0.15), 0.4, kind="sphere", sw=1.0)
    s.shape(smooth([(0, -5), (10, -2), (11, 9), (0, 17), (-11, 9), (-10, -2)], t=0.45), shell, 0.5, kind="sphere",
            gloss=0.5)
    s.line("M0,-5 L0,16", "#141010", 1.0)
    s.line("M-6,-1 q-2,7 0,12", sheen, 1.4, 0.55)


def bat(s, wing="#3a3032", body="#4a3c38"):
    """A bat hanging head down by its feet from a beam; feet at the top (y = -20)."""
    for side in (-1, 1):
        s.line("M%s,-20 L%s,-14" % (fmt(side * 2), fmt(side * 3)), "#1a1410", 1.2)
        s.shape(smooth([(side * 3, -12), (side * 13, -14), (side * 15, -2), (side * 12, 10), (side * 8, 6),
                        (side * 6, 14), (side * 3, 10)], t=0.3), wing, 0.45, rim=0.6, sw=1.0)
        s.line("M%s,-12 L%s,6 M%s,-10 L%s,12" % (fmt(side * 5), fmt(side * 12), fmt(side * 4), fmt(side * 7)),
               shade(wing, -0.35), 0.7, 0.7)
    s.shape(ellipse(0, -2, 5, 11), body, 0.45, kind="cyl", gloss=0.2)
    s.shape(ellipse(0, 11, 5, 4.5), body, 0.4, kind="sphere", sw=1.0)
    for side in (-1, 1):
        s.fill("M%s,14 l%s,5 l%s,-3 Z" % (fmt(side * 2), fmt(side * 2), fmt(side * 2)), body)
        s.fill(ellipse(side * 2, 10, 0.9, 0.9), "#c8a060", 0.7)


def amulet(s, metal=BRASS[2], stone="#2e4a5a"):
    """A round amulet with a set stone hanging from its cord loop; the loop's top at y = -30."""
    s.add('<path d="M-8,-12 Q-10,-30 0,-30 Q10,-30 8,-12" fill="none" stroke="#2a1804" stroke-width="3"/>')
    s.add('<path d="M-8,-12 Q-10,-30 0,-30 Q10,-30 8,-12" fill="none" stroke="#6a4a2a" stroke-width="1.6"/>')
    s.shape(rect(-3, -14, 6, 5, 1.5), metal, 0.4, kind="cyl", sw=1.0)
    s.shape(ellipse(0, 2, 13, 13), metal, 0.55, kind="sphere", gloss=0.45)
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="1"/>' % (ellipse(0, 2, 10, 10), shade(metal, -0.45)))
    for k in range(8):
        a = math.radians(k * 45)
        s.fill(ellipse(11.5 * math.cos(a), 2 + 11.5 * math.sin(a), 1, 1), shade(metal, 0.3), 0.8)
    s.shape(ellipse(0, 2, 5.5, 6.5), stone, 0.45, kind="sphere", gloss=0.5, sw=1.0)
