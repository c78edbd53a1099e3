"""GNOME Shell as a test starts it: headless on Wayland with virtual
monitors, or on a private X server, in a session of its own.

GNOME Shell 43 wants a system bus (a private dbus-daemon serves), reads its
settings through GSettings (a key file of the session's own: no animations,
no notification banners, no welcome tour) and shows the overview as it
starts (hidden once it has started). A small extension of the test's own
puts it in unsafe mode, in which its D-Bus interface evaluates script and
takes screenshots for any caller: the test reads the pixels, asks where the
windows are and gives it input through a virtual keyboard and pointer of
GNOME's own input stack, as real devices would."""

import json
import os
import subprocess
import tempfile

from xharness.pixels import png_shot
from xharness.screens import Output
from xharness.session import BUS_CONFIG, Session
from xharness.shell import Shell
from xharness.tools import BusClient, gio, require
from xharness.wait import TestFailure, stop_process, wait_until
from xharness.xlib import XK
from xharness.xserver import XServer


START_TIMEOUT = 60
EXTENSION = "vantrel-test@vantrel.invalid"
SETTINGS = f"""[org/gnome/desktop/interface]
enable-animations=false
[org/gnome/desktop/notifications]
show-banners=false
[org/gnome/shell]
enabled-extensions=['{EXTENSION}']
welcome-dialog-last-shown-version='99'
"""
EXTENSION_SCRIPT = """function init() {}
function enable() { global.context.unsafe_mode = true; }
function disable() {}
"""
# GNOME Shell 45 and later (Debian 13's 48) load an extension as a module.
EXTENSION_MODULE = """export default class VantrelTests {
    enable() { global.context.unsafe_mode = true; }
    disable() {}
}
"""
MONITORS = ("(uua(iiduba(ssa{sv}))a{sv})")




class SystemBus:
    """A private system bus, which GNOME Shell insists on."""

    def __init__(self, session):
        self.socket = os.path.join(session.folder, "system_bus_socket")
        config = os.path.join(session.folder, "system-bus.conf")
        with open(config, "w") as out:
            out.write(BUS_CONFIG.format(type="system", listen=f"unix:path={self.socket}"))
        self.process = subprocess.Popen(
            [require("dbus-daemon", "dbus-daemon"), "--config-file", config, "--nofork"],
            env=session.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: self.process.poll() is not None or os.path.exists(self.socket),
                   START_TIMEOUT, interval=0.02, what="the system bus")
        if self.process.poll() is not None:
            raise TestFailure("the private system bus did not start")
        self.address = f"unix:path={self.socket}"

    def stop(self):
        stop_process(self.process)


