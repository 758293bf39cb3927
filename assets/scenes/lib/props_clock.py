"""Props of a clockmaker's workshop, drawn around the local origin (standing props at the middle of
their base, wall pieces at their centre)."""
import math

from art import ellipse, rect, poly, smooth, shade, fmt
from props import BRASS, WOOD
from finds_clock import gear_path

DIAL = "#c4b690"


def dial(s, r, face=DIAL, hands=(-50, 60), ring=BRASS[2]):
    """A clock face centred at the origin: brass bezel, hour marks, two hands."""
    s.shape(ellipse(0, 0, r + 3, r + 3), ring, 0.5, kind="sphere", gloss=0.4)
    s.shape(ellipse(0, 0, r, r), face, 0.3, kind="sphere", gloss=0.1, sw=1.0)
    for k in range(12):
        a = math.radians(k * 30)
        r1 = r * (0.76 if k % 3 else 0.68)
        s.line("M%s,%s L%s,%s" % (fmt(r1 * math.sin(a)), fmt(-r1 * math.cos(a)), fmt(r * 0.9 * math.sin(a)),
                                  fmt(-r * 0.9 * math.cos(a))), "#3a2a18", 0.9 if k % 3 else 1.5)
    for ang, ln, w in ((hands[0], 0.5, 1.8), (hands[1], 0.75, 1.2)):
        a = math.radians(ang)
        s.line("M0,0 L%s,%s" % (fmt(r * ln * math.sin(a)), fmt(-r * ln * math.cos(a))), "#20140a", w)
    s.fill(ellipse(0, 0, max(1.2, r * 0.07), max(1.2, r * 0.07)), BRASS[1])


def mantel_clock(s, w, h, wood=WOOD[2], hands=(-60, 40)):
    """An arched-top mantel clock standing on its base."""
    s.shadow(0, 0, w * 0.62, 4, 0.55)
    s.shape(rect(-w / 2 - 3, -6, w + 6, 6, 1.5), shade(wood, -0.15), 0.45, rim=0.6)
    body = "M%s,-6 V%s A%s,%s 0 0,1 %s,%s V-6 Z" % (fmt(-w / 2), fmt(-h + w / 2), fmt(w / 2), fmt(w / 2),
                                                    fmt(w / 2), fmt(-h + w / 2))
    s.shape(body, wood, 0.5, kind="cyl", gloss=0.25)
    s.open(0, -h + w / 2 + 2)
    dial(s, w * 0.34, hands=hands)
    s.close()
    s.shape(rect(-w * 0.3, -h * 0.28, w * 0.6, h * 0.16, 1.5), shade(wood, -0.25), 0.3, rim=0.4, sw=0.9)


def carriage_clock(s, w=34, h=44, metal=BRASS[2]):
    s.shadow(0, 0, w * 0.65, 4, 0.55)
    s.add('<path d="M%s,%s Q0,%s %s,%s" fill="none" stroke="#2a1804" stroke-width="4"/>'
          % (fmt(-w * 0.3), fmt(-h), fmt(-h - 14), fmt(w * 0.3), fmt(-h)))
    s.add('<path d="M%s,%s Q0,%s %s,%s" fill="none" stroke="%s" stroke-width="2.2"/>'
          % (fmt(-w * 0.3), fmt(-h), fmt(-h - 14), fmt(w * 0.3), fmt(-h), metal))
    s.shape(rect(-w / 2, -h, w, h, 2), metal, 0.5, kind="cyl", gloss=0.4)
    s.fill(rect(-w / 2 + 4, -h + 5, w - 8, h - 12, 1), "#4a3a22", 0.6)
    s.open(0, -h * 0.52)
    dial(s, w * 0.3, hands=(40, -30))
    s.close()
    for y in (-h, -4):
        s.shape(rect(-w / 2 - 2, y - 2, w + 4, 5, 1.5), shade(metal, -0.1), 0.4, kind="cyl", sw=0.9)


def wall_clock(s, r, wood=WOOD[2], hands=(100, 10)):
    """A round wall clock on its nail, centre at the origin."""
    s.shadow(4, 6, r + 6, r + 6, 0.35)
    s.shape(ellipse(0, 0, r + 6, r + 6), wood, 0.5, kind="sphere", gloss=0.25)
    dial(s, r, hands=hands)


