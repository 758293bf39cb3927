"""Measures a rendered room against the rules that keep its search fair and hard.

The room is composed as the game draws it (back layers, then every piece in
file order). For each listed candidate it measures its size, the share of its
opaque pixels covered by later pieces or the object panel, its brightness and
saturation against the ring of the room around it, and how alike its decoy
is. It writes a text report and a contact sheet (the room, then every
candidate cut out of it with its covered share) and returns the broken rules.
"""
import os

import cairo
import numpy as np

import art

OPAQUE = 150 / 255
PANEL_Y = 500
RING = 24
SURROUND_PERCENTILE = 85

MIN_CANDIDATES = 24
MIN_PROPS = 60
MAX_COVERED = 0.50
PARTLY_COVERED = 0.20
MAX_BARELY_COVERED = 6
MIN_ACROSS = 24
MIN_OPAQUE = 250
DECOY_COLOUR = 0.12
DECOY_SHAPE = 0.60

LUMA = np.array([0.2126, 0.7152, 0.0722], np.float32)


def decoy_key(key):
    return "fg_decoy_" + key.lower().replace(" ", "_")


def luma(rgb):
    return rgb @ LUMA


def saturation(rgb):
    hi, lo = rgb.max(axis=-1), rgb.min(axis=-1)
    return np.where(hi > 1e-4, (hi - lo) / np.maximum(hi, 1e-4), 0.0)


class Placed:
    """One piece's picture where the game draws it: centred on its position."""

    def __init__(self, piece, img):
        self.piece = piece
        self.img = img
        h, w = img.shape[:2]
        self.x0 = int(round(piece.x - w / 2))
        self.y0 = int(round(piece.y - h / 2))

    def mask(self, threshold=OPAQUE):
        """This piece's pixels at or above the threshold, on the whole screen."""
        m = np.zeros((600, 800), bool)
        ys, xs = np.nonzero(self.img[..., 3] >= threshold)
        ys, xs = ys + self.y0, xs + self.x0
        ok = (ys >= 0) & (ys < 600) & (xs >= 0) & (xs < 800)
        m[ys[ok], xs[ok]] = True
        return m

    def own_colours(self, screen_mask):
        """The piece's own RGB at the screen pixels of screen_mask."""
        ys, xs = np.nonzero(screen_mask)
        return self.img[ys - self.y0, xs - self.x0, :3]

    def shape(self, size=32):
        a = self.img[..., 3] >= OPAQUE
        ys, xs = np.nonzero(a)
        a = a[ys.min():ys.max() + 1, xs.min():xs.max() + 1]
        iy = (np.arange(size) * a.shape[0] / size).astype(int)
        ix = (np.arange(size) * a.shape[1] / size).astype(int)
        return a[iy][:, ix]


def over(dst, src, x0, y0):
    h, w = src.shape[:2]
    sx0, sy0 = max(0, -x0), max(0, -y0)
    sx1, sy1 = min(w, 800 - x0), min(h, 600 - y0)
    if sx1 <= sx0 or sy1 <= sy0:
        return
    s = src[sy0:sy1, sx0:sx1]
    d = dst[y0 + sy0:y0 + sy1, x0 + sx0:x0 + sx1]
    a = s[..., 3:4]
    d[..., :3] = s[..., :3] * a + d[..., :3] * (1 - a)
    d[..., 3:4] = a + d[..., 3:4] * (1 - a)


def compose(layers, placed):
    canvas = np.zeros((600, 800, 4), np.float32)
    for img in layers:
        if img.shape[:2] != (600, 800):
            ys = (np.arange(600) * img.shape[0] / 600).astype(int)
            xs = (np.arange(800) * img.shape[1] / 800).astype(int)
            img = img[ys][:, xs]
        over(canvas, img, 0, 0)
    for p in placed:
        over(canvas, p.img, p.x0, p.y0)
    return canvas


def shape_overlap(a, b):
    best = 0.0
    for bb in (b, b[:, ::-1]):
        union = (a | bb).sum()
        best = max(best, (a & bb).sum() / union if union else 0.0)
    return best


class Measure:
    def __init__(self, key, name):
        self.key, self.name = key, name
        self.across = self.opaque = 0
        self.covered = 0.0
        self.luma = self.luma_limit = self.sat = self.sat_limit = 0.0
        self.contrast = 0.0
        self.decoy_colour = self.decoy_shape = None
        self.crop = None


