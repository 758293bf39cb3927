"""Umbravale's interface look: brass mouldings, violet velvet, parchment, gems and filigree.

Every component draws into an Svg at the given place, so pictures are assembled from the
same pieces and share one light (from the upper left) and one palette."""
import math

from .svg import circle_d, f, poly_d, rrect_d, spiral_d

OUTLINE = "#241405"
BRASS = ["#3a250b", "#6b4a19", "#9c7330", "#c9a04f", "#ecd08a", "#fff3c4"]
VIOLET = ["#0c0918", "#161127", "#221a3c", "#322655", "#483776", "#6a58a4"]
INDIGO = ["#0a0d1c", "#121a33", "#1c2950", "#2c3d70", "#42598f"]
PARCH = ["#f4ead0", "#e7d8b1", "#d3bd8c", "#b09266", "#75593a", "#4a3522"]
CANDLE = ["#fff6d0", "#ffd98a", "#f2a93c", "#c26a1a"]
BLUEGREY = "#80a6b8"
PARCHMENT_TEXT = "#ccc6b7"

GEMS = {
    "amethyst": ("#f1dcff", "#a070e0", "#5a2a9a", "#250c48"),
    "sapphire": ("#dcefff", "#5f9be6", "#1f4f9e", "#0a1e48"),
    "emerald": ("#e0ffe6", "#4fcf85", "#15794a", "#06361f"),
    "ruby": ("#ffe0e0", "#ef5a6a", "#a01a30", "#470812"),
    "topaz": ("#fff4d0", "#ffc85a", "#c2781a", "#5a2c06"),
    "moon": ("#ffffff", "#dfe6f4", "#8f9cbc", "#3c4666"),
}


def brass_grad(s, y0, y1, dull=False):
    """Vertical metal ramp with one sharp highlight band, lit from above."""
    if dull:
        return s.lin([(0, "#b9b2a4"), (0.2, "#8f877a"), (0.5, "#5d574e"), (0.56, "#79726a"),
                      (1, "#2e2a26")], 0, y0, 0, y1, user=True)
    return s.lin([(0, BRASS[5]), (0.12, BRASS[4]), (0.38, BRASS[2]), (0.5, BRASS[1]),
                  (0.56, BRASS[3]), (0.8, BRASS[2]), (1, BRASS[0])], 0, y0, 0, y1, user=True)


def shadow(s, d, dx=0, dy=4, blur=6, opacity=0.55, color="#000"):
    s.path(d, fill=color, extra=f'opacity="{f(opacity)}" transform="translate({f(dx)},{f(dy)})" '
                                 f'filter="{s.blur(blur)}"')


def glow(s, cx, cy, rx, ry, color, opacity=0.8):
    g = s.rad([(0, color, opacity), (0.45, color, opacity * 0.45), (1, color, 0)], 0.5, 0.5, 0.5, user=False)
    s.add(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{g}"/>')


def inner_shade(s, d, width=10, blur=5, opacity=0.6, color="#000", dy=0):
    """Soft darkening along the inside of a closed shape (inner shadow)."""
    cl = s.clip(d)
    s.add(f'<g clip-path="{cl}"><path d="{d}" fill="none" stroke="{color}" stroke-width="{f(width)}" '
          f'opacity="{f(opacity)}" transform="translate(0,{f(dy)})" filter="{s.blur(blur)}"/></g>')


def moulding(s, outer, inner, y0, y1, dull=False, ridge=True):
    """A brass frame between two closed paths: metal ramp, inner bevel, dark edges, rim light."""
    ring = outer + " " + inner
    s.path(ring, fill=brass_grad(s, y0, y1, dull), extra='fill-rule="evenodd"')
    if ridge:
        rev = s.lin([(0, "#000", 0.35), (0.5, "#000", 0.0), (1, "#fff", 0.18)], 0, y0, 0, y1, user=True)
        cl = s.clip(ring, "evenodd")
        s.add(f'<g clip-path="{cl}"><path d="{inner}" fill="none" stroke="{rev}" stroke-width="5"/></g>')
    hl = s.lin([(0, "#fff8dc", 0.85), (0.5, "#fff8dc", 0.15), (1, "#fff8dc", 0)], 0, y0, 0, y1, user=True)
    cl = s.clip(outer)
    s.add(f'<g clip-path="{cl}"><path d="{outer}" fill="none" stroke="{hl}" stroke-width="2.4"/></g>')
    s.path(outer, stroke=OUTLINE, sw=1.6)
    s.path(inner, stroke=OUTLINE, sw=1.3)


def rod(s, d, width, y0, y1, dull=False):
    """A stroked brass line with outline and a centre sheen: filigree, handles, rims."""
    s.path(d, stroke=OUTLINE, sw=width + 2.2)
    s.path(d, stroke=brass_grad(s, y0, y1, dull), sw=width)
    s.path(d, stroke="#fff6d0", sw=max(0.6, width * 0.28), extra='opacity="0.55"')


def rivet(s, cx, cy, r=3.0, dull=False):
    g = s.rad([(0, "#fff6d0" if not dull else "#dedad2"), (0.35, BRASS[3] if not dull else "#8d867b"),
               (1, BRASS[0] if not dull else "#3a3631")], cx - r * 0.35, cy - r * 0.4, r * 1.3)
    s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r + 0.8)}" fill="{OUTLINE}" opacity="0.8"/>')
    s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{g}"/>')


