"""The window over the whole screen, panels and docks included, under the
X11 desktops with panels a classroom's laptop comes with: xfwm4 with
xfce4-panel (a top panel and an auto-hidden bottom dock, as Xfce sets them
up), mutter as an X11 window manager and openbox, each of the last two with
a top bar and a bottom dock of the test's own. Every pixel of the screen is
the mix, then the slit view, but for the controls; the keys change the
colour; Exit and the window manager's close request end the program with 0
and nothing on stderr.

What the window does when its screen changes (another monitor, another
size, a monitor deleted), under these desktops and the others, is asked by
the desktop table (tests/desktops/desktop_table.py)."""

import sys
import unittest

from xharness.layout import Layout
from xharness.runner import run_tests
from xharness.screens import control_faults, screen_faults
from xharness.steps import (MIX, SLIT_WIDTH, assert_ends_cleanly, set_up, start_program,
                            toggle_slit, wait_placed, wait_screen, wait_sized)
from xharness.wait import TestFailure
from xharness.x11desktops import (DESKTOP_TIMEOUT, PANEL, MutterDesktop, OpenboxDesktop,
                                  XfceDesktop)

ARGS = None

# A bound for the screen to show the window, as x11desktops.DESKTOP_TIMEOUT
# is for a desktop's programs to start.
SCREEN_TIMEOUT = 10


class Desktops(unittest.TestCase):
    """The whole screen under desktops with panels and docks."""

    DESKTOPS = (XfceDesktop, MutterDesktop, OpenboxDesktop)

    def start_program(self, desktop, output):
        """The program, its window over the output and painted at its size."""
        program = start_program(self, desktop, ARGS.probe, DESKTOP_TIMEOUT)
        program.wait_idle()
        wait_placed(desktop, output, "the window")
        wait_sized(program, output, "the window", desktop.MOVE_TIMEOUT)
        program.wait_idle()
        return program

    def assert_shows(self, desktop, program, output, slit, what):
        """Every pixel of the screen is the mix, or in the slit view black
        with the stripe of the mix, but for the controls, which sit at the
        screen's right and bottom edges. Where the compositor lags (see
        MutterDesktop), every pixel of the program's window is, and the
        screen shows the controls and no panel's pixel anywhere."""
        try:
            wait_screen(self, desktop, program, output, slit, what, SCREEN_TIMEOUT)
            return
        except TestFailure:
            if not desktop.compositor_lags:
                raise
        view = "the stripe" if slit else "the mix"
        self.assertIsNone(screen_faults(desktop.window_shot(output), output, MIX, slit,
                                        SLIT_WIDTH),
                          f"{what}: pixels of the program's window that are neither {view} "
                          f"nor the controls")
        shot = desktop.shot(output)
        skip = Layout(*output.logical_size()).controls_area()
        self.assertEqual(shot.count_outside(PANEL, skip), 0,
                         f"{what}: the panels' grey on the screen")
        self.assertEqual(control_faults(shot, output), [], f"{what}: the controls")

    def test_covers_the_panels(self):
        for kind in self.DESKTOPS:
            with self.subTest(desktop=kind.name), kind() as desktop:
                output = desktop.outputs[0]
                program = self.start_program(desktop, output)
                set_up(desktop, program)
                program.wait_idle()
                self.assert_shows(desktop, program, output, False, kind.name)
                toggle_slit(desktop, program, True)
                program.wait_idle()
                self.assert_shows(desktop, program, output, True, f"{kind.name}, slit view")
                desktop.click(output, *Layout(*output.logical_size()).exit_point())
                assert_ends_cleanly(self, program)

                # The window manager's close request, as a task bar sends it.
                program = self.start_program(desktop, output)
                desktop.close_window()
                assert_ends_cleanly(self, program)


if __name__ == "__main__":
    run_tests(sys.modules[__name__], options=(("--probe", True), ("--program", False)))
