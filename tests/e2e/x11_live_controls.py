"""The live controls on a real X server, driven by real input through the X
test extension: drags, channel clicks, keys and the "Slit" switch."""

import sys
import time
import unittest

from Xlib import X, XK
from Xlib.ext import xtest

from xsession import Program, XServer, run_tests, wait_until

ARGS = None


class Input:
    """Real pointer and keyboard input, sent through the X test extension."""

    def __init__(self, server):
        self.display = server.display

    def move(self, x, y, sync=True):
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        if sync:
            self.display.sync()

    def button(self, pressed, number=1):
        xtest.fake_input(self.display, X.ButtonPress if pressed else X.ButtonRelease, number)
        self.display.sync()

    def click(self, x, y):
        self.move(x, y)
        self.button(True)
        self.button(False)

    def key(self, name):
        code = self.display.keysym_to_keycode(XK.string_to_keysym(name))
        xtest.fake_input(self.display, X.KeyPress, code)
        self.display.sync()
        xtest.fake_input(self.display, X.KeyRelease, code)
        self.display.sync()


class LiveControls(unittest.TestCase):
    def setUp(self):
        self.server = XServer()
        self.addCleanup(self.server.stop)
        self.program = Program(self.server, ARGS.probe)
        self.addCleanup(self.program.stop)
        self.input = Input(self.server)
        wait_until(self.program.state, 10, what="the first paint")
        self.program.wait_idle()
        self.width, self.height = self.server.width, self.server.height

    def slider_box(self, from_right):
        left, top = self.width - from_right, self.height - 261
        return left, top, left + 45, top + 217

    def thumb_centre(self, from_right):
        """Finds the slider's thumb on screen: it is wider than the groove."""
        left, top, right, bottom = self.slider_box(from_right)
        x = left + 22 + 4
        frame = self.server.pixels(x, top, 1, bottom - top)
        rows = [y for y in range(top, bottom) if sum(frame.at(x, y)) > 3 * 150]
        self.assertTrue(rows, "thumb not found")
        return left + 22, (rows[0] + rows[-1]) // 2

    def state(self):
        return self.program.state()

    def assert_consistent(self):
        state = self.state()
        red, green, blue = (255 - int(state[c]) for c in "rgb")
        self.assertEqual(state["rl"], str(red))
        self.assertEqual(state["gl"], str(green))
        self.assertEqual(state["bl"], str(blue))
        self.assertEqual(state["sl"], str(50 - int(state["s"])))
        if state["slit"] == "0":
            self.assertEqual(self.server.pixel(960, 100), (red, green, blue))
        return state

    def test_fast_drag_ends_on_the_final_position(self):
        x, y = self.thumb_centre(270)
        top = self.height - 261
        self.input.move(x, y)
        self.input.button(True)
        # Thousands of motion events without waiting for the program.
        moves = 0
        for sweep in range(15):
            for step in range(0, 200):
                offset = step if sweep % 2 == 0 else 199 - step
                self.input.move(x, top + 10 + offset, sync=False)
                moves += 1
        self.input.move(x, top + 110, sync=True)
        self.input.button(False)
        self.program.wait_idle(quiet=0.5, timeout=60)
        self.assertTrue(self.program.alive())
        state = self.assert_consistent()
        self.assertNotIn(state["r"], ("0", "255"))
        self.assertEqual(state["focus"], "SlitBox")
        depth = self.program.max_depth()
        print(f"\nfast drag: {moves} moves, final position {state['r']}, read-out {state['rl']}, "
              f"screen {self.server.pixel(960, 100)}, deepest nesting {depth}", file=sys.stderr)
        self.assertLessEqual(depth, 3)

    def test_channel_click_is_one_page_step(self):
        x, y = self.thumb_centre(198)
        self.input.click(x, y - 60)
        wait_until(lambda: self.state()["g"] != "255", 5, what="the green slider to move")
        self.program.wait_idle(quiet=1.0)
        self.assertEqual(self.state()["g"], "235")
        self.assert_consistent()

    def test_tab_then_arrow_moves_the_first_slider(self):
        self.assertEqual(self.state()["focus"], "SlitBox")
        before = len(self.program.snapshot())
        self.input.key("Tab")
        self.input.key("Up")
        wait_until(lambda: self.state()["r"] == "245", 5, what="the red slider to step")
        self.program.wait_idle()
        lines = self.program.snapshot()[before:]
        changes = sum(1 for line in lines if line.startswith("change "))
        paints = sum(1 for line in lines if line.startswith("paint "))
        print(f"\none arrow key: {changes} handler calls, {paints} paints", file=sys.stderr)
        state = self.assert_consistent()
        self.assertEqual(state["rl"], "10")
        self.assertEqual(state["focus"], "SlitBox")
        self.assertLessEqual(paints, 3)
        # The focus is back on "Slit": the next arrow key no longer reaches the slider.
        self.input.key("Up")
        time.sleep(0.3)
        self.assertEqual(self.state()["r"], "245")

    def test_space_and_click_toggle_slit(self):
        self.input.key("Home")  # on "Slit": nothing happens
        self.input.key("space")
        wait_until(lambda: self.state()["slit"] == "1", 5, what="the slit view")
        self.program.wait_idle()
        self.assertEqual(self.server.pixel(960, 100), (0, 0, 0))
        self.input.click(self.width - 75 + 8, self.height - 284 + 8)
        wait_until(lambda: self.state()["slit"] == "0", 5, what="the mixed view")
        self.program.wait_idle()
        self.assert_consistent()

    def test_goes_idle(self):
        x, y = self.thumb_centre(126)
        self.input.click(x, y - 60)
        self.program.wait_idle()
        lines, cpu = len(self.program.snapshot()), self.program.cpu_seconds()
        time.sleep(2)
        self.assertEqual(len(self.program.snapshot()), lines, "painted while idle")
        self.assertLess(self.program.cpu_seconds() - cpu, 0.03)


if __name__ == "__main__":
    run_tests(sys.modules[__name__])
