#!/usr/bin/python3
"""Every text the game reads in English has its French: each id of
strings.xml in stringsFrench.xml, each text element of messagestrings.xml in
messagestringsFrench.xml, each id of a room's objectNameList.xml in the
objectNameListFrench.xml beside it, each heading of the credits in
creditsFrench.txt and each Concentration answer (rebusText) in
rebusTextFrench. Empty French texts count as missing, and French ids that
English no longer has are reported too. Argument: the data folder."""
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")
faults = []


def table(path):
    return {e.get("id"): (e.text or "").strip() for e in ET.parse(path).getroot().iter("string")}


def compare_tables(english, french):
    if not os.path.exists(french):
        faults.append(f"{french}: missing")
        return
    en, fr = table(english), table(french)
    faults.extend(f"{french}: no French for id \"{i}\"" for i in en if not fr.get(i))
    faults.extend(f"{french}: id \"{i}\" is not in {os.path.basename(english)}" for i in fr if i not in en)


def leaves(path):
    found = {}

    def walk(node, where):
        children = list(node)
        if not children:
            found[where] = (node.text or "").strip()
        for child in children:
            walk(child, where + "/" + child.tag)
    walk(ET.parse(path).getroot(), "")
    return found


compare_tables(os.path.join(data, "strings.xml"), os.path.join(data, "stringsFrench.xml"))
for english in sorted(glob.glob(os.path.join(data, "HiddenObject/Levels/*/objectNameList.xml"))):
    compare_tables(english, english.replace("objectNameList.xml", "objectNameListFrench.xml"))

messages, messages_fr = os.path.join(data, "messagestrings.xml"), os.path.join(data, "messagestringsFrench.xml")
en, fr = leaves(messages), leaves(messages_fr)
faults.extend(f"{messages_fr}: no French for {k}" for k in en if not fr.get(k))

credits = os.path.join(data, "HiddenObject/Credits/credits.txt")
credits_fr = credits.replace("credits.txt", "creditsFrench.txt")
headings = lambda path: [l for l in open(path, encoding="utf-8") if re.match(r"\s*\[.*\]", l)]
if not os.path.exists(credits_fr):
    faults.append(f"{credits_fr}: missing")
elif len(headings(credits)) != len(headings(credits_fr)):
    faults.append(f"{credits_fr}: {len(headings(credits_fr))} headings, the English has {len(headings(credits))}")

for level in sorted(glob.glob(os.path.join(data, "Concentration/Levels/*.xml"))):
    for section in ET.parse(level).getroot().iter("openimages"):
        if section.find("rebusText") is not None and not (section.findtext("rebusTextFrench") or "").strip():
            faults.append(f"{level}: no rebusTextFrench beside rebusText")

for fault in faults:
    print(fault)
print(f"check-french-tables: {len(faults)} fault(s)" if faults else "check-french-tables: every text has its French")
sys.exit(1 if faults else 0)