def gem(s, cx, cy, r, kind="amethyst", bezel=True, lit=1.0, prongs=4, dull=False):
    """Faceted round gem in a brass bezel. lit > 1 brightens it (hover and lit states)."""
    hi, light, mid, dark = GEMS[kind]
    if dull:
        hi, light, mid, dark = "#e8e4dc", "#9d978d", "#5e5951", "#2a2724"
    if bezel:
        s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 1.32)}" fill="{OUTLINE}"/>')
        s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 1.25)}" fill="{brass_grad(s, cy - r * 1.3, cy + r * 1.3, dull)}"/>')
        for k in range(prongs):
            a = math.pi / 4 + k * 2 * math.pi / prongs
            px, py = cx + math.cos(a) * r * 1.02, cy + math.sin(a) * r * 1.02
            s.add(f'<circle cx="{f(px)}" cy="{f(py)}" r="{f(r * 0.2)}" fill="{BRASS[4] if not dull else "#aaa397"}" '
                  f'stroke="{OUTLINE}" stroke-width="0.8"/>')
    body = s.rad([(0, hi), (0.25, light), (0.65, mid), (1, dark)], cx - r * 0.3, cy - r * 0.35, r * 1.25)
    s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{body}" stroke="{OUTLINE}" stroke-width="1"/>')
    # table and crown facets
    n = 8
    inner = [(cx + math.cos(2 * math.pi * k / n) * r * 0.5, cy + math.sin(2 * math.pi * k / n) * r * 0.5) for k in range(n)]
    outer = [(cx + math.cos(2 * math.pi * (k + 0.5) / n) * r * 0.97, cy + math.sin(2 * math.pi * (k + 0.5) / n) * r * 0.97) for k in range(n)]
    for k in range(n):
        tri = [inner[k], outer[k], inner[(k + 1) % n]]
        shade = "#fff" if k in (4, 5, 6) else "#000"
        op = 0.22 if shade == "#fff" else 0.16 + 0.04 * (k % 2)
        s.add(f'<polygon points="{" ".join(f"{f(x)},{f(y)}" for x, y in tri)}" fill="{shade}" opacity="{f(op)}"/>')
    s.add(f'<polygon points="{" ".join(f"{f(x)},{f(y)}" for x, y in inner)}" fill="{light}" opacity="0.35" '
          f'stroke="#fff" stroke-opacity="0.25" stroke-width="0.6"/>')
    s.add(f'<ellipse cx="{f(cx - r * 0.32)}" cy="{f(cy - r * 0.4)}" rx="{f(r * 0.32)}" ry="{f(r * 0.18)}" '
          f'fill="#fff" opacity="{f(min(1, 0.75 * lit))}" transform="rotate(-30 {f(cx - r * 0.32)} {f(cy - r * 0.4)})"/>')
    s.add(f'<circle cx="{f(cx + r * 0.38)}" cy="{f(cy + r * 0.42)}" r="{f(r * 0.08)}" fill="#fff" opacity="0.5"/>')
    if lit > 1:
        glow(s, cx, cy, r * 1.8, r * 1.8, light, min(0.9, 0.35 * lit))


