"""mutter as a test starts it: a Wayland compositor nested in a private
Xvfb, with two of its dummy monitors laid out by a monitors.xml in the
session's config folder, as GNOME keeps a user's screens. Keys and clicks
are real X input to mutter's window, the pixels are read from the X server,
an output is removed through mutter's DisplayConfig interface on the
session's bus."""

import os
import subprocess
import time

from xharness.layout import Layout
from xharness.screens import Output
from xharness.shell import Shell
from xharness.tools import require
from xharness.wait import TestFailure, wait_until
from xharness.xserver import Input, XServer

START_TIMEOUT = 30
# mutter reads the nested window's input in batches: how long a key is held.
KEY_HOLD = 0.05
# How far mutter's pointer may reach from its tip, with room to spare.
POINTER = 24


MONITORS_XML = """<monitors version="2">
  <configuration>
{logical}
  </configuration>
</monitors>
"""
LOGICAL_MONITOR_XML = """    <logicalmonitor>
      <x>{x}</x><y>{y}</y><scale>{scale}</scale>{primary}
      <monitor>
        <monitorspec>
          <connector>{name}</connector><vendor>MetaProducts Inc.</vendor>
          <product>MetaMonitor</product><serial>0xC0FFEE-{number}</serial>
        </monitorspec>
        <mode><width>{width}</width><height>{height}</height><rate>60.000</rate></mode>
      </monitor>
    </logicalmonitor>"""


class NestedMutter(Shell):
    """mutter as a Wayland compositor nested in a private Xvfb, with two of
    its dummy monitors. It lays them out in physical pixels (as GNOME 43 does
    unless fractional scaling is switched on), so the Xvfb screen shows them
    pixel for pixel, side by side."""

    def __init__(self):
        super().__init__()
        self.outputs = [Output("LVDS1", 0, 0, 1920, 1080, 1),
                        Output("LVDS2", 1920, 0, 2560, 1600, 2)]
        self.xserver = XServer(1920 + 2560, 1600)
        self.hosting.callback(self.xserver.stop)
        try:
            self._start()
        except BaseException:
            self.stop()
            raise

    def _start(self):
        self.session = self.xserver.session
        with open(os.path.join(self.session.path("XDG_CONFIG_HOME"), "monitors.xml"), "w") as out:
            out.write(MONITORS_XML.format(logical="\n".join(
                LOGICAL_MONITOR_XML.format(x=output.x, y=output.y, scale=output.scale,
                                           primary="<primary>yes</primary>" if number == 1 else "",
                                           name=output.name, number=number, width=output.width,
                                           height=output.height)
                for number, output in enumerate(self.outputs, 1))))
        # Its settings from a key file of the session's: no animations, whose
        # frames a nested mutter draws only as the X server lets it, and
        # which would leave a closing window over the screen for a while.
        settings = os.path.join(self.session.path("XDG_CONFIG_HOME"), "glib-2.0", "settings")
        os.makedirs(settings)
        with open(os.path.join(settings, "keyfile"), "w") as out:
            out.write("[org/gnome/desktop/interface]\nenable-animations=false\n")
        self.socket = f"vantrel-mutter-{os.getpid()}"
        self.log = open(os.path.join(self.session.folder, "mutter.log"), "w+")
        self.process = subprocess.Popen(
            [require("mutter"), "--wayland", "--nested", "--no-x11",
             "--wayland-display", self.socket],
            env=self.xserver.env(
                MUTTER_DEBUG_NUM_DUMMY_MONITORS="2", MUTTER_DEBUG_DUMMY_MONITOR_SCALES="1,2",
                MUTTER_DEBUG_DUMMY_MODE_SPECS="1920x1080:2560x1600",
                GSETTINGS_BACKEND="keyfile", CLUTTER_PAINT="disable-clipped-redraws",
                WAYLAND_DISPLAY=None),
            stdout=self.log, stderr=subprocess.STDOUT)
        path = os.path.join(self.session.path("XDG_RUNTIME_DIR"), self.socket)

        def ready():
            if self.process.poll() is not None:
                raise TestFailure("mutter ended:\n" + self.log_text())
            return os.path.exists(path)
        wait_until(ready, START_TIMEOUT, interval=0.05, what="mutter's socket")
        logical = [(x, y, scale) for x, y, scale, *_ in self._display_state()[2]]
        expected = [(output.x, output.y, float(output.scale)) for output in self.outputs]
        if sorted(logical) != sorted(expected):
            raise TestFailure(f"mutter laid its monitors out as {logical}, not {expected}")
        # X sends the keys to mutter's window under the pointer, and mutter
        # draws the pointer: it rests at the first output's bottom edge, below
        # the sliders' group, where no control is.
        first = self.outputs[0]
        left = Layout(*first.logical_size()).controls_area()[0][0]
        self.pointer = (first.x + left + 4, first.y + first.height - 3)
        Input(self.xserver).move(*self.pointer, sync=True)

    def env(self, **extra):
        return self.session.env(WAYLAND_DISPLAY=self.socket, QT_QPA_PLATFORM="wayland",
                                DISPLAY=None, **extra)

    def _display_config(self, method, arguments=None):
        from gi.repository import Gio
        bus = Gio.DBusConnection.new_for_address_sync(
            self.session.variables["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        try:
            return bus.call_sync("org.gnome.Mutter.DisplayConfig",
                                 "/org/gnome/Mutter/DisplayConfig",
                                 "org.gnome.Mutter.DisplayConfig", method, arguments, None,
                                 Gio.DBusCallFlags.NONE, 10000, None).unpack()
        finally:
            bus.close_sync(None)

    def _display_state(self):
        return self._display_config("GetCurrentState")

    def shot(self, output):
        return self.xserver.shot(*output.rect)

    def drawn_over(self, output):
        """The device pixels of the output that mutter's pointer (an arrow
        of 24 pixels, its tip on the pointer) may cover."""
        x, y = self.pointer[0] - output.x, self.pointer[1] - output.y
        if not (0 <= x < output.width and 0 <= y < output.height):
            return ()
        return ((x - POINTER, y - POINTER, x + 2 * POINTER, y + 2 * POINTER),)

    def press(self, *chord):
        """Presses the keys together and lets them go. mutter reads the
        nested window's input in batches: a key let go in the same batch
        as it was pressed may not reach the client."""
        inputs = Input(self.xserver)
        for name in chord:
            inputs.key(name, True, sync=True)
            time.sleep(KEY_HOLD)
        for name in reversed(chord):
            inputs.key(name, False, sync=True)
            time.sleep(KEY_HOLD)

    def remove(self, output):
        """Switches the output off through DisplayConfig, as GNOME's display
        settings do when a projector goes: its wl_output goes away."""
        from gi.repository import GLib
        serial, monitors, _, _ = self._display_state()
        kept = [other for other in self.outputs if other is not output]
        configs = []
        for other in kept:
            modes = next(modes for (connector, *_), modes, _ in monitors
                         if connector == other.name)
            mode = next(mode[0] for mode in modes if mode[6].get("is-current"))
            configs.append((other.x, other.y, float(other.scale), 0, other is kept[0],
                            [(other.name, mode, {})]))
        self._display_config("ApplyMonitorsConfig", GLib.Variant(
            "(uua(iiduba(ssa{sv}))a{sv})", (serial, 1, configs, {})))
        self.outputs = kept

    def click(self, output, x, y):
        Input(self.xserver).click(output.x + x, output.y + y)
