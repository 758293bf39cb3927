"""Minimal PNG writer for numpy arrays (grey+alpha or RGBA), so textures need no imaging library."""
import struct
import zlib

import numpy as np


def encode(rgba):
    """rgba: uint8 array of shape (h, w, 4). Returns PNG bytes, compressed fast: they only
    carry detail maps inside an SVG to the renderer, and the pixels are the same at any level."""
    h, w, _ = rgba.shape
    raw = np.zeros((h, w * 4 + 1), dtype=np.uint8)
    raw[:, 1:] = rgba.reshape(h, w * 4)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw.tobytes(), 1)) + chunk(b"IEND", b""))
