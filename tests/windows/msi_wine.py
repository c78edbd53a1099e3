"""The Windows Installer package that scripts/windows builds, installed under
Wine as IT deploys it, in a private prefix on a private X server with
openbox:

- "msiexec /i ... /qn" installs it silently, per machine, and ends with 0;
- the installed files are the zip's files, byte for byte;
- the Start-menu shortcut points at the installed vantrel.exe, as an
  ordinary (not advertised) shortcut; the installed program starts (black
  screen, controls), and a click on Exit ends it with 0;
- "Apps & features" has its entry: name, version, publisher, icon, where it
  lies and the uninstall command;
- a rebuild of the same version is the same product, not a second one;
- a package of a higher version, built here with cmake/WindowsMsi.cmake,
  upgrades it in place and leaves one product; one of a lower version is
  refused and changes nothing;
- after the upgrade, "msiexec /x" with the first version's package fails
  and removes nothing (each version is a product of its own); with the
  installed version's product code it leaves no file and no registry key
  of ours: the prefix's files and registry after it are compared with a
  snapshot taken before the first install; and installed again, the
  installed version's package uninstalls it too.

The times of the install, the upgrade and the uninstall are printed."""

import argparse
import glob
import hashlib
import os
import re
import subprocess
import sys
import time
import unittest
import zipfile

from xharness.tools import require
from xharness.wait import stop_process, wait_until
from xharness.wine import Wine, set_up_class

ARGS = None

# Made once; it must never change, or an installed Vantrel is not upgraded.
UPGRADE_CODE = "{941F5A7F-C6CD-4A95-A9D1-5890902B9BD1}"
PUBLISHER = "The Vantrel developers"
# msiexec's exit codes when a package refuses to install, and when another
# package of the same product is installed; Wine passes on their lowest 8
# bits.
ERROR_INSTALL_FAILURE, ERROR_PRODUCT_VERSION = 1603, 1638
INSTALL_DIR = "C:\\Program Files\\Vantrel\\"
UNINSTALL_KEY = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"

# Windows Installer's own registry keys, which its first install creates and
# its last uninstall leaves in place, empty; every Windows has them.
INSTALLER_KEYS = {
    "Software\\Classes\\Installer\\Features",
    "Software\\Classes\\Installer\\Products",
    "Software\\Classes\\Installer\\UpgradeCodes",
    "Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\UpgradeCodes",
    "Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\UserData\\S-1-5-18\\Components",
    "Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\UserData\\S-1-5-18\\Products",
}
# ... and its cache of installed packages, C:\windows\Installer.
INSTALLER_CACHE = os.path.join("windows", "Installer")

# The shell link format: the flags of the header and its show command.
LINK_HAS_ID_LIST, LINK_HAS_INFO, LINK_HAS_DARWIN_ID = 0x1, 0x2, 0x1000
SW_SHOWNORMAL = 1


def packed(guid):
    """A GUID as Windows Installer writes it in the registry: each of its
    first three fields reversed, then each of its last eight bytes with its
    two hex digits swapped."""
    digits = guid.strip("{}").replace("-", "").upper()
    return (digits[7::-1] + digits[11:7:-1] + digits[15:11:-1] +
            "".join(digits[i + 1] + digits[i] for i in range(16, 32, 2)))


def read_registry(prefix):
    """Wine's registry files as {(file, key): {value name: raw value}}."""
    registry = {}
    for name in ("system.reg", "user.reg", "userdef.reg"):
        key = None
        with open(os.path.join(prefix, name), encoding="utf-8", errors="replace") as file:
            for line in file:
                if line.startswith("["):
                    key = (name, line[1:line.rindex("]")].replace("\\\\", "\\"))
                    registry[key] = {}
                elif key and (line.startswith('"') or line.startswith("@")):
                    match = re.match(r'(@|"(?:[^"\\]|\\.)*")=(.*)', line.rstrip("\n"))
                    if match:
                        registry[key][match.group(1)] = match.group(2)
    return registry


