"""What the shells a test starts (GNOME Shell, KWin, sway, nested mutter,
Weston) have in common: a process, the log it writes, and what it runs in,
ended in that order by stop()."""

import contextlib

from xharness.wait import Started, stop_process


class Shell(Started):
    """A shell's process and log. What the shell runs in (an X server or a
    session made for it, a system bus, a folder) is put on `hosting` as it
    is made, and ended after the shell, last made first."""

    process = None
    log = None

    def __init__(self):
        self.hosting = contextlib.ExitStack()

    def _stop_clients(self):
        """Ends what runs on the shell (a panel, a bus connection), before
        the shell itself."""

    def stop(self):
        self._stop_clients()
        stop_process(self.process)
        if self.log:
            self.log.close()
        self.hosting.close()
