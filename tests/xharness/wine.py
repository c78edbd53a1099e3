"""A private Wine prefix on a test's X server, for the Windows build.

Wine runs with its own prefix in the given folder, and everything it starts
is ended through that prefix's wineserver. Wine is shown none of this
machine's fonts, as Windows has neither DejaVu Sans nor Liberation Sans: the
program draws with the faces it carries."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from xharness.tools import require
from xharness.xserver import XServer


class Wine:
    """A private Wine prefix on the given X server."""

    def __init__(self, server, wine, folder):
        self.wine = require(wine, "wine64")
        self.wineserver = os.path.join(os.path.dirname(self.wine), "wineserver")
        self.folder = folder
        self.prefix = os.path.join(folder, "prefix")
        fonts = os.path.join(folder, "fonts.conf")
        with open(fonts, "w") as file:
            file.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
                       f'<fontconfig><cachedir>{folder}/fontconfig</cachedir></fontconfig>\n')
        # The home and XDG folders are the X server's session's.
        self.env = server.env(
            FONTCONFIG_FILE=fonts,
            WINEPREFIX=self.prefix,
            WINEDEBUG="-all",
            # No Mono or Gecko installer prompts, no menu entries on the host.
            WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
        self.log = open(os.path.join(folder, "wine.log"), "w+b")

    def boot(self, timeout, attempts=3):
        """Creates the prefix; the first boot of a prefix takes a while.
        Now and then wine's loader finds the addresses it reserves taken and
        stops at once with "could not load kernel32.dll" (seen once, on a
        fresh machine): that boot, and only that one, is tried again in a
        new prefix."""
        for attempt in range(attempts):
            started = self.log.seek(0, os.SEEK_END)
            try:
                subprocess.run([self.wine, "wineboot", "--init"], env=self.env, stdout=self.log,
                               stderr=subprocess.STDOUT, timeout=timeout, check=True)
                self.wait_for_server(timeout)
                return
            except subprocess.SubprocessError as error:
                self.log.seek(started)
                this_boot = self.log.read().decode(errors="replace")
                if "could not load kernel32.dll" in this_boot and attempt + 1 < attempts:
                    self.wait_for_server(timeout)
                    shutil.rmtree(self.prefix, ignore_errors=True)
                    continue
                raise AssertionError(f"{error}\nwine's output:\n{self.output()[-4000:]}") from error

    def wait_for_server(self, timeout):
        """Waits until every process of the prefix has ended and the
        wineserver with them, which writes the registry to its files."""
        subprocess.run([self.wineserver, "-w"], env=self.env, timeout=timeout, check=False)

    def start(self, *command, cwd=None, env=None):
        """Starts a Windows program (a path, or a command such as "start")
        with its arguments, and the variables in env beyond the prefix's (a
        value of None leaves one out); its output goes to the log."""
        environment = {key: value for key, value in {**self.env, **(env or {})}.items()
                       if value is not None}
        return subprocess.Popen([self.wine, *command], env=environment, cwd=cwd or self.folder,
                                stdout=self.log, stderr=subprocess.STDOUT)

    def run(self, *command, timeout):
        """Runs a Windows program to its end; returns the CompletedProcess
        with its output. The output goes through files, not pipes: the
        services the first program of a prefix starts would hold a pipe
        open long after the program itself has ended."""
        with tempfile.TemporaryFile(dir=self.folder) as out, \
                tempfile.TemporaryFile(dir=self.folder) as err:
            result = subprocess.run([self.wine, *command], env=self.env, cwd=self.folder,
                                    stdout=out, stderr=err, timeout=timeout, check=False)
            out.seek(0)
            err.seek(0)
            result.stdout, result.stderr = out.read(), err.read()
        return result

    def drive_c(self, *parts):
        """A path under the prefix's C: drive, on this machine."""
        return os.path.join(self.prefix, "drive_c", *parts)

    @staticmethod
    def windows_path(path):
        """This machine's path as Wine's programs see it, on drive Z:."""
        return "Z:" + os.path.abspath(path).replace("/", "\\")

    def stop(self):
        """Ends every process of this prefix, then its wineserver."""
        try:
            subprocess.run([self.wineserver, "-k"], env=self.env, timeout=30, check=False,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.wait_for_server(30)
        except subprocess.TimeoutExpired:
            pass

    def output(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")


def set_up_class(cls, wine, name):
    """Gives a test class a temporary folder, a private X server with
    openbox and a booted Wine prefix on it (cls.temp, cls.server, cls.wine),
    all ended with the class, even when the set-up fails half way."""
    cls.temp = tempfile.TemporaryDirectory(prefix=f"vantrel-{name}-")
    cls.addClassCleanup(cls.temp.cleanup)
    cls.server = XServer(window_manager=True)
    cls.addClassCleanup(cls.server.stop)
    cls.wine = Wine(cls.server, wine, cls.temp.name)
    cls.addClassCleanup(cls.wine.log.close)
    cls.addClassCleanup(cls.wine.stop)
    started = time.monotonic()
    # The first boot of a prefix takes a while.
    cls.wine.boot(timeout=300)
    print(f"\nwine prefix ready in {time.monotonic() - started:.1f} s", file=sys.stderr)
