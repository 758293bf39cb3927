"""Mastermind: the board, the five gem pegs with their glowing and palette-glow forms, the
feedback pins, the row highlight, the palette slot, the go button and its glow, the opened
lock shown when the code is broken."""
import math

from .. import scenery as sc
from ..kit import (BRASS, CANDLE, GEMS, OUTLINE, PARCH, VIOLET, brass_grad, filigree_corner, gem, glow, inset,
                   moulding, rivet, rod, shadow, sign, velvet)
from ..registry import picture
from ..svg import Svg, circle_d, f, poly_d, rrect_d

PEG_KINDS = ["amethyst", "sapphire", "emerald", "ruby", "topaz"]
# The "Symbols on colours" option swaps in gems engraved with these signs (the "_signs" pictures).
PEG_SIGNS = {"amethyst": "moon", "sapphire": "star", "emerald": "leaf", "ruby": "rose", "topaz": "sun"}
HOLE_X = [250 + 79 * c for c in range(5)]


def hole_y(r):
    return 100 + 44 * r


def peg(s, cx, cy, kind, r=15.5, signed=False):
    """Domed gem peg on a brass collar; signed, with its sign inlaid in gold under the shine."""
    shadow(s, circle_d(cx, cy + 1, r + 1.5), 0, 2.5, 2, 0.6)
    s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r + 2)}" fill="{brass_grad(s, cy - r, cy + r)}" stroke="{OUTLINE}" stroke-width="1.2"/>')
    hi, light, mid, dark = GEMS[kind]
    body = s.rad([(0, hi), (0.2, light), (0.62, mid), (1, dark)], cx - r * 0.35, cy - r * 0.4, r * 1.3)
    s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r - 0.5)}" fill="{body}" stroke="{OUTLINE}" stroke-width="0.9"/>')
    if signed:
        sign(s, PEG_SIGNS[kind], cx, cy + 0.5, r * 0.66, BRASS[4], OUTLINE)
    s.add(f'<ellipse cx="{f(cx - r * 0.3)}" cy="{f(cy - r * 0.42)}" rx="{f(r * 0.42)}" ry="{f(r * 0.24)}" fill="#fff" opacity="0.7" '
          f'transform="rotate(-25 {f(cx - r * 0.3)} {f(cy - r * 0.42)})"/>')
    s.add(f'<path d="M{f(cx - r * 0.6)},{f(cy + r * 0.35)} Q{f(cx)},{f(cy + r * 0.85)} {f(cx + r * 0.6)},{f(cy + r * 0.35)}" '
          f'fill="none" stroke="{light}" stroke-width="1.2" opacity="0.6"/>')


for _i, _kind in enumerate(PEG_KINDS):
    def _plain(kind=_kind, signed=False):
        s = Svg(40, 40)
        peg(s, 20, 19, kind, signed=signed)
        return s

    def _glowing(kind=_kind, signed=False):
        s = Svg(52, 52)
        light = GEMS[kind][1]
        glow(s, 26, 25, 26, 26, light, 0.75)
        s.add(f'<circle cx="26" cy="25" r="19.5" fill="none" stroke="{GEMS[kind][0]}" stroke-width="2" opacity="0.8"/>')
        peg(s, 26, 25, kind, signed=signed)
        glow(s, 21, 19, 8, 6, "#ffffff", 0.5)
        return s

    def _palette_glow(kind=_kind):
        s = Svg(80, 80)
        glow(s, 40, 40, 40, 40, GEMS[kind][1], 0.9)
        glow(s, 40, 40, 24, 24, GEMS[kind][0], 0.5)
        return s

    picture(f"Mastermind/Image/color0{_i + 1}", 40, 40)(_plain)
    picture(f"Mastermind/Image/glowcolor{_i + 1}", 52, 52)(_glowing)
    picture(f"Mastermind/Image/color0{_i + 1}_signs", 40, 40)((lambda kind=_kind: _plain(kind, True)))
    picture(f"Mastermind/Image/glowcolor{_i + 1}_signs", 52, 52)((lambda kind=_kind: _glowing(kind, True)))
    picture(f"Mastermind/Image/glow{_i + 1}", 80, 80)(_palette_glow)


