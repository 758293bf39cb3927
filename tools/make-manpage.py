#!/usr/bin/env python3
"""Writes the manual page from its text source and the program's --help.

usage: make-manpage.py SOURCE.txt PROGRAM DATE OUTPUT.6

The source holds sections: a heading line in capitals, then paragraphs
(one line each) or definitions ("  TERM  text", two spaces around the
term). The line @HELP@ is replaced by the definitions --help prints, so the
manual lists exactly the options the program takes."""
import re
import subprocess
import sys

DEFINITION = re.compile(r"^  (\S.*?)\s{2,}(\S.*)$")


def escape(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text[:1] in (".", "'") else text


def term(text):
    # The name bold, the values it takes in italics.
    first, *values = text.split()
    return " ".join(["\\fB%s\\fR" % escape(first)] + ["\\fI%s\\fR" % escape(v) for v in values])


def main(source, program, date, output):
    version = subprocess.run([program, "--version"], check=True, capture_output=True,
                             text=True).stdout.split()[-1]
    help_lines = subprocess.run([program, "--help"], check=True, capture_output=True,
                                text=True).stdout.splitlines()
    options = [line for line in help_lines if DEFINITION.match(line)]
    if not options:
        sys.exit("make-manpage.py: %s --help lists no options" % program)
    lines = ['.TH UMBRAVALE 6 "%s" "umbravale %s" "Games"' % (date, version)]
    section = None
    with open(source, encoding="utf-8") as text:
        body = []
        for line in text.read().splitlines():
            body.extend(options if line == "@HELP@" else [line])
    for line in body:
        if not line.strip():
            continue
        if re.fullmatch(r"[A-Z][A-Z ]*", line):
            section = line
            lines.append(".SH " + section)
            continue
        definition = DEFINITION.match(line)
        if definition:
            lines += [".TP", term(definition.group(1)), escape(definition.group(2))]
        elif section == "NAME":
            lines.append(escape(line))
        elif section == "SYNOPSIS":
            lines.append(term(line))
        else:
            lines += [".PP", escape(line)]
    with open(output, "w", encoding="utf-8") as page:
        page.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__.splitlines()[2])
    main(*sys.argv[1:])
