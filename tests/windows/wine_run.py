"""Runs the Windows build (scripts/windows) under Wine on a private X server
with openbox, as a user would: the window covers the screen, black, with its
controls; Tab then Page Up mixes red 20; Space switches to the slit view; a
click on Exit ends the program with exit code 0. Started as a shortcut set to
run minimised starts it ("start /min"), no window of it shows; restored, as
a click on its task-bar entry restores it, the window has its normal state
and its design size, its controls where the design puts them, takes the
keys, and Exit ends it with 0. Started with LANG=uk_UA.UTF-8, from which
Wine takes the user's display language, it is in Ukrainian: its red caption
is the long "Червоний", far wider than English's "Red", still clear of the
green one. The pixels are read back from the X server.

Wine runs with a private prefix in this test's temporary folder (see
xharness.wine)."""

import argparse
import os
import subprocess
import sys
import time
import unittest

from xharness.layout import DESIGN_SIZE, Layout
from xharness.tools import require
from xharness.wait import stop_process, wait_until
from xharness.wine import set_up_class
from xharness.xserver import Input

from Xlib import Xatom

ARGS = None

BLACK, WHITE = (0, 0, 0), (255, 255, 255)
RED_20 = (20, 0, 0)
# The screen's own colour in the minimised start, where the window does not
# cover it: the window's edges show against it.
GREY = (128, 128, 128)
TITLE = "Vantrel"


