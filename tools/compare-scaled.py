#!/usr/bin/python3
"""Compares a screenshot taken at picture scale 2 with the 1x one of the same
moment: the 2x picture is halved (each 2x2 block averaged), both are blurred
over 5x5 pixels, so that sharper edges and text rasterised at twice the size
count for little, and a pixel differs when a channel is off by more than
MAX_CHANNEL (0-255). They agree when at most MAX_PIXELS pixels differ; a
picture or a line of text misplaced by two or three pixels makes hundreds.
Prints the count; writes where they differ (white) to DIFFERENCE.png.
Exit status 0 when they agree, 1 when not, 2 when they cannot be compared.
Usage: compare-scaled.py ONE_X.png TWO_X.png DIFFERENCE.png MAX_PIXELS [MAX_CHANNEL]
"""
import sys

import cairo
import numpy as np


def load(path):
    surface = cairo.ImageSurface.create_from_png(path)
    pixels = np.ndarray((surface.get_height(), surface.get_stride() // 4, 4), np.uint8, surface.get_data())
    return pixels[:, :surface.get_width(), :3].astype(np.float32)


def box_blur(picture, radius):
    side = 2 * radius + 1
    padded = np.pad(picture, ((radius, radius), (radius, radius), (0, 0)), mode="edge")
    rows = np.concatenate([np.zeros((1,) + padded.shape[1:], np.float32), padded.cumsum(0)], 0)
    picture = (rows[side:] - rows[:-side]) / side
    columns = np.concatenate([np.zeros((picture.shape[0], 1, 3), np.float32), picture.cumsum(1)], 1)
    return (columns[:, side:] - columns[:, :-side]) / side


def main(argv):
    if len(argv) not in (5, 6):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    one_path, two_path, difference_path, max_pixels = argv[1:5]
    max_channel = float(argv[5]) if len(argv) == 6 else 40
    try:
        one, two = load(one_path), load(two_path)
    except (cairo.Error, OSError) as error:
        print(f"compare-scaled: cannot read {one_path} or {two_path}: {error}", file=sys.stderr)
        return 2
    height, width = one.shape[:2]
    if two.shape[:2] != (2 * height, 2 * width):
        print(f"compare-scaled: {two_path} is {two.shape[1]}x{two.shape[0]}, not twice {one_path}", file=sys.stderr)
        return 2
    halved = two.reshape(height, 2, width, 2, 3).mean(axis=(1, 3))
    differs = np.abs(box_blur(one, 2) - box_blur(halved, 2)).max(axis=2) > max_channel
    mask = np.zeros((height, width, 4), np.uint8)
    mask[..., :3] = (differs * 255)[..., None]
    mask[..., 3] = 255
    out = cairo.ImageSurface(cairo.FORMAT_RGB24, width, height)
    np.ndarray((height, out.get_stride() // 4, 4), np.uint8, out.get_data())[:, :width] = mask
    out.mark_dirty()
    out.write_to_png(difference_path)
    count = int(differs.sum())
    print(count)
    return 0 if count <= int(max_pixels) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
