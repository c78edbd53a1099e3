"""Starts the built program on a private X server, as a user would: the screen
turns black with the controls drawn, the read-outs show "0", and a click on
Exit ends the program with exit code 0."""

import sys
import time
import unittest

from xsession import Program, XServer, run_tests, wait_until

ARGS = None

WHITE, BLACK = (255, 255, 255), (0, 0, 0)


def readout_box(server, from_right):
    """Where a read-out's "0" is drawn: its left edge lies `from_right` pixels
    from the right edge and its top 45 pixels above the bottom."""
    left, top = server.width - from_right, server.height - 45
    return left, top, left + 14, top + 25


class Startup(unittest.TestCase):
    def start(self, server, binary=None, args=()):
        program = Program(server, binary or ARGS.program, args)
        self.addCleanup(program.stop)
        return program

    def assert_black_with_controls(self, server):
        frame = server.pixels()
        # The mix fills the window; away from the controls all is black.
        for x, y in [(0, 0), (960, 540), (100, 1000), (1500, 100), (1919, 1079)]:
            self.assertEqual(frame.at(x, y), BLACK, (x, y))
        for from_right in (262, 190, 118, 62):
            self.assertGreater(frame.count(WHITE, *readout_box(server, from_right)), 10)
        # The captions in their own colours.
        self.assertGreater(frame.count((255, 0, 0), server.width - 270, server.height - 287,
                                       server.width - 230, server.height - 264), 10)

    def shows_window(self, server):
        frame = server.pixels(server.width - 262, server.height - 45, 14, 25)
        return frame.count(WHITE, server.width - 262, server.height - 45,
                           server.width - 248, server.height - 20) > 10 and \
            server.pixel(5, 5) == BLACK

    def test_starts_black_and_exit_ends_with_zero(self):
        for window_manager in (False, True):
            with self.subTest(window_manager=window_manager), \
                    XServer(window_manager=window_manager) as server:
                program = self.start(server)
                wait_until(lambda: self.shows_window(server), 10, what="the window")
                self.assert_black_with_controls(server)
                server.xdotool("mousemove", server.width - 102 + 36, 24 + 16, "click", "1")
                self.assertEqual(program.wait(5), 0)
                self.assertEqual(b"".join(l.encode() for l in program.stderr
                                          if "XDG_RUNTIME_DIR" not in l), b"")

    def test_command_line_is_ignored(self):
        with XServer() as server:
            # Qt would act on these if it saw them.
            program = self.start(server, args=[
                "-stylesheet", "/nonexistent.qss", "-platform", "offscreen",
                "-platformpluginpath", "/nonexistent", "-reverse", "--help", "x" * 100000])
            wait_until(lambda: self.shows_window(server), 10, what="the window")
            self.assert_black_with_controls(server)
            server.xdotool("mousemove", server.width - 66, 40, "click", "1")
            self.assertEqual(program.wait(5), 0)

    def test_no_display_fails_cleanly(self):
        import subprocess
        result = subprocess.run([ARGS.program], env={"PATH": "/usr/bin:/bin", "DISPLAY": ":9999"},
                                capture_output=True, timeout=30)
        self.assertNotEqual(result.returncode, 0)
        self.assertGreater(result.returncode, 0, "killed by a signal")

    def test_closes_at_any_state_in_slit_view(self):
        with XServer() as server:
            program = self.start(server, ARGS.probe)
            wait_until(lambda: self.shows_window(server), 10, what="the window")
            server.xdotool("mousemove", server.width - 60, server.height - 277, "click", "1")
            wait_until(lambda: (program.state() or {}).get("slit") == "1", 5, what="slit view")
            server.xdotool("mousemove", server.width - 66, 40, "click", "1")
            self.assertEqual(program.wait(5), 0)


if __name__ == "__main__":
    run_tests(sys.modules[__name__])
