"""A private accessibility stack for end-to-end tests, as a desktop has it:
on the X server's own session bus (see xharness.session), the accessibility
bus and its registry from at-spi2-core, and accessibility turned on through
org.a11y.Status. With it, a pyatspi listener that records the events a
screen reader would get.

Every process started here is ended here, by its own process id; every wait
is bounded."""

import os
import signal
import subprocess
import time

from xharness.wait import TestFailure, stop_process, wait_until

LIBEXEC = ("/usr/libexec", "/usr/lib/at-spi2-core")
START_TIMEOUT = 20


def _libexec(name):
    for folder in LIBEXEC:
        path = os.path.join(folder, name)
        if os.access(path, os.X_OK):
            return path
    raise TestFailure(f"{name} is missing: install the Debian package at-spi2-core")


def _children(pid):
    try:
        with open(f"/proc/{pid}/task/{pid}/children") as children:
            return [int(child) for child in children.read().split()]
    except OSError:
        return []


def _gone(pid):
    """Whether a process has ended (a zombie has ended too)."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


class AccessibilitySession:
    """The accessibility bus and the registry for one X server, on its
    session's bus. env() is what a program of the session runs with."""

    def __init__(self, server):
        from gi.repository import Gio, GLib
        self._gio, self._glib = Gio, GLib
        self.server = server
        self.launcher = self.registry = None
        self.a11y_bus_pid = None
        self._session = None
        # What a program of the session gets beyond the server's session.
        self.environment = {"GSETTINGS_BACKEND": "memory"}
        try:
            self._connect_session_bus()
            self._start_accessibility_bus()
            self._start_registry()
            self._turn_on()
        except BaseException:
            self.stop()
            raise

    def env(self, **extra):
        """The environment of a program of the session."""
        return self.server.env(**self.environment, **extra)

    def enter(self):
        """Makes this process's environment the session's, for pyatspi, which
        finds the buses through it."""
        environment = self.env()
        os.environ.clear()
        os.environ.update(environment)

    def _connect_session_bus(self):
        address = self.server.session.variables.get("DBUS_SESSION_BUS_ADDRESS")
        if not address:
            raise TestFailure("the accessibility stack needs a session with a bus")
        Gio = self._gio
        self._session = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def _call(self, connection, name, path, interface, method, arguments=None, timeout=5):
        return connection.call_sync(name, path, interface, method, arguments, None,
                                    self._gio.DBusCallFlags.NONE, int(timeout * 1000), None)

    def _start_accessibility_bus(self):
        self.launcher = subprocess.Popen(
            [_libexec("at-spi-bus-launcher"), "--launch-immediately"], env=self.env(),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def address():
            if self.launcher.poll() is not None:
                raise TestFailure("at-spi-bus-launcher ended")
            try:
                reply = self._call(self._session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                   "GetAddress")
            except self._glib.Error:
                return None
            return reply.unpack()[0]
        self.a11y_address = wait_until(address, START_TIMEOUT, interval=0.05,
                                       what="the accessibility bus")
        # The launcher runs the bus as its child; it is ended by its id too.
        self.a11y_bus_pid = wait_until(lambda: next(iter(_children(self.launcher.pid)), None),
                                       START_TIMEOUT, interval=0.05,
                                       what="the accessibility bus process")

    def _start_registry(self):
        self.registry = subprocess.Popen(
            [_libexec("at-spi2-registryd")], env=self.env(AT_SPI_BUS_ADDRESS=self.a11y_address),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        Gio = self._gio
        a11y = Gio.DBusConnection.new_for_address_sync(
            self.a11y_address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        try:
            def registered():
                if self.registry.poll() is not None:
                    raise TestFailure("at-spi2-registryd ended")
                reply = self._call(a11y, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                   "org.freedesktop.DBus", "NameHasOwner",
                                   self._glib.Variant("(s)", ("org.a11y.atspi.Registry",)))
                return reply.unpack()[0]
            wait_until(registered, START_TIMEOUT, interval=0.05, what="the registry")
        finally:
            a11y.close_sync(None)

    def _turn_on(self):
        """What a desktop's accessibility switch does; programs that start
        later read it."""
        GLib = self._glib
        self._call(self._session, "org.a11y.Bus", "/org/a11y/bus",
                   "org.freedesktop.DBus.Properties", "Set",
                   GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))))
        reply = self._call(self._session, "org.a11y.Bus", "/org/a11y/bus",
                           "org.freedesktop.DBus.Properties", "Get",
                           GLib.Variant("(ss)", ("org.a11y.Status", "IsEnabled")))
        if not reply.unpack()[0]:
            raise TestFailure("accessibility did not turn on")

    def stop(self):
        stop_process(self.registry)
        # The launcher ends once its bus has.
        if self.launcher and self.a11y_bus_pid and not _gone(self.a11y_bus_pid) \
                and self.a11y_bus_pid in _children(self.launcher.pid):
            os.kill(self.a11y_bus_pid, signal.SIGTERM)
            try:
                self.launcher.wait(5)
            except subprocess.TimeoutExpired:
                pass
        stop_process(self.launcher)
        if self._session:
            self._session.close_sync(None)
            self._session = None


class Event:
    """One AT-SPI event, with its source as the listener saw it."""

    def __init__(self, event):
        self.type = event.type
        self.detail1 = event.detail1
        try:
            self.role, self.name = event.source.getRoleName(), event.source.name
        except Exception:
            self.role, self.name = "?", "?"

    @property
    def source(self):
        return f"{self.role}:{self.name}"

    def __repr__(self):
        return f"{self.type}({self.source}, {self.detail1})"


class Listener:
    """A pyatspi client of the session that records every object, window and
    focus event, as a screen reader registers for them. Events arrive while
    it pumps; all its waits are bounded. The session's variables must be in
    os.environ before the first Listener is made."""

    KINDS = ("object:", "window:", "focus:")

    def __init__(self):
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import GLib
        import pyatspi
        self.pyatspi = pyatspi
        self._context = GLib.MainContext.default()
        self.events = []
        self._last_event = time.monotonic()
        pyatspi.Registry.registerEventListener(self._record, *self.KINDS)

    def _record(self, event):
        self.events.append(Event(event))
        self._last_event = time.monotonic()

    def pump(self, seconds=0.0):
        deadline = time.monotonic() + seconds
        while True:
            while self._context.iteration(False):
                pass
            if time.monotonic() >= deadline:
                return
            time.sleep(0.005)

    def wait_until(self, predicate, timeout, what):
        def pumped():
            self.pump()
            return predicate()
        return wait_until(pumped, timeout, interval=0.01, what=what)

    def settle(self, quiet=0.5, timeout=15):
        """Pumps until no event has come for `quiet` seconds."""
        self._last_event = time.monotonic()
        self.wait_until(lambda: time.monotonic() - self._last_event >= quiet, timeout,
                        "the events to stop")

    def take(self):
        events, self.events = self.events, []
        return events

    def application(self, pid, timeout=20):
        """The accessible application of a process, once it has registered."""
        def find():
            desktop = self.pyatspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                app = desktop.getChildAtIndex(index)
                try:
                    if app is not None and app.get_process_id() == pid:
                        return app
                except Exception:
                    pass
            return None
        return self.wait_until(find, timeout, f"process {pid} to register with the registry")

    def close(self):
        self.pyatspi.Registry.deregisterEventListener(self._record, *self.KINDS)
