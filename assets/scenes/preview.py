#!/usr/bin/python3
"""Composes a built scene as the game draws it, and checks its objects.

  preview.py BUILD_OUT LEVEL_XML PREVIEW_PNG

Draws the layers, then every object centred at its position, in file order.
Reports each listed object's opaque pixels (alpha >= 150) and how many of
them stay visible under the objects drawn after it and above the panel.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
import art  # noqa: E402


def load(out, name):
    path = os.path.join(out, name)
    if path.lower().endswith(".jpg"):
        fd, tmp = tempfile.mkstemp(suffix=".png")
        os.close(fd)
        subprocess.run(["convert", path, tmp], check=True)
        a = art.read_rgba(tmp)
        os.remove(tmp)
        return a
    return art.read_rgba(path)


def over(dst, src, x0, y0):
    h, w = src.shape[:2]
    H, W = dst.shape[:2]
    sx0, sy0 = max(0, -x0), max(0, -y0)
    dx0, dy0 = max(0, x0), max(0, y0)
    sx1, sy1 = min(w, W - x0), min(h, H - y0)
    if sx1 <= sx0 or sy1 <= sy0:
        return
    s = src[sy0:sy1, sx0:sx1]
    d = dst[dy0:dy0 + (sy1 - sy0), dx0:dx0 + (sx1 - sx0)]
    a = s[..., 3:4]
    d[..., :3] = s[..., :3] * a + d[..., :3] * (1 - a)
    d[..., 3:4] = a + d[..., 3:4] * (1 - a)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", metavar="BUILD_OUT", help="the generated data folder the pictures are in")
    parser.add_argument("level", metavar="LEVEL_XML", help="the scene's level file")
    parser.add_argument("dest", metavar="PREVIEW_PNG", help="the picture to write")
    args = parser.parse_args()
    out, level, dest = args.out, args.level, args.dest
    root = ET.parse(level).getroot()
    canvas = np.zeros((600, 800, 4), np.float32)
    for bi in root.find("Backgroundlayer").findall("BackgroundImage"):
        img = load(out, bi.findtext("Texture"))
        if img.shape[:2] != (600, 800):
            ys = (np.arange(600) * img.shape[0] / 600).astype(int)
            xs = (np.arange(800) * img.shape[1] / 800).astype(int)
            img = img[ys][:, xs]
        over(canvas, img, 0, 0)
    objs = []
    for ho in root.find("HiddenObjectList").findall("HiddenObject"):
        img = load(out, ho.findtext("file"))
        x, y = float(ho.findtext("x")), float(ho.findtext("y"))
        x0, y0 = int(round(x - img.shape[1] / 2)), int(round(y - img.shape[0] / 2))
        objs.append((ho.findtext("Object"), ho.findtext("IsHiddenObject") == "True", img, x0, y0))
        over(canvas, img, x0, y0)
    art.write_rgba(canvas, dest)

    # owner map: which object's opaque pixel is on top at each screen pixel
    owner = -np.ones((600, 800), int)
    for i, (_, _, img, x0, y0) in enumerate(objs):
        m = np.zeros((600, 800), bool)
        h, w = img.shape[:2]
        ys, xs = np.nonzero(img[..., 3] >= 150 / 255)
        ys, xs = ys + y0, xs + x0
        ok = (ys >= 0) & (ys < 600) & (xs >= 0) & (xs < 800)
        m[ys[ok], xs[ok]] = True
        owner[m] = i
    owner[500:] = -1
    listed = 0
    for i, (key, is_listed, img, x0, y0) in enumerate(objs):
        if not is_listed:
            continue
        listed += 1
        total = int((img[..., 3] >= 150 / 255).sum())
        seen = int((owner == i).sum())
        flag = "" if seen >= 250 and seen >= 0.3 * total else "   <-- too hidden"
        print("%-22s %4dx%-4d opaque %5d visible %5d (%3d%%)%s" %
              (key, img.shape[1], img.shape[0], total, seen, 100 * seen // max(total, 1), flag))
    print("%d listed objects, %d pieces" % (listed, len(objs)))


if __name__ == "__main__":
    main()
