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
import sys
import unittest

from xharness.program import Program, without_leak_check
from xharness.runner import run_tests
from xharness.steps import assert_ends_cleanly
from xharness.wait import wait_until
from xharness.weston import Weston, become_subreaper
from xharness.xserver import BLACK, WHITE, Input, XServer

ARGS = None
WIDTH, HEIGHT = 1920, 1080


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
        # objects behind at exit (see without_leak_check). The X11 tests
        # check the program's own leaks.
        program = self.start(weston, without_leak_check())
        Input(xserver).click(*weston.layout().exit_point())
        assert_ends_cleanly(self, program)


if __name__ == "__main__":
    run_tests(sys.modules[__name__], (("--program", True),))