def cuckoo_clock(s, w=90, wood="#5a3620", trim="#7a4e2e"):
    """A carved house-shaped cuckoo clock, centre of its dial at the origin, with its two chains."""
    h = w * 0.9
    s.shadow(5, 8, w * 0.6, h * 0.6, 0.35)
    s.shape(poly([(-w / 2, -h * 0.2), (w / 2, -h * 0.2), (w / 2, h * 0.6), (-w / 2, h * 0.6)]), wood, 0.5, rim=0.8)
    s.shape(poly([(-w * 0.68, -h * 0.16), (0, -h * 0.72), (w * 0.68, -h * 0.16), (w * 0.58, -h * 0.08),
                  (0, -h * 0.6), (-w * 0.58, -h * 0.08)]), trim, 0.5, rim=1.0)
    for k in range(5):
        x = -w * 0.55 + k * w * 0.275
        s.shape(poly([(x, h * 0.6), (x + w * 0.07, h * 0.74), (x + w * 0.14, h * 0.6)]), trim, 0.4, sw=1.0)
    s.shape(rect(-w * 0.12, -h * 0.5, w * 0.24, h * 0.22, 1.5), "#1e120a", 0.2, rim=0.4, sw=1.0)
    for side in (-1, 1):
        for k in range(3):
            s.open(side * (w * 0.42 + k * 4), -h * 0.28 - k * 7, side * 30)
            s.shape(ellipse(0, 0, 10, 4.4), shade("#5a6a34", -0.1 * k), 0.4, rim=0.6, sw=0.9)
            s.close()
    dial(s, w * 0.26, face="#bcae88", hands=(-70, 20))
    s.shape(rect(-w * 0.4, h * 0.38, w * 0.8, h * 0.12, 1), shade(trim, -0.1), 0.4, sw=0.9)


def chain(s, x, y0, y1):
    """A clock chain hanging straight down."""
    d = ""
    y = y0
    while y < y1:
        d += ellipse(x, y + 2.5, 1.5, 2.6) + " "
        y += 4.2
    s.add('<path d="%s" fill="none" stroke="#2a1804" stroke-width="2.2"/>' % d)
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="1"/>' % (d, BRASS[2]))


def cone_weight(s, colour="#5a3a20"):
    """A pine-cone clock weight hanging from its ring; origin at the ring."""
    s.shape(ellipse(0, 2, 2.6, 2.6), BRASS[2], 0.3, sw=0.8)
    s.shape(smooth([(0, 4), (7, 12), (8, 28), (0, 40), (-8, 28), (-7, 12)], t=0.45), colour, 0.55, kind="cyl",
            gloss=0.2)
    for row in range(6):
        for k in range(3):
            s.fill("M%s,%s q3,3 6,0" % (fmt(-7 + k * 4.5 + (row % 2) * 2), fmt(10 + row * 5)), shade(colour, -0.5), 0.8)


def tall_clock(s, w=76, h=320, wood=WOOD[2], swing=8):
    """A longcase clock standing on the floor: hood with dial, trunk with a glazed door and pendulum."""
    s.shadow(0, 0, w * 0.7, 8, 0.6)
    s.shape(rect(-w / 2 - 4, -40, w + 8, 40, 2), shade(wood, -0.1), 0.5, rim=0.8)
    s.shape(rect(-w / 2 + 6, -h * 0.7, w - 12, h * 0.7 - 38), wood, 0.5, kind="cyl", gloss=0.2)
    s.fill(rect(-w / 2 + 16, -h * 0.66, w - 32, h * 0.5, 3), "#1a0e06", 0.85)
    s.open(0, -h * 0.66 + 6, swing)
    s.shape(rect(-1.6, 0, 3.2, h * 0.38, 1), BRASS[1], 0.4, sw=0.8)
    s.shape(ellipse(0, h * 0.38, 12, 12), BRASS[2], 0.55, kind="sphere", gloss=0.5)
    s.close()
    s.fill(rect(-w / 2 + 16, -h * 0.66, w - 32, h * 0.5, 3), "#e8d8b0", 0.08)
    s.add('<path d="%s" fill="none" stroke="#2a1804" stroke-width="2"/>' % rect(-w / 2 + 16, -h * 0.66, w - 32,
                                                                                  h * 0.5, 3))
    s.shape(rect(-w / 2, -h * 0.94, w, h * 0.25, 2), wood, 0.5, rim=1.0)
    s.open(0, -h * 0.82)
    dial(s, w * 0.32, hands=(-40, 80))
    s.close()
    s.shape(smooth([(-w / 2 - 4, -h * 0.94), (-w * 0.3, -h * 1.02), (0, -h), (w * 0.3, -h * 1.02),
                    (w / 2 + 4, -h * 0.94)], closed=True, t=0.35), shade(wood, 0.05), 0.45, rim=1.0)
    s.shape(ellipse(0, -h * 1.02, 5, 5), BRASS[2], 0.4, kind="sphere", sw=0.9)