def filigree_corner(s, x, y, size, sx=1, sy=1, width=2.6, dull=False, gem_kind=None):
    """Scrollwork for the corner at (x, y); sx, sy = +1/-1 choose which way it opens."""
    g = f'transform="translate({f(x)},{f(y)}) scale({sx},{sy})"'
    s.add(f"<g {g}>")
    z = size
    # scroll along the top edge, curling inward
    top = (f"M{f(0.1 * z)},{f(0.12 * z)} C{f(0.3 * z)},{f(0.05 * z)} {f(0.5 * z)},{f(0.06 * z)} {f(0.66 * z)},{f(0.1 * z)} "
           + spiral_d(0.7 * z, 0.24 * z, 0.14 * z, 0.035 * z, -math.pi / 2 - 0.3, 1.15).replace("M", "L", 1))
    left = (f"M{f(0.12 * z)},{f(0.1 * z)} C{f(0.05 * z)},{f(0.3 * z)} {f(0.06 * z)},{f(0.5 * z)} {f(0.1 * z)},{f(0.66 * z)} "
            + spiral_d(0.24 * z, 0.7 * z, 0.14 * z, 0.035 * z, math.pi + 0.3, -1.15).replace("M", "L", 1))
    inner_t = f"M{f(0.22 * z)},{f(0.16 * z)} C{f(0.34 * z)},{f(0.2 * z)} {f(0.4 * z)},{f(0.28 * z)} {f(0.38 * z)},{f(0.36 * z)}"
    inner_l = f"M{f(0.16 * z)},{f(0.22 * z)} C{f(0.2 * z)},{f(0.34 * z)} {f(0.28 * z)},{f(0.4 * z)} {f(0.36 * z)},{f(0.38 * z)}"
    for d in (top, left):
        rod(s, d, width, 0, z, dull)
    for d in (inner_t, inner_l):
        rod(s, d, width * 0.7, 0, z, dull)
    leaf = (f"M{f(0.08 * z)},{f(0.08 * z)} C{f(0.3 * z)},{f(0.16 * z)} {f(0.44 * z)},{f(0.3 * z)} {f(0.5 * z)},{f(0.5 * z)} "
            f"C{f(0.3 * z)},{f(0.44 * z)} {f(0.16 * z)},{f(0.3 * z)} {f(0.08 * z)},{f(0.08 * z)} Z")
    s.path(leaf, fill=brass_grad(s, 0, z * 0.5, dull), stroke=OUTLINE, sw=1.2)
    s.path(f"M{f(0.12 * z)},{f(0.12 * z)} L{f(0.42 * z)},{f(0.42 * z)}", stroke="#fff6d0", sw=0.8, extra='opacity="0.5"')
    s.end()
    if gem_kind:
        gem(s, x + sx * 0.5 * z, y + sy * 0.5 * z, z * 0.085, gem_kind, bezel=True, prongs=4, dull=dull)


def velvet(s, d, x, y, w, h, seed, tone=VIOLET, lift=0.0, pattern=True, shade=True):
    """Deep violet velvet fill of a closed shape: soft centre light, nap texture, faint damask."""
    light = tone[4] if lift <= 0 else tone[5]
    g = s.rad([(0, light), (0.55, tone[3]), (1, tone[1])], x + w * 0.45, y + h * 0.35, max(w, h) * 0.75)
    s.path(d, fill=g)
    s.texture("velvet", x, y, w, h, seed, dark=0.35, light=0.12, clip=d, scale=1.5,
              dark_rgb=(5, 2, 15), light_rgb=(190, 170, 255))
    if pattern:
        damask(s, d, x, y, w, h)
    if lift > 0:
        glow(s, x + w / 2, y + h / 2, w * 0.55, h * 0.6, CANDLE[1], 0.22 * lift)
    if shade:
        inner_shade(s, d, width=max(8, min(w, h) * 0.18), blur=max(3, min(w, h) * 0.07), opacity=0.75)


