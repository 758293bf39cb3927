"""Renders every interface picture into OUT/<data path>.png|.jpg and its twin at twice the
width and height into OUT/<data path>@2x.png|.jpg, skipping up-to-date ones.

A picture is up to date when its stamp records the hash of the generator files it comes
from (its own module plus every shared module of gen/)."""
import argparse
import hashlib
import importlib
import os
import pkgutil
import subprocess
import sys
from multiprocessing import Pool

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "lib"))

import librsvg  # noqa: E402
from gen import registry  # noqa: E402
from gen.svg import merge_blur_runs, raster_density  # noqa: E402
import gen.pictures  # noqa: E402

# The scales every picture is rendered at, with the suffix of its file name.
SCALES = ((1, ""), (2, "@2x"))

SHARED = sorted(["build.py", os.path.join("..", "lib", "librsvg.py")]
                + [os.path.join("gen", n) for n in os.listdir(os.path.join(HERE, "gen")) if n.endswith(".py")])


def _hash_files(paths):
    h = hashlib.sha256()
    for p in paths:
        with open(os.path.join(HERE, p), "rb") as fh:
            h.update(fh.read())
    return h.hexdigest()


def load_modules():
    mods = {}
    for info in pkgutil.iter_modules(gen.pictures.__path__):
        mod = importlib.import_module(f"gen.pictures.{info.name}")
        mods[info.name] = mod
    return mods


def _render(job):
    name, scale, out_path, stamp_path, digest = job
    w, h, ext, fn = registry.PICTURES[name]
    with raster_density(scale):
        svg = fn().render()
    if scale != 1:
        svg = merge_blur_runs(svg)
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    if ext == "jpg":
        # The pixels go to the JPEG encoder raw: a PNG in between would only be deflated and inflated.
        rgba = librsvg.straight_rgba(librsvg.render(svg, w * scale, h * scale))
        subprocess.run(["convert", "-size", f"{w * scale}x{h * scale}", "-depth", "8", "rgba:-",
                        "-background", "black", "-flatten", "-quality", "90", "-sampling-factor", "4:2:0",
                        out_path + ".tmp.jpg"], input=rgba.tobytes(), check=True)
        os.replace(out_path + ".tmp.jpg", out_path)
    else:
        librsvg.render(svg, w * scale, h * scale, out_path + ".tmp.png")
        os.replace(out_path + ".tmp.png", out_path)
    os.makedirs(os.path.dirname(stamp_path), exist_ok=True)
    with open(stamp_path, "w") as fh:
        fh.write(digest)
    return name


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", metavar="OUTPUT_DIR", help="the generated data folder")
    parser.add_argument("only", nargs="*", metavar="NAME", help="render only these pictures (NAME* for a prefix)")
    args = parser.parse_args()
    out = os.path.abspath(args.out)
    only = set(args.only)
    mods = load_modules()
    shared = _hash_files(SHARED)
    digests = {}
    for mname, mod in mods.items():
        digests[mname] = hashlib.sha256((shared + _hash_files([os.path.relpath(mod.__file__, HERE)])).encode()).hexdigest()
    jobs = []
    for name, (w, h, ext, fn) in sorted(registry.PICTURES.items()):
        if only and name not in only and not any(name.startswith(o.rstrip("*")) for o in only if o.endswith("*")):
            continue
        digest = digests[fn.__module__.rsplit(".", 1)[1]]
        for scale, suffix in SCALES:
            out_path = os.path.join(out, f"{name}{suffix}.{ext}")
            stamp_path = os.path.join(out, ".stamps", "ui", f"{name}{suffix}.sha")
            if os.path.exists(out_path) and os.path.exists(stamp_path):
                with open(stamp_path) as fh:
                    if fh.read() == digest:
                        continue
            jobs.append((name, scale, out_path, stamp_path, digest))
    if not jobs:
        return
    # Largest first (by pixels), so the long renders do not end up alone at the end.
    jobs.sort(key=lambda j: -registry.PICTURES[j[0]][0] * registry.PICTURES[j[0]][1] * j[1] ** 2)
    workers = max(1, min(len(jobs), len(os.sched_getaffinity(0))))
    with Pool(workers) as pool:
        for _ in pool.imap_unordered(_render, jobs):
            pass
    print(f"ui: {len(jobs)} pictures rendered")


if __name__ == "__main__":
    main()
