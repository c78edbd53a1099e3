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

import glob
import os
import subprocess
import sys
import unittest

from Xlib import X, protocol

from xharness.layout import Layout
from xharness.pixels import Shot
from xharness.program import Program
from xharness.runner import run_tests
from xharness.screens import stripe
from xharness.session import Session
from xharness.steps import assert_ends_cleanly, change, toggle_slit
from xharness.tools import require
from xharness.wait import TestFailure, stop_process, wait_until
from xharness.xserver import BLACK, RED, WHITE, Input, XServer

ARGS = None

# What the window is set to before its pixels are checked: red 100 and
# green 40, then a slit width of 20 (a stripe of 20 pixels).
MIX = (100, 40, 0)
SLIT_WIDTH = 20
# The panels and docks of the test's own: a top bar as GNOME has it and a
# dock at the bottom, both grey, which the mix never is.
PANEL_GREY = 0x808080
PANEL = (128, 128, 128)
TOP_BAR = 32
BOTTOM_DOCK = 48
# Bounds for a desktop's programs: mutter composites with the processor
# alone here, and starts slowly on a busy machine.
DESKTOP_TIMEOUT = 60
MOVE_TIMEOUT = 20
SCREEN_TIMEOUT = 10

# An Xfce session's panels as xfce4-panel's own default sets them up, with
# only the plugins built into xfce4-panel: a top panel with the task list
# and the clock, and a bottom dock that hides itself when a window
# overlaps it, leaving a strip at the screen's edge.
XFCE_PANEL = """<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <value type="int" value="2"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="26"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
        <value type="int" value="2"/>
        <value type="int" value="3"/>
      </property>
    </property>
    <property name="panel-2" type="empty">
      <property name="autohide-behavior" type="uint" value="1"/>
      <property name="position" type="string" value="p=10;x=0;y=0"/>
      <property name="length" type="uint" value="1"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="48"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="4"/>
        <value type="int" value="5"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="tasklist"/>
    <property name="plugin-2" type="string" value="separator">
      <property name="expand" type="bool" value="true"/>
    </property>
    <property name="plugin-3" type="string" value="clock"/>
    <property name="plugin-4" type="string" value="showdesktop"/>
    <property name="plugin-5" type="string" value="separator"/>
  </property>
</channel>
"""

# openbox moves no window to another monitor by a key of its own; this is
# the binding a teacher adds to ~/.config/openbox/rc.xml (see the README).
OPENBOX_MOVE_KEY = ("Super_L", "Shift_L", "Right")
OPENBOX_RC = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard>
    <keybind key="W-S-Right">
      <action name="MoveResizeTo"><monitor>next</monitor></action>
    </keybind>
  </keyboard>