def damask(s, d, x, y, w, h, color="#c9b6ff", opacity=0.07, cell=28):
    """Faint repeating fleur lattice, clipped to the shape."""
    pid = s.uid("p")
    c = cell
    motif = (f'<path d="M{f(c / 2)},{f(c * 0.15)} C{f(c * 0.62)},{f(c * 0.35)} {f(c * 0.62)},{f(c * 0.45)} {f(c / 2)},{f(c * 0.6)} '
             f'C{f(c * 0.38)},{f(c * 0.45)} {f(c * 0.38)},{f(c * 0.35)} {f(c / 2)},{f(c * 0.15)} Z" fill="{color}"/>'
             f'<path d="M0,0 L{f(c)},{f(c)} M{f(c)},0 L0,{f(c)}" stroke="{color}" stroke-width="0.6" opacity="0.6"/>'
             f'<circle cx="{f(c / 2)}" cy="{f(c * 0.78)}" r="{f(c * 0.05)}" fill="{color}"/>')
    s.defs.append(f'<pattern id="{pid}" width="{f(c)}" height="{f(c)}" patternUnits="userSpaceOnUse" '
                  f'x="{f(x)}" y="{f(y)}">{motif}</pattern>')
    s.path(d, fill=f"url(#{pid})", extra=f'opacity="{f(opacity)}"')


def parchment(s, d, x, y, w, h, seed, burn=0.55, tone=PARCH):
    """Parchment fill: warm paper ramp, fibres and blotches, burnt edges."""
    g = s.rad([(0, tone[0]), (0.6, tone[1]), (1, tone[2])], x + w * 0.45, y + h * 0.4, max(w, h) * 0.75)
    s.path(d, fill=g)
    s.texture("paper", x, y, w, h, seed, dark=0.28, light=0.3, clip=d, dark_rgb=(90, 55, 20), light_rgb=(255, 250, 235))
    if burn > 0:
        inner_shade(s, d, width=max(6, min(w, h) * 0.16), blur=max(3, min(w, h) * 0.06), opacity=burn, color="#5a3510")


def inset(s, d, x, y, w, h, fill, seed=None, depth=1.0, kind="flat"):
    """A recessed field: shaded top edge, lit bottom lip. kind 'paper' lays paper texture."""
    s.path(d, fill=fill)
    if kind == "paper" and seed is not None:
        s.texture("paper", x, y, w, h, seed, dark=0.25, light=0.25, clip=d, dark_rgb=(90, 55, 20))
    inner_shade(s, d, width=6 * depth, blur=2.5 * depth, opacity=0.7, dy=2.5 * depth)
    lip = s.lin([(0, "#fff", 0), (0.7, "#fff", 0), (1, "#fff4d0", 0.45)], 0, y, 0, y + h, user=True)
    s.path(d, stroke=lip, sw=1.6)
    s.path(d, stroke=OUTLINE, sw=1.2, extra='opacity="0.9"')


def plaque_points(x, y, w, h, point):
    """Lozenge-ended plaque: a long hexagon whose ends come to a point."""
    return [(x, y + h / 2), (x + point, y), (x + w - point, y), (x + w, y + h / 2), (x + w - point, y + h), (x + point, y + h)]


def plaque_d(x, y, w, h, point, round_=2.5):
    """The plaque outline with slightly rounded joins (drawn as quadratic corners)."""
    p = plaque_points(x, y, w, h, point)
    out = []
    n = len(p)
    for i in range(n):
        a, b, c = p[i - 1], p[i], p[(i + 1) % n]
        la = math.hypot(b[0] - a[0], b[1] - a[1])
        lc = math.hypot(c[0] - b[0], c[1] - b[1])
        ra = min(round_, la / 2) / la
        rc = min(round_, lc / 2) / lc
        p1 = (b[0] + (a[0] - b[0]) * ra, b[1] + (a[1] - b[1]) * ra)
        p2 = (b[0] + (c[0] - b[0]) * rc, b[1] + (c[1] - b[1]) * rc)
        out.append(("L" if out else "M") + f"{f(p1[0])},{f(p1[1])} Q{f(b[0])},{f(b[1])} {f(p2[0])},{f(p2[1])}")
    return " ".join(out) + " Z"


