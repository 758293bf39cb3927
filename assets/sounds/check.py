"""Checks rendered sounds as the game will load them: decodes each OGG with
sox and reports length, peak, RMS, DC offset and loudness; for loops also
the seam (the step from the last sample back to the first, against the
usual sample-to-sample step; the levels just before and after it are
shown for information, as a downbeat may rightly follow a rest).

    check.py OUT [--png DIR]     --png also writes a spectrogram per loop
"""
import argparse
import os
import subprocess
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from render import load_modules  # noqa: E402
from synth.catalog import SOUNDS  # noqa: E402
from synth.core import SR  # noqa: E402
from synth.master import loudness  # noqa: E402


def decode(path):
    info = subprocess.run(["soxi", "-c", path], capture_output=True, text=True, check=True)
    channels = int(info.stdout.strip())
    raw = subprocess.run(["sox", path, "-t", "raw", "-e", "floating-point", "-b", "32", "-"],
                         capture_output=True, check=True).stdout
    return np.frombuffer(raw, dtype="<f4").reshape(-1, channels).T.astype(np.float64)


def seam(x):
    step = np.abs(x[:, 0] - x[:, -1]).max()
    typical = np.percentile(np.abs(np.diff(x, axis=1)), 99.9)
    w = int(0.05 * SR)
    before = 20 * np.log10(np.sqrt(np.mean(x[:, -w:] ** 2)) + 1e-12)
    after = 20 * np.log10(np.sqrt(np.mean(x[:, :w] ** 2)) + 1e-12)
    return step, typical, before, after


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--png")
    args = parser.parse_args()
    load_modules()
    problems = 0
    for path in sorted(SOUNDS):
        entry = SOUNDS[path]
        target = os.path.join(args.out, path)
        if not os.path.exists(target):
            print("MISSING %s" % path)
            problems += 1
            continue
        x = decode(target)
        peak = 20 * np.log10(np.abs(x).max() + 1e-12)
        rms = 20 * np.log10(np.sqrt(np.mean(x ** 2)) + 1e-12)
        dc = np.abs(x.mean(axis=1)).max()
        line = "%-50s %dch %7.2f s  peak %5.1f  rms %5.1f  dc %.5f  %5.1f LUFS" % (
            path, x.shape[0], x.shape[1] / SR, peak, rms, dc, loudness(x))
        bad = peak > -0.1 or dc > 0.002
        if entry.loop:
            step, typical, before, after = seam(x)
            line += "  seam %.4f (typ %.4f) %5.1f/%5.1f dB" % (step, typical, before, after)
            bad |= step > 2 * typical
            if args.png:
                png = os.path.join(args.png, os.path.basename(path).replace(".ogg", ".png"))
                subprocess.run(["sox", target, "-n", "remix", "-", "spectrogram", "-x", "1200", "-y", "400",
                                "-z", "90", "-t", path, "-o", png], check=True)
        else:
            head = np.abs(x[:, 0]).max()
            tail = np.abs(x[:, -1]).max()
            line += "  edges %.4f/%.4f" % (head, tail)
            bad |= head > 0.01 or tail > 0.01
        print(("BAD " if bad else "ok  ") + line)
        problems += bad
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
