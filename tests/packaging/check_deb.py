#!/usr/bin/env python3
"""Builds the Debian package from a clean copy of the source tree and holds it
to Debian's tools: lintian, then a real install on this machine with apt, the
installed /usr/bin/vantrel started on a private Xvfb and ended by its Exit
button, and a purge after which nothing the package installed is left.

The package is installed into the machine itself: the program then runs
against the distribution's own Qt, fonts and maintainer triggers, which a
throwaway root would have to download and unpack on every run. So that it
never removes what it did not put there, the test refuses to run while any
vantrel package is installed, and installs nothing but its own package.

With --deb, a package built elsewhere is installed, started and purged, and
apt brings in what it depends on: that is for a fresh root made to be thrown
away after the test (scripts/debian13), where the package shows that its
dependencies are right for the release."""
import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from xharness.program import Program
from xharness.tools import require
from xharness.wait import wait_until
from xharness.xserver import BLACK, WHITE, XServer

PACKAGE = "vantrel"
OPTIONS = None
# Page Up on the red slider: red 20 of 255, the screen's colour.
RED_20 = (20, 0, 0)
KEY_TIMEOUT = 20


def run(command, timeout=120, **kwargs):
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                          timeout=timeout, **kwargs)


def package_status():
    """dpkg's status of the package ("ii", "rc", ...), or None when nothing of
    it is on the machine."""
    result = run(["dpkg-query", "-W", "-f=${db:Status-Abbrev}", PACKAGE])
    status = result.stdout.strip()
    # The second letter is the state: "n" for not installed.
    return status if result.returncode == 0 and len(status) >= 2 and status[1] != "n" else None


def arch():
    return run(["dpkg", "--print-architecture"]).stdout.strip()


def apt_environment():
    return {**os.environ, "DEBIAN_FRONTEND": "noninteractive", "LC_ALL": "C.UTF-8"}


def apt_get(*args):
    # Waits for another apt or dpkg run to finish instead of failing at once.
    return run(["apt-get", "-y", "-o", "DPkg::Lock::Timeout=300", *args], timeout=600,
               env=apt_environment())


