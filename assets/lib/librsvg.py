"""SVG rendering with librsvg inside the generating process.

A picture built in several steps used to go through rsvg-convert and a PNG file per
step; calling the library here spares each render a process start and the PNG's
deflate and inflate. The pixels and the PNG bytes are the ones rsvg-convert makes:
the same library draws into the same kind of cairo surface, and cairo writes the PNG."""
import ctypes

import numpy as np

_rsvg = ctypes.CDLL("librsvg-2.so.2")
_cairo = ctypes.CDLL("libcairo.so.2")
_glib = ctypes.CDLL("libglib-2.0.so.0")
_gobject = ctypes.CDLL("libgobject-2.0.so.0")

_CAIRO_FORMAT_ARGB32 = 0
_CSS_DPI = 96.0


class _GError(ctypes.Structure):
    _fields_ = [("domain", ctypes.c_uint32), ("code", ctypes.c_int), ("message", ctypes.c_char_p)]


class _Rectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_double), ("y", ctypes.c_double),
                ("width", ctypes.c_double), ("height", ctypes.c_double)]


def _declare(lib, name, restype, *argtypes):
    fn = getattr(lib, name)
    fn.restype = restype
    fn.argtypes = argtypes
    return fn


_p = ctypes.c_void_p
_error_out = ctypes.POINTER(ctypes.POINTER(_GError))
_new_from_data = _declare(_rsvg, "rsvg_handle_new_from_data", _p, ctypes.c_char_p, ctypes.c_size_t, _error_out)
_set_dpi = _declare(_rsvg, "rsvg_handle_set_dpi", None, _p, ctypes.c_double)
_intrinsic_size = _declare(_rsvg, "rsvg_handle_get_intrinsic_size_in_pixels", ctypes.c_int, _p,
                           ctypes.POINTER(ctypes.c_double), ctypes.POINTER(ctypes.c_double))
_render_document = _declare(_rsvg, "rsvg_handle_render_document", ctypes.c_int, _p, _p,
                            ctypes.POINTER(_Rectangle), _error_out)
_unref = _declare(_gobject, "g_object_unref", None, _p)
_error_free = _declare(_glib, "g_error_free", None, ctypes.POINTER(_GError))
_surface_create = _declare(_cairo, "cairo_image_surface_create", _p, ctypes.c_int, ctypes.c_int, ctypes.c_int)
_surface_status = _declare(_cairo, "cairo_surface_status", ctypes.c_int, _p)
_surface_flush = _declare(_cairo, "cairo_surface_flush", None, _p)
_surface_data = _declare(_cairo, "cairo_image_surface_get_data", _p, _p)
_surface_stride = _declare(_cairo, "cairo_image_surface_get_stride", ctypes.c_int, _p)
_surface_write_png = _declare(_cairo, "cairo_surface_write_to_png", ctypes.c_int, _p, ctypes.c_char_p)
_surface_destroy = _declare(_cairo, "cairo_surface_destroy", None, _p)
_context_create = _declare(_cairo, "cairo_create", _p, _p)
_context_scale = _declare(_cairo, "cairo_scale", None, _p, ctypes.c_double, ctypes.c_double)
_context_destroy = _declare(_cairo, "cairo_destroy", None, _p)


def _fail(what, error):
    message = error.contents.message.decode("utf-8", "replace") if error else "no reason given"
    if error:
        _error_free(error)
    raise RuntimeError(f"librsvg: {what}: {message}")


def render(svg, width=None, height=None, png_path=None):
    """Draws the SVG document (text or bytes) scaled to width x height pixels, as
    `rsvg-convert -w width -h height` does (its own size when they are None). Returns
    cairo's pixels, premultiplied BGRA as a (height, width, 4) uint8 array; with png_path,
    also writes them there as the PNG rsvg-convert writes."""
    data = svg.encode("utf-8") if isinstance(svg, str) else svg
    error = ctypes.POINTER(_GError)()
    handle = _new_from_data(data, len(data), ctypes.byref(error))
    if not handle:
        _fail("cannot read the SVG document", error)
    surface = None
    try:
        _set_dpi(handle, _CSS_DPI)
        own_w, own_h = ctypes.c_double(), ctypes.c_double()
        if not _intrinsic_size(handle, ctypes.byref(own_w), ctypes.byref(own_h)):
            raise RuntimeError("librsvg: the SVG document has no size in pixels")
        width = int(round(own_w.value)) if width is None else width
        height = int(round(own_h.value)) if height is None else height
        surface = _surface_create(_CAIRO_FORMAT_ARGB32, width, height)
        if _surface_status(surface):
            raise RuntimeError(f"cairo: cannot make a {width}x{height} picture")
        context = _context_create(surface)
        _context_scale(context, width / own_w.value, height / own_h.value)
        drawn = _render_document(handle, context, ctypes.byref(_Rectangle(0, 0, own_w.value, own_h.value)),
                                 ctypes.byref(error))
        _context_destroy(context)
        if not drawn:
            _fail("cannot draw the SVG document", error)
        _surface_flush(surface)
        if png_path is not None and _surface_write_png(surface, png_path.encode()):
            raise OSError(f"cairo: cannot write {png_path}")
        stride = _surface_stride(surface)
        buffer = (ctypes.c_uint8 * (stride * height)).from_address(_surface_data(surface))
        return np.frombuffer(buffer, np.uint8).reshape(height, stride // 4, 4)[:, :width].copy()
    finally:
        if surface:
            _surface_destroy(surface)
        _unref(handle)


def straight_rgba(bgra):
    """cairo's premultiplied BGRA -> straight-alpha RGBA, rounded as cairo rounds when it
    writes a PNG (so the same bytes as reading that PNG back)."""
    alpha = bgra[..., 3:4].astype(np.uint32)
    colour = bgra[..., 2::-1].astype(np.uint32)
    straight = np.where(alpha > 0, (colour * 255 + alpha // 2) // np.maximum(alpha, 1), 0)
    return np.concatenate([straight, alpha], axis=2).astype(np.uint8)
