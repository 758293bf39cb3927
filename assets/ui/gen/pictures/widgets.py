"""The shared widget kit: text buttons in three widths, round icon buttons, check boxes,
radio buttons, a slider, a text field and the player-name slots, each in all its states."""
import math

from ..kit import (BRASS, CANDLE, OUTLINE, PARCH, brass_grad, gem, glow, inner_shade, inset, moulding, plaque_d,
                   rivet, shadow, velvet)
from ..registry import picture
from ..svg import Svg, circle_d, f, poly_d, rrect_d

STATES = ("normal", "over", "down", "disabled")
GREY = ["#0c0b0e", "#17161b", "#222027", "#2e2c33", "#3c3a41", "#4c4a52"]


def _face(s, d, x, y, w, h, state, seed):
    """Button face: velvet that lifts under the mouse, sinks when pressed, greys when disabled."""
    if state == "disabled":
        velvet(s, d, x, y, w, h, seed, tone=GREY, pattern=False)
        return
    velvet(s, d, x, y, w, h, seed, lift=1.0 if state == "over" else 0.0, pattern=False)
    if state == "over":
        glow(s, x + w / 2, y + h * 0.45, w * 0.45, h * 0.5, "#c4b4ff", 0.22)
    if state == "down":
        inner_shade(s, d, width=h * 0.5, blur=h * 0.12, opacity=0.8, dy=2)
    gloss = s.lin([(0, "#fff", 0.16), (0.5, "#fff", 0.02), (0.51, "#fff", 0), (1, "#fff", 0)], 0, y, 0, y + h, user=True)
    s.path(d, fill=gloss)


def text_button(w, h, state, seed):
    s = Svg(w, h)
    off = 1 if state == "down" else 0
    m = 3
    bx, by, bw, bh = m, m - 1, w - 2 * m, h - 2 * m
    point = bh * 0.42
    outer = plaque_d(bx + off, by + off, bw, bh, point, 3)
    inner = plaque_d(bx + 5 + off, by + 4.5 + off, bw - 10, bh - 9, point - 2.5, 2)
    if state not in ("down",):
        shadow(s, outer, 0, 2, 2, 0.6)
    _face(s, inner, bx + 5, by + 4.5, bw - 10, bh - 9, state, seed)
    moulding(s, outer, inner, by, by + bh, dull=state == "disabled")
    if state == "over":
        s.path(outer, stroke=CANDLE[1], sw=1.5, extra='opacity="0.8"')
    for sx in (0, 1):
        cx = bx + off + (2.2 if sx == 0 else bw - 2.2)
        gem(s, cx + (3 if sx == 0 else -3), by + off + bh / 2, max(2.2, bh * 0.075), "amethyst", bezel=False,
            lit=1.8 if state == "over" else 1.0, dull=state == "disabled")
    return s


SIZES = {"compact": (96, 38), "small": (120, 38), "medium": (180, 44), "large": (240, 52)}

for _size, (_w, _h) in SIZES.items():
    for _i, _state in enumerate(STATES):
        picture(f"HiddenObject/UI/Button/{_size}_{_state}", _w, _h)(
            (lambda w=_w, h=_h, st=_state, seed=400 + _i: text_button(w, h, st, seed)))


# -- round icon buttons ---------------------------------------------------------

def _icon(s, kind, cx, cy, r, col, dark):
    """Engraved symbol in the middle of a round button."""
    def stroke(d, w=r * 0.16):
        s.path(d, stroke=dark, sw=w + 2, extra='opacity="0.85"')
        s.path(d, stroke=col, sw=w)
    if kind == "close":
        k = r * 0.42
        stroke(f"M{f(cx - k)},{f(cy - k)} L{f(cx + k)},{f(cy + k)} M{f(cx + k)},{f(cy - k)} L{f(cx - k)},{f(cy + k)}")
    elif kind in ("next", "prev"):
        sx = 1 if kind == "next" else -1
        k = r * 0.42
        stroke(f"M{f(cx - sx * k * 0.5)},{f(cy - k)} L{f(cx + sx * k * 0.6)},{f(cy)} L{f(cx - sx * k * 0.5)},{f(cy + k)}")
    elif kind == "menu":
        k = r * 0.42
        for dy in (-k * 0.7, 0, k * 0.7):
            stroke(f"M{f(cx - k)},{f(cy + dy)} L{f(cx + k)},{f(cy + dy)}", r * 0.13)
    elif kind == "reset":
        k = r * 0.4
        a0, a1 = -0.9, 4.2
        p = [(cx + math.cos(a0 + (a1 - a0) * t / 20) * k, cy + math.sin(a0 + (a1 - a0) * t / 20) * k) for t in range(21)]
        stroke(poly_d(p, closed=False))
        ex, ey = p[0]
        tip = [(ex + r * 0.26, ey - r * 0.02), (ex - r * 0.08, ey - r * 0.3), (ex - r * 0.02, ey + r * 0.14)]
        s.path(poly_d(tip), fill=col, stroke=dark, sw=1)
    elif kind == "help":
        k = r * 0.3
        stroke(f"M{f(cx - k)},{f(cy - k * 0.9)} C{f(cx - k)},{f(cy - k * 2.1)} {f(cx + k * 1.2)},{f(cy - k * 2.1)} "
               f"{f(cx + k)},{f(cy - k * 0.7)} C{f(cx + k * 0.9)},{f(cy)} {f(cx)},{f(cy)} {f(cx)},{f(cy + k * 0.7)}")
        s.add(f'<circle cx="{f(cx)}" cy="{f(cy + k * 1.6)}" r="{f(r * 0.1)}" fill="{col}" stroke="{dark}" stroke-width="1"/>')


