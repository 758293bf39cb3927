#!/usr/bin/python3
"""Scene load against decoding: every room of data/HiddenObject/Levels played
in turn by the game (headless, --step 16, bench/flow/playthrough.lua), timed
in real time from the scene's first frame to its "click anywhere", and the
same pictures (the objects the load screen takes one a frame) decoded one
after another on one thread by build/bench/bench/picture_decode. The two run
in turns; each figure is the median of the runs, and the ratio is load over
decode: in real time, and in the processor time of the game's thread
against that of the decoding thread (which a busy machine disturbs less).
--scale 2 plays at picture scale 2 too (decoding the @2x pictures), each run
in turns with scale 1, and ends with the ratios of scale 2 to scale 1.

    bench/scene_load.py [--build build/bench] [--runs 5] [--scale 2]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run_game(build, roots, home, scale):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    command = [os.path.join(build, "umbravale"), "--headless", "--step", "16", "--scale", scale, "--home", home,
               "--driver", os.path.join(ROOT, "bench", "flow", "playthrough.lua")]
    for root in roots:
        command += ["--data", root]
    done = subprocess.run(command, env=env, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit("scene_load: the game failed:\n" + done.stderr[-3000:])
    loads = {}
    for line in done.stdout.splitlines():
        fields = line.split()
        if fields[:2] == ["bench", "load"]:
            loads[fields[3]] = (float(fields[4]), float(fields[7]))
    return loads


def object_pictures(roots, level, scale):
    document = ElementTree.parse(os.path.join(ROOT, "data", level))
    pictures = []
    for entry in document.getroot().iter("HiddenObject"):
        name = entry.findtext("file")
        if scale == "2":
            stem, extension = os.path.splitext(name)
            name = stem + "@2x" + extension
        found = [os.path.join(root, name) for root in roots if os.path.exists(os.path.join(root, name))]
        if not found:
            sys.exit("scene_load: no picture " + name + " of " + level)
        pictures.append(found[0])
    return pictures


def decode(build, pictures):
    done = subprocess.run([os.path.join(build, "bench", "picture_decode"), "--loops", "3"] + pictures,
                          capture_output=True, text=True, check=True)
    passes = [line.split() for line in done.stdout.splitlines()]
    return (statistics.median(float(fields[3]) for fields in passes),
            statistics.median(float(fields[4]) for fields in passes))


def print_table(scale, runs, levels, rooms, pictures, loads, decodes):
    print("scene load at picture scale %s: first frame to \"click anywhere\" against decoding its pictures"
          " in a loop," % scale)
    print("medians of %d runs (ms; cpu: the game's thread against the decoding thread)" % runs)
    print("%-20s %8s %8s %8s %6s %8s %8s %6s %7s" % ("room", "pictures", "load", "decode", "ratio", "load cpu",
                                                    "dec cpu", "ratio", "frame"))
    totals = [0.0, 0.0, 0.0, 0.0]
    rows = []
    for level, room in zip(levels, rooms):
        figures = [statistics.median(run[0] for run in loads[level]), statistics.median(run[0] for run in decodes[level]),
                   statistics.median(run[1] for run in loads[level]), statistics.median(run[1] for run in decodes[level])]
        totals = [total + figure for total, figure in zip(totals, figures)]
        rows.append((room, len(pictures[level]), figures))
    rows.append(("all rooms", sum(len(p) for p in pictures.values()), totals))
    for room, count, (load, decoded, load_cpu, decoded_cpu) in rows:
        print("%-20s %8d %8.1f %8.1f %6.2f %8.1f %8.1f %6.2f %7.2f" % (room, count, load, decoded, load / decoded, load_cpu,
                                                                     decoded_cpu, load_cpu / decoded_cpu, load / count))
    print("(frame: real ms per load-screen frame, one picture each)")
    return totals


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "bench"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--scale", choices=["1", "2"], default="1",
                        help="2: play at picture scale 2 too, in turns with scale 1, and give the ratio")
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    scales = ["1", "2"] if options.scale == "2" else ["1"]
    rooms = sorted(os.listdir(os.path.join(ROOT, "data", "HiddenObject", "Levels")))
    levels = ["HiddenObject/Levels/%s/Level.xml" % room for room in rooms]
    with tempfile.TemporaryDirectory(prefix="scene_load.") as scratch:
        overlay = os.path.join(scratch, "data")
        os.makedirs(overlay)
        flow = os.path.join(overlay, "gameflow.xml")
        with open(flow, "w") as file:
            file.write("<GameFlow>\n")
            for level in levels:
                file.write("  <Screen><Script>HiddenObject/Script/hiddenobject.lua</Script>"
                           "<Information>%s</Information></Screen>\n" % level)
            file.write("</GameFlow>\n")
        roots = [overlay, os.path.join(build, "generated-data"), os.path.join(ROOT, "data")]
        pictures = {scale: {level: object_pictures(roots, level, scale) for level in levels} for scale in scales}
        loads = {scale: {level: [] for level in levels} for scale in scales}
        decodes = {scale: {level: [] for level in levels} for scale in scales}
        for run in range(options.runs):
            for scale in scales:
                home = os.path.join(scratch, "home%d-%s" % (run, scale))
                os.makedirs(home)
                for level, ms in run_game(build, roots, home, scale).items():
                    loads[scale][level].append(ms)
                for level in levels:
                    decodes[scale][level].append(decode(build, pictures[scale][level]))
    totals = {scale: print_table(scale, options.runs, levels, rooms, pictures[scale], loads[scale], decodes[scale])
              for scale in scales}
    if len(scales) == 2:
        one, two = totals["1"], totals["2"]
        per_run = [sum(loads["2"][level][run][0] for level in levels) / sum(loads["1"][level][run][0] for level in levels)
                   for run in range(options.runs)]
        print("all rooms, picture scale 2 / scale 1: load %.2f (runs %.2f to %.2f), load cpu %.2f, decode %.2f"
              % (two[0] / one[0], min(per_run), max(per_run), two[2] / one[2], two[1] / one[1]))


main()
