"""Every translatable text of the program has a finished entry in every
translation: lupdate, run over src/ and web/ (the web page's own texts, in
page.js) into a copy of each .ts file, finds nothing new and nothing gone,
and no entry is empty or unfinished. A
translation that is the English text says so in its translator comment
("Same as English"), unless it has no letters at all. The pseudo-
translation lengthens every text by 40 %. A control's name, as a screen
reader says it, holds its caption's word, which a user of voice control
says (WCAG's "label in name"). The desktop entry and the
AppStream metainfo speak only languages that the program has, and each in
full: GenericName, Comment and Keywords, the summary and every paragraph of
the description (a new language may come without them, but not with half).

    check_ts.py --lupdate LUPDATE --source ROOT"""

import glob
import os
import re
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET

from xharness.runner import run_tests

ARGS = None


class Translations(unittest.TestCase):
    def files(self):
        files = sorted(glob.glob(os.path.join(ARGS.source, "translations", "vantrel_*.ts")))
        self.assertGreaterEqual(len(files), 12)
        return files

    def test_every_text_has_an_entry_in_every_file(self):
        with tempfile.TemporaryDirectory() as folder:
            for ts in self.files():
                with self.subTest(ts=os.path.basename(ts)):
                    copy = os.path.join(folder, os.path.basename(ts))
                    shutil.copy(ts, copy)
                    result = subprocess.run(
                        [ARGS.lupdate, "-locations", "none", "-no-obsolete",
                         os.path.join(ARGS.source, "src"), os.path.join(ARGS.source, "web"),
                         "-ts", copy],
                        capture_output=True, text=True, check=True)
                    found = re.search(r"\((\d+) new and (\d+) already existing\)", result.stdout)
                    self.assertIsNotNone(found, result.stdout)
                    self.assertEqual(found.group(1), "0", f"new texts: {result.stdout}")
                    self.assertNotIn("obsolete", result.stdout)
                    # Nothing that lupdate would add, drop or mark.
                    with open(ts, encoding="utf-8") as a, open(copy, encoding="utf-8") as b:
                        self.assertEqual(a.read(), b.read())

    def test_every_entry_is_translated(self):
        for ts in self.files():
            pseudo = ts.endswith("_en_XA.ts")
            for message in ET.parse(ts).getroot().iter("message"):
                source = message.find("source").text
                translation = message.find("translation")
                with self.subTest(ts=os.path.basename(ts), source=source[:40]):
                    self.assertNotIn(translation.get("type"), ("unfinished", "vanished",
                                                               "obsolete"))
                    self.assertTrue((translation.text or "").strip())
                    self.assertEqual(re.findall(r"%\d", translation.text),
                                     re.findall(r"%\d", source))
                    if pseudo:
                        self.assertGreaterEqual(len(translation.text), 1.4 * len(source))
                    elif translation.text == source and re.search(r"[^\W\d_]", source):
                        comment = message.find("translatorcomment")
                        self.assertTrue(comment is not None and
                                        comment.text.startswith("Same as English"))

    def test_names_hold_their_captions(self):
        for ts in self.files():
            messages = {(context.findtext("name"), message.findtext("source"),
                         message.findtext("comment")): message.find("translation").text
                        for context in ET.parse(ts).getroot().iter("context")
                        for message in context.iter("message")}
            for (context, source, comment), caption in messages.items():
                if comment != "caption" or (context, source, None) not in messages:
                    continue
                with self.subTest(ts=os.path.basename(ts), caption=source):
                    self.assertIn(caption.casefold(),
                                  messages[(context, source, None)].casefold())

    def test_desktop_entry_and_metainfo_in_full(self):
        languages = [os.path.basename(ts)[len("vantrel_"):-len(".ts")] for ts in self.files()
                     if not ts.endswith("_en_XA.ts")]
        packaging = os.path.join(ARGS.source, "packaging")
        with open(os.path.join(packaging, "org.vantrel.Vantrel.desktop"), encoding="utf-8") as file:
            entry = dict(line.rstrip("\n").split("=", 1) for line in file if "=" in line)
        metainfo = ET.parse(os.path.join(packaging, "org.vantrel.Vantrel.metainfo.xml")).getroot()
        lang = "{http://www.w3.org/XML/1998/namespace}lang"
        translated = [element for element in metainfo.iter() if element.get(lang)]
        spoken = ({element.get(lang) for element in translated} |
                  {re.search(r"\[(.+)\]", key).group(1) for key in entry if "[" in key})
        self.assertLessEqual(spoken, set(languages), "languages the program does not have")
        english = [p for p in metainfo.findall("description/p") if p.get(lang) is None]
        for language in sorted(spoken):
            with self.subTest(language=language):
                for key in ("GenericName", "Comment", "Keywords"):
                    self.assertTrue(entry.get(f"{key}[{language}]"), key)
                    self.assertNotEqual(entry[f"{key}[{language}]"], entry[key], key)
                self.assertEqual(len([s for s in metainfo.findall("summary")
                                      if s.get(lang) == language]), 1, "summary")
                self.assertEqual(len([p for p in metainfo.findall("description/p")
                                      if p.get(lang) == language]), len(english), "description")

if __name__ == "__main__":
    run_tests(__import__(__name__), options=(("--lupdate", True), ("--source", True)))
