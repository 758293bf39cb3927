"""Renders every registered sound into OUT/<data path> as OGG Vorbis,
in parallel, skipping files newer than their sources.

    render.py OUT [--jobs N] [--force] [--only TEXT]

--force renders everything again; --only renders the sounds whose data
path contains TEXT.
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
from synth.master import finish, loudness, write_wav  # noqa: E402

PEAK_DB = -1.0
QUALITY = {"music": "4", "sfx": "5"}


def load_modules():
    for folder in ("music", "sfx"):
        for path in sorted(glob.glob(os.path.join(HERE, folder, "*.py"))):
            name = os.path.splitext(os.path.basename(path))[0]
            if name != "__init__":
                importlib.import_module("%s.%s" % (folder, name))


def newest_source():
    """Sounds share instruments and tunes, so any source change renders
    everything again (it takes seconds)."""
    return max(os.path.getmtime(p) for p in glob.glob(os.path.join(HERE, "**", "*.py"), recursive=True))


def stale(entry, out, sources_mtime):
    target = os.path.join(out, entry.path)
    return not os.path.exists(target) or os.path.getmtime(target) < sources_mtime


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
    args = parser.parse_args()
    load_modules()
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    sources_mtime = newest_source()
    todo = [p for p in SOUNDS if args.only in p and (args.force or stale(SOUNDS[p], out, sources_mtime))]
    # the long loops first, so the short effects fill the gaps at the end
    todo.sort(key=lambda p: (not SOUNDS[p].loop, p))
    if not todo:
        return 0
    failed = 0
    with multiprocessing.Pool(max(1, min(args.jobs, len(todo)))) as pool:
        results = pool.imap_unordered(_safe_render, [(p, out) for p in todo])
        for ok, text in results:
            print(("sounds: " if ok else "sounds: FAILED ") + text, file=sys.stdout if ok else sys.stderr)
            failed += not ok
    return 1 if failed else 0


def _safe_render(job):
    try:
        return True, render_one(job)
    except Exception as e:  # report the sound and go on with the others
        return False, "%s: %s: %s" % (job[0], type(e).__name__, e)


if __name__ == "__main__":
    sys.exit(main())