def icon_button(kind, state, size=48):
    s = Svg(size, size)
    off = 1 if state == "down" else 0
    cx, cy = size / 2 + off, size / 2 - 1 + off
    r = size / 2 - 3
    outer = circle_d(cx, cy, r)
    inner = circle_d(cx, cy, r - 5)
    if state != "down":
        shadow(s, outer, 0, 2, 2, 0.6)
    _face(s, inner, cx - r + 5, cy - r + 5, 2 * r - 10, 2 * r - 10, state, 450)
    moulding(s, outer, inner, cy - r, cy + r, dull=state == "disabled")
    for k in range(6):
        a = -math.pi / 2 + k * math.pi / 3
        rivet(s, cx + math.cos(a) * (r - 2.5), cy + math.sin(a) * (r - 2.5), 1.1, dull=state == "disabled")
    col = {"normal": BRASS[4], "over": CANDLE[0], "down": BRASS[3], "disabled": "#77726a"}[state]
    _icon(s, kind, cx, cy, r - 5, col, OUTLINE)
    if state == "over":
        s.path(outer, stroke=CANDLE[1], sw=1.5, extra='opacity="0.8"')
    return s


for _kind in ("close", "next", "prev", "menu", "reset", "help"):
    for _state in STATES:
        picture(f"HiddenObject/UI/Button/icon_{_kind}_{_state}", 48, 48)(
            (lambda k=_kind, st=_state: icon_button(k, st)))


# -- check box, radio, slider, text field -----------------------------------------

def checkbox(on, over):
    s = Svg(36, 36)
    outer = rrect_d(3, 2, 30, 30, 5)
    inner = rrect_d(7.5, 6.5, 21, 21, 3)
    shadow(s, outer, 0, 2, 1.8, 0.6)
    inset(s, inner, 7.5, 6.5, 21, 21, "#1c1530" if not over else "#2a2048")
    moulding(s, outer, inner, 2, 32)
    if over:
        s.path(outer, stroke=CANDLE[1], sw=1.4, extra='opacity="0.8"')
    if on:
        tick = "M9.5,17.5 C12,18.5 14,21 15.2,24.5 C18,16 22.5,10 30.5,5.5 C23.5,11.5 19.5,18 16.4,27.5 C14.5,23.8 12.5,20.5 9.5,17.5 Z"
        s.path(tick, fill="#000", extra=f'opacity="0.5" transform="translate(1,1.5)" filter="{s.blur(1)}"')
        s.path(tick, fill=brass_grad(s, 5, 28), stroke=OUTLINE, sw=1.1)
        s.path("M12,18.6 C13.5,19.6 14.6,21 15.4,22.6", stroke="#fff6d0", sw=0.8, extra='opacity="0.8"')
    return s


for _on in (False, True):
    for _over in (False, True):
        picture(f"HiddenObject/UI/Widget/checkbox_{'on' if _on else 'off'}{'_over' if _over else ''}", 36, 36)(
            (lambda on=_on, ov=_over: checkbox(on, ov)))


def radio(on, over):
    s = Svg(30, 30)
    outer = circle_d(15, 14, 12)
    inner = circle_d(15, 14, 8)
    shadow(s, outer, 0, 1.5, 1.5, 0.6)
    inset(s, inner, 7, 6, 16, 16, "#1c1530" if not over else "#2a2048")
    moulding(s, outer, inner, 2, 26)
    if over:
        s.path(outer, stroke=CANDLE[1], sw=1.3, extra='opacity="0.8"')
    if on:
        gem(s, 15, 14, 5.2, "amethyst", bezel=False, lit=1.6)
    return s


for _on in (False, True):
    for _over in (False, True):
        picture(f"HiddenObject/UI/Widget/radio_{'on' if _on else 'off'}{'_over' if _over else ''}", 30, 30)(
            (lambda on=_on, ov=_over: radio(on, ov)))


