#!/usr/bin/env python3
"""The program on two Wayland outputs side by side, as on a laptop with a
projector beside it: 1920x1080 at scale 1, and 2560x1600 at scale 2 to its
right. Under sway and under GNOME's mutter, the window is moved to the other
output with the shell's own keys (Super+Shift+Right, Super+Shift+Left) and
back, and the output it is on is removed. Each time the window fills the
output it is on (under mutter, once its output is gone, as the window
reports its size: see test_mutter): the mix on every device pixel but the controls', the
controls anchored to that output's right and bottom edges at its scale, the
slit's stripe 20 device pixels wide in the middle of the output, and the
values as they were. Exit, or the shell's close request, ends the program with
exit code 0 and nothing on stderr.

The shells, each in a session of its own (see xharness.session):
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
import json
import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from xharness.layout import Layout
from xharness.pixels import ppm_shot
from xharness.program import Program
from xharness.runner import run_tests
from xharness.screens import BLACK, Output, screen_faults
from xharness.session import Session
from xharness.steps import assert_ends_cleanly, change, toggle_slit
from xharness.tools import require
from xharness.wait import TestFailure, stop_process, wait_until
from xharness.xserver import Input, XServer
from Xlib import X, protocol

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
KEY_HOLD = 0.05
# How far mutter's pointer may reach from its tip, with room to spare.
POINTER = 24


def run_quietly(command, env, timeout=20, **kwargs):
    result = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            timeout=timeout, **kwargs)
    if result.returncode != 0:
        raise TestFailure(f"{' '.join(command)} failed ({result.returncode}): "
                          + result.stderr.decode(errors="replace").strip())
    return result.stdout


class Sway:
    """sway with two outputs, headless or on its X11 back-end in a private
    Xvfb, in a runtime folder of its own. As root it runs as nobody: the
    program and the tools, as root, may use nobody's sockets."""

    CONFIG = """xwayland disable
default_border none
output {first} mode 1920x1080 position 0 0 scale 1
output {second} mode 2560x1600 position 1920 0 scale 2
# As in sway's own configuration, with the logo key as $mod.
bindsym Mod4+Shift+Right move right
bindsym Mod4+Shift+Left move left
"""

    def __init__(self, backend="headless"):
        self.backend = backend
        self.process = self.keyboard = self.xserver = None
        self.folder = None
        first, second = ("HEADLESS-1", "HEADLESS-2") if backend == "headless" else ("X11-1", "X11-2")
        self.outputs = [Output(first, 0, 0, 1920, 1080, 1), Output(second, 1920, 0, 2560, 1600, 2)]
        try:
            if backend == "x11":
                self.xserver = XServer(1920, 1080)
                self.session = self.xserver.session
                # wlroots looks up the atoms it uses without making them: on
                # a new server they must exist already, or its windows take
                # no close request.
                for name in ("WM_PROTOCOLS", "WM_DELETE_WINDOW", "_NET_WM_NAME", "UTF8_STRING"):
                    self.xserver.atom(name)
            else:
                self.session = Session(name="sway")
            self._start(first, second)
        except BaseException:
            self.stop()
            raise

    def _start(self, first, second):
        sway = require("sway")
        require("swaymsg", "sway")
        # Not in the session's folders, which are this user's alone.
        self.folder = tempfile.mkdtemp(prefix="vantrel-sway-", dir="/tmp")
        config = os.path.join(self.folder, "config")
        with open(config, "w") as out:
            out.write(self.CONFIG.format(first=first, second=second))
        command = [sway, "-c", config]
        if os.geteuid() == 0:
            nobody = pwd.getpwnam("nobody")
            os.chown(self.folder, nobody.pw_uid, nobody.pw_gid)
            os.chmod(config, 0o644)
            command = [require("setpriv", "util-linux"), f"--reuid={nobody.pw_uid}",
                       f"--regid={nobody.pw_gid}", "--clear-groups", "--", *command]
        env = self.session.env(XDG_RUNTIME_DIR=self.folder, HOME=self.folder,
                               WLR_RENDERER="pixman", WAYLAND_DISPLAY=None)
        if self.backend == "x11":
            env.update(WLR_BACKENDS="x11", WLR_X11_OUTPUTS="2", DISPLAY=self.xserver.name)
        else:
            env.update(WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1")
            env.pop("DISPLAY", None)
        self.log = open(os.path.join(self.session.folder, "sway.log"), "w+")
        self.process = subprocess.Popen(command, env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT)

        def sockets():
            if self.process.poll() is not None:
                raise TestFailure("sway ended:\n" + self.log_text())
            names = os.listdir(self.folder)
            display = [name for name in names
                       if name.startswith("wayland-") and not name.endswith(".lock")]
            ipc = [name for name in names if name.startswith("sway-ipc.")]
            return display and ipc and (display[0], ipc[0])
        display, ipc = wait_until(sockets, START_TIMEOUT, interval=0.05, what="sway's sockets")
        self.display = os.path.join(self.folder, display)
        self.ipc = os.path.join(self.folder, ipc)
        if self.backend == "headless":
            self.command("create_output")
        wait_until(self._laid_out, START_TIMEOUT, interval=0.1, what="sway's two outputs")
        # The program starts on the first output (Qt's first screen); sway
        # gives a new window the keyboard focus on the focused output only.
        self.command("focus", "output", first)
        # A keyboard that stays: each wtype brings its own and takes it away
        # when it ends, and a seat without a keyboard gives no window the
        # keyboard focus.
        self.keyboard = subprocess.Popen([require("wtype"), "-s", "86400000"], env=self.tool_env(),
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def _laid_out(self):
        found = {output["name"]: output for output in json.loads(
            self.command("-t", "get_outputs", "-r")) if output.get("active")}
        for output in self.outputs:
            got = found.get(output.name)
            if not got or got["scale"] != output.scale or got["rect"]["x"] != output.x:
                return False
            if (got["current_mode"]["width"], got["current_mode"]["height"]) != (
                    output.width, output.height):
                return False
        return True

    def log_text(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()[-4000:]

    def tool_env(self, **extra):
        return self.session.env(WAYLAND_DISPLAY=self.display, SWAYSOCK=self.ipc, DISPLAY=None,
                                **extra)

    def env(self, **extra):
        """The program's environment: a Wayland client of this sway only."""
        return self.session.env(WAYLAND_DISPLAY=self.display, QT_QPA_PLATFORM="wayland",
                                DISPLAY=None, **extra)

    def command(self, *arguments):
        return run_quietly([require("swaymsg", "sway"), *arguments], self.tool_env()).decode()

    def shot(self, output):
        return ppm_shot(run_quietly([require("grim"), "-t", "ppm", "-o", output.name, "-"],
                                    self.tool_env(), timeout=60))

    def keys(self, *names):
        for name in names:
            run_quietly([require("wtype"), "-k", name], self.tool_env())

    def move(self, direction):
        run_quietly([require("wtype"), "-M", "logo", "-M", "shift", "-k", direction,
                     "-m", "shift", "-m", "logo"], self.tool_env())

    def remove(self, output):
        """Closes the output's window on the X server: wlroots takes the
        output away, as when a projector's cable is pulled."""
        if self.backend != "x11":
            raise unittest.SkipTest("sway 1.7's headless back-end cannot take an output away")
        # wlroots names its windows nothing here; each has its output's size.
        def window():
            for child in self.xserver.root.query_tree().children:
                geometry = child.get_geometry()
                if (geometry.width, geometry.height) == (output.width, output.height):
                    return child
            return None
        window = wait_until(window, START_TIMEOUT, what=f"the X window of {output.name}")
        protocols = self.xserver.atom("WM_PROTOCOLS")
        event = protocol.event.ClientMessage(
            window=window, client_type=protocols,
            data=(32, [self.xserver.atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        window.send_event(event)
        self.xserver.display.sync()
        self.outputs = [kept for kept in self.outputs if kept is not output]

    def drawn_over(self, output):
        """Nothing: grim's shots leave the pointer out."""
        return ()

    def close_window(self):
        """The shell's close request (sway's `kill`)."""
        self.command('[app_id="org.vantrel.Vantrel"]', "kill")

    def click(self, output, x, y):
        """A click at device pixel (x, y) of the output, with sway's own
        pointer."""
        scale = output.scale
        self.command("seat", "seat0", "cursor", "set", str(output.x + x // scale),
                     str(output.y + y // scale))
        self.command("seat", "seat0", "cursor", "press", "button1")
        self.command("seat", "seat0", "cursor", "release", "button1")

    def stop(self):
        stop_process(self.keyboard)
        stop_process(self.process)
        if self.process:
            self.log.close()
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)
        if self.xserver:
            self.xserver.stop()
        elif getattr(self, "session", None):
            self.session.stop()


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


class NestedMutter:
    """mutter as a Wayland compositor nested in a private Xvfb, with two of
    its dummy monitors. It lays them out in physical pixels (as GNOME 43 does
    unless fractional scaling is switched on), so the Xvfb screen shows them
    pixel for pixel, side by side."""

    def __init__(self):
        self.outputs = [Output("LVDS1", 0, 0, 1920, 1080, 1),
                        Output("LVDS2", 1920, 0, 2560, 1600, 2)]
        self.process = None
        self.xserver = XServer(1920 + 2560, 1600)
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

    def log_text(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()[-4000:]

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

    def keys(self, *names):
        for name in names:
            self.press(name)

    def move(self, direction):
        self.press("Super_L", "Shift_L", direction)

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

    def close_window(self):
        """The shell's close request: Alt+F4."""
        self.press("Alt_L", "F4")

    def click(self, output, x, y):
        Input(self.xserver).click(output.x + x, output.y + y)

    def stop(self):
        stop_process(self.process)
        if self.process:
            self.log.close()
        self.xserver.stop()


class TwoOutputs(unittest.TestCase):
    shots = 0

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
        """Waits until the probe reports the window at the output's size,
        with the keyboard focus (on "Slit", where every paint leaves it)."""
        width, height = output.logical_size()

        def sized():
            state = program.current_state()
            return (state["w"], state["h"], state["focus"]) == (
                str(width), str(height), "SlitBox") and state
        try:
            wait_until(sized, SETTLE_TIMEOUT, interval=0.2, what=f"{what}: a window of "
                       f"{width}x{height} logical pixels on {output}, with the keyboard focus")
        except TestFailure as failure:
            raise TestFailure(f"{failure}; the probe reports {program.last_state}") from None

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
            self.keep(last[0], shell, output, what + " (wrong)")
            raise TestFailure(f"{failure}: {last[1]}") from None
        self.keep(last[0], shell, output, what)

    def keep(self, shot, shell, output, what):
        folder = os.environ.get("VANTREL_TEST_SHOTS")
        if folder and shot is not None:
            TwoOutputs.shots += 1
            name = "".join(c if c.isalnum() else "-" for c in what).strip("-")
            shot.save(os.path.join(folder, f"{TwoOutputs.shots:02d}-{self._testMethodName}-"
                                   f"{output.name}-{name}.png"))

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

    def assert_sized_with_values(self, shell, program, output, what, slit_first):
        """The window the output's size, as the probe reports it, in both
        views, values unchanged."""
        self.wait_sized(program, output, what)
        self.assert_values(program, slit_first, what)
        toggle_slit(shell, program, not slit_first, SETTLE_TIMEOUT)
        self.wait_sized(program, output, what)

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
        # What mutter shows after it took a monitor away is not the window's
        # doing: mutter 43 nested fails its own assertions on the monitor
        # gone, and now and then leaves its picture stale or places the
        # window for a size it had already replaced. The window itself must
        # take the remaining output's size, keep its values and answer keys.
        self.assert_sized_with_values(shell, program, first, "its output removed", slit)
        shell.close_window()
        assert_ends_cleanly(self, program)


if __name__ == "__main__":
    run_tests(sys.modules[__name__], (("--probe", True),))
