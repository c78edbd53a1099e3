"""Writes the pseudo-translation, vantrel_en_XA.ts: every text of the
program with accented letters and lengthened by 40 %, to show where a longer
language would not fit. Run it after a text of the program has changed:

    python3 translations/pseudo.py

It is no language: the program carries it only in the tests' builds."""
import math
import os
import re
import subprocess
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS = os.path.join(ROOT, "translations", "vantrel_en_XA.ts")
LUPDATE = "/usr/lib/qt6/bin/lupdate"

ACCENTS = dict(zip("AaBbCcDdEeGgHhIiKkLlNnOoRrSsTtUuWwYyZz",
                   "ÅåƁƀÇçÐðÉéĜĝĤĥÎîĶķĻļÑñÖöŘřŠšŢţÛûŴŵÝýŽž"))
# Letters of an average width, to lengthen a text as a longer word would.
PADDING = "ēxţřå"
PLACEHOLDER = re.compile(r"%\d")


def pseudo(text):
    """The text with accented letters (placeholders kept), lengthened to
    140 % of its length, rounded up."""
    parts = PLACEHOLDER.split(text)
    placeholders = PLACEHOLDER.findall(text)
    accented = "".join(
        "".join(ACCENTS.get(c, c) for c in part) + (placeholders[i] if i < len(placeholders) else "")
        for i, part in enumerate(parts))
    extra = math.ceil(len(text) * 1.4) - len(text)
    return accented + (PADDING * (extra // len(PADDING) + 1))[:extra]


def main():
    subprocess.run([LUPDATE, "-silent", "-locations", "none", "-no-obsolete", "-source-language",
                    "en", "-target-language", "en_XA", "src", "web", "-ts", TS], cwd=ROOT,
                   check=True)
    tree = ET.parse(TS)
    for message in tree.getroot().iter("message"):
        translation = message.find("translation")
        translation.text = pseudo(message.find("source").text)
        translation.attrib.pop("type", None)
    tree.write(TS, encoding="utf-8", xml_declaration=True)
    # lupdate's own layout, so that a run with nothing new changes nothing.
    subprocess.run([LUPDATE, "-silent", "-locations", "none", "-no-obsolete", "src", "web", "-ts",
                    TS], cwd=ROOT, check=True)


if __name__ == "__main__":
    main()