@picture("HiddenObject/UI/Widget/slider_track", 300, 26)
def slider_track():
    """Groove with brass end caps; the usable run is x 14-286 at y 13."""
    s = Svg(300, 26)
    outer = rrect_d(3, 5, 294, 16, 8)
    inner = rrect_d(8, 9, 284, 8, 4)
    shadow(s, outer, 0, 2, 1.8, 0.6)
    inset(s, inner, 8, 9, 284, 8, "#120e20", depth=0.6)
    moulding(s, outer, inner, 5, 21)
    for k in range(11):
        x = 14 + k * 27.2
        s.path(f"M{f(x)},{f(3.5 if k % 5 == 0 else 5.5)} L{f(x)},{f(5)}", stroke=BRASS[4], sw=1)
    for cx in (8, 292):
        gem(s, cx, 13, 3.2, "amethyst", bezel=False)
    return s


@picture("HiddenObject/UI/Widget/slider_fill", 284, 8)
def slider_fill():
    """Optional candle-gold fill for the groove, to be drawn cut to the value."""
    s = Svg(284, 8)
    d = rrect_d(0, 0, 284, 8, 4)
    s.path(d, fill=s.lin([(0, CANDLE[3]), (0.6, CANDLE[2]), (1, CANDLE[1])], 0, 0, 1, 0))
    s.path(d, fill=s.lin([(0, "#fff", 0.5), (0.5, "#fff", 0), (1, "#000", 0.3)], 0, 0, 0, 1))
    return s


def slider_thumb(over):
    s = Svg(30, 40)
    d = "M15,2 L26,10 L26,28 L15,38 L4,28 L4,10 Z"
    shadow(s, d, 0, 2, 1.8, 0.65)
    s.path(d, fill=brass_grad(s, 2, 38), stroke=OUTLINE, sw=1.4)
    s.path("M15,4.5 L23.5,10.8 L23.5,27 L15,35 L6.5,27 L6.5,10.8 Z", fill="none", stroke="#fff6d0", sw=0.8, extra='opacity="0.5"')
    gem(s, 15, 19, 5.5, "amethyst", bezel=False, lit=1.8 if over else 1.0)
    if over:
        s.path(d, stroke=CANDLE[1], sw=1.3, extra='opacity="0.85"')
    return s


picture("HiddenObject/UI/Widget/slider_thumb", 30, 40)(lambda: slider_thumb(False))
picture("HiddenObject/UI/Widget/slider_thumb_over", 30, 40)(lambda: slider_thumb(True))


def textfield(focus):
    s = Svg(320, 46)
    outer = rrect_d(3, 3, 314, 38, 7)
    inner = rrect_d(8, 8, 304, 28, 4)
    shadow(s, outer, 0, 2, 2, 0.6)
    inset(s, inner, 8, 8, 304, 28, PARCH[0], seed=470, kind="paper", depth=0.8)
    moulding(s, outer, inner, 3, 41)
    if focus:
        s.path(outer, stroke=CANDLE[1], sw=1.5, extra='opacity="0.85"')
    return s


picture("HiddenObject/UI/Widget/textfield", 320, 46)(lambda: textfield(False))
picture("HiddenObject/UI/Widget/textfield_focus", 320, 46)(lambda: textfield(True))


def name_slot(state):
    """Player-name radio slot: a long plaque with a gem that lights when chosen."""
    s = Svg(300, 38)
    outer = rrect_d(3, 2, 294, 32, 6)
    inner = rrect_d(7, 6, 286, 24, 4)
    if state == "on":
        shadow(s, outer, 0, 2, 2, 0.6)
        velvet(s, inner, 7, 6, 286, 24, 480, lift=1.0, pattern=False)
        glow(s, 150, 18, 150, 14, CANDLE[1], 0.18)
    else:
        shadow(s, outer, 0, 2, 2, 0.45)
        velvet(s, inner, 7, 6, 286, 24, 480, lift=0.0, pattern=False)
        if state == "over":
            glow(s, 150, 18, 150, 14, "#c4b4ff", 0.18)
    moulding(s, outer, inner, 2, 34)
    gem(s, 22, 18, 6, "topaz" if state == "on" else "amethyst", bezel=False, lit=1.8 if state == "on" else 1.0,
        dull=state == "off")
    if state != "off":
        s.path(outer, stroke=CANDLE[1], sw=1.3, extra=f'opacity="{0.9 if state == "on" else 0.6}"')
    return s


for _state in ("off", "over", "on"):
    picture(f"HiddenObject/UI/Widget/nameslot_{_state}", 300, 38)((lambda st=_state: name_slot(st)))
