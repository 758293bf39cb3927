"""The plates behind the story screen's buttons."""
from ..kit import frame_panel, glow
from ..registry import picture
from ..svg import Svg


def holder(n):
    w = 30 + 150 * n
    s = Svg(w, 60)
    frame_panel(s, 3, 3, w - 6, 54, seed=350 + n, r=14, t=7, corners=False, rivets=True, drop=True, medallion=False)
    for k in range(n):
        glow(s, 15 + 75 + k * 150, 30, 66, 20, "#000", 0.35)
    return s


for _n in (1, 2, 3):
    picture(f"Story/UI/{_n}buttonholder", 30 + 150 * _n, 60)((lambda n=_n: holder(n)))
