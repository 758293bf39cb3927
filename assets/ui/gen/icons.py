"""Small painted emblems for card faces and rebus pictures, drawn in a box of side `z`
centred on (cx, cy): flat colour, one shading ramp lit from the upper left, warm outlines."""
import math

from .kit import BRASS, CANDLE, OUTLINE, brass_grad, gem, glow
from .svg import circle_d, f, poly_d, rrect_d


def _fill(s, d, stops, y0, y1, sw=1.4):
    s.path(d, fill=s.lin(stops, 0, y0, 0, y1, user=True), stroke=OUTLINE, sw=sw)


def moon(s, cx, cy, z, backdrop=True):
    r = z * 0.4
    if backdrop:
        sky = s.rad([(0, "#2c3a7a"), (1, "#0e1234")], cx, cy, r * 1.25)
        s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 1.2)}" fill="{sky}" stroke="{OUTLINE}" stroke-width="1.4"/>')
        s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 1.2 - 1.5)}" fill="none" stroke="{BRASS[3]}" stroke-width="1.2"/>')
        for dx, dy in ((0.55, -0.6), (0.75, 0.1), (0.45, 0.7)):
            s.add(f'<circle cx="{f(cx + dx * r)}" cy="{f(cy + dy * r)}" r="{f(max(0.6, r * 0.04))}" fill="#fff"/>')
    glow(s, cx, cy, r * 1.6, r * 1.6, "#dfe6ff", 0.45)
    # crescent: the disc less a shifted disc, kept inside the first
    d = circle_d(cx, cy, r) + " " + circle_d(cx + r * 0.5, cy - r * 0.2, r * 0.86)
    cl = s.clip(circle_d(cx, cy, r))
    s.add(f'<g clip-path="{cl}">')
    s.path(d, fill=s.lin([(0, "#ffffff"), (0.5, "#efe6c8"), (1, "#b7a77c")], 0, cy - r, 0, cy + r, user=True),
           extra='fill-rule="evenodd"')
    for dx, dy, rr in ((-0.62, -0.1, 0.12), (-0.55, 0.4, 0.08), (-0.2, 0.68, 0.07)):
        s.add(f'<circle cx="{f(cx + dx * r)}" cy="{f(cy + dy * r)}" r="{f(rr * r)}" fill="#b09c6c" opacity="0.6"/>')
    s.end()
    s.path(d, stroke=OUTLINE, sw=1.4, extra=f'fill-rule="evenodd" clip-path="{s.clip(circle_d(cx, cy, r + 1))}"')


def star(s, cx, cy, z, color=("#fffbe0", "#ffd870", "#c98a1c")):
    glow(s, cx, cy, z * 0.6, z * 0.6, color[1], 0.4)
    p = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = z * 0.42 if k % 2 == 0 else z * 0.18
        p.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    _fill(s, poly_d(p), [(0, color[0]), (0.5, color[1]), (1, color[2])], cy - z * 0.42, cy + z * 0.4)
    s.path(f"M{f(cx)},{f(cy - z * 0.36)} L{f(cx)},{f(cy)}", stroke="#fff", sw=1, extra='opacity="0.7"')


def key(s, cx, cy, z):
    k = z / 100
    d_shaft = f"M{f(cx - 34 * k)},{f(cy + 22 * k)} L{f(cx + 30 * k)},{f(cy - 30 * k)}"
    s.path(d_shaft, stroke=OUTLINE, sw=11 * k)
    s.path(d_shaft, stroke=brass_grad(s, cy - 30 * k, cy + 22 * k), sw=7 * k)
    bow = circle_d(cx - 36 * k, cy + 24 * k, 15 * k) + " " + circle_d(cx - 36 * k, cy + 24 * k, 7 * k)
    s.path(bow, fill=brass_grad(s, cy + 9 * k, cy + 39 * k), stroke=OUTLINE, sw=1.4, extra='fill-rule="evenodd"')
    bit = poly_d([(cx + 14 * k, cy - 17 * k), (cx + 26 * k, cy - 3 * k), (cx + 33 * k, cy - 9 * k), (cx + 28 * k, cy - 14 * k),
                  (cx + 33 * k, cy - 19 * k), (cx + 24 * k, cy - 27 * k)])
    s.path(bit, fill=brass_grad(s, cy - 27 * k, cy), stroke=OUTLINE, sw=1.3)
    s.path(f"M{f(cx - 26 * k)},{f(cy + 12 * k)} L{f(cx + 24 * k)},{f(cy - 28 * k)}", stroke="#fff6d0", sw=1.2 * k + 0.4, extra='opacity="0.6"')


