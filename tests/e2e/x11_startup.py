"""Starts the built program on a private X server, as a user would: the screen
turns black with the controls drawn, the read-outs show "0", and a click on
Exit, or a close request from the window manager, ends the program with exit
code 0 and leaves no process behind. Also in an X session with no session
bus, as a kiosk or a lab image has it."""

import os
import signal
import subprocess
import sys
import unittest

from xharness.program import Program
from xharness.runner import run_tests
from xharness.session import Session
from xharness.steps import assert_ends_cleanly
from xharness.wait import wait_until
from xharness.xserver import BLACK, RED, WHITE, Input, XServer

# What D-Bus clients start for a display that has no session bus: Debian's
# dbus-x11 brings it, and most desktops' packages bring dbus-x11.
DBUS_LAUNCH = "/usr/bin/dbus-launch"

ARGS = None


class Startup(unittest.TestCase):
    def start(self, server, binary=None, args=()):
        program = Program(server, binary or ARGS.program, args)
        self.addCleanup(program.stop)
        program.wait_shown()
        return program

    def assert_black_with_controls(self, server):
        frame = server.pixels()
        layout = server.layout()
        w, h = server.width, server.height
        # The mix fills the window; away from the controls all is black.
        for x, y in [(0, 0), (w // 2, h // 2), (100, h - 80), (w - 420, 100), (w - 1, h - 1)]:
            self.assertEqual(frame.at(x, y), BLACK, (x, y))
        for readout in layout.READOUTS:
            self.assertGreater(frame.count(WHITE, *layout.box(readout, width=14)), 10, readout)
        # The captions in their own colours.
        self.assertGreater(frame.count(RED, *layout.box("Label1", width=40)), 10)

    def test_starts_black_and_exit_ends_with_zero(self):
        for window_manager in (False, True):
            with self.subTest(window_manager=window_manager), \
                    XServer(window_manager=window_manager) as server:
                program = self.start(server)
                self.assert_black_with_controls(server)
                server.click_exit()
                assert_ends_cleanly(self, program)

    def test_close_request_from_the_window_manager(self):
        # A task bar's "close": the window manager sends WM_DELETE_WINDOW.
        with XServer(window_manager=True) as server:
            program = self.start(server)
            server.close(server.find_window("Vantrel"))
            assert_ends_cleanly(self, program)

    def test_command_line_is_ignored(self):
        with XServer() as server:
            # Qt would act on these if it saw them.
            program = self.start(server, args=[
                "-stylesheet", "/nonexistent.qss", "-platform", "offscreen",
                "-platformpluginpath", "/nonexistent", "-reverse", "--help", "x" * 100000])
            self.assert_black_with_controls(server)
            server.click_exit()
            self.assertEqual(program.wait_exit(), 0)

    def test_no_display_fails_cleanly(self):
        # An empty DISPLAY names no server at all, so no one's display is reached.
        result = subprocess.run([ARGS.program], env={"PATH": "/usr/bin:/bin", "DISPLAY": ""},
                                capture_output=True, timeout=30)
        self.assertNotEqual(result.returncode, 0)
        self.assertGreater(result.returncode, 0, "killed by a signal")

    def test_without_a_session_bus(self):
        # Qt's D-Bus client (for screen readers) then does what every D-Bus
        # program in such a session does: where dbus-launch is installed, it
        # starts a bus for the display and notes its address in the home
        # folder; the display's later programs share it (a screen reader
        # started afterwards finds the program on it) and it ends with the X
        # server. The program itself runs and ends as usual, prints nothing
        # and writes nothing else.
        with Session(bus=False, name="no-bus") as session:
            server = XServer(window_manager=True, session=session)
            self.addCleanup(server.stop)
            self.assertNotIn("DBUS_SESSION_BUS_ADDRESS", server.env())
            programs, buses = [], []
            self.addCleanup(end_leftovers, programs)
            for run in range(2):
                program = self.start(server)
                programs.append(program)
                self.assert_black_with_controls(server)
                server.click_exit()
                self.assertEqual(program.wait_exit(), 0, program.stderr)
                self.assertEqual(program.stderr, [])
                buses.append(sorted(program.leftovers()))
            written = files_under(session.path("HOME"))
            if os.access(DBUS_LAUNCH, os.X_OK):
                names = [process_name(pid) for pid in buses[0]]
                self.assertEqual(sorted(names), ["dbus-daemon", "dbus-launch"], buses[0])
                # The second run used the display's bus rather than start one.
                self.assertEqual(buses[1], [], "a second bus for the same display")
                # dbus-launch notes the display's bus in the home folder.
                self.assertEqual([os.path.dirname(path) for path in written],
                                 [".dbus/session-bus"])
            else:
                self.assertEqual(buses, [[], []], "processes left behind")
                self.assertEqual(written, [])
            server.stop()
            wait_until(lambda: not any(program.leftovers() for program in programs), 10,
                       interval=0.1, what="the display's bus to end with the X server")

    def test_exit_in_slit_view(self):
        with XServer() as server:
            program = self.start(server, ARGS.probe)
            inputs = Input(server)
            inputs.click(*server.layout().centre("SlitBox"))
            program.wait_state("the slit view", slit=1)
            server.click_exit()
            assert_ends_cleanly(self, program)


def end_leftovers(programs):
    """Ends what the programs started and left running, by process id."""
    for program in programs:
        for pid in program.leftovers():
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass


def files_under(folder):
    """The files under a folder, relative to it."""
    return sorted(os.path.relpath(os.path.join(directory, name), folder)
                  for directory, _, names in os.walk(folder) for name in names)


def process_name(pid):
    with open(f"/proc/{pid}/comm") as comm:
        return comm.read().strip()


if __name__ == "__main__":
    run_tests(sys.modules[__name__])
