"""KDE Plasma's KWin as a test starts it: on Wayland with outputs of the
test's own, or as the window manager of a private X server, each with
plasmashell's default panel, in a session of its own. Plasma 5.27 (Debian
12) and Plasma 6 (Debian 13) alike: what differs between them is in
`Release`.

KWin 5.27's virtual back-end makes every output the same size, so on
Wayland KWin runs on its nested X11 back-end instead, in a private Xvfb
(headless all the same): one X window per output, which KWin follows as
the window is resized to the output's size in device pixels. Scales,
positions and the primary output are then set through KWin's own output
management (kscreen-doctor), as Plasma's display settings do. Those
windows hold exactly what KWin presents on each output, so their pixels
are the shots; and KWin reads its input from them, so keys and clicks go
in through the X test extension as real key presses of a real seat.
KWin's window list is read with a KWin script, run over D-Bus.

plasmashell wants kactivitymanagerd, which the session's bus does not
start: the test starts it."""

import json
import os
import shutil
import subprocess
import uuid

from xharness.pixels import Shot
from xharness.screens import Output
from xharness.session import Session
from xharness.shell import Shell
from xharness.tools import BusClient, MissingTool, gio, require
from xharness.wait import TestFailure, stop_process, wait_until
from xharness.xlib import X, randr
from xharness.xserver import Input, XServer


START_TIMEOUT = 60
LIBEXEC = "/usr/lib/x86_64-linux-gnu/libexec"
ACTIVITY_MANAGER = f"{LIBEXEC}/kactivitymanagerd"
HOST_TITLE = "KDE Wayland Compositor"


class Release:
    """What differs between the Plasma releases the tests run on: Plasma
    5.27's tools are built on Qt 5 and KDE Frameworks 5, Plasma 6's on Qt 6
    and Frameworks 6, with other names and packages."""

    def __init__(self):
        self.six = os.path.exists(f"{LIBEXEC}/kglobalacceld")
        self.version = "6" if self.six else "5"
        # The global shortcut service, which KWin on Wayland holds itself.
        self.shortcuts = ((f"{LIBEXEC}/kglobalacceld", "kglobalacceld") if self.six
                          else ("kglobalaccel5", "libkf5globalaccel-bin"))
        self.screen_doctor = "libkscreen-bin" if self.six else "libkf5screen-bin"
        # Where a loaded script's object lies on KWin's bus.
        self.script_path = ((lambda number: f"/Scripting/Script{number}") if self.six
                            else (lambda number: f"/{number}"))
        # The Wayland platform plasmashell and kscreen-doctor need: Qt 5's
        # for Plasma 5 (Qt 6's is the program's own, always there).
        self.wayland_platform = (
            None if self.six else
            ("/usr/lib/x86_64-linux-gnu/qt5/plugins/platforms/libqwayland-generic.so",
             "qtwayland5"))


RELEASE = Release()

# No animations (a fade would be caught in a shot), no screen locker, and the
# keys KWin ships with, written out so that nothing else can change them.
KDEGLOBALS = """[KDE]
AnimationDurationFactor=0
"""
KWINRC = """[Plugins]
kscreenEnabled=false
[Compositing]
AnimationSpeed=0
"""
KSCREENLOCKERRC = """[Daemon]
Autolock=false
LockOnResume=false
"""
SHORTCUTS = """[kwin]
Window to Next Screen=Meta+Shift+Right,Meta+Shift+Right,Move Window to Next Screen
Window to Previous Screen=Meta+Shift+Left,Meta+Shift+Left,Move Window to Previous Screen
Window Close=Alt+F4,Alt+F4,Close Window
"""

# KWin's windows as the tests see them: title, class, dock (the panel),
# desktop, frame rectangle in logical pixels, output index, full screen,
# active. KWin 6 lists windows and outputs as objects, 5.27 as clients and
# screen numbers.
WINDOWS_SCRIPT = """var found = [];
var list = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < list.length; i++) {
    var w = list[i]; var r = w.frameGeometry;
    var screen = w.output ? workspace.screens.indexOf(w.output) : w.screen;
    found.push([w.caption, String(w.resourceClass), w.dock, w.desktopWindow,
                r.x, r.y, r.width, r.height, screen, w.fullScreen, w.active]);
}
found"""