def candle(s, cx, cy, z):
    k = z / 100
    glow(s, cx, cy - 30 * k, 34 * k, 40 * k, CANDLE[1], 0.55)
    body = rrect_d(cx - 12 * k, cy - 18 * k, 24 * k, 52 * k, 3 * k)
    _fill(s, body, [(0, "#fffaf0"), (1, "#d8c9a4")], cy - 18 * k, cy + 34 * k)
    s.path(f"M{f(cx - 12 * k)},{f(cy - 10 * k)} Q{f(cx - 14 * k)},{f(cy + 2 * k)} {f(cx - 10 * k)},{f(cy + 6 * k)}", stroke="#fffaf0", sw=4 * k)
    dish = f"M{f(cx - 26 * k)},{f(cy + 34 * k)} L{f(cx + 26 * k)},{f(cy + 34 * k)} L{f(cx + 20 * k)},{f(cy + 42 * k)} L{f(cx - 20 * k)},{f(cy + 42 * k)} Z"
    s.path(dish, fill=brass_grad(s, cy + 34 * k, cy + 42 * k), stroke=OUTLINE, sw=1.3)
    flame = (f"M{f(cx)},{f(cy - 46 * k)} Q{f(cx + 10 * k)},{f(cy - 30 * k)} {f(cx)},{f(cy - 21 * k)} "
             f"Q{f(cx - 10 * k)},{f(cy - 30 * k)} {f(cx)},{f(cy - 46 * k)} Z")
    s.path(flame, fill=s.rad([(0, "#ffffff"), (0.5, CANDLE[1]), (1, CANDLE[2])], cx, cy - 27 * k, 16 * k), stroke=CANDLE[3], sw=0.8)


def feather(s, cx, cy, z):
    k = z / 100
    vane = (f"M{f(cx - 30 * k)},{f(cy + 36 * k)} C{f(cx - 30 * k)},{f(cy - 10 * k)} {f(cx + 4 * k)},{f(cy - 40 * k)} {f(cx + 34 * k)},{f(cy - 42 * k)} "
            f"C{f(cx + 30 * k)},{f(cy - 12 * k)} {f(cx + 4 * k)},{f(cy + 20 * k)} {f(cx - 30 * k)},{f(cy + 36 * k)} Z")
    _fill(s, vane, [(0, "#f4eefc"), (0.5, "#b3a3d6"), (1, "#5e4a8e")], cy - 42 * k, cy + 36 * k)
    for t in (0.25, 0.4, 0.55, 0.7):
        x = cx - 30 * k + t * 64 * k
        y = cy + 36 * k - t * 78 * k
        s.path(f"M{f(x)},{f(y)} l{f(-12 * k)},{f(-4 * k)}", stroke="#4a3a70", sw=1, extra='opacity="0.6"')
    s.path(f"M{f(cx - 36 * k)},{f(cy + 44 * k)} C{f(cx - 10 * k)},{f(cy)} {f(cx + 10 * k)},{f(cy - 24 * k)} {f(cx + 32 * k)},{f(cy - 40 * k)}",
           stroke="#f8f0d8", sw=2 * k + 0.5)


