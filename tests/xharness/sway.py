"""sway as a test starts it: headless (wlroots' headless back-end and its
pixman renderer), or on its X11 back-end inside a private Xvfb, with outputs
of the test's own side by side, in a runtime folder of its own.

The headless back-end of sway 1.7 makes one output as it starts; the others
come from `swaymsg create_output`, and it cannot take one away again. On the
X11 back-end each output is a window of the Xvfb, which can be closed: the
output goes, as when a projector's cable is pulled. sway 1.7 (Debian 12)
then shows the workspace that was on it on the output left; sway 1.10
(Debian 13) moves it there hidden, and its user switches to it. Pixels come
from grim, keys from wtype, clicks from sway's own pointer (`swaymsg seat
cursor`).
sway refuses to run as root: as root, it runs as the user nobody, in a
runtime folder of that user's own, whose sockets the program and the tools,
as root, may use."""

import json
import os
import pwd
import shutil
import subprocess
import tempfile
import unittest

from xharness.pixels import ppm_shot
from xharness.screens import Output
from xharness.session import Session
from xharness.shell import Shell
from xharness.tools import require
from xharness.wait import TestFailure, stop_process, wait_until
from xharness.xlib import X, protocol
from xharness.xserver import XServer


START_TIMEOUT = 30
APP_ID = "org.vantrel.Vantrel"
# A laptop's screen and, to its right, a projector of another scale.
OUTPUTS = ((1920, 1080, 1), (2560, 1600, 2))

# What the program prints under sway that is not the program's: Qt's
# Wayland plugin says so each time the seat's keyboard goes, and wtype's
# keyboard goes as each wtype ends (wlroots 0.17 and later then send "no
# keymap"; sway 1.10, Debian 13).
STDERR_ALLOWED = r"^vantrel: unknown keymap format: 0$"

CONFIG = """xwayland disable
default_border none
{outputs}
# As in sway's own configuration, with the logo key as $mod.
bindsym Mod4+Shift+Right move right
bindsym Mod4+Shift+Left move left
"""
OUTPUT_CONFIG = "output {name} mode {width}x{height} position {x} {y} scale {scale}"
# wtype's names for the modifiers, which it presses with -M.
MODIFIERS = {"Super_L": "logo", "Super_R": "logo", "Shift_L": "shift", "Shift_R": "shift",
             "Control_L": "ctrl", "Control_R": "ctrl", "Alt_L": "alt", "Alt_R": "alt"}


def run_quietly(command, env, timeout=20, **kwargs):
    result = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            timeout=timeout, **kwargs)
    if result.returncode != 0:
        raise TestFailure(f"{' '.join(command)} failed ({result.returncode}): "
                          + result.stderr.decode(errors="replace").strip())
    return result.stdout