def _pin(s, cx, cy, kind, signed=False):
    """A feedback pin: gold for a right gem in the right place, silver for a right gem elsewhere. Signed,
    the gold pin is a four-pointed star and the silver one a ring, so they differ by shape too."""
    if kind == "empty":
        s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="3.6" fill="#07050e" stroke="{BRASS[2]}" stroke-width="1"/>')
        s.add(f'<path d="M{f(cx - 2.4)},{f(cy + 1.6)} A3,3 0 0 0 {f(cx + 2.4)},{f(cy + 1.6)}" fill="none" stroke="{BRASS[4]}" stroke-width="0.6" opacity="0.6"/>')
        return
    hi, base, dark = (("#fffbe0", CANDLE[1], CANDLE[3]) if kind == "exact" else ("#ffffff", "#c9cde0", "#5d6284"))
    glow(s, cx, cy, 7, 7, base, 0.45)
    g = s.rad([(0, hi), (0.5, base), (1, dark)], cx - 1.5, cy - 1.5, 5.5)
    if signed and kind == "exact":
        star = [(cx + math.cos(k * math.pi / 4 - math.pi / 2) * (6.2 if k % 2 == 0 else 2.2),
                 cy + math.sin(k * math.pi / 4 - math.pi / 2) * (6.2 if k % 2 == 0 else 2.2)) for k in range(8)]
        s.add(f'<path d="{poly_d(star)}" fill="{g}" stroke="{OUTLINE}" stroke-width="0.8"/>')
        return
    if signed:
        s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="4.6" fill="{OUTLINE}"/>')
        s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="3.6" fill="none" stroke="{g}" stroke-width="2"/>')
        return
    s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="4.4" fill="{g}" stroke="{OUTLINE}" stroke-width="0.9"/>')
    s.add(f'<circle cx="{f(cx - 1.3)}" cy="{f(cy - 1.4)}" r="1.1" fill="#fff" opacity="0.85"/>')


for _n, _kind in ((1, "empty"), (2, "exact"), (3, "colour")):
    def _hint(kind=_kind, signed=False):
        s = Svg(14, 14)
        _pin(s, 7, 7, kind, signed)
        return s
    picture(f"Mastermind/Image/hint{_n}", 14, 14)(_hint)
    picture(f"Mastermind/Image/hint{_n}_signs", 14, 14)((lambda kind=_kind: _hint(kind, True)))


@picture("Mastermind/Image/arrow", 430, 44)
def arrow():
    """Highlight of the row being played: a soft candle band with chevrons at both ends."""
    s = Svg(430, 44)
    band = rrect_d(22, 6, 386, 32, 14)
    s.path(band, fill=s.lin([(0, CANDLE[1], 0), (0.08, CANDLE[1], 0.22), (0.5, CANDLE[0], 0.16), (0.92, CANDLE[1], 0.22), (1, CANDLE[1], 0)], 0, 0, 1, 0))
    s.path(band, stroke=CANDLE[1], sw=1.5, extra='opacity="0.75"')
    for sx, x in ((1, 4), (-1, 426)):
        d = poly_d([(x, 10), (x + sx * 14, 22), (x, 34), (x + sx * 5, 22)])
        s.path(d, fill=brass_grad(s, 10, 34), stroke=OUTLINE, sw=1)
        glow(s, x + sx * 8, 22, 12, 12, CANDLE[1], 0.5)
    return s


@picture("Mastermind/Image/pegblock", 54, 48)
def pegblock():
    """Palette slot: a velvet-lined cup in the brass rack."""
    s = Svg(54, 48)
    outer = rrect_d(3, 2, 48, 44, 10)
    inner = circle_d(27, 24, 17.5)
    shadow(s, outer, 0, 2, 2, 0.6)
    s.path(outer, fill=brass_grad(s, 2, 46), stroke=OUTLINE, sw=1.3)
    inset(s, inner, 9.5, 6.5, 35, 35, VIOLET[1], depth=0.9)
    for x, y in ((8, 7), (46, 7), (8, 41), (46, 41)):
        rivet(s, x, y, 1.4)
    return s


