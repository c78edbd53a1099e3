"""Hostile command lines and environments: whatever the program is started
with, it shows exactly the same screen as when started plainly, ends with code
0 on the Exit click, prints nothing, and opens none of the files or
directories the arguments name.

Qt's own command-line options (-platformpluginpath, -stylesheet, -session,
-platform, -qwindowgeometry, -reverse, -style, ...) never reach the toolkit.
Variables named QT_* are Qt's documented way to configure any Qt program on a
machine (QT_QPA_PLATFORM, QT_SCALE_FACTOR, ...) and are deliberately honoured,
so they are not among the hostile environments here; every other variable,
however odd, changes nothing."""

import os
import random
import shutil
import subprocess
import sys
import tempfile
import unittest

from xharness.program import Program, without_leak_check
from xharness.runner import run_tests
from xharness.steps import QT_LOCALE_NOTICE, assert_ends_cleanly
from xharness.tools import require
from xharness.wait import wait_until
from xharness.xserver import Input, XServer

ARGS = None
MAX_ARG = 128 * 1024 - 1  # the kernel's limit for one argument, without its NUL


def bait_directory():
    """Files Qt would read if it saw the options naming them."""
    root = tempfile.mkdtemp(prefix="vantrel-bait-")
    with open(os.path.join(root, "red.qss"), "w") as qss:
        qss.write("* { background: red; color: yellow; font-size: 40px }\n")
    plugins = os.path.join(root, "plugins", "platforms")
    os.makedirs(plugins)
    shutil.copy("/bin/true", os.path.join(plugins, "libqxcb.so"))
    with open(os.path.join(root, "session"), "w") as session:
        session.write("bait\n")
    return root


def qt_options(bait):
    qss, plugins = os.path.join(bait, "red.qss"), os.path.join(bait, "plugins")
    return [
        "-stylesheet", qss, f"-stylesheet={qss}", "--stylesheet", qss,
        "-platformpluginpath", plugins, "-platform", "offscreen", "--platform", "minimal",
        "-platformtheme", "bait", "-plugin", plugins, "-session", os.path.join(bait, "session"),
        "-qwindowgeometry", "200x100+50+50", "-geometry", "300x200+10+10",
        "-qwindowtitle", "bait", "-title", "bait", "-qwindowicon", os.path.join(bait, "icon.png"),
        "-icon", os.path.join(bait, "icon.png"), "-reverse", "-style", "Windows",
        "-style=Windows", "-widgetcount", "-nograb", "-dograb", "-sync", "-display", ":4711",
        "-name", "bait", "-fn", "Courier", "-font", "Courier", "-bg", "red", "-background",
        "red", "-fg", "yellow", "-foreground", "yellow", "-btn", "green", "-button", "green",
        "-im", "bait", "-inputstyle", "onthespot", "-visual", "TrueColor", "-ncols", "8",
        "-cmap", "-qmljsdebugger=port:3768,block", "-testability", "-qdevicepixelratio", "3",
        "-graphicssystem", "raster", "-nocrashhandler", "--help", "-h", "-v", "--version"]


def random_arguments(seed, count):
    generator = random.Random(seed)
    arguments = []
    for _ in range(count):
        kind = generator.random()
        length = generator.choice([0, 1, 2, 10, 100, 1000])
        if kind < 0.3:
            arguments.append("-" + "".join(generator.choice("abcdefghijklmnopqrstuvwxyz-=")
                                           for _ in range(length)))
        elif kind < 0.6:
            arguments.append(bytes(generator.randrange(1, 256) for _ in range(length)))
        else:
            arguments.append("".join(chr(generator.randrange(32, 0x2FFF)) for _ in range(length)))
    return arguments


