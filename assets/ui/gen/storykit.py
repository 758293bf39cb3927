"""What every story page shares: the night palette of the vale, the page frame (painterly
finish, vignette and the dark caption band the game letters each page's caption on), and the
pieces more than one story draws (the vale by night, the shadow, the manor's gate)."""
import math
import random

from . import scenery as sc
from .kit import BRASS, glow
from .svg import Svg, f, rrect_d

NIGHT = [(0, "#090920"), (0.3, "#181a44"), (0.52, "#30285e"), (0.66, "#5c4274"), (0.74, "#7c5676")]

# The band the game draws the caption on (y 486-534, above the button plates at y 537).
BAND_TOP = 476


def caption_band(s):
    """The dark band under the picture, with a gold rule at its top; the game writes the
    caption on it from the string table."""
    g = s.lin([(0, "#05030a", 0), (0.35, "#05030a", 0.62), (0.7, "#05030a", 0.62), (1, "#05030a", 0.35)],
              0, BAND_TOP, 0, 600, user=True)
    s.add(f'<rect x="0" y="{BAND_TOP}" width="800" height="124" fill="{g}"/>')
    gl = s.lin([(0, BRASS[3], 0), (0.25, BRASS[4], 0.9), (0.75, BRASS[4], 0.9), (1, BRASS[3], 0)], 0, 0, 1, 0)
    s.add(f'<rect x="120" y="{BAND_TOP + 5}" width="560" height="1.2" fill="{gl}"/>')


def page(fn):
    """A page: the drawing `fn(s)` in the painterly finish, vignetted, with the caption band."""
    def build():
        s = Svg(800, 600)
        sc.painterly_open(s, 800, 600, seed=5)
        fn(s)
        sc.vignette(s, 800, 600, 0.55)
        sc.painterly_close(s, 800, 600)
        caption_band(s)
        return s
    build.__module__ = fn.__module__
    return build


def night_vale(s, seed, moon=(600, 110, 40, 0.0), manor=(560, 360, 0.55), water_y=(420, 470), road=None):
    """The vale by night; with `road` (the x where a path reaches its gate) the manor stands on a
    wooded knoll of its own."""
    sc.sky(s, 800, 600, NIGHT)
    sc.stars(s, 800, 320, seed=seed, count=180)
    if moon:
        sc.moon_sky(s, moon[0], moon[1], moon[2], phase=moon[3])
    sc.clouds(s, 800, seed + 1, [(170, 14, 0.45), (260, 12, 0.4)], color="#231f48", rim="#b8b0e0")
    sc.ridge(s, 800, 600, 320, 70, seed + 2, "#463c6c", rough=6, sharp=True)
    sc.fog(s, 800, 325, 28, "#8a7cb0", 0.3, seed=seed + 3)
    mid = sc.ridge(s, 800, 600, 372, 34, seed + 4, "#2b244a", rough=5)
    sc.forest(s, mid, seed + 5, "#231d40", 12, 28, density=0.14)
    if manor and road is not None:
        sc.manor_on_hill(s, manor[0], manor[1], manor[2], "#17132c", "#2b244a", "#231d40", seed=seed + 6,
                         rim="#8f84c0", hill_rim="#6e64a0", road=road)
    elif manor:
        sc.manor(s, manor[0], manor[1], manor[2], "#17132c", lit=True, seed=seed + 6, rim="#8f84c0")
    sc.fog(s, 800, 392, 22, "#7a6c9c", 0.28, seed=seed + 7)
    if water_y:
        sc.water(s, 800, water_y[0], water_y[1], "#34305e", "#161230", moon_x=moon[0] if moon else None, seed=seed + 8)


def shadow_beast(s, x0, y0, x1, y1, seed, eyes=True, width=1.0):
    """Smoky shadow rising from (x0, y0) towards (x1, y1), with two pale eyes near its head."""
    rng = random.Random(seed)
    blur = s.blur(7)
    for i in range(26):
        t = i / 25
        x = x0 + (x1 - x0) * t + math.sin(t * 7) * 30
        y = y0 + (y1 - y0) * t
        r = (30 + 50 * math.sin(math.pi * t) + rng.uniform(-8, 8)) * width
        s.add(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r * 1.4)}" ry="{f(r)}" fill="#06040c" opacity="0.55" filter="{blur}"/>')
    if not eyes:
        return
    ex, ey = x0 + (x1 - x0) * 0.72, y0 + (y1 - y0) * 0.72
    for dx in (-16 * width, 16 * width):
        glow(s, ex + dx, ey, 12, 7, "#b8e0ff", 0.6)
        s.add(f'<ellipse cx="{f(ex + dx)}" cy="{f(ey)}" rx="6" ry="2.6" fill="#e8f6ff" transform="rotate({f(dx * 0.6)} {f(ex + dx)} {f(ey)})"/>')


def gate(s, cx, base, w, h, fill):
    """Wrought-iron double gate between two stone piers."""
    for sx in (-1, 1):
        px = cx + sx * (w / 2 + 26)
        pier = rrect_d(px - 22, base - h - 40, 44, h + 40, 2)
        s.path(pier, fill="#1c1730")
        s.texture("stone", px - 22, base - h - 40, 44, h + 40, 140 + sx, dark=0.4, light=0.15, clip=pier, dark_rgb=(0, 0, 0), light_rgb=(160, 150, 200))
        s.path(rrect_d(px - 28, base - h - 52, 56, 14, 2), fill="#241e3c")
        s.add(f'<circle cx="{f(px)}" cy="{f(base - h - 62)}" r="10" fill="#241e3c"/>')
        sc.lantern_post(s, px - 12, base - h - 70, 0.1, "#0c0918")
    # the two leaves stand swung open: each is foreshortened against its pier
    for sx in (-1, 1):
        hinge = cx + sx * w / 2
        depth = w * 0.2
        bars = []
        for i in range(6):
            t = i / 5
            x = hinge - sx * depth * t
            top = base - h + 10 - t * 18
            bot = base + t * 10
            bars.append(f"M{f(x)},{f(bot)} L{f(x)},{f(top)}")
            bars.append(f"M{f(x - 3)},{f(top + 6)} L{f(x)},{f(top - 8)} L{f(x + 3)},{f(top + 6)}")
        s.path(" ".join(bars), stroke=fill, sw=3.2)
        end = hinge - sx * depth
        s.path(f"M{f(hinge)},{f(base - h * 0.35)} L{f(end)},{f(base - h * 0.35 - 14)} M{f(hinge)},{f(base - 18)} L{f(end)},{f(base - 10)}",
               stroke=fill, sw=4)


def arch(s, x, y, w, h, fill):
    d = (f"M{f(x)},{f(y + h)} L{f(x)},{f(y + w * 0.6)} Q{f(x)},{f(y)} {f(x + w / 2)},{f(y - w * 0.1)} "
         f"Q{f(x + w)},{f(y)} {f(x + w)},{f(y + w * 0.6)} L{f(x + w)},{f(y + h)} Z")
    s.path(d, fill=fill)
    return d