class GnomeShell(Shell):
    """GNOME Shell with its own monitors. On Wayland: headless, one virtual
    monitor per output, laid out side by side in physical pixels (GNOME 43's
    default) at their scales, `primary` the primary one, the pointer in the
    middle of `pointer`. On X11: on the given XServer, as its window
    manager."""

    def __init__(self, outputs=((1920, 1080, 1),), primary=0, pointer=0, xserver=None,
                 x11=False):
        super().__init__()
        # On X11 without a server given: a private Xvfb of the first
        # output's size, ended with the shell.
        if x11 and xserver is None:
            width, height, _ = outputs[0]
            xserver = XServer(width, height)
            self.hosting.callback(xserver.stop)
        self.xserver = xserver
        if xserver:
            self.session = xserver.session
        else:
            self.session = Session(name="gnome")
            self.hosting.callback(self.session.stop)
        self.bus = None
        self.name = "GNOME Shell on " + ("X11" if xserver else "Wayland")
        try:
            self._start(outputs, primary, pointer)
        except BaseException:
            self.stop()
            raise

    def _start(self, outputs, primary, pointer):
        config = self.session.path("XDG_CONFIG_HOME")
        os.makedirs(os.path.join(config, "glib-2.0", "settings"), exist_ok=True)
        with open(os.path.join(config, "glib-2.0", "settings", "keyfile"), "w") as out:
            out.write(SETTINGS)
        extension = os.path.join(self.session.path("XDG_DATA_HOME"), "gnome-shell",
                                 "extensions", EXTENSION)
        os.makedirs(extension, exist_ok=True)
        version = subprocess.run([require("gnome-shell"), "--version"], capture_output=True,
                                 text=True, timeout=30).stdout.split()[-1].split(".")[0]
        with open(os.path.join(extension, "metadata.json"), "w") as out:
            json.dump({"uuid": EXTENSION, "name": "Vantrel tests",
                       "description": "Lets the tests of Vantrel read the screen.",
                       "shell-version": [version]}, out)
        with open(os.path.join(extension, "extension.js"), "w") as out:
            out.write(EXTENSION_SCRIPT if int(version) < 45 else EXTENSION_MODULE)
        self.system_bus = SystemBus(self.session)
        self.hosting.callback(self.system_bus.stop)
        self.socket = f"vantrel-gnome-{os.getpid()}"
        command = [require("gnome-shell"), "--sm-disable" if self.xserver else "--no-x11"]
        if self.xserver:
            command += ["--x11", "--replace"]
        else:
            command += ["--headless", "--wayland", "--wayland-display", self.socket]
            for width, height, _ in outputs:
                command += ["--virtual-monitor", f"{width}x{height}"]
        env = self.session.env(GSETTINGS_BACKEND="keyfile",
                               DBUS_SYSTEM_BUS_ADDRESS=self.system_bus.address,
                               XDG_SESSION_TYPE="x11" if self.xserver else "wayland",
                               XDG_CURRENT_DESKTOP="GNOME", WAYLAND_DISPLAY=None,
                               DISPLAY=self.xserver.name if self.xserver else None)
        self.log = tempfile.TemporaryFile(mode="w+", dir=self.session.folder)
        self.process = subprocess.Popen(command, env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        self.bus = BusClient(self.session.variables["DBUS_SESSION_BUS_ADDRESS"])

        def running():
            if self.process.poll() is not None:
                raise TestFailure(f"gnome-shell ended ({self.process.returncode}):\n"
                                  + self.log_text())
            try:
                return self.eval("!Main.layoutManager._startingUp")
            except Exception:
                return False
        try:
            wait_until(running, START_TIMEOUT, interval=0.2, what="GNOME Shell to start")
        except TestFailure as failure:
            raise TestFailure(f"{failure}:\n{self.log_text()}") from None
        self.eval("Main.overview.hide(); true")
        wait_until(lambda: self.eval("!Main.overview.visible"), START_TIMEOUT, interval=0.1,
                   what="the overview to go")
        self.eval("const seat = imports.gi.Clutter.get_default_backend().get_default_seat();"
                  "const types = imports.gi.Clutter.InputDeviceType;"
                  "global.vantrelKeyboard = seat.create_virtual_device(types.KEYBOARD_DEVICE);"
                  "global.vantrelPointer = seat.create_virtual_device(types.POINTER_DEVICE); true")
        if self.xserver:
            self.outputs = [Output("screen", 0, 0, self.xserver.width, self.xserver.height)]
        else:
            self._lay_out(outputs, primary)
            target = self.outputs[pointer]
            self.pointer_to(target, target.width // 2, target.height // 2)

    # --- its D-Bus interfaces --------------------------------------------------

    def call(self, name, path, interface, method, arguments=None, timeout=20):
        return self.bus.call(name, path, interface, method, arguments, timeout)

    def eval(self, script):
        """Runs script in the shell and returns its value (as JSON goes)."""
        _, GLib = gio()
        ok, value = self.call("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "Eval",
                              GLib.Variant("(s)", (script,)))
        if not ok:
            raise TestFailure(f"GNOME Shell could not run {script!r}: {value}")
        return json.loads(value) if value else None

    def display_config(self, method, arguments=None):
        return self.call("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
                         "org.gnome.Mutter.DisplayConfig", method, arguments)

    def _apply(self, layout):
        """Switches on the monitors in `layout`, [(Output, primary)], and only
        those, as GNOME's display settings do."""
        _, GLib = gio()
        serial, monitors, _, _ = self.display_config("GetCurrentState")
        configs = []
        for output, primary in layout:
            modes = next(modes for (connector, *_), modes, _ in monitors
                         if connector == output.name)
            mode = next(mode[0] for mode in modes if (mode[1], mode[2]) == (output.width,
                                                                            output.height))
            configs.append((output.x, output.y, float(output.scale), 0, primary,
                            [(output.name, mode, {})]))
        self.display_config("ApplyMonitorsConfig", GLib.Variant(MONITORS,
                                                                (serial, 1, configs, {})))

    def _lay_out(self, sizes, primary):
        _, monitors, _, _ = self.display_config("GetCurrentState")
        free = {connector: (modes[0][1], modes[0][2]) for (connector, *_), modes, _ in monitors}
        self.outputs, x = [], 0
        for width, height, scale in sizes:
            name = next(name for name, size in sorted(free.items()) if size == (width, height))
            del free[name]
            self.outputs.append(Output(name, x, 0, width, height, scale))
            x += width
        self._apply([(output, index == primary) for index, output in enumerate(self.outputs)])
        wait_until(self._laid_out, START_TIMEOUT, interval=0.1, what="the monitors' layout")

    def _laid_out(self):
        _, _, logical, _ = self.display_config("GetCurrentState")
        found = sorted((x, y, scale) for x, y, scale, *_ in logical)
        return found == sorted((o.x, o.y, float(o.scale)) for o in self.outputs)

    # --- what a test does with it ---------------------------------------------

    def env(self, **extra):
        """The environment of a program under this shell."""
        if self.xserver:
            return self.xserver.env(**extra)
        return self.session.env(WAYLAND_DISPLAY=self.socket, QT_QPA_PLATFORM="wayland",
                                DISPLAY=None, **extra)

    def windows(self):
        """The shell's windows: title, monitor, frame rectangle, full screen."""
        return self.eval("global.get_window_actors().map(actor => {"
                         " const w = actor.meta_window; const r = w.get_frame_rect();"
                         " return [w.get_title(), w.get_monitor(), r.x, r.y, r.width, r.height,"
                         " w.is_fullscreen()]; })")

    def shot(self, output):
        """The output's device pixels, as GNOME Shell draws them."""
        _, GLib = gio()
        # The shell takes the area in units of its own scale, the primary
        # monitor's; GNOME Shell 48 (Debian 13) lays its monitors out in
        # logical pixels, an output's position among them and its size at
        # its own scale.
        _, _, _, properties = self.display_config("GetCurrentState")
        if properties.get("layout-mode") == 1:  # logical
            x, y, width, height = output.rect
            area = (x, y, round(width / output.scale), round(height / output.scale))
        else:
            scale = self.eval(
                "imports.gi.St.ThemeContext.get_for_stage(global.stage).scale_factor")
            area = tuple(value // scale for value in output.rect)
        with tempfile.TemporaryDirectory(dir=self.session.folder) as folder:
            path = os.path.join(folder, "shot.png")
            ok, _ = self.call("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                              "org.gnome.Shell.Screenshot", "ScreenshotArea",
                              GLib.Variant("(iiiibs)", (*area, False, path)), 60)
            if not ok:
                raise TestFailure(f"GNOME Shell took no screenshot of {output}")
            with open(path, "rb") as shot:
                return png_shot(shot.read())

    def _keyval(self, name):
        keyval = XK.string_to_keysym(name)
        if not keyval:
            raise TestFailure(f"no key named {name}")
        return keyval

    def press(self, *chord):
        """Presses the keys together and lets them go, through GNOME's own
        virtual keyboard."""
        keyvals = [self._keyval(name) for name in chord]
        script = ["const t = imports.gi.GLib.get_monotonic_time();",
                  "const k = global.vantrelKeyboard; const S = imports.gi.Clutter.KeyState;"]
        script += [f"k.notify_keyval(t, {keyval}, S.PRESSED);" for keyval in keyvals]
        script += [f"k.notify_keyval(t, {keyval}, S.RELEASED);" for keyval in reversed(keyvals)]
        self.eval("".join(script) + "true")

    def pointer_to(self, output, x, y):
        self.eval("global.vantrelPointer.notify_absolute_motion("
                  f"imports.gi.GLib.get_monotonic_time(), {output.x + x}, {output.y + y}); true")

    def click(self, output, x, y):
        """A click at device pixel (x, y) of the output."""
        self.pointer_to(output, x, y)
        self.eval("const p = global.vantrelPointer; const t = imports.gi.GLib.get_monotonic_time();"
                  "p.notify_button(t, imports.gi.Clutter.BUTTON_PRIMARY, imports.gi.Clutter.ButtonState.PRESSED);"
                  "p.notify_button(t, imports.gi.Clutter.BUTTON_PRIMARY, imports.gi.Clutter.ButtonState.RELEASED); true")

    def remove(self, output):
        """Switches the output off, as GNOME's display settings do when a
        projector goes: the primary role passes to the first one left."""
        kept = [other for other in self.outputs if other is not output]
        self._apply([(other, index == 0) for index, other in enumerate(kept)])
        self.outputs = kept
        wait_until(self._laid_out, START_TIMEOUT, interval=0.1, what=f"{output} to go")

    def resize(self, width, height):
        """On X11: the screen takes another size, as when another resolution
        is chosen or a projector is mirrored."""
        self.xserver.set_size(width, height)
        self.outputs = [Output("screen", 0, 0, width, height)]
        wait_until(lambda: self.eval("Main.layoutManager.monitors.map(m => [m.width, m.height])")
                   == [[width, height]], START_TIMEOUT, interval=0.1,
                   what=f"GNOME Shell to take the screen at {width}x{height}")

    def _stop_clients(self):
        if self.bus:
            self.bus.close()
            self.bus = None