def potion(s, cx, cy, z):
    k = z / 100
    flask = (f"M{f(cx - 8 * k)},{f(cy - 36 * k)} L{f(cx - 8 * k)},{f(cy - 14 * k)} C{f(cx - 34 * k)},{f(cy - 4 * k)} "
             f"{f(cx - 34 * k)},{f(cy + 40 * k)} {f(cx)},{f(cy + 40 * k)} C{f(cx + 34 * k)},{f(cy + 40 * k)} "
             f"{f(cx + 34 * k)},{f(cy - 4 * k)} {f(cx + 8 * k)},{f(cy - 14 * k)} L{f(cx + 8 * k)},{f(cy - 36 * k)} Z")
    s.path(flask, fill="#cfe3ff", extra='opacity="0.35"')
    liquid = (f"M{f(cx - 31 * k)},{f(cy + 12 * k)} C{f(cx - 30 * k)},{f(cy + 40 * k)} {f(cx + 30 * k)},{f(cy + 40 * k)} "
              f"{f(cx + 31 * k)},{f(cy + 12 * k)} Q{f(cx)},{f(cy + 4 * k)} {f(cx - 31 * k)},{f(cy + 12 * k)} Z")
    s.path(liquid, fill=s.rad([(0, "#f0c0ff"), (0.6, "#9a40d0"), (1, "#4a1270")], cx - 8 * k, cy + 14 * k, 34 * k))
    glow(s, cx, cy + 22 * k, 28 * k, 18 * k, "#e0a0ff", 0.4)
    s.path(flask, stroke=OUTLINE, sw=1.5)
    s.path(f"M{f(cx - 20 * k)},{f(cy)} Q{f(cx - 26 * k)},{f(cy + 14 * k)} {f(cx - 18 * k)},{f(cy + 26 * k)}", stroke="#fff", sw=2 * k, extra='opacity="0.6"')
    cork = rrect_d(cx - 10 * k, cy - 46 * k, 20 * k, 12 * k, 3 * k)
    _fill(s, cork, [(0, "#c8945a"), (1, "#6a4220")], cy - 46 * k, cy - 34 * k)


def rose(s, cx, cy, z):
    k = z / 100
    s.path(f"M{f(cx)},{f(cy + 6 * k)} C{f(cx + 4 * k)},{f(cy + 20 * k)} {f(cx - 4 * k)},{f(cy + 34 * k)} {f(cx + 2 * k)},{f(cy + 46 * k)}",
           stroke="#2f5a2a", sw=4 * k)
    leaf = f"M{f(cx + 1 * k)},{f(cy + 28 * k)} C{f(cx + 14 * k)},{f(cy + 18 * k)} {f(cx + 28 * k)},{f(cy + 22 * k)} {f(cx + 30 * k)},{f(cy + 26 * k)} C{f(cx + 20 * k)},{f(cy + 34 * k)} {f(cx + 8 * k)},{f(cy + 34 * k)} {f(cx + 1 * k)},{f(cy + 28 * k)} Z"
    _fill(s, leaf, [(0, "#7fbf6a"), (1, "#2f5a2a")], cy + 18 * k, cy + 34 * k, 1.1)
    for i, (r, op) in enumerate(((30, 1), (22, 1), (14, 1), (7, 1))):
        p = []
        n = 5 + i
        for j in range(n * 2):
            a = j * math.pi / n + i * 0.5
            rr = r * k * (1 if j % 2 == 0 else 0.78)
            p.append((cx + math.cos(a) * rr, cy - 8 * k + math.sin(a) * rr * 0.85))
        shade = ["#7a1020", "#a81c30", "#d03a4a", "#f07080"][i]
        s.path(poly_d(p), fill=shade, stroke=OUTLINE, sw=1)