def measure(scene, layers, placed):
    canvas = compose(layers, placed)
    canvas_luma = luma(canvas[..., :3])
    canvas_sat = saturation(canvas[..., :3])
    opaque = [p.mask() for p in placed]
    later = np.zeros((600, 800), bool)
    covered_by_later = [None] * len(placed)
    for i in range(len(placed) - 1, -1, -1):
        covered_by_later[i] = later.copy()
        later |= opaque[i]
    later_panel = np.zeros((600, 800), bool)
    later_panel[PANEL_Y:] = True
    by_key = {p.piece.key: p for p in placed}
    results = []
    for i, p in enumerate(placed):
        if not p.piece.listed:
            continue
        m = Measure(p.piece.key, p.piece.name)
        own = opaque[i]
        m.opaque = int(own.sum())
        ys, xs = np.nonzero(own)
        if len(xs):
            m.across = int(max(xs.max() - xs.min() + 1, ys.max() - ys.min() + 1))
        hidden = own & (covered_by_later[i] | later_panel)
        m.covered = float(hidden.sum()) / max(m.opaque, 1)
        seen = own & ~hidden
        if seen.any():
            colours = p.own_colours(seen)
            m.luma = float(luma(colours).mean())
            m.sat = float(saturation(colours).mean())
        if len(xs):
            x0, x1 = max(0, xs.min() - RING), min(800, xs.max() + 1 + RING)
            y0, y1 = max(0, ys.min() - RING), min(600, ys.max() + 1 + RING)
            ring = np.zeros((600, 800), bool)
            ring[y0:y1, x0:x1] = True
            ring &= ~p.mask(0.004)
            if ring.any():
                m.luma_limit = float(np.percentile(canvas_luma[ring], SURROUND_PERCENTILE))
                m.sat_limit = float(np.percentile(canvas_sat[ring], SURROUND_PERCENTILE))
                mean = float(canvas_luma[ring].mean())
                m.contrast = (m.luma - mean) / max(mean, 0.02)
            m.crop = canvas[y0:y1, x0:x1, :3].copy()
        decoy = by_key.get(decoy_key(p.piece.key))
        if decoy is not None:
            a = p.img[p.img[..., 3] >= OPAQUE][:, :3].mean(axis=0)
            b = decoy.img[decoy.img[..., 3] >= OPAQUE][:, :3].mean(axis=0)
            m.decoy_colour = float(np.linalg.norm(a - b))
            m.decoy_shape = float(shape_overlap(p.shape(), decoy.shape()))
        results.append(m)
    return canvas, results


def broken_rules(props, results):
    faults = []
    if len(results) < MIN_CANDIDATES:
        faults.append("%d candidates, fewer than %d" % (len(results), MIN_CANDIDATES))
    if props < MIN_PROPS:
        faults.append("%d props, fewer than %d" % (props, MIN_PROPS))
    barely = [m.key for m in results if m.covered < PARTLY_COVERED]
    if len(barely) > MAX_BARELY_COVERED:
        faults.append("%d candidates covered less than %d%% (at most %d): %s" %
                      (len(barely), PARTLY_COVERED * 100, MAX_BARELY_COVERED, " ".join(barely)))
    for m in results:
        if m.covered > MAX_COVERED:
            faults.append("%s is %d%% covered, more than %d%%" % (m.key, m.covered * 100, MAX_COVERED * 100))
        if m.across < MIN_ACROSS or m.opaque < MIN_OPAQUE:
            faults.append("%s is %d px across with %d opaque px (at least %d and %d)" %
                          (m.key, m.across, m.opaque, MIN_ACROSS, MIN_OPAQUE))
        if m.luma > m.luma_limit:
            faults.append("%s is brighter than the room around it (%.3f over %.3f)" % (m.key, m.luma, m.luma_limit))
        if m.sat > m.sat_limit:
            faults.append("%s is more saturated than the room around it (%.3f over %.3f)" %
                          (m.key, m.sat, m.sat_limit))
        if m.decoy_colour is None:
            faults.append("%s has no decoy (a scenery piece %s)" % (m.key, decoy_key(m.key)))
        elif m.decoy_colour > DECOY_COLOUR and m.decoy_shape < DECOY_SHAPE:
            faults.append("%s's decoy is alike neither in colour (%.3f, at most %.2f) nor in shape (%.2f, at "
                          "least %.2f)" % (m.key, m.decoy_colour, DECOY_COLOUR, m.decoy_shape, DECOY_SHAPE))
    return faults