@picture("Mastermind/Image/goglow", 130, 130)
def goglow():
    s = Svg(130, 130)
    glow(s, 65, 65, 64, 64, CANDLE[1], 0.8)
    for k in range(12):
        a = k * math.pi / 6
        s.path(f"M65,65 L{f(65 + math.cos(a) * 62)},{f(65 + math.sin(a) * 62)}", stroke="#fff3c0", sw=3,
               extra=f'opacity="0.3" filter="{s.blur(2)}"')
    return s


def go_button(state):
    """Round brass seal with an engraved key-turn arrow; the "go" child of the board."""
    s = Svg(86, 86)
    off = 1 if state == "down" else 0
    cx, cy, r = 43 + off, 42 + off, 38
    outer = circle_d(cx, cy, r)
    inner = circle_d(cx, cy, r - 8)
    if state != "down":
        shadow(s, outer, 0, 3, 3, 0.65)
    dull = state == "disabled"
    velvet(s, inner, cx - r + 8, cy - r + 8, 2 * r - 16, 2 * r - 16, 611,
           tone=VIOLET if not dull else ["#0c0b0e", "#17161b", "#222027", "#2e2c33", "#3c3a41", "#4c4a52"],
           lift=1.0 if state == "over" else 0.0, pattern=False)
    moulding(s, outer, inner, cy - r, cy + r, dull=dull)
    for k in range(12):
        a = k * math.pi / 6
        rivet(s, cx + math.cos(a) * (r - 4), cy + math.sin(a) * (r - 4), 1.3, dull=dull)
    col = {"normal": BRASS[4], "over": CANDLE[0], "down": BRASS[3], "disabled": "#77726a"}[state]
    arrow_d = (f"M{f(cx - 13)},{f(cy - 12)} L{f(cx + 5)},{f(cy)} L{f(cx - 13)},{f(cy + 12)} "
               f"M{f(cx - 2)},{f(cy - 12)} L{f(cx + 16)},{f(cy)} L{f(cx - 2)},{f(cy + 12)}")
    s.path(arrow_d, stroke=OUTLINE, sw=7.5)
    s.path(arrow_d, stroke=col, sw=5)
    if state == "over":
        s.path(outer, stroke=CANDLE[1], sw=2, extra='opacity="0.85"')
    return s


for _state in ("normal", "over", "down", "disabled"):
    picture(f"Mastermind/Image/go_{_state}", 86, 86)((lambda st=_state: go_button(st)))


def _lock_medallion(s, cx, cy):
    """Round velvet seat of the padlock; the opened picture repeats it to cover the closed lock."""
    outer = circle_d(cx, cy, 44)
    inner = circle_d(cx, cy, 38)
    velvet(s, inner, cx - 38, cy - 38, 76, 76, 630, pattern=False)
    moulding(s, outer, inner, cy - 44, cy + 44)


def _lock(s, cx, cy, opened):
    """Padlock on the board's corner; opened, its shackle is sprung and a key sits in it."""
    body = rrect_d(cx - 22, cy - 8, 44, 36, 7)
    if opened:
        shackle = f"M{f(cx - 13)},{f(cy - 8)} L{f(cx - 13)},{f(cy - 22)} A13,13 0 0 1 {f(cx + 13)},{f(cy - 22)} L{f(cx + 13)},{f(cy - 30)}"
    else:
        shackle = f"M{f(cx - 13)},{f(cy - 8)} L{f(cx - 13)},{f(cy - 16)} A13,13 0 0 1 {f(cx + 13)},{f(cy - 16)} L{f(cx + 13)},{f(cy - 8)}"
    rod(s, shackle, 6, cy - 30, cy, dull=not opened)
    shadow(s, body, 0, 3, 3, 0.6)
    s.path(body, fill=brass_grad(s, cy - 8, cy + 28, dull=not opened), stroke=OUTLINE, sw=1.5)
    s.path(f"M{f(cx)},{f(cy + 2)} m-4,0 a4,4 0 1 0 8,0 a4,4 0 1 0 -8,0 M{f(cx - 2)},{f(cy + 5)} L{f(cx - 3)},{f(cy + 16)} L{f(cx + 3)},{f(cy + 16)} L{f(cx + 2)},{f(cy + 5)} Z",
           fill="#120c06")
    for x in (cx - 16, cx + 16):
        rivet(s, x, cy - 2, 1.6, dull=not opened)
        rivet(s, x, cy + 22, 1.6, dull=not opened)