def brass_plate(s, d, y0, y1, dull=False):
    """A solid brass plate with a soft sheen (button holders, tabs)."""
    s.path(d, fill=brass_grad(s, y0, y1, dull), stroke=OUTLINE, sw=1.5)
    sheen = s.lin([(0, "#fff", 0.35), (0.45, "#fff", 0.05), (1, "#000", 0.25)], 0, y0, 0, y1, user=True)
    s.path(d, fill=sheen)


def moon(s, cx, cy, r, phase=0.35, color="#f3ecd6", glow_color="#cfd8ff", glow_r=3.0, glow_op=0.35):
    """A moon with halo; phase > 0 cuts a crescent (the shadow disc shifted by phase x 2.2 radii)."""
    glow(s, cx, cy, r * glow_r, r * glow_r, glow_color, glow_op)
    disc = circle_d(cx, cy, r)
    if phase:
        disc += " " + circle_d(cx + r * phase * 2.2, cy - r * phase * 0.6, r * 1.02)
    cl = s.clip(disc, "evenodd")
    g = s.rad([(0, "#ffffff"), (0.6, color), (1, "#b9b09a")], cx - r * 0.3, cy - r * 0.3, r * 1.2)
    s.add(f'<g clip-path="{cl}"><circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{g}"/></g>')
    cl2 = s.clip(disc, "evenodd")
    s.add(f'<g clip-path="{cl2}">')
    s.texture("noise", cx - r, cy - r, 2 * r, 2 * r, 77, dark=0.25, light=0.1, dark_rgb=(80, 80, 110))
    s.end()


def header_plaque(s, cx, cy, w, h, seed, dull=False):
    """Lozenge nameplate that sits across a panel's top edge; its velvet face takes a title."""
    x, y = cx - w / 2, cy - h / 2
    outer = plaque_d(x, y, w, h, h * 0.5, 3)
    inner = plaque_d(x + 6, y + 5, w - 12, h - 10, (h - 10) * 0.5, 2)
    shadow(s, outer, 0, 3, 4, 0.6)
    velvet(s, inner, x, y, w, h, seed, pattern=False)
    moulding(s, outer, inner, y, y + h, dull)
    for sx in (-1, 1):
        rivet(s, cx + sx * (w / 2 - h * 0.42), cy, 2.6, dull)


def frame_panel(s, x, y, w, h, seed, r=18, t=11, interior="velvet", corners=True, corner_size=62,
                header=None, rivets=True, gems="amethyst", drop=True, tone=VIOLET, medallion=True):
    """The game's standard framed panel: drop shadow, brass moulding, velvet or parchment face,
    a fine gold inner line, filigree in the corners and an optional header plaque (width)."""
    outer = rrect_d(x, y, w, h, r)
    inner = rrect_d(x + t, y + t, w - 2 * t, h - 2 * t, max(2, r - t))
    if drop:
        shadow(s, outer, 0, 6, 8, 0.6)
    if interior == "velvet":
        velvet(s, inner, x + t, y + t, w - 2 * t, h - 2 * t, seed, tone=tone)
        line_col, line_op = BRASS[3], 0.55
    else:
        parchment(s, inner, x + t, y + t, w - 2 * t, h - 2 * t, seed)
        line_col, line_op = "#7a5a30", 0.55
    fine = rrect_d(x + t + 7, y + t + 7, w - 2 * t - 14, h - 2 * t - 14, max(2, r - t - 4))
    s.path(fine, stroke=line_col, sw=1.2, extra=f'opacity="{f(line_op)}"')
    moulding(s, outer, inner, y, y + h)
    if rivets:
        step = 70
        n = max(1, int((w - 2 * r - 80) / step))
        for k in range(n + 1):
            px = x + r + 40 + k * (w - 2 * r - 80) / max(1, n)
            for py in (y + t / 2, y + h - t / 2):
                if header and abs(px - (x + w / 2)) < header / 2 + 8 and py < y + h / 2:
                    continue
                rivet(s, px, py, 1.8)
    if corners:
        c = corner_size
        for cx, cy, sx, sy in ((x + t + 2, y + t + 2, 1, 1), (x + w - t - 2, y + t + 2, -1, 1),
                               (x + t + 2, y + h - t - 2, 1, -1), (x + w - t - 2, y + h - t - 2, -1, -1)):
            filigree_corner(s, cx, cy, c, sx, sy, width=2.2)
        for cx, cy in ((x + t / 2 + 1, y + t / 2 + 1), (x + w - t / 2 - 1, y + t / 2 + 1),
                       (x + t / 2 + 1, y + h - t / 2 - 1), (x + w - t / 2 - 1, y + h - t / 2 - 1)):
            gem(s, cx, cy, t * 0.42, gems, bezel=True, prongs=4)
    if medallion and w > 300:
        bottom_medallion(s, x + w / 2, y + h - t / 2, gems)
    if header:
        header_plaque(s, x + w / 2, y + t / 2 + 2, header, 46, seed + 11)
    return inner


