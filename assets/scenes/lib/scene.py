"""One hidden-object scene: its layers, objects and front pieces.

A scene script fills a `Scene` and calls `main()`. Objects are drawn around
their own centre and placed with a transform; each is rendered into its own
PNG cropped symmetrically about that centre, so the centre written into the
level file is exactly the placement point of the source.

The pictures are rendered at 1x, and at 2x as twins (`<name>@2x.<ext>`):
the same drawing at twice the pixels, an object's twin cropped to exactly
twice its 1x crop about the same point. The level files name the 1x
pictures only; the game picks the twin when it draws at scale 2.
"""
import argparse
import math
import os
import struct
import sys
from concurrent.futures import ThreadPoolExecutor
from xml.sax.saxutils import escape

import numpy as np

import art
import namelist
import roomcheck

DATA_PREFIX = "HiddenObject/Levels"


class Piece:
    def __init__(self, key, name, x, y, draw, rot, scale, score, listed, reach, flip):
        self.key, self.name = key, name
        self.x, self.y = x, y
        self.draw, self.rot, self.scale, self.flip = draw, rot, scale, flip
        self.score, self.listed, self.reach = score, listed, reach

    @property
    def file(self):
        return self.key.lower()


class Scene:
    def __init__(self, name, music, level_time, light, rim, lighting=None, grey=0.0, object_grey=None,
                 object_knee=None):
        """grey takes that share of colour out of every picture of the scene; object_grey, when
        given, is the share for the listed objects, and object_knee the brightness above which
        their light parts are compressed, so things drawn brighter than the room settle into its
        palette instead of jumping out."""
        self.object_knee = object_knee
        self.name = name
        self.lighting = lighting
        self.grey = grey
        self.object_grey = grey if object_grey is None else object_grey
        self.music = music
        self.level_time = level_time
        self.light = light
        self.rim = rim
        self.layers = []
        self.pieces = []
        self.layer_props = {}
        self.crops = {}

    def svg(self, w=800, h=600):
        return art.Svg(w, h, self.light, self.rim)

    def layer(self, name, make, speed=0.0, jpeg=False, lit=False):
        """make() returns an Svg or an RGBA float array of the full screen.

        A lit layer, like every object, is multiplied by the scene's lighting
        (vignette, falloff from the light) so both darken alike."""
        self.layers.append((name, make, speed, jpeg, lit))

    def light_pixels(self, a, x0, y0, grey=None, knee=None):
        if self.lighting is None:
            return a
        grey = self.grey if grey is None else grey
        xx, yy = art.grid(a.shape[0] // art.SCALE, a.shape[1] // art.SCALE, x0, y0)
        if grey:
            luma = a[..., :3] @ np.array([0.3, 0.59, 0.11], np.float32)
            a[..., :3] = a[..., :3] * (1 - grey) + luma[..., None] * grey
        if knee:
            luma = np.maximum(a[..., :3] @ np.array([0.3, 0.59, 0.11], np.float32), 1e-4)
            squeezed = np.where(luma > knee, knee + (luma - knee) * 0.45, luma)
            a[..., :3] *= (squeezed / luma)[..., None]
        a[..., :3] *= self.lighting(xx, yy)
        return a

    def hidden(self, key, name, x, y, draw, rot=0, scale=1.0, score=40, reach=70, flip=False):
        self.pieces.append(Piece(key, name, x, y, draw, rot, scale, score, True, reach, flip))

    def decoy(self, of, x, y, draw, rot=0, scale=1.0, reach=70, flip=False):
        """A look-alike of the listed object `of` (same colour or silhouette) elsewhere in the
        room: drawn like scenery, never listed, so the eye has to tell the two apart."""
        self.scenery("Decoy " + of, x, y, draw, rot, scale, reach, flip)

    def scenery(self, name, x, y, draw, rot=0, scale=1.0, reach=120, flip=False):
        self.pieces.append(Piece("fg_" + name.lower().replace(" ", "_"), name, x, y, draw, rot, scale, 0,
                                 False, reach, flip))

    # rendering ---------------------------------------------------------------
    def folder(self, out):
        d = os.path.join(out, DATA_PREFIX, self.name)
        os.makedirs(d, exist_ok=True)
        return d

    def render_layer(self, out, layer):
        name, make, speed, jpeg, lit = layer
        pic = make()
        self.layer_props[name] = pic.props if isinstance(pic, art.Svg) else 0
        path = os.path.join(self.folder(out), art.twin_name(name + (".jpg" if jpeg else ".png")))
        if isinstance(pic, art.Svg) and not lit:
            art.render_picture(pic.text(), path)
        else:
            pixels = art.render_rgba(pic.text()) if isinstance(pic, art.Svg) else pic
            art.write_rgba(self.light_pixels(pixels, 0, 0) if lit else pixels, path)

    def piece_svg(self, p):
        r = int(math.ceil(p.reach * p.scale))
        s = art.Svg(2 * r, 2 * r, self.light, self.rim, view=(p.x - r, p.y - r, 2 * r, 2 * r))
        s.open(p.x, p.y, p.rot, -p.scale if p.flip else p.scale, p.scale)
        p.draw(s)
        s.close()
        return s, r

    def render_piece(self, out, p):
        s, r = self.piece_svg(p)
        path = os.path.join(self.folder(out), art.twin_name(p.file + ".png"))
        a = art.render_rgba(s.text())
        if art.SCALE == 1:
            hw, hh = self.crop(p, a, r)
        else:
            hw, hh = self.crops.get(p.key) or self.crop_of_1x(out, p)
        k = art.SCALE
        a = a[k * (r - hh):k * (r + hh), k * (r - hw):k * (r + hw)].copy()
        x0, y0 = int(round(p.x)) - hw, int(round(p.y)) - hh
        art.write_rgba(self.light_pixels(a, x0, y0, *((self.object_grey, self.object_knee) if p.listed else ())), path)

    def crop(self, p, a, r):
        """Half the width and height of the 1x crop: the drawing's box, symmetric about its centre."""
        ys, xs = np.nonzero(a[..., 3] > 0.004)
        if len(xs) == 0:
            raise SystemExit("%s: %s draws nothing" % (self.name, p.key))
        if xs.min() == 0 or ys.min() == 0 or xs.max() == 2 * r - 1 or ys.max() == 2 * r - 1:
            sys.stderr.write("%s: %s touches its box edge; raise its reach\n" % (self.name, p.key))
        hw = int(max(r - xs.min(), xs.max() + 1 - r)) + 1
        hh = int(max(r - ys.min(), ys.max() + 1 - r)) + 1
        self.crops[p.key] = min(hw, r), min(hh, r)
        return self.crops[p.key]

    def crop_of_1x(self, out, p):
        """The crop of a piece rendered at 1x by an earlier run, from its PNG header."""
        path = os.path.join(self.folder(out), p.file + ".png")
        try:
            with open(path, "rb") as f:
                w, h = struct.unpack(">II", f.read(24)[16:24])
        except (OSError, struct.error):
            raise SystemExit("%s: %s has no 1x picture to size its twin by; render 1x first" % (self.name, path))
        return w // 2, h // 2

    def render(self, out, jobs=2, scales=(1,)):
        """Renders every layer and piece at each scale in turn (1x first: the twins take its crops)."""
        for scale in sorted(scales):
            art.set_scale(scale)
            try:
                with ThreadPoolExecutor(jobs) as pool:
                    work = [pool.submit(self.render_layer, out, l) for l in self.layers]
                    work += [pool.submit(self.render_piece, out, p) for p in self.pieces]
                    for w in work:
                        w.result()
            finally:
                art.set_scale(1)
        self.drop_stale(out)

    def drop_stale(self, out):
        """Removes pictures an earlier version of the room wrote and this one no longer does, so they
        are neither installed nor taken for pictures without twins."""
        names = [name + (".jpg" if jpeg else ".png") for name, _, _, jpeg, _ in self.layers]
        names += [p.file + ".png" for p in self.pieces]
        keep = set(names) | {"%s@2x%s" % os.path.splitext(n) for n in names}
        folder = self.folder(out)
        for f in os.listdir(folder):
            if f.endswith((".png", ".jpg")) and f not in keep:
                os.remove(os.path.join(folder, f))

    # the fairness check ------------------------------------------------------
    def props(self):
        """Props drawn into the back layers plus every piece; layers not rendered in this run are drawn
        again (as SVG text only) to count theirs."""
        for name, make, *_ in self.layers:
            if name not in self.layer_props:
                pic = make()
                self.layer_props[name] = pic.props if isinstance(pic, art.Svg) else 0
        return sum(self.layer_props.values()) + len(self.pieces)

    def run_check(self, out, report_dir):
        folder = os.path.join(out, DATA_PREFIX, self.name)
        layers = []
        for name, _, _, jpeg, _ in self.layers:
            layers.append(roomcheck.load_picture(os.path.join(folder, name + (".jpg" if jpeg else ".png"))))
        placed = [roomcheck.Placed(p, art.read_rgba(os.path.join(folder, p.file + ".png"))) for p in self.pieces]
        return roomcheck.check(self, layers, placed, self.props(), report_dir)

    # data files --------------------------------------------------------------
    def level_xml(self):
        base = "%s/%s/" % (DATA_PREFIX, self.name)
        lines = ['<?xml version="1.0" encoding="utf-8"?>', "<Level>",
                 "  <Music>HiddenObject/Audio/Music/level%d.ogg</Music>" % self.music,
                 "  <Backgroundlayer>"]
        for name, _, speed, jpeg, _ in self.layers:
            lines += ["    <BackgroundImage>",
                      "      <Texture>%s%s.%s</Texture>" % (base, name, "jpg" if jpeg else "png"),
                      "      <ParallaxSpeed>%s</ParallaxSpeed>" % (("%.5f" % speed).rstrip("0").rstrip(".")
                                                                  if speed else "0"),
                      "    </BackgroundImage>"]
        lines += ["  </Backgroundlayer>", "  <LevelTime>%d</LevelTime>" % self.level_time,
                  "  <HiddenObjectList>"]
        for p in self.pieces:
            lines += ["    <HiddenObject>",
                      "      <Object>%s</Object>" % escape(p.key if p.listed else p.name),
                      "      <IsHiddenObject>%s</IsHiddenObject>" % ("True" if p.listed else "False"),
                      "      <x>%s</x>" % art.fmt(p.x), "      <y>%s</y>" % art.fmt(p.y),
                      "      <file>%s%s.png</file>" % (base, p.file),
                      "      <PointScore>%d</PointScore>" % p.score,
                      "    </HiddenObject>"]
        lines += ["  </HiddenObjectList>", "</Level>", ""]
        return "\n".join(lines)

    def write_data(self, data_dir):
        d = os.path.join(data_dir, DATA_PREFIX, self.name)
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, "Level.xml"), "w") as f:
            f.write(self.level_xml())
        with open(os.path.join(d, "objectNameList.xml"), "w") as f:
            f.write(namelist.xml([(p.key, p.name) for p in self.pieces if p.listed]))

    def check(self):
        keys = [p.key for p in self.pieces]
        dup = {k for k in keys if keys.count(k) > 1}
        if dup:
            raise SystemExit("%s: duplicate keys %s" % (self.name, sorted(dup)))
        for p in self.pieces:
            if p.listed and p.y > 480:
                raise SystemExit("%s: %s lies under the object panel" % (self.name, p.key))

    def main(self):
        """Renders the pictures into OUT, writes the level files into DATA_DIR, or both."""
        parser = argparse.ArgumentParser(description="Renders the scene %s." % self.name)
        parser.add_argument("out", nargs="?", metavar="OUT", help="folder for the pictures")
        parser.add_argument("--data", metavar="DATA_DIR", help="also write Level.xml and objectNameList.xml here")
        parser.add_argument("--check", metavar="REPORT_DIR",
                            help="measure the room in OUT and write its report and contact sheet here")
        parser.add_argument("--strict", action="store_true", help="with --check, fail when a rule is broken")
        parser.add_argument("--skip-render", action="store_true", help="with --check, measure the pictures OUT has")
        parser.add_argument("--scales", default="1", metavar="LIST",
                            help="the scales to render, comma-separated: 1 (the default), 2 (the @2x twins, "
                                 "sized by the 1x pictures in OUT) or 1,2")
        args = parser.parse_args()
        try:
            scales = sorted({int(v) for v in args.scales.split(",")})
        except ValueError:
            scales = []
        if not scales or not set(scales) <= {1, 2}:
            parser.error("--scales takes 1, 2 or 1,2")
        if args.out is None and args.data is None:
            parser.error("give OUT, --data DATA_DIR or both")
        if (args.check or args.skip_render) and args.out is None:
            parser.error("--check and --skip-render need OUT")
        if (args.strict or args.skip_render) and not args.check:
            parser.error("--strict and --skip-render go with --check")
        self.check()
        if args.data is not None:
            self.write_data(args.data)
        if args.out is not None and not args.skip_render:
            self.render(args.out, int(os.environ.get("SCENE_JOBS", "2")), scales)
        if args.check:
            text, faults = self.run_check(args.out, args.check)
            if args.strict:
                sys.stdout.write(text)
                if faults:
                    raise SystemExit("%s: %d rules broken (report and contact sheet in %s)"
                                     % (self.name, len(faults), args.check))
