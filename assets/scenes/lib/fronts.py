"""Front pieces sized to hide part of one listed object: a box, crock, jar, sack or stack of books
beside it, a cloth, chart or banner hung beside it, a board, crate, basket rim or heap of snow before
it, or a bunch of herbs hung over it.

Each is placed at the candidate's own position and measures the candidate as
drawn (cover.line), so it hides the chosen share however the object changes.
"""
import math
import random

import cover
import props
from art import ellipse, rect, poly, smooth, shade, fmt

WOOD = "#6a5038"


def _box(s, x0, x1, top, base, colour, seed):
    r = random.Random(seed)
    w = x1 - x0
    s.shadow((x0 + x1) / 2, base, w * 0.62, 4, 0.55)
    s.shape(rect(x0, top, w, base - top, 1.5), colour, 0.45, rim=0.9)
    s.shape(rect(x0 - 1.5, top - 1, w + 3, 5, 1.2), shade(colour, 0.08), 0.3, rim=0.9, sw=1.0)
    for k in range(1, max(2, int((base - top) // 12))):
        y = top + 4 + k * (base - top - 4) / max(2, int((base - top) // 12))
        s.line("M%s,%s H%s" % (fmt(x0 + 1), fmt(y + r.uniform(-1, 1)), fmt(x1 - 1)), shade(colour, -0.4), 0.9, 0.7)
    for x in (x0 + 1, x1 - 5):
        for y in (top + 4, base - 6):
            s.shape(rect(x, y, 4, 4, 0.8), "#34343a", 0.3, rim=0.4, sw=0.6)
    if w > 18:
        s.shape(rect((x0 + x1) / 2 - 3, top + 6, 6, 4, 1), "#34343a", 0.3, rim=0.4, sw=0.6)


def _books(s, x0, x1, top, base, colours, seed):
    r = random.Random(seed)
    y = base
    w = x1 - x0
    k = 0
    while y > top + 2:
        t = min(r.uniform(6, 10), y - top)
        c = colours[k % len(colours)]
        dx = r.uniform(-2, 2)
        s.shape(rect(x0 + dx, y - t, w, t, 1.5), c, 0.4, rim=0.8, sw=1.0)
        s.fill(rect(x0 + dx + 2, y - t + 1.2, w - 4, 1.2), shade(c, 0.35), 0.5)
        y -= t
        k += 1


def _folded(s, x0, x1, top, base, colours, seed):
    """Folded blankets or sacking stacked flat, soft rounded ends."""
    r = random.Random(seed)
    y = base
    k = 0
    while y > top + 2:
        t = min(r.uniform(7, 11), y - top)
        c = colours[k % len(colours)]
        dx = r.uniform(-2, 2)
        s.shape(rect(x0 + dx - 1, y - t, x1 - x0 + 2, t, t * 0.45), c, 0.45, kind="cyl", gloss=0.1, sw=1.0)
        s.line("M%s,%s H%s" % (fmt(x0 + dx + 3), fmt(y - t * 0.45), fmt(x1 + dx - 3)), shade(c, -0.35), 0.7, 0.6)
        y -= t
        k += 1


def _sack(s, x0, x1, top, base, colour, inner_left):
    """A sack slumped against the candidate: its side towards it nearly straight, the other bulging."""
    w = x1 - x0
    if inner_left:
        pts = [(x0 - 1, base), (x0 - 2, top + (base - top) * 0.4), (x0 + 2, top + 3), (x0 + w * 0.5, top - 2),
               (x1 + 3, top + (base - top) * 0.3), (x1 + 6, base - (base - top) * 0.3), (x1 + 2, base)]
    else:
        pts = [(x1 + 1, base), (x1 + 2, top + (base - top) * 0.4), (x1 - 2, top + 3), (x1 - w * 0.5, top - 2),
               (x0 - 3, top + (base - top) * 0.3), (x0 - 6, base - (base - top) * 0.3), (x0 - 2, base)]
    d = smooth(pts, t=0.4)
    s.shadow((x0 + x1) / 2, base, w * 0.7, 4, 0.55)
    s.shape(d, colour, 0.55, kind="sphere", gloss=0.12)
    cx = (x0 + x1) / 2
    s.line("M%s,%s Q%s,%s %s,%s" % (fmt(cx - w * 0.2), fmt(top + 4), fmt(cx + w * 0.1), fmt((top + base) / 2),
                                    fmt(cx - w * 0.05), fmt(base - 2)), shade(colour, -0.4), 1.2, 0.5)
    s.line("M%s,%s Q%s,%s %s,%s" % (fmt(cx + w * 0.15), fmt(top + 6), fmt(cx + w * 0.3), fmt((top + base) / 2),
                                    fmt(cx + w * 0.2), fmt(base - 3)), shade(colour, 0.25), 0.8, 0.4)
    for k in range(int(w // 5)):
        s.line("M%s,%s v%s" % (fmt(x0 + 2 + k * 5), fmt(top + 4), fmt(base - top - 8)), shade(colour, -0.2), 0.5, 0.3)


def _crock(s, x0, x1, top, base, colour, inner_left):
    """A stoneware crock whose belly reaches the edge on the candidate's side."""
    w = x1 - x0
    lip = top + 2
    body = smooth([(x0 + w * 0.12, base), (x0 - 2, base - (base - lip) * 0.35), (x0 + w * 0.06, lip + 4),
                   (x1 - w * 0.06, lip + 4), (x1 + 2, base - (base - lip) * 0.35), (x1 - w * 0.12, base)],
                  closed=False, t=0.4) + " Z"
    s.shadow((x0 + x1) / 2, base, w * 0.7, 4, 0.55)
    s.shape(body, colour, 0.55, kind="cyl", gloss=0.3)
    s.shape(ellipse((x0 + x1) / 2, lip + 3, w * 0.44, 3), shade(colour, -0.35), 0.3, rim=0.8, sw=1.0)
    s.line("M%s,%s Q%s,%s %s,%s" % (fmt(x0), fmt(lip + (base - lip) * 0.35), fmt((x0 + x1) / 2),
                                    fmt(lip + (base - lip) * 0.42), fmt(x1), fmt(lip + (base - lip) * 0.35)),
           "#2a2a34", 1.4, 0.5)


def _jar(s, x0, x1, top, base, colour, lid="#4a3a2e"):
    """A jar of preserves: dark fruit behind the glass, a cloth cap tied on."""
    w = x1 - x0
    s.shadow((x0 + x1) / 2, base, w * 0.7, 4, 0.55)
    s.fill(rect(x0 + 1.5, top + 8, w - 3, base - top - 9, w * 0.18), colour, 0.95)
    for k in range(int(w // 6)):
        s.fill(ellipse(x0 + 4 + k * 6, top + 14 + (k % 3) * 5, 2.4, 2), shade(colour, 0.2), 0.6)
    s.shape(rect(x0, top + 5, w, base - top - 5, w * 0.18), "#8a9aa4", 0.5, kind="cyl", gloss=0.3, opacity=0.45)
    s.shape(smooth([(x0 - 2, top + 9), (x0 + 1, top), (x1 - 1, top), (x1 + 2, top + 9)], closed=False, t=0.4) + " Z",
            lid, 0.45, kind="cyl", sw=1.0)
    s.line("M%s,%s H%s" % (fmt(x0 - 1), fmt(top + 7), fmt(x1 + 1)), "#8a7a5a", 1.2)
    s.shape(rect(x0 + 3, top + (base - top) * 0.5, w - 6, (base - top) * 0.22, 1), "#8a8270", 0.3, rim=0.2, sw=0.7)


def _cloth(s, x0, x1, top, base, colour, stripes=None):
    """A knitted scarf or rag hung from a peg: gathered at the top, hanging flat in soft folds."""
    w = x1 - x0
    cx = (x0 + x1) / 2
    d = poly([(cx - w * 0.3, top), (cx + w * 0.3, top), (x1, top + 8), (x1 + 1, base), (x0 - 1, base), (x0, top + 8)])
    s.shape(d, colour, 0.4, gloss=0.1)
    for k in (1, 2):
        x = x0 + k * w / 3
        s.line("M%s,%s L%s,%s" % (fmt(cx + (x - cx) * 0.4), fmt(top + 2), fmt(x), fmt(base - 1)),
               shade(colour, -0.4), 1.1, 0.55)
        s.line("M%s,%s L%s,%s" % (fmt(cx + (x - cx) * 0.4 + 1.4), fmt(top + 3), fmt(x + 1.4), fmt(base - 2)),
               shade(colour, 0.25), 0.7, 0.35)
    if stripes:
        y = top + 14
        while y < base - 6:
            s.line("M%s,%s H%s" % (fmt(x0 + 0.5), fmt(y), fmt(x1 + 0.5)), stripes, 2.4, 0.75)
            y += 13
        for k in range(int(w // 3) + 1):
            s.line("M%s,%s v6" % (fmt(x0 + k * w / max(1, int(w // 3))), fmt(base)), colour, 1.2)


def _banner(s, x0, x1, top, base, colour, emblem):
    """A narrow silk banner hung from a nail: swallowtail foot, a star worked on it in thread."""
    w = x1 - x0
    cx = (x0 + x1) / 2
    d = poly([(x0, top), (x1, top), (x1, base), (cx, base - w * 0.5), (x0, base)])
    s.shape(d, colour, 0.5, kind="cyl", gloss=0.15)
    s.line("M%s,%s H%s" % (fmt(x0 - 2), fmt(top + 1), fmt(x1 + 2)), "#2a2030", 2.6)
    s.line("M%s,%s H%s" % (fmt(x0 - 2), fmt(top + 1), fmt(x1 + 2)), "#8a7040", 1.4)
    for k, y in enumerate((top + (base - top) * 0.3, top + (base - top) * 0.62)):
        r = w * 0.3
        pts = []
        for j in range(10):
            a = -1.5708 + j * 0.6283
            rr = r if j % 2 == 0 else r * 0.45
            pts.append((cx + rr * math.cos(a), y + rr * math.sin(a)))
        s.fill(poly(pts), emblem, 0.85)


def _paper(s, x0, x1, top, base, colour, seed):
    """A sheet pinned up by its top corners, a few stars and lines drawn on it."""
    r = random.Random(seed)
    w = x1 - x0
    s.shadow((x0 + x1) / 2 + 3, (top + base) / 2 + 3, w * 0.6, (base - top) * 0.55, 0.3)
    s.shape(poly([(x0, top), (x1, top + 1), (x1 + 1, base), (x0 - 1, base - 1)]), colour, 0.3, rim=0.6, sw=1.0)
    pts = [(r.uniform(x0 + 4, x1 - 4), r.uniform(top + 5, base - 5)) for _ in range(6)]
    s.line(poly(pts[:4], closed=False), shade(colour, -0.45), 0.7, 0.7)
    for x, y in pts:
        s.fill(ellipse(x, y, 1.3, 1.3), shade(colour, -0.55))
    for x in (x0 + 3, x1 - 3):
        s.shape(ellipse(x, top + 3, 1.8, 1.8), "#8a7040", 0.3, sw=0.6)


def _rolls(s, x0, x1, top, base, colour, seed):
    """Rolled charts lying one on another, the top one's upper edge at `top`."""
    r = random.Random(seed)
    n = max(1, int(round((base - top) / 11)))
    t = (base - top) / n
    for k in range(n):
        y1 = base - k * t
        dx = r.uniform(-4, 4)
        c = shade(colour, r.uniform(-0.12, 0.06))
        s.shape(rect(x0 + dx, y1 - t, x1 - x0, t, t / 2), c, 0.45, kind="flat", gloss=0.2, sw=1.0)
        for end in (x0 + dx + t * 0.3, x1 + dx - t * 0.3):
            s.line("M%s,%s a%s,%s 0 1,0 0.1,0" % (fmt(end - t * 0.12), fmt(y1 - t / 2), fmt(t * 0.12),
                                                 fmt(t * 0.3)), shade(c, -0.4), 0.7, 0.8)
        if k % 2 == 0:
            s.shape(rect((x0 + x1) / 2 + dx - 2, y1 - t - 0.5, 4, t + 1, 1), "#5a2a3a", 0.4, sw=0.8)


def side(scene, name, key, share, where, kind, width=30, base=None, colour=WOOD, seed=0, colours=None,
         stripes=None, hang=None):
    """A box, book stack, folded cloth or hung cloth beside the candidate, its inner edge at the line
    past which `share` of the candidate lies on side `where` ("left" or "right"). It stands on `base`
    (default: the candidate's foot), or hangs from `hang`, and reaches over the candidate's height."""
    p = next(q for q in scene.pieces if q.key == key)

    def f(s):
        edge = cover.line(scene, key, share, where) - p.x
        bx0, by0, bx1, by1 = cover.box(scene, key)
        x0, x1 = (edge - width, edge) if where == "left" else (edge, edge + width)
        foot = (by1 + 1 if base is None else base) - p.y
        top = by0 - 4 - p.y
        if hang is not None:
            top = hang - p.y
            foot = by1 + 6 - p.y
        if kind == "box":
            _box(s, x0, x1, top, foot, colour, seed)
        elif kind == "books":
            _books(s, x0, x1, top, foot, colours or [colour], seed)
        elif kind == "folded":
            _folded(s, x0, x1, top, foot, colours or [colour], seed)
        elif kind == "sack":
            _sack(s, x0, x1, top, foot, colour, where == "right")
        elif kind == "crock":
            _crock(s, x0, x1, top, foot, colour, where == "right")
        elif kind == "jar":
            _jar(s, x0, x1, top, foot, colour)
        elif kind == "paper":
            _paper(s, x0, x1, top, foot, colour, seed)
        elif kind == "banner":
            _banner(s, x0, x1, top, foot, colour, stripes or "#8a7040")
        else:
            _cloth(s, x0, x1, top, foot, colour, stripes)
            if hang is not None:
                s.shape(ellipse((x0 + x1) / 2, top, 3, 3), "#4a4a4a", 0.4, sw=0.8)
    scene.scenery(name, p.x, p.y, f, reach=180)


def below(scene, name, key, share, kind, base, margin=8, colour=WOOD, seed=0, left=None, right=None):
    """A board, crate front, basket rim or heap before the candidate from `base` up to the line that
    leaves `share` of it hidden below."""
    p = next(q for q in scene.pieces if q.key == key)

    def f(s):
        top = cover.line(scene, key, share, "bottom") - p.y
        bx0, by0, bx1, by1 = cover.box(scene, key)
        x0 = (bx0 - margin if left is None else left) - p.x
        x1 = (bx1 + margin if right is None else right) - p.x
        foot = base - p.y
        w = x1 - x0
        if kind == "crate":
            s.shadow((x0 + x1) / 2, foot, w * 0.6, 5, 0.55)
            s.shape(rect(x0, top, w, foot - top), colour, 0.45, rim=0.8)
            n = max(2, int((foot - top) // 11))
            for k in range(1, n):
                s.line("M%s,%s h%s" % (fmt(x0), fmt(top + k * (foot - top) / n), fmt(w)), shade(colour, -0.5), 1.1, 0.8)
            for x in (x0 + 3, x1 - 3):
                s.line("M%s,%s V%s" % (fmt(x), fmt(top + 2), fmt(foot - 2)), shade(colour, -0.3), 1.6, 0.7)
        elif kind == "basket":
            s.shadow((x0 + x1) / 2, foot, w * 0.6, 5, 0.55)
            d = poly([(x0, top), (x1, top), (x1 - w * 0.08, foot), (x0 + w * 0.08, foot)])
            s.shape(d, colour, 0.5, kind="cyl", gloss=0.15)
            for k in range(1, 5):
                y = top + k * (foot - top) / 5
                s.line("M%s,%s H%s" % (fmt(x0 + w * 0.02 * k), fmt(y), fmt(x1 - w * 0.02 * k)), shade(colour, -0.4),
                       1.0, 0.7)
            for k in range(1, 9):
                x = x0 + k * w / 9
                s.line("M%s,%s L%s,%s" % (fmt(x), fmt(top), fmt(x0 + w / 2 + (x - x0 - w / 2) * 0.85), fmt(foot)),
                       shade(colour, -0.3), 0.8, 0.5)
            s.shape(rect(x0 - 2, top - 3, w + 4, 6, 3), shade(colour, 0.05), 0.35, rim=0.8)
        elif kind == "jar":
            _jar(s, x0, x1, top, foot, colour)
        elif kind == "rolls":
            _rolls(s, x0, x1, top, foot, colour, seed)
        elif kind == "heap":
            d = smooth([(x0 - 6, foot), (x0, top + 4), (x0 + w * 0.3, top), (x0 + w * 0.6, top + 2), (x1, top + 5),
                        (x1 + 6, foot)], closed=False, t=0.4) + " Z"
            s.shape(d, colour, 0.3, kind="sphere", gloss=0.2, outline="#56606c", sw=1.0)
        else:
            s.shape(rect(x0, top, w, foot - top, 1.5), colour, 0.45, rim=0.9)
            s.line("M%s,%s H%s" % (fmt(x0 + 3), fmt(top + 3), fmt(x1 - 3)), shade(colour, -0.35), 0.8, 0.6)
    scene.scenery(name, p.x, p.y, f, reach=180)


def over(scene, name, key, share, hang_y, colour="#5a6448", seed=0):
    """A bunch of herbs hung from a nail above the candidate, reaching down over its top `share`."""
    p = next(q for q in scene.pieces if q.key == key)

    def f(s):
        bottom = cover.line(scene, key, share, "top") - p.y
        bx0, by0, bx1, by1 = cover.box(scene, key)
        top = hang_y - p.y
        s.open((bx0 + bx1) / 2 - p.x, top)
        props.hanging_herbs(s, (bottom - top) / 0.8, colour, seed)
        s.close()
    scene.scenery(name, p.x, p.y, f, reach=180)
