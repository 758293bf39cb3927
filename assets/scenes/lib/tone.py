"""Settles one drawing into its room's light: a colour matrix that scales its brightness and its
saturation, for a listed object that stands out of its corner and, alike, for its look-alike.
Objects are rendered by rsvg-convert at build time, so a filter is safe here."""
from art import fmt


def toned(draw, bright=1.0, sat=1.0):
    if bright == 1.0 and sat == 1.0:
        return draw

    def f(s):
        fid = s.uid("t")
        s.defs.append('<filter id="%s" filterUnits="userSpaceOnUse" x="-300" y="-300" width="600" height="600" '
                      'color-interpolation-filters="sRGB"><feColorMatrix type="saturate" values="%s"/>'
                      '<feComponentTransfer><feFuncR type="linear" slope="%s"/><feFuncG type="linear" slope="%s"/>'
                      '<feFuncB type="linear" slope="%s"/></feComponentTransfer></filter>'
                      % (fid, fmt(sat), fmt(bright), fmt(bright), fmt(bright)))
        s.add('<g filter="url(#%s)">' % fid)
        draw(s)
        s.add("</g>")
    return f