def movement(s, w=60, h=46, plate=BRASS[1], seed=0):
    """An open clock movement standing on the bench: two pillars, a back plate and visible wheels."""
    s.shadow(0, 0, w * 0.6, 4, 0.55)
    s.shape(rect(-w / 2, -h, w, h, 4), plate, 0.5, gloss=0.3)
    for x, y, r, t in ((-w * 0.2, -h * 0.6, w * 0.2, 18), (w * 0.16, -h * 0.42, w * 0.15, 14),
                       (w * 0.22, -h * 0.78, w * 0.1, 10), (-w * 0.26, -h * 0.2, w * 0.09, 9)):
        s.open(x, y, seed * 7)
        s.shape(gear_path(r, t, hole=r * 0.14, spokes=4 if r > 8 else 0), BRASS[2], 0.45, kind="sphere",
                gloss=0.4, sw=1.0, extra=' fill-rule="evenodd"')
        s.close()
    for x in (-w / 2 + 4, w / 2 - 4):
        s.shape(rect(x - 2.5, -h - 3, 5, h + 3, 1.5), BRASS[3], 0.45, kind="cyl", sw=0.9)


def gear_tray(s, w=60, wood=WOOD[1], seed=0):
    """A shallow tray of loose wheels lying on the bench; origin at its front centre."""
    s.shadow(0, 0, w * 0.6, 4, 0.55)
    s.shape(poly([(-w / 2, -14), (w / 2, -14), (w / 2 + 4, 0), (-w / 2 - 4, 0)]), wood, 0.45, rim=0.9)
    s.fill(poly([(-w / 2 + 4, -12), (w / 2 - 4, -12), (w / 2 - 2, -4), (-w / 2 + 2, -4)]), "#20140a")
    for k in range(int(w / 9)):
        x = -w / 2 + 8 + k * 9
        s.open(x, -8 - (k % 2) * 2, 0, 1, 0.45)
        s.shape(gear_path(5 + (k + seed) % 3, 10, hole=1.2), BRASS[(k + seed) % 2 + 2], 0.4, sw=0.7,
                extra=' fill-rule="evenodd"')
        s.close()
    s.shape(rect(-w / 2 - 4, -3, w + 8, 4, 1), shade(wood, 0.1), 0.4, rim=0.6, sw=0.9)


def vise(s, metal="#4a4a44"):
    """A small bench vise clamped to the bench's front edge; origin at the bench top."""
    s.shadow(0, 0, 24, 3, 0.5)
    s.shape(rect(-16, -20, 32, 20, 2), metal, 0.5, gloss=0.35)
    s.shape(rect(-18, -28, 14, 10, 1.5), shade(metal, 0.1), 0.45, gloss=0.4)
    s.shape(rect(4, -28, 14, 10, 1.5), shade(metal, 0.1), 0.45, gloss=0.4)
    s.shape(rect(-3, -25, 30, 4, 2), shade(metal, 0.2), 0.45, kind="cyl", sw=0.9)
    s.shape(rect(-8, 0, 16, 22, 1.5), shade(metal, -0.1), 0.5)


def bench_lamp(s, shade_colour="#4a5a3a", metal=BRASS[2]):
    """An angled bench lamp with a green shade; base centre at origin."""
    s.shadow(0, 0, 22, 4, 0.55)
    s.shape(ellipse(0, -3, 18, 5), metal, 0.5, kind="cyl", gloss=0.4)
    s.line("M0,-6 L-14,-62 L20,-84", "#2a1804", 4.6)
    s.line("M0,-6 L-14,-62 L20,-84", metal, 2.8)
    s.shape(ellipse(-14, -62, 3.5, 3.5), metal, 0.4, sw=0.8)
    s.open(22, -84, 30)
    s.shape("M-18,0 Q-16,-18 0,-18 Q16,-18 18,0 Z", shade_colour, 0.5, kind="cyl", gloss=0.35)
    s.fill(ellipse(0, 0, 18, 4), "#fff0c0", 0.65)
    s.close()


