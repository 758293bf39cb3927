"""The game controller's controls as the help texts show them inline while a pad is in use:
the A and B buttons, Start, the right shoulder button, the d-pad and the left stick. Each is
a small brass-rimmed velvet piece in the finish of the game's own buttons, drawn at the
height of a line of text."""
import math

from ..kit import BRASS, GEMS, OUTLINE, moulding, rivet, shadow, velvet
from ..registry import picture
from ..svg import Svg, circle_d, f, poly_d, rrect_d

H = 32  # every picture's height; the text scales it to its line


def _engrave(s, d, col, w):
    """A symbol stroked in colour over a dark cut, like the icon buttons' symbols."""
    s.path(d, stroke=OUTLINE, sw=w + 2, extra='opacity="0.85"')
    s.path(d, stroke=col, sw=w)


def _round_button(seed):
    """A round face button: brass rim, velvet face, six rivets."""
    s = Svg(H, H)
    cx, cy, r = H / 2, H / 2 - 0.5, H / 2 - 2
    outer, inner = circle_d(cx, cy, r), circle_d(cx, cy, r - 3.5)
    shadow(s, outer, 0, 1.5, 1.2, 0.6)
    velvet(s, inner, cx - r + 3.5, cy - r + 3.5, 2 * (r - 3.5), 2 * (r - 3.5), seed, pattern=False)
    moulding(s, outer, inner, cy - r, cy + r)
    for k in range(6):
        a = -math.pi / 2 + k * math.pi / 3
        rivet(s, cx + math.cos(a) * (r - 1.7), cy + math.sin(a) * (r - 1.7), 0.7)
    return s, cx, cy


def _letter_a(cx, cy, k):
    return (f"M{f(cx - k * 0.8)},{f(cy + k)} L{f(cx)},{f(cy - k)} L{f(cx + k * 0.8)},{f(cy + k)} "
            f"M{f(cx - k * 0.45)},{f(cy + k * 0.3)} L{f(cx + k * 0.45)},{f(cy + k * 0.3)}")


def _letter_b(cx, cy, k):
    x0 = cx - k * 0.6
    return (f"M{f(x0)},{f(cy - k)} L{f(x0)},{f(cy + k)} L{f(cx + k * 0.2)},{f(cy + k)} "
            f"C{f(cx + k * 0.95)},{f(cy + k)} {f(cx + k * 0.95)},{f(cy)} {f(cx + k * 0.1)},{f(cy)} L{f(x0)},{f(cy)} "
            f"M{f(cx + k * 0.1)},{f(cy)} C{f(cx + k * 0.8)},{f(cy)} {f(cx + k * 0.8)},{f(cy - k)} {f(cx + k * 0.05)},{f(cy - k)} "
            f"L{f(x0)},{f(cy - k)}")


def _letter_r(x0, cy, k):
    return (f"M{f(x0)},{f(cy + k)} L{f(x0)},{f(cy - k)} L{f(x0 + k * 0.75)},{f(cy - k)} "
            f"C{f(x0 + k * 1.5)},{f(cy - k)} {f(x0 + k * 1.5)},{f(cy)} {f(x0 + k * 0.75)},{f(cy)} L{f(x0)},{f(cy)} "
            f"M{f(x0 + k * 0.6)},{f(cy)} L{f(x0 + k * 1.3)},{f(cy + k)}")


@picture("HiddenObject/UI/Pad/a", H, H)
def button_a():
    """The A button: its letter in the pad's green."""
    s, cx, cy = _round_button(601)
    _engrave(s, _letter_a(cx, cy, 7.5), GEMS["emerald"][1], 2.4)
    return s


@picture("HiddenObject/UI/Pad/b", H, H)
def button_b():
    """The B button: its letter in the pad's red."""
    s, cx, cy = _round_button(602)
    _engrave(s, _letter_b(cx, cy, 7.5), GEMS["ruby"][1], 2.4)
    return s


@picture("HiddenObject/UI/Pad/start", H, H)
def button_start():
    """Start: a small pill-shaped button with the play sign."""
    s = Svg(H, H)
    x, y, w, h = 2, 7, H - 4, 17
    outer, inner = rrect_d(x, y, w, h, h / 2), rrect_d(x + 3, y + 3, w - 6, h - 6, h / 2 - 3)
    shadow(s, outer, 0, 1.5, 1.2, 0.6)
    velvet(s, inner, x + 3, y + 3, w - 6, h - 6, 603, pattern=False)
    moulding(s, outer, inner, y, y + h)
    cx, cy = H / 2 + 0.8, y + h / 2
    tri = poly_d([(cx - 3.5, cy - 4.5), (cx + 4.5, cy), (cx - 3.5, cy + 4.5)])
    s.path(tri, fill=OUTLINE, extra='opacity="0.7" transform="translate(0.8,1)"')
    s.path(tri, fill=BRASS[4], stroke=OUTLINE, sw=0.9)
    return s


