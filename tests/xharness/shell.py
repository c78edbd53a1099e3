"""What the shells a test starts (GNOME Shell, KWin, sway, nested mutter,
Weston) have in common: a process, the log it writes, and what it runs in,
ended in that order by stop(); and the keys the desktops ship with."""

import contextlib

from xharness.wait import Started, stop_process


class Shell(Started):
    """A shell's process and log. What the shell runs in (an X server or a
    session made for it, a system bus, a folder) is put on `hosting` as it
    is made, and ended after the shell, last made first."""

    process = None
    log = None
    # A regular expression for the lines a program prints on stderr under
    # this shell that come from the shell or the test's tools, not from it.
    stderr_allowed = None

    def __init__(self):
        self.hosting = contextlib.ExitStack()

    def log_text(self, tail=4000):
        """The end of the shell's log (all of it with tail=None)."""
        self.log.flush()
        self.log.seek(0)
        text = self.log.read()
        return text[-tail:] if tail else text

    def press(self, *chord):
        """Presses the keys (X key names) together and lets them go."""
        raise NotImplementedError

    def keys(self, *names):
        """Taps the keys in turn."""
        for name in names:
            self.press(name)

    def move(self, direction):
        """The keys that move the focused window to the output on that side
        (Left, Right), as GNOME and KDE ship them: Super+Shift and the arrow
        (KWin: Window to Next Screen, Window to Previous Screen)."""
        self.press("Super_L", "Shift_L", direction)

    def close_window(self):
        """The shell's close request for the focused window: Alt+F4."""
        self.press("Alt_L", "F4")

    def _stop_clients(self):
        """Ends what runs on the shell (a panel, a bus connection), before
        the shell itself."""

    def stop(self):
        self._stop_clients()
        stop_process(self.process)
        if self.log:
            self.log.close()
        self.hosting.close()
