"""Checks rendered sounds as the game will load them: decodes each OGG with
sox and reports length, peak, RMS, DC offset and loudness; for loops also
the seam: the step from the last sample back to the first, against the
usual sample-to-sample step, and the level jump across the join (20 ms
before against 20 ms after) against the jump at the same place when the
piece is played twice in a row, as a downbeat may rightly follow a quiet
beat; they must agree within 1 dB.

    check.py OUT [--png DIR] [--only TEXT]
        --png also writes, per loop, a spectrogram and a plot of the
        waveform around the join (<name>-join.png)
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
from synth.fluid import render as play  # noqa: E402
from synth.master import loudness  # noqa: E402


def decode(path):
    info = subprocess.run(["soxi", "-c", path], capture_output=True, text=True, check=True)
    channels = int(info.stdout.strip())
    raw = subprocess.run(["sox", path, "-t", "raw", "-e", "floating-point", "-b", "32", "-"],
                         capture_output=True, check=True).stdout
    return np.frombuffer(raw, dtype="<f4").reshape(-1, channels).T.astype(np.float64)


JUMP_WINDOW = 0.02


def _level(x):
    return 10 * np.log10(np.mean(x ** 2) + 1e-12)


def seam(x, twice):
    """The sample step at the join and the track's usual step; the level
    jump (dB, signed) across the join, and across the same place in
    `twice`, the piece played twice in a row."""
    step = np.abs(x[:, 0] - x[:, -1]).max()
    typical = np.percentile(np.abs(np.diff(x, axis=1)), 99.9)
    w = int(JUMP_WINDOW * SR)
    n = x.shape[1]
    jump = _level(x[:, :w]) - _level(x[:, -w:])
    repeat = _level(twice[:, n:n + w]) - _level(twice[:, n - w:n])
    return step, typical, jump, repeat


def plot_join(x, path, title):
    """The waveform 100 ms either side of the join, and 5 ms either side
    below it, left channel over right; the join is the red line."""
    import cairo
    width, height = 1200, 520
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, width, height)
    c = cairo.Context(surface)
    c.set_source_rgb(1, 1, 1)
    c.paint()
    c.set_source_rgb(0, 0, 0)
    c.move_to(10, 18)
    c.set_font_size(14)
    c.show_text(title)
    peak = max(np.abs(x).max(), 1e-6)
    for row, span in enumerate((0.1, 0.005)):
        n = int(span * SR)
        joined = np.concatenate([x[:, -n:], x[:, :n]], axis=1)
        for ch in range(joined.shape[0]):
            top = 30 + row * 245 + ch * 120
            mid = top + 55
            c.set_source_rgb(0.85, 0.85, 0.85)
            c.rectangle(10, top, width - 20, 110)
            c.stroke()
            c.set_source_rgb(0.1, 0.2, 0.6)
            xs = np.linspace(10, width - 10, joined.shape[1])
            c.move_to(xs[0], mid - joined[ch, 0] / peak * 52)
            for px, v in zip(xs[1:], joined[ch, 1:]):
                c.line_to(px, mid - v / peak * 52)
            c.set_line_width(1)
            c.stroke()
            c.set_source_rgb(0.8, 0, 0)
            c.move_to(width / 2, top)
            c.line_to(width / 2, top + 110)
            c.stroke()
        c.set_source_rgb(0, 0, 0)
        c.move_to(10, 30 + row * 245 + 238)
        c.set_font_size(12)
        c.show_text("%g ms before and after the join" % (span * 1000))
    surface.write_to_png(path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--png")
    parser.add_argument("--only", default="")
    args = parser.parse_args()
    load_modules()
    problems = 0
    for path in sorted(p for p in SOUNDS if args.only in p):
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
            twice = play(entry.piece(), hall=entry.hall, repeats=2)
            step, typical, jump, repeat = seam(x, twice)
            line += "  seam %.4f (typ %.4f)  jump %+5.1f dB (played twice %+5.1f)" % (step, typical, jump, repeat)
            bad |= step > 2 * typical or abs(jump - repeat) > 1.0
            if args.png:
                png = os.path.join(args.png, os.path.basename(path).replace(".ogg", ".png"))
                subprocess.run(["sox", target, "-n", "remix", "-", "spectrogram", "-x", "1200", "-y", "400",
                                "-z", "90", "-t", path, "-o", png], check=True)
                plot_join(x, png.replace(".png", "-join.png"), "%s: the join, jump %.1f dB" % (path, jump))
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
