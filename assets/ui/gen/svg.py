"""A small SVG writer: a document with defs, gradient/filter/clip helpers and texture overlays."""
import contextlib
import math
import re

from . import tex

_TEXTURES = {
    "paper": tex.paper,
    "velvet": tex.velvet,
    "wood": tex.wood,
    "stone": tex.stone,
    "noise": lambda w, h, s: tex.fbm(w, h, s, base=4, octaves=6),
    "grain": tex.grain,
}


# Device pixels per SVG unit that embedded rasters (the detail maps) are made for: the
# build renders each picture once per scale and sets this around the generator call, so
# a 2x twin carries maps at its own density instead of blurred 1x ones.
_raster_density = 1


@contextlib.contextmanager
def raster_density(scale):
    """Within the block, every texture is made for `scale` device pixels per unit."""
    global _raster_density
    saved = _raster_density
    _raster_density = scale
    try:
        yield
    finally:
        _raster_density = saved


def current_raster_density():
    return _raster_density


# Two or more adjacent shapes blurred by the same filter, none clipped or scaled (a
# Gaussian blur is the same after a move or a turn, not after a scale).
_SHAPE = r'<(?:path|ellipse|circle|rect|polygon|polyline|line)\b[^<>]*?\sfilter="url\(#{}\)"[^<>]*/>'
_BLUR_RUN = re.compile(_SHAPE.format("([^)]+)") + "(?:" + _SHAPE.format(r"\1") + ")+")


# Filters that are one Gaussian blur, alike in every direction.
_ROUND_BLUR = re.compile(r'<filter id="([^"]+)"[^<>]*><feGaussianBlur stdDeviation="[^" ]+"/></filter>')
_BLUR_KEEPING = re.compile(r"(\s*(translate|rotate)\([^()]*\))*\s*")


def _transform(element):
    found = re.search(r' transform="([^"]*)"', element)
    return found.group(1) if found else ""


def merge_blur_runs(svg_text):
    """Gives each run of adjacent shapes under one filter a single filtered group.

    librsvg's work for every filtered element grows with the whole picture's size, so a
    twin with its hundred glows and soft shadows took seconds more; blurring the run at
    once is the same picture except where the blurred shapes overlap, and there it
    differs only by how their soft edges add up. Only the twins are rendered this way:
    the 1x pictures stay as they were."""
    blurs = set(_ROUND_BLUR.findall(svg_text))

    def group(run):
        shapes = re.findall(r"<[^<>]*/>", run.group(0))
        if run.group(1) not in blurs or any(" clip-path=" in e or " mask=" in e or not _BLUR_KEEPING.fullmatch(_transform(e))
                                            for e in shapes):
            return run.group(0)
        attr = f' filter="url(#{run.group(1)})"'
        return f'<g{attr}>{"".join(e.replace(attr, "", 1) for e in shapes)}</g>'
    return _BLUR_RUN.sub(group, svg_text)


def f(v):
    """Compact number formatting for coordinates."""
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def poly_d(points, closed=True):
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points)
    return d + (" Z" if closed else "")


def rrect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{f(x + r)},{f(y)} H{f(x + w - r)} A{f(r)},{f(r)} 0 0 1 {f(x + w)},{f(y + r)} "
            f"V{f(y + h - r)} A{f(r)},{f(r)} 0 0 1 {f(x + w - r)},{f(y + h)} H{f(x + r)} "
            f"A{f(r)},{f(r)} 0 0 1 {f(x)},{f(y + h - r)} V{f(y + r)} A{f(r)},{f(r)} 0 0 1 {f(x + r)},{f(y)} Z")


def circle_d(cx, cy, r):
    return (f"M{f(cx - r)},{f(cy)} A{f(r)},{f(r)} 0 1 0 {f(cx + r)},{f(cy)} "
            f"A{f(r)},{f(r)} 0 1 0 {f(cx - r)},{f(cy)} Z")


def ellipse_d(cx, cy, rx, ry):
    return (f"M{f(cx - rx)},{f(cy)} A{f(rx)},{f(ry)} 0 1 0 {f(cx + rx)},{f(cy)} "
            f"A{f(rx)},{f(ry)} 0 1 0 {f(cx - rx)},{f(cy)} Z")


def notch_rect_d(x, y, w, h, c):
    """Rectangle with chamfered (cut) corners of size c."""
    return poly_d([(x + c, y), (x + w - c, y), (x + w, y + c), (x + w, y + h - c),
                   (x + w - c, y + h), (x + c, y + h), (x, y + h - c), (x, y + c)])


