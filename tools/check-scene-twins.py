#!/usr/bin/python3
"""Every picture a room's level file names has its @2x twin in the generated
data: exactly twice as wide and high, and, shrunk back (each 2x2 block
averaged), the same picture as the 1x one. The measure is the mean absolute
difference per channel (0-255, colour premultiplied by opacity so unseen
colour does not count), the worst channel of each picture; a misplaced or
misdrawn twin lies far above what finer edges and JPEG make. Prints the worst
picture of each room.
Arguments: GENERATED_DATA_DIR [DATA_DIR]."""
import glob
import os
import sys
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "assets", "scenes", "lib"))
import roomcheck  # noqa: E402

# What a faithful twin stays under: finer edges, finer grain and JPEG blocks move a few levels.
TOLERANCE = 5.0


def twin_path(path):
    stem, _, ext = path.rpartition(".")
    return "%s@2x.%s" % (stem, ext)


def difference(one, two):
    """Worst channel's mean absolute difference of the shrunk twin against the 1x picture."""
    h, w = one.shape[:2]
    shrunk = two.reshape(h, 2, w, 2, 4)
    alpha = shrunk[..., 3].mean(axis=(1, 3))
    colour = (shrunk[..., :3] * shrunk[..., 3:4]).mean(axis=(1, 3))
    per_channel = [abs(colour[..., c] - one[..., c] * one[..., 3]).mean() for c in range(3)]
    per_channel.append(abs(alpha - one[..., 3]).mean())
    return 255 * max(per_channel)


def check_picture(generated, name):
    """(difference, fault or None) of one picture's twin."""
    one_path = os.path.join(generated, name)
    two_path = twin_path(one_path)
    if not os.path.exists(two_path):
        return None, "%s: no twin %s" % (name, os.path.basename(two_path))
    one, two = roomcheck.load_picture(one_path), roomcheck.load_picture(two_path)
    if two.shape[:2] != (2 * one.shape[0], 2 * one.shape[1]):
        return None, "%s: twin is %dx%d, not twice %dx%d" % (name, two.shape[1], two.shape[0], one.shape[1],
                                                              one.shape[0])
    d = difference(one, two)
    return d, ("%s: twin differs by %.2f (at most %.1f)" % (name, d, TOLERANCE) if d > TOLERANCE else None)


def check_room(level, generated, pool):
    root = ET.parse(level).getroot()
    names = [e.text.strip() for e in root.iter("Texture")] + [e.text.strip() for e in root.iter("file")]
    results = list(pool.map(lambda name: check_picture(generated, name), names))
    faults = [fault for _, fault in results if fault]
    measured = [(d, name) for (d, _), name in zip(results, names) if d is not None]
    return faults, max(measured, default=(0.0, None)), len(names)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: check-scene-twins.py GENERATED_DATA_DIR [DATA_DIR]")
    generated = sys.argv[1]
    data = sys.argv[2] if len(sys.argv) == 3 else os.path.join(here, "..", "data")
    levels = sorted(glob.glob(os.path.join(data, "HiddenObject", "Levels", "*", "Level.xml")))
    if not levels:
        sys.exit("check-scene-twins: no level files under %s" % data)
    faults = []
    pool = ThreadPoolExecutor(min(4, len(os.sched_getaffinity(0))))
    for level in levels:
        room = os.path.basename(os.path.dirname(level))
        room_faults, (d, name), count = check_room(level, generated, pool)
        print("%-18s %3d pictures, worst %.2f (%s)" % (room, count, d, name and os.path.basename(name)))
        faults += ["%s: %s" % (room, f) for f in room_faults]
    for f in faults:
        sys.stderr.write("check-scene-twins: %s\n" % f)
    sys.exit(1 if faults else 0)


main()
