#!/usr/bin/python3
"""Checks the @2x twins of the generated pictures: every twin is exactly twice as wide and
high as its 1x picture, and averaged down 2x2 it shows the same picture in the same place
(a mean difference within a tolerance, and no smaller one with the twin shifted by a 1x
pixel, which catches a twin cut or drawn one pixel off). Every picture must have its twin."""
import argparse
import os
import re
import subprocess
import sys

import cairo
import numpy as np

# Mean difference per channel (0-255) between a twin averaged down and its 1x picture.
# Edges are anti-aliased differently at the two densities and the detail maps carry
# their own grain at each, which stays well under this; a wrong or misplaced picture
# does not.
MAX_MEAN_DIFFERENCE = 6.0
SHIFTS = [(dx, dy) for dy in (-1, 0, 1) for dx in (-1, 0, 1) if (dx, dy) != (0, 0)]


def load(path):
    """Premultiplied RGBA floats of a PNG or JPEG, shape (h, w, 4)."""
    if path.endswith(".png"):
        surface = cairo.ImageSurface.create_from_png(path)
        w, h = surface.get_width(), surface.get_height()
        return np.frombuffer(surface.get_data(), np.uint8).reshape(h, surface.get_stride() // 4, 4)[:, :w].astype(np.float32)
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], stdout=subprocess.PIPE, check=True).stdout
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
    w, h = int(header.group(1)), int(header.group(2))
    rgb = np.frombuffer(ppm[header.end():], np.uint8).reshape(h, w, 3).astype(np.float32)
    return np.concatenate([rgb, np.full(rgb.shape[:2] + (1,), 255, np.float32)], axis=2)


def mean_difference(a, b, dx=0, dy=0):
    """Mean absolute difference of a and b shifted by (dx, dy), leaving out a 1 px border."""
    h, w = a.shape[:2]
    return float(np.abs(a[1:h - 1, 1:w - 1] - b[1 + dy:h - 1 + dy, 1 + dx:w - 1 + dx]).mean())


def check_twin(one_path, twin_path):
    """The problem with the twin, or None."""
    one, twin = load(one_path), load(twin_path)
    h, w = one.shape[:2]
    if twin.shape[:2] != (2 * h, 2 * w):
        return f"is {twin.shape[1]}x{twin.shape[0]}, not twice {w}x{h}"
    if w < 3 or h < 3:
        return None
    down = (twin[0::2, 0::2] + twin[1::2, 0::2] + twin[0::2, 1::2] + twin[1::2, 1::2]) / 4
    here = mean_difference(one, down)
    if here > MAX_MEAN_DIFFERENCE:
        return f"differs from its 1x picture by {here:.2f} on average (at most {MAX_MEAN_DIFFERENCE})"
    # The shifts are compared on the channels' sum, which shows a misplacement as well.
    one, down = one.sum(axis=2), down.sum(axis=2)
    here = mean_difference(one, down)
    best = min(SHIFTS, key=lambda s: mean_difference(one, down, *s))
    shifted = mean_difference(one, down, *best)
    if shifted < here:
        return f"matches its 1x picture better shifted by {best} ({shifted / 4:.2f} against {here / 4:.2f})"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("data", metavar="GENERATED_DATA_DIR")
    args = parser.parse_args()
    problems = []
    twins = 0
    for folder, _, files in sorted(os.walk(args.data)):
        rel = os.path.relpath(folder, args.data)
        if rel != "." and rel.split(os.sep)[0].startswith("."):
            continue
        for name in sorted(files):
            stem, ext = os.path.splitext(name)
            if ext not in (".png", ".jpg"):
                continue
            path = os.path.join(folder, name)
            if stem.endswith("@2x"):
                one = os.path.join(folder, stem[:-3] + ext)
                if not os.path.exists(one):
                    problems.append(f"{path}: a twin without its 1x picture")
                    continue
                twins += 1
                problem = check_twin(one, path)
                if problem:
                    problems.append(f"{path}: {problem}")
            elif not os.path.exists(os.path.join(folder, stem + "@2x" + ext)):
                problems.append(f"{path}: no twin {stem}@2x{ext}")
    for p in problems:
        print(p, file=sys.stderr)
    if twins == 0:
        print(f"check-twins: no twins under {args.data}", file=sys.stderr)
        return 1
    print(f"check-twins: {twins} twins checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
