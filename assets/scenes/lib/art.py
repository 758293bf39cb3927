"""Drawing helpers shared by the scene generators.

Every scene is written as SVG text by Python and rendered with librsvg.
`Svg` keeps the defs and body of one picture and knows where the scene's
light comes from, so every shape gets the same shading overlay, the same warm
rim on the lit edge and the same dark outline.

Every picture is drawn in the logical units of the 800x600 screen and
rendered at SCALE pixels per unit: 1 for the pictures the game has always
drawn, 2 for their twins (`<name>@2x.<ext>`, twice as wide and high). The
SVG is rendered at that zoom and the numpy textures are computed on the finer
grid (`grid`, `noise`, `pixel_shape`), so a twin shows the same picture
sharper rather than enlarged.
"""
import base64
import math
import os
import struct
import subprocess
import sys
import zlib

import cairo
import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "lib"))
import librsvg  # noqa: E402

OUTLINE = "#2a1804"
SCALE = 1


def set_scale(scale):
    """Pixels per logical unit for everything rendered from now on (1 or 2)."""
    global SCALE
    SCALE = scale


def pixel_shape(h, w, *channels):
    """The array shape of a picture h x w logical units in size at the current scale."""
    return (h * SCALE, w * SCALE) + channels


def twin_name(name):
    """The file name of a picture at the current scale: name@2x.ext for the twin."""
    if SCALE == 1:
        return name
    stem, _, ext = name.rpartition(".")
    return "%s@%dx.%s" % (stem, SCALE, ext)


def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


# ---------------------------------------------------------------- path makers

def ellipse(cx, cy, rx, ry):
    return ("M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0 Z" %
            (fmt(cx - rx), fmt(cy), fmt(rx), fmt(ry), fmt(2 * rx),
             fmt(rx), fmt(ry), fmt(-2 * rx)))


def rect(x, y, w, h, r=0):
    if r <= 0:
        return "M%s,%s h%s v%s h%s Z" % (fmt(x), fmt(y), fmt(w), fmt(h), fmt(-w))
    r = min(r, w / 2, h / 2)
    return ("M%s,%s h%s a%s,%s 0 0 1 %s,%s v%s a%s,%s 0 0 1 %s,%s h%s "
            "a%s,%s 0 0 1 %s,%s v%s a%s,%s 0 0 1 %s,%s Z" %
            (fmt(x + r), fmt(y), fmt(w - 2 * r), fmt(r), fmt(r), fmt(r), fmt(r),
             fmt(h - 2 * r), fmt(r), fmt(r), fmt(-r), fmt(r), fmt(-(w - 2 * r)),
             fmt(r), fmt(r), fmt(-r), fmt(-r), fmt(-(h - 2 * r)), fmt(r), fmt(r),
             fmt(r), fmt(-r)))


def poly(points, closed=True):
    d = "M" + " L".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)
    return d + (" Z" if closed else "")


def smooth(points, closed=True, t=0.5):
    """Catmull-Rom curve through the points, as cubic Beziers."""
    n = len(points)
    if n < 3:
        return poly(points, closed)
    pts = list(points)
    segs = n if closed else n - 1
    d = "M%s,%s" % (fmt(pts[0][0]), fmt(pts[0][1]))
    for i in range(segs):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 3, p1[1] + (p2[1] - p0[1]) * t / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 3, p2[1] - (p3[1] - p1[1]) * t / 3)
        d += " C%s,%s %s,%s %s,%s" % (fmt(c1[0]), fmt(c1[1]), fmt(c2[0]),
                                      fmt(c2[1]), fmt(p2[0]), fmt(p2[1]))
    return d + (" Z" if closed else "")


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def shade(c, t):
    """Darken (t < 0) or lighten (t > 0) a colour."""
    return mix(c, "#000000", -t) if t < 0 else mix(c, "#ffffff", t)


# ---------------------------------------------------------------- the picture