def lantern(s, cx, cy, z):
    k = z / 100
    glow(s, cx, cy + 4 * k, 42 * k, 42 * k, CANDLE[2], 0.5)
    s.path(f"M{f(cx - 10 * k)},{f(cy - 36 * k)} A10,10 0 0 1 {f(cx + 10 * k)},{f(cy - 36 * k)}", stroke=OUTLINE, sw=5 * k)
    s.path(f"M{f(cx - 10 * k)},{f(cy - 36 * k)} A10,10 0 0 1 {f(cx + 10 * k)},{f(cy - 36 * k)}", stroke=BRASS[3], sw=2.6 * k)
    top = poly_d([(cx - 20 * k, cy - 20 * k), (cx, cy - 36 * k), (cx + 20 * k, cy - 20 * k)])
    s.path(top, fill=brass_grad(s, cy - 36 * k, cy - 20 * k), stroke=OUTLINE, sw=1.3)
    glass = rrect_d(cx - 16 * k, cy - 20 * k, 32 * k, 44 * k, 3 * k)
    s.path(glass, fill=s.rad([(0, "#fffbe0"), (0.5, CANDLE[1]), (1, CANDLE[3])], cx, cy, 30 * k))
    for x in (cx - 16 * k, cx, cx + 16 * k):
        s.path(f"M{f(x)},{f(cy - 20 * k)} L{f(x)},{f(cy + 24 * k)}", stroke=OUTLINE, sw=3 * k)
    base = rrect_d(cx - 22 * k, cy + 24 * k, 44 * k, 10 * k, 2 * k)
    s.path(base, fill=brass_grad(s, cy + 24 * k, cy + 34 * k), stroke=OUTLINE, sw=1.3)
    s.path(glass, stroke=OUTLINE, sw=1.4)


def hourglass(s, cx, cy, z):
    k = z / 100
    for y in (cy - 40 * k, cy + 32 * k):
        plate = rrect_d(cx - 28 * k, y, 56 * k, 8 * k, 2 * k)
        s.path(plate, fill="#5a3414", stroke=OUTLINE, sw=1.3)
    glass = (f"M{f(cx - 20 * k)},{f(cy - 32 * k)} C{f(cx - 20 * k)},{f(cy - 10 * k)} {f(cx - 4 * k)},{f(cy - 6 * k)} {f(cx - 4 * k)},{f(cy)} "
             f"C{f(cx - 4 * k)},{f(cy + 6 * k)} {f(cx - 20 * k)},{f(cy + 10 * k)} {f(cx - 20 * k)},{f(cy + 32 * k)} L{f(cx + 20 * k)},{f(cy + 32 * k)} "
             f"C{f(cx + 20 * k)},{f(cy + 10 * k)} {f(cx + 4 * k)},{f(cy + 6 * k)} {f(cx + 4 * k)},{f(cy)} C{f(cx + 4 * k)},{f(cy - 6 * k)} "
             f"{f(cx + 20 * k)},{f(cy - 10 * k)} {f(cx + 20 * k)},{f(cy - 32 * k)} Z")
    s.path(glass, fill="#dfeaff", extra='opacity="0.4"')
    sand_top = f"M{f(cx - 14 * k)},{f(cy - 16 * k)} Q{f(cx)},{f(cy - 20 * k)} {f(cx + 14 * k)},{f(cy - 16 * k)} Q{f(cx + 6 * k)},{f(cy - 6 * k)} {f(cx)},{f(cy - 2 * k)} Q{f(cx - 6 * k)},{f(cy - 6 * k)} {f(cx - 14 * k)},{f(cy - 16 * k)} Z"
    sand_bot = f"M{f(cx - 19 * k)},{f(cy + 32 * k)} Q{f(cx)},{f(cy + 12 * k)} {f(cx + 19 * k)},{f(cy + 32 * k)} Z"
    for d in (sand_top, sand_bot):
        s.path(d, fill="#e8b860")
    s.path(f"M{f(cx)},{f(cy)} L{f(cx)},{f(cy + 22 * k)}", stroke="#e8b860", sw=1.2)
    s.path(glass, stroke=OUTLINE, sw=1.4)
    for x in (cx - 26 * k, cx + 26 * k):
        s.path(f"M{f(x)},{f(cy - 32 * k)} L{f(x)},{f(cy + 32 * k)}", stroke="#5a3414", sw=4 * k)


