"""Pictures of the hidden-object scene shell: cursors, fader, pause overlay and dialogs,
the object-list frame, the hint button, the strike mark and the message panel."""
import math

from ..kit import (BRASS, CANDLE, OUTLINE, PARCH, VIOLET, brass_grad, filigree_corner, frame_panel, gem, glow,
                   inner_shade, inset, moulding, parchment, plaque_d, rivet, shadow, velvet)
from ..registry import picture
from ..svg import Svg, circle_d, f, poly_d, rrect_d


# -- cursors -----------------------------------------------------------------

ARROW = [(1, 1), (1, 23.5), (6.6, 18.4), (10.6, 27.6), (14.4, 26), (10.4, 17), (17.8, 17)]


def _arrow(s):
    d = poly_d(ARROW)
    shadow(s, d, 1.5, 2, 1.2, 0.55)
    s.path(d, fill=s.lin([(0, BRASS[5]), (0.35, BRASS[4]), (0.7, BRASS[3]), (1, BRASS[1])], 0, 0, 1, 1), stroke=OUTLINE, sw=1.4)
    s.path(poly_d([(3, 5.5), (3, 19), (6.2, 16), (8.8, 15.4)], closed=False), stroke="#fff8dc", sw=1, extra='opacity="0.8"')
    s.path(poly_d([(6.8, 15.6), (9.4, 15.2), (8.2, 12.4)]), fill=VIOLET[4], stroke=OUTLINE, sw=0.7)


@picture("HiddenObject/UI/Cursor/cursor", 32, 32)
def cursor():
    s = Svg(32, 32)
    _arrow(s)
    return s


@picture("HiddenObject/UI/Cursor/thumb", 32, 32)
def thumb():
    """Pointing gloved hand; the fingertip is the hot spot (12, 2)."""
    s = Svg(32, 32)
    glove = s.lin([(0, "#fffaf0"), (0.6, "#e9dcc2"), (1, "#b8a27c")], 0, 0, 1, 1)
    hand = ("M9.6,3.2 C9.6,1.2 14.4,1.2 14.4,3.2 L14.4,12.2 C15.4,10.8 18.2,11 18.4,12.8 C19.4,11.6 22,12 22.2,13.8 "
            "C23.2,12.9 25.6,13.4 25.6,15.6 L25.6,21 C25.6,25 23,27.6 19.4,27.6 L13.6,27.6 C11,27.6 9.6,26.4 8.4,24.6 "
            "L4.8,19.4 C3.6,17.6 5.8,15.6 7.6,17 L9.6,18.8 Z")
    shadow(s, hand, 1.5, 2, 1.2, 0.5)
    s.path(hand, fill=glove, stroke=OUTLINE, sw=1.3)
    for d in ("M14.4,12.2 L14.4,17", "M18.4,12.8 L18.4,17.4", "M22.2,13.8 L22.2,17.8"):
        s.path(d, stroke="#6d5838", sw=0.9)
    s.path("M11,3.4 L11,15", stroke="#fff", sw=1.1, extra='opacity="0.8"')
    cuff = rrect_d(11.2, 25.6, 14.8, 5.2, 1.5)
    s.path(cuff, fill=brass_grad(s, 25.6, 30.8), stroke=OUTLINE, sw=1.1)
    s.add('<circle cx="18.6" cy="28.2" r="1.1" fill="#5a2a9a"/>')
    return s


@picture("HiddenObject/Image/fader", 800, 600)
def fader():
    s = Svg(800, 600)
    s.add('<rect width="800" height="600" fill="#000"/>')
    return s


# -- pause overlay and dialogs ------------------------------------------------

@picture("HiddenObject/UI/Background/pausescreen", 800, 690)
def pausescreen():
    """Dims the scene; drawn centred at (400, 255), so it reaches from y -90 to 600."""
    s = Svg(800, 690)
    s.add('<rect width="800" height="690" fill="#0b0818" opacity="0.58"/>')
    g = s.rad([(0, "#000", 0), (0.55, "#000", 0.08), (1, "#05030c", 0.55)], 400, 390, 520)
    s.add(f'<rect width="800" height="690" fill="{g}"/>')
    glow(s, 400, 345, 300, 240, "#5a48a0", 0.18)
    return s


@picture("HiddenObject/UI/Background/pausedialog", 400, 420)
def pausedialog():
    s = Svg(400, 420)
    frame_panel(s, 8, 22, 384, 390, seed=101, header=230)
    _divider(s, 200, 104, 260)
    return s


@picture("HiddenObject/UI/Background/dialog", 520, 360)
def dialog():
    s = Svg(520, 360)
    frame_panel(s, 8, 20, 504, 332, seed=102, header=250)
    return s


