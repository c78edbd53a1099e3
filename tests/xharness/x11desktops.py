"""The X11 desktops a classroom's laptop comes with, as a test starts them:
a private X server with a desktop's window manager and its panels, in a
session of its own (see xharness.session).

- openbox, and mutter as an X11 window manager, each with a top bar and a
  bottom dock of the test's own: grey windows of type DOCK with struts, as
  a desktop's bar and dock are to a window manager;
- xfwm4 with xfce4-panel, its panels as Xfce's default sets them up (a top
  panel and an auto-hidden bottom dock), with xfconfd for its settings;
- openbox on a screen that RandR splits into two monitors, with a key that
  moves a window to the next monitor, as a teacher adds it;
- no window manager at all.

Everything started here is ended by stop(), by process id."""

import glob
import os
import subprocess

from xharness.pixels import Shot
from xharness.screens import Output
from xharness.session import Session
from xharness.tools import require
from xharness.wait import Started, stop_process, wait_until
from xharness.xlib import X, protocol
from xharness.xserver import Input, XServer


# The bar and dock drawn here: a top bar as GNOME has it and a dock at the
# bottom, both grey, which the tests' mixes never are.
PANEL_GREY = 0x808080
PANEL = (128, 128, 128)
TOP_BAR = 32
BOTTOM_DOCK = 48
# Bounds for a desktop's programs: mutter composites with the processor
# alone here, and starts slowly on a busy machine.
DESKTOP_TIMEOUT = 60
# A bound for the window manager to place the window where it belongs.
MOVE_TIMEOUT = 20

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


class Desktop(Started):
    """A private X server with a desktop's window manager and its panels, in
    a session of its own; everything it started is ended by stop()."""

    compositor_lags = False
    MOVE_TIMEOUT = MOVE_TIMEOUT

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

    # What the desktop table asks of a shell (tests/desktops/desktop_table.py):
    # the X server's one screen, its input and its pixels.
    @property
    def outputs(self):
        return [Output("screen", 0, 0, self.server.width, self.server.height)]

    def keys(self, *names):
        self.server.keys(*names)

    def shot(self, output):
        return self.server.shot(*output.rect)

    def click(self, output, x, y):
        Input(self.server).click(output.x + x, output.y + y)

    def resize(self, width, height):
        self.server.set_size(width, height)

    def close_window(self):
        """The window manager's close request, as a task bar sends it."""
        self.server.close(self.server.find_window("Vantrel"))

    def window_rect(self):
        """Where the program's top-level window is, as the X server has it."""
        return self.server.window_rect(self.server.program_window())

    def window_shot(self, output):
        """The pixels of the program's window itself, as large as the output:
        what it drew, which a compositing window manager shows a moment
        later."""
        image = self.server.program_window().get_image(0, 0, output.width, output.height,
                                                       X.ZPixmap, 0xFFFFFFFF)
        return Shot(image.data, output.width, output.height, 4, (2, 1, 0))

    def stop(self):
        for process in reversed(self.processes):
            stop_process(process)
        if self.server:
            self.server.stop()
        self.session.stop()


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


class BareX11(Desktop):
    """No window manager: the window places itself."""

    name = "no window manager"

    def start(self):
        pass


class OpenboxMonitors(Desktop):
    """openbox on one X screen of 3200x1080 that RandR splits into two
    monitors (xrandr --setmonitor): a laptop's 1920x1080 and, to its right,
    a projector's 1280x800. The window goes to the other monitor by
    openbox's key for the next monitor (OPENBOX_RC) or, `by="request"`, by
    a pager's request (_NET_MOVERESIZE_WINDOW, as `wmctrl -e` sends it); a
    monitor goes when it is deleted, as when a projector's cable is
    pulled."""

    name = "openbox with two RandR monitors"

    def __init__(self, by="key"):
        self.by = by
        self.monitors = [Output("laptop", 0, 0, 1920, 1080),
                         Output("projector", 1920, 0, 1280, 800)]
        super().__init__(3200, 1080)

    def prepare(self):
        folder = os.path.join(self.session.path("XDG_CONFIG_HOME"), "openbox")
        os.makedirs(folder)
        with open(os.path.join(folder, "rc.xml"), "w") as out:
            out.write(OPENBOX_RC)

    def start(self):
        self.server.start_window_manager([require("openbox"), "--sm-disable"], env=self.env())
        self.server.xrandr("--setmonitor", "laptop", "1920/508x1080/286+0+0", "screen")
        self.server.xrandr("--setmonitor", "projector", "1280/338x800/212+1920+0", "none")

    @property
    def outputs(self):
        return list(self.monitors)

    def move(self, direction):
        """To the monitor on that side of the laptop's (Right) or back to it
        (Left)."""
        if self.by == "key":
            keys = Input(self.server)
            for key in OPENBOX_MOVE_KEY:
                keys.key(key, True)
            for key in reversed(OPENBOX_MOVE_KEY):
                keys.key(key, False)
            keys.sync()
            return
        target = self.monitors[1 if direction == "Right" else 0]
        server = self.server
        flags = (1 << 8) | (1 << 9) | (2 << 12) | 1  # x and y, from a pager, north-west
        event = protocol.event.ClientMessage(
            window=server.find_window("Vantrel"),
            client_type=server.atom("_NET_MOVERESIZE_WINDOW"),
            data=(32, [flags, target.x, target.y, 0, 0]))
        server.root.send_event(event, event_mask=X.SubstructureRedirectMask
                               | X.SubstructureNotifyMask)
        server.display.sync()

    def remove(self, output):
        """Deletes the RandR monitor."""
        self.server.xrandr("--delmonitor", output.name)
        self.monitors.remove(output)