@picture("HiddenObject/UI/Pad/rb", 44, H)
def button_rb():
    """The right shoulder button, seen from above: a bumper rising to the right, marked RB."""
    w = 44
    s = Svg(w, H)
    outer = (f"M3,27 L3,15 C3,9 9,5 17,5 L30,5 C37,5 41,10 41,17 L41,27 C41,28.5 40,29 38.5,29 "
             f"L5.5,29 C4,29 3,28.5 3,27 Z")
    inner = (f"M6.5,25.8 L6.5,15.5 C6.5,11 11,8.5 17.5,8.5 L29.5,8.5 C35,8.5 37.5,12 37.5,17.5 L37.5,25.8 Z")
    shadow(s, outer, 0, 1.5, 1.2, 0.6)
    velvet(s, inner, 6.5, 8.5, 31, 17.3, 604, pattern=False)
    moulding(s, outer, inner, 5, 29)
    _engrave(s, _letter_r(12.5, 17.2, 5), BRASS[4], 1.9)
    _engrave(s, _letter_b(27.5, 17.2, 5), BRASS[4], 1.9)
    return s


@picture("HiddenObject/UI/Pad/dpad", H, H)
def dpad():
    """The d-pad: a brass-rimmed velvet cross with an arrow on each arm."""
    s = Svg(H, H)
    c, a, b = H / 2, 5.5, 14.5  # centre, half the arm's width, the arm's reach
    cross = poly_d([(c - a, c - b), (c + a, c - b), (c + a, c - a), (c + b, c - a), (c + b, c + a), (c + a, c + a),
                    (c + a, c + b), (c - a, c + b), (c - a, c + a), (c - b, c + a), (c - b, c - a), (c - a, c - a)])
    ia, ib = a - 2.6, b - 2.6
    face = poly_d([(c - ia, c - ib), (c + ia, c - ib), (c + ia, c - ia), (c + ib, c - ia), (c + ib, c + ia),
                   (c + ia, c + ia), (c + ia, c + ib), (c - ia, c + ib), (c - ia, c + ia), (c - ib, c + ia),
                   (c - ib, c - ia), (c - ia, c - ia)])
    shadow(s, cross, 0, 1.5, 1.2, 0.6)
    velvet(s, face, c - ib, c - ib, 2 * ib, 2 * ib, 605, pattern=False)
    moulding(s, cross, face, c - b, c + b)
    for k in range(4):
        ang = k * math.pi / 2
        ux, uy = math.cos(ang), math.sin(ang)
        tip = (c + ux * 12, c + uy * 12)
        base = [(c + ux * 6.8 - uy * 3.4, c + uy * 6.8 + ux * 3.4), (c + ux * 6.8 + uy * 3.4, c + uy * 6.8 - ux * 3.4)]
        s.path(poly_d([tip] + base), fill=BRASS[4], stroke=OUTLINE, sw=0.8)
    return s


@picture("HiddenObject/UI/Pad/stick", H, H)
def stick():
    """The left stick from above: a brass well round a velvet cap marked with the four ways it leans."""
    s = Svg(H, H)
    cx, cy, r = H / 2, H / 2 - 0.5, H / 2 - 2
    outer, inner = circle_d(cx, cy, r), circle_d(cx, cy, r - 3)
    shadow(s, outer, 0, 1.5, 1.2, 0.6)
    s.path(inner, fill="#120d20")
    moulding(s, outer, inner, cy - r, cy + r)
    cap = circle_d(cx, cy + 0.5, r - 6.5)
    shadow(s, cap, 0, 1.2, 1, 0.7)
    velvet(s, cap, cx - r + 6.5, cy - r + 7, 2 * (r - 6.5), 2 * (r - 6.5), 606, pattern=False)
    for k in range(4):
        ang = k * math.pi / 2
        ux, uy = math.cos(ang), math.sin(ang)
        tip = (cx + ux * (r - 7), cy + 0.5 + uy * (r - 7))
        base = [(cx + ux * 3.2 - uy * 3.2, cy + 0.5 + uy * 3.2 + ux * 3.2),
                (cx + ux * 3.2 + uy * 3.2, cy + 0.5 + uy * 3.2 - ux * 3.2)]
        s.path(poly_d([tip] + base), fill=BRASS[4], stroke=OUTLINE, sw=0.8)
    return s