@picture("HiddenObject/UI/Background/smalldialog", 440, 240)
def smalldialog():
    s = Svg(440, 240)
    frame_panel(s, 8, 8, 424, 224, seed=103, corner_size=50)
    return s


@picture("HiddenObject/UI/HelpWindow/background", 640, 470)
def helpwindow():
    """Help pages: a parchment leaf in a brass frame with a velvet title plaque."""
    s = Svg(640, 470)
    frame_panel(s, 8, 22, 624, 440, seed=104, interior="parchment", header=280, corner_size=70)
    return s


def _divider(s, cx, cy, w):
    """Fine brass rule with a diamond in the middle, for separating a title from a body."""
    x0 = cx - w / 2
    g = s.lin([(0, BRASS[3], 0), (0.2, BRASS[4]), (0.8, BRASS[4]), (1, BRASS[3], 0)], 0, 0, 1, 0)
    s.add(f'<rect x="{f(x0)}" y="{f(cy - 1)}" width="{f(w)}" height="2" fill="{g}"/>')
    s.add(f'<rect x="{f(x0)}" y="{f(cy + 1)}" width="{f(w)}" height="1" fill="#000" opacity="0.35"/>')
    dia = poly_d([(cx, cy - 6), (cx + 7, cy), (cx, cy + 6), (cx - 7, cy)])
    s.path(dia, fill=brass_grad(s, cy - 6, cy + 6), stroke=OUTLINE, sw=1)


@picture("Mastermind/Image/retryscreen", 400, 260)
def retryscreen():
    """Message panel for retry offers, the hurry-up banner and the rebus answer."""
    s = Svg(400, 260)
    frame_panel(s, 6, 6, 388, 248, seed=105, corner_size=48, rivets=False)
    _divider(s, 200, 62, 290)
    return s


# -- object-list frame -------------------------------------------------------

def _mainframe_outline():
    """Silhouette of the bottom panel: end caps and a raised centre tab for score and clock."""
    return poly_d([(0, 600), (0, 516), (8, 510), (120, 510), (132, 522), (132, 540), (282, 540), (292, 510),
                   (300, 504), (520, 504), (528, 510), (538, 540), (666, 540), (666, 532), (678, 524),
                   (792, 524), (800, 530), (800, 600)])


@picture("HiddenObject/UI/Background/MainFrame", 800, 600)
def mainframe():
    s = Svg(800, 600)
    # slim screen border with corner scrolls: the scene sits inside a frame
    border = rrect_d(0, 0, 800, 600, 0) + " " + rrect_d(4, 4, 792, 600, 6)
    s.path(border, fill=brass_grad(s, 0, 600), extra='fill-rule="evenodd"')
    s.path(rrect_d(4, 4, 792, 600, 6), stroke=OUTLINE, sw=1.2)
    for x, sx in ((4, 1), (796, -1)):
        filigree_corner(s, x, 4, 46, sx, 1, width=2.2)
    body = _mainframe_outline()
    shadow(s, body, 0, -3, 5, 0.7)
    velvet(s, body, 0, 500, 800, 100, seed=201)
    inner = poly_d([(6, 600), (6, 519), (11, 516), (117, 516), (126, 525), (126, 546), (286, 546), (296, 513),
                    (303, 510), (517, 510), (524, 513), (534, 546), (672, 546), (672, 535), (681, 530),
                    (789, 530), (794, 533), (794, 600)])
    moulding(s, body, inner, 500, 600)
    # parchment list strip for the object names (rows at y 560 and 580)
    strip = rrect_d(134, 550, 532, 54, 6)
    shadow(s, strip, 0, 1, 2, 0.6)
    parchment(s, strip, 134, 550, 532, 54, seed=202, burn=0.45)
    s.path(strip, stroke=OUTLINE, sw=1.4)
    s.path(rrect_d(137, 553, 526, 50, 4), stroke="#8a6a3a", sw=0.8, extra='opacity="0.6"')
    # score (left) and clock (right) fields on the centre tab
    for x, w in ((312, 106), (424, 86)):
        d = rrect_d(x, 514, w, 28, 5)
        inset(s, d, x, 514, w, 28, PARCH[1], seed=203 + x, kind="paper")
    rivet(s, 421, 528, 2.2)
    # small hourglass and star marks on the tab shoulders
    _hourglass(s, 510, 528)
    _star(s, 304, 528, 5)
    # hint counter disc, seen through the hint button's ring
    disc = circle_d(692, 569, 17)
    inset(s, disc, 675, 552, 34, 34, PARCH[0], seed=208, depth=0.45, kind="paper")
    # left cap: plate behind the menu and restart buttons
    filigree_corner(s, 12, 594, 40, 1, -1, width=2)
    gem(s, 64, 521, 3.6, "amethyst")
    # right cap ornaments
    filigree_corner(s, 788, 594, 40, -1, -1, width=2)
    rivet(s, 735, 527, 2.2)
    return s


