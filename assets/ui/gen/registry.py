"""Every interface picture registers itself here under its data path (no extension)."""
PICTURES = {}


def picture(name, w, h, ext="png"):
    """Decorator: the function returns an Svg of size w x h for the picture `name`."""
    def deco(fn):
        if name in PICTURES:
            raise ValueError(f"picture {name} registered twice")
        PICTURES[name] = (w, h, ext, fn)
        return fn
    return deco
