"""A private user session for the programs a test starts: a home, XDG
folders, a runtime folder and a temporary folder of its own, fonts pinned to
the faces the program is designed to fall back on, and a D-Bus session bus
that starts no services (or, where that is the case under test, no bus at
all). Session.env() is the whole environment such a program gets: nothing
else of the caller's environment leaks in, so the tests do not depend on
what else the machine has installed or running.

Run as a program, it runs a command in a new session and then checks that
nothing the command started outlives it:

    python3 tests/xharness/session.py [--no-bus] -- COMMAND [ARGS...]

ctest runs every test that way."""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import uuid

if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from xharness.tools import require  # noqa: E402
from xharness.wait import Started, TestFailure, stop_process, wait_until  # noqa: E402

START_TIMEOUT = 20

# What a program of the session takes from the caller's environment: where
# programs are, the language, the sanitizers' and the tests' own settings.
# The rest (a desktop's buses, displays, home, Qt's and GTK's settings) is
# the session's or absent.
PASSED = ("PATH", "LANG", "LANGUAGE", "TZ")
PASSED_PREFIXES = ("LC_", "ASAN_", "LSAN_", "UBSAN_", "VANTREL_", "PYTHON")

# Marks every process started in a session run as a program, so that what
# outlives the command can be found.
MARK = "VANTREL_SESSION_MARK"

# The faces the program falls back on (DejaVu Sans, Liberation Sans), which
# its Debian package depends on: whatever other fonts a machine has, the
# tests draw with these. Liberation Sans 2 is in liberation2/ on Debian 12
# (fonts-liberation2; liberation/ holds version 1 there, if anything) and in
# liberation/ from Debian 13 on (fonts-liberation).
LIBERATION_FOLDERS = ("/usr/share/fonts/truetype/liberation2",
                      "/usr/share/fonts/truetype/liberation")


def liberation_folder():
    for folder in LIBERATION_FOLDERS:
        if os.path.exists(os.path.join(folder, "LiberationSans-Regular.ttf")):
            return folder
    return LIBERATION_FOLDERS[0]


FONT_FOLDERS = ("/usr/share/fonts/truetype/dejavu", liberation_folder())

FOLDERS = (("HOME", "home"), ("XDG_CONFIG_HOME", "config"), ("XDG_CACHE_HOME", "cache"),
           ("XDG_DATA_HOME", "data"), ("XDG_STATE_HOME", "state"),
           ("XDG_RUNTIME_DIR", "runtime"), ("TMPDIR", "tmp"))

# A bus that starts no services: nothing runs that the test did not start.
# Any name may be owned, as on a desktop's bus.
BUS_CONFIG = """<busconfig>
  <type>{type}</type>
  <listen>{listen}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""

FONTS_CONFIG = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
{folders}
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <cachedir>{cache}</cachedir>
  <cachedir>/var/cache/fontconfig</cachedir>
</fontconfig>
"""


def caller_environment():
    """What a session's programs take from this process's environment."""
    return {key: value for key, value in os.environ.items()
            if key in PASSED or key.startswith(PASSED_PREFIXES)}