@picture("Mastermind/Image/keybroken", 150, 100)
def keybroken():
    """Shown at (105, 68) once the code is broken: the lock sprung open, the key turned, a glow."""
    s = Svg(150, 100)
    glow(s, 75, 50, 74, 50, CANDLE[1], 0.6)
    _lock_medallion(s, 75, 50)
    glow(s, 75, 50, 36, 36, CANDLE[1], 0.35)
    _lock(s, 75, 52, opened=True)
    # the key turned in the keyhole, its bow to the right
    rod(s, "M75,56 L118,44", 4.5, 40, 60)
    for x in (98, 106):
        rod(s, f"M{f(x)},{f(49.5 + (106 - x) * 0.28)} L{f(x + 2)},{f(57 + (106 - x) * 0.28)}", 3.2, 44, 62)
    s.add(f'<circle cx="128" cy="41" r="10" fill="none" stroke="{OUTLINE}" stroke-width="7"/>')
    s.add(f'<circle cx="128" cy="41" r="10" fill="none" stroke="{brass_grad(s, 31, 51)}" stroke-width="4.6"/>')
    gem(s, 128, 41, 3.6, "topaz", bezel=False, lit=1.6)
    for k in range(10):
        a = k * math.pi / 5 + 0.2
        s.path(f"M{f(75 + math.cos(a) * 47)},{f(50 + math.sin(a) * 47)} L{f(75 + math.cos(a) * 58)},{f(50 + math.sin(a) * 49)}",
               stroke="#fff3c0", sw=1.6, extra='opacity="0.55"')
    return s


# -- the board ---------------------------------------------------------------