def copy_source(source, target):
    """The tracked and not ignored files of the work tree, as they are on disk:
    no build directory, no earlier package build."""
    listing = subprocess.run(["git", "-C", source, "ls-files", "-z", "-co", "--exclude-standard"],
                             stdout=subprocess.PIPE, check=True, timeout=60).stdout
    for relative in sorted(set(filter(None, listing.decode().split("\0")))):
        origin = os.path.join(source, relative)
        if not os.path.lexists(origin):
            continue  # deleted in the work tree, not yet in git
        os.makedirs(os.path.dirname(os.path.join(target, relative)), exist_ok=True)
        shutil.copy2(origin, os.path.join(target, relative), follow_symlinks=False)


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="vantrel-deb-")
        # apt reads a local package as its unprivileged user.
        os.chmod(cls.work, 0o755)
        if OPTIONS.deb:
            cls.deb = os.path.join(cls.work, os.path.basename(OPTIONS.deb))
            shutil.copy(OPTIONS.deb, cls.deb)
            return
        tree = os.path.join(cls.work, "vantrel")
        copy_source(OPTIONS.source, tree)
        # The build sees only what the package's own rules set: no options
        # and no debhelper settings from the caller's environment.
        environment = {k: v for k, v in os.environ.items()
                       if not k.startswith(("DEB_", "DH_", "CMAKE_")) and k not in (
                           "CC", "CXX", "CFLAGS", "CXXFLAGS", "CPPFLAGS", "LDFLAGS", "MAKEFLAGS")}
        started = time.monotonic()
        result = run(["dpkg-buildpackage", "-us", "-uc", "-b"], timeout=600, cwd=tree,
                     env={**environment, "LC_ALL": "C.UTF-8"})
        print(f"package built in {time.monotonic() - started:.1f} s", file=sys.stderr)
        if result.returncode != 0:
            shutil.rmtree(cls.work, ignore_errors=True)
            raise AssertionError("dpkg-buildpackage failed:\n" + result.stdout[-6000:])
        # Built on a later Debian release, the version names it (debian/rules).
        cls.deb, = glob.glob(os.path.join(cls.work, f"{PACKAGE}_{OPTIONS.version}*_{arch()}.deb"))
        cls.changes, = glob.glob(os.path.join(cls.work, f"{PACKAGE}_*.changes"))
        if OPTIONS.keep:
            os.makedirs(OPTIONS.keep, exist_ok=True)
            shutil.copy(cls.deb, OPTIONS.keep)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def field(self, name):
        return run(["dpkg-deb", "-f", self.deb, name]).stdout.strip()

    def contents(self):
        """The package's paths as dpkg lists them once installed ("/." for
        the root, no trailing slashes), each with whether it is a directory."""
        result = run(["dpkg-deb", "-c", self.deb], timeout=60)
        self.assertEqual(result.returncode, 0, result.stdout)
        paths = {}
        for line in result.stdout.splitlines():
            mode, path = line.split()[0], line.split(None, 5)[5].split(" -> ")[0]
            paths["/." if path == "./" else path[1:].rstrip("/")] = mode.startswith("d")
        return paths

    def test_lintian(self):
        # The binary package, its debug symbols, the .buildinfo and the
        # .changes, all listed in the .changes.
        result = run(["lintian", "--fail-on", "error,warning", "--display-info",
                      "--show-overrides", self.changes], timeout=300)
        print("lintian:\n" + result.stdout, file=sys.stderr)
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_control(self):
        self.assertEqual(self.field("Package"), PACKAGE)
        self.assertRegex(self.field("Version"), "^" + re.escape(OPTIONS.version) + r"(\+deb\d+)?$")
        self.assertEqual(self.field("Section"), "education")
        depends = [d.strip() for d in self.field("Depends").split(",")]
        names = [d.split()[0] for d in depends]
        # Found by the shared-library scan (Debian 13's Qt Core library is
        # libqt6core6t64), and what the scan cannot see: the fonts the
        # window substitutes for its design faces. Liberation Sans 2 is
        # fonts-liberation2 up to Debian 12 and fonts-liberation from 13 on.
        for name in ("libc6", "libqt6gui6", "libqt6widgets6", "fonts-dejavu-core"):
            self.assertIn(name, names)
        self.assertTrue({"libqt6core6", "libqt6core6t64"} & set(names), names)
        self.assertIn("fonts-liberation (>= 1:2) | fonts-liberation2", depends)
        self.assertEqual(self.field("Recommends"), "qt6-wayland, qt6-translations-l10n")

    def test_contents(self):
        files = sorted(path for path, is_dir in self.contents().items() if not is_dir)
        # Built for Debian 13: why the metainfo names no homepage
        # (debian/homepage.lintian-overrides).
        later_release = ["/usr/share/lintian/overrides/vantrel"] if "+deb" in self.field(
            "Version") else []
        self.assertEqual(files, sorted([
            *later_release,
            "/usr/bin/vantrel",
            "/usr/share/applications/org.vantrel.Vantrel.desktop",
            "/usr/share/doc/vantrel/changelog.gz",
            "/usr/share/doc/vantrel/copyright",
            # The teacher's guide, uncompressed: it links its pictures by name.
            "/usr/share/doc/vantrel/teaching.md",
            *(f"/usr/share/doc/vantrel/teaching/{name}.png"
              for name in ("cyan", "magenta", "orange", "white", "yellow-slit", "yellow")),
            "/usr/share/icons/hicolor/32x32/apps/org.vantrel.Vantrel.png",
            "/usr/share/icons/hicolor/scalable/apps/org.vantrel.Vantrel.svg",
            "/usr/share/man/man1/vantrel.1.gz",
            "/usr/share/metainfo/org.vantrel.Vantrel.metainfo.xml",
        ]))

    def test_hardening(self):
        unpacked = os.path.join(self.work, "unpacked")
        subprocess.run(["dpkg-deb", "-x", self.deb, unpacked], check=True, timeout=60)
        binary = os.path.join(unpacked, "usr/bin/vantrel")
        header = run(["readelf", "-hdlW", binary]).stdout
        self.assertIn("DYN (Position-Independent Executable file)", header)
        self.assertIn("GNU_RELRO", header)
        self.assertRegex(header, r"FLAGS_1\)\s+Flags: NOW PIE")
        symbols = run(["readelf", "--dyn-syms", "-W", binary]).stdout
        self.assertIn("__stack_chk_fail", symbols)
        self.assertRegex(symbols, r"__\w+_chk@", "no fortified calls")

    def test_copyright_is_the_licence(self):
        with open(os.path.join(OPTIONS.source, "LICENSE"), encoding="utf-8") as file:
            licence = file.read().split("\n\n", 2)[2].split()
        with open(os.path.join(OPTIONS.source, "debian/copyright"), encoding="utf-8") as file:
            stanzas = file.read().split("\n\n")
        text = next(s for s in stanzas if s.startswith("License: Expat\n"))
        body = text.split("\n", 1)[1].split("\nComment:")[0]
        self.assertEqual(body.replace("\n .\n", "\n").split(), licence)

    def test_installs_runs_and_purges(self):
        if os.geteuid() != 0:
            self.skipTest("installing the package needs root")
        # apt must not bring in anything this test could not take away again.
        plan = apt_get("install", "--simulate", "--no-install-recommends", self.deb)
        self.assertEqual(plan.returncode, 0, plan.stdout)
        installs = [line.split()[1] for line in plan.stdout.splitlines()
                    if line.startswith("Inst ")]
        if OPTIONS.deb:
            print(f"apt installs {len(installs)} packages", file=sys.stderr)
            self.assertIn(PACKAGE, installs, plan.stdout)
        else:
            self.assertEqual(installs, [PACKAGE],
                             "installing the package would pull in more packages; install "
                             "them first (scripts/lib.sh lists what the tests need):\n"
                             + plan.stdout)

        self.addCleanup(self.purge_if_installed)
        result = apt_get("install", "--no-install-recommends", self.deb)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertEqual(package_status(), "ii")
        listed = run(["dpkg", "-L", PACKAGE]).stdout.split("\n")
        listed = [path for path in listed if path]
        self.assertEqual(listed[0], "/.")
        self.assertEqual(set(listed), set(self.contents()))
        for path in listed:
            self.assertTrue(os.path.lexists(path), path)
        self.assertEqual(run(["man", "-w", PACKAGE]).stdout.strip(),
                         "/usr/share/man/man1/vantrel.1.gz")

        self.start_and_exit("/usr/bin/vantrel")

        result = apt_get("purge", PACKAGE)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertIsNone(package_status())
        for path in listed[1:]:  # after "/."
            if os.path.lexists(path):
                # Only directories other packages share may stay.
                self.assertTrue(os.path.isdir(path) and not os.path.islink(path), path)
                owners = run(["dpkg-query", "-S", path])
                self.assertEqual(owners.returncode, 0, f"{path} is left and has no owner")
        self.assertEqual(glob.glob(f"/var/lib/dpkg/info/{PACKAGE}.*"), [])

    def purge_if_installed(self):
        # Only reached after the check that no vantrel package was there
        # before: what is installed now is this test's own build.
        if package_status():
            apt_get("purge", PACKAGE)

    def start_and_exit(self, binary):
        """The installed program on a private Xvfb: the screen turns black
        with the read-outs at "0"; Tab and Page Up raise red to 20, which
        the whole screen shows; a click on Exit ends it with 0."""
        with XServer() as server, Program(server, binary) as program:
            program.wait_shown()
            frame = server.pixels()
            layout = server.layout()
            width, height = server.width, server.height
            points = [(0, 0), (width // 2, height // 2), (100, height - 80),
                      (width - 420, 100), (width - 1, height - 1)]
            for x, y in points:
                self.assertEqual(frame.at(x, y), BLACK, (x, y))
            for readout in layout.READOUTS:
                self.assertGreater(frame.count(WHITE, *layout.box(readout, width=14)), 10,
                                   readout)
            server.keys("Tab", "Prior")
            wait_until(lambda: server.pixel(width // 2, height // 2) == RED_20, KEY_TIMEOUT,
                       what="the screen to show red 20 after Tab and Page Up")
            frame = server.pixels()
            for x, y in points:
                self.assertEqual(frame.at(x, y), RED_20, (x, y))
            server.click_exit()
            self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(program.stderr, [])


def main():
    global OPTIONS
    parser = argparse.ArgumentParser()
    parser.add_argument("--source")
    parser.add_argument("--version")
    parser.add_argument("--keep", help="a folder to copy the package built to")
    parser.add_argument("--deb", help="install, start and purge this package only, with "
                        "what it depends on (in a root made to be thrown away)")
    OPTIONS, rest = parser.parse_known_args()
    if OPTIONS.deb:
        rest.append("DebianPackage.test_installs_runs_and_purges")
    elif not (OPTIONS.source and OPTIONS.version):
        parser.error("--source and --version, or --deb")
    for tool in ("apt-get", "dpkg-deb") if OPTIONS.deb else (
            "dpkg-buildpackage", "lintian", "apt-get", "git", "dpkg-deb"):
        require(tool)
    status = package_status()
    if status:
        version = run(["dpkg-query", "-W", "-f=${Version}", PACKAGE]).stdout.strip()
        print(f"A {PACKAGE} package is already on this machine (dpkg status {status}, version "
              f"{version}). This test installs and purges its own build and will not remove "
              f"a package it did not install. If it is a leftover of an interrupted run, "
              f"remove it with: apt-get purge {PACKAGE}", file=sys.stderr)
        return 1
    program = unittest.main(argv=[sys.argv[0], "-v", *rest], exit=False)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