def read_files(root):
    """The files and folders under root, as paths relative to it (links are
    not followed)."""
    found = set()
    for folder, folders, files in os.walk(root):
        for name in folders + files:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def read_link(path):
    """What a shell link (.lnk) holds: its flags, show command, the local path
    of its target, its working folder and its description."""
    with open(path, "rb") as file:
        data = file.read()
    header_size = int.from_bytes(data[0:4], "little")
    flags = int.from_bytes(data[0x14:0x18], "little")
    show = int.from_bytes(data[0x3C:0x40], "little")
    pos = header_size
    if flags & LINK_HAS_ID_LIST:
        pos += 2 + int.from_bytes(data[pos:pos + 2], "little")
    target = None
    if flags & LINK_HAS_INFO:
        info_size = int.from_bytes(data[pos:pos + 4], "little")
        base = pos + int.from_bytes(data[pos + 16:pos + 20], "little")
        target = data[base:data.index(b"\0", base)].decode("latin-1")
        pos += info_size
    # Then the strings, each a count and UTF-16 text: description, relative
    # path, working folder, arguments, icon, as the flags 0x4 to 0x40 say.
    strings = {}
    for bit, name in ((0x4, "description"), (0x8, "relative"), (0x10, "folder"),
                      (0x20, "arguments"), (0x40, "icon")):
        if flags & bit:
            count = int.from_bytes(data[pos:pos + 2], "little")
            # Wine counts a terminating NUL in, Windows does not.
            strings[name] = data[pos + 2:pos + 2 + 2 * count].decode("utf-16-le").rstrip("\0")
            pos += 2 + 2 * count
    return {"flags": flags, "show": show, "target": target, **strings}


def digest(path):
    with open(path, "rb") as file:
        return hashlib.sha256(file.read()).hexdigest()


