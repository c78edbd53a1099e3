"""A private X server and the program under test, for end-to-end tests.

Everything started here is ended here, by process id: the tests never touch a
display they did not start. Every wait is bounded."""

import os
import select
import signal
import subprocess
import threading
import time

from Xlib import X, display as xdisplay


class TestFailure(Exception):
    pass


def wait_until(predicate, timeout, interval=0.005, what="condition"):
    """Polls predicate until it returns something truthy; raises after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise TestFailure(f"timed out after {timeout}s waiting for {what}")
        time.sleep(interval)


def free_display(start=90):
    for number in range(start, start + 200):
        if not os.path.exists(f"/tmp/.X{number}-lock") and not os.path.exists(
                f"/tmp/.X11-unix/X{number}"):
            return number
    raise TestFailure("no free X display number")


class XServer:
    """Xvfb on a free display, optionally with the openbox window manager."""

    def __init__(self, width=1920, height=1080, window_manager=False):
        self.width, self.height = width, height
        self.number = free_display(90 + (os.getpid() % 50) * 3)
        self.name = f":{self.number}"
        self.process = subprocess.Popen(
            ["Xvfb", self.name, "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
             "-noreset"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window_manager = None
        try:
            wait_until(lambda: os.path.exists(f"/tmp/.X11-unix/X{self.number}"), 10,
                       what="Xvfb to start")
            self.display = wait_until(self._connect, 10, interval=0.05, what="X connection")
            self.root = self.display.screen().root
            if window_manager:
                self.window_manager = subprocess.Popen(
                    ["openbox", "--sm-disable"], env=self.env(), stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)
                time.sleep(0.5)
        except Exception:
            self.stop()
            raise

    def _connect(self):
        try:
            return xdisplay.Display(self.name)
        except Exception:
            return None

    def env(self, **extra):
        environment = {k: v for k, v in os.environ.items()
                       if not k.startswith(("QT_", "WAYLAND_"))}
        environment["DISPLAY"] = self.name
        environment.setdefault("XDG_RUNTIME_DIR", "/tmp/runtime-" + str(os.getuid()))
        environment.update(extra)
        return environment

    def pixels(self, x=0, y=0, width=None, height=None):
        """The screen's pixels as a Frame (exact RGB, read from the server)."""
        width = self.width if width is None else width
        height = self.height if height is None else height
        image = self.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
        return Frame(image.data, x, y, width, height)

    def pixel(self, x, y):
        return self.pixels(x, y, 1, 1).at(x, y)

    def xdotool(self, *args, timeout=60):
        subprocess.run(["xdotool", *map(str, args)], env=self.env(), check=True,
                       timeout=timeout, stdout=subprocess.DEVNULL)

    def stop(self):
        for process in (self.window_manager, self.process):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait(5)
        try:
            self.display.close()
        except Exception:
            pass

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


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


class Program:
    """The program under test. The probe build reports on stdout, one line per
    event: 'paint …' after each paint of the window, 'change DEPTH' as each
    change handler starts."""

    def __init__(self, server, binary, args=(), env_extra=None):
        self.server = server
        self.started = time.monotonic()
        self.process = subprocess.Popen([binary, *args], env=server.env(**(env_extra or {})),
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.lines = []
        self.stderr = []
        self._lock = threading.Lock()
        self._readers = [threading.Thread(target=self._read, args=(self.process.stdout, self.lines),
                                          daemon=True),
                         threading.Thread(target=self._read, args=(self.process.stderr, self.stderr),
                                          daemon=True)]
        for reader in self._readers:
            reader.start()

    def _read(self, stream, into):
        for raw in iter(stream.readline, b""):
            with self._lock:
                into.append(raw.decode(errors="replace").rstrip("\n"))

    def snapshot(self):
        with self._lock:
            return list(self.lines)

    def paints(self):
        return [line for line in self.snapshot() if line.startswith("paint ")]

    def state(self):
        """The last state the probe reported, as a dict."""
        paints = self.paints()
        if not paints:
            return None
        fields = dict(item.split("=", 1) for item in paints[-1].split()[1:])
        return fields

    def max_depth(self):
        depths = [int(line.split()[1]) for line in self.snapshot() if line.startswith("change ")]
        return max(depths, default=0)

    def wait_idle(self, quiet=0.3, timeout=20):
        """Waits until no paint has been reported for `quiet` seconds."""
        last = [-1, time.monotonic()]

        def settled():
            count = len(self.snapshot())
            now = time.monotonic()
            if count != last[0]:
                last[0], last[1] = count, now
                return False
            return now - last[1] >= quiet
        wait_until(settled, timeout, interval=0.02, what="the program to go idle")

    def cpu_seconds(self):
        with open(f"/proc/{self.process.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def rss_peak_kb(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return 0

    def alive(self):
        return self.process.poll() is None

    def wait(self, timeout):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise TestFailure(f"program did not exit within {timeout}s")

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(5)
        for reader in self._readers:
            reader.join(2)
        for stream in (self.process.stdout, self.process.stderr):
            stream.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


def run_tests(module):
    """Runs a test module's unittest cases; its ARGS get --program (the
    shipped build) and --probe (the probe build) from the command line."""
    import argparse
    import sys
    import unittest
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--probe", required=True)
    module.ARGS, rest = parser.parse_known_args()
    unittest.main(module=module, argv=[sys.argv[0], "-v", *rest])
