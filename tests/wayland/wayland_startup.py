#!/usr/bin/env python3
"""Starts the built program on a private headless Weston, as on a Wayland
desktop: it connects, its window is mapped black over the whole work area
with the controls at the bottom right, and it stays up until it is ended.

Everything started here (the compositor, the program, the screenshot client)
is ended here, by process id; the compositor gets a runtime directory of its
own, so no other session's socket is ever touched. Every wait is bounded."""
import argparse
import ctypes
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

OPTIONS = None
WIDTH, HEIGHT = 1920, 1080
BLACK, RED, WHITE = (0, 0, 0), (255, 0, 0), (255, 255, 255)


def wait_until(predicate, timeout, interval=0.05, what="condition"):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise AssertionError(f"timed out after {timeout}s waiting for {what}")
        time.sleep(interval)


def stop(process, signal_number=signal.SIGTERM):
    if process.poll() is None:
        process.send_signal(signal_number)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(5)


class Screenshot:
    """An RGB screenshot of the compositor's one output."""

    def __init__(self, path):
        raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                             stdout=subprocess.PIPE, timeout=30).stdout
        self.data = raw
        if len(raw) != WIDTH * HEIGHT * 3:
            raise AssertionError(f"screenshot of {len(raw)} bytes, not {WIDTH}x{HEIGHT}")

    def at(self, x, y):
        offset = (y * WIDTH + x) * 3
        return tuple(self.data[offset:offset + 3])

    def count(self, colour, left, top, right, bottom):
        return sum(1 for y in range(top, bottom) for x in range(left, right)
                   if self.at(x, y) == colour)


class Weston:
    """Headless Weston on a socket in a private runtime directory. The
    screenshooter protocol needs --debug, pixels need the pixman renderer."""

    def __init__(self):
        self.runtime = tempfile.mkdtemp(prefix="vantrel-wayland-")  # mode 0700
        self.socket = f"vantrel-test-{os.getpid()}"
        self.log = open(os.path.join(self.runtime, "weston.log"), "w+")
        self.process = subprocess.Popen(
            [OPTIONS.weston, "--backend=headless-backend.so", "--use-pixman",
             f"--socket={self.socket}", f"--width={WIDTH}", f"--height={HEIGHT}",
             "--idle-time=0", "--debug"],
            env=self.env(), stdout=self.log, stderr=subprocess.STDOUT,
            start_new_session=True)
        try:
            wait_until(lambda: os.path.exists(os.path.join(self.runtime, self.socket))
                       or self.process.poll() is not None, 20, what="Weston's socket")
            if self.process.poll() is not None:
                raise AssertionError("Weston did not start:\n" + self.log_text())
        except Exception:
            self.stop()
            raise

    def env(self, **extra):
        environment = {k: v for k, v in os.environ.items()
                       if not k.startswith(("QT_", "WAYLAND_", "DISPLAY", "XDG_"))}
        environment["XDG_RUNTIME_DIR"] = self.runtime
        environment.update(extra)
        return environment

    def client_env(self, **extra):
        return self.env(WAYLAND_DISPLAY=self.socket, **extra)

    def log_text(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()

    def screenshot(self):
        """Takes a screenshot with weston-screenshooter, into the runtime
        directory; None when the client fails."""
        for old in glob.glob(os.path.join(self.runtime, "wayland-screenshot-*.png")):
            os.remove(old)
        client = subprocess.Popen([OPTIONS.screenshooter], env=self.client_env(),
                                  cwd=self.runtime, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        try:
            client.wait(20)
        except subprocess.TimeoutExpired:
            stop(client)
            return None
        shots = glob.glob(os.path.join(self.runtime, "wayland-screenshot-*.png"))
        return Screenshot(shots[0]) if client.returncode == 0 and shots else None

    def stop(self):
        # Weston's own helper clients (shell, keyboard) are in its session
        # and end with it; any left over are ended through its group. This
        # process is their subreaper, so they are collected here.
        stop(self.process)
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
        shutil.rmtree(self.runtime, ignore_errors=True)


def become_subreaper():
    """Makes this process the one that collects orphaned descendants, so
    that the compositor's helpers do not outlive the test as zombies."""
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


class WaylandStartup(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        become_subreaper()

    def setUp(self):
        self.weston = Weston()
        self.addCleanup(self.weston.stop)

    def start_program(self):
        self.stderr = open(os.path.join(self.weston.runtime, "vantrel.stderr"), "w+")
        self.addCleanup(self.stderr.close)
        program = subprocess.Popen([OPTIONS.program],
                                   env=self.weston.client_env(QT_QPA_PLATFORM="wayland"),
                                   stdout=subprocess.DEVNULL, stderr=self.stderr)
        self.addCleanup(stop, program)
        return program

    def program_stderr(self):
        self.stderr.flush()
        self.stderr.seek(0)
        return self.stderr.read()

    @staticmethod
    def shows_window(shot):
        # Black below the shell's panel, the "Red" caption near the bottom right.
        return shot and shot.at(WIDTH // 2, HEIGHT // 2) == BLACK and shot.count(
            RED, WIDTH - 270, HEIGHT - 287, WIDTH - 230, HEIGHT - 264) > 10

    def test_runs_on_wayland(self):
        program = self.start_program()
        shot = wait_until(lambda: (lambda s: s if self.shows_window(s) else None)(
            self.weston.screenshot()) if program.poll() is None else True, 60,
            interval=0.5, what="the window on the Wayland screen")
        self.assertIsNone(program.poll(), "the program ended:\n" + self.program_stderr())
        # The window covers the screen (full screen on Wayland): black from
        # the top, or from a panel if one shows,
        # to the bottom edge and across the full width.
        panel = next(y for y in range(HEIGHT) if shot.at(5, y) == BLACK)
        self.assertLess(panel, 100)
        for x, y in [(0, panel), (WIDTH - 1, panel), (0, HEIGHT - 1), (WIDTH - 1, HEIGHT - 1),
                     (100, HEIGHT - 100), (WIDTH // 2, panel + 10)]:
            self.assertEqual(shot.at(x, y), BLACK, (x, y))
        # The read-outs' white "0"s.
        for from_right in (262, 190, 118, 62):
            left, top = WIDTH - from_right, HEIGHT - 45
            self.assertGreater(shot.count(WHITE, left, top, left + 14, top + 25), 10, from_right)
        # Still running a while later, and nothing said about the platform.
        time.sleep(2)
        self.assertIsNone(program.poll(), "the program ended:\n" + self.program_stderr())
        stop(program)
        self.assertEqual(program.returncode, -signal.SIGTERM)
        errors = [line for line in self.program_stderr().splitlines()
                  if "wayland" in line.lower() or "qpa" in line.lower()]
        self.assertEqual(errors, [])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--weston", required=True)
    parser.add_argument("--screenshooter", required=True)
    OPTIONS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)