class UnderWine(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        set_up_class(cls, ARGS.wine, "wine")

    def setUp(self):
        self.width, self.height = self.server.width, self.server.height
        self.layout = self.server.layout()
        self.exe = os.path.join(os.path.abspath(ARGS.folder), "vantrel.exe")

    def run_program(self, *start_options, env=None):
        """Starts the program; with options, through Wine's "start", which
        passes them on as a shortcut would, and ends with the program's exit
        code."""
        if start_options:
            program = self.wine.start("start", "/wait", *start_options, "/unix", self.exe,
                                      cwd=os.path.dirname(self.exe), env=env)
        else:
            program = self.wine.start(self.exe, cwd=os.path.dirname(self.exe), env=env)
        self.addCleanup(stop_process, program, 10)
        return program

    def fail_with_screen(self, message):
        path = os.path.abspath("windows_wine_failure.png")
        self.server.pixels().save_png(path)
        self.fail(f"{message}\nscreen saved in {path}\nwine's output:\n{self.wine.output()[-4000:]}")

    def readout_box(self, name, layout):
        """Where a read-out's digits are drawn."""
        return layout.box(name, width=40)

    def controls_box(self, layout):
        """The region of the sliders, read-outs, captions and "Slit"."""
        left, top, _, _ = layout.rect("Label1")
        right, bottom = self.window_box(layout)[2:]
        return left - 20, top - 13, right, bottom

    def exit_box(self, layout):
        left, top, right, _ = self.window_box(layout)
        return layout.left("ExitBtn") - 8, top, right, top + 80

    @staticmethod
    def window_box(layout):
        left, top = layout.origin
        return left, top, left + layout.width, top + layout.height

    def outside_controls(self, step, layout):
        """Points on a grid over the window, its last row and column
        included, that lie outside the controls."""
        boxes = [self.controls_box(layout), self.exit_box(layout)]
        left, top, right, bottom = self.window_box(layout)
        for y in [*range(top, bottom, step), bottom - 1]:
            for x in [*range(left, right, step), right - 1]:
                if not any(l <= x < r and t <= y < b for l, t, r, b in boxes):
                    yield x, y

    def off_colour(self, frame, colour, step=4, layout=None):
        """The points of the window outside the controls that do not show the
        colour."""
        return [(x, y, frame.at(x, y)) for x, y in self.outside_controls(step,
                                                                        layout or self.layout)
                if frame.at(x, y) != colour]

    def off_screen_colour(self, frame, colour, besides=None, step=8):
        """The points of a grid over the whole screen, but for the box
        (left, top, right, bottom) besides, that do not show the colour."""
        left, top, right, bottom = besides or (0, 0, 0, 0)
        return [(x, y, frame.at(x, y))
                for y in [*range(0, self.height, step), self.height - 1]
                for x in [*range(0, self.width, step), self.width - 1]
                if not (left <= x < right and top <= y < bottom) and frame.at(x, y) != colour]

    def shows_window(self):
        frame = self.server.pixels()
        left, top, right, bottom = self.readout_box("RLabel", self.layout)
        return frame.count(WHITE, left, top, right, bottom) > 10 and frame.at(5, 5) == BLACK

    def screen_is(self, colour, layout=None):
        return not self.off_colour(self.server.pixels(), colour, step=16, layout=layout)

    def wait_for(self, program, predicate, timeout, what):
        """Waits for what the predicate sees, as long as the program runs,
        and returns it."""
        try:
            value = wait_until(lambda: program.poll() is not None or predicate(), timeout,
                               interval=0.1, what=what)
        except Exception as error:
            self.fail_with_screen(str(error))
        if program.poll() is not None:
            self.fail_with_screen(f"the program ended with {program.returncode} before {what}")
        return value

    def key(self, *names):
        """The keys in turn, 50 ms apart, as a typist would."""
        for name in names:
            Input(self.server).tap(name)
            time.sleep(0.05)

    def shown_windows(self):
        """The mapped top-level X windows as (x, y, width, height)."""
        sizes = []
        for window in self.server.root.query_tree().children:
            attributes = window.get_attributes()
            if attributes.map_state != 2:  # IsViewable
                continue
            geometry = window.get_geometry()
            sizes.append((geometry.x, geometry.y, geometry.width, geometry.height))
        return sizes

    def shown_program_windows(self):
        """The program's windows that the window manager manages and shows."""
        shown = []
        for window_id in self.server.managed_windows():
            window = self.server.window(window_id)
            if (self.server.window_title(window_id) == TITLE
                    and window.get_attributes().map_state == 2):  # IsViewable
                shown.append(window_id)
        return shown

    def assert_controls(self, frame, layout):
        for name in layout.READOUTS:
            left, top, right, bottom = self.readout_box(name, layout)
            self.assertGreater(frame.count(WHITE, left, top, right, bottom), 10, name)
        # The captions in their own colours.
        for name, colour in (("Label1", (255, 0, 0)), ("Label2", (0, 255, 0)),
                             ("Label3", (0, 0, 255))):
            self.assertGreater(frame.count(colour, *layout.box(name, width=50, dy=-3,
                                                                height=30)), 10,
                               f"caption in {colour}")
        # The sliders: their grooves and thumbs are drawn over the black.
        for name in layout.BARS:
            left, top, width, height = layout.rect(name)
            lit = sum(1 for y in range(top, top + height, 3) for x in range(left, left + width)
                      if frame.at(x, y) != BLACK)
            self.assertGreater(lit, 200, name)
        # "Slit" in white, Exit's glyph in its box.
        self.assertGreater(frame.count(WHITE, *layout.box("SlitBox", dy=-6, height=25)), 10,
                           "Slit")
        left, top, right, bottom = self.exit_box(layout)
        self.assertGreater(sum(1 for y in range(top, bottom) for x in range(left, right)
                               if frame.at(x, y) != BLACK), 50, "Exit")

    def save(self, name):
        if ARGS.screenshots:
            os.makedirs(ARGS.screenshots, exist_ok=True)
            self.server.pixels().save_png(os.path.join(ARGS.screenshots, name))

    def end_with_exit(self, program, layout):
        Input(self.server).click(*layout.exit_point())
        try:
            code = program.wait(30)
        except subprocess.TimeoutExpired:
            self.fail_with_screen("the program did not end within 30 s of the Exit click")
        self.assertEqual(code, 0, self.wine.output()[-4000:])

    def test_mix_slit_and_exit(self):
        program = self.run_program()
        self.wait_for(program, self.shows_window, 90, "the black window with its controls")
        self.wait_for(program, lambda: self.screen_is(BLACK), 10, "black around the controls")
        frame = self.server.pixels()
        self.save("wine-start.png")
        self.assertEqual(self.off_colour(frame, BLACK), [])
        self.assert_controls(frame, self.layout)
        self.assertIn((0, 0, self.width, self.height), self.shown_windows())

        self.key("Tab", "Prior")
        self.wait_for(program, lambda: self.screen_is(RED_20), 10, "the screen to turn red 20")
        frame = self.server.pixels()
        self.save("wine-red20.png")
        self.assertEqual(self.off_colour(frame, RED_20, step=2), [])
        left, top, right, bottom = self.readout_box("RLabel", self.layout)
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

        self.end_with_exit(program, self.layout)

    def test_in_the_display_language(self):
        # Wine reads the display language as its session starts.
        self.addCleanup(self.wine.stop)
        self.wine.stop()
        program = self.run_program(env={"LANG": "uk_UA.UTF-8", "LC_ALL": None,
                                        "LC_MESSAGES": None, "LANGUAGE": None})
        self.wait_for(program, self.shows_window, 90, "the black window with its controls")
        self.wait_for(program, lambda: self.screen_is(BLACK), 10, "black around the controls")
        frame = self.server.pixels()
        self.save("wine-uk.png")
        self.assert_controls(frame, self.layout)
        # The red caption's ink, from its left edge to the green caption.
        left, top, _, _ = self.layout.rect("Label1")
        green = self.layout.left("Label2")
        columns = [x for x in range(left - 2, green)
                   if any(frame.at(x, y)[0] > 0 and frame.at(x, y)[1:] == (0, 0)
                          for y in range(top - 2, self.layout.top("RBar")))]
        # English's "Red" stays inside its label's 37 pixels.
        width = columns[-1] - columns[0] + 1
        self.assertGreater(width, self.layout.rect("Label1")[2] + 10, "the red caption in English")
        self.assertLess(columns[-1] + 2, green, "the red caption runs into the green one")
        self.end_with_exit(program, self.layout)

    def window_state(self, helper, action="query"):
        """The program's window as Windows sees it (see window_state.c), or
        None while it has none shown."""
        result = self.wine.run(helper, action, TITLE, timeout=60)
        if result.returncode == 1:
            return None
        self.assertEqual(result.returncode, 0, result.stderr.decode(errors="replace"))
        return dict(field.split("=", 1) for field in result.stdout.decode().split())

    def build_helper(self):
        """window_state.exe, built for this test with mingw-w64."""
        compiler = require("x86_64-w64-mingw32-gcc-posix", "gcc-mingw-w64-x86-64-posix")
        helper = os.path.join(self.temp.name, "window_state.exe")
        source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "window_state.c")
        subprocess.run([compiler, "-municode", "-O2", "-s", "-o", helper, source, "-luser32"],
                       check=True, timeout=120)
        return helper

    def set_screen_colour(self, colour):
        """The colour of the X server's root window, where no window covers it."""
        screen = self.server.display.screen()
        pixel = screen.default_colormap.alloc_color(*(256 * c for c in colour)).pixel
        self.server.root.change_attributes(background_pixel=pixel)
        self.server.root.clear_area()
        self.server.display.sync()

    def task_bar(self, height):
        """A stand-in for a task bar along the bottom of the screen: an X
        panel that reserves its strip (a strut), which the window manager
        takes out of the work area and Wine passes on to Windows programs.
        Wine's own task bar reserves nothing."""
        panel = self.server.other_window(0, self.height - height, self.width, height,
                                         name="task bar")
        panel.change_property(self.server.atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                              [0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, self.width - 1])
        self.server.map_and_wait(panel)
        wait_until(lambda: self.server.root.get_full_property(
            self.server.atom("_NET_WORKAREA"), Xatom.CARDINAL).value[3] == self.height - height,
            10, what="the work area to leave the task bar out")
        self.assertEqual(self.server.pixel(0, self.height - 1), WHITE)
        return panel

    def test_covers_the_task_bar(self):
        """Qt holds a frameless maximised window to the work area on Windows;
        the window covers the task bar all the same."""
        helper = self.build_helper()
        # Wine reads the work area as its session starts: the task bar is
        # there before, and gone before the next test's.
        self.addCleanup(self.wine.stop)
        panel = self.task_bar(40)
        self.addCleanup(self.server.unmap_and_wait, panel)
        self.wine.stop()
        program = self.run_program()
        state = self.wait_for(program, lambda: self.window_state(helper), 90,
                              "the program's window")
        self.assertEqual(state["workarea"], f"0,0,{self.width},{self.height - 40}", state)
        self.wait_for(program, self.shows_window, 90, "the black window with its controls")
        self.wait_for(program, lambda: self.screen_is(BLACK), 10, "black over the task bar")
        frame = self.server.pixels()
        self.save("wine-task-bar.png")
        self.assertEqual(self.off_colour(frame, BLACK), [])
        self.assertEqual(self.window_state(helper)["window"], f"0,0,{self.width},{self.height}")
        self.end_with_exit(program, self.layout)

    def test_started_minimised(self):
        """"start /min" passes the show command SW_SHOWMINIMIZED, as a
        shortcut set to run minimised passes SW_SHOWMINNOACTIVE."""
        helper = self.build_helper()
        self.set_screen_colour(GREY)
        self.addCleanup(self.set_screen_colour, BLACK)
        program = self.run_program("/min")

        # Windows has the window, minimised; the X server shows none of it.
        # Without a task bar to hold it, Wine leaves a minimised window
        # unmapped or iconified, so what the screen shows tells.
        state = self.wait_for(program, lambda: self.window_state(helper), 90,
                              "the program's window")
        self.assertEqual((state["iconic"], state["zoomed"]), ("1", "0"), state)
        deadline = time.monotonic() + 2
        while time.monotonic() < deadline:
            self.assertEqual(self.off_screen_colour(self.server.pixels(), GREY), [])
            self.assertEqual(self.shown_program_windows(), [])
            time.sleep(0.2)
        self.save("wine-minimised.png")

        # Restored: the normal state at the design size, placed by the window
        # system, with the controls where the design puts them.
        self.window_state(helper, "restore")
        window = self.server.find_window(TITLE, timeout=30)
        geometry = window.get_geometry()
        self.assertEqual((geometry.width, geometry.height), DESIGN_SIZE)
        origin = window.translate_coords(self.server.root, 0, 0)
        layout = Layout(*DESIGN_SIZE, -origin.x, -origin.y)
        state = self.window_state(helper)
        self.assertEqual((state["iconic"], state["zoomed"], state["client"]),
                         ("0", "0", "%dx%d" % DESIGN_SIZE), state)
        self.wait_for(program, lambda: self.screen_is(BLACK, layout), 10,
                      "the restored window, black")
        frame = self.server.pixels()
        self.save("wine-restored.png")
        self.assertEqual(self.off_colour(frame, BLACK, layout=layout), [])
        self.assert_controls(frame, layout)
        # Around it, the screen is as it was.
        self.assertEqual(self.off_screen_colour(frame, GREY, self.window_box(layout)), [])

        # It has the keyboard, as an activated window does, and mixes in
        # its own area only.
        self.key("Tab", "Prior")
        self.wait_for(program, lambda: self.screen_is(RED_20, layout), 10,
                      "the restored window to turn red 20")
        self.assertEqual(self.off_screen_colour(self.server.pixels(), GREY,
                                                self.window_box(layout)), [])
        self.end_with_exit(program, layout)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--wine", required=True, help="Wine's 64-bit loader (wine64)")
    parser.add_argument("--folder", required=True, help="the folder scripts/windows deploys")
    parser.add_argument("--screenshots", help="a folder to keep the screens in, as PNG")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v", *rest])
