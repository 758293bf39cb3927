"""Workshop objects to find (tools, a padlock, a reel, a cup), each drawn around its own centre: the mill
and the clockmaker's loft both use them."""
from art import ellipse, rect, poly, smooth, shade, fmt
from props import BRASS, IRON, WOOD, profile


def oil_can(s, metal="#7a7e76", spout=BRASS[2]):
    """A squat oil can with a long spout to the right and a thumb pump on top."""
    s.shadow(0, 22, 30, 5, 0.5)
    s.line("M12,-8 L44,-30", "#2a1804", 5)
    s.line("M12,-8 L44,-30", spout, 2.8)
    s.fill(ellipse(44.5, -30.5, 1.6, 1.6), "#2a1804")
    body = smooth(profile([(8, -16), (18, -8), (22, 6), (20, 20), (16, 22)]), t=0.3)
    s.shape(body, metal, 0.55, kind="cyl", gloss=0.4)
    s.shape(ellipse(0, -14, 9, 3), shade(metal, -0.15), 0.3, rim=0.8, sw=1.0)
    s.shape(rect(-3.5, -24, 7, 10, 1.5), spout, 0.45, kind="cyl", sw=1.0)
    s.shape(ellipse(0, -25, 5, 2.2), shade(spout, 0.1), 0.3, sw=0.9)
    s.line("M-20,4 Q0,9 20,4", shade(metal, -0.35), 1.4, 0.8)
    s.add('<path d="M-20,-4 Q-32,4 -20,14" fill="none" stroke="#2a1804" stroke-width="5"/>')
    s.add('<path d="M-20,-4 Q-32,4 -20,14" fill="none" stroke="%s" stroke-width="2.8"/>' % metal)


def hammer(s, head=IRON[3], handle=WOOD[3], length=80):
    """A claw hammer along the x axis, head at +x."""
    L = length
    s.shadow(0, 9, L * 0.5, 6, 0.35)
    s.shape(smooth([(-L * 0.5, -3.2), (L * 0.1, -3.8), (L * 0.38, -3.4), (L * 0.38, 3.4), (L * 0.1, 3.8),
                    (-L * 0.5, 3.6), (-L * 0.52, 0)], t=0.2), handle, 0.5, kind="cyl", gloss=0.3)
    for k in range(3):
        s.line("M%s,-3 q2,3 0,6" % fmt(-L * 0.42 + k * 5), shade(handle, -0.4), 0.8, 0.7)
    hx = L * 0.38
    s.open(hx, 0, 0, L / 80)
    s.shape(poly([(-5, -8), (5, -8), (6, 12), (-6, 12)]), head, 0.5, gloss=0.45)
    s.shape(rect(-7.5, 9, 15, 7, 1.5), shade(head, 0.05), 0.45, gloss=0.4)
    s.shape(smooth([(-5, -7), (-7, -16), (-14, -25), (-3, -19), (5, -7)], t=0.3), head, 0.45, sw=1.1)
    s.line("M-1.5,-9 L-7,-20", "#2a1804", 1.2, 0.8)
    s.close()


def padlock(s, body=IRON[3], shackle="#8a8c88"):
    s.shadow(0, 24, 22, 4, 0.5)
    s.add('<path d="M-11,-2 V-14 A11,11 0 0,1 11,-14 V-2" fill="none" stroke="#2a1804" stroke-width="7"/>')
    s.add('<path d="M-11,-2 V-14 A11,11 0 0,1 11,-14 V-2" fill="none" stroke="%s" stroke-width="4.4"/>' % shackle)
    s.add('<path d="M-12,-12 A11,11 0 0,1 0,-25" fill="none" stroke="#f0f0e8" stroke-width="1" opacity="0.45"/>')
    s.shape(rect(-18, -4, 36, 28, 5), body, 0.55, kind="cyl", gloss=0.35)
    s.shape(ellipse(0, 7, 4, 4), "#1a140e", 0.2, rim=0, sw=0.8)
    s.fill("M-1.6,8 L1.6,8 L2.6,17 L-2.6,17 Z", "#1a140e")
    for x in (-13, 13):
        s.shape(ellipse(x, 0, 1.8, 1.8), shade(body, 0.25), 0.3, sw=0.6)


def spool(s, thread="#6a7a8a", wood=WOOD[3]):
    """A cotton reel standing on end."""
    s.shadow(0, 17, 18, 4, 0.5)
    s.shape(rect(-11, -12, 22, 26, 2), thread, 0.5, kind="cyl", gloss=0.25)
    for k in range(7):
        y = -10 + k * 3.7
        s.line("M-11,%s Q0,%s 11,%s" % (fmt(y), fmt(y + 1.6), fmt(y + 0.6)), shade(thread, -0.3), 0.7, 0.7)
    for y in (-15, 14):
        s.shape(ellipse(0, y + 1.5, 15, 4.5), shade(wood, -0.2), 0.3, sw=1.0)
        s.shape(ellipse(0, y, 15, 4.5), wood, 0.4, kind="cyl", rim=0.8, sw=1.0)
    s.fill(ellipse(0, -15, 3, 1.2), "#2a1804")
    s.line("M11,2 Q20,8 16,18", thread, 1.2)


def tin_cup(s, metal="#8a9090"):
    """A dented tin cup with a loop handle."""
    s.shadow(0, 18, 22, 4, 0.5)
    s.add('<path d="M13,-6 q12,2 0,16" fill="none" stroke="#2a1804" stroke-width="5"/>')
    s.add('<path d="M13,-6 q12,2 0,16" fill="none" stroke="%s" stroke-width="3"/>' % metal)
    s.shape(poly([(-15, -14), (15, -14), (12, 18), (-12, 18)]), metal, 0.5, kind="cyl", gloss=0.45)
    s.shape(ellipse(0, -14, 15, 3.6), shade(metal, -0.1), 0.3, rim=0.8, sw=1.0)
    s.fill(ellipse(0, -13.5, 12, 2.4), "#1e2222")
    s.line("M-6,-2 q3,5 1,11", shade(metal, -0.3), 1.0, 0.7)
