"""The window over the whole screen under the X11 desktops a classroom's
laptop comes with, and on a second monitor of another size, as a teacher
uses it with a projector.

- Desktops with panels: xfwm4 with xfce4-panel (a top panel and an
  auto-hidden bottom dock, as Xfce sets them up), mutter as an X11 window
  manager and openbox, each of the last two with a top bar and a bottom dock
  of the test's own. The window covers the whole screen, panels included:
  every pixel is the mix or the slit view (but for the controls), the keys
  change the colour, Exit and the window manager's close request end the
  program with 0 and nothing on stderr.
- Two RandR monitors of different sizes under openbox (Xvfb 3200x1080 split
  into 1920x1080 and 1280x800): the window moved to the second one, by a
  request as a pager or wmctrl sends it and by openbox's key binding, fills
  it exactly, with the controls at its right edge and the stripe centred in
  its pixels; after the monitor is deleted the window fills the one left.
  The values are kept throughout.
- Without a window manager, and under openbox, the screen changing size:
  the window follows it."""

import os
import sys
import unittest

from xharness.layout import Layout
from xharness.pixels import Shot
from xharness.program import Program
from xharness.runner import run_tests
from xharness.screens import stripe
from xharness.session import Session
from xharness.steps import assert_ends_cleanly, change, toggle_slit
from xharness.wait import TestFailure, wait_until
from xharness.x11desktops import (DESKTOP_TIMEOUT, OPENBOX_MOVE_KEY, OPENBOX_RC, PANEL,
                                  MutterDesktop, OpenboxDesktop, XfceDesktop)
from xharness.xlib import X, protocol
from xharness.xserver import BLACK, RED, WHITE, Input, XServer

ARGS = None

# What the window is set to before its pixels are checked: red 100 and
# green 40, then a slit width of 20 (a stripe of 20 pixels).
MIX = (100, 40, 0)
SLIT_WIDTH = 20
# Bounds for the window to follow a move and for the screen to show it, as
# x11desktops.DESKTOP_TIMEOUT is for a desktop's programs to start.
MOVE_TIMEOUT = 20
SCREEN_TIMEOUT = 10


# --- what the screen shows ---------------------------------------------------

class Screen:
    """One monitor (or the whole screen) the window should fill."""

    def __init__(self, left, top, width, height):
        self.left, self.top, self.width, self.height = left, top, width, height
        self.layout = Layout(width, height)

    @property
    def rect(self):
        return (self.left, self.top, self.width, self.height)

    def point(self, x, y):
        return self.left + x, self.top + y


# --- the program on a desktop -----------------------------------------------------

