"""Weston as a test starts it, on a socket in a private runtime directory:
headless (pixels through its screenshot client, which needs --debug, and
the pixman renderer; no input devices), or on its X11 back-end inside a
private X server, which takes real input through the X test extension and
passes it on to Weston's clients as Wayland input events.

Weston's own helper clients (its shell, its keyboard) run in its process
group: stop() ends them with it, and a test that starts Weston becomes the
subreaper that collects them (become_subreaper)."""

import ctypes
import glob
import os
import signal
import subprocess
import time
import unittest

from xharness.layout import Layout
from xharness.screens import Output
from xharness.session import Session
from xharness.shell import Shell
from xharness.tools import require
from xharness.wait import TestFailure, stop_process, wait_until
from xharness.xserver import Frame, Input, shows_window


class Weston(Shell):
    """Weston on a socket in a private runtime directory: headless (pixels
    through the screenshot client, which needs --debug, and the pixman
    renderer), or on its X11 back-end inside a private X server. It runs in
    the X server's session, or in one of its own (see xharness.session)."""

    def __init__(self, width, height, xserver=None):
        super().__init__()
        self.width, self.height = width, height
        self.xserver = xserver
        if xserver is None:
            self.session = Session(name="wayland")
            self.hosting.callback(self.session.stop)
        else:
            self.session = xserver.session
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
            self.hosting.callback(self._stop_helpers)
            wait_until(lambda: os.path.exists(os.path.join(self.runtime, self.socket))
                       or self.process.poll() is not None, 20, what="Weston's socket")
            if self.process.poll() is not None:
                raise TestFailure("Weston did not start:\n" + self.log_text(tail=None))
        except BaseException:
            self.stop()
            raise

    @property
    def outputs(self):
        """Its one output, at the top left of the X server's screen when on
        X11."""
        return [Output("weston", 0, 0, self.width, self.height)]

    def env(self, **extra):
        """A Wayland client's environment: no X display to fall back on."""
        return self.session.env(WAYLAND_DISPLAY=self.socket, QT_QPA_PLATFORM="wayland",
                                DISPLAY=None, **extra)

    def layout(self):
        return Layout(self.width, self.height)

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

    def shot(self, output):
        """The output's pixels as a Shot."""
        return self.pixels(*output.rect).shot()

    def _input(self):
        if not self.xserver:
            raise unittest.SkipTest("headless Weston has no input devices")
        return Input(self.xserver)

    def press(self, *chord):
        """On X11: presses the keys together and lets them go, as real X
        input to Weston's window."""
        inputs = self._input()
        for name in chord:
            inputs.key(name, True)
        for name in reversed(chord):
            inputs.key(name, False)
        inputs.sync()

    def keys(self, *names):
        self._input().tap(*names)

    def click(self, output, x, y):
        """On X11: a click at pixel (x, y) of the output."""
        self._input().click(output.x + x, output.y + y)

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

    def _stop_helpers(self):
        # Weston's own helper clients (shell, keyboard) are in its session
        # and end with it; any left over are ended through its group. This
        # process is their subreaper, so they are collected here.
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


def become_subreaper():
    """Makes this process the one that collects orphaned descendants, so
    that the compositor's helpers do not outlive the test as zombies."""
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
