#!/usr/bin/env python3
"""The program on two Wayland outputs side by side, as on a laptop with a
projector beside it: 1920x1080 at scale 1, and 2560x1600 at scale 2 to its
right. Under sway and under GNOME's mutter, the window is moved to the other
output with the shell's own keys (Super+Shift+Right, Super+Shift+Left) and
back, and the output it is on is removed. Each time the window fills the
output it is on: the mix on every device pixel but the controls', the
controls anchored to that output's right and bottom edges at its scale, the
slit's stripe 20 device pixels wide in the middle of the output, and the
values as they were. Exit, or the shell's close request, ends the program with
exit code 0 and nothing on stderr.

The shells, each in a session of its own (see xharness.sway and
xharness.mutter):
- sway, headless (wlroots' headless back-end and pixman renderer), its second
  output made with `swaymsg create_output`. The headless back-end of sway 1.7
  cannot take an output away again, so the removal runs on sway's X11
  back-end inside a private Xvfb, whose output windows can be closed. Pixels
  come from grim, keys from wtype. sway refuses to run as root: as root, it
  runs as the user nobody, in a runtime folder of that user's own.
- mutter, nested in a private Xvfb with two of its dummy monitors laid out by
  a monitors.xml in the session's config folder, as GNOME keeps a user's
  screens. Keys and clicks are real X input to mutter's window, the pixels
  are read from the X server, the output is removed through mutter's
  DisplayConfig interface on the session's bus.

Everything started here is ended here, by process id; every wait is bounded.
VANTREL_TEST_SHOTS=FOLDER keeps every output checked as a PNG there."""
import os
import sys
import unittest

from xharness.layout import Layout
from xharness.mutter import NestedMutter
from xharness.program import Program
from xharness.runner import run_tests
from xharness.screens import BLACK, screen_faults
from xharness.steps import (assert_ends_cleanly, change, keep_shot, toggle_slit,
                             wait_sized)
from xharness.sway import Sway
from xharness.wait import TestFailure, wait_until

ARGS = None

# Green 20 (Tab Tab Page Up from the start): dark, so texts are white; and a
# slit width of 20 (four Tabs and Page Up): the stripe is 20 device pixels.
MIX = (0, 20, 0)
SET_UP = {"g": 235, "s": 30, "gl": 20, "sl": 20}
SLIT_WIDTH = 20

# How long a shell and the program may take to move, size and paint the
# window: a bound for a hang, not a measure (the sanitizer build paints a
# 2560x1600 window in seconds on a busy machine).
SETTLE_TIMEOUT = 120
START_TIMEOUT = 30


class TwoOutputs(unittest.TestCase):
    def start(self, shell):
        self.addCleanup(shell.stop)
        program = Program(shell, ARGS.probe, env_extra={
            # In the sanitizer build: Qt's Wayland plugin leaves libwayland
            # objects behind at exit (see wayland_startup.py).
            "ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"})
        self.addCleanup(program.stop)
        first = shell.outputs[0]
        wait_until(lambda: not program.alive() or program.state(), START_TIMEOUT * 2,
                   what="the first paint")
        self.assertTrue(program.alive(), " | ".join(program.stderr))
        # The program asks for full screen once its first frame is shown: the
        # first keys wait for the window on the screen as it starts, black.
        self.wait_on(shell, program, first, False, "the window at the start", BLACK)
        # The set-up, one change at a time.
        change(shell, program, ["Tab", "Tab", "Prior"], SETTLE_TIMEOUT, g=235, gl=20)
        change(shell, program, ["Tab"] * 4 + ["Prior"], SETTLE_TIMEOUT, s=30, sl=20)
        return program

    def wait_sized(self, program, output, what):
        wait_sized(program, output, what, SETTLE_TIMEOUT)

    def wait_on(self, shell, program, output, slit, what, mix=MIX):
        """Waits until the window fills the output, as the probe reports its
        size and as the output shows it; fails with the last fault seen."""
        self.wait_sized(program, output, what)
        last = [None, None]

        def shows():
            last[0] = shell.shot(output)
            last[1] = screen_faults(last[0], output, mix, slit, SLIT_WIDTH,
                                    skip=shell.drawn_over(output))
            return last[1] is None
        try:
            wait_until(shows, SETTLE_TIMEOUT, interval=0.5, what=f"{what}: {output} showing "
                       f"the window{' in the slit view' if slit else ''}")
        except TestFailure as failure:
            keep_shot(self, last[0], output, what + " (wrong)")
            raise TestFailure(f"{failure}: {last[1]}") from None
        keep_shot(self, last[0], output, what)

    def assert_values(self, program, slit, what):
        values = {key: str(value) for key, value in SET_UP.items()}
        values.update(r="255", b="255", slit=str(int(slit)))
        state = program.current_state()
        self.assertEqual({key: state[key] for key in values}, values, f"{what}: values changed")

    def assert_fills(self, shell, program, output, what, slit_first):
        """The window on the output, in both views, values unchanged."""
        self.wait_on(shell, program, output, slit_first, what)
        self.assert_values(program, slit_first, what)
        toggle_slit(shell, program, not slit_first, SETTLE_TIMEOUT)
        self.wait_on(shell, program, output, not slit_first, what)
        return not slit_first

    def move_around(self, shell, program):
        """To the scale-2 output and back, and there again; returns the view
        the window is left in."""
        first, second = shell.outputs
        slit = self.assert_fills(shell, program, first, "on the first output", False)
        shell.move("Right")
        slit = self.assert_fills(shell, program, second, "moved to the second output", slit)
        shell.move("Left")
        slit = self.assert_fills(shell, program, first, "moved back to the first output", slit)
        shell.move("Right")
        return self.assert_fills(shell, program, second, "moved to the second output again",
                                 slit)

    def test_sway(self):
        shell = Sway("headless")
        program = self.start(shell)
        self.move_around(shell, program)
        shell.close_window()
        assert_ends_cleanly(self, program)

    def test_sway_output_removed(self):
        shell = Sway("x11")
        program = self.start(shell)
        first, second = shell.outputs
        slit = self.assert_fills(shell, program, first, "on the first output", False)
        shell.move("Right")
        slit = self.assert_fills(shell, program, second, "moved to the second output", slit)
        shell.remove(second)
        self.assert_fills(shell, program, first, "its output removed", slit)
        layout = Layout(*first.logical_size())
        shell.click(first, *layout.exit_point())
        assert_ends_cleanly(self, program)

    def test_mutter(self):
        shell = NestedMutter()
        program = self.start(shell)
        slit = self.move_around(shell, program)
        first, second = shell.outputs
        shell.remove(second)
        # Checked on the screen as after every move: while the program hid
        # its window during output changes, mutter 43 (nested) showed a
        # stale picture here or placed the window for a size already
        # replaced; a window that stays mapped is shown as it is.
        self.assert_fills(shell, program, first, "its output removed", slit)
        shell.close_window()
        assert_ends_cleanly(self, program)


if __name__ == "__main__":
    run_tests(sys.modules[__name__], (("--probe", True),))