# KWin 6's active output, by name.
ACTIVE_OUTPUT_SCRIPT = "workspace.activeScreen.name"

# KWin's screens (X11): their rectangles, in pixels.
SCREENS_SCRIPT = """var found = [];
var screens = workspace.screens ? workspace.screens : [];
var count = workspace.screens ? screens.length : workspace.numScreens;
for (var i = 0; i < count; i++) {
    var r = workspace.screens ? screens[i].geometry
                              : workspace.clientArea(KWin.ScreenArea, i, 0);
    found.push([r.x, r.y, r.width, r.height]);
}
found"""




def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "w") as out:
        out.write(text)


class Log:
    """A process's output, in a file of the session."""

    def __init__(self, session, name):
        self.path = os.path.join(session.folder, name)
        self.file = open(self.path, "w+")

    def text(self, tail=4000):
        with open(self.path, errors="replace") as log:
            return log.read()[-tail:]

    def close(self):
        self.file.close()


class Plasma(Shell):
    """What KWin and plasmashell share on either platform: KWin's D-Bus
    interfaces, its scripts, the panel, and keys and clicks through the X
    test extension of the X server KWin reads its input from."""

    panel = activities = shortcuts = bus = panel_log = None
    host = None

    def _configure(self):
        config = self.session.path("XDG_CONFIG_HOME")
        write(config, "kdeglobals", KDEGLOBALS)
        write(config, "kwinrc", KWINRC)
        write(config, "kscreenlockerrc", KSCREENLOCKERRC)
        write(config, "kglobalshortcutsrc", SHORTCUTS)

    def _desktop_env(self, **extra):
        return self.session.env(**{"XDG_CURRENT_DESKTOP": "KDE", "KDE_FULL_SESSION": "true",
                                   "KDE_SESSION_VERSION": RELEASE.version, **extra})

    def _connect_bus(self):
        self.bus = BusClient(self.session.variables["DBUS_SESSION_BUS_ADDRESS"])

    def _check_running(self):
        if self.process.poll() is not None:
            raise TestFailure(f"{self.name} ended ({self.process.returncode}):\n"
                              + self.log.text())

    def _owned(self, name, process):
        """Whether the name has an owner on the session bus; fails once the
        process that should own it has ended."""
        _, GLib = gio()
        if process.poll() is not None:
            raise TestFailure(f"{os.path.basename(process.args[0])} ended ({process.returncode})")
        return self.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                         "NameHasOwner", GLib.Variant("(s)", (name,)))[0]

    def _kwin_on_bus(self):
        self._check_running()
        try:
            if not self._owned("org.kde.KWin", self.process):
                return False
            # The scripting object is the last KWin puts on the bus.
            self.call("org.kde.KWin", "/Scripting", "org.freedesktop.DBus.Introspectable",
                      "Introspect")
            return True
        except Exception:
            return False

    def _shortcuts_ready(self):
        """Whether KWin has given the global shortcut service the keys the
        tests press."""
        self._check_running()
        try:
            names, = self.call("org.kde.kglobalaccel", "/component/kwin",
                               "org.kde.kglobalaccel.Component", "shortcutNames")
        except Exception:
            return False
        return {"Window Close", "Window to Next Screen", "Window to Previous Screen"} <= set(names)

    def _wait_started(self):
        wait_until(self._kwin_on_bus, START_TIMEOUT, interval=0.1, what="KWin to start")
        wait_until(self._shortcuts_ready, START_TIMEOUT, interval=0.1,
                   what="KWin's global shortcuts")

    def call(self, name, path, interface, method, arguments=None, timeout=20):
        return self.bus.call(name, path, interface, method, arguments, timeout)

    def script(self, body):
        """Runs a KWin script whose last statement is an expression and
        returns that expression's value (as JSON goes). KWin prints what a
        script prints to its log, marked here to be found."""
        _, GLib = gio()
        marker = uuid.uuid4().hex
        name = f"vantrel-{marker}"
        lines = body.rstrip().rstrip(";").rsplit("\n", 1)
        last = lines[-1]
        prefix = lines[0] + "\n" if len(lines) > 1 else ""
        path = os.path.join(self.session.folder, name + ".js")
        with open(path, "w") as out:
            out.write(f"{prefix}print('{marker} ' + JSON.stringify({last}));\n")
        try:
            number, = self.call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting",
                                "loadScript", GLib.Variant("(ss)", (path, name)))
            if number < 0:
                raise TestFailure(f"KWin did not load the script {body!r}")
            self.call("org.kde.KWin", RELEASE.script_path(number), "org.kde.kwin.Script", "run")

            def printed():
                self._check_running()
                return next((line.split(marker + " ", 1)[1] for line in
                             self.log.text(tail=200000).splitlines() if marker + " " in line),
                            None)
            return json.loads(wait_until(printed, START_TIMEOUT, interval=0.05,
                                         what="a KWin script's answer"))
        finally:
            try:
                self.call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "unloadScript",
                          GLib.Variant("(s)", (name,)))
            except Exception:
                pass
            os.remove(path)

    def windows(self):
        """KWin's windows: title, class, dock, desktop, x, y, width, height
        (logical pixels), output index, full screen, active."""
        return self.script(WINDOWS_SCRIPT)

    def _start_panel(self, env):
        """kactivitymanagerd and plasmashell with its default panel (on the
        primary output); waits until the panel shows."""
        self.activities = subprocess.Popen([require(ACTIVITY_MANAGER, "kactivitymanagerd")],
                                           env=env, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)
        wait_until(lambda: self._owned("org.kde.ActivityManager", self.activities),
                   START_TIMEOUT, interval=0.05, what="kactivitymanagerd")
        self.panel_log = Log(self.session, "plasmashell.log")
        self.panel = subprocess.Popen([require("plasmashell", "plasma-workspace")], env=env,
                                      stdout=self.panel_log.file, stderr=subprocess.STDOUT)

        def shown():
            if self.panel.poll() is not None:
                raise TestFailure(f"plasmashell ended ({self.panel.returncode}):\n"
                                  + self.panel_log.text())
            windows = self.windows()
            docks = [window for window in windows if window[2]]
            # Its desktops too, one per output, one of them activated: the
            # session as it is when a user starts a program.
            desktops = [window for window in windows if window[3]]
            return (docks and all(self._painted(*window[4:8]) for window in docks)
                    and len(desktops) == len(self.outputs)
                    and any(window[10] for window in windows))
        try:
            wait_until(shown, START_TIMEOUT, interval=0.3, what="plasmashell's panel and desktops")
        except TestFailure as failure:
            raise TestFailure(f"{failure}:\n{self.panel_log.text()}") from None

    def _painted(self, x, y, width, height):
        """Whether the logical rectangle shows more than one colour along
        its middle row (a panel drawn, not yet blank)."""
        for output in self.outputs:
            if output.x <= x < output.x + output.logical_size()[0] and \
                    output.y <= y < output.y + output.logical_size()[1]:
                left, top = self._host_point(output, round((x - output.x) * output.scale),
                                             round((y - output.y + height // 2) * output.scale))
                row = self.host.pixels(left, top, round(width * output.scale), 1)
                return len({row.at(left + i, top) for i in range(row.width)}) > 1
        return False

    # --- input, through the X test extension ----------------------------------

    def _focus_host(self):
        """Where the keys go: on Wayland, one of KWin's windows on the host."""

    def press(self, *chord):
        """Presses the keys together (X keysym names) and lets them go."""
        keyboard = Input(self.host)
        for name in chord:
            if not keyboard.keycode(name):
                raise TestFailure(f"no key named {name}")
        self._focus_host()
        for name in chord:
            keyboard.key(name, True)
        for name in reversed(chord):
            keyboard.key(name, False)
        keyboard.sync()

    def pointer_to(self, output, x, y):
        Input(self.host).move(*self._host_point(output, x, y), sync=True)

    def click(self, output, x, y):
        """A click at device pixel (x, y) of the output."""
        pointer = Input(self.host)
        self._focus_host()
        pointer.move(*self._host_point(output, x, y))
        pointer.button(True)
        pointer.button(False)
        pointer.sync()

    def _stop_clients(self):
        stop_process(self.panel)
        stop_process(self.activities)
        if self.panel_log:
            self.panel_log.close()
        if self.bus:
            self.bus.close()
            self.bus = None


class KWinWayland(Plasma):
    """kwin_wayland with one output per (width, height, scale), in device
    pixels, laid out side by side from left to right in logical pixels (as
    Plasma's display settings place them), `primary` the primary one, the
    pointer in the middle of output `pointer`; with `panel`, plasmashell's
    default panel on the primary output."""

    def __init__(self, outputs=((1920, 1080, 1), (2560, 1600, 2)), primary=0, pointer=0,
                 panel=True):
        super().__init__()
        self.name = "KWin on Wayland"
        self.session = Session(name="kwin")
        self.hosting.callback(self.session.stop)
        self.outputs = []
        self._hosts = {}
        try:
            self._start(outputs, primary, pointer, panel)
        except BaseException:
            self.stop()
            raise

    def _start(self, sizes, primary, pointer, panel):
        if RELEASE.wayland_platform and not os.path.exists(RELEASE.wayland_platform[0]):
            raise MissingTool("Qt 5's Wayland platform is missing: install the Debian package "
                              f"{RELEASE.wayland_platform[1]} (scripts/test installs it)")
        self._configure()
        # The host's screen holds the outputs' windows side by side, none
        # over another (a window covered would lose its pixels).
        self.host = XServer(sum(width for width, _, _ in sizes),
                            max(height for _, height, _ in sizes), session=self.session)
        self.hosting.callback(self.host.stop)
        # As root kwin_wayland will not start with the file capability it is
        # installed with (CAP_SYS_RESOURCE, for real-time scheduling): a copy
        # has none.
        kwin = os.path.join(self.session.folder, "kwin_wayland")
        shutil.copyfile(require("kwin_wayland", "kwin-wayland"), kwin)
        os.chmod(kwin, 0o700)
        self.socket = f"vantrel-kwin-{uuid.uuid4().hex[:8]}"
        width, height, _ = sizes[0]
        command = [kwin, "--x11-display", self.host.name, "--socket", self.socket,
                   "--width", str(width), "--height", str(height),
                   "--output-count", str(len(sizes)), "--no-lockscreen"]
        env = self._desktop_env(KWIN_WAYLAND_NO_PERMISSION_CHECKS="1",
                                XDG_SESSION_TYPE="wayland", WAYLAND_DISPLAY=None,
                                DISPLAY=None)
        self.log = Log(self.session, "kwin.log")
        self.process = subprocess.Popen(command, env=env, stdout=self.log.file,
                                        stderr=subprocess.STDOUT)
        self._connect_bus()
        try:
            self._wait_started()
            windows = wait_until(lambda: self._check_running() or self._host_windows(len(sizes)),
                                 START_TIMEOUT, interval=0.05, what="KWin's output windows")
        except TestFailure as failure:
            raise TestFailure(f"{failure}:\n{self.log.text()}") from None
        self._lay_out(sizes, windows, primary)
        if panel:
            self._start_panel(self.env(QT_QPA_PLATFORM="wayland"))
        # The pointer last, as a user's moves last before starting a program:
        # KWin puts new windows on its active output, which KWin 6 takes from
        # a window activated (plasmashell activates its desktop on the first
        # output as it starts) until the pointer moves.
        at = self.outputs[pointer]
        self.pointer_to(at, at.width // 2, at.height // 2)
        if RELEASE.six:
            wait_until(lambda: self.script(ACTIVE_OUTPUT_SCRIPT) == at.name, START_TIMEOUT,
                       interval=0.1, what=f"{at} to be KWin's active output")

    def _host_windows(self, count):
        """KWin's windows on the host, one per output, in the order it made
        them (the outputs' order)."""
        found = []
        for window in self.host.root.query_tree().children:
            if self.host.window_title(window.id).startswith(HOST_TITLE):
                found.append(window)
        return len(found) == count and sorted(found, key=lambda window: window.id)

    def _lay_out(self, sizes, windows, primary):
        host_x = x = 0
        for index, ((width, height, scale), window) in enumerate(zip(sizes, windows)):
            output = Output(f"X11-{index}", x, 0, width, height, scale)
            self.outputs.append(output)
            self._hosts[output.name] = (window, host_x)
            window.configure(x=host_x, y=0, width=width, height=height)
            host_x += width
            x += output.logical_size()[0]
        self.host.display.sync()
        wait_until(lambda: self._check_running() or self._sizes_are(), START_TIMEOUT,
                   interval=0.1, what="KWin's outputs to take their sizes")
        settings = []
        for output in self.outputs:
            settings += [f"output.{output.name}.scale.{output.scale:g}",
                         f"output.{output.name}.position.{output.x},{output.y}"]
        settings.append(f"output.{self.outputs[primary].name}.primary")
        self.doctor(*settings)
        self.primary = self.outputs[primary]
        wait_until(self._laid_out, START_TIMEOUT, interval=0.1, what="KWin's output layout")

    def doctor(self, *arguments):
        """kscreen-doctor's answer, as JSON with -j."""
        result = subprocess.run([require("kscreen-doctor", RELEASE.screen_doctor), *arguments],
                                env=self.env(QT_QPA_PLATFORM="wayland"),
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
        if result.returncode != 0:
            raise TestFailure(f"kscreen-doctor {' '.join(arguments)} failed "
                              f"({result.returncode}): {result.stderr.decode(errors='replace')}")
        return result.stdout.decode(errors="replace")

    def current(self):
        """KWin's enabled outputs by name, as kscreen-doctor reports them."""
        config = json.loads(self.doctor("-j"))
        return {output["name"]: output for output in config["outputs"] if output["enabled"]}

    def _sizes_are(self):
        found = self.current()
        return all(output.name in found and (found[output.name]["size"]["width"],
                                             found[output.name]["size"]["height"]) ==
                   (output.width, output.height) for output in self.outputs)

    def _laid_out(self, positions=True):
        """KWin's enabled outputs by name once they are self.outputs, at
        their positions (or any), sizes and scales, with the primary one
        first."""
        self._check_running()
        found = self.current()
        if set(found) != {output.name for output in self.outputs}:
            return False
        for output in self.outputs:
            got = found[output.name]
            if (positions and (got["pos"]["x"], got["pos"]["y"]) != (output.x, output.y)
                    or got["scale"] != output.scale
                    or (got["size"]["width"], got["size"]["height"]) != (output.width,
                                                                         output.height)):
                return False
        return found[self.primary.name]["priority"] == 1 and found

    def _host_point(self, output, x, y):
        return self._hosts[output.name][1] + x, y

    def _focus_host(self):
        # KWin reads the keys of its windows on the host; the server sends
        # them to the window with the focus.
        window = self._hosts[self.outputs[0].name][0]
        self.host.display.set_input_focus(window, X.RevertToPointerRoot, X.CurrentTime)

    # --- what a test does with it ---------------------------------------------

    def env(self, **extra):
        """The environment of a program under this shell."""
        return self._desktop_env(**{"WAYLAND_DISPLAY": self.socket, "QT_QPA_PLATFORM": "wayland",
                                    "XDG_SESSION_TYPE": "wayland", "DISPLAY": None, **extra})

    def shot(self, output):
        """The output's device pixels, as KWin presents them."""
        window, host_x = self._hosts[output.name]
        frame = self.host.pixels(host_x, 0, output.width, output.height)
        return Shot(bytes(frame.data), output.width, output.height, 4, (2, 1, 0))

    def remove(self, output):
        """Switches the output off, as Plasma's display settings do when a
        projector goes: the primary role passes to the first one left."""
        kept = [other for other in self.outputs if other is not output]
        settings = [f"output.{output.name}.disable"]
        if output is self.primary:
            settings.append(f"output.{kept[0].name}.primary")
            self.primary = kept[0]
        self.doctor(*settings)
        self.outputs = kept
        # KWin closes the gap an output leaves: the others' positions are
        # KWin's to choose, and read back.
        found = wait_until(lambda: self._laid_out(positions=False), START_TIMEOUT,
                           interval=0.1, what=f"{output} to go")
        for other in kept:
            other.x, other.y = found[other.name]["pos"]["x"], found[other.name]["pos"]["y"]



class KWinX11(Plasma):
    """kwin_x11 as the window manager of the given XServer, with
    plasmashell's default panel; one output for the whole screen, or the
    server's RandR monitors where it has them."""

    def __init__(self, xserver=None, panel=True, size=(1920, 1080)):
        super().__init__()
        self.name = "KWin on X11"
        # Without a server given: a private Xvfb of that size, ended with
        # the window manager.
        if xserver is None:
            xserver = XServer(*size)
            self.hosting.callback(xserver.stop)
        self.xserver = self.host = xserver
        self.session = xserver.session
        self.outputs = []
        try:
            self._start(panel)
        except BaseException:
            self.stop()
            raise

    def _start(self, panel):
        self._configure()
        env = self._desktop_env(XDG_SESSION_TYPE="x11", DISPLAY=self.xserver.name,
                                WAYLAND_DISPLAY=None)
        self._connect_bus()
        # On X11 the global shortcuts are a service of their own (on Wayland
        # KWin holds them), which the session's bus does not start.
        self.shortcuts = subprocess.Popen([require(*RELEASE.shortcuts)],
                                          env=self._desktop_env(DISPLAY=self.xserver.name,
                                                                QT_QPA_PLATFORM="xcb"),
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.hosting.callback(stop_process, self.shortcuts)
        wait_until(lambda: self._owned("org.kde.kglobalaccel", self.shortcuts), START_TIMEOUT,
                   interval=0.05, what="the global shortcut service")
        self.log = Log(self.session, "kwin_x11.log")
        self.process = subprocess.Popen([require("kwin_x11", "kwin-x11"), "--replace"], env=env,
                                        stdout=self.log.file, stderr=subprocess.STDOUT)
        try:
            self._wait_started()
            wait_until(lambda: self._check_running() or self._announced(), START_TIMEOUT,
                       interval=0.05, what="KWin to announce itself")
        except TestFailure as failure:
            raise TestFailure(f"{failure}:\n{self.log.text()}") from None
        self.outputs = self._screens()
        first = self.outputs[0]
        self.pointer_to(first, first.width // 2, first.height // 2)
        if panel:
            self._start_panel(self.env(QT_QPA_PLATFORM="xcb"))

    def _announced(self):
        """KWin names itself on the window manager's check window (which
        until then may be that of a window manager it replaces)."""
        check = self.xserver.atom("_NET_SUPPORTING_WM_CHECK")
        value = self.xserver.root.get_full_property(check, X.AnyPropertyType)
        return bool(value and value.value) and self.xserver.window_title(value.value[0]) == "KWin"

    def _screens(self):
        """KWin's screens, named as the server's RandR monitors of the same
        rectangle (xrandr --setmonitor), or "screen": KWin 5.27 lays out
        RandR's CRTCs, not its monitors, so on Xvfb it has one screen
        whatever the monitors are."""
        monitors = {}
        try:
            for monitor in randr.get_monitors(self.xserver.root, True).monitors:
                rect = (monitor.x, monitor.y, monitor.width_in_pixels, monitor.height_in_pixels)
                monitors[rect] = self.xserver.display.get_atom_name(monitor.name)
        except Exception:
            pass
        rects = self.script(SCREENS_SCRIPT)
        names = ["screen"] if len(rects) == 1 else [f"screen{i}" for i in range(len(rects))]
        return [Output(monitors.get(tuple(rect), name), *rect)
                for rect, name in zip(rects, names)]

    def _host_point(self, output, x, y):
        return output.x + x, output.y + y

    def resize(self, width, height):
        """The screen takes another size, as when another resolution is
        chosen or a projector is mirrored."""
        self.xserver.set_size(width, height)
        wait_until(lambda: [o.rect for o in self._screens()] == [(0, 0, width, height)],
                   START_TIMEOUT, interval=0.1, what=f"KWin to take the screen at {width}x{height}")
        self.outputs = self._screens()

    def env(self, **extra):
        """The environment of a program under this window manager."""
        return self._desktop_env(**{"DISPLAY": self.xserver.name, "XDG_SESSION_TYPE": "x11",
                                    "WAYLAND_DISPLAY": None, **extra})

    def shot(self, output):
        """The output's pixels, read from the X server."""
        frame = self.xserver.pixels(*output.rect)
        return Shot(bytes(frame.data), output.width, output.height, 4, (2, 1, 0))

    def remove(self, output):
        """Takes the RandR monitor away, as when a projector goes, and
        waits until KWin's screens no longer hold it."""
        self.xserver.xrandr("--delmonitor", output.name)
        try:
            self.outputs = wait_until(
                lambda: (lambda screens: output.rect not in [o.rect for o in screens] and
                         screens)(self._screens()),
                START_TIMEOUT, interval=0.2, what=f"KWin to let {output} go")
        except TestFailure as failure:
            raise TestFailure(f"{failure} (KWin 5.27 on X11 follows RandR's CRTCs, not its "
                              "monitors)") from None
