"""Composes built pictures on a mock 800x600 screen for a look with an image viewer.

usage: preview.py DATA_DIR OUT.png [BACKGROUND=name] name@cx,cy[@scale] ... [text:x,y,size,#rgb,words]
Pictures are drawn centred at (cx, cy) as the game draws them; text items imitate labels."""
import argparse
import base64
import os
import subprocess
import tempfile


def find(data, name):
    for ext in ("", ".png", ".jpg"):
        p = os.path.join(data, name + ext)
        if os.path.isfile(p):
            return p
    raise SystemExit(f"preview: no picture {name}")


def size_of(path):
    out = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True, check=True).stdout
    w, h = out.split()
    return int(w), int(h)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("data", metavar="DATA_DIR", help="the generated data folder")
    parser.add_argument("out", metavar="OUT.png", help="the picture to write")
    parser.add_argument("items", nargs="*", metavar="ITEM", help="name@cx,cy[@scale], text:... or rect:...")
    args = parser.parse_args()
    data, out = args.data, args.out
    items = []
    for arg in args.items:
        if arg.startswith("text:"):
            x, y, size, col, words = arg[5:].split(",", 4)
            items.append(f'<text x="{x}" y="{int(y) + int(size) * 0.8}" font-family="Linux Libertine O" '
                         f'font-size="{size}" fill="{col}">{words}</text>')
            continue
        if arg.startswith("rect:"):
            x, y, w, h, col = arg[5:].split(",")
            items.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{col}"/>')
            continue
        parts = arg.split("@")
        name = parts[0]
        p = find(data, name)
        w, h = size_of(p)
        if len(parts) == 1:
            cx, cy = 400, 300
        else:
            cx, cy = (float(v) for v in parts[1].split(","))
        sc = float(parts[2]) if len(parts) > 2 else 1.0
        mime = "image/jpeg" if p.endswith(".jpg") else "image/png"
        uri = f"data:{mime};base64," + base64.b64encode(open(p, "rb").read()).decode()
        items.append(f'<image x="{cx - w * sc / 2}" y="{cy - h * sc / 2}" width="{w * sc}" height="{h * sc}" href="{uri}"/>')
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="800" height="600">'
           '<rect width="800" height="600" fill="#3a4a3a"/>' + "".join(items) + "</svg>")
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as fh:
        fh.write(svg)
    subprocess.run(["rsvg-convert", "-o", out, fh.name], check=True)
    os.unlink(fh.name)


if __name__ == "__main__":
    main()
