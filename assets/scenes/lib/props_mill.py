"""Props of a watermill's grinding floor, drawn around the local origin (standing props at the middle
of their base, hanging ones at their hook)."""
import math
import random

from art import ellipse, rect, poly, smooth, shade, fmt
from props import IRON

PALE = ["#3a3630", "#5e574a", "#807766", "#a49a86", "#c4baa4"]
STONE = "#8a8e8a"
FLOUR = "#dcdad0"


def tun(s, w, h, wood=PALE[3], lid=PALE[2]):
    """The round wooden case over the millstones, seen a little from above, with iron hoops."""
    rx, ry = w / 2, w * 0.11
    s.shadow(0, 0, rx * 1.1, 10, 0.6)
    body = "M%s,%s V0 A%s,%s 0 0,0 %s,0 V%s Z" % (fmt(-rx), fmt(-h), fmt(rx), fmt(ry), fmt(rx), fmt(-h))
    s.shape(body, wood, 0.55, kind="cyl", gloss=0.2)
    for k in range(1, 12):
        x = -rx + k * w / 12
        s.line("M%s,%s V%s" % (fmt(x), fmt(-h + ry * 0.9), fmt(ry * math.sqrt(max(0, 1 - (x / rx) ** 2)) - 1)),
               shade(wood, -0.35), 0.9, 0.55)
    for y in (-h * 0.78, -h * 0.22):
        s.line("M%s,%s A%s,%s 0 0,0 %s,%s" % (fmt(-rx), fmt(y), fmt(rx), fmt(ry), fmt(rx), fmt(y)), "#2a1804", 4.2)
        s.line("M%s,%s A%s,%s 0 0,0 %s,%s" % (fmt(-rx), fmt(y), fmt(rx), fmt(ry), fmt(rx), fmt(y)), IRON[2], 2.6)
    s.shape(ellipse(0, -h, rx, ry), lid, 0.35, rim=1.0)
    s.shape(ellipse(0, -h, rx * 0.86, ry * 0.8), shade(lid, 0.06), 0.25, rim=0.4, sw=1.0)
    for k in range(8):
        a = math.radians(k * 22.5)
        s.line("M%s,%s L%s,%s" % (fmt(math.cos(a) * rx * 0.2), fmt(-h + math.sin(a) * ry * 0.2),
                                  fmt(math.cos(a) * rx * 0.84), fmt(-h + math.sin(a) * ry * 0.78)),
               shade(lid, -0.25), 0.8, 0.5)
    s.fill(ellipse(0, -h, rx * 0.14, ry * 0.32), "#222420")
    s.fill(ellipse(rx * 0.3, -h + 2, rx * 0.4, ry * 0.3), FLOUR, 0.35)


def hopper(s, w, h, wood=PALE[3]):
    """The grain hopper: an open box tapering to the shoe; origin at the shoe's lower tip."""
    top = -h
    s.shape(poly([(-w / 2, top), (w / 2, top), (w * 0.1, -12), (-w * 0.1, -12)]), wood, 0.5, rim=0.9)
    s.shape(poly([(-w / 2, top), (w / 2, top), (w / 2 - 6, top + 10), (-w / 2 + 6, top + 10)]),
            shade(wood, -0.45), 0.2, rim=0.3, sw=1.0)
    s.fill(poly([(-w / 2 + 8, top + 4), (w / 2 - 8, top + 4), (w / 2 - 12, top + 9), (-w / 2 + 12, top + 9)]),
           "#b8a878", 0.9)
    for k in range(1, 4):
        y = top + k * (h - 12) / 4
        hw = w / 2 - (w / 2 - w * 0.1) * k / 4
        s.line("M%s,%s H%s" % (fmt(-hw), fmt(y), fmt(hw)), shade(wood, -0.4), 1.0, 0.7)
    s.shape(poly([(-w * 0.12, -14), (w * 0.12, -14), (w * 0.16, 0), (-w * 0.04, 2)]), shade(wood, -0.1), 0.45,
            sw=1.1)
    s.fill(poly([(-w * 0.02, 0), (w * 0.1, 0), (w * 0.06, 14), (0, 14)]), "#c8b888", 0.7)


