#!/usr/bin/python3
"""Resident memory over a whole playthrough.

Plays the whole game headless on the virtual clock with the playthrough
driver (tests/e2e/playthrough.lua: the splash, a new player, every screen of
gameflow.xml, the high-score table), reading the program's resident size
(VmRSS) every few milliseconds. Prints the resident size as each screen of
the flow begins (so the figure given for a screen is what is left once the
previous one has gone), the peak (VmHWM), and the resident size after the
last scene against that after the first.

    python3 bench/memory.py [--scale 2] [--data DIR ...]

--scale 2 plays at picture scale 2 (1600x1200, the @2x pictures); --data
folders (repeatable) replace the game's own data folders, e.g. a folder of
twins laid over build/bench/generated-data and data/.

Builds the optimised program in build/bench if needed.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build", "bench")
GAME = os.path.join(BUILD, "umbravale")
DRIVER = os.path.join(ROOT, "tests", "e2e", "playthrough.lua")


def status(pid):
    figures = {}
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                key, _, value = line.partition(":")
                if key in ("VmRSS", "VmHWM"):
                    figures[key] = int(value.split()[0]) / 1024.0
    except OSError:
        pass
    return figures


def main():
    parser = argparse.ArgumentParser(description="Resident memory over a whole playthrough.")
    parser.add_argument("--scale", choices=["1", "2"], default="1", help="the picture scale to play at")
    parser.add_argument("--data", action="append", default=[], help="a game data folder (repeatable)")
    options = parser.parse_args()
    extra = ["--scale", options.scale]
    for folder in options.data:
        extra += ["--data", folder]
    subprocess.run(["cmake", "-S", ROOT, "-B", BUILD, "-DCMAKE_BUILD_TYPE=Release", "-DUMBRAVALE_TESTS=OFF"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", BUILD, "-j6", "--target", "umbravale"], check=True, stdout=subprocess.DEVNULL)
    scratch = tempfile.mkdtemp(prefix="umbravale-memory-")
    try:
        env = dict(os.environ, E2E_OUT=scratch, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
        game = subprocess.Popen([GAME, "--headless", "--step", "16", "--home", os.path.join(scratch, "home"),
                                 "--driver", DRIVER] + extra, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                text=True)
        screens = []   # (entry, script, resident MB as it begins)
        tail = []

        def follow_log():
            for line in game.stderr:
                tail[:] = (tail + [line])[-5:]
                found = re.match(r"driver: screen (\d+): (\S+)", line)
                if found:
                    screens.append((int(found.group(1)), found.group(2), status(game.pid).get("VmRSS", 0.0)))

        reader = threading.Thread(target=follow_log)
        reader.start()
        peak = 0.0
        while game.poll() is None:
            peak = max(peak, status(game.pid).get("VmHWM", 0.0))
            time.sleep(0.005)
        reader.join()
        if game.returncode != 0:
            sys.exit("bench: the playthrough failed (%d): %s" % (game.returncode, "".join(tail)))
        for entry, script, resident in screens:
            print("screen %2d begins %-42s resident %6.1f MB" % (entry, script, resident))
        print("peak resident %.1f MB (picture scale %s)" % (peak, options.scale))
        scenes = [i for i, (_, script, _) in enumerate(screens) if script.endswith("hiddenobject.lua")]
        if len(scenes) >= 2 and scenes[0] + 1 < len(screens) and scenes[-1] + 1 < len(screens):
            after_first = screens[scenes[0] + 1][2]
            after_last = screens[scenes[-1] + 1][2]
            print("after the first scene %.1f MB, after the last %.1f MB: %+.1f %%" %
                  (after_first, after_last, 100.0 * (after_last - after_first) / after_first))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