def bottom_medallion(s, cx, cy, kind="amethyst"):
    """Small winged gem setting that sits on a frame's bottom rail."""
    for sx in (-1, 1):
        wing = (f"M{f(cx)},{f(cy - 7)} C{f(cx + sx * 16)},{f(cy - 12)} {f(cx + sx * 30)},{f(cy - 6)} {f(cx + sx * 38)},{f(cy)} "
                f"C{f(cx + sx * 30)},{f(cy + 6)} {f(cx + sx * 16)},{f(cy + 12)} {f(cx)},{f(cy + 7)} Z")
        s.path(wing, fill=brass_grad(s, cy - 12, cy + 12), stroke=OUTLINE, sw=1.2)
        s.path(f"M{f(cx + sx * 8)},{f(cy)} L{f(cx + sx * 34)},{f(cy)}", stroke=OUTLINE, sw=0.8, extra='opacity="0.6"')
    gem(s, cx, cy, 7, kind)


def sign(s, kind, cx, cy, r, col, dark):
    """An engraved sign inlaid in a gem: "moon", "star", "sun", "leaf" or "rose", r its half-size.
    The signs tell the gems apart by shape for players who cannot tell them by colour."""
    if kind == "moon":
        d = (f"M{f(cx + r * 0.2)},{f(cy - r)} A{f(r)},{f(r)} 0 1 0 {f(cx + r * 0.2)},{f(cy + r)} "
             f"A{f(r * 1.25)},{f(r * 1.25)} 0 0 1 {f(cx + r * 0.2)},{f(cy - r)} Z")
    elif kind == "star":
        p = []
        for k in range(16):
            a = -math.pi / 2 + k * math.pi / 8
            rr = r if k % 4 == 0 else (r * 0.55 if k % 2 == 0 else r * 0.28)
            p.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
        d = poly_d(p)
    elif kind == "sun":
        p = []
        for k in range(24):
            a = k * math.pi / 12
            rr = r if k % 2 == 0 else r * 0.7
            p.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
        d = poly_d(p) + " " + circle_d(cx, cy, r * 0.42)
    elif kind == "leaf":
        d = (f"M{f(cx - r * 0.8)},{f(cy + r * 0.8)} C{f(cx - r * 0.9)},{f(cy - r * 0.3)} {f(cx - r * 0.1)},{f(cy - r)} "
             f"{f(cx + r * 0.9)},{f(cy - r * 0.9)} C{f(cx + r)},{f(cy + r * 0.1)} {f(cx + r * 0.2)},{f(cy + r * 0.9)} "
             f"{f(cx - r * 0.8)},{f(cy + r * 0.8)} Z M{f(cx - r * 0.55)},{f(cy + r * 0.55)} L{f(cx + r * 0.55)},{f(cy - r * 0.55)} "
             f"L{f(cx + r * 0.45)},{f(cy - r * 0.62)} L{f(cx - r * 0.62)},{f(cy + r * 0.45)} Z")
    else:
        d = ""
        for k in range(5):
            a = -math.pi / 2 + k * 2 * math.pi / 5
            px, py = cx + math.cos(a) * r * 0.5, cy + math.sin(a) * r * 0.5
            d += circle_d(px, py, r * 0.45) + " "
        d += circle_d(cx, cy, r * 0.3)
    s.path(d, fill=dark, extra='opacity="0.7" transform="translate(1.5,2)"')
    s.path(d, fill=col, stroke=dark, sw=1.2, extra='fill-rule="evenodd"')