class Svg:
    """One SVG picture: defs, body, a transform stack and the scene light."""

    def __init__(self, w, h, light=(-0.6, -0.8), rim="#ffd89a", view=None):
        self.w, self.h = w, h
        self.view = view or (0, 0, w, h)
        self.light = light
        self.rim_colour = rim
        self.defs = []
        self.body = []
        self.cache = {}
        self.count = 0
        self.props = 0
        self.stack = [np.identity(2)]

    def uid(self, prefix):
        self.count += 1
        return "%s%d" % (prefix, self.count)

    def add(self, text):
        self.body.append(text)

    def count_prop(self, n=1):
        """Counts props drawn into this picture by hand rather than with props.put(): the scene
        check wants every room to hold enough things for the eye to search."""
        self.props += n

    # gradients -------------------------------------------------------------
    def linear(self, stops, x1, y1, x2, y2, units="%"):
        key = ("l", tuple(stops), round(x1, 1), round(y1, 1), round(x2, 1), round(y2, 1), units)
        if key in self.cache:
            return self.cache[key]
        gid = self.uid("g")
        u = ' gradientUnits="userSpaceOnUse"' if units == "user" else ""
        p = "%" if units == "%" else ""
        s = "".join('<stop offset="%s%%" stop-color="%s" stop-opacity="%s"/>' %
                    (fmt(o), c, fmt(a)) for o, c, a in stops)
        self.defs.append('<linearGradient id="%s" x1="%s%s" y1="%s%s" x2="%s%s" y2="%s%s"%s>%s</linearGradient>'
                         % (gid, fmt(x1), p, fmt(y1), p, fmt(x2), p, fmt(y2), p, u, s))
        self.cache[key] = gid
        return gid

    def radial(self, stops, cx=50, cy=50, r=50, units="%", transform=None):
        key = ("r", tuple(stops), round(cx, 1), round(cy, 1), round(r, 1), units, transform)
        if key in self.cache:
            return self.cache[key]
        gid = self.uid("g")
        u = ' gradientUnits="userSpaceOnUse"' if units == "user" else ""
        t = ' gradientTransform="%s"' % transform if transform else ""
        p = "%" if units == "%" else ""
        s = "".join('<stop offset="%s%%" stop-color="%s" stop-opacity="%s"/>' %
                    (fmt(o), c, fmt(a)) for o, c, a in stops)
        self.defs.append('<radialGradient id="%s" cx="%s%s" cy="%s%s" r="%s%s"%s%s>%s</radialGradient>'
                         % (gid, fmt(cx), p, fmt(cy), p, fmt(r), p, u, t, s))
        self.cache[key] = gid
        return gid

    def local_light(self):
        m = self.stack[-1]
        v = np.linalg.solve(m, np.array(self.light, dtype=float))
        n = np.hypot(*v) or 1.0
        return v[0] / n, v[1] / n

    def _axis(self, lx, ly):
        return 50 + 50 * lx, 50 + 50 * ly, 50 - 50 * lx, 50 - 50 * ly

    def shade_gradient(self, depth, gloss=0.16):
        lx, ly = self.local_light()
        return self.linear([(0, "#fff4dc", gloss), (38, "#fff4dc", 0), (60, "#000000", depth * 0.35),
                            (100, "#000000", depth)], *self._axis(lx, ly))

    def cylinder_gradient(self, depth, gloss=0.3):
        """Across a round body: highlight band on the lit side, dark far side."""
        lx, _ = self.local_light()
        side = -1 if lx < 0 else 1
        x1, x2 = (0, 100) if side < 0 else (100, 0)
        return self.linear([(0, "#000000", depth * 0.3), (22, "#fff8e8", gloss), (34, "#fff8e8", gloss * 0.2),
                            (62, "#000000", depth * 0.45), (100, "#000000", depth)], x1, 0, x2, 0)

    def sphere_gradient(self, depth, gloss=0.45):
        lx, ly = self.local_light()
        return self.radial([(0, "#fffaf0", gloss), (25, "#fffaf0", gloss * 0.25), (55, "#000000", 0),
                            (100, "#000000", depth)], 50 + 28 * lx, 50 + 28 * ly, 75)

    def rim_gradient(self, strength=0.95, reach=42):
        lx, ly = self.local_light()
        return self.linear([(0, self.rim_colour, strength), (reach, self.rim_colour, 0)], *self._axis(lx, ly))

    # shapes ------------------------------------------------------------------
    def shape(self, d, fill, depth=0.45, kind="flat", rim=0.9, outline=OUTLINE, sw=1.4,
              opacity=1.0, rim_w=1.1, gloss=None, extra=""):
        """A filled shape with the scene's shading, outline and lit rim."""
        op = ' opacity="%s"' % fmt(opacity) if opacity < 1 else ""
        self.add('<path d="%s" fill="%s"%s%s/>' % (d, fill, op, extra))
        if depth > 0:
            if kind == "cyl":
                g = self.cylinder_gradient(depth, 0.3 if gloss is None else gloss)
            elif kind == "sphere":
                g = self.sphere_gradient(depth, 0.45 if gloss is None else gloss)
            else:
                g = self.shade_gradient(depth, 0.16 if gloss is None else gloss)
            self.add('<path d="%s" fill="url(#%s)"%s/>' % (d, g, op))
        if outline:
            self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s/>'
                     % (d, outline, fmt(sw), op))
        if rim > 0:
            self.add('<path d="%s" fill="none" stroke="url(#%s)" stroke-width="%s" stroke-linejoin="round"%s/>'
                     % (d, self.rim_gradient(rim), fmt(rim_w), op))

    def fill(self, d, fill, opacity=1.0, extra=""):
        op = ' opacity="%s"' % fmt(opacity) if opacity < 1 else ""
        self.add('<path d="%s" fill="%s"%s%s/>' % (d, fill, op, extra))

    def line(self, d, stroke, w=1.2, opacity=1.0, cap="round", extra=""):
        op = ' opacity="%s"' % fmt(opacity) if opacity < 1 else ""
        self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" '
                 'stroke-linejoin="round"%s%s/>' % (d, stroke, fmt(w), cap, op, extra))

    def highlight(self, d, w=1.4, opacity=0.7, colour="#fff6df"):
        self.line(d, colour, w, opacity)

    def shadow(self, cx, cy, rx, ry, opacity=0.5, colour="#0d0602"):
        g = self.radial([(0, colour, opacity), (55, colour, opacity * 0.55), (100, colour, 0)])
        self.add('<path d="%s" fill="url(#%s)"/>' % (ellipse(cx, cy, rx, ry), g))

    def glow(self, cx, cy, r, colour, opacity=0.6, ry=None):
        g = self.radial([(0, colour, opacity), (35, colour, opacity * 0.45), (100, colour, 0)])
        self.add('<path d="%s" fill="url(#%s)"/>' % (ellipse(cx, cy, r, ry or r), g))

    def image(self, png_bytes, x=0, y=0, w=None, h=None, opacity=1.0, extra=""):
        data = base64.b64encode(png_bytes).decode("ascii")
        op = ' opacity="%s"' % fmt(opacity) if opacity < 1 else ""
        self.add('<image x="%s" y="%s" width="%s" height="%s" href="data:image/png;base64,%s"%s%s/>'
                 % (fmt(x), fmt(y), fmt(w or self.w), fmt(h or self.h), data, op, extra))

    def clip(self, d):
        cid = self.uid("c")
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        return cid

    # groups ------------------------------------------------------------------
    def open(self, x=0, y=0, rot=0, sx=1, sy=None, extra=""):
        sy = sx if sy is None else sy
        t = []
        if x or y:
            t.append("translate(%s,%s)" % (fmt(x), fmt(y)))
        if rot:
            t.append("rotate(%s)" % fmt(rot))
        if sx != 1 or sy != 1:
            t.append("scale(%s,%s)" % (fmt(sx), fmt(sy)))
        a = math.radians(rot)
        m = np.array([[math.cos(a), -math.sin(a)], [math.sin(a), math.cos(a)]]) @ np.diag([sx, sy])
        self.stack.append(self.stack[-1] @ m)
        self.add('<g transform="%s"%s>' % (" ".join(t), extra) if t else "<g%s>" % extra)

    def close(self):
        self.stack.pop()
        self.add("</g>")

    def text(self, scale=None):
        """The SVG document, rendered at `scale` pixels per unit (the current scale by default)."""
        scale = SCALE if scale is None else scale
        vx, vy, vw, vh = self.view
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s %s %s %s">'
                '<defs>%s</defs>%s</svg>' % (self.w * scale, self.h * scale, fmt(vx), fmt(vy), fmt(vw), fmt(vh),
                                            "".join(self.defs), "".join(self.body)))