</openbox_config>
"""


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


# --- desktops ------------------------------------------------------------------

class Desktop:
    """A private X server with a desktop's window manager and its panels, in
    a session of its own; everything it started is ended by stop()."""

    compositor_lags = False

    def __init__(self, width=1920, height=1080):
        self.session = Session(name="desktop")
        self.processes = []
        self.server = None
        self.log = os.path.join(self.session.folder, "desktop.log")
        try:
            self.prepare()
            self.server = XServer(width, height, session=self.session)
            self.start()
        except BaseException:
            self.stop()
            raise

    def prepare(self):
        """Writes the desktop's settings into the session's folders."""

    def start(self):
        raise NotImplementedError

    def env(self, **extra):
        # GSettings keeps to the defaults in memory: no dconf service runs.
        return self.server.env(GSETTINGS_BACKEND="memory", **extra)

    def run(self, command, **extra):
        """Starts one of the desktop's programs; its output goes to the log."""
        with open(self.log, "ab") as log:
            process = subprocess.Popen(command, env=self.env(**extra), stdout=log, stderr=log,
                                       stdin=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def workarea(self):
        """The work area the window manager gives windows: the screen less
        the panels' struts."""
        value = self.server.root.get_full_property(self.server.atom("_NET_WORKAREA"),
                                                   X.AnyPropertyType)
        return tuple(value.value[:4]) if value and len(value.value) >= 4 else None

    def wait_panels(self, top, bottom):
        """Waits until the window manager keeps windows clear of the panels."""
        width, height = self.server.width, self.server.height
        expected = (0, top, width, height - top - bottom)
        wait_until(lambda: self.workarea() == expected, DESKTOP_TIMEOUT, interval=0.05,
                   what=f"the panels to take their place (work area {expected}, "
                        f"now {self.workarea()})")

    def add_dock(self, y, height, strut):
        """A dock window of the test's own, as a desktop's bar or dock is to
        a window manager: of type DOCK, with a strut at its edge."""
        server = self.server
        screen = server.display.screen()
        window = server.root.create_window(0, y, server.width, height, 0, screen.root_depth,
                                           background_pixel=PANEL_GREY)
        window.set_wm_name("dock")
        window.change_property(server.atom("_NET_WM_WINDOW_TYPE"), server.atom("ATOM"), 32,
                               [server.atom("_NET_WM_WINDOW_TYPE_DOCK")])
        partial = [0] * 12
        if strut == "top":
            partial[2], partial[9] = height, server.width - 1
        else:
            partial[3], partial[11] = height, server.width - 1
        window.change_property(server.atom("_NET_WM_STRUT_PARTIAL"), server.atom("CARDINAL"),
                               32, partial)
        window.change_property(server.atom("_NET_WM_STRUT"), server.atom("CARDINAL"), 32,
                               partial[:4])
        window.map()
        server.display.sync()
        return window

    def add_bar_and_dock(self):
        self.add_dock(0, TOP_BAR, "top")
        self.add_dock(self.server.height - BOTTOM_DOCK, BOTTOM_DOCK, "bottom")
        self.wait_panels(TOP_BAR, BOTTOM_DOCK)

    def stop(self):
        for process in reversed(self.processes):
            stop_process(process)
        if self.server:
            self.server.stop()
        self.session.stop()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


class OpenboxDesktop(Desktop):
    name = "openbox with a bar and a dock"

    def start(self):
        self.server.start_window_manager([require("openbox"), "--sm-disable"], env=self.env())
        self.add_bar_and_dock()


class MutterDesktop(Desktop):
    name = "mutter (X11) with a bar and a dock"
    # mutter composites with software GL on Xvfb and now and then (two runs
    # in five here) leaves the screen one frame behind the program's window:
    # the window holds the new frame, mutter draws the one before it, and a
    # window of the test's own mapped over it and unmapped again does not
    # change that. So the pixels the program drew are read from its window,
    # and the screen is checked for what the window manager decides: the
    # window over every pixel, no panel's pixel anywhere.
    compositor_lags = True

    def start(self):
        self.server.start_window_manager(
            [require("mutter"), "--x11", "--sm-disable"], env=self.env(),
            timeout=DESKTOP_TIMEOUT)
        self.add_bar_and_dock()


class XfceDesktop(Desktop):
    name = "xfwm4 with xfce4-panel"
    # xfce4-panel's top panel: its size plus a pixel of border.
    PANEL = 27

    def prepare(self):
        folder = os.path.join(self.session.path("XDG_CONFIG_HOME"),
                              "xfce4", "xfconf", "xfce-perchannel-xml")
        os.makedirs(folder)
        with open(os.path.join(folder, "xfce4-panel.xml"), "w") as out:
            out.write(XFCE_PANEL)

    def start(self):
        # Xfce's settings service, which the session bus would start on a
        # desktop; this bus starts nothing.
        found = glob.glob("/usr/lib/*/xfce4/xfconf/xfconfd")
        self.run([require(found[0] if found else "xfconfd", "xfconf")])
        wait_until(self.settings_ready, DESKTOP_TIMEOUT, interval=0.05,
                   what="xfconfd on the session bus")
        self.server.start_window_manager([require("xfwm4"), "--sm-client-disable"],
                                         env=self.env(), timeout=DESKTOP_TIMEOUT)
        self.run([require("xfce4-panel"), "--sm-client-disable"])
        self.wait_panels(self.PANEL, 0)

    def settings_ready(self):
        result = subprocess.run(
            [require("dbus-send", "dbus-bin"), "--session", "--print-reply",
             "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
             "org.freedesktop.DBus.NameHasOwner", "string:org.xfce.Xfconf"],
            env=self.env(), capture_output=True, text=True, timeout=10)
        return "boolean true" in result.stdout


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
