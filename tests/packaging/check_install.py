#!/usr/bin/env python3
"""Installs the build into a scratch prefix and checks what lands there: the
program, its manual page, the desktop entry and the AppStream metainfo (all
three validated with the distribution's own tools) and the icons, the last
three under one application id."""
import argparse
import configparser
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

from xharness.tools import require

APP_ID = "org.vantrel.Vantrel"
# The teacher's guide and its pictures, beside the licence.
TEACHING_GUIDE = ["teaching.md", "teaching/cyan.png", "teaching/magenta.png",
                  "teaching/orange.png", "teaching/white.png", "teaching/yellow-slit.png",
                  "teaching/yellow.png"]
OPTIONS = None


def run(*command):
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True, timeout=120)


class InstalledTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="vantrel-install-")
        cls.prefix = os.path.join(cls.work, "usr")
        subprocess.run([OPTIONS.cmake, "--install", OPTIONS.build, "--prefix", cls.prefix],
                       check=True, stdout=subprocess.DEVNULL, timeout=120)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def path(self, relative):
        return os.path.join(self.prefix, relative)

    def desktop_entry(self):
        parser = configparser.ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(self.path(f"share/applications/{APP_ID}.desktop"), encoding="utf-8")
        return parser["Desktop Entry"]

    def metainfo(self):
        return ET.parse(self.path(f"share/metainfo/{APP_ID}.metainfo.xml")).getroot()

    def test_files(self):
        installed = sorted(os.path.relpath(os.path.join(top, name), self.prefix)
                           for top, _, names in os.walk(self.prefix) for name in names)
        self.assertEqual(installed, sorted([
            "bin/vantrel",
            f"share/applications/{APP_ID}.desktop",
            "share/doc/vantrel/LICENSE",
            *(f"share/doc/vantrel/{name}" for name in TEACHING_GUIDE),
            "share/man/man1/vantrel.1",
            f"share/icons/hicolor/32x32/apps/{APP_ID}.png",
            f"share/icons/hicolor/scalable/apps/{APP_ID}.svg",
            f"share/metainfo/{APP_ID}.metainfo.xml",
        ]))
        self.assertTrue(os.access(self.path("bin/vantrel"), os.X_OK))

    def test_desktop_entry_validates(self):
        result = run(require("desktop-file-validate"),
                     self.path(f"share/applications/{APP_ID}.desktop"))
        self.assertEqual(result.returncode, 0, result.stdout)
        # Hints are advice; warnings and errors are faults.
        self.assertNotRegex(result.stdout, r"(?m)^\S+: (warning|error):", result.stdout)

    def test_metainfo_validates(self):
        result = run(require("appstreamcli"), "validate", "--no-net", "--no-color",
                     self.path(f"share/metainfo/{APP_ID}.metainfo.xml"))
        self.assert_valid(result)
        # The tree check also follows the launchable to the desktop entry.
        result = run(require("appstreamcli"), "validate-tree", "--no-net", "--no-color",
                     self.prefix)
        self.assert_valid(result)

    def assert_valid(self, result):
        """Nothing but infos, or Debian 13's AppStream 1.0 asking for a
        homepage: Vantrel has none (the package's lintian override says
        so)."""
        faults = set(re.findall(r"(?m)^\s*[WE]: [^:]+:[^:]*: ([\w-]+)", result.stdout))
        if faults == {"url-homepage-missing"}:
            return
        self.assertEqual(faults, set(), result.stdout)
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_desktop_entry(self):
        entry = self.desktop_entry()
        self.assertEqual(entry["Type"], "Application")
        self.assertEqual(entry["Name"], "Vantrel")
        self.assertTrue(entry["Comment"])
        self.assertNotIn("\n", entry["Comment"])
        self.assertEqual(entry["Categories"], "Education;Science;")
        self.assertEqual(entry["Icon"], APP_ID)
        self.assertEqual(entry["Exec"], "vantrel")
        self.assertEqual(entry["Terminal"], "false")
        # The class the program's X11 window carries, so that docks and task
        # bars match the window to this entry.
        self.assertEqual(entry["StartupWMClass"], "Vantrel")

    def test_metainfo(self):
        root = self.metainfo()
        self.assertEqual(root.get("type"), "desktop-application")
        self.assertEqual(root.findtext("id"), APP_ID)
        self.assertEqual(root.findtext("name"), "Vantrel")
        self.assertEqual(root.findtext("metadata_license"), "CC0-1.0")
        self.assertEqual(root.findtext("project_license"), "MIT")
        self.assertTrue(root.findtext("summary"))
        self.assertTrue(root.findall("description/p"))
        launchable = root.find("launchable")
        self.assertEqual(launchable.get("type"), "desktop-id")
        self.assertTrue(os.path.isfile(self.path(f"share/applications/{launchable.text}")))
        binaries = [b.text for b in root.findall("provides/binary")]
        self.assertEqual(binaries, ["vantrel"])
        self.assertTrue(os.path.isfile(self.path(f"bin/{binaries[0]}")))
        # The project has no web site and publishes its screenshots nowhere:
        # a software centre must not be sent to an address that does not exist.
        self.assertEqual(root.findall("url"), [])
        self.assertEqual(root.findall("screenshots"), [])
        self.assertNotRegex(ET.tostring(root, encoding="unicode"), r"https?://")
        releases = [r.get("version") for r in root.findall("releases/release")]
        self.assertEqual(releases[0], OPTIONS.version)

    def test_manual_page(self):
        page = self.path("share/man/man1/vantrel.1")
        # What lintian runs on a package's manual pages: any warning of groff
        # or man (an unknown macro, a line that cannot be broken) is a fault.
        result = subprocess.run(
            ["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=60,
            env={**os.environ, "LC_ALL": "C.UTF-8", "MANROFFSEQ": "", "MANWIDTH": "80"})
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        with open(page, encoding="utf-8") as file:
            header = file.readline()
        self.assertRegex(header, r'^\.TH VANTREL 1 \d{4}-\d\d-\d\d "Vantrel ' +
                         re.escape(OPTIONS.version) + '"')

    def test_teaching_guide_shows_its_pictures(self):
        with open(self.path("share/doc/vantrel/teaching.md"), encoding="utf-8") as file:
            pictures = re.findall(r"!\[[^\]]*\]\(([^)]+)\)", file.read())
        self.assertEqual(sorted(pictures), sorted(TEACHING_GUIDE[1:]))
        # The manual page sends a reader to it.
        result = subprocess.run(["man", "-l", "-Tutf8", self.path("share/man/man1/vantrel.1")],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                timeout=60, env={**os.environ, "MANWIDTH": "80"})
        # Bold and italics come as overstrikes: a character, a backspace, a character.
        self.assertIn("/usr/share/doc/vantrel/teaching.md", re.sub(".\b", "", result.stdout))

    def test_icons(self):
        with open(self.path(f"share/icons/hicolor/32x32/apps/{APP_ID}.png"), "rb") as file:
            png = file.read()
        self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(png[12:16], b"IHDR")
        self.assertEqual(struct.unpack(">II", png[16:24]), (32, 32))
        svg = ET.parse(self.path(f"share/icons/hicolor/scalable/apps/{APP_ID}.svg")).getroot()
        self.assertEqual(svg.tag, "{http://www.w3.org/2000/svg}svg")
        self.assertEqual(svg.get("viewBox"), "0 0 32 32")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--version", required=True)
    OPTIONS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)