def crown(s, cx, cy, z):
    k = z / 100
    d = poly_d([(cx - 34 * k, cy + 20 * k), (cx - 38 * k, cy - 20 * k), (cx - 18 * k, cy), (cx, cy - 30 * k),
                (cx + 18 * k, cy), (cx + 38 * k, cy - 20 * k), (cx + 34 * k, cy + 20 * k)])
    _fill(s, d, [(0, BRASS[5]), (0.4, BRASS[4]), (0.7, BRASS[2]), (1, BRASS[1])], cy - 30 * k, cy + 20 * k)
    band = rrect_d(cx - 35 * k, cy + 16 * k, 70 * k, 12 * k, 3 * k)
    s.path(band, fill=brass_grad(s, cy + 16 * k, cy + 28 * k), stroke=OUTLINE, sw=1.3)
    for x, kind in ((cx - 20 * k, "ruby"), (cx, "sapphire"), (cx + 20 * k, "emerald")):
        gem(s, x, cy + 22 * k, 3.4 * k + 0.8, kind, bezel=False)
    for x, y in ((cx - 38 * k, cy - 20 * k), (cx, cy - 30 * k), (cx + 38 * k, cy - 20 * k)):
        s.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(4.5 * k)}" fill="#fff4d8" stroke="{OUTLINE}" stroke-width="1"/>')


def eye(s, cx, cy, z):
    k = z / 100
    d = f"M{f(cx - 40 * k)},{f(cy)} Q{f(cx)},{f(cy - 34 * k)} {f(cx + 40 * k)},{f(cy)} Q{f(cx)},{f(cy + 34 * k)} {f(cx - 40 * k)},{f(cy)} Z"
    s.path(d, fill="#f6f0e0", stroke=OUTLINE, sw=1.6)
    s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(15 * k)}" fill="{s.rad([(0, "#9fd0ff"), (0.6, "#2f6ab0"), (1, "#0e2a50")], cx - 3 * k, cy - 3 * k, 16 * k)}" stroke="{OUTLINE}" stroke-width="1"/>')
    s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(6 * k)}" fill="#080410"/>')
    s.add(f'<circle cx="{f(cx - 5 * k)}" cy="{f(cy - 5 * k)}" r="{f(3 * k)}" fill="#fff"/>')
    for j in range(7):
        a = math.pi + 0.35 + j * 0.4
        x0, y0 = cx + math.cos(a) * 38 * k, cy + math.sin(a) * 22 * k - 4 * k
        s.path(f"M{f(x0)},{f(y0)} l{f(math.cos(a) * 8 * k)},{f(math.sin(a) * 10 * k)}", stroke=OUTLINE, sw=2 * k)


def sun(s, cx, cy, z):
    """The wildcard's emblem: a laughing sun."""
    k = z / 100
    glow(s, cx, cy, 50 * k, 50 * k, CANDLE[1], 0.6)
    p = []
    for j in range(32):
        a = j * math.pi / 16
        rr = (44 if j % 2 == 0 else 30) * k
        p.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    _fill(s, poly_d(p), [(0, "#fff6c0"), (0.5, CANDLE[1]), (1, CANDLE[3])], cy - 44 * k, cy + 44 * k)
    face = circle_d(cx, cy, 26 * k)
    s.path(face, fill=s.rad([(0, "#fffbe8"), (0.6, "#ffd86a"), (1, "#d08a20")], cx - 6 * k, cy - 8 * k, 30 * k), stroke=OUTLINE, sw=1.4)
    for sx in (-1, 1):
        s.path(f"M{f(cx + sx * 14 * k)},{f(cy - 4 * k)} q{f(sx * -5 * k)},{f(-6 * k)} {f(sx * -10 * k)},0", stroke=OUTLINE, sw=2 * k)
    s.path(f"M{f(cx - 12 * k)},{f(cy + 8 * k)} Q{f(cx)},{f(cy + 20 * k)} {f(cx + 12 * k)},{f(cy + 8 * k)}", stroke=OUTLINE, sw=2.2 * k)


