"""python3-xlib, for every module that talks to an X server: the one place
that fails naming the Debian package when it is missing."""

try:
    from Xlib import X, XK, display, error, protocol
    from Xlib.ext import randr, xtest
except ImportError as missing:
    raise ImportError("python3-xlib is missing: install the Debian package python3-xlib "
                      "(scripts/test installs it)") from missing

__all__ = ["X", "XK", "display", "error", "protocol", "randr", "xtest"]
