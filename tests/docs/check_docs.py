#!/usr/bin/env python3
"""Keeps the documents true to the tree: every relative link (and the heading
it points at) exists, every file, folder and script they name exists, and the
set-up commands on the front page are the ones CI runs."""
import argparse
import glob
import os
import re
import subprocess
import sys
import unittest

OPTIONS = None

# Names the documents give to what a build makes, not to files of the tree.
BUILT = {
    "vantrel.js", "vantrel.wasm", "sw.js", "translations.js", "README.txt", "ui_main.h",
    "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "qwindows.dll",
    "libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll",
    "vantrel.exe", "install.log", "source.log",
}
# Files of Qt's own source that the documents point a reader to.
QT_SOURCES = {"qwindowswindow.cpp", "qwaylandintegration.cpp"}
# A word in capitals stands for any name: tests/tst_NAME.cpp.
PLACEHOLDER = re.compile(r"[A-Z]{3,}(?![a-z])")
# Where the tree's own files live; a path starting with one of these is the
# tree's. Build folders (build-*/) are not.
TOP_FOLDERS = ("src", "tests", "bench", "scripts", "docs", "cmake", "packaging", "res", "web",
               "debian", ".ci")
TOP_FILES = {"README.md", "LICENSE", "CMakeLists.txt", ".clang-format"}
# A file's own name, with an extension of the tree's sources.
SOURCE_NAME = re.compile(r"^[\w.+-]+\.(cpp|h|py|sh|cmake|md|ui|json|js|css|html|in|wxs|rc|"
                         r"manifest|c|txt|xml|svg|1)$")

LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")
CODE_SPAN = re.compile(r"`([^`\n]+)`")


def documents():
    source = OPTIONS.source
    return [os.path.join(source, "README.md")] + sorted(
        glob.glob(os.path.join(source, "docs", "*.md")))


def slug(heading):
    """The anchor a Markdown renderer gives a heading."""
    text = re.sub(r"[`*_]", "", heading.strip().lower())
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(path):
    with open(path, encoding="utf-8") as file:
        return {slug(line.lstrip("#")) for line in file if re.match(r"^#{1,6} ", line)}


def code_blocks(text):
    """The lines of the indented code blocks."""
    return [line.strip() for line in text.splitlines() if line.startswith("    ")
            and not line.lstrip().startswith(("-", "*"))]


def named_paths(text):
    """Every word in code spans and code blocks that names a file or folder
    of the tree."""
    words = []
    for span in CODE_SPAN.findall(text):
        words.extend(span.split())
    for line in code_blocks(text):
        words.extend(line.split("#", 1)[0].split())
    names = set()
    for word in words:
        word = word.strip("(),;:'\"")
        top = word.split("/", 1)[0]
        if ("/" in word and top in TOP_FOLDERS) or word in TOP_FILES:
            names.add(word)
        elif ("/" not in word and SOURCE_NAME.match(word) and word not in BUILT
              and word not in QT_SOURCES):
            names.add(word)
    return names


def tracked_files():
    """The tree's files: git's list, or, outside a checkout, every file but
    the build folders'."""
    result = subprocess.run(["git", "-C", OPTIONS.source, "ls-files", "-co", "--exclude-standard"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                            timeout=60)
    if result.returncode == 0:
        return result.stdout.split()
    files = []
    for top, folders, names in os.walk(OPTIONS.source):
        folders[:] = [f for f in folders if not f.startswith(("build", ".git"))]
        files.extend(os.path.relpath(os.path.join(top, name), OPTIONS.source) for name in names)
    return files


class Documents(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.files = tracked_files()
        cls.basenames = {os.path.basename(path) for path in cls.files}

    def read(self, path):
        with open(path, encoding="utf-8") as file:
            return file.read()

    def test_links_reach_their_targets(self):
        for document in documents():
            text = self.read(document)
            for target in LINK.findall(text):
                if re.match(r"^[a-z]+:", target):
                    continue
                with self.subTest(document=os.path.basename(document), link=target):
                    path, _, anchor = target.partition("#")
                    path = (os.path.normpath(os.path.join(os.path.dirname(document), path))
                            if path else document)
                    self.assertTrue(os.path.exists(path), f"no such file: {path}")
                    if anchor:
                        self.assertIn(anchor, anchors(path), f"no heading for #{anchor}")

    def test_named_files_exist(self):
        source = OPTIONS.source
        for document in documents():
            for name in sorted(named_paths(self.read(document))):
                with self.subTest(document=os.path.basename(document), name=name):
                    pattern = PLACEHOLDER.sub("*", name) if "/" in name else name
                    if "/" not in name and name not in TOP_FILES:
                        self.assertTrue(name in self.basenames, "no file of that name in the tree")
                    elif "*" in pattern:
                        self.assertTrue(glob.glob(os.path.join(source, pattern)),
                                        "nothing matches")
                    else:
                        self.assertTrue(os.path.exists(os.path.join(source, name)),
                                        "no such file or folder")

    def test_set_up_commands_are_what_ci_runs(self):
        text = self.read(os.path.join(OPTIONS.source, "README.md"))
        section = re.search(r"^## Set-up[^\n]*\n(.*?)^## ", text, re.S | re.M)
        self.assertTrue(section, "the front page has no set-up section")
        commands = [line.split("#", 1)[0].split() for line in code_blocks(section.group(1))]
        commands = [command for command in commands if command]
        self.assertEqual(commands, [["scripts/run"], ["scripts/test"]])
        for command in commands:
            self.assertTrue(os.access(os.path.join(OPTIONS.source, command[0]), os.X_OK),
                            f"{command[0]} is not an executable script")
        # CI runs the test command and nothing else of substance.
        ci = self.read(os.path.join(OPTIONS.source, ".ci", "run"))
        steps = [line.strip() for line in ci.splitlines()
                 if line.strip() and not line.lstrip().startswith("#")]
        scripts = re.findall(r"\bscripts/\w+", "\n".join(steps))
        self.assertEqual(scripts, ["scripts/test"])

    def test_guides_are_linked_from_the_front_page(self):
        text = self.read(os.path.join(OPTIONS.source, "README.md"))
        for guide in ("docs/teaching.md", "docs/deploying.md", "docs/developing.md"):
            with self.subTest(guide=guide):
                self.assertIn(f"]({guide})", text)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    OPTIONS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)
