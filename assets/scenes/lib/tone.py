"""Settling a drawing into a room's light: dimmed, greyed or turned in hue through an SVG colour matrix.

A find drawn with the shared palette can come out brighter or more saturated than the props
around it; toning it here keeps the drawing and moves only its colours, and a look-alike drawn
through the same tone matches it.
"""
import math

from art import fmt

LUMA = (0.299, 0.587, 0.114)


def matrix(dim=1.0, grey=0.0, hue=0.0, warm=0.0):
    """3x3 colour matrix: turn the hue by `hue` degrees, take `grey` of the colour out, scale by
    `dim`, and push `warm` of the light towards red and away from blue."""
    c, s = math.cos(math.radians(hue)), math.sin(math.radians(hue))
    turn = [[0.213 + c * 0.787 - s * 0.213, 0.715 - c * 0.715 - s * 0.715, 0.072 - c * 0.072 + s * 0.928],
            [0.213 - c * 0.213 + s * 0.143, 0.715 + c * 0.285 + s * 0.140, 0.072 - c * 0.072 - s * 0.283],
            [0.213 - c * 0.213 - s * 0.787, 0.715 - c * 0.715 + s * 0.715, 0.072 + c * 0.928 + s * 0.072]]
    out = []
    for i in range(3):
        row = [turn[i][j] * (1 - grey) + LUMA[j] * grey for j in range(3)]
        gain = dim * (1 + warm * (1, 0, -1)[i])
        out.append([v * gain for v in row])
    return out


def toned(draw, dim=1.0, grey=0.0, hue=0.0, warm=0.0):
    """draw(s), its colours passed through matrix(dim, grey, hue, warm)."""
    m = matrix(dim, grey, hue, warm)

    def f(s, *args, **kw):
        fid = s.uid("t")
        values = " ".join(" ".join(fmt(v) for v in row) + " 0 0" for row in m) + " 0 0 0 1 0"
        s.defs.append('<filter id="%s" color-interpolation-filters="sRGB" x="-20%%" y="-20%%" width="140%%" '
                      'height="140%%"><feColorMatrix type="matrix" values="%s"/></filter>' % (fid, values))
        s.add('<g filter="url(#%s)">' % fid)
        draw(s, *args, **kw)
        s.add("</g>")
    return f