def spiral_d(cx, cy, r0, r1, a0, turns, steps=48):
    """Spiral from radius r0 at angle a0 (radians) to r1 after `turns` turns (sign = direction)."""
    out = []
    for i in range(steps + 1):
        t = i / steps
        a = a0 + t * turns * 2 * math.pi
        r = r0 * (r1 / r0) ** t if r0 > 0 and r1 > 0 else r0 + (r1 - r0) * t
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly_d(out, closed=False)


class Svg:
    def __init__(self, w, h):
        self.w = w
        self.h = h
        self.defs = []
        self.body = []
        self._n = 0

    def uid(self, prefix="i"):
        self._n += 1
        return f"{prefix}{self._n}"

    def add(self, text):
        self.body.append(text)

    # -- paint servers -------------------------------------------------
    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            out.append(f'<stop offset="{f(off * 100)}%" stop-color="{col}" stop-opacity="{f(op)}"/>')
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=None):
        """Linear gradient. Without `user`, coordinates are fractions of the bounding box;
        with user=True they are user-space pixels."""
        gid = self.uid("g")
        if user:
            attrs = f'gradientUnits="userSpaceOnUse" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}"'
        else:
            attrs = f'x1="{f(x1 * 100)}%" y1="{f(y1 * 100)}%" x2="{f(x2 * 100)}%" y2="{f(y2 * 100)}%"'
        self.defs.append(f'<linearGradient id="{gid}" {attrs}>{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx, cy, r, fx=None, fy=None, user=True, transform=None):
        gid = self.uid("g")
        if user:
            attrs = f'gradientUnits="userSpaceOnUse" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"'
            if fx is not None:
                attrs += f' fx="{f(fx)}" fy="{f(fy)}"'
        else:
            attrs = f'cx="{f(cx * 100)}%" cy="{f(cy * 100)}%" r="{f(r * 100)}%"'
            if fx is not None:
                attrs += f' fx="{f(fx * 100)}%" fy="{f(fy * 100)}%"'
        if transform:
            attrs += f' gradientTransform="{transform}"'
        self.defs.append(f'<radialGradient id="{gid}" {attrs}>{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def blur(self, std, extra=""):
        fid = self.uid("f")
        self.defs.append(
            f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%" {extra}>'
            f'<feGaussianBlur stdDeviation="{f(std)}"/></filter>')
        return f"url(#{fid})"

    def clip(self, d, rule="nonzero"):
        cid = self.uid("c")
        self.defs.append(f'<clipPath id="{cid}"><path d="{d}" clip-rule="{rule}"/></clipPath>')
        return f"url(#{cid})"

    def mask_lin(self, x, y, w, h, stops, x1=0, y1=0, x2=1, y2=0):
        """Mask that fades along a gradient of white stops (opacity = visibility)."""
        g = self.lin([(o, "#fff", a) for o, a in stops], x1, y1, x2, y2)
        mid = self.uid("m")
        self.defs.append(f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}">'
                         f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" fill="{g}"/></mask>')
        return f"url(#{mid})"

    # -- drawing shortcuts --------------------------------------------
    def path(self, d, fill="none", stroke=None, sw=1, extra=""):
        s = f'<path d="{d}" fill="{fill}"'
        if stroke:
            s += f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round" stroke-linecap="round"'
        self.add(s + f" {extra}/>")

    def texture(self, kind, x, y, w, h, seed, dark=0.5, light=0.35, clip=None, opacity=1.0,
                dark_rgb=(20, 8, 0), light_rgb=(255, 246, 220), scale=1.0):
        """Lays a procedural detail map over the region, optionally clipped to a path.
        `scale` is the size of a map pixel in SVG units at 1x."""
        tw, th = max(2, int(w * _raster_density / scale)), max(2, int(h * _raster_density / scale))
        m = _TEXTURES[kind](tw, th, seed)
        uri = tex.data_uri(tex.overlay(m, dark, light, dark_rgb, light_rgb))
        attrs = f'x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" preserveAspectRatio="none"'
        g_open = "<g"
        if clip:
            g_open += f' clip-path="{self.clip(clip)}"'
        if opacity != 1:
            g_open += f' opacity="{f(opacity)}"'
        self.add(f'{g_open}><image {attrs} href="{uri}"/></g>')

    def group(self, extra=""):
        self.add(f"<g {extra}>")

    def end(self):
        self.add("</g>")

    def render(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">'
                f'<defs>{"".join(self.defs)}</defs>{"".join(self.body)}</svg>')