class Session(Started):
    """Private folders, pinned fonts and, unless bus=False, a session bus of
    its own, all under one temporary folder that stop() removes."""

    def __init__(self, bus=True, name="session"):
        self.folder = tempfile.mkdtemp(prefix=f"vantrel-{name}-")  # mode 0700
        self.bus = None
        self.variables = {}
        try:
            for variable, subfolder in FOLDERS:
                path = os.path.join(self.folder, subfolder)
                os.mkdir(path, 0o700)
                self.variables[variable] = path
            self.variables["FONTCONFIG_FILE"] = self._write_fonts_config()
            if bus:
                self._start_bus()
        except BaseException:
            self.stop()
            raise

    def path(self, variable):
        """The session's folder for HOME, XDG_RUNTIME_DIR, ..."""
        return self.variables[variable]

    def env(self, **extra):
        """The environment of a program of the session; a value of None in
        `extra` leaves that variable out."""
        environment = caller_environment()
        environment.update(self.variables)
        environment.update(extra)
        return {key: value for key, value in environment.items() if value is not None}

    def _write_fonts_config(self):
        path = os.path.join(self.folder, "fonts.conf")
        with open(path, "w") as out:
            out.write(FONTS_CONFIG.format(
                folders="\n".join(f"  <dir>{folder}</dir>" for folder in FONT_FOLDERS),
                cache=os.path.join(self.path("XDG_CACHE_HOME"), "fontconfig")))
        return path

    def _start_bus(self):
        config = os.path.join(self.folder, "session-bus.conf")
        with open(config, "w") as out:
            out.write(BUS_CONFIG.format(type="session",
                                        listen=f"unix:dir={self.path('XDG_RUNTIME_DIR')}"))
        self.bus = subprocess.Popen(
            [require("dbus-daemon", "dbus-daemon"), "--config-file", config, "--nofork",
             "--print-address=1"],
            env=self.env(), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        address = b""
        deadline = time.monotonic() + START_TIMEOUT
        while not address.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0 or self.bus.poll() is not None:
                raise TestFailure("the session bus did not start")
            if select.select([self.bus.stdout], [], [], min(remaining, 0.5))[0]:
                chunk = os.read(self.bus.stdout.fileno(), 256)
                if not chunk:
                    raise TestFailure("the session bus closed its address pipe")
                address += chunk
        self.variables["DBUS_SESSION_BUS_ADDRESS"] = address.decode().strip()

    def stop(self):
        stop_process(self.bus)
        if self.bus and self.bus.stdout:
            self.bus.stdout.close()
        self.bus = None
        shutil.rmtree(self.folder, ignore_errors=True)


def marked_processes(mark, exclude=()):
    """The running processes (not zombies) whose environment carries the mark,
    as (pid, command line)."""
    found = []
    needle = f"{MARK}={mark}".encode()
    for pid in filter(str.isdigit, os.listdir("/proc")):
        if int(pid) in exclude:
            continue
        try:
            with open(f"/proc/{pid}/environ", "rb") as environ:
                if needle not in environ.read().split(b"\0"):
                    continue
            with open(f"/proc/{pid}/stat") as stat:
                if stat.read().rsplit(")", 1)[1].split()[0] == "Z":
                    continue
            with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                command = cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
        except OSError:
            continue
        found.append((int(pid), command))
    return found


def run(command, bus=True, linger=10):
    """Runs the command in a new session and returns its exit code; fails
    (1) when a process it started is still running `linger` seconds after
    it ended. Those processes are killed."""
    mark = uuid.uuid4().hex
    with Session(bus=bus, name="test") as session:
        # The session's own bus carries no mark: it is ended here.
        environment = session.env(**{MARK: mark})
        environment.update((key, value) for key, value in os.environ.items()
                           if key.startswith(("QT_", "QTEST_")))
        process = subprocess.Popen(command, env=environment)
        # A test stopped from outside (ctest's time-out, ^C) is asked to end
        # itself first; what it leaves is ended below.
        for number in (signal.SIGTERM, signal.SIGINT):
            signal.signal(number, lambda received, _: process.send_signal(received))
        code = process.wait()
        left = []
        try:
            wait_until(lambda: not marked_processes(mark), linger, interval=0.1,
                       what="the test's processes to end")
        except TestFailure:
            left = marked_processes(mark)
            for pid, _ in left:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
    if code < 0:  # ended by a signal, as a shell reports it
        code = 128 - code
    if left:
        print("processes left behind by the test (killed):", file=sys.stderr)
        for pid, command_line in left:
            print(f"  {pid} {command_line}", file=sys.stderr)
        return code or 1
    return code


def main():
    arguments = sys.argv[1:]
    bus = True
    if arguments[:1] == ["--no-bus"]:
        bus, arguments = False, arguments[1:]
    if arguments[:1] == ["--"]:
        arguments = arguments[1:]
    if not arguments:
        sys.exit("usage: session.py [--no-bus] -- COMMAND [ARGS...]")
    sys.exit(run(arguments, bus=bus))


if __name__ == "__main__":
    main()
