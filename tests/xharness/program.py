"""The program under test, started on a private server, with what its probe
build reports."""

import os
import signal
import subprocess
import threading
import time
import uuid

from xharness.wait import Started, TestFailure, stop_process, wait_until

# How long the program may take to end after Exit or a close request. A bound
# for a hang, not a measure: the sanitizer build on a busy machine needs
# seconds to check its memory on the way out.
EXIT_TIMEOUT = 30
START_TIMEOUT = 30


def without_leak_check():
    """What a program's environment adds where the sanitizer build's leak
    check cannot work or cannot be suppressed: under ptrace, or with Qt's
    Wayland plugin, which leaves libwayland objects behind at exit and is
    unloaded before the check (so its frames cannot be named in a
    suppression). The sanitizers' other checks stay on."""
    return {"ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"}


class Program(Started):
    """The program under test. The probe build reports on stdout, one line per
    event: 'paint …' after each paint of the window, 'change DEPTH' as each
    change handler starts, and 'state …' when asked with SIGUSR1.

    Its environment carries a mark of its own, so that any process it leaves
    behind can be found."""

    def __init__(self, server, binary, args=(), env_extra=None):
        self.server = server
        self.mark = uuid.uuid4().hex
        env = server.env(VANTREL_TEST_MARK=self.mark, **(env_extra or {}))
        self.started = time.monotonic()
        self.process = subprocess.Popen([binary, *args], env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE)
        self.lines = []
        self.stderr = []
        self.seen = 0
        self.seen_stderr = 0
        self.deepest = 0
        self.last_state = None
        self._lock = threading.Lock()
        self._readers = [
            threading.Thread(target=self._read, args=(self.process.stdout, self.lines),
                             daemon=True),
            threading.Thread(target=self._read, args=(self.process.stderr, self.stderr),
                             daemon=True)]
        for reader in self._readers:
            reader.start()

    def _read(self, stream, into):
        for raw in iter(stream.readline, b""):
            with self._lock:
                into.append(raw.decode(errors="replace").rstrip("\n"))

    # --- what the probe reports -------------------------------------------

    def snapshot(self):
        with self._lock:
            return list(self.lines)

    def line_count(self):
        with self._lock:
            return len(self.lines)

    def paints(self):
        return [line for line in self.snapshot() if line.startswith("paint ")]

    def count(self, kind, since=0):
        """How many lines of a kind ('paint', 'change') came after line `since`."""
        return sum(1 for line in self.snapshot()[since:] if line.startswith(kind + " "))

    def state(self):
        """The state the probe reported with its last paint, as a dict."""
        paints = self.paints()
        if not paints:
            return None
        return dict(item.split("=", 1) for item in paints[-1].split()[1:])

    def current_state(self, timeout=10):
        """Asks the probe for the current state (SIGUSR1) and returns it."""
        before = self.line_count()
        self.process.send_signal(signal.SIGUSR1)

        def answered():
            with self._lock:
                return next((line for line in self.lines[before:] if line.startswith("state ")),
                            None)
        line = wait_until(answered, timeout, what="the probe's state report")
        self.last_state = dict(item.split("=", 1) for item in line.split()[1:])
        return self.last_state

    def max_depth(self):
        depths = [int(line.split()[1]) for line in self.snapshot() if line.startswith("change ")]
        return max(depths, default=0)

    def new_lines(self):
        """The lines since the last call; follows the deepest nesting."""
        with self._lock:
            lines = self.lines[self.seen:]
            self.seen = len(self.lines)
        for line in lines:
            if line.startswith("change "):
                self.deepest = max(self.deepest, int(line.split()[1]))
        return lines

    def new_stderr(self):
        with self._lock:
            lines = self.stderr[self.seen_stderr:]
            self.seen_stderr = len(self.stderr)
        return lines

    def wait_idle(self, quiet=0.3, timeout=20):
        """Waits until the probe has reported nothing for `quiet` seconds."""
        last = [-1, time.monotonic()]

        def settled():
            count, now = self.line_count(), time.monotonic()
            if count != last[0]:
                last[0], last[1] = count, now
                return False
            return now - last[1] >= quiet
        wait_until(settled, timeout, interval=0.02, what="the program to go idle")

    def wait_paint(self, what, accept, since=None, timeout=10):
        """Waits until a paint reports a state that accept(state) takes: the
        last paint, or with `since` (a line count) any paint after that line.
        Returns that state."""
        def reached():
            paints = [line for line in self.snapshot()[since or 0:] if line.startswith("paint ")]
            for line in paints if since is not None else paints[-1:]:
                state = dict(item.split("=", 1) for item in line.split()[1:])
                if accept(state):
                    return state
            return None
        return wait_until(reached, timeout, interval=0.005, what=what)

    def wait_change(self, what, since, timeout=10, **fields):
        """Waits until a change handler has run after line `since` and the
        frame it asked for has reached the screen (a flush after it), then
        until the probe's current state shows the given fields."""
        def flushed():
            lines = self.snapshot()[since:]
            changes = [i for i, line in enumerate(lines) if line.startswith("change ")]
            return changes and "flush" in lines[changes[-1]:]
        wait_until(flushed, timeout, what=what)

        def reached():
            state = self.current_state()
            return all(state.get(key) == str(value) for key, value in fields.items()) and state
        return wait_until(reached, timeout, interval=0.01, what=what)

    def wait_state(self, what, since=None, timeout=10, **fields):
        """Waits until a paint reports the given fields (see wait_paint)."""
        return self.wait_paint(
            what, lambda state: all(state.get(key) == str(value) for key, value in fields.items()),
            since, timeout)

    # --- the process ------------------------------------------------------

    def cpu_seconds(self):
        with open(f"/proc/{self.process.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def status_kb(self, field):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith(field + ":"):
                    return int(line.split()[1])
        return 0

    def rss_peak_kb(self):
        return self.status_kb("VmHWM")

    def alive(self):
        return self.process.poll() is None

    def wait_shown(self, timeout=START_TIMEOUT):
        """Waits until the screen shows the window as it starts; fails at once
        if the program ends instead."""
        wait_until(lambda: not self.alive() or self.server.shows_window(), timeout,
                   interval=0.01, what="the window")
        if not self.alive():
            raise TestFailure(f"the program ended with code {self.process.returncode}: "
                              + " | ".join(self.stderr[-5:]))

    def wait_exit(self, timeout=EXIT_TIMEOUT):
        """Waits for the program to end and returns its exit code."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise TestFailure(f"the program did not exit within {timeout}s") from None

    def wait_output(self, timeout=5):
        """Waits until all the program wrote has been read: its pipes closed,
        as they are when it has ended, unless something it left behind holds
        them. Whether it printed anything is known only then."""
        deadline = time.monotonic() + timeout
        for reader in self._readers:
            reader.join(max(0, deadline - time.monotonic()))
        if any(reader.is_alive() for reader in self._readers):
            raise TestFailure(f"the program's output stayed open {timeout}s after it ended")

    def leftovers(self):
        """Processes still running with this program's mark: itself and
        anything it started."""
        found = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/environ", "rb") as environ:
                    if self.mark.encode() in environ.read():
                        with open(f"/proc/{pid}/stat") as stat:
                            if stat.read().rsplit(")", 1)[1].split()[0] != "Z":
                                found.append(int(pid))
            except OSError:
                continue
        return found

    def stop(self):
        stop_process(self.process)
        for reader in self._readers:
            reader.join(2)
        for stream in (self.process.stdout, self.process.stderr):
            stream.close()
