"""Runs the Windows build (scripts/windows) under Wine on a private X server
with openbox, as a user would: the window covers the screen, black, with its
controls; Tab then Page Up mixes red 20; Space switches to the slit view; a
click on Exit ends the program with exit code 0. The pixels are read back
from the X server.

Wine runs with a private prefix in this test's temporary folder (see
xharness.wine)."""

import argparse
import os
import subprocess
import sys
import tempfile
import time
import unittest

from xharness.wait import stop_process, wait_until
from xharness.wine import Wine
from xharness.xserver import Input, XServer

ARGS = None

BLACK, WHITE = (0, 0, 0), (255, 255, 255)
RED_20 = (20, 0, 0)


class UnderWine(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Class clean-ups run even when this set-up fails half way.
        cls.temp = tempfile.TemporaryDirectory(prefix="vantrel-wine-")
        cls.addClassCleanup(cls.temp.cleanup)
        cls.server = XServer(window_manager=True)
        cls.addClassCleanup(cls.server.stop)
        cls.wine = Wine(cls.server, ARGS.wine, cls.temp.name)
        cls.addClassCleanup(cls.wine.log.close)
        cls.addClassCleanup(cls.wine.stop)
        started = time.monotonic()
        cls.wine.boot(timeout=300)
        print(f"\nwine prefix ready in {time.monotonic() - started:.1f} s", file=sys.stderr)

    def setUp(self):
        self.width, self.height = self.server.width, self.server.height
        self.layout = self.server.layout()
        self.exe = os.path.join(os.path.abspath(ARGS.folder), "vantrel.exe")

    def run_program(self):
        program = self.wine.start(self.exe, cwd=os.path.dirname(self.exe))
        self.addCleanup(stop_process, program, 10)
        return program

    def fail_with_screen(self, message):
        path = os.path.abspath("windows_wine_failure.png")
        self.server.pixels().save_png(path)
        self.fail(f"{message}\nscreen saved in {path}\nwine's output:\n{self.wine.output()[-4000:]}")

    def readout_box(self, name):
        """Where a read-out's digits are drawn."""
        return self.layout.box(name, width=40)

    def controls_box(self):
        """The region of the sliders, read-outs, captions and "Slit"."""
        left, top, _, _ = self.layout.rect("Label1")
        return left - 20, top - 13, self.width, self.height

    def exit_box(self):
        return self.layout.left("ExitBtn") - 8, 0, self.width, 80

    def outside_controls(self, step):
        """Points on a grid over the screen, its last row and column included,
        that lie outside the controls."""
        boxes = [self.controls_box(), self.exit_box()]
        for y in [*range(0, self.height, step), self.height - 1]:
            for x in [*range(0, self.width, step), self.width - 1]:
                if not any(l <= x < r and t <= y < b for l, t, r, b in boxes):
                    yield x, y

    def off_colour(self, frame, colour, step=4):
        """The points outside the controls that do not show the colour."""
        return [(x, y, frame.at(x, y)) for x, y in self.outside_controls(step)
                if frame.at(x, y) != colour]

    def shows_window(self):
        frame = self.server.pixels()
        left, top, right, bottom = self.readout_box("RLabel")
        return frame.count(WHITE, left, top, right, bottom) > 10 and frame.at(5, 5) == BLACK

    def screen_is(self, colour):
        return not self.off_colour(self.server.pixels(), colour, step=16)

    def wait_for(self, program, predicate, timeout, what):
        """Waits for what the predicate sees, as long as the program runs."""
        try:
            wait_until(lambda: program.poll() is not None or predicate(), timeout,
                       interval=0.1, what=what)
        except Exception as error:
            self.fail_with_screen(str(error))
        if program.poll() is not None:
            self.fail_with_screen(f"the program ended with {program.returncode} before {what}")

    def key(self, *names):
        """The keys in turn, 50 ms apart, as a typist would."""
        for name in names:
            Input(self.server).tap(name)
            time.sleep(0.05)

    def assert_covers_screen(self):
        """A mapped top-level X window of the screen's size at the origin."""
        root = self.server.root
        sizes = []
        for window in root.query_tree().children:
            attributes = window.get_attributes()
            if attributes.map_state != 2:  # IsViewable
                continue
            geometry = window.get_geometry()
            sizes.append((geometry.x, geometry.y, geometry.width, geometry.height))
        self.assertIn((0, 0, self.width, self.height), sizes)

    def assert_controls(self, frame):
        for name in self.layout.READOUTS:
            left, top, right, bottom = self.readout_box(name)
            self.assertGreater(frame.count(WHITE, left, top, right, bottom), 10, name)
        # The captions in their own colours.
        for name, colour in (("Label1", (255, 0, 0)), ("Label2", (0, 255, 0)),
                             ("Label3", (0, 0, 255))):
            self.assertGreater(frame.count(colour, *self.layout.box(name, width=50, dy=-3,
                                                                     height=30)), 10,
                               f"caption in {colour}")
        # The sliders: their grooves and thumbs are drawn over the black.
        for name in self.layout.BARS:
            left, top, width, height = self.layout.rect(name)
            lit = sum(1 for y in range(top, top + height, 3) for x in range(left, left + width)
                      if frame.at(x, y) != BLACK)
            self.assertGreater(lit, 200, name)
        # "Slit" in white, Exit's glyph in its box.
        self.assertGreater(frame.count(WHITE, *self.layout.box("SlitBox", dy=-6, height=25)), 10,
                           "Slit")
        left, top, right, bottom = self.exit_box()
        self.assertGreater(sum(1 for y in range(top, bottom) for x in range(left, right)
                               if frame.at(x, y) != BLACK), 50, "Exit")

    def save(self, name):
        if ARGS.screenshots:
            os.makedirs(ARGS.screenshots, exist_ok=True)
            self.server.pixels().save_png(os.path.join(ARGS.screenshots, name))

    def test_mix_slit_and_exit(self):
        program = self.run_program()
        self.wait_for(program, self.shows_window, 90, "the black window with its controls")
        self.wait_for(program, lambda: self.screen_is(BLACK), 10, "black around the controls")
        frame = self.server.pixels()
        self.save("wine-start.png")
        self.assertEqual(self.off_colour(frame, BLACK), [])
        self.assert_controls(frame)
        self.assert_covers_screen()

        self.key("Tab", "Prior")
        self.wait_for(program, lambda: self.screen_is(RED_20), 10, "the screen to turn red 20")
        frame = self.server.pixels()
        self.save("wine-red20.png")
        self.assertEqual(self.off_colour(frame, RED_20, step=2), [])
        left, top, right, bottom = self.readout_box("RLabel")
        self.assertGreater(frame.count(WHITE, left, top, right, bottom), 15, "read-out 20")

        # The slit view, 0 pixels wide: all black; then 20 pixels wide.
        self.key("space")
        self.wait_for(program, lambda: self.screen_is(BLACK), 10, "the slit view")
        self.key("Tab", "Tab", "Tab", "Tab", "Prior")
        middle = self.width // 2
        stripe = [BLACK] * 2 + [RED_20] * 20 + [BLACK] * 2
        self.wait_for(program, lambda: all(
            [self.server.pixel(x, y) for x in range(middle - 12, middle + 12)] == stripe
            for y in (0, self.height - 1)), 10, "the slit")
        frame = self.server.pixels()
        self.save("wine-slit.png")
        for y in (0, 100, self.height // 2, self.height - 1):
            row = [frame.at(x, y) for x in range(middle - 12, middle + 12)]
            self.assertEqual(row, stripe, f"row {y}")
        self.assertEqual(
            [p for p in self.off_colour(frame, BLACK) if not middle - 10 <= p[0] < middle + 10],
            [])

        self.server.click_exit()
        try:
            code = program.wait(30)
        except subprocess.TimeoutExpired:
            self.fail_with_screen("the program did not end within 30 s of the Exit click")
        self.assertEqual(code, 0, self.wine.output()[-4000:])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--wine", required=True, help="Wine's 64-bit loader (wine64)")
    parser.add_argument("--folder", required=True, help="the folder scripts/windows deploys")
    parser.add_argument("--screenshots", help="a folder to keep the screens in, as PNG")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v", *rest])
