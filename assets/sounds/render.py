"""Renders every registered sound into OUT/<data path> as OGG Vorbis,
in parallel, skipping files newer than their sources.

    render.py OUT [--jobs N] [--force] [--only TEXT] [--stems] [--levels]

--force renders everything again; --only renders the sounds whose data
path contains TEXT; --stems renders nothing but prints the loudness of
each track of the matching music alone, for balancing a score; --levels
measures every instrument of the soundfont for synth/fluid.py's LEVELS.
"""
import argparse
import glob
import importlib
import math
import multiprocessing
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from synth.catalog import SOUNDS  # noqa: E402
from synth.core import SR, rng_for  # noqa: E402
from synth.fluid import INSTRUMENTS, SOUNDFONT, measure_level, render as play  # noqa: E402
from synth.master import finish, loudness, write_wav  # noqa: E402

PEAK_DB = -1.0
QUALITY = {"music": "4", "sfx": "5"}


def load_modules():
    for folder in ("music", "sfx"):
        for path in sorted(glob.glob(os.path.join(HERE, folder, "*.py"))):
            name = os.path.splitext(os.path.basename(path))[0]
            if name != "__init__":
                importlib.import_module("%s.%s" % (folder, name))


# what every sound is made with; music adds the player and the soundfont,
# effects the synthesizer
SHARED = ["render.py", "synth/catalog.py", "synth/core.py", "synth/master.py", "synth/score.py"]
MUSIC = ["synth/fluid.py", "synth/midi.py", "music/*.py", SOUNDFONT]
EFFECTS = ["synth/instruments.py", "synth/effects.py", "synth/space.py", "sfx/*.py"]


def newest_sources():
    """The newest source time of the music and of the effects. Tracks share
    tunes and effects share instruments, so a change renders its whole
    group again (in parallel it takes seconds)."""
    def newest(patterns):
        return max(os.path.getmtime(p) for pattern in patterns
                   for p in glob.glob(os.path.join(HERE, pattern)))
    return {True: newest(SHARED + MUSIC), False: newest(SHARED + EFFECTS)}


def stale(entry, out, sources):
    target = os.path.join(out, entry.path)
    return not os.path.exists(target) or os.path.getmtime(target) < sources[entry.loop]


def render_one(job):
    path, out = job
    entry = SOUNDS[path]
    started = time.time()
    x = finish(entry.render(), entry.lufs, PEAK_DB, circular=entry.loop)
    target = os.path.join(out, path)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    kind = "music" if entry.loop else "sfx"
    partial = target + ".part"
    with tempfile.TemporaryDirectory(prefix="umbravale-sounds-") as tmp:
        wav = os.path.join(tmp, "x.wav")
        write_wav(wav, x, rng_for(path))
        subprocess.run(["oggenc", "-Q", "-q", QUALITY[kind], "-o", partial, wav], check=True)
    os.replace(partial, target)
    return "%-52s %6.2f s  peak %5.1f dB  %5.1f LUFS  (%.1f s)" % (
        path, x.shape[1] / SR, 20 * math.log10(abs(x).max() + 1e-12),
        loudness(x), time.time() - started)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--force", action="store_true")
    parser.add_argument("--only", default="")
    parser.add_argument("--stems", action="store_true")
    parser.add_argument("--levels", action="store_true")
    args = parser.parse_args()
    if args.levels:
        with multiprocessing.Pool(max(1, args.jobs)) as pool:
            names = [n for n, (bank, _) in INSTRUMENTS.items() if bank == 0]
            for name, level in zip(names, pool.map(measure_level, names)):
                print('"%s": %.1f,' % (name, level))
        return 0
    load_modules()
    if args.stems:
        return stems(args.only)
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    sources = newest_sources()
    todo = [p for p in SOUNDS if args.only in p and (args.force or stale(SOUNDS[p], out, sources))]
    # the long loops first, so the short effects fill the gaps at the end
    todo.sort(key=lambda p: (not SOUNDS[p].loop, p))
    if not todo:
        return 0
    if any(SOUNDS[p].piece for p in todo) and not os.path.exists(SOUNDFONT):
        print("sounds: %s is missing (install timgm6mb-soundfont)" % SOUNDFONT, file=sys.stderr)
        return 1
    failed = 0
    with multiprocessing.Pool(max(1, min(args.jobs, len(todo)))) as pool:
        results = pool.imap_unordered(_safe_render, [(p, out) for p in todo])
        for ok, text in results:
            print(("sounds: " if ok else "sounds: FAILED ") + text, file=sys.stdout if ok else sys.stderr)
            failed += not ok
    return 1 if failed else 0


def stems(only):
    for path in sorted(SOUNDS):
        entry = SOUNDS[path]
        if only not in path or entry.piece is None:
            continue
        piece = entry.piece()
        print(path)
        for i, tr in enumerate(piece.tracks):
            if tr.notes:
                print("  %-14s %5.1f LUFS" % (tr.name, loudness(play(piece, only=i))))
    return 0


def _safe_render(job):
    try:
        return True, render_one(job)
    except Exception as e:  # report the sound and go on with the others
        return False, "%s: %s: %s" % (job[0], type(e).__name__, e)


if __name__ == "__main__":
    sys.exit(main())