def stone(s, cx, cy, z):
    k = z / 100
    d = (f"M{f(cx - 40 * k)},{f(cy + 26 * k)} C{f(cx - 46 * k)},{f(cy - 4 * k)} {f(cx - 26 * k)},{f(cy - 30 * k)} {f(cx - 2 * k)},{f(cy - 28 * k)} "
         f"C{f(cx + 26 * k)},{f(cy - 32 * k)} {f(cx + 46 * k)},{f(cy - 6 * k)} {f(cx + 42 * k)},{f(cy + 26 * k)} Z")
    _fill(s, d, [(0, "#c9c6cf"), (0.5, "#8c8896"), (1, "#4a4652")], cy - 30 * k, cy + 26 * k)
    s.path(f"M{f(cx - 10 * k)},{f(cy - 20 * k)} L{f(cx - 2 * k)},{f(cy - 4 * k)} L{f(cx + 12 * k)},{f(cy + 4 * k)}", stroke="#3a3642", sw=1.4)
    s.path(f"M{f(cx - 48 * k)},{f(cy + 27 * k)} L{f(cx + 48 * k)},{f(cy + 27 * k)}", stroke=OUTLINE, sw=2.4)


def goblet(s, cx, cy, z):
    k = z / 100
    cup = (f"M{f(cx - 28 * k)},{f(cy - 34 * k)} L{f(cx + 28 * k)},{f(cy - 34 * k)} C{f(cx + 28 * k)},{f(cy - 4 * k)} "
           f"{f(cx + 12 * k)},{f(cy + 4 * k)} {f(cx + 4 * k)},{f(cy + 8 * k)} L{f(cx + 4 * k)},{f(cy + 26 * k)} "
           f"L{f(cx + 22 * k)},{f(cy + 36 * k)} L{f(cx - 22 * k)},{f(cy + 36 * k)} L{f(cx - 4 * k)},{f(cy + 26 * k)} "
           f"L{f(cx - 4 * k)},{f(cy + 8 * k)} C{f(cx - 12 * k)},{f(cy + 4 * k)} {f(cx - 28 * k)},{f(cy - 4 * k)} {f(cx - 28 * k)},{f(cy - 34 * k)} Z")
    s.path(cup, fill="#dfeaff", extra='opacity="0.45"')
    wine = (f"M{f(cx - 26 * k)},{f(cy - 20 * k)} L{f(cx + 26 * k)},{f(cy - 20 * k)} C{f(cx + 24 * k)},{f(cy - 2 * k)} "
            f"{f(cx + 10 * k)},{f(cy + 4 * k)} {f(cx)},{f(cy + 5 * k)} C{f(cx - 10 * k)},{f(cy + 4 * k)} {f(cx - 24 * k)},{f(cy - 2 * k)} {f(cx - 26 * k)},{f(cy - 20 * k)} Z")
    s.path(wine, fill=s.lin([(0, "#c03050"), (1, "#500818")], 0, 0, 0, 1))
    s.path(cup, stroke=OUTLINE, sw=1.5)
    s.path(f"M{f(cx - 20 * k)},{f(cy - 30 * k)} Q{f(cx - 22 * k)},{f(cy - 12 * k)} {f(cx - 12 * k)},{f(cy - 2 * k)}", stroke="#fff", sw=2 * k, extra='opacity="0.7"')


FACES = [moon, star, key, candle, feather, potion, rose, lantern, hourglass, crown, eye, goblet]
