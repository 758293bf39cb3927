#!/usr/bin/python3
"""Start-up against LÖVE 11, in turns on one X server.

Each turn starts both programs once, from exec until they have presented a
first frame in a real window and quit again:
  - LÖVE (Debian's `love`) with the least a game can do: open an 800 x 600
    window, load the game's first splash picture, draw it once, quit;
  - the game with --windowed --frames 1: the same window, the splash opening (its
    pictures and sounds), one frame presented, and out through its normal exit.
Both get a sound device that plays into nothing (SDL's dummy driver, OpenAL's
null one), so both start their audio as on a machine with sound. The first
turn warms the file cache and the player folder and is not counted; then the
medians of wall time and CPU time (user + system) of each and their ratios.

    python3 bench/startup.py [TURNS] [--scale 2] [--data DIR ...]      (default 21)

With --scale 2 each turn also starts the game full screen on the X
server's 1920 x 1080 screen twice, with --scale 1 and with --scale 2 (the
splash's @2x pictures): the same output, only the picture scale differs; the
medians of the second are given against the first's.
--data folders (repeatable) replace the game's own data folders.

Builds the optimised program in build/bench if needed and installs `love`
and `xvfb` with apt-get when run as root (otherwise it prints the command).
"""
import argparse
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build", "bench")
GAME = os.path.join(BUILD, "umbravale")
SPLASH = os.path.join(BUILD, "generated-data", "Splash", "tavo_back.jpg")

LOVE_MAIN = """\
function love.run()
  local picture = love.graphics.newImage("tavo_back.jpg")
  return function()
    love.event.pump()
    love.graphics.clear(0, 0, 0)
    love.graphics.draw(picture, 0, 0)
    love.graphics.present()
    return 0
  end
end
"""
LOVE_CONF = """\
function love.conf(t)
  t.window.width = 800
  t.window.height = 600
end
"""


def ensure_packages():
    missing = [p for p, exe in (("love", "love"), ("xvfb", "Xvfb")) if not shutil.which(exe)]
    if not missing:
        return
    if os.geteuid() != 0:
        sys.exit("bench: needs " + " ".join(missing) + ": apt-get install " + " ".join(missing))
    subprocess.run(["apt-get", "update"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["apt-get", "install", "-y"] + missing, check=True, stdout=subprocess.DEVNULL,
                   env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))


def ensure_build():
    subprocess.run(["cmake", "-S", ROOT, "-B", BUILD, "-DCMAKE_BUILD_TYPE=Release", "-DUMBRAVALE_TESTS=OFF"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", BUILD, "-j6", "--target", "umbravale"], check=True,
                   stdout=subprocess.DEVNULL)


def start_x_server():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten",
                               "tcp"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as answer:
        display = answer.readline().strip()
    if not display:
        server.kill()
        sys.exit("bench: Xvfb did not start")
    return server, ":" + display


def timed(command, env):
    """Wall and CPU seconds of one run of `command`."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    result = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if result.returncode != 0:
        sys.exit("bench: %s failed (%d): %s" % (command[0], result.returncode, result.stderr.decode()[-400:]))
    return wall, (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def main():
    parser = argparse.ArgumentParser(description="Start-up against LÖVE 11.")
    parser.add_argument("turns", nargs="?", type=int, default=21)
    parser.add_argument("--scale", choices=["1", "2"], default="1",
                        help="2: also start the game full screen at picture scales 1 and 2")
    parser.add_argument("--data", action="append", default=[], help="a game data folder (repeatable)")
    options = parser.parse_args()
    turns = options.turns
    data = [arg for folder in options.data for arg in ("--data", folder)]
    ensure_packages()
    ensure_build()
    scratch = tempfile.mkdtemp(prefix="umbravale-startup-")
    server, display = start_x_server()
    try:
        love_game = os.path.join(scratch, "love")
        os.makedirs(love_game)
        shutil.copy(SPLASH, love_game)
        with open(os.path.join(love_game, "main.lua"), "w") as f:
            f.write(LOVE_MAIN)
        with open(os.path.join(love_game, "conf.lua"), "w") as f:
            f.write(LOVE_CONF)
        home = os.path.join(scratch, "home")
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null",
                   XDG_DATA_HOME=os.path.join(scratch, "xdg"), XDG_CONFIG_HOME=os.path.join(scratch, "xdg"))
        env.pop("SDL_VIDEODRIVER", None)
        programs = {
            "love": ["love", love_game],
            "umbravale": [GAME, "--windowed", "--frames", "1", "--home", home] + data,
        }
        if options.scale == "2":
            # Without a window manager full screen is a borderless window over the whole screen.
            for scale in ("1", "2"):
                programs["full-" + scale + "x"] = [GAME, "--fullscreen", "--scale", scale, "--frames", "1", "--home",
                                                   home] + data
        figures = {name: ([], []) for name in programs}
        for turn in range(turns + 1):
            for name, command in programs.items():
                wall, cpu = timed(command, env)
                if turn > 0:
                    figures[name][0].append(wall)
                    figures[name][1].append(cpu)
        for name, (walls, cpus) in figures.items():
            print("%-10s wall median %6.1f ms (min %6.1f, max %6.1f)  cpu median %6.1f ms" %
                  (name, 1000 * statistics.median(walls), 1000 * min(walls), 1000 * max(walls),
                   1000 * statistics.median(cpus)))
        ratio = [g / l for g, l in zip(figures["umbravale"][0], figures["love"][0])]
        print("%d turns; umbravale / love: wall %.3f (median of the medians' ratio), %.3f (median of per-turn "
              "ratios); cpu %.3f" % (turns, statistics.median(figures["umbravale"][0]) /
                                     statistics.median(figures["love"][0]), statistics.median(ratio),
                                     statistics.median(figures["umbravale"][1]) /
                                     statistics.median(figures["love"][1])))
        if "full-2x" in figures:
            per_turn = [two / one for two, one in zip(figures["full-2x"][0], figures["full-1x"][0])]
            print("full screen 1920x1080, picture scale 2 / scale 1: wall %.3f (median of per-turn ratios %.3f), "
                  "cpu %.3f" %
                  (statistics.median(figures["full-2x"][0]) / statistics.median(figures["full-1x"][0]),
                   statistics.median(per_turn),
                   statistics.median(figures["full-2x"][1]) / statistics.median(figures["full-1x"][1])))
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