def cases(bait):
    """(name, arguments, environment) the program must run the same with."""
    junk = random.Random(7)
    return [
        ("qt options", qt_options(bait), {}),
        ("random arguments", random_arguments(11, 500), {}),
        ("one oversized argument", ["x" * MAX_ARG], {}),
        ("many oversized arguments", ["-stylesheet" + "y" * 100000] * 12, {}),
        ("empty and odd arguments", ["", "-", "--", "\n", "\t", "-platform", "-stylesheet",
                                     "%s%n%x", "../../../../etc/passwd", "-session="], {}),
        ("ten thousand arguments", [f"-{i}" for i in range(10000)], {}),
        ("odd locale", [], {"LANG": "xx_XX.bogus", "LC_ALL": "tr_TR.UTF-8",
                            "LANGUAGE": "zz"}),
        ("no home", [], {"HOME": "/nonexistent/home", "XDG_CONFIG_HOME": "/nonexistent",
                         "XDG_DATA_DIRS": "/nonexistent", "XDG_CACHE_HOME": "/nonexistent"}),
        ("junk variables", [], {
            "".join(junk.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ_") for _ in range(12)):
                "".join(chr(junk.randrange(33, 127)) for _ in range(junk.choice([1, 100, 5000])))
            for _ in range(200)}),
        ("oversized variable", [], {"VANTREL_BAIT": "z" * (MAX_ARG - len("VANTREL_BAIT="))}),
    ]


class HostileStartup(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.bait = bait_directory()
        cls.server = XServer()
        Input(cls.server).move(5, 5, sync=True)
        try:
            program, cls.reference = cls.start_and_look([], {})
            with program:
                cls.exit(program)
                program.wait_exit()
        except Exception:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        shutil.rmtree(cls.bait, True)

    @classmethod
    def start_and_look(cls, arguments, environment, binary=None, prefix=()):
        server = cls.server
        program = Program(server, prefix[0] if prefix else binary or ARGS.program,
                          [*prefix[1:], *([binary or ARGS.program] if prefix else []),
                           *arguments], env_extra=environment)
        try:
            program.wait_shown()
            # The same screen twice, a moment apart: painting is over.
            last = [None]

            def steady():
                frame = server.pixels()
                same = frame.data == last[0]
                last[0] = frame.data
                return same and frame
            frame = wait_until(steady, 10, interval=0.2, what="a steady screen")
            return program, frame
        except Exception:
            program.stop()
            raise

    @classmethod
    def exit(cls, program):
        """Clicks Exit, and takes the pointer off it for the next start."""
        cls.server.click_exit()
        Input(cls.server).move(5, 5, sync=True)

    def assert_runs_the_same(self, arguments, environment, prefix=(), ignored=None):
        program, frame = self.start_and_look(arguments, environment, prefix=prefix)
        self.addCleanup(program.stop)
        self.assertTrue(program.alive(), program.stderr)
        if frame.data != self.reference.data:
            differing = next((x, y) for y in range(frame.height) for x in range(frame.width)
                             if frame.at(x, y) != self.reference.at(x, y))
            self.fail(f"the screen differs, first at {differing}: {frame.at(*differing)} "
                      f"instead of {self.reference.at(*differing)}")
        self.exit(program)
        assert_ends_cleanly(self, program, ignored=ignored)

    def test_runs_the_same(self):
        for name, arguments, environment in cases(self.bait):
            with self.subTest(name):
                self.assert_runs_the_same(
                    arguments, environment, ignored=QT_LOCALE_NOTICE if "LC_ALL" in environment
                    else None)

    def test_loads_nothing_the_options_name(self):
        strace = require("strace")
        if subprocess.run([strace, "-o", "/dev/null", "true"], capture_output=True).returncode:
            self.skipTest("strace cannot trace here (ptrace is not allowed)")
        log = os.path.join(self.bait, "trace")
        # LeakSanitizer cannot work under ptrace.
        environment = without_leak_check()
        self.assert_runs_the_same(qt_options(self.bait), environment, prefix=(
            strace, "-f", "-qq", "-o", log, "-e", "trace=%file,%net", "-s", "4096"))
        with open(log) as trace:
            touched = [line.strip() for line in trace
                       if self.bait in line and "execve(" not in line]
        self.assertEqual(touched, [])
        with open(log) as trace:
            listening = [line.strip() for line in trace if "listen(" in line]
        self.assertEqual(listening, [], "a socket listens")


if __name__ == "__main__":
    run_tests(sys.modules[__name__], (("--program", True), ("--probe", False)))