def report_text(name, props, pieces, results, faults):
    lines = ["%s: %d props (%d pieces), %d candidates" % (name, props, pieces, len(results)),
             "%-22s %6s %6s %8s %12s %12s %9s %7s %7s" %
             ("candidate", "across", "opaque", "covered", "luma/limit", "sat/limit", "contrast", "decoy", "alike")]
    for m in results:
        if m.decoy_colour is None:
            decoy, alike = "none", "-"
        else:
            decoy = "colour" if m.decoy_colour <= DECOY_COLOUR else ("shape" if m.decoy_shape >= DECOY_SHAPE else "unlike")
            alike = "%.2f/%.2f" % (m.decoy_colour, m.decoy_shape)
        lines.append("%-22s %6d %6d %7d%% %5.2f/%-6.2f %5.2f/%-6.2f %+9.2f %7s %s" %
                     (m.key, m.across, m.opaque, round(m.covered * 100), m.luma, m.luma_limit, m.sat,
                      m.sat_limit, m.contrast, decoy, alike))
    lines += ["rule broken: " + f for f in faults] or ["every rule holds"]
    return "\n".join(lines) + "\n"


def contact_sheet(canvas, results, path, tile=128, columns=6):
    rows = (len(results) + columns - 1) // columns
    width, height = 800, 600 + rows * (tile + 28) + 8
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    cr = cairo.Context(surface)
    cr.set_source_rgb(0.12, 0.11, 0.1)
    cr.paint()
    paint_array(cr, canvas[..., :3], 0, 0, 1.0)
    cr.select_font_face("sans-serif")
    cr.set_font_size(11)
    pitch = width / columns
    for k, m in enumerate(results):
        x, y = (k % columns) * pitch + (pitch - tile) / 2, 608 + (k // columns) * (tile + 28)
        if m.crop is not None:
            h, w = m.crop.shape[:2]
            scale = min(tile / w, tile / h)
            paint_array(cr, m.crop, x + (tile - w * scale) / 2, y + (tile - h * scale) / 2, scale)
        cr.set_source_rgb(1, 0.5, 0.4) if m.covered < PARTLY_COVERED or m.covered > MAX_COVERED \
            else cr.set_source_rgb(0.92, 0.88, 0.78)
        cr.move_to(x, y + tile + 12)
        cr.show_text("%s" % m.key[:20])
        cr.move_to(x, y + tile + 24)
        cr.show_text("covered %d%%" % round(m.covered * 100))
    surface.write_to_png(path)


def paint_array(cr, rgb, x, y, scale):
    h, w = rgb.shape[:2]
    argb = np.zeros((h, w, 4), np.uint8)
    argb[..., 0:3] = (np.clip(rgb[..., ::-1], 0, 1) * 255 + 0.5).astype(np.uint8)
    argb[..., 3] = 255
    img = cairo.ImageSurface.create_for_data(memoryview(np.ascontiguousarray(argb)), cairo.FORMAT_ARGB32, w, h,
                                             w * 4)
    cr.save()
    cr.translate(x, y)
    cr.scale(scale, scale)
    cr.set_source_surface(img, 0, 0)
    cr.paint()
    cr.restore()


def check(scene, layers, placed, props, report_dir):
    """Writes REPORT_DIR/<room>.txt and <room>.png; returns the broken rules."""
    canvas, results = measure(scene, layers, placed)
    faults = broken_rules(props, results)
    os.makedirs(report_dir, exist_ok=True)
    text = report_text(scene.name, props, len(placed), results, faults)
    with open(os.path.join(report_dir, scene.name + ".txt"), "w") as f:
        f.write(text)
    contact_sheet(canvas, results, os.path.join(report_dir, scene.name + ".png"))
    return text, faults


def load_picture(path):
    if path.lower().endswith(".jpg"):
        import subprocess
        import tempfile
        fd, tmp = tempfile.mkstemp(suffix=".png")
        os.close(fd)
        try:
            subprocess.run(["convert", path, tmp], check=True)
            return art.read_rgba(tmp)
        finally:
            os.remove(tmp)
    return art.read_rgba(path)