class DesktopCase(unittest.TestCase):
    def start_program(self, server):
        program = Program(server, ARGS.probe)
        self.addCleanup(program.stop)
        wait_until(lambda: not program.alive() or program.state(), DESKTOP_TIMEOUT,
                   what="the first paint")
        self.assertTrue(program.alive(), program.stderr)
        program.wait_idle()
        return program

    def program_window(self, server):
        """The program's top-level window: the window manager's client, or
        without a window manager the root's child of that name."""
        if server.window_manager:
            return server.find_window("Vantrel")
        for child in server.root.query_tree().children:
            if (child.get_attributes().map_state == X.IsViewable
                    and child.get_wm_name() == "Vantrel"):
                return child
        raise TestFailure("the program's window is not on the screen")

    def window_geometry(self, server):
        """The program's top-level window on the screen, as the X server has it."""
        window = self.program_window(server)
        geometry = window.get_geometry()
        origin = window.translate_coords(server.root, 0, 0)
        return (-origin.x, -origin.y, geometry.width, geometry.height)

    def wait_fills(self, server, program, screen, timeout=MOVE_TIMEOUT):
        """Waits until the window covers the screen and the program has
        painted it at that size and gone idle."""
        try:
            wait_until(lambda: self.window_geometry(server) == screen.rect, timeout,
                       interval=0.02, what="the window")
        except TestFailure:
            raise TestFailure(f"the window does not fill {screen.rect} within {timeout}s: "
                              f"it is at {self.window_geometry(server)}") from None
        wait_until(lambda: (program.current_state()["w"], program.current_state()["h"])
                   == (str(screen.width), str(screen.height)), timeout, interval=0.05,
                   what=f"the program to lay out at {screen.width}x{screen.height}")
        program.wait_idle()

    def set_mix_and_width(self, server, program):
        """Red 100 and green 40 (page steps of 20), a slit width of 20: keys
        from "Slit", where the focus rests and comes back after each."""
        for step in range(1, 6):
            change(server, program, ["Tab", "Prior"], r=255 - 20 * step, focus="SlitBox")
        for step in range(1, 3):
            change(server, program, ["Tab", "Tab", "Prior"], g=255 - 20 * step,
                   focus="SlitBox")
        change(server, program, ["Tab"] * 4 + ["Prior"], s=50 - SLIT_WIDTH, focus="SlitBox")

    def set_slit(self, server, program, on):
        toggle_slit(server, program, on)
        program.wait_idle()

    def assert_values(self, program, slit):
        state = program.current_state()
        self.assertEqual((state["r"], state["g"], state["b"], state["s"], state["slit"]),
                         (str(255 - MIX[0]), str(255 - MIX[1]), str(255 - MIX[2]),
                          str(50 - SLIT_WIDTH), str(int(slit))), "the values were not kept")
        self.assertEqual((state["rl"], state["gl"], state["sl"]),
                         (str(MIX[0]), str(MIX[1]), str(SLIT_WIDTH)))

    def assert_shows(self, server, screen, slit, what, compositor_lags=False):
        """Every pixel of the screen is the mix, or in the slit view black
        with the stripe of the mix, but for the controls; the controls sit
        at the screen's right and bottom edges. Where the compositor lags,
        every pixel of the program's window is, and the screen shows no
        panel's pixel anywhere."""
        if slit:
            start, stop = stripe(screen.width, SLIT_WIDTH)
            columns = [(0, start, BLACK), (start, stop, MIX), (stop, screen.width, BLACK)]
        else:
            columns = [(0, screen.width, MIX)]
        # In the screen's own coordinates, as its shots have them.
        skip = screen.layout.controls_area()
        # A compositing window manager (mutter) puts the program's last
        # frame on the screen a moment after the program has sent it.
        last = {}

        def shown():
            last["shot"] = server.shot(*screen.rect)
            last["wrong"] = last["shot"].wrong(columns, skip)
            return not last["wrong"]
        try:
            wait_until(shown, SCREEN_TIMEOUT, interval=0.05, what=what)
        except TestFailure:
            pass
        shot = last["shot"]
        if compositor_lags and last["wrong"]:
            window = self.program_window(server)
            image = window.get_image(0, 0, screen.width, screen.height, X.ZPixmap, 0xFFFFFFFF)
            own = Shot(image.data, screen.width, screen.height, 4, (2, 1, 0))
            self.assertEqual(own.wrong(columns, skip), [],
                             f"{what}: pixels of the program's window that are neither "
                             f"{'the stripe' if slit else 'the mix'} nor the controls")
            self.assertEqual(shot.count_outside(PANEL, skip), 0,
                             f"{what}: the panels' grey on the screen")
            last["wrong"] = []
        self.assertEqual(last["wrong"], [], f"{what}: pixels (x, y, colour) of the screen that "
                                            f"are neither {'the stripe' if slit else 'the mix'} "
                                            f"nor the controls")
        # The controls where the anchors put them on this screen.
        layout = screen.layout
        self.assertGreater(shot.count(RED, *layout.box("Label1", width=40)), 10,
                           f"{what}: the caption 'Red'")
        for readout in ("RLabel", "SlitLabel"):
            self.assertGreater(shot.count(WHITE, *layout.box(readout, width=30)), 10,
                               f"{what}: the read-out {readout}")
        self.assertGreater(shot.count(WHITE, *layout.box("ExitBtn")), 10, f"{what}: Exit")

    def click_exit(self, server, screen):
        Input(server).click(*screen.point(*screen.layout.exit_point()))


class Desktops(DesktopCase):
    """The whole screen under desktops with panels and docks."""

    DESKTOPS = (XfceDesktop, MutterDesktop, OpenboxDesktop)

    def test_covers_the_panels(self):
        for kind in self.DESKTOPS:
            with self.subTest(desktop=kind.name), kind() as desktop:
                server = desktop.server
                screen = Screen(0, 0, server.width, server.height)
                program = self.start_program(server)
                self.wait_fills(server, program, screen)
                self.set_mix_and_width(server, program)
                program.wait_idle()
                lags = desktop.compositor_lags
                self.assert_shows(server, screen, False, kind.name, lags)
                self.set_slit(server, program, True)
                self.assert_shows(server, screen, True, f"{kind.name}, slit view", lags)
                self.click_exit(server, screen)
                assert_ends_cleanly(self, program)

                # The window manager's close request, as a task bar sends it.
                program = self.start_program(server)
                self.wait_fills(server, program, screen)
                server.close(server.find_window("Vantrel"))
                assert_ends_cleanly(self, program)


