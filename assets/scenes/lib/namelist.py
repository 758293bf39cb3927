"""The object-name list beside each level file, a string table of the game."""
from xml.sax.saxutils import escape, quoteattr


def xml(pairs):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<strings>"]
    lines += ["  <string id=%s>%s</string>" % (quoteattr(k), escape(v.replace("%", "%%"))) for k, v in pairs]
    lines += ["</strings>", ""]
    return "\n".join(lines)
