"""A private Xvfb, optionally with openbox, its pixels and real input through
the X test extension."""

import os
import select
import struct
import subprocess
import time
import zlib

from xharness.layout import Layout
from xharness.pixels import Shot, thumb_centre
from xharness.session import Session
from xharness.tools import require
from xharness.wait import Started, TestFailure, stop_process, wait_until
from xharness.xlib import X, XK, display as xdisplay, error as xerror, protocol, xtest

WHITE, BLACK, RED = (255, 255, 255), (0, 0, 0), (255, 0, 0)
START_TIMEOUT = 20


class Frame:
    """A rectangle of screen pixels, 32 bits each (BGRX, as the server sends)."""

    def __init__(self, data, x, y, width, height):
        self.data, self.x, self.y, self.width, self.height = data, x, y, width, height

    def at(self, x, y):
        offset = ((y - self.y) * self.width + (x - self.x)) * 4
        b, g, r = self.data[offset], self.data[offset + 1], self.data[offset + 2]
        return (r, g, b)

    def count(self, colour, left, top, right, bottom):
        """How many pixels of the rectangle [left, right) x [top, bottom) have the colour."""
        return sum(1 for yy in range(top, bottom) for xx in range(left, right)
                   if self.at(xx, yy) == colour)

    def shot(self):
        """The frame as a Shot, in its own coordinates, for the checks in
        xharness.pixels and xharness.screens."""
        return Shot(self.data, self.width, self.height, 4, (2, 1, 0))

    def save_png(self, path):
        """Writes the frame as an RGB PNG."""
        data = bytes(self.data)
        stride = self.width * 4
        rows = []
        for y in range(self.height):
            bgrx = data[y * stride:(y + 1) * stride]
            rgb = bytearray(self.width * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = bgrx[2::4], bgrx[1::4], bgrx[0::4]
            rows.append(b"\0" + bytes(rgb))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body)))
        with open(path, "wb") as file:
            file.write(b"\x89PNG\r\n\x1a\n")
            file.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0,
                                                   0, 0)))
            file.write(chunk(b"IDAT", zlib.compress(b"".join(rows), 6)))
            file.write(chunk(b"IEND", b""))