def bell_jar(s, w=40, h=56):
    """A glass dome over a small movement; base centre at origin."""
    s.shadow(0, 0, w * 0.65, 4, 0.55)
    s.shape(ellipse(0, -3, w / 2 + 4, 5), WOOD[2], 0.45, kind="cyl", rim=0.8)
    s.open(0, -6)
    movement(s, w * 0.6, h * 0.5, seed=3)
    s.close()
    dome = "M%s,-6 V%s A%s,%s 0 0,1 %s,%s V-6 Z" % (fmt(-w / 2), fmt(-h + w / 2), fmt(w / 2), fmt(w / 2), fmt(w / 2),
                                                   fmt(-h + w / 2))
    s.fill(dome, "#e8e0c8", 0.14)
    s.add('<path d="%s" fill="none" stroke="#5a4a30" stroke-width="1.2" opacity="0.7"/>' % dome)
    s.highlight("M%s,%s Q%s,%s %s,%s" % (fmt(w * 0.3), fmt(-h * 0.4), fmt(w * 0.3), fmt(-h * 0.8), fmt(w * 0.1),
                                         fmt(-h * 0.9)), 1.6, 0.5)


def tool_rack(s, w=120, wood=WOOD[2]):
    """A board along the back of the bench with files and drivers standing handle down in its holes."""
    s.shape(rect(-w / 2, -34, w, 12, 2), wood, 0.45, rim=0.9)
    for k in range(9):
        x = -w / 2 + 8 + k * (w - 16) / 8
        blade = 14 + (k * 7) % 16
        s.shape(rect(x - 1.3, -46 - blade, 2.6, blade + 4, 0.8), "#5a5650" if k % 3 else "#3e3a36", 0.4, sw=0.8)
        s.shape(rect(x - 3, -50, 6, 18, 2.5), ("#5a3420", "#6a4428", "#4a2e1c")[k % 3], 0.5, kind="cyl", sw=0.9)
        s.shape(rect(x - 3.4, -50, 6.8, 3, 1), BRASS[1], 0.4, sw=0.6)
    s.shape(rect(-w / 2, -26, w, 26, 1), shade(wood, -0.15), 0.5)


def crate_of_parts(s, w=70, h=44, wood=WOOD[2]):
    from props import crate
    crate(s, w, h, wood)
    for k in range(5):
        s.open(-w / 2 + 10 + k * 12, -h - 2, k * 20, 1, 0.5)
        s.shape(gear_path(7, 12, hole=1.5), BRASS[2 + k % 2], 0.4, sw=0.8, extra=' fill-rule="evenodd"')
        s.close()


def hanging_lamp(s, drop=60, metal=BRASS[1], glass="#5a6a4a"):
    """An oil lamp on a chain from the beam, unlit at noon; origin at the hook in the beam."""
    y = 0
    d = ""
    while y < drop:
        d += ellipse(0, y + 2.5, 1.5, 2.6) + " "
        y += 4.2
    s.add('<path d="%s" fill="none" stroke="#2a1804" stroke-width="2.2"/>' % d)
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="1"/>' % (d, BRASS[2]))
    s.shape(smooth([(-6, drop), (6, drop), (8, drop + 8), (-8, drop + 8)], t=0.2), metal, 0.45, sw=1.0)
    s.shape(smooth([(-8, drop + 8), (-14, drop + 22), (-10, drop + 34), (10, drop + 34), (14, drop + 22),
                    (8, drop + 8)], t=0.4), glass, 0.5, kind="sphere", gloss=0.45, opacity=0.85)
    s.shape(smooth([(-18, drop + 34), (18, drop + 34), (12, drop + 46), (-12, drop + 46)], t=0.3), metal, 0.5,
            kind="cyl", gloss=0.4)
    s.shape(ellipse(0, drop + 48, 4, 3), metal, 0.4, kind="sphere", sw=0.8)