def _hourglass(s, cx, cy):
    d = f"M{f(cx - 4)},{f(cy - 7)} H{f(cx + 4)} L{f(cx)},{f(cy)} L{f(cx + 4)},{f(cy + 7)} H{f(cx - 4)} L{f(cx)},{f(cy)} Z"
    s.path(d, fill=brass_grad(s, cy - 7, cy + 7), stroke=OUTLINE, sw=1)


def _star(s, cx, cy, r):
    p = []
    for k in range(8):
        a = -math.pi / 2 + k * math.pi / 4
        rr = r if k % 2 == 0 else r * 0.38
        p.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    s.path(poly_d(p), fill=brass_grad(s, cy - r, cy + r), stroke=OUTLINE, sw=0.9)


# -- hint button ---------------------------------------------------------------

HINT_W, HINT_H = 132, 62
RING = (33, 33)  # window over the hint counter, at screen (692, 569) when the button is at (725, 567)


def _hint_button(state):
    s = Svg(HINT_W, HINT_H)
    cx, cy = RING
    # nothing may cover the counter window, not even a shadow or a glow
    window = s.clip(rrect_d(-4, -4, HINT_W + 8, HINT_H + 8, 0) + " " + circle_d(cx, cy, 16.5), "evenodd")
    off = 1 if state == "down" else 0
    s.group(f'clip-path="{window}"')
    s.group(f'transform="translate({off},{off})"')
    plate = plaque_d(42, 12, 86, 42, 20, 3)
    plate_in = plaque_d(47, 16.5, 76, 33, 15.5, 2)
    ring_outer = circle_d(cx, cy, 22.5)
    ring_inner = circle_d(cx, cy, 16.5)
    if state != "down":
        shadow(s, plate, 0, 2, 2.5, 0.6)
        shadow(s, ring_outer + " " + ring_inner, 0, 2, 2.5, 0.6)
    velvet(s, plate_in, 47, 16.5, 76, 33, seed=301, lift=1.0 if state == "over" else 0.0, pattern=False)
    if state == "down":
        inner_shade(s, plate_in, width=10, blur=3, opacity=0.8, dy=2)
    if state == "over":
        glow(s, 86, 33, 40, 18, "#b9a6ff", 0.25)
    moulding(s, plate, plate_in, 12, 54)
    moulding(s, ring_outer, ring_inner, cy - 22, cy + 22)
    for k in range(8):
        a = k * math.pi / 4 + math.pi / 8
        rivet(s, cx + math.cos(a) * 19.5, cy + math.sin(a) * 19.5, 1.2)
    gem(s, 124, 33, 3.4, "topaz", lit=1.8 if state == "over" else 1.0)
    if state == "over":
        s.path(plate, stroke=CANDLE[1], sw=1.6, extra='opacity="0.85"')
        s.path(ring_outer, stroke=CANDLE[1], sw=1.6, extra='opacity="0.85"')
        glow(s, cx, cy - 20, 18, 6, CANDLE[0], 0.5)
    s.end()
    s.end()
    return s


@picture("HiddenObject/UI/Button/hintnormal", HINT_W, HINT_H)
def hintnormal():
    return _hint_button("normal")


@picture("HiddenObject/UI/Button/hintmouseover", HINT_W, HINT_H)
def hintmouseover():
    return _hint_button("over")


@picture("HiddenObject/UI/Button/hintmousedown", HINT_W, HINT_H)
def hintmousedown():
    return _hint_button("down")


# -- strike mark over a found name --------------------------------------------

@picture("HiddenObject/Image/strikeoffimage", 124, 18)
def strikeoffimage():
    """A quick pen stroke in oxblood ink, thicker in the middle, slightly rising."""
    s = Svg(124, 18)
    top = [(3, 11)]
    bot = []
    n = 24
    for i in range(n + 1):
        t = i / n
        x = 3 + t * 118
        y = 10.5 - t * 3.2 + math.sin(t * 9.0) * 0.7
        th = 0.6 + 2.1 * math.sin(math.pi * t) ** 0.6
        top.append((x, y - th))
        bot.append((x, y + th))
    d = poly_d(top + list(reversed(bot)))
    s.path(d, fill="#000", extra=f'opacity="0.25" transform="translate(0.6,1)" filter="{s.blur(0.8)}"')
    s.path(d, fill=s.lin([(0, "#6a0f12"), (0.5, "#9c1c1c"), (1, "#6a0f12")], 0, 0, 1, 0))
    s.path(poly_d([(p[0], p[1] + 0.7) for p in top[3:-3]], closed=False), stroke="#ff9c80", sw=0.5, extra='opacity="0.35"')
    return s