class InstalledWithMsi(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        set_up_class(cls, ARGS.wine, "msi")

    def msiexec(self, *arguments, what):
        """Runs msiexec with a verbose log; returns its exit code and the
        seconds it took."""
        log = os.path.join(self.temp.name, f"msiexec-{what}.log")
        started = time.monotonic()
        result = self.wine.run("msiexec", *arguments, "/qn", "/l*v", Wine.windows_path(log),
                               timeout=300)
        seconds = time.monotonic() - started
        print(f"{what}: msiexec ended with {result.returncode} in {seconds:.1f} s",
              file=sys.stderr)
        self.last_log = log
        return result.returncode, seconds

    def msi_log(self):
        """The end of the last msiexec's log."""
        try:
            with open(self.last_log, "rb") as file:
                data = file.read()
        except OSError as error:
            return str(error)
        text = data.decode("utf-16" if data[:2] == b"\xff\xfe" else "utf-8", errors="replace")
        return text[-4000:]

    def build_msi(self, version):
        """A package of another version, built as scripts/windows builds its
        own."""
        output = os.path.join(self.temp.name, f"vantrel-{version}-x64.msi")
        subprocess.run([require(ARGS.cmake, "cmake"), f"-DFOLDER={ARGS.folder}",
                        f"-DVERSION={version}", f"-DOUTPUT={output}", "-P", ARGS.msi_script],
                       check=True, timeout=300)
        return output

    def properties(self, msi):
        """The package's Property table."""
        result = subprocess.run([require("msiinfo", "msitools"), "export", msi, "Property"],
                                capture_output=True, check=True, timeout=60)
        rows = [line.split("\t", 1) for line in result.stdout.decode().splitlines()[3:]]
        return {row[0]: row[1] for row in rows if len(row) == 2}

    def snapshot(self):
        """The prefix's files on C: and its registry, once Wine has written it."""
        self.wine.wait_for_server(60)
        return read_files(self.wine.drive_c()), read_registry(self.wine.prefix)

    def reg_values(self, key):
        """A registry key's values as Windows' reg.exe lists them, or None."""
        result = self.wine.run("reg", "query", key, timeout=60)
        if result.returncode != 0:
            return None
        values = {}
        for line in result.stdout.decode(errors="replace").splitlines():
            fields = re.split(r"\s{4}", line.strip(), maxsplit=2)
            if len(fields) == 3 and fields[1].startswith("REG_"):
                values[fields[0]] = fields[2]
        return values

    def our_products(self):
        """The product codes (packed) installed under our upgrade code."""
        registry = read_registry(self.wine.prefix)
        key = ("system.reg", "Software\\Classes\\Installer\\UpgradeCodes\\" +
               packed(UPGRADE_CODE))
        return sorted(name.strip('"') for name in registry.get(key, {}))

    def installed_dir(self):
        return self.wine.drive_c("Program Files", "Vantrel")

    def assert_installed_files_are_the_zips(self):
        with zipfile.ZipFile(ARGS.zip) as archive:
            expected = {name[len("Vantrel/"):]: hashlib.sha256(archive.read(name)).hexdigest()
                        for name in archive.namelist() if not name.endswith("/")}
        root = self.installed_dir()
        installed = {os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"):
                     digest(os.path.join(folder, name))
                     for folder, _, names in os.walk(root) for name in names}
        self.assertEqual(sorted(installed), sorted(expected))
        self.assertEqual(installed, expected, "installed files differ from the zip's")

    def start_menu_link(self):
        """The one Start-menu shortcut "Vantrel": the all-users Start menu on
        Windows; Wine puts a per-machine package's into the user's."""
        links = (glob.glob(self.wine.drive_c("ProgramData", "Microsoft", "Windows", "Start Menu",
                                             "Programs", "Vantrel.lnk")) +
                 glob.glob(self.wine.drive_c("users", "*", "AppData", "Roaming", "Microsoft",
                                             "Windows", "Start Menu", "Programs", "Vantrel.lnk")))
        self.assertEqual(len(links), 1, links)
        return links[0]

    def assert_shortcut(self):
        link = read_link(self.start_menu_link())
        self.assertEqual(link["target"], INSTALL_DIR + "vantrel.exe")
        self.assertEqual(link["folder"].rstrip("\\"), INSTALL_DIR.rstrip("\\"))
        self.assertEqual(link["show"], SW_SHOWNORMAL)
        self.assertFalse(link["flags"] & LINK_HAS_DARWIN_ID, "an advertised shortcut")

    def assert_apps_entry(self, product_code, version):
        values = self.reg_values(UNINSTALL_KEY + product_code)
        self.assertIsNotNone(values, f"no entry {product_code} in Apps & features")
        self.assertEqual(values.get("DisplayName"), "Vantrel")
        self.assertEqual(values.get("DisplayVersion"), version)
        self.assertEqual(values.get("Publisher"), PUBLISHER)
        self.assertEqual(values.get("InstallLocation"), INSTALL_DIR)
        self.assertEqual(values.get("UninstallString"), f"MsiExec.exe /X{product_code}")
        self.assertEqual(values.get("NoModify"), "0x1")
        # The icon: Windows Installer keeps it in its cache and names it in
        # the product's key, where "Apps & features" looks for it.
        product = self.reg_values("HKLM\\Software\\Classes\\Installer\\Products\\" +
                                  packed(product_code))
        self.assertIsNotNone(product)
        icon = product.get("ProductIcon", "")
        self.assertTrue(icon.lower().startswith("c:\\windows\\installer\\"), icon)
        self.assertEqual(digest(self.wine.drive_c(*icon[3:].split("\\"))), digest(ARGS.icon))

    def run_installed(self):
        """Starts the installed program, as its shortcut does (Wine's "start"
        does not wait for a program it starts through a shortcut, so its
        exit code would be lost); a click on Exit ends it."""
        link = read_link(self.start_menu_link())
        program = self.wine.start(link["target"], cwd=self.installed_dir())
        self.addCleanup(stop_process, program, 10)
        try:
            wait_until(lambda: program.poll() is not None or self.server.shows_window(), 90,
                       interval=0.1, what="the black window with its controls")
        except AssertionError as error:
            path = os.path.abspath("windows_msi_failure.png")
            self.server.pixels().save_png(path)
            self.fail(f"{error}; screen in {path}\n{self.wine.output()[-4000:]}")
        self.assertIsNone(program.poll(), "the program ended before it showed its window:\n" +
                          self.wine.output()[-4000:])
        # As a user would: the click once the window has the focus and its
        # screen has settled. On a busy machine Wine may still be handing
        # the window over to the window manager when it first shows, and a
        # click then is taken for activating it.
        def active():
            window = self.server.active_window()
            return window and self.server.window_title(window) == "Vantrel"
        wait_until(active, 30, interval=0.1, what="the program's window to be active")
        last = [None]

        def steady():
            frame = self.server.pixels().data
            same, last[0] = frame == last[0], frame
            return same
        wait_until(steady, 30, interval=0.3, what="a steady screen")
        self.server.click_exit()
        self.assertEqual(program.wait(60), 0)

    def test_install_run_upgrade_uninstall(self):
        msi = os.path.abspath(ARGS.msi)
        properties = self.properties(msi)
        self.assertEqual(properties["UpgradeCode"], UPGRADE_CODE)
        self.assertEqual(properties["ALLUSERS"], "1")
        product_code, version = properties["ProductCode"], properties["ProductVersion"]
        files_before, registry_before = self.snapshot()

        code, _ = self.msiexec("/i", Wine.windows_path(msi), what="install")
        self.assertEqual(code, 0, self.msi_log())
        self.assert_installed_files_are_the_zips()
        self.assert_shortcut()
        self.assert_apps_entry(product_code, version)
        self.run_installed()

        # A rebuild of the same version is the same product, not a second
        # one. Windows refuses it ("another version of this product is
        # already installed"); Wine takes it as a repair.
        rebuilt = self.build_msi(version)
        self.assertEqual(self.properties(rebuilt)["ProductCode"], product_code)
        code, _ = self.msiexec("/i", Wine.windows_path(rebuilt), what="rebuild")
        self.assertIn(code, (0, ERROR_PRODUCT_VERSION & 0xFF), self.msi_log())
        self.wine.wait_for_server(60)
        self.assertEqual(self.our_products(), [packed(product_code)])

        # A higher version upgrades it in place: one product, the new one.
        newer = self.build_msi("1.0.1.0")
        newer_code = self.properties(newer)["ProductCode"]
        self.assertNotEqual(newer_code, product_code)
        code, _ = self.msiexec("/i", Wine.windows_path(newer), what="upgrade")
        self.assertEqual(code, 0, self.msi_log())
        self.wine.wait_for_server(60)
        self.assertEqual(self.our_products(), [packed(newer_code)])
        self.assertIsNone(self.reg_values(UNINSTALL_KEY + product_code))
        self.assert_apps_entry(newer_code, "1.0.1.0")
        self.assert_installed_files_are_the_zips()
        self.assert_shortcut()

        # A lower version is refused and changes nothing.
        older = self.build_msi("0.9.0.0")
        code, _ = self.msiexec("/i", Wine.windows_path(older), what="downgrade")
        self.assertEqual(code, ERROR_INSTALL_FAILURE & 0xFF, self.msi_log())
        # Refused for what it found installed, not for anything else.
        self.assertIn(f"WIX_DOWNGRADE_DETECTED = {newer_code}", self.msi_log())
        self.wine.wait_for_server(60)
        self.assertEqual(self.our_products(), [packed(newer_code)])
        self.assert_apps_entry(newer_code, "1.0.1.0")
        self.assert_installed_files_are_the_zips()

        # The first version's package names a product that is no longer
        # installed: msiexec fails and removes nothing. (The line IT had
        # used, after the upgrade.)
        code, _ = self.msiexec("/x", Wine.windows_path(msi), what="uninstall-first-version")
        self.assertEqual(code, ERROR_INSTALL_FAILURE & 0xFF, self.msi_log())
        self.wine.wait_for_server(60)
        self.assertEqual(self.our_products(), [packed(newer_code)])
        self.assert_installed_files_are_the_zips()

        # The installed version's product code, as "Apps & features" has it.
        code, _ = self.msiexec("/x", newer_code, what="uninstall")
        self.assertEqual(code, 0, self.msi_log())
        self.wine.wait_for_server(60)
        files_after, registry_after = self.snapshot()

        # No file of ours: nothing new on C: but the Installer's cache
        # folder, empty again.
        self.assertEqual(sorted(files_after - files_before - {INSTALLER_CACHE}), [])
        self.assertEqual(os.listdir(self.wine.drive_c(INSTALLER_CACHE)), [])
        # No registry key of ours: no new value anywhere, no new key but
        # Windows Installer's own, empty; nothing that names the product.
        new_keys = {key for key in registry_after if key not in registry_before}
        self.assertEqual(sorted(key for _, key in new_keys if key not in INSTALLER_KEYS), [])
        new_values = [(key, name) for key, values in registry_after.items()
                      for name in values if name not in registry_before.get(key, {})]
        self.assertEqual(new_values, [])
        names = [UPGRADE_CODE, product_code, newer_code, "vantrel"]
        names += [packed(code) for code in names[:3]]
        mentions = [(key, values) for key, values in registry_after.items()
                    if any(name.lower() in (key[1] + repr(values)).lower() for name in names)]
        self.assertEqual(mentions, [])

        # Or the installed version's own package.
        code, _ = self.msiexec("/i", Wine.windows_path(newer), what="install-again")
        self.assertEqual(code, 0, self.msi_log())
        code, _ = self.msiexec("/x", Wine.windows_path(newer), what="uninstall-by-package")
        self.assertEqual(code, 0, self.msi_log())
        self.wine.wait_for_server(60)
        self.assertEqual(self.our_products(), [])
        self.assertEqual(self.snapshot()[0] - files_before - {INSTALLER_CACHE}, set())


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--wine", required=True, help="Wine's 64-bit loader (wine64)")
    parser.add_argument("--msi", required=True, help="the package scripts/windows builds")
    parser.add_argument("--folder", required=True, help="the folder it holds (build-windows/Vantrel)")
    parser.add_argument("--zip", required=True, help="the zip of that folder")
    parser.add_argument("--icon", required=True, help="res/vantrel.ico")
    parser.add_argument("--msi-script", required=True, help="cmake/WindowsMsi.cmake")
    parser.add_argument("--cmake", default="cmake")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v", *rest])
