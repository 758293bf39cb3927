#!/usr/bin/python3
"""The asset generators' in-process librsvg (assets/lib/librsvg.py) against rsvg-convert:
the same PNG bytes and the same straight-alpha pixels at 1x and scaled, and a broken
document refused with the reason.
    librsvg_check.py SOURCE_DIR"""
import os
import subprocess
import sys
import tempfile

import numpy as np

sys.path.insert(0, os.path.join(sys.argv[1], "assets", "lib"))
import librsvg  # noqa: E402

# Soft edges, partial alpha, a gradient, a blur and a viewBox: the cases where rounding
# premultiplied colour could drift.
CASES = {
    "blurred translucent shapes": (
        '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" viewBox="0 0 40 30">'
        '<defs><filter id="b" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="2"/>'
        '</filter><linearGradient id="g"><stop offset="0" stop-color="#c03010" stop-opacity="0.2"/>'
        '<stop offset="1" stop-color="#10a0f0" stop-opacity="0.9"/></linearGradient></defs>'
        '<rect x="3" y="3" width="30" height="20" rx="6" fill="url(#g)"/>'
        '<circle cx="25" cy="15" r="7" fill="#ffe080" opacity="0.6" filter="url(#b)"/></svg>', 40, 30),
    "scaled twice with a viewBox": (
        '<svg xmlns="http://www.w3.org/2000/svg" width="24" height="16" viewBox="10 10 12 8">'
        '<path d="M11,11 L21,12 L15,17 Z" fill="#406020" stroke="#fff" stroke-width="0.7" opacity="0.75"/>'
        '</svg>', 48, 32),
}


def rsvg_convert(svg, w, h, tmp):
    src = os.path.join(tmp, "case.svg")
    with open(src, "w") as f:
        f.write(svg)
    return subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), src], stdout=subprocess.PIPE,
                          check=True).stdout


def png_pixels(png, w, h):
    raw = subprocess.run(["convert", "png:-", "-depth", "8", "rgba:-"], input=png, stdout=subprocess.PIPE,
                         check=True).stdout
    return np.frombuffer(raw, np.uint8).reshape(h, w, 4)


def main():
    faults = []
    with tempfile.TemporaryDirectory() as tmp:
        for name, (svg, w, h) in CASES.items():
            expected = rsvg_convert(svg, w, h, tmp)
            out = os.path.join(tmp, "ours.png")
            pixels = librsvg.render(svg, w, h, out)
            with open(out, "rb") as f:
                if f.read() != expected:
                    faults.append(f"{name}: the PNG differs from rsvg-convert's")
            if pixels.shape != (h, w, 4):
                faults.append(f"{name}: pixels of shape {pixels.shape}, not {(h, w, 4)}")
            elif not np.array_equal(librsvg.straight_rgba(pixels), png_pixels(expected, w, h)):
                faults.append(f"{name}: the straight pixels differ from rsvg-convert's PNG")
        natural = librsvg.render(CASES["scaled twice with a viewBox"][0])
        if natural.shape != (16, 24, 4):
            faults.append(f"without a size the picture is {natural.shape}, not its own 24x16")
    for broken, reason in (("<svg", "cannot read"), ('<svg xmlns="http://www.w3.org/2000/svg"/>', "no size")):
        try:
            librsvg.render(broken)
            faults.append(f"{broken!r} rendered without an error")
        except RuntimeError as e:
            if reason not in str(e):
                faults.append(f"{broken!r}: the error {e} does not say '{reason}'")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
