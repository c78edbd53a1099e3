"""The outside programs the tests run, each with the Debian package that
brings it: a missing one fails the test that needs it, by name."""

import os
import shutil

PACKAGES = {
    "Xvfb": "xvfb",
    "openbox": "openbox",
    "xrandr": "x11-xserver-utils",
    "strace": "strace",
    "weston": "weston",
    "xfwm4": "xfwm4",
    "xfce4-panel": "xfce4-panel",
    "xfconfd": "xfconf",
    "mutter": "mutter",
    "sway": "sway",
    "swaymsg": "sway",
    "grim": "grim",
    "wtype": "wtype",
    "setpriv": "util-linux",
    "dbus-send": "dbus-bin",
    "weston-screenshooter": "weston",
    "convert": "imagemagick",
    "desktop-file-validate": "desktop-file-utils",
    "appstreamcli": "appstream",
    "x86_64-w64-mingw32-windres": "binutils-mingw-w64-x86-64",
    "x86_64-w64-mingw32-gcc-posix": "gcc-mingw-w64-x86-64-posix",
    "wixl": "wixl",
    "msiinfo": "msitools",
    "cpp": "cpp",
    "dpkg-buildpackage": "dpkg-dev",
    "lintian": "lintian",
    "apt-get": "apt",
    "git": "git",
    "dpkg-deb": "dpkg",
    "chromium": "chromium",
}


class MissingTool(AssertionError):
    pass


def require(program, package=None):
    """The path of `program` (a name looked up on PATH, or a path); fails
    naming the Debian package to install when it is not there."""
    found = shutil.which(program)
    if not found:
        name = os.path.basename(program)
        package = package or PACKAGES.get(name, name)
        raise MissingTool(f"{name} is missing: install the Debian package {package} "
                          f"(scripts/test installs it)")
    return found


def gio():
    """GLib's D-Bus bindings (Gio and GLib), naming their package when they
    are missing."""
    try:
        from gi.repository import Gio, GLib
    except ImportError as missing:
        raise ImportError("python3-gi is missing: install the Debian package python3-gi "
                          "(scripts/test installs it)") from missing
    return Gio, GLib


class BusClient:
    """A connection of the test's own to a D-Bus bus (the session's, say),
    through GLib's bindings."""

    def __init__(self, address):
        Gio, _ = gio()
        self.connection = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def call(self, name, path, interface, method, arguments=None, timeout=20):
        """The method's answer, unpacked; its error raised."""
        Gio, _ = gio()
        return self.connection.call_sync(name, path, interface, method, arguments, None,
                                         Gio.DBusCallFlags.NONE, timeout * 1000,
                                         None).unpack()

    def close(self):
        # The bus may have gone first, with the session that ran it.
        try:
            self.connection.close_sync(None)
        except Exception:
            pass