def cog_wheel(s, r, teeth, wood=PALE[3], arms=4):
    """A big wooden gear wheel face on: a rim of felloes with wooden cogs, arms crossing at the hub."""
    for k in range(teeth):
        a = 2 * math.pi * k / teeth
        s.open(math.cos(a) * (r + 6), math.sin(a) * (r + 6), math.degrees(a) + 90)
        s.shape(rect(-5, -8, 10, 16, 2.5), shade(wood, 0.05 * (k % 3) - 0.05), 0.45, kind="cyl", sw=1.1, rim=0.7)
        s.close()
    ring = ellipse(0, 0, r, r) + " " + ellipse(0, 0, r - 18, r - 18)
    s.shape(ring, wood, 0.5, kind="sphere", gloss=0.15, extra=' fill-rule="evenodd"')
    for k in range(teeth // 3):
        a = 2 * math.pi * k / (teeth // 3)
        s.line("M%s,%s L%s,%s" % (fmt(math.cos(a) * (r - 18)), fmt(math.sin(a) * (r - 18)), fmt(math.cos(a) * r),
                                  fmt(math.sin(a) * r)), "#2a1804", 1.2, 0.7)
    for k in range(arms // 2):
        s.open(0, 0, 45 + k * 180 / (arms // 2))
        s.shape(rect(-r + 14, -8, 2 * r - 28, 16), shade(wood, -0.05), 0.5, kind="cyl", gloss=0.2)
        s.close()
    s.shape(ellipse(0, 0, 22, 22), shade(wood, -0.1), 0.5, kind="sphere")
    s.shape(rect(-12, -12, 24, 24, 2), IRON[2], 0.5, gloss=0.3)
    for x, y in ((-7, -7), (7, -7), (-7, 7), (7, 7)):
        s.fill(ellipse(x, y, 1.6, 1.6), "#141410")


def lantern_pinion(s, r, h, wood=PALE[2]):
    """A lantern pinion: two discs joined by staves, on a vertical shaft; origin at its centre."""
    s.shape(rect(-r, -h / 2, 2 * r, h), "#1e201c", 0)
    for k in range(7):
        x = -r + 4 + k * (2 * r - 8) / 6
        s.shape(rect(x - 2.6, -h / 2, 5.2, h), PALE[3], 0.5, kind="cyl", sw=1.0)
    for y in (-h / 2, h / 2):
        s.shape(ellipse(0, y, r + 4, 6), wood, 0.45, kind="cyl", rim=0.9)


def sieve(s, r, frame=PALE[3], mesh="#6a6a5e", tilt=0.42):
    """A round sieve seen at a slant (hung on a peg or leant on a wall); origin at its centre."""
    s.shadow(4, 4, r * 1.05, r * tilt + 4, 0.35)
    s.shape(ellipse(0, 4, r, r * tilt), shade(frame, -0.2), 0.4, sw=1.2)
    s.shape(ellipse(0, 0, r, r * tilt), frame, 0.4, rim=1.0)
    s.fill(ellipse(0, 1, r - 5, r * tilt - 3), mesh)
    cid = s.clip(ellipse(0, 1, r - 5, r * tilt - 3))
    s.add('<g clip-path="url(#%s)">' % cid)
    d = ""
    for k in range(-int(r), int(r), 3):
        d += "M%s,%s L%s,%s " % (k, -r, k, r)
        d += "M%s,%s L%s,%s " % (-r, k * tilt, r, k * tilt)
    s.line(d, shade(mesh, 0.35), 0.6, 0.5, cap="butt")
    s.fill(ellipse(r * 0.2, 3, r * 0.5, r * tilt * 0.5), FLOUR, 0.45)
    s.add("</g>")


def balance_scale(s, w=110, metal="#8a7a4a", pan="#7a6e4e", tip=0):
    """A beam balance on its pillar: base centre at origin, two hanging pans."""
    s.shadow(0, 0, 26, 4, 0.55)
    s.shape(rect(-20, -8, 40, 8, 2), shade(metal, -0.2), 0.45, kind="cyl")
    s.shape(rect(-3, -86, 6, 80, 2), metal, 0.5, kind="cyl", gloss=0.35)
    s.shape(ellipse(0, -90, 6, 6), metal, 0.45, kind="sphere")
    s.open(0, -86, tip)
    s.shape(rect(-w / 2, -2.5, w, 5, 2), metal, 0.45, kind="cyl", gloss=0.4)
    s.close()
    for side in (-1, 1):
        x = side * w / 2 * math.cos(math.radians(tip))
        y = -86 + side * w / 2 * math.sin(math.radians(tip))
        s.line("M%s,%s L%s,%s M%s,%s L%s,%s" % (fmt(x), fmt(y), fmt(x - 16), fmt(y + 44), fmt(x), fmt(y),
                                                fmt(x + 16), fmt(y + 44)), "#3a3020", 0.9)
        s.shape("M%s,%s Q%s,%s %s,%s Z" % (fmt(x - 20), fmt(y + 44), fmt(x), fmt(y + 58), fmt(x + 20), fmt(y + 44)),
                pan, 0.5, kind="cyl", gloss=0.4)
        s.shape(ellipse(x, y + 44, 20, 3.5), shade(pan, 0.1), 0.3, rim=0.9, sw=1.0)


def bucket(s, w, h, wood=PALE[2], water="#4a5a5a"):
    s.shadow(0, 0, w * 0.65, 5, 0.55)
    s.shape(poly([(-w / 2, -h), (w / 2, -h), (w / 2 - 4, 0), (-w / 2 + 4, 0)]), wood, 0.55, kind="cyl", gloss=0.2)
    for k in range(1, 6):
        x = -w / 2 + k * w / 6
        s.line("M%s,%s L%s,0" % (fmt(x), fmt(-h), fmt(x * 0.9)), shade(wood, -0.35), 0.8, 0.6)
    for y in (-h * 0.8, -h * 0.25):
        s.line("M%s,%s H%s" % (fmt(-w / 2 + 1), fmt(y), fmt(w / 2 - 1)), IRON[1], 2.6)
    s.shape(ellipse(0, -h, w / 2, 4.5), shade(wood, 0.1), 0.3, rim=1.0, sw=1.0)
    s.fill(ellipse(0, -h + 0.5, w / 2 - 3, 3), water)
    s.add('<path d="M%s,%s Q0,%s %s,%s" fill="none" stroke="%s" stroke-width="1.8"/>'
          % (fmt(-w / 2), fmt(-h), fmt(-h - w * 0.7), fmt(w / 2), fmt(-h), IRON[1]))


def cat_bowl(s, w=40, clay="#6a7a80", milk="#d8d8cc"):
    s.shadow(0, 0, w * 0.65, 4, 0.55)
    s.shape("M%s,%s Q%s,2 0,2 Q%s,2 %s,%s Z" % (fmt(-w / 2), fmt(-w * 0.28), fmt(-w * 0.45), fmt(w * 0.45),
                                                 fmt(w / 2), fmt(-w * 0.28)), clay, 0.5, kind="cyl", gloss=0.35)
    s.shape(ellipse(0, -w * 0.28, w / 2, w * 0.1), shade(clay, 0.1), 0.3, rim=0.9, sw=1.0)
    s.fill(ellipse(0, -w * 0.27, w / 2 - 3, w * 0.08), milk, 0.95)
    s.line("M%s,%s Q0,%s %s,%s" % (fmt(-w * 0.4), fmt(-w * 0.12), fmt(-w * 0.06), fmt(w * 0.4), fmt(-w * 0.12)),
           "#c8c8b8", 1.2, 0.6)


def cat(s, fur="#5a5e5a"):
    """A cat asleep curled on the boards."""
    s.shadow(0, 2, 42, 7, 0.6)
    s.shape(smooth([(-36, 0), (-32, -20), (-6, -28), (22, -24), (34, -8), (30, 2)], t=0.4), fur, 0.55,
            kind="sphere", gloss=0.2)
    for k in range(4):
        s.line("M%s,-24 q4,10 0,20" % (-20 + k * 10), shade(fur, -0.3), 1.2, 0.5)
    s.shape(ellipse(26, -16, 13, 11), fur, 0.5, kind="sphere")
    s.fill("M17,-25 L20,-36 L27,-27 Z M29,-27 L36,-36 L38,-22 Z", fur)
    s.line("M17,-25 L20,-36 L27,-27 M29,-27 L36,-36 L38,-22", "#2a1804", 1.0)
    s.line("M22,-15 q3,2 6,0 M30,-15 q3,2 6,0", "#1a1410", 1)
    s.line("M-36,0 Q-48,-6 -38,-18", "#2a1804", 8)
    s.line("M-36,0 Q-48,-6 -38,-18", fur, 6)


def millstone(s, r, stone=STONE, lean=0.35):
    """A spare millstone leant on its edge against the wall; origin at its foot."""
    s.shadow(0, 0, r * 0.9, 6, 0.6)
    s.open(0, -r)
    s.shape(ellipse(-r * 0.16, 0, r * lean, r), shade(stone, -0.3), 0.5, kind="cyl")
    s.shape(ellipse(0, 0, r * lean, r), stone, 0.5, kind="sphere", gloss=0.2)
    for k in range(10):
        a = math.radians(k * 36)
        s.line("M%s,%s L%s,%s" % (fmt(math.cos(a) * r * lean * 0.25), fmt(math.sin(a) * r * 0.25),
                                  fmt(math.cos(a + 0.3) * r * lean * 0.92), fmt(math.sin(a + 0.3) * r * 0.92)),
               shade(stone, -0.35), 1.0, 0.6)
    s.shape(ellipse(0, 0, r * lean * 0.2, r * 0.2), "#2a2c28", 0.2, sw=1.0)
    s.close()


def peel(s, length=150, wood=PALE[3]):
    """A long-handled wooden flour shovel hanging from its hole: origin at the peg."""
    s.shape(rect(-3.5, -4, 7, length - 40, 3), wood, 0.5, kind="cyl", gloss=0.2)
    s.fill(ellipse(0, 2, 1.6, 1.6), "#1a1a16")
    s.shape(smooth([(-5, length - 46), (-20, length - 34), (-22, length), (22, length), (20, length - 34),
                    (5, length - 46)], t=0.3), wood, 0.5, rim=0.9)


def rake(s, length=150, wood=PALE[2]):
    """A wooden hay rake hanging head down from a peg; origin at the peg."""
    s.shape(rect(-3, 0, 6, length, 3), wood, 0.5, kind="cyl", gloss=0.2)
    s.shape(rect(-26, length, 52, 8, 2), wood, 0.5, kind="cyl")
    for k in range(7):
        s.line("M%s,%s v10" % (fmt(-22 + k * 7.3), fmt(length + 7)), shade(wood, -0.2), 2.2)


def peg(s, wood=PALE[2]):
    s.shape(rect(-3, -3, 10, 6, 2), wood, 0.4, sw=1.0)
    s.shape(ellipse(7, 0, 3, 3.6), shade(wood, 0.1), 0.35, sw=0.8)


def grain_heap(s, w, h, colour="#b8a878", seed=0):
    """A heap of spilled grain or flour on the boards; origin at its base centre."""
    r = random.Random(seed)
    s.shadow(0, 0, w * 0.6, 4, 0.4)
    s.shape(smooth([(-w / 2, 0), (-w * 0.3, -h * 0.6), (0, -h), (w * 0.3, -h * 0.55), (w / 2, 0)], t=0.45), colour,
            0.35, kind="sphere", gloss=0.1, sw=0.8, rim=0.6)
    for _ in range(int(w / 2)):
        x, y = r.uniform(-w * 0.6, w * 0.6), r.uniform(-2, 3)
        s.fill(ellipse(x, y, 1.2, 0.8), shade(colour, r.uniform(-0.2, 0.1)), 0.8)


def rope_coil(s, w=50, rope="#8a7a5a"):
    s.shadow(0, 0, w * 0.6, 5, 0.55)
    for k in range(4):
        s.shape(ellipse(0, -4 - k * 4, w / 2 - k * 2, w * 0.16), rope, 0.45, kind="sphere", sw=1.0, rim=0.7)
        s.add('<path d="%s" fill="none" stroke="%s" stroke-width="0.8" opacity="0.6"/>'
              % (ellipse(0, -4 - k * 4, w / 2 - k * 2 - 4, w * 0.1), shade(rope, -0.4)))
    s.fill(ellipse(0, -17, w * 0.2, w * 0.06), "#2a2418")


def sack_truck(s, wood=PALE[2]):
    """A sack barrow stood on its nose plate against the wall; origin at the plate's front edge."""
    s.shadow(0, 0, 34, 5, 0.55)
    for x in (-14, 14):
        s.shape(poly([(x - 3, 0), (x + 3, 0), (x * 0.6 + 3, -118), (x * 0.6 - 3, -118)]), wood, 0.5, kind="cyl")
    for y in (-30, -64, -98):
        s.shape(rect(-14, y, 28, 5, 1.5), shade(wood, -0.1), 0.45, sw=0.9)
    s.shape(rect(-20, -4, 40, 6, 1), IRON[2], 0.45)
    for x in (-22, 22):
        s.shape(ellipse(x, -12, 11, 12), IRON[1], 0.5, kind="sphere", gloss=0.2)
        s.shape(ellipse(x, -12, 4, 4), IRON[3], 0.4, sw=0.8)


def broom(s, handle=PALE[3], straw="#9a9070"):
    """A besom leant on a post; origin where the bristles meet the floor."""
    s.shadow(8, 0, 26, 5, 0.55)
    s.open(0, 0, -8)
    s.shape(rect(-3, -200, 6, 166, 3), handle, 0.5, kind="cyl", gloss=0.25)
    s.shape(smooth([(-6, -40), (-16, -20), (-20, 0), (20, 0), (16, -20), (6, -40)], t=0.4), straw, 0.5, kind="cyl")
    for k in range(12):
        x = -16 + k * 3
        s.line("M%s,-34 L%s,0" % (fmt(x * 0.35), fmt(x)), shade(straw, -0.4), 0.8, 0.8)
    s.line("M-7,-36 h14", "#4a4030", 2.2)
    s.close()
