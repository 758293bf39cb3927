"""Results cards that zoom in when a scene or puzzle is won, and the Simon failure dialog.
Their faces are dark velvet for the blue-grey labels and parchment values; row guides sit
where the game writes its rows."""
from ..kit import BRASS, OUTLINE, brass_grad, frame_panel, gem
from ..registry import picture
from ..svg import Svg, f, poly_d


def _title_band(s, cx, y, w):
    """Brass rule under a card's title, with a gem in the middle."""
    g = s.lin([(0, BRASS[3], 0), (0.15, BRASS[4]), (0.85, BRASS[4]), (1, BRASS[3], 0)], 0, 0, 1, 0)
    s.add(f'<rect x="{f(cx - w / 2)}" y="{f(y)}" width="{f(w)}" height="2" fill="{g}"/>')
    s.add(f'<rect x="{f(cx - w / 2)}" y="{f(y + 2)}" width="{f(w)}" height="1" fill="#000" opacity="0.4"/>')
    for sx in (-1, 1):
        d = poly_d([(cx + sx * 10, y + 1), (cx + sx * 28, y - 3), (cx + sx * 40, y + 1), (cx + sx * 28, y + 5)])
        s.path(d, fill=brass_grad(s, y - 3, y + 5), stroke=OUTLINE, sw=0.8)
    gem(s, cx, y + 1, 4.5, "amethyst")


def _rows(s, x0, x1, tops, height, value_x):
    """Faint guide strips behind each row, and a darker well for the values column."""
    for i, top in enumerate(tops):
        op = 0.16 if i % 2 == 0 else 0.08
        s.add(f'<rect x="{f(x0)}" y="{f(top - 3)}" width="{f(x1 - x0)}" height="{f(height)}" rx="4" fill="#000" opacity="{f(op)}"/>')
    top, bot = tops[0] - 6, tops[-1] + height
    s.add(f'<rect x="{f(value_x - 12)}" y="{f(top)}" width="{f(x1 - value_x + 6)}" height="{f(bot - top)}" rx="6" '
          f'fill="#000" opacity="0.22" stroke="{BRASS[3]}" stroke-opacity="0.35"/>')


def card(w, h, seed, title_y, rows, row_h, label_x, value_x, cy=255, right=None):
    """rows: screen y of each row; coordinates below are screen coordinates mapped into the card."""
    s = Svg(w, h)
    ox, oy = 400 - w / 2, cy - h / 2
    frame_panel(s, 6, 6, w - 12, h - 12, seed=seed, corner_size=54)
    _title_band(s, w / 2, title_y - oy, w - 120)
    x1 = (right if right else 400 + w / 2 - 46) - ox
    _rows(s, label_x - ox - 14, x1, [r - oy for r in rows], row_h, value_x - ox)
    return s


@picture("GameStatistics/gamestatistics", 440, 450)
def gamestatistics():
    """Scene results: title at (300, 95), eight rows from y 170 every 33.5, values at x 460."""
    rows = [170 + 33.5 * i for i in range(8)]
    return card(440, 450, 501, 140, rows, 31, 300, 460)


@picture("GameStatistics/mastermindstatistics", 420, 300)
def mastermindstatistics():
    rows = [195 + 33 * i for i in range(3)]
    return card(420, 300, 502, 176, rows, 31, 270, 500)


@picture("GameStatistics/concentrationstatistics", 420, 320)
def concentrationstatistics():
    rows = [187 + 33 * i for i in range(4)]
    return card(420, 320, 503, 172, rows, 31, 272, 485)


@picture("Simon/UI/simonstastics", 420, 300)
def simonstastics():
    rows = [207, 240, 275]
    return card(420, 300, 504, 180, rows, 28, 255, 490, cy=260)


@picture("Simon/UI/dialog", 460, 260)
def simondialog():
    """Failure message after a wrong pad: a panel with a title plaque."""
    s = Svg(460, 260)
    frame_panel(s, 8, 22, 444, 230, seed=505, header=220, corner_size=50)
    return s
