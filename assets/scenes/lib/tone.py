"""Settling a drawn thing into its spot of the room.

A listed object must not be brighter or more saturated than the props around it. Rather than
repaint every find for every corner it lies in, a scene wraps its drawing in a colour matrix
(rendered by rsvg-convert at build time): darker, greyer, or tinted towards the room's light.
"""

def toned(draw, k=1.0, sat=1.0, tint=(1.0, 1.0, 1.0)):
    """draw(s) seen at brightness k, with sat of its colour kept (0 grey .. 1 as drawn),
    each channel then multiplied by tint."""
    luma = (0.299, 0.587, 0.114)

    def f(s):
        rows = []
        for c in range(3):
            row = [k * tint[c] * ((1 - sat) * luma[j] + (sat if j == c else 0)) for j in range(3)]
            rows.append(" ".join("%.3f" % v for v in row) + " 0 0")
        fid = s.uid("t")
        s.defs.append('<filter id="%s" filterUnits="userSpaceOnUse" x="-600" y="-600" width="1200" height="1200" '
                      'color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="%s 0 0 0 1 0"/>'
                      '</filter>' % (fid, "  ".join(rows)))
        s.add('<g filter="url(#%s)">' % fid)
        draw(s)
        s.add("</g>")
    return f
