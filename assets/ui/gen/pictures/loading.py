"""Load and intro screens of a scene: two painted vale views, the logo and the progress bar."""
import math

from .. import scenery as sc
from ..kit import BRASS, CANDLE, OUTLINE, brass_grad, gem, glow, inset, moulding, rivet, shadow
from ..logo import draw_logo
from ..registry import picture
from ..svg import Svg, circle_d, f, poly_d, rrect_d

BAR_W, BAR_H = 470, 30      # back bar; its groove (local x 15-455) holds the 440 px fill
FILL_W, FILL_H = 440, 14


def _track(s, cx, cy):
    """The bar's empty groove in its brass case (also painted into the screens)."""
    x, y = cx - BAR_W / 2, cy - BAR_H / 2
    outer = rrect_d(x + 2, y + 2, BAR_W - 4, BAR_H - 4, 12)
    inner = rrect_d(x + 13, y + 7, BAR_W - 26, BAR_H - 14, 7)
    shadow(s, outer, 0, 3, 3, 0.7)
    inset(s, inner, x + 13, y + 7, BAR_W - 26, BAR_H - 14, "#0d0a18", depth=0.8)
    moulding(s, outer, inner, y + 2, y + BAR_H - 2)
    for ex in (x + 7, x + BAR_W - 7):
        gem(s, ex, cy, 3.4, "amethyst", bezel=False)


@picture("HiddenObject/UI/LoadScreen/backbar", BAR_W, BAR_H)
def backbar():
    s = Svg(BAR_W, BAR_H)
    _track(s, BAR_W / 2, BAR_H / 2)
    return s


@picture("HiddenObject/UI/LoadScreen/progress", FILL_W, FILL_H)
def progress():
    """Molten candle-gold; plain along its length so the stretch while filling does not show."""
    s = Svg(FILL_W, FILL_H)
    d = rrect_d(0, 0, FILL_W, FILL_H, 7)
    s.path(d, fill=s.lin([(0, "#fff3c0"), (0.3, CANDLE[1]), (0.65, CANDLE[2]), (1, CANDLE[3])], 0, 0, 0, 1))
    s.path(rrect_d(4, 2, FILL_W - 8, 3, 1.5), fill="#fffbe8", extra='opacity="0.7"')
    s.path(d, stroke="#6a3a08", sw=1, extra='opacity="0.7"')
    return s


@picture("HiddenObject/UI/LoadScreen/progressglow", 500, 70)
def progressglow():
    s = Svg(500, 70)
    glow(s, 250, 35, 250, 34, CANDLE[1], 0.55)
    glow(s, 250, 35, 225, 12, "#fff4c8", 0.6)
    return s


@picture("HiddenObject/UI/LoadScreen/loadbutton", 64, 64)
def loadbutton():
    """Centre jewel of the bar: a moonstone in a star-shaped brass setting."""
    s = Svg(64, 64)
    star = []
    for k in range(16):
        a = -math.pi / 2 + k * math.pi / 8
        r = 30 if k % 2 == 0 else 21
        star.append((32 + math.cos(a) * r, 32 + math.sin(a) * r))
    d = poly_d(star)
    shadow(s, d, 0, 2, 2.5, 0.7)
    s.path(d, fill=brass_grad(s, 2, 62), stroke=OUTLINE, sw=1.4)
    ring = circle_d(32, 32, 19)
    s.path(ring, fill=brass_grad(s, 13, 51), stroke=OUTLINE, sw=1.2)
    gem(s, 32, 32, 13.5, "moon", bezel=False)
    for k in range(8):
        a = k * math.pi / 4
        rivet(s, 32 + math.cos(a) * 16.5, 32 + math.sin(a) * 16.5, 1.1)
    return s


@picture("HiddenObject/UI/LoadScreen/loadbuttonglow", 120, 120)
def loadbuttonglow():
    s = Svg(120, 120)
    glow(s, 60, 60, 60, 60, "#e8ecff", 0.75)
    for k in range(8):
        a = k * math.pi / 4 + math.pi / 8
        x1, y1 = 60 + math.cos(a) * 56, 60 + math.sin(a) * 56
        s.path(f"M60,60 L{f(x1)},{f(y1)}", stroke="#ffffff", sw=2, extra=f'opacity="0.35" filter="{s.blur(1.5)}"')
    glow(s, 60, 60, 22, 22, "#ffffff", 0.8)
    return s


# -- logo ------------------------------------------------------------------------

LOGO_W, LOGO_H = 340, 150


@picture("HiddenObject/UI/Background/umbravalelogo", LOGO_W, LOGO_H)
def logo():
    s = Svg(LOGO_W, LOGO_H)
    draw_logo(s)
    return s


# -- the two screens ---------------------------------------------------------------

def _ribbon(s, y, h=84):
    """Dark translucent band behind the bar and its text line."""
    m = s.mask_lin(0, y - h / 2, 800, h, [(0, 0), (0.18, 1), (0.82, 1), (1, 0)])
    g = s.lin([(0, "#07050f", 0), (0.25, "#07050f", 0.62), (0.75, "#07050f", 0.62), (1, "#07050f", 0)], 0, y - h / 2, 0, y + h / 2, user=True)
    s.add(f'<rect x="0" y="{f(y - h / 2)}" width="800" height="{f(h)}" fill="{g}" mask="{m}"/>')
    for yy in (y - h * 0.36, y + h * 0.36):
        gl = s.lin([(0, BRASS[3], 0), (0.3, BRASS[3], 0.7), (0.7, BRASS[3], 0.7), (1, BRASS[3], 0)], 0, 0, 1, 0)
        s.add(f'<rect x="90" y="{f(yy)}" width="620" height="1.2" fill="{gl}"/>')


