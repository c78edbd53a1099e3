"""The live controls on a real X server, driven by real input through the X
test extension: drags, channel clicks, keys and the "Slit" switch; and, under
openbox, the program at rest in every state and the keyboard after the
activation went to another window and came back."""

import sys
import time
import unittest

from xharness.program import Program
from xharness.runner import run_tests
from xharness.steps import change, toggle_slit
from xharness.wait import TestFailure, wait_until
from xharness.xlib import X
from xharness.xserver import BLACK, WHITE, Input, XServer

ARGS = None

# Tab stops from "Slit", where the focus rests after every change.
TABS = {"r": 1, "g": 2, "b": 3, "s": 4}
BARS = {"r": "RBar", "g": "GBar", "b": "BBar", "s": "SlitBar"}
# How long the program is watched at rest, and the CPU it may use meanwhile
# (the kernel counts in ticks of 10 ms).
REST_SECONDS = 1.0
REST_CPU_SECONDS = 0.03


class ProgramCase(unittest.TestCase):
    """The probe build on a private server; its window shown and settled."""

    window_manager = False

    def setUp(self):
        self.server = XServer(window_manager=self.window_manager)
        self.addCleanup(self.server.stop)
        self.program = Program(self.server, ARGS.probe)
        self.addCleanup(self.program.stop)
        self.input = Input(self.server)
        self.layout = self.server.layout()
        self.width, self.height = self.server.width, self.server.height
        self.program.wait_shown()
        wait_until(self.program.state, 10, what="the first paint")
        self.program.wait_idle()

    def state(self):
        """The probe's current state (asked for, not the last paint's)."""
        return self.program.current_state()

    def press(self, bar, key, **expected):
        """Tab from "Slit" to a slider, one key there; waits until the change
        has reached the screen and the state shows the expected fields, the
        focus back on "Slit". The key must move the slider."""
        return change(self.server, self.program, ["Tab"] * TABS[bar] + [key], focus="SlitBox",
                      **expected)

    def set_colour(self, bar, value):
        """Moves a colour slider to show `value` with keys alone: from the
        top (255) down, or from the bottom (0) up, in steps of 10 and 20."""
        top = (255 - value) % 10 == 0
        position = 0 if top else 255
        if self.program.current_state()[bar] != str(position):
            self.press(bar, "Home" if top else "End", **{bar: position})
        target = 255 - value
        while position != target:
            remaining = abs(target - position)
            key = ("Next" if top else "Prior") if remaining >= 20 else ("Down" if top else "Up")
            position += (20 if remaining >= 20 else 10) * (1 if top else -1)
            self.press(bar, key, **{bar: position})

    def thumb_centre(self, bar):
        return self.server.thumb_centre(*self.layout.rect(BARS[bar]))

    def assert_consistent(self):
        state = self.state()
        red, green, blue = (255 - int(state[c]) for c in "rgb")
        self.assertEqual(state["rl"], str(red))
        self.assertEqual(state["gl"], str(green))
        self.assertEqual(state["bl"], str(blue))
        self.assertEqual(state["sl"], str(50 - int(state["s"])))
        if state["slit"] == "0":
            self.assertEqual(self.server.pixel(self.width // 2, 100), (red, green, blue))
        return state

    def text_colour(self, readout="RLabel"):
        """The colour of the read-out's text: the one of its pixels that is
        not the background, counted over the widest caption "255"."""
        box = self.layout.box(readout, width=40, dy=2, height=21)
        frame = self.server.pixels(box[0], box[1], box[2] - box[0], box[3] - box[1])
        return {colour: frame.count(colour, *box) for colour in (WHITE, BLACK)}

    def assert_at_rest(self, what):
        """Nothing is painted and no CPU used while nothing happens."""
        self.program.wait_idle()
        lines, cpu = self.program.line_count(), self.program.cpu_seconds()
        time.sleep(REST_SECONDS)
        self.assertEqual(self.program.snapshot()[lines:], [], f"painted at rest: {what}")
        self.assertLess(self.program.cpu_seconds() - cpu, REST_CPU_SECONDS,
                        f"CPU used at rest: {what}")


class ScaledStripe(unittest.TestCase):
    """The slit view at Qt's scale factors on a real X server: the stripe is
    counted in the window's device pixels, whatever the scale, and the mix
    fills every device pixel. The screens are one pixel wider and taller than
    usual, so that the window's width in device pixels comes out odd."""

    # (scale factor, screen size): the larger factors on a 4K-sized screen,
    # where the controls keep room.
    CASES = [("1", (1921, 1081)), ("1.25", (1921, 1081)), ("1.5", (1921, 1081)),
             ("2", (3841, 2161)), ("3", (3841, 2161))]
    # The controls stay within this many logical pixels of the right edge.
    CONTROLS_WIDTH = 300

    def window_geometry(self, server):
        """The program's top-level window as the X server has it."""
        return wait_until(lambda: server.mapped_child("Vantrel"), 20,
                          what="the program's window").get_geometry()

    def test_stripe_in_device_pixels(self):
        odd_widths = 0
        for scale, (width, height) in self.CASES:
            with self.subTest(scale=scale), XServer(width, height) as server:
                program = Program(server, ARGS.probe, env_extra={"QT_SCALE_FACTOR": scale})
                self.addCleanup(program.stop)
                wait_until(program.state, 20, what="the first paint")
                program.wait_idle()
                geometry = self.window_geometry(server)
                w, h = geometry.width, geometry.height
                self.assertEqual((geometry.x, geometry.y), (0, 0))
                odd_widths += w % 2
                # Red 20, then a slit width of 21 (the stripe: 20 pixels).
                change(server, program, ["Tab", "Prior"], r=235, focus="SlitBox")
                change(server, program, ["Tab"] * 4 + ["Prior"], s=30, focus="SlitBox")
                change(server, program, ["Tab"] * 4 + ["Up"], s=29, sl=21, focus="SlitBox")
                program.wait_idle()
                mix = (20, 0, 0)
                clear = min(w, width) - int(self.CONTROLS_WIDTH * float(scale))
                rows = (0, h // 3, min(h, height) - 1)
                for y in rows:
                    row = server.pixels(0, y, clear, 1)
                    self.assertEqual([x for x in range(clear) if row.at(x, y) != mix], [],
                                     f"mix, row {y}: pixels not {mix}")
                for corner in ((0, 0), (min(w, width) - 1, 0)):
                    self.assertEqual(server.pixel(*corner), mix, corner)

                toggle_slit(server, program, True)
                program.wait_idle()
                stripe = range(w // 2 - 10, w // 2 + 10)
                for y in rows:
                    row = server.pixels(0, y, clear, 1)
                    wrong = [x for x in range(clear)
                             if row.at(x, y) != (mix if x in stripe else BLACK)]
                    self.assertEqual(wrong, [], f"slit view, row {y}, window width {w}: "
                                                f"stripe expected at {stripe.start}..{stripe.stop - 1}")
                program.stop()
        self.assertGreater(odd_widths, 0, "no window came out an odd number of pixels wide")


class LiveControls(ProgramCase):
    def test_fast_drag_ends_on_the_final_position(self):
        x, y = self.thumb_centre("r")
        top = self.layout.top("RBar")
        self.input.move(x, y)
        self.input.button(True, sync=True)
        # Thousands of motion events without waiting for the program.
        moves = 0
        for sweep in range(15):
            for step in range(0, 200):
                offset = step if sweep % 2 == 0 else 199 - step
                self.input.move(x, top + 10 + offset)
                moves += 1
        self.input.move(x, top + 110)
        self.input.button(False, sync=True)
        self.program.wait_idle(quiet=0.5, timeout=60)
        self.assertTrue(self.program.alive())
        state = self.assert_consistent()
        self.assertNotIn(state["r"], ("0", "255"))
        self.assertEqual(state["focus"], "SlitBox")
        depth = self.program.max_depth()
        print(f"\nfast drag: {moves} moves, final position {state['r']}, read-out {state['rl']}, "
              f"screen {self.server.pixel(self.width // 2, 100)}, deepest nesting {depth}",
              file=sys.stderr)
        self.assertLessEqual(depth, 3)

    def test_channel_click_is_one_page_step(self):
        x, y = self.thumb_centre("g")
        self.input.click(x, y - 60)
        self.program.wait_state("the green slider to move", g=235)
        self.program.wait_idle(quiet=1.0)
        self.assertEqual(self.state()["g"], "235")
        self.assert_consistent()

    def test_tab_then_arrow_moves_the_first_slider(self):
        self.assertEqual(self.state()["focus"], "SlitBox")
        before = self.program.line_count()
        self.input.tap("Tab", "Up")
        self.program.wait_state("the red slider to step", r=245)
        self.program.wait_idle()
        changes = self.program.count("change", before)
        paints = self.program.count("paint", before)
        print(f"\none arrow key: {changes} handler calls, {paints} paints", file=sys.stderr)
        state = self.assert_consistent()
        self.assertEqual(state["rl"], "10")
        self.assertEqual(state["focus"], "SlitBox")
        self.assertLessEqual(paints, 3)
        # The focus is back on "Slit": the next arrow key no longer reaches
        # the slider. A click on "Slit" after it switches the view, so once
        # that shows, the arrow key has been handled too.
        since = self.program.line_count()
        self.input.tap("Up")
        self.input.click(*self.layout.centre("SlitBox"))
        self.program.wait_state("the slit view", since=since, slit=1)
        self.assertEqual(self.state()["r"], "245")

    def test_slit_view_of_a_mix(self):
        # A mix of all three channels and an odd slit width, 21: the stripe
        # is 20 pixels wide, centred on the middle column.
        self.press("r", "Home", r=0)
        self.press("g", "Prior", g=235)
        self.set_colour("b", 40)
        self.press("s", "Prior", s=30)
        self.press("s", "Up", s=29, sl=21)
        mix = (255, 20, 40)
        self.program.wait_idle()
        self.assertEqual(self.server.pixel(self.width // 2, 100), mix)

        toggle_slit(self.server, self.program, True)
        self.program.wait_idle()
        frame = self.server.pixels()
        middle = self.width // 2
        stripe = range(middle - 10, middle + 10)
        for y in (0, 100, self.height // 2, self.height - 300, self.height - 1):
            row = [frame.at(x, y) for x in range(self.width - 300)]
            expected = [mix if x in stripe else BLACK for x in range(self.width - 300)]
            self.assertEqual(row, expected, f"row {y}")
        self.assertGreater(self.text_colour()[WHITE], 8)

        # "Slit" off by a click: the mix again, over the whole window.
        self.input.click(*self.layout.centre("SlitBox"))
        self.program.wait_state("the mix", slit=0)
        self.program.wait_idle()
        for x, y in ((0, 0), (middle - 11, 100), (middle + 10, 100), (5, self.height - 5)):
            self.assertEqual(self.server.pixel(x, y), mix, (x, y))
        self.assert_consistent()

    def drag_red_to(self, accept):
        """Drags the red thumb down from the top by one pixel more each time
        until the red value satisfies `accept`; returns it. Each pixel moves
        the thumb (a pixel is more than one position), so a paint follows."""
        for distance in range(1, 30):
            if self.program.current_state()["r"] != "0":
                self.press("r", "Home", r=0)
            x, y = self.thumb_centre("r")
            since = self.program.line_count()
            self.input.move(x, y)
            self.input.button(True)
            self.input.move(x, y + distance)
            self.input.button(False, sync=True)
            self.program.wait_paint("the drag", lambda state: state["r"] != "0", since=since)
            self.program.wait_idle()
            red = 255 - int(self.state()["r"])
            if accept(red):
                return red
        self.fail("no position of the red slider was accepted")

    def test_text_colour_at_the_threshold(self):
        # Keys alone give values that are multiples of 5, so a drag sets red
        # first: to a value that leaves a sum of 299 reachable by keys.
        self.press("r", "Home", r=0)
        red = self.drag_red_to(lambda value: value % 5 == 4)
        self.set_colour("g", 299 - red)
        self.assert_texts_at(299, WHITE, BLACK)

        self.set_colour("r", 255)
        self.set_colour("g", 45)
        self.assert_texts_at(300, BLACK, WHITE)

    def assert_texts_at(self, total, text, other):
        """The mix sums to `total` and the read-out is drawn in `text` alone."""
        self.program.wait_idle()
        state = self.assert_consistent()
        self.assertEqual(sum(255 - int(state[c]) for c in "rgb"), total)
        colours = self.text_colour()
        self.assertGreater(colours[text], 8, f"sum {total}: texts in {text}")
        self.assertEqual(colours[other], 0, f"sum {total}: texts in {text}")

    def test_goes_idle(self):
        x, y = self.thumb_centre("b")
        self.input.click(x, y - 60)
        self.program.wait_state("the blue slider to move", b=235)
        self.assert_at_rest("after a click in a channel")


class UnderOpenbox(ProgramCase):
    """The program under a window manager, next to another program's window."""

    window_manager = True

    def setUp(self):
        super().setUp()
        self.window = self.server.find_window("Vantrel")
        self.other = self.server.other_window()

    def tooltip_shown(self):
        """Whether a hint (a tool-tip window) is on screen."""
        kind = self.server.atom("_NET_WM_WINDOW_TYPE")
        tooltip = self.server.atom("_NET_WM_WINDOW_TYPE_TOOLTIP")
        for child in self.server.root.query_tree().children:
            try:
                if child.get_attributes().map_state != X.IsViewable:
                    continue
                value = child.get_full_property(kind, X.AnyPropertyType)
            except Exception:
                continue
            if value and tooltip in value.value:
                return True
        return False

    def activate(self, window):
        self.server.activate(window)
        wait_until(lambda: self.server.active_window() == window.id, 10, interval=0.01,
                   what="the activation to move")

    def test_at_rest_in_every_state(self):
        self.input.move(20, 20, sync=True)
        self.assert_at_rest("the black window at start")
        self.press("r", "Home", r=0)
        self.set_colour("g", 140)
        self.assert_at_rest("a mix")

        # Another window over the controls, and gone again: the same pixels.
        left, top, _, _ = self.layout.rect("Label1")
        region = (left - 20, top - 40, self.width - left + 20, self.height - top + 40)
        before = self.server.pixels(*region).data
        self.other.configure(x=region[0], y=region[1], width=region[2] - 40, height=240)
        self.server.map_and_wait(self.other)
        self.assert_at_rest("covered by another window")
        self.server.unmap_and_wait(self.other)
        self.assert_at_rest("uncovered again")
        self.assertEqual(self.server.pixels(*region).data, before, "uncovered pixels differ")

        # Inactive behind another program that has the activation.
        self.other.configure(x=20, y=20, width=220, height=160)
        self.server.map_and_wait(self.other)
        self.activate(self.other)
        self.assert_at_rest("inactive behind another program")
        self.assertEqual(self.server.active_window(), self.other.id, "took the activation back")
        self.activate(self.window)
        self.server.unmap_and_wait(self.other)

        toggle_slit(self.server, self.program, True)
        self.assert_at_rest("the slit view")

        # The pointer resting on Exit: while its hint shows, and after. The
        # hint's timer starts with a motion inside the button, so the pointer
        # arrives from beside it, as a hand does. A hint that did not come,
        # or went before the time was up (a slow machine), is tried again.
        x, y = self.layout.exit_point()
        for attempt in range(3):
            self.input.move(20, 20, sync=True)
            wait_until(lambda: not self.tooltip_shown(), 10, interval=0.01,
                       what="no hint to show")
            self.program.wait_idle(quiet=0.1)
            self.input.move(x - 6, y, sync=True)
            self.program.wait_idle(quiet=0.1)
            self.input.move(x, y, sync=True)
            try:
                wait_until(self.tooltip_shown, 5, interval=0.01, what="Exit's hint")
            except TestFailure:
                continue
            self.program.wait_idle(quiet=0.1)
            lines, cpu = self.program.line_count(), self.program.cpu_seconds()
            time.sleep(REST_SECONDS)
            if self.tooltip_shown():
                break
        else:
            self.fail("Exit's hint never showed long enough to watch")
        self.assertEqual(self.program.snapshot()[lines:], [], "painted while the hint shows")
        self.assertLess(self.program.cpu_seconds() - cpu, REST_CPU_SECONDS,
                        "CPU used while the hint shows")
        wait_until(lambda: not self.tooltip_shown(), 10, interval=0.01, what="the hint to go")
        self.assert_at_rest("the pointer on Exit after its hint went")
        self.assertTrue(self.program.alive())

    def test_keyboard_after_switching_windows(self):
        self.server.map_and_wait(self.other)
        self.activate(self.other)
        self.input.tap("Tab", "Up")  # typed into the other window
        self.activate(self.window)
        self.server.unmap_and_wait(self.other)
        wait_until(lambda: self.program.current_state()["focus"] == "SlitBox", 10,
                   what="the focus on Slit")
        self.assertEqual(self.state()["r"], "255")
        self.input.tap("Tab", "Up")
        self.program.wait_state("Tab and Up on the red slider", r=245, focus="SlitBox")


if __name__ == "__main__":
    run_tests(sys.modules[__name__])