# ---------------------------------------------------------------- rendering

def render_picture(svg_text, path):
    """SVG text -> PNG file, or JPEG file when the path ends in .jpg."""
    if path.endswith(".jpg"):
        write_jpeg(librsvg.straight_rgba(librsvg.render(svg_text)), path)
    else:
        librsvg.render(svg_text, png_path=path)


def render_rgba(svg_text):
    """SVG text -> float array (h, w, 4), straight alpha, 0..1: what read_rgba gives for the
    PNG render_picture writes, without the file."""
    return _straight_float(librsvg.render(svg_text))


def read_rgba(path):
    """PNG file -> float array (h, w, 4), straight alpha, 0..1."""
    s = cairo.ImageSurface.create_from_png(path)
    bgra = np.ndarray((s.get_height(), s.get_stride() // 4, 4), np.uint8, s.get_data())
    return _straight_float(bgra[:, :s.get_width()])


def _straight_float(bgra):
    """cairo's premultiplied BGRA bytes -> float RGBA, straight alpha, 0..1."""
    a = bgra.astype(np.float32) / 255.0
    alpha = a[..., 3:4]
    rgb = np.where(alpha > 0, a[..., :3] / np.maximum(alpha, 1e-6), 0)
    return np.concatenate([rgb[..., ::-1], alpha], axis=2)


def write_rgba(arr, path):
    """float array (h, w, 3 or 4), straight alpha, 0..1 -> PNG file, or JPEG file when the path
    ends in .jpg (the PNG's pixels, alpha dropped).

    The 1x pictures go through cairo, whose bytes they have always had; the twins, four times
    the pixels, are encoded straight from the array, in half the time."""
    if path.endswith(".jpg"):
        write_jpeg(png_pixels(arr), path)
    elif SCALE != 1:
        with open(path, "wb") as f:
            f.write(encode_png(arr, 6))
    else:
        bgra = _premultiplied_bgra(arr)
        h, w = bgra.shape[:2]
        s = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
        buf = np.ndarray((h, s.get_stride() // 4, 4), np.uint8, s.get_data())
        buf[:, :w] = bgra
        s.mark_dirty()
        s.write_to_png(path)


def write_jpeg(rgba, path):
    """Straight RGBA bytes (h, w, 4) -> the JPEG file of a back layer."""
    h, w = rgba.shape[:2]
    subprocess.run(["convert", "-size", "%dx%d" % (w, h), "-depth", "8", "rgba:-", "-quality", "92",
                    "-sampling-factor", "1x1", path], input=rgba.tobytes(), check=True)


def png_pixels(arr):
    """The straight RGBA bytes (h, w, 4) of the PNG write_rgba makes of the float array."""
    return _straight_bytes(arr) if SCALE != 1 else librsvg.straight_rgba(_premultiplied_bgra(arr))


def _premultiplied_bgra(arr):
    """float array, straight alpha -> cairo's premultiplied BGRA bytes, as the 1x pictures store them."""
    h, w = arr.shape[:2]
    if arr.shape[2] == 3:
        arr = np.concatenate([arr, np.ones((h, w, 1), np.float32)], axis=2)
    arr = np.clip(arr, 0, 1)
    alpha = arr[..., 3:4]
    bgra = np.concatenate([arr[..., 2::-1] * alpha, alpha], axis=2)
    return np.round(bgra * 255).astype(np.uint8)


def _straight_bytes(arr):
    """float array, straight alpha -> straight RGBA bytes, fully transparent pixels black."""
    h, w = arr.shape[:2]
    rgba = np.empty((h, w, 4), np.uint8)
    np.rint(np.clip(arr[..., :3], 0, 1) * 255, out=rgba[..., :3], casting="unsafe")
    if arr.shape[2] == 4:
        np.rint(np.clip(arr[..., 3], 0, 1) * 255, out=rgba[..., 3], casting="unsafe")
        rgba[rgba[..., 3] == 0] = 0
    else:
        rgba[..., 3] = 255
    return rgba


def encode_png(arr, level):
    """float array (h, w, 3 or 4), straight alpha, 0..1 -> the bytes of an RGBA PNG, each row
    filtered against the one above and deflated at zlib's `level`."""
    rgba = _straight_bytes(arr)
    h, w = rgba.shape[:2]
    rows = rgba.reshape(h, w * 4)
    filtered = np.empty((h, w * 4 + 1), np.uint8)
    filtered[:, 0] = 2
    filtered[0, 1:] = rows[0]
    np.subtract(rows[1:], rows[:-1], out=filtered[1:, 1:])

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(filtered.tobytes(), level)) + chunk(b"IEND", b""))


def png_bytes(arr):
    """The PNG of a texture to embed in an SVG: quickly deflated for a twin (rsvg only decodes it)."""
    if SCALE != 1:
        return encode_png(arr, 1)
    import tempfile
    fd, p = tempfile.mkstemp(suffix=".png")
    os.close(fd)
    try:
        write_rgba(arr, p)
        with open(p, "rb") as f:
            return f.read()
    finally:
        os.remove(p)


# ---------------------------------------------------------------- texture

def noise(h, w, beta=2.0, seed=0):
    """Fractal noise that tiles in both directions, normalised to -1..1, over h x w logical units.

    The field is made on the 1x grid; a twin samples the same field between those points
    (its spectrum shifted to the twin's pixel centres) and adds the finer octaves the 1x grid
    cannot hold, from their own seed, so the twin keeps the 1x picture and gains its grain."""
    rng = np.random.default_rng(seed)
    white = rng.standard_normal((h, w))
    fy = np.fft.fftfreq(h)[:, None]
    fx = np.fft.fftfreq(w)[None, :]
    f = np.sqrt(fx * fx + fy * fy)
    f[0, 0] = 1
    spec = np.fft.fft2(white) / f ** (beta / 2)
    spec[0, 0] = 0
    n = np.real(np.fft.ifft2(spec))
    peak = np.abs(n).max() + 1e-9
    if SCALE == 1:
        return n / peak
    return (_finer_noise(spec, beta, seed) / peak).astype(np.float32)


def _finer_noise(spec, beta, seed):
    """The 1x field's spectrum resampled at the twin's pixel centres, plus finer octaves."""
    s = SCALE
    h, w = spec.shape
    shift = 0.5 / s - 0.5                        # the twin's pixel j sits at 1x coordinate (j + 0.5) / s - 0.5
    kx = np.arange(w // 2 + 1)
    coarse = spec[:, :w // 2 + 1].copy()
    if w % 2 == 0:
        coarse[:, w // 2] *= 0.5                 # the Nyquist column stands for +w/2 and its mirror -w/2

    def shifted(row_freq, c):
        return c * np.exp(2j * np.pi * shift * (row_freq / h + kx / w))
    big = np.zeros((h * s, w * s // 2 + 1), np.complex128)
    ky = np.fft.fftfreq(h, 1 / h)
    big[ky.astype(int) % (h * s), :w // 2 + 1] = shifted(ky[:, None], coarse)
    if h % 2 == 0:
        # the Nyquist row, -h/2, stands for +h/2 as well: half on each
        nyquist = coarse[h // 2] * 0.5
        big[h * s - h // 2, :w // 2 + 1] = shifted(-h / 2, nyquist)
        big[h // 2, :w // 2 + 1] = shifted(h / 2, nyquist)
    big *= s * s
    fy = np.fft.fftfreq(h * s)[:, None] * s
    fx = np.fft.rfftfreq(w * s)[None, :] * s
    beyond = (np.abs(fy) > 0.5) | (fx > 0.5)
    white = np.random.default_rng((seed, s)).standard_normal((h * s, w * s))
    big += np.where(beyond, np.fft.rfft2(white) * (s / np.maximum(np.hypot(fx, fy), 1e-6) ** (beta / 2)), 0)
    return np.fft.irfft2(big, s=(h * s, w * s))


def ramp(values, colours):
    """Map values 0..1 through a list of hex colours -> (h, w, 3)."""
    cs = np.array([[int(c[i:i + 2], 16) / 255 for i in (1, 3, 5)] for c in colours])
    v = np.clip(values, 0, 1) * (len(colours) - 1)
    i = np.minimum(v.astype(int), len(colours) - 2)
    t = (v - i)[..., None]
    return cs[i] * (1 - t) + cs[i + 1] * t


def detail(h, w, seed, strength=0.12, beta=2.2):
    """Grey detail map as RGBA: light and dark speckle at low opacity."""
    n = noise(h, w, beta, seed) + 0.35 * noise(h, w, 1.0, seed + 1)
    out = np.zeros(pixel_shape(h, w, 4), np.float32)
    out[..., :3] = (n > 0)[..., None] * 1.0
    out[..., 3] = np.abs(n) * strength
    return out


def planks(across, along, seed, colours, board=46, gap=0.5):
    """Board texture (h, w, 3) from two coordinate maps: per-board tone, grain, dark seams."""
    rng = np.random.default_rng(seed)
    h, w = across.shape[0] // SCALE, across.shape[1] // SCALE
    idx = np.floor(across / board).astype(int)
    idx -= idx.min()
    nb = idx.max() + 2
    tone = rng.uniform(0.25, 0.75, nb)[idx]
    phase = rng.uniform(0, 100, nb)[idx]
    n = noise(h, w, 2.4, seed)
    grain = np.sin((across * 0.9 + n * 18 + phase) * 1.3 + np.sin(along * 0.013 + phase) * 3) * 0.5 + 0.5
    fine = noise(h, w, 0.8, seed + 3) * 0.5
    v = tone * 0.6 + grain * 0.18 + fine * 0.12 + 0.1
    f = (across % board) / board
    seam = np.clip(1 - np.minimum(f, 1 - f) * board / 2.0, 0, 1)
    v = v * (1 - gap * seam)
    return ramp(v, colours)


def grid(h, w, x0=0, y0=0):
    """The logical coordinates (xx, yy) of the pixel centres of an h x w picture whose first pixel
    lies at (x0, y0); a twin's pixels fall a quarter unit either side of the 1x ones."""
    if SCALE == 1:
        yy, xx = np.mgrid[y0:y0 + h, x0:x0 + w].astype(np.float32)
        return xx, yy
    offset = np.float32(0.5 / SCALE - 0.5)
    ys = y0 + np.arange(h * SCALE, dtype=np.float32) / SCALE + offset
    xs = x0 + np.arange(w * SCALE, dtype=np.float32) / SCALE + offset
    return np.broadcast_to(xs[None, :], (h * SCALE, w * SCALE)).copy(), \
        np.broadcast_to(ys[:, None], (h * SCALE, w * SCALE)).copy()


def sub_pixels(x, y):
    """The pixels of the current scale covering the 1x pixel (x, y), as (column, row, logical x,
    logical y): for point textures drawn pixel by pixel with a seeded random stream, which
    must draw the same numbers at every scale."""
    for j in range(SCALE):
        for i in range(SCALE):
            yield x * SCALE + i, y * SCALE + j, x + (i + 0.5) / SCALE - 0.5, y + (j + 0.5) / SCALE - 0.5