class Monitors(DesktopCase):
    """Two RandR monitors of different sizes on one X screen, under openbox:
    the laptop's screen and, to its right, a projector."""

    LAPTOP = Screen(0, 0, 1920, 1080)
    PROJECTOR = Screen(1920, 0, 1280, 800)

    def start_desktop(self):
        session = Session(name="monitors")
        self.addCleanup(session.stop)
        folder = os.path.join(session.path("XDG_CONFIG_HOME"), "openbox")
        os.makedirs(folder)
        with open(os.path.join(folder, "rc.xml"), "w") as out:
            out.write(OPENBOX_RC)
        server = XServer(3200, 1080, window_manager=True, session=session)
        self.addCleanup(server.stop)
        server.xrandr("--setmonitor", "laptop", "1920/508x1080/286+0+0", "screen")
        server.xrandr("--setmonitor", "projector", "1280/338x800/212+1920+0", "none")
        return server

    def move_by_request(self, server, window):
        """_NET_MOVERESIZE_WINDOW to the projector's corner, as a pager or
        `wmctrl -e` sends it."""
        flags = (1 << 8) | (1 << 9) | (2 << 12) | 1  # x and y, from a pager, north-west
        event = protocol.event.ClientMessage(
            window=window, client_type=server.atom("_NET_MOVERESIZE_WINDOW"),
            data=(32, [flags, self.PROJECTOR.left, self.PROJECTOR.top, 0, 0]))
        server.root.send_event(event, event_mask=X.SubstructureRedirectMask
                               | X.SubstructureNotifyMask)
        server.display.sync()

    def move_by_key(self, server, window):
        keys = Input(server)
        for key in OPENBOX_MOVE_KEY:
            keys.key(key, True)
        for key in reversed(OPENBOX_MOVE_KEY):
            keys.key(key, False)
        keys.sync()

    def test_to_the_projector_and_back_when_it_goes(self):
        for how in ("request", "key"):
            with self.subTest(moved_by=how):
                server = self.start_desktop()
                program = self.start_program(server)
                self.wait_fills(server, program, self.LAPTOP)
                self.set_mix_and_width(server, program)
                self.assert_shows(server, self.LAPTOP, False, "the laptop's monitor")

                getattr(self, f"move_by_{how}")(server, server.find_window("Vantrel"))
                self.wait_fills(server, program, self.PROJECTOR)
                self.assert_values(program, slit=False)
                self.assert_shows(server, self.PROJECTOR, False, "the projector")
                self.set_slit(server, program, True)
                self.assert_shows(server, self.PROJECTOR, True, "the projector, slit view")

                # The projector is unplugged.
                server.xrandr("--delmonitor", "projector")
                self.wait_fills(server, program, self.LAPTOP)
                self.assert_values(program, slit=True)
                self.assert_shows(server, self.LAPTOP, True, "the laptop's monitor, slit view")
                self.click_exit(server, self.LAPTOP)
                assert_ends_cleanly(self, program)
                server.stop()


class ScreenSize(DesktopCase):
    """The screen changes size (another resolution is chosen, a projector
    is mirrored): the window follows it, with or without a window manager."""

    SIZES = ((1280, 800), (1920, 1080))

    def test_follows_the_screen(self):
        for window_manager in (False, True):
            with self.subTest(window_manager=window_manager), \
                    XServer(window_manager=window_manager) as server:
                program = self.start_program(server)
                self.wait_fills(server, program, Screen(0, 0, server.width, server.height))
                self.set_mix_and_width(server, program)
                for width, height in self.SIZES:
                    name = f"{width}x{height}"
                    server.set_size(width, height)
                    screen = Screen(0, 0, width, height)
                    self.wait_fills(server, program, screen)
                    self.assert_values(program, slit=False)
                    self.assert_shows(server, screen, False, f"the screen at {name}")
                self.click_exit(server, screen)
                assert_ends_cleanly(self, program)


if __name__ == "__main__":
    run_tests(sys.modules[__name__], options=(("--probe", True), ("--program", False)))
