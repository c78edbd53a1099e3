#!/usr/bin/env python3
"""The program on Wayland, on a private Weston: it connects, its window is
mapped black over the whole screen with the controls at the bottom right,
and a click on Exit ends it with exit code 0, leaving no process behind.

Headless Weston shows what the program draws (read with its screenshot
client) but has no input devices; for the click, Weston runs on its X11
back-end inside a private Xvfb, which takes real input through the X test
extension and passes it on to the program as Wayland pointer events.

Everything started here (the servers, the program, the screenshot client) is
ended here, by process id; the compositor gets a runtime directory of its
own, so no other session's socket is ever touched. Every wait is bounded."""
import ctypes
import glob
import os
import signal
import subprocess
import sys
import time
import unittest

from xharness.layout import Layout
from xharness.program import Program
from xharness.runner import run_tests
from xharness.session import Session
from xharness.steps import assert_ends_cleanly
from xharness.tools import require
from xharness.wait import TestFailure, stop_process, wait_until
from xharness.xserver import BLACK, WHITE, Frame, Input, XServer, shows_window

ARGS = None
WIDTH, HEIGHT = 1920, 1080


class Weston:
    """Weston on a socket in a private runtime directory: headless (pixels
    through the screenshot client, which needs --debug, and the pixman
    renderer), or on its X11 back-end inside a private X server. It runs in
    the X server's session, or in one of its own (see xharness.session)."""

    def __init__(self, width, height, xserver=None):
        self.width, self.height = width, height
        self.xserver = xserver
        self.process = None
        self.own_session = xserver is None
        self.session = Session(name="wayland") if xserver is None else xserver.session
        self.runtime = self.session.path("XDG_RUNTIME_DIR")
        self.socket = f"vantrel-test-{os.getpid()}"
        self.log = open(os.path.join(self.session.folder, "weston.log"), "w+")
        backend = ["--backend=x11-backend.so"] if xserver else [
            "--backend=headless-backend.so", "--debug"]
        try:
            self.process = subprocess.Popen(
                [require("weston"), *backend, "--use-pixman", f"--socket={self.socket}",
                 f"--width={width}", f"--height={height}", "--idle-time=0"],
                env=xserver.env() if xserver else self.session.env(),
                stdout=self.log, stderr=subprocess.STDOUT, start_new_session=True)
            wait_until(lambda: os.path.exists(os.path.join(self.runtime, self.socket))
                       or self.process.poll() is not None, 20, what="Weston's socket")
            if self.process.poll() is not None:
                raise TestFailure("Weston did not start:\n" + self.log_text())
        except BaseException:
            self.stop()
            raise

    def env(self, **extra):
        """A Wayland client's environment: no X display to fall back on."""
        return self.session.env(WAYLAND_DISPLAY=self.socket, QT_QPA_PLATFORM="wayland",
                                DISPLAY=None, **extra)

    def layout(self):
        return Layout(self.width, self.height)

    def log_text(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()

    def screenshot(self):
        """The compositor's output as a Frame, taken with its screenshot
        client into the runtime directory; None when the client fails."""
        for old in glob.glob(os.path.join(self.runtime, "wayland-screenshot-*.png")):
            os.remove(old)
        client = subprocess.Popen([require("weston-screenshooter")], env=self.env(),
                                  cwd=self.runtime, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        try:
            client.wait(20)
        except subprocess.TimeoutExpired:
            stop_process(client)
            return None
        shots = glob.glob(os.path.join(self.runtime, "wayland-screenshot-*.png"))
        if client.returncode != 0 or not shots:
            return None
        raw = subprocess.run([require("convert"), shots[0], "-depth", "8", "bgra:-"],
                             check=True, stdout=subprocess.PIPE, timeout=30).stdout
        if len(raw) != self.width * self.height * 4:
            raise TestFailure(f"screenshot of {len(raw)} bytes, not {self.width}x{self.height}")
        return Frame(raw, 0, 0, self.width, self.height)

    def pixels(self, x=0, y=0, width=None, height=None):
        if self.xserver:
            return self.xserver.pixels(x, y, width, height)
        shot = self.screenshot()
        if shot is None:
            raise TestFailure("no screenshot")
        return shot

    def shows_window(self):
        if self.xserver:
            # Weston draws its own pointer where it last saw it enter or
            # move, which can be (0, 0) when its window appeared under the
            # pointer. So the pointer leaves Weston's window (the X screen is
            # larger) and comes back, away from the pixels looked at.
            inputs = Input(self.xserver)
            inputs.move(self.width + 10, self.height + 10)
            inputs.move(self.width // 3, self.height // 3, sync=True)
            return shows_window(self.xserver.pixels, self.layout())
        shot = self.screenshot()
        return shot is not None and shows_window(lambda *_: shot, self.layout())

    def stop(self):
        # Weston's own helper clients (shell, keyboard) are in its session
        # and end with it; any left over are ended through its group. This
        # process is their subreaper, so they are collected here.
        if self.process:
            stop_process(self.process)
            try:
                os.killpg(self.process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                break
            if pid == 0:
                time.sleep(0.05)
        self.log.close()
        if self.own_session:
            self.session.stop()


def become_subreaper():
    """Makes this process the one that collects orphaned descendants, so
    that the compositor's helpers do not outlive the test as zombies."""
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


class WaylandStartup(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        become_subreaper()

    def start(self, weston, env_extra=None):
        program = Program(weston, ARGS.program, env_extra=env_extra)
        self.addCleanup(program.stop)
        wait_until(lambda: not program.alive() or weston.shows_window(), 60, interval=0.2,
                   what="the window on the Wayland screen")
        self.assertTrue(program.alive(), "the program ended: " + " | ".join(program.stderr))
        return program

    def assert_no_platform_errors(self, program):
        errors = [line for line in program.stderr
                  if "wayland" in line.lower() or "qpa" in line.lower()]
        self.assertEqual(errors, [])

    def test_fills_the_screen(self):
        weston = Weston(WIDTH, HEIGHT)
        self.addCleanup(weston.stop)
        program = self.start(weston)
        shot = weston.screenshot()
        self.assertIsNotNone(shot)
        # The window covers the screen (full screen on Wayland): black from
        # the top, or from a panel if one shows, to the bottom edge and
        # across the full width.
        panel = next(y for y in range(HEIGHT) if shot.at(5, y) == BLACK)
        self.assertLess(panel, 100)
        for x, y in [(0, panel), (WIDTH - 1, panel), (0, HEIGHT - 1), (WIDTH - 1, HEIGHT - 1),
                     (100, HEIGHT - 100), (WIDTH // 2, panel + 10)]:
            self.assertEqual(shot.at(x, y), BLACK, (x, y))
        # The read-outs' white "0"s.
        layout = weston.layout()
        for readout in layout.READOUTS:
            self.assertGreater(shot.count(WHITE, *layout.box(readout, width=14)), 10, readout)
        self.assertTrue(program.alive())
        self.assert_no_platform_errors(program)

    def test_exit_ends_with_zero(self):
        # Weston's window at the top left, with room beside it.
        xserver = XServer(1280 + 64, 720 + 64)
        self.addCleanup(xserver.stop)
        weston = Weston(1280, 720, xserver)
        self.addCleanup(weston.stop)
        # In the sanitizer build: Qt's Wayland plugin leaves libwayland-client
        # objects behind at exit, and it is unloaded before the leak check,
        # so its frames cannot be named in a suppression. The X11 tests check
        # the program's own leaks; the other checks stay on here.
        program = self.start(weston, {
            "ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"})
        Input(xserver).click(*weston.layout().exit_point())
        assert_ends_cleanly(self, program)


if __name__ == "__main__":
    run_tests(sys.modules[__name__], (("--program", True),))
