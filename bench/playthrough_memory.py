#!/usr/bin/python3
"""Resident memory over a whole headless playthrough: the game's own flow
played by bench/flow/playthrough.lua (--step 16), its resident size read
from /proc after every screen and watched every few milliseconds in
between. Prints, per screen, the resident size once it is played and the
highest seen while it ran, then the peak of the whole run (the kernel's
VmHWM) and the last scene's resident size against the first's; medians of
the runs, in MB.

    bench/playthrough_memory.py [--build build/bench] [--runs 3]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENE = "HiddenObject/Script/hiddenobject.lua"


def resident_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def play(build, home):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    command = [os.path.join(build, "umbravale"), "--headless", "--step", "16", "--home", home,
               "--driver", os.path.join(ROOT, "bench", "flow", "playthrough.lua")]
    game = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    highest = [0]
    watching = [True]

    def watch():
        while watching[0]:
            highest[0] = max(highest[0], resident_kb(game.pid))
            time.sleep(0.005)

    watcher = threading.Thread(target=watch)
    watcher.start()
    errors = []
    drain = threading.Thread(target=lambda: errors.append(game.stderr.read()))
    drain.start()
    screens = []
    peak = 0
    for line in game.stdout:
        fields = line.split()
        if fields[:2] != ["bench", "memory"]:
            continue
        screens.append((fields[3], int(fields[4]), highest[0]))
        highest[0] = 0
        peak = int(fields[5])
    watching[0] = False
    watcher.join()
    drain.join()
    if game.wait() != 0:
        sys.exit("playthrough_memory: the game failed:\n" + errors[0][-3000:])
    return screens, peak


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "bench"))
    parser.add_argument("--runs", type=int, default=3)
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    runs = []
    with tempfile.TemporaryDirectory(prefix="playthrough_memory.") as scratch:
        for run in range(options.runs):
            home = os.path.join(scratch, "home%d" % run)
            os.makedirs(home)
            runs.append(play(build, home))
    names = [name for name, _, _ in runs[0][0]]
    mb = lambda kb: kb / 1024.0
    print("resident memory over the whole flow, medians of %d runs (MB)" % options.runs)
    print("%-4s %-40s %8s %8s" % ("", "screen", "after", "highest"))
    after = []
    for index, name in enumerate(names):
        resident = statistics.median(screens[index][1] for screens, _ in runs)
        highest = statistics.median(screens[index][2] for screens, _ in runs)
        after.append((name, resident))
        print("%-4d %-40s %8.1f %8.1f" % (index, name, mb(resident), mb(highest)))
    print("peak (VmHWM): %.1f MB" % mb(statistics.median(peak for _, peak in runs)))
    scenes = [resident for name, resident in after if name == SCENE]
    if scenes:
        print("after the first scene %.1f MB, after the last %.1f MB: %+.1f %%" %
              (mb(scenes[0]), mb(scenes[-1]), 100.0 * (scenes[-1] - scenes[0]) / scenes[0]))


main()