def shows_window(read, layout):
    """Whether the screen shows the window as it starts: black, with the white
    "0" of the red read-out and the red "Red" caption. read(left, top, width,
    height) returns those pixels as a Frame. The read-out is looked at first:
    until it shows, one small request per poll keeps the server free for the
    program."""
    left, top, right, bottom = layout.box("RLabel", width=14)
    if read(left, top, right - left, bottom - top).count(WHITE, left, top, right, bottom) < 10:
        return False
    left, top, right, bottom = layout.box("Label1", width=40)
    if read(left, top, right - left, bottom - top).count(RED, left, top, right, bottom) < 10:
        return False
    corner = read(0, 0, 4, 4)
    if any(corner.at(x, y) != BLACK for x in range(4) for y in range(4)):
        return False
    middle = (layout.width // 2, layout.height // 2)
    return read(*middle, 1, 1).at(*middle) == BLACK


class XServer(Started):
    """Xvfb on a display it picks itself (-displayfd), optionally with the
    openbox window manager, ready once openbox has announced itself.

    The server and every program started on it run in a session (see
    xharness.session): one of its own, ended with the server, unless one is
    given."""

    def __init__(self, width=1920, height=1080, window_manager=False, session=None):
        self.width, self.height = width, height
        self.window_manager = None
        self.window_manager_name = None
        self.display = None
        self.process = None
        self.own_session = session is None
        self.session = Session(name="x11") if session is None else session
        read_end, write_end = os.pipe()
        try:
            self.process = subprocess.Popen(
                [require("Xvfb"), "-displayfd", str(write_end), "-screen", "0",
                 f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"],
                env=self.session.env(), pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL)
        except BaseException:
            os.close(read_end)
            self.stop()
            raise
        finally:
            os.close(write_end)
        try:
            with os.fdopen(read_end, "rb") as announced:
                number = self._read_display(announced)
            self.name = f":{number}"
            self.display = wait_until(self._connect, 10, interval=0.05, what="the X connection")
            self.root = self.display.screen().root
            if window_manager:
                self.start_window_manager([require("openbox"), "--sm-disable"])
        except BaseException:
            self.stop()
            raise

    def _read_display(self, announced):
        """The display number Xvfb writes once it listens."""
        text = b""
        deadline = time.monotonic() + START_TIMEOUT
        while not text.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0 or self.process.poll() is not None:
                raise TestFailure("Xvfb did not start" + (
                    f" (exit code {self.process.returncode})" if self.process.poll() is not None
                    else f" within {START_TIMEOUT}s"))
            if select.select([announced], [], [], min(remaining, 0.5))[0]:
                chunk = os.read(announced.fileno(), 64)
                if not chunk:
                    raise TestFailure("Xvfb closed its display pipe without a number")
                text += chunk
        return int(text)

    def _connect(self):
        try:
            return xdisplay.Display(self.name)
        except Exception:
            return None

    def atom(self, name):
        return self.display.intern_atom(name)

    def start_window_manager(self, command, env=None, timeout=START_TIMEOUT):
        """Starts a window manager on this display (openbox, or another that
        follows the EWMH) and waits until it manages new windows. It is
        ended with the server."""
        self.window_manager_name = os.path.basename(command[0])
        self.window_manager = subprocess.Popen(
            command, env=env or self.env(), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        wait_until(self._window_manager_ready, timeout, interval=0.02,
                   what=f"{self.window_manager_name} to announce itself")
        self._wait_window_manager_running(timeout)

    def _window_manager_ready(self):
        """The window manager has set _NET_SUPPORTING_WM_CHECK on the root
        window, to a window of its own that names itself the same way."""
        if self.window_manager.poll() is not None:
            raise TestFailure(f"{self.window_manager_name} ended with code "
                              f"{self.window_manager.returncode}")
        check = self.atom("_NET_SUPPORTING_WM_CHECK")
        value = self.root.get_full_property(check, X.AnyPropertyType)
        if not value or not value.value:
            return False
        child = self.display.create_resource_object("window", value.value[0])
        try:
            own = child.get_full_property(check, X.AnyPropertyType)
        except xerror.BadWindow:
            return False
        return bool(own and own.value and own.value[0] == value.value[0])

    def _wait_window_manager_running(self, timeout=START_TIMEOUT):
        """openbox announces itself before its event loop runs, and a window
        mapped in between may never be managed (about one start in 25).
        So a window of this connection is mapped, and mapped again while it
        stays unmapped, until the window manager lists it as a client: from
        then on it manages every new window."""
        window = self.other_window(0, 0, 1, 1, name="window manager check")
        mapped = [0.0]

        def managed():
            if window.id in self.managed_windows():
                return True
            now = time.monotonic()
            if now - mapped[0] > 0.5 and window.get_attributes().map_state == X.IsUnmapped:
                mapped[0] = now
                window.map()
                self.display.sync()
            return False
        name = self.window_manager_name
        wait_until(managed, timeout, interval=0.01, what=f"{name} to manage windows")
        window.destroy()
        self.display.sync()
        wait_until(lambda: window.id not in self.managed_windows(), timeout,
                   interval=0.01, what=f"{name} to let the check window go")

    def env(self, **extra):
        """The environment of a program on this display, in its session."""
        return self.session.env(DISPLAY=self.name, **extra)

    def keys(self, *names):
        """Taps the keys in turn, as xharness.steps has a shell do."""
        Input(self).tap(*names)

    def xrandr(self, *args):
        """Runs xrandr on this display: a new screen size or mode, a RandR
        monitor added or taken away. Fails with xrandr's own words."""
        result = subprocess.run([require("xrandr"), *args], env=self.env(), capture_output=True,
                                text=True, timeout=30)
        if result.returncode != 0:
            raise TestFailure(f"xrandr {' '.join(args)} failed ({result.returncode}): "
                              f"{result.stderr.strip()}")


    def set_size(self, width, height):
        """Gives Xvfb's one output a mode of that size (made once) and sets
        it, as when another resolution is chosen or a projector mirrored.
        The screen's own size is the mode it started with."""
        name = f"{width}x{height}"
        modes = getattr(self, "_modes", {f"{self.width}x{self.height}"})
        if name not in modes:
            self.xrandr("--newmode", name, "0", str(width), "0", "0", "0", str(height), "0", "0",
                        "0")
            self.xrandr("--addmode", "screen", name)
            modes.add(name)
        self._modes = modes
        self.xrandr("--output", "screen", "--mode", name)
        self.width, self.height = width, height
    def layout(self):
        """Where the controls lie on the full-screen window."""
        return Layout(self.width, self.height)

    def pixels(self, x=0, y=0, width=None, height=None):
        """The screen's pixels as a Frame (exact RGB, read from the server)."""
        width = self.width if width is None else width
        height = self.height if height is None else height
        image = self.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
        return Frame(image.data, x, y, width, height)

    def pixel(self, x, y):
        return self.pixels(x, y, 1, 1).at(x, y)

    def shot(self, x=0, y=0, width=None, height=None):
        """A rectangle of the screen (a monitor, an output) as a Shot."""
        return self.pixels(x, y, width, height).shot()

    def thumb_centre(self, left, top, width, height):
        """Where the thumb of the slider at that rectangle is on the screen
        (see xharness.pixels.thumb_centre); reads one column."""
        column = self.pixels(left + width // 2 + 4, top, 1, height)
        return thumb_centre(column.at, left, top, width, height)

    def shows_window(self):
        return shows_window(self.pixels, self.layout())

    # --- windows, as a window manager and a task bar see them ------------

    def managed_windows(self):
        value = self.root.get_full_property(self.atom("_NET_CLIENT_LIST"), X.AnyPropertyType)
        return list(value.value) if value else []

    def window(self, window_id):
        return self.display.create_resource_object("window", window_id)

    def window_title(self, window_id):
        window = self.window(window_id)
        try:
            name = window.get_full_property(self.atom("_NET_WM_NAME"), self.atom("UTF8_STRING"))
            if name:
                return name.value.decode(errors="replace")
            return window.get_wm_name() or "?"
        except xerror.XError:
            return "?"

    def find_window(self, title, timeout=START_TIMEOUT):
        """The managed top-level window of that title (needs openbox)."""
        def search():
            return next((window for window in self.managed_windows()
                         if self.window_title(window) == title), None)
        return self.window(wait_until(search, timeout, interval=0.02,
                                      what=f"the window '{title}'"))

    def mapped_child(self, title):
        """The root's child of that title that is on screen, or None: the
        program's top-level window where no window manager runs."""
        for child in self.root.query_tree().children:
            if child.get_attributes().map_state == X.IsViewable and child.get_wm_name() == title:
                return child
        return None

    def program_window(self, title="Vantrel"):
        """The program's top-level window: the window manager's client of
        that title, or without a window manager the root's child."""
        if self.window_manager:
            return self.find_window(title)
        window = self.mapped_child(title)
        if window is None:
            raise TestFailure("the program's window is not on the screen")
        return window

    def window_rect(self, window):
        """Where a top-level window is on the screen, as the X server has
        it: (left, top, width, height)."""
        geometry = window.get_geometry()
        origin = window.translate_coords(self.root, 0, 0)
        return (-origin.x, -origin.y, geometry.width, geometry.height)

    def active_window(self):
        value = self.root.get_full_property(self.atom("_NET_ACTIVE_WINDOW"), X.AnyPropertyType)
        return value.value[0] if value and value.value else None

    def _client_message(self, window, kind, data):
        event = protocol.event.ClientMessage(window=window, client_type=self.atom(kind),
                                             data=(32, data + [0] * (5 - len(data))))
        self.root.send_event(event,
                             event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.display.sync()

    def activate(self, window):
        """Asks the window manager to activate the window, as a task bar does."""
        self._client_message(window, "_NET_ACTIVE_WINDOW", [2, X.CurrentTime])

    def close(self, window):
        """Asks the window manager to close the window, as a task bar's
        "close" does: it sends the client WM_DELETE_WINDOW."""
        self._client_message(window, "_NET_CLOSE_WINDOW", [X.CurrentTime, 2])

    def other_window(self, x=0, y=0, width=220, height=160, name="another program's window"):
        """A plain white top-level window of this connection's own, without
        a title bar; not mapped yet. Closing it does not end the connection."""
        screen = self.display.screen()
        window = self.root.create_window(
            x, y, width, height, 0, screen.root_depth, background_pixel=screen.white_pixel,
            event_mask=X.StructureNotifyMask)
        window.set_wm_name(name)
        window.set_wm_normal_hints(flags=1 | 4)  # USPosition | PPosition
        window.set_wm_protocols([self.atom("WM_DELETE_WINDOW")])
        motif = self.atom("_MOTIF_WM_HINTS")
        window.change_property(motif, motif, 32, [2, 0, 0, 0, 0])
        return window

    def map_and_wait(self, window, timeout=START_TIMEOUT):
        """Maps a window and waits until it is on screen."""
        window.map()
        self.display.sync()
        wait_until(lambda: window.get_attributes().map_state == X.IsViewable, timeout,
                   interval=0.01, what="the other window to show")

    def unmap_and_wait(self, window, timeout=START_TIMEOUT):
        window.unmap()
        self.display.sync()
        wait_until(lambda: window.get_attributes().map_state != X.IsViewable, timeout,
                   interval=0.01, what="the other window to go")

    def click_exit(self):
        """Clicks Exit with real input."""
        Input(self).click(*self.layout().exit_point())

    def stop(self):
        for process in (self.window_manager, self.process):
            stop_process(process)
        if self.display:
            try:
                self.display.close()
            except Exception:
                pass
            self.display = None
        if self.own_session:
            self.session.stop()


class Input:
    """Real pointer and keyboard input, sent through the X test extension.
    Events are only queued; click() and tap() send them to the server."""

    def __init__(self, server):
        self.display = server.display

    def sync(self):
        self.display.sync()

    def move(self, x, y, sync=False):
        xtest.fake_input(self.display, X.MotionNotify, x=int(x), y=int(y))
        if sync:
            self.display.sync()

    def button(self, pressed, number=1, sync=False):
        xtest.fake_input(self.display, X.ButtonPress if pressed else X.ButtonRelease, number)
        if sync:
            self.display.sync()

    def click(self, x, y, number=1):
        self.move(x, y)
        self.button(True, number)
        self.button(False, number)
        self.display.sync()

    def keycode(self, name):
        return self.display.keysym_to_keycode(XK.string_to_keysym(name))

    def key(self, name, pressed, sync=False):
        xtest.fake_input(self.display, X.KeyPress if pressed else X.KeyRelease,
                         self.keycode(name))
        if sync:
            self.display.sync()

    def tap(self, *names):
        """Presses and releases each key in turn."""
        for name in names:
            self.key(name, True)
            self.key(name, False)
        self.display.sync()