@picture("HiddenObject/UI/Background/introscreen", 800, 600, "jpg")
def introscreen():
    """The vale at dusk: the manor on its hill, river in the moonlight; bar at y 350."""
    s = Svg(800, 600)
    sc.painterly_open(s, 800, 600, seed=3)
    sc.sky(s, 800, 600, [(0, "#0b0a22"), (0.3, "#1d1a45"), (0.5, "#3b2e62"), (0.62, "#7a5478"), (0.7, "#a7707a")])
    sc.stars(s, 800, 300, seed=1, count=170)
    sc.moon_sky(s, 640, 105, 34, phase=0.0)
    sc.clouds(s, 800, 2, [(160, 18, 0.5), (250, 14, 0.45), (300, 10, 0.4)], color="#2c2452", rim="#c8b8e8")
    sc.ridge(s, 800, 600, 330, 70, 11, "#4b3f6e", rough=6, sharp=True)
    sc.fog(s, 800, 330, 30, "#9a86b0", 0.3, seed=2)
    mid = sc.ridge(s, 800, 600, 372, 40, 12, "#2f2850", rough=5)
    sc.forest(s, mid, 13, "#262042", 12, 26, density=0.16)
    sc.manor(s, 585, 352, 0.62, "#1b1630", lit=True, seed=4, rim="#8c7fb8")
    sc.fog(s, 800, 392, 24, "#7d6f9c", 0.28, seed=5)
    hills = sc.ridge(s, 800, 600, 425, 22, 14, "#1d1833", rough=4)
    sc.forest(s, hills, 15, "#17132a", 18, 40, density=0.09, x1=330)
    for i, x in enumerate((90, 160, 230)):
        sc.cottage(s, x, sc.height_at(hills, x) + 6, 0.8, "#15112a", seed=i, flip=i % 2 == 1)
    sc.water(s, 800, 440, 492, "#3a3060", "#1a1536", moon_x=640, seed=6)
    sc.ridge(s, 800, 600, 505, 18, 16, "#0d0a18", rough=4)
    sc.grass(s, 800, 512, 17, "#0d0a18", count=220, hmax=22)
    sc.dead_tree(s, 60, 560, 330, 18, "#0b0814", lean=0.12)
    sc.dead_tree(s, 760, 560, 250, 19, "#0b0814", lean=-0.2)
    sc.lantern_post(s, 705, 548, 70, "#0b0814")
    sc.vignette(s, 800, 600, 0.55)
    sc.painterly_close(s, 800, 600)
    _ribbon(s, 350)
    _track(s, 400, 350)
    return s


@picture("HiddenObject/UI/LoadScreen/loadscreen", 800, 600, "jpg")
def loadscreen():
    """The manor across the moonlit mere, a bridge to its gate; bar at y 250."""
    s = Svg(800, 600)
    sc.painterly_open(s, 800, 600, seed=9)
    sc.sky(s, 800, 600, [(0, "#090a20"), (0.35, "#1a1f4a"), (0.55, "#33306a"), (0.68, "#5e4a7a")])
    sc.stars(s, 800, 330, seed=21, count=190)
    sc.moon_sky(s, 170, 120, 40, phase=0.38)
    sc.clouds(s, 800, 22, [(200, 16, 0.45), (300, 12, 0.5)], color="#252350", rim="#b8b4e8")
    sc.ridge(s, 800, 600, 360, 55, 31, "#3c3a6a", rough=6, sharp=True)
    sc.fog(s, 800, 362, 26, "#8a84b8", 0.3, seed=32)
    isle = sc.ridge(s, 800, 600, 395, 16, 33, "#221d40", rough=4)
    sc.forest(s, isle, 34, "#1e1a38", 14, 30, density=0.12, x0=0, x1=330)
    sc.forest(s, isle, 35, "#1e1a38", 14, 30, density=0.12, x0=650, x1=810)
    sc.manor(s, 480, 386, 0.78, "#16122a", lit=True, seed=36, rim="#8f86c0")
    sc.water(s, 800, 398, 520, "#2d2a58", "#100d22", moon_x=170, seed=37)
    # reflection of the manor's lights
    for x in (400, 436, 540, 568):
        for i in range(6):
            s.add(f'<rect x="{f(x - 5 + i % 2 * 3)}" y="{f(410 + i * 9)}" width="{f(10 - i)}" height="1.5" fill="{CANDLE[1]}" opacity="{f(0.35 - i * 0.05)}"/>')
    # stone bridge to the gate
    bridge = "M600,470 L800,455 L800,472 L612,486 Z"
    s.path(bridge, fill="#0f0c1e")
    for k in range(4):
        x = 640 + k * 45
        s.path(f"M{f(x)},{f(480 - k * 3.5)} Q{f(x + 18)},{f(462 - k * 3.5)} {f(x + 36)},{f(478 - k * 3.5)}", stroke="#0f0c1e", sw=5)
    sc.lantern_post(s, 612, 472, 34, "#0f0c1e")
    sc.ridge(s, 800, 600, 545, 20, 38, "#09070f", rough=4)
    sc.grass(s, 800, 548, 39, "#09070f", count=200, hmax=26)
    sc.dead_tree(s, 735, 590, 360, 40, "#07050c", lean=-0.1)
    sc.vignette(s, 800, 600, 0.6)
    sc.painterly_close(s, 800, 600)
    _ribbon(s, 250)
    _track(s, 400, 250)
    # darker corner behind the saved-game line (445, 540)
    glow(s, 560, 556, 230, 34, "#05030a", 0.7)
    return s