class Sway(Shell):
    """sway with its outputs, (width, height, scale) each, laid out left to
    right in logical pixels, headless or on its X11 back-end in a private
    Xvfb, in a runtime folder of its own. As root it runs as nobody."""

    stderr_allowed = STDERR_ALLOWED

    def __init__(self, backend="headless", outputs=OUTPUTS):
        super().__init__()
        self.backend = backend
        self.keyboard = self.xserver = None
        prefix = "HEADLESS" if backend == "headless" else "X11"
        self.outputs, x = [], 0
        for number, (width, height, scale) in enumerate(outputs, 1):
            self.outputs.append(Output(f"{prefix}-{number}", x, 0, width, height, scale))
            x += width // scale
        self.name = f"sway ({backend})"
        try:
            if backend == "x11":
                self.xserver = XServer(*outputs[0][:2])
                self.hosting.callback(self.xserver.stop)
                self.session = self.xserver.session
                # wlroots looks up the atoms it uses without making them: on
                # a new server they must exist already, or its windows take
                # no close request.
                for name in ("WM_PROTOCOLS", "WM_DELETE_WINDOW", "_NET_WM_NAME", "UTF8_STRING"):
                    self.xserver.atom(name)
            else:
                self.session = Session(name="sway")
                self.hosting.callback(self.session.stop)
            self._start()
        except BaseException:
            self.stop()
            raise

    def _start(self):
        sway = require("sway")
        require("swaymsg", "sway")
        # Not in the session's folders, which are this user's alone.
        self.folder = tempfile.mkdtemp(prefix="vantrel-sway-", dir="/tmp")
        self.hosting.callback(shutil.rmtree, self.folder, ignore_errors=True)
        config = os.path.join(self.folder, "config")
        with open(config, "w") as out:
            out.write(CONFIG.format(outputs="\n".join(
                OUTPUT_CONFIG.format(name=output.name, width=output.width, height=output.height,
                                     x=output.x, y=output.y, scale=output.scale)
                for output in self.outputs)))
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
            env.update(WLR_BACKENDS="x11", WLR_X11_OUTPUTS=str(len(self.outputs)),
                       DISPLAY=self.xserver.name)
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
            for _ in self.outputs[1:]:
                self.command("create_output")
        wait_until(self._laid_out, START_TIMEOUT, interval=0.1,
                   what=f"sway's {len(self.outputs)} outputs")
        # The program starts on the first output (Qt's first screen); sway
        # gives a new window the keyboard focus on the focused output only.
        self.command("focus", "output", self.outputs[0].name)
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

    @property
    def socket(self):
        """sway's Wayland socket (a path: it is in sway's runtime folder)."""
        return self.display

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

    def press(self, *chord):
        """Presses the keys (X key names) together and lets them go."""
        down = [arg for name in chord for arg in (
            ("-M", MODIFIERS[name]) if name in MODIFIERS else ("-P", name))]
        up = [arg for name in reversed(chord) for arg in (
            ("-m", MODIFIERS[name]) if name in MODIFIERS else ("-p", name))]
        run_quietly([require("wtype"), *down, *up], self.tool_env())

    def move(self, direction):
        """sway's keys that move the focused window to the output on that
        side."""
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
        wait_until(lambda: output.name not in self._active_outputs(), START_TIMEOUT,
                   interval=0.1, what=f"sway to let {output.name} go")
        # sway 1.10 moves the workspaces of an output that goes to the one
        # left as hidden ones, the program's still focused, so that a switch
        # to it does nothing: its user switches to the workspace in view and
        # back, which shows it.
        shown = self._workspace_of_program()
        if shown and not shown["visible"]:
            in_view = next(workspace["name"] for workspace in self._workspaces()
                           if workspace["output"] == shown["output"] and workspace["visible"])
            self.command("workspace", in_view)
            self.command("workspace", shown["name"])

    def _active_outputs(self):
        return [output["name"] for output in json.loads(
            self.command("-t", "get_outputs", "-r")) if output.get("active")]

    def _workspace_of_program(self):
        """The workspace that holds the program's window, as sway lists it."""
        def holds(node):
            return node.get("app_id") == APP_ID or any(
                holds(child) for child in node.get("nodes", []) + node.get("floating_nodes", []))
        tree = json.loads(self.command("-t", "get_tree", "-r"))
        names = [node["name"] for output in tree["nodes"] for node in output["nodes"]
                 if node.get("type") == "workspace" and holds(node)]
        return next((found for found in self._workspaces() if names and found["name"] == names[0]),
                    None)

    def _workspaces(self):
        return json.loads(self.command("-t", "get_workspaces", "-r"))

    def drawn_over(self, output):
        """Nothing: grim's shots leave the pointer out."""
        return ()

    def close_window(self):
        """The shell's close request (sway's `kill`)."""
        self.command(f'[app_id="{APP_ID}"]', "kill")

    def click(self, output, x, y):
        """A click at device pixel (x, y) of the output, with sway's own
        pointer. On the X11 back-end only: headless, sway has no pointer
        device, and no client sees the click."""
        scale = output.scale
        self.command("seat", "seat0", "cursor", "set", str(output.x + x // scale),
                     str(output.y + y // scale))
        self.command("seat", "seat0", "cursor", "press", "button1")
        self.command("seat", "seat0", "cursor", "release", "button1")

    def _stop_clients(self):
        stop_process(self.keyboard)
