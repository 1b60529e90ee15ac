#!/usr/bin/env python3
"""Builds the pseudo-locale catalogue from the module's catalogue.

Every text comes out about 40 % longer, its letters accented and the whole in brackets:
"Get started" reads "[Ĝéţ šţàŕţéð ·····]". Placeholders (%1 … %9, %n, %L1), line breaks and
markup stay as they are, so a screen with the pseudo-locale shows at once which text is not in
the catalogue (it is plain English) and which layout cannot take a longer language.

Usage: pseudo_catalogue.py CATALOGUE.ts PSEUDO.ts
       pseudo_catalogue.py --text TEXT [ARGUMENT...]   prints TEXT as the pseudo-locale shows it,
                                                       %1, %2 … filled in (for scripted tours)
"""

import math
import re
import sys
import xml.etree.ElementTree as ElementTree

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "àƀçðéƒĝĥîĵķļɱñöþǫŕšţûṽŵẋýžÀƁÇÐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ"))
# What must reach the screen unchanged: placeholders, markup and escapes.
KEPT = re.compile(r"%L?\d|%n|<[^>]*>|&\w+;|\\n")


def pseudo(text: str) -> str:
    if not text:
        return text
    parts = []
    last = 0
    for kept in KEPT.finditer(text):
        parts.append("".join(ACCENTED.get(c, c) for c in text[last:kept.start()]))
        parts.append(kept.group(0))
        last = kept.end()
    parts.append("".join(ACCENTED.get(c, c) for c in text[last:]))
    padding = "·" * max(1, math.ceil(len(text) * 0.4))
    return "[" + "".join(parts) + " " + padding + "]"


def main() -> int:
    if len(sys.argv) >= 3 and sys.argv[1] == "--text":
        shown = pseudo(sys.argv[2])
        for number, argument in enumerate(sys.argv[3:], 1):
            shown = shown.replace(f"%{number}", argument)
        print(shown)
        return 0
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    tree = ElementTree.parse(sys.argv[1])
    root = tree.getroot()
    root.set("language", "en")
    for message in root.iter("message"):
        source = message.findtext("source", default="")
        translation = message.find("translation")
        if translation is None:
            translation = ElementTree.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        translation.text = None
        for form in list(translation):
            translation.remove(form)
        if message.get("numerus") == "yes":
            for _ in range(2):
                ElementTree.SubElement(translation, "numerusform").text = pseudo(source)
        else:
            translation.text = pseudo(source)
    tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