@picture("Mastermind/Image/background", 800, 600, "jpg")
def background():
    s = Svg(800, 600)
    # study table of dark wood under the board
    s.add('<rect width="800" height="600" fill="#2a1a10"/>')
    s.texture("wood", 0, 0, 800, 600, 620, dark=0.55, light=0.18, scale=2.0)
    glow(s, 400, 280, 520, 380, "#6a4a8a", 0.25)
    sc.vignette(s, 800, 600, 0.75)
    # main board: code compartment, rail, nine playing rows with feedback pins
    bx, by, bw, bh = 40, 8, 578, 518
    outer = rrect_d(bx, by, bw, bh, 16)
    inner = rrect_d(bx + 12, by + 12, bw - 24, bh - 24, 8)
    shadow(s, outer, 0, 8, 10, 0.7)
    velvet(s, inner, bx + 12, by + 12, bw - 24, bh - 24, 622)
    moulding(s, outer, inner, by, by + bh)
    # code compartment
    code = rrect_d(214, 54, 390, 38, 12)
    inset(s, code, 214, 54, 390, 38, VIOLET[0], depth=1.2)
    for x in HOLE_X:
        _hole(s, x, 73, 16)
        s.add(f'<text x="{x}" y="80" font-family="Linux Libertine O, serif" font-size="18" text-anchor="middle" '
              f'fill="{BRASS[3]}" opacity="0.45">?</text>')
    filigree_corner(s, 214, 26, 24, 1, 1, width=1.5)
    filigree_corner(s, 604, 26, 24, -1, 1, width=1.5)
    _lock_medallion(s, 105, 68)
    _lock(s, 105, 70, opened=False)
    rail = rrect_d(bx + 12, 112, bw - 24, 12, 3)
    s.path(rail, fill=brass_grad(s, 112, 124), stroke=OUTLINE, sw=1.2)
    for x in range(80, 600, 60):
        rivet(s, x, 118, 1.6)
    s.path(f"M160,128 L160,{by + bh - 14}", stroke=BRASS[2], sw=2, extra='opacity="0.8"')
    s.path(f"M161.5,128 L161.5,{by + bh - 14}", stroke="#000", sw=1, extra='opacity="0.5"')
    for r in range(1, 10):
        y = hole_y(r)
        if r % 2 == 1:
            s.add(f'<rect x="170" y="{y - 21}" width="436" height="42" rx="8" fill="#000" opacity="0.16"/>')
        for x in HOLE_X:
            _hole(s, x, y, 16.5)
        fb = rrect_d(70, y - 8, 68, 16, 8)
        inset(s, fb, 70, y - 8, 68, 16, "#0d0a18", depth=0.5)
        for k in range(5):
            _pin(s, 78 + 13 * k, y - 1, "empty")
        s.add(f'<text x="190" y="{y + 5}" font-family="Linux Libertine O, serif" font-size="14" text-anchor="middle" '
              f'fill="{BRASS[3]}" opacity="0.55">{10 - r}</text>')
    # palette rack and go seat
    rack = rrect_d(616, 150, 80, 390, 14)
    shadow(s, rack, 0, 8, 10, 0.7)
    velvet(s, rrect_d(626, 160, 60, 370, 8), 626, 160, 60, 370, 623)
    moulding(s, rack, rrect_d(626, 160, 60, 370, 8), 150, 540)
    for i in range(5):
        y = 215 + 50 * i
        s.path(f"M630,{y + 25} L682,{y + 25}", stroke=BRASS[2], sw=1, extra='opacity="0.5"')
    glow(s, 659, 484, 46, 46, "#000", 0.6)
    s.add(f'<circle cx="659" cy="484" r="41" fill="{VIOLET[0]}" stroke="{BRASS[2]}" stroke-width="2"/>')
    filigree_corner(s, 630, 164, 30, 1, 1, width=1.6)
    filigree_corner(s, 682, 164, 30, -1, 1, width=1.6)
    # reveal seat above the rack, buttons seat and legend below the board (the game draws the
    # legend's pins, plain or signed, beside its words)
    bar = rrect_d(40, 538, 720, 56, 12)
    shadow(s, bar, 0, 4, 6, 0.7)
    velvet(s, rrect_d(48, 545, 704, 42, 7), 48, 545, 704, 42, 624, pattern=False)
    moulding(s, bar, rrect_d(48, 545, 704, 42, 7), 538, 594)
    counter = rrect_d(522, 548, 68, 38, 8)
    inset(s, counter, 522, 548, 68, 38, PARCH[1], seed=625, kind="paper")
    _candle(s, 508, 567)
    return s


def _hole(s, cx, cy, r):
    d = circle_d(cx, cy, r)
    s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r + 2.5)}" fill="{brass_grad(s, cy - r, cy + r)}" stroke="{OUTLINE}" stroke-width="1"/>')
    inset(s, d, cx - r, cy - r, 2 * r, 2 * r, "#08060f", depth=0.9)


def _candle(s, cx, cy):
    """Little candle beside the hint counter."""
    s.add(f'<rect x="{f(cx - 4)}" y="{f(cy - 4)}" width="8" height="16" rx="1.5" fill="#efe4c8" stroke="{OUTLINE}" stroke-width="1"/>')
    glow(s, cx, cy - 10, 12, 14, CANDLE[1], 0.7)
    s.path(f"M{f(cx)},{f(cy - 16)} Q{f(cx + 3.5)},{f(cy - 9)} {f(cx)},{f(cy - 6)} Q{f(cx - 3.5)},{f(cy - 9)} {f(cx)},{f(cy - 16)} Z",
           fill=CANDLE[0], stroke=CANDLE[2], sw=0.6)
