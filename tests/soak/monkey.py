"""Monkey soak: a seeded random stream of real input on a private X server.

The program (its probe build) runs full screen under openbox on a private Xvfb.
Input goes through the X test extension as from a real keyboard and mouse:
slider drags at any speed, clicks in the channels and on the thumbs, held
clicks that auto-repeat, the mouse wheel, arrow/page/Home/End/Tab/Space keys,
clicks on "Slit" and on the bare window, the pointer leaving the window for
another client's window and coming back, that window taking the activation
and giving it back, and the screen changing size. The Exit button is never
touched until the end.

After every burst the monkey waits (bounded) for the program to go idle, asks
the probe for its current state and checks it against the screen read back from
the X server: each read-out shows the value its slider's position gives, the
screen shows the mix (or black with the stripe at the exact columns), texts are
in the contrast colour, the window fills the screen, no other window (an error
box) has appeared, nothing unexpected went to stderr, the process is alive and
the nesting of change handlers and the memory stay bounded. The slider
columns, the check box and the read-outs sit on the window's colour (no stale
block of an old one), the keyboard focus is on "Slit", the program uses no CPU
while nothing happens, and covering the controls with another window and
uncovering them again leaves the same pixels. At the end it clicks Exit and
expects exit code 0.

A failure prints the seed and the last events; the same --seed and --events
replay the same stream of input.

    PYTHONPATH=tests /usr/bin/python3 tests/soak/monkey.py \\
        --probe build/tests/e2e/vantrel-probe [--events N] [--seed S]
"""

import argparse
import collections
import random
import signal
import sys
import time

from xharness.layout import Layout
from xharness.program import Program
from xharness.wait import TestFailure, wait_until
from xharness.xlib import X, XK, xtest
from xharness.xserver import BLACK, WHITE, XServer

COLOUR_MAX, SLIT_MAX = 255, 50
BRIGHT_SUM = 300

# Screen sizes the monkey switches between (the server's largest first: Xvfb
# cannot grow beyond the size it started with).
SIZES = [(1920, 1080), (1280, 800), (1024, 768), (1600, 900), (1366, 768)]

BARS = {"r": "RBar", "g": "GBar", "b": "BBar", "s": "SlitBar"}
BAR_MAX = {"r": COLOUR_MAX, "g": COLOUR_MAX, "b": COLOUR_MAX, "s": SLIT_MAX}
READOUTS = {"rl": "RLabel", "gl": "GLabel", "bl": "BLabel", "sl": "SlitLabel"}
# How far from Exit the random pointer keeps.
EXIT_MARGIN = 12
# Where a read-out's text may reach: its left edge stays, "255" is wider.
READOUT_WIDTH = 44
# A program at rest: watched this long, it may use this much CPU (the kernel
# counts in ticks of 10 ms).
REST_SECONDS = 0.3
REST_CPU_SECONDS = 0.02
HELPER_NAME = "monkey's other window"
HELPER_GEOMETRY = (0, 0, 220, 160)

# The memory is reported every so many events.
RSS_EVERY = 10000

KEYS = ["Left", "Right", "Up", "Down", "Prior", "Next", "Home", "End", "Tab", "space",
        "Return", "Escape", "a", "5", "plus", "minus"]


class Failure(Exception):
    pass


class Monkey:
    def __init__(self, server, program, seed, log_size=60):
        self.server, self.program = server, program
        self.display = server.display
        self.random = random.Random(seed)
        self.seed = seed
        self.width, self.height = server.width, server.height
        self.events = 0
        self.checks = 0
        self.log = collections.deque(maxlen=log_size)
        self.keycodes = {name: self.display.keysym_to_keycode(XK.string_to_keysym(name))
                         for name in KEYS + ["Shift_L"]}
        self.buttons_down = set()
        self.keys_down = set()
        self.window = None
        self.helper = None
        self.helper_mapped = False
        self.last_frame = None
        # Per control, the lines of its area that showed nothing but the
        # window's colour at the start: they must show the window's colour
        # of the moment at every check.
        self.background_lines = None

    def layout(self):
        return Layout(self.width, self.height)

    # --- the X side -------------------------------------------------------

    def note(self, text):
        self.log.append(f"#{self.events} {text}")

    def flush(self):
        self.display.sync()

    def safe(self, x, y):
        """A point on the screen, moved off the Exit button if it lies on it."""
        x = min(max(int(x), 0), self.width - 1)
        y = min(max(int(y), 0), self.height - 1)
        left, top, width, height = self.layout().rect("ExitBtn")
        if (left - EXIT_MARGIN <= x < left + width + EXIT_MARGIN
                and top - EXIT_MARGIN <= y < top + height + EXIT_MARGIN):
            y = top + height + EXIT_MARGIN + self.random.randrange(0, 200)
        return x, y

    def move(self, x, y):
        x, y = self.safe(x, y)
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        self.events += 1
        return x, y

    def button(self, number, down):
        xtest.fake_input(self.display, X.ButtonPress if down else X.ButtonRelease, number)
        self.events += 1
        (self.buttons_down.add if down else self.buttons_down.discard)(number)

    def key(self, name, down):
        xtest.fake_input(self.display, X.KeyPress if down else X.KeyRelease, self.keycodes[name])
        self.events += 1
        (self.keys_down.add if down else self.keys_down.discard)(name)

    def pause(self, longest):
        """Lets time pass between events, often none at all."""
        if self.random.random() < 0.5:
            self.flush()
            time.sleep(self.random.uniform(0, longest))

    def release_all(self):
        for number in sorted(self.buttons_down):
            self.button(number, False)
        for name in sorted(self.keys_down):
            self.key(name, False)
        self.flush()

    def find_window(self):
        self.window = self.server.find_window("Vantrel")

    def activate(self, window):
        self.server.activate(window)
        self.events += 1

    def make_helper(self):
        self.helper = self.server.other_window(*HELPER_GEOMETRY, name=HELPER_NAME)

    def resize_screen(self, size):
        width, height = size
        name = f"{width}x{height}"
        self.server.set_size(width, height)
        geometry = self.server.root.get_geometry()
        if (geometry.width, geometry.height) != size:
            raise Failure(f"the server did not take the screen size {name}")
        self.width, self.height = size
        self.server.width, self.server.height = size
        self.events += 1

    # --- where things are -------------------------------------------------

    def bar_rect(self, bar):
        return self.layout().rect(BARS[bar])

    def thumb_y(self, bar):
        """Roughly where the thumb of a bar is, from the last state reported."""
        _, top, _, height = self.bar_rect(bar)
        state = self.program.last_state or {}
        position = int(state.get(bar, BAR_MAX[bar]))
        return top + 12 + (height - 24) * position / BAR_MAX[bar]

    def random_point(self):
        return self.random.randrange(self.width), self.random.randrange(self.height)

    # --- actions: each sends a few real input events --------------------

    def drag(self):
        bar = self.random.choice("rgbs")
        left, top, width, height = self.bar_rect(bar)
        x = left + width // 2 + self.random.randint(-8, 8)
        y = self.thumb_y(bar) if self.random.random() < 0.7 else \
            self.random.randint(top, top + height)
        steps = self.random.choice([1, 2, 5, 10, 30, 60])
        speed = self.random.choice([0, 0, 0.002, 0.01, 0.05])
        self.note(f"drag {bar} from ({x},{int(y)}) steps={steps} speed={speed}")
        self.move(x, y)
        self.button(1, True)
        for _ in range(steps):
            if self.random.random() < 0.1:  # off the bar, even far away
                x2, y2 = self.random_point()
            else:
                x2 = x + self.random.randint(-30, 30)
                y2 = self.random.randint(top - 80, top + height + 80)
            self.move(x2, y2)
            self.pause(speed)
        self.button(1, False)

    def click_bar(self):
        bar = self.random.choice("rgbs")
        left, top, width, height = self.bar_rect(bar)
        on_thumb = self.random.random() < 0.3
        x = left + self.random.randrange(width)
        y = self.thumb_y(bar) + self.random.randint(-6, 6) if on_thumb else \
            top + self.random.randrange(height)
        number = self.random.choice([1, 1, 1, 2, 3])
        hold = self.random.choice([0, 0, 0, 0.05, 0.3, 0.7])
        self.note(f"click bar {bar} at ({x},{int(y)}) button {number} hold {hold}")
        self.move(x, y)
        self.button(number, True)
        if hold:
            self.flush()
            time.sleep(hold)  # a held click in the channel repeats
        self.button(number, False)

    def double_click(self):
        x, y = self.random_point() if self.random.random() < 0.5 else \
            (self.width - 60, self.height - 276)
        self.note(f"double click at ({x},{y})")
        self.move(x, y)
        for _ in range(2):
            self.button(1, True)
            self.button(1, False)

    def wheel(self):
        if self.random.random() < 0.8:
            left, top, width, height = self.bar_rect(self.random.choice("rgbs"))
            x, y = left + self.random.randrange(width), top + self.random.randrange(height)
        else:
            x, y = self.random_point()
        clicks = self.random.randint(1, 12)
        number = self.random.choice([4, 5, 4, 5, 6, 7])
        self.note(f"wheel {number} x{clicks} at ({x},{y})")
        self.move(x, y)
        for _ in range(clicks):
            self.button(number, True)
            self.button(number, False)
            self.pause(0.01)

    def keys(self):
        count = self.random.randint(1, 8)
        for _ in range(count):
            name = self.random.choice(KEYS)
            shift = self.random.random() < 0.15
            hold = self.random.random() < 0.05
            self.note(f"key {'shift+' if shift else ''}{name}{' held' if hold else ''}")
            if shift:
                self.key("Shift_L", True)
            self.key(name, True)
            if hold:
                self.flush()
                time.sleep(0.6)  # long enough for the server's auto-repeat
            self.key(name, False)
            if shift:
                self.key("Shift_L", False)
            self.pause(0.01)

    def click_slit(self):
        left, top, width, height = self.layout().rect("SlitBox")
        x = left + self.random.randrange(width)
        y = top + self.random.randrange(height)
        self.note(f"click Slit at ({x},{y})")
        self.move(x, y)
        self.button(1, True)
        self.pause(0.1)
        self.button(1, False)

    def click_anywhere(self):
        x, y = self.random_point()
        number = self.random.choice([1, 2, 3])
        self.note(f"click button {number} at ({x},{y})")
        self.move(x, y)
        self.button(number, True)
        self.button(number, False)

    def wander(self):
        count = self.random.randint(1, 20)
        self.note(f"pointer wanders {count} moves")
        for _ in range(count):
            self.move(*self.random_point())
            self.pause(0.005)

    def show_helper(self):
        """Maps the other client's window the first time it is needed."""
        if not self.helper_mapped:
            self.server.map_and_wait(self.helper)
            self.helper_mapped = True
            self.events += 1

    def leave_and_return(self):
        """The pointer goes onto another client's window and back."""
        self.show_helper()
        geometry = self.helper.get_geometry()
        origin = self.server.root.translate_coords(self.helper, 0, 0)
        x, y = origin.x + geometry.width // 2, origin.y + geometry.height // 2
        self.note(f"pointer onto the other window at ({x},{y}) and back")
        self.move(x, y)
        self.pause(0.05)
        self.move(*self.random_point())

    def lose_activation(self):
        """Another window takes the activation, then (mostly) gives it back."""
        self.show_helper()
        self.note("the other window takes the activation")
        self.activate(self.helper)
        if self.random.random() < 0.3:
            self.keys()  # typed into the other window
        if self.random.random() < 0.7:
            self.pause(0.1)
            self.note("the program's window is activated again")
            self.activate(self.window)

    def resize(self):
        size = self.random.choice([s for s in SIZES if s != (self.width, self.height)])
        self.note(f"screen size {size[0]}x{size[1]}")
        self.resize_screen(size)

    ACTIONS = [(drag, 20), (click_bar, 20), (wheel, 10), (keys, 15), (click_slit, 8),
               (click_anywhere, 6), (double_click, 2), (wander, 6), (leave_and_return, 3),
               (lose_activation, 3)]

    def burst(self, budget, allow_resize):
        """A run of actions of about `budget` events."""
        start = self.events
        functions, weights = zip(*self.ACTIONS)
        while self.events - start < budget:
            self.random.choices(functions, weights)[0](self)
            self.pause(0.02)
        self.release_all()
        if allow_resize and self.random.random() < 0.08:
            self.resize()  # last in a burst: the window must first follow
        self.restore()

    def restore(self):
        """Takes the other window away and gives the program the activation,
        so the whole screen can be checked."""
        if self.helper_mapped:
            self.server.unmap_and_wait(self.helper)
            self.helper_mapped = False
            self.events += 1
        self.activate(self.window)

    # --- invariants -------------------------------------------------------

    def prepare(self):
        """Before the first check: finds which lines of the controls show the
        window's colour alone, on a red window and on a black one (where the
        sliders' tick marks are black too). The keys also make the focus
        frame of "Slit" show from the start, as after any use of the
        keyboard."""
        frames = []
        for key, position, colour in (("Home", 0, (COLOUR_MAX, 0, 0)), ("End", COLOUR_MAX, BLACK)):
            since = self.program.line_count()
            for name in ("Tab", key):
                self.key(name, True)
                self.key(name, False)
            self.flush()
            self.program.wait_state(f"{key} on the red slider", since=since, r=position,
                                    focus="SlitBox")
            self.program.wait_idle(0.1, 20)
            frames.append((self.server.pixels(), colour))
        lines = [background_lines(frame, self.layout(), colour) for frame, colour in frames]
        self.background_lines = {
            name: (kind, [line for line in found if line in lines[1][name][1]])
            for name, (kind, found) in lines[0].items()}
        for name, (kind, found) in self.background_lines.items():
            if len(found) < 3:
                raise Failure(f"{name}: only {len(found)} {kind} show the window's colour alone")

    def settle(self):
        """Between full checks: the program is alive and goes idle."""
        if not self.program.alive():
            raise Failure(f"the program ended with code {self.program.process.returncode}")
        self.program.wait_idle(0.1, 20)

    def check(self, depth_limit, rss_limit_kb):
        program = self.program
        if not program.alive():
            raise Failure(f"the program ended with code {program.process.returncode}")
        program.wait_idle(0.1, 20)
        wait_until(self.window_fills_screen, 20, interval=0.05,
                   what="the window to fill the screen")
        wait_until(lambda: self.server.active_window() == self.window.id, 20, interval=0.01,
                   what="the program's window to be active")
        # The pointer to a bare part of the window, so no control is hovered.
        self.move(5, self.height // 2)
        self.flush()
        program.wait_idle(0.1, 20)
        failures = []

        self.checks += 1
        lines, cpu = program.line_count(), program.cpu_seconds()
        time.sleep(REST_SECONDS)
        if program.line_count() != lines or program.cpu_seconds() - cpu > REST_CPU_SECONDS:
            failures.append(f"not at rest: {program.line_count() - lines} lines, "
                            f"{program.cpu_seconds() - cpu:.2f} s CPU in {REST_SECONDS} s")

        state = program.current_state()
        program.new_lines()
        self.checks += 1
        values = {bar: int(state[bar]) for bar in "rgbs"}
        mix = tuple(COLOUR_MAX - values[bar] for bar in "rgb")
        slit_width = SLIT_MAX - values["s"]
        slit = state["slit"] == "1"
        for bar, readout in (("r", "rl"), ("g", "gl"), ("b", "bl"), ("s", "sl")):
            expected = str(BAR_MAX[bar] - values[bar])
            self.checks += 1
            if state[readout] != expected:
                failures.append(f"{readout} shows {state[readout]}, its slider gives {expected}")

        frame = self.server.pixels(0, 0, self.width, self.height)
        w, h = self.width, self.height
        background = BLACK if slit else mix
        stripe = range(w // 2 - slit_width // 2, w // 2 + slit_width // 2) if slit else range(0)
        for y in (0, h // 5, h // 2, h - 300, h - 1):
            self.checks += 1
            for x in range(0, w - 300):
                expected = mix if (not slit or x in stripe) else BLACK
                if frame.at(x, y) != expected:
                    failures.append(f"pixel ({x},{y}) is {frame.at(x, y)}, expected {expected}"
                                    f" (slit={slit}, width {slit_width})")
                    break
        for x, y in ((w - 5, 5), (w - 5, h // 2), (w - 150, 10), (w - 300, h - 10)):
            self.checks += 1
            if frame.at(x, y) != background:
                failures.append(f"pixel ({x},{y}) is {frame.at(x, y)}, expected {background}")

        layout = self.layout()
        for name, (kind, lines) in (self.background_lines or {}).items():
            self.checks += 1
            problem = off_background(frame, layout, name, kind, lines, background)
            if problem:
                failures.append(f"{name} not on the window's colour {background}: {problem}")

        text = WHITE if slit or sum(mix) < BRIGHT_SUM else BLACK
        boxes = {readout: layout.box(name, width=40, dy=2, height=23)
                 for readout, name in READOUTS.items()}
        exit_left, exit_top, _, _ = layout.rect("ExitBtn")
        boxes["Exit"] = (exit_left + 29, exit_top + 4, exit_left + 72, exit_top + 28)
        for name, box in boxes.items():
            self.checks += 1
            problem = text_problem(frame, box, background, text)
            if problem:
                failures.append(f"{name}: {problem} (background {background}, text {text})")
        # The check box may carry the style's translucent focus frame, so its
        # caption is only required to be near the text colour.
        self.checks += 1
        box_left, box_top, _, _ = layout.rect("SlitBox")
        problem = caption_problem(frame, (box_left + 19, box_top - 1, box_left + 63,
                                          box_top + 19), background, text)
        if problem:
            failures.append(f"Slit: {problem} (background {background}, text {text})")

        self.checks += 1
        others = [hex(window) for window in self.server.managed_windows()
                  if window not in (self.window.id, self.helper.id)
                  and self.server.window_title(window) != HELPER_NAME]
        if others:
            failures.append("unexpected windows: " + ", ".join(
                f"{window} '{self.server.window_title(int(window, 16))}'" for window in others))

        self.checks += 1
        # The program runs in a session of its own (a private runtime folder
        # among it), so whatever it prints is its own.
        stderr = program.new_stderr()
        if stderr:
            failures.append("on stderr: " + " | ".join(stderr[:5]))

        self.checks += 1
        if program.deepest > depth_limit:
            failures.append(f"change handlers nested {program.deepest} deep")

        self.checks += 1
        peak = program.status_kb("VmHWM")
        if peak > rss_limit_kb:
            failures.append(f"peak RSS {peak} kB above the bound of {rss_limit_kb} kB")

        if not failures:
            self.cover_and_uncover(frame, failures)
        if failures:
            self.last_frame = frame
            raise Failure("; ".join(failures))

    def cover_and_uncover(self, frame, failures):
        """Another window over the controls and away again: the same pixels
        as before. Then "Slit" clicked twice: each change leaves the focus
        on "Slit"."""
        self.checks += 1
        left, top, _, _ = self.layout().rect("Label1")
        left, top = left - 20, top - 20
        width, height = self.width - left, self.height - top
        self.helper.configure(x=left, y=top, width=width, height=height)
        self.server.map_and_wait(self.helper)
        self.server.unmap_and_wait(self.helper)
        self.helper.configure(**dict(zip(("x", "y", "width", "height"), HELPER_GEOMETRY)))
        wait_until(lambda: self.server.active_window() == self.window.id, 20, interval=0.01,
                   what="the program's window to be active again")
        self.program.wait_idle(0.1, 20)
        after = self.server.pixels(left, top, width, height)
        differing = next(((x, y) for y in range(top, self.height) for x in range(left, self.width)
                          if after.at(x, y) != frame.at(x, y)), None)
        if differing:
            failures.append(f"uncovered, pixel {differing} is {after.at(*differing)}, "
                            f"was {frame.at(*differing)}")
        slit = int(self.program.current_state()["slit"])
        for view in (1 - slit, slit):
            self.checks += 1
            since = self.program.line_count()
            x, y = self.layout().centre("SlitBox")
            xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
            xtest.fake_input(self.display, X.ButtonPress, 1)
            xtest.fake_input(self.display, X.ButtonRelease, 1)
            self.flush()
            state = self.program.wait_state("the click on Slit", since=since, slit=view)
            if state["focus"] != "SlitBox":
                failures.append(f"after a change the focus is on {state['focus']}, not on Slit")
        self.move(5, self.height // 2)
        self.flush()
        self.program.wait_idle(0.1, 20)
        self.program.new_lines()

    def window_fills_screen(self):
        state = self.program.current_state()
        return (int(state["w"]), int(state["h"])) == (self.width, self.height)

    def click_exit(self):
        x, y = self.layout().exit_point()
        self.note(f"click Exit at ({x},{y})")
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.display, X.ButtonPress, 1)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.events += 3
        self.flush()


def text_problem(frame, box, background, text, least=8):
    """Whether a caption in the box is drawn in the text colour over the
    background: some pixels exactly in the text colour, and every pixel a blend
    of the two (antialiasing), nothing in any other colour."""
    left, top, right, bottom = box
    exact = 0
    for y in range(top, bottom):
        for x in range(left, right):
            pixel = frame.at(x, y)
            if pixel == text:
                exact += 1
            elif any(not (min(b, t) - 2 <= p <= max(b, t) + 2)
                     for p, b, t in zip(pixel, background, text)):
                return f"pixel ({x},{y}) is {pixel}, not between background and text"
    if exact < least:
        return f"only {exact} pixels in the text colour"
    return None


def background_lines(frame, layout, background):
    """The columns of the sliders and of the check box, and the rows of the
    read-outs (as far as their text may grow), that show nothing but the
    background."""
    found = {}
    for name in (*BARS.values(), "SlitBox"):
        left, top, width, height = layout.rect(name)
        found[name] = ("columns", [dx for dx in range(width) if all(
            frame.at(left + dx, top + dy) == background for dy in range(height))])
    # At some screen sizes a slider's rectangle ends a row into its read-out's;
    # that row is the slider's (Qt 6.8 draws the shadow of its handle there).
    sliders_end = max(sum(layout.rect(bar)[1::2]) for bar in BARS.values())
    for name in READOUTS.values():
        left, top, _, height = layout.rect(name)
        found[name] = ("rows", [dy for dy in range(height) if top + dy >= sliders_end and all(
            frame.at(left + dx, top + dy) == background for dx in range(READOUT_WIDTH))])
    return found


def off_background(frame, layout, name, kind, lines, background):
    """The first pixel of those lines that is not the background, if any."""
    left, top, width, height = layout.rect(name)
    if kind == "columns":
        points = ((left + dx, top + dy) for dx in lines for dy in range(height))
    else:
        points = ((left + dx, top + dy) for dy in lines for dx in range(READOUT_WIDTH))
    for x, y in points:
        if frame.at(x, y) != background:
            return f"pixel ({x},{y}) is {frame.at(x, y)}"
    return None


def save_ppm(frame, path):
    with open(path, "wb") as out:
        out.write(b"P6 %d %d 255\n" % (frame.width, frame.height))
        data = frame.data
        pixels = bytearray(frame.width * frame.height * 3)
        pixels[0::3], pixels[1::3], pixels[2::3] = data[2::4], data[1::4], data[0::4]
        out.write(pixels)


def near(pixel, colour, tolerance):
    return all(abs(p - c) <= tolerance for p, c in zip(pixel, colour))


def caption_problem(frame, box, background, text, least=8, tolerance=64):
    """Whether a caption is drawn in about the text colour: enough pixels near
    it, and none near the other text colour unless the background is."""
    other = BLACK if text == WHITE else WHITE
    check_other = not near(background, other, 2 * tolerance)
    left, top, right, bottom = box
    count = 0
    for y in range(top, bottom):
        for x in range(left, right):
            pixel = frame.at(x, y)
            if near(pixel, text, tolerance):
                count += 1
            elif check_other and near(pixel, other, tolerance):
                return f"pixel ({x},{y}) is {pixel}, near the other text colour"
    if count < least:
        return f"only {count} pixels near the text colour"
    return None


def run(args):
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1 << 31)
    print(f"monkey: seed {seed}, {args.events} events", flush=True)
    started = time.monotonic()
    with XServer(*SIZES[0], window_manager=True) as server:
        program = Program(server, args.probe)
        monkey = Monkey(server, program, seed)
        figures = {}
        try:
            try:
                wait_until(lambda: program.paints(), 20, what="the first paint")
                monkey.find_window()
                monkey.make_helper()
                monkey.prepare()
                monkey.check(args.max_depth, 1 << 40)
                rss_start = program.status_kb("VmHWM")
                figures["rss_start"] = rss_start
                rss_limit = rss_start + args.rss_slack_mb * 1024
                next_report = time.monotonic() + 30
                figures["rss_curve"] = []
                bursts = 0
                while monkey.events < args.events:
                    budget = monkey.random.choice([2, 5, 10, 20, 40])
                    monkey.burst(min(budget, args.events - monkey.events), args.resize)
                    bursts += 1
                    if bursts % args.check_every == 0 or monkey.events >= args.events:
                        monkey.check(args.max_depth, rss_limit)
                    else:
                        monkey.settle()
                    if monkey.events >= RSS_EVERY * (len(figures["rss_curve"]) + 1):
                        figures["rss_curve"].append(
                            (monkey.events, program.status_kb("VmRSS"), program.status_kb("VmHWM")))
                        print(f"monkey: RSS after {monkey.events} events: "
                              f"{figures['rss_curve'][-1][1]} kB "
                              f"(peak {figures['rss_curve'][-1][2]} kB)", flush=True)
                    if args.progress and time.monotonic() >= next_report:
                        next_report = time.monotonic() + 30
                        print(f"monkey: {monkey.events} events, {monkey.checks} checks, "
                              f"peak RSS {program.status_kb('VmHWM')} kB, "
                              f"deepest nesting {program.deepest}", flush=True)
                figures["rss_end"] = program.status_kb("VmHWM")
                monkey.click_exit()
                code = program.wait_exit()
                if code != 0:
                    raise Failure(f"the program exited with code {code}")
            except (Failure, TestFailure) as failure:
                print(f"monkey: FAILED after {monkey.events} events, {monkey.checks} checks: "
                      f"{failure}", flush=True)
                print(f"monkey: replay with --seed {seed} --events {args.events}")
                print("monkey: last events:")
                for line in monkey.log:
                    print("   ", line)
                if program.last_state:
                    print("monkey: last state:", program.last_state)
                if program.stderr:
                    print("monkey: stderr:", *program.stderr[-10:], sep="\n    ")
                if args.screenshot and monkey.last_frame:
                    save_ppm(monkey.last_frame, args.screenshot)
                    print(f"monkey: the screen at the failure is in {args.screenshot}")
                return 1
        finally:
            program.stop()
    print(f"monkey: passed, seed {seed}")
    print(f"  events sent:        {monkey.events}")
    print(f"  invariant checks:   {monkey.checks}")
    print("  failures:           0")
    print(f"  peak RSS at start:  {figures['rss_start']} kB")
    print(f"  peak RSS at end:    {figures['rss_end']} kB")
    curve = figures["rss_curve"]
    if len(curve) >= 2:
        print(f"  RSS growth from {curve[0][0]} to {curve[-1][0]} events: "
              f"{curve[-1][1] - curve[0][1]} kB (peak {curve[-1][2] - curve[0][2]} kB)")
    print(f"  deepest nesting:    {program.deepest}")
    print(f"  time:               {time.monotonic() - started:.0f} s")
    return 0


def main():
    # Stopped from outside (ctest's time-out, ^C): still end the program and
    # the X server this run started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--probe", required=True, help="the vantrel-probe binary")
    parser.add_argument("--program", help="unused; accepted like the other X tests")
    parser.add_argument("--events", type=int, default=3000)
    parser.add_argument("--seed", type=int)
    parser.add_argument("--max-depth", type=int, default=2,
                        help="deepest allowed nesting of change handlers")
    parser.add_argument("--rss-slack-mb", type=int, default=64,
                        help="allowed growth of the peak RSS over the run")
    parser.add_argument("--check-every", type=int, default=1, metavar="N",
                        help="check everything after every Nth burst only (and after the "
                             "last); between, only that the program lives and goes idle. "
                             "For long runs that measure memory")
    parser.add_argument("--no-resize", dest="resize", action="store_false")
    parser.add_argument("--progress", action="store_true")
    parser.add_argument("--screenshot", help="where to save the screen (PPM) on a failure")
    sys.exit(run(parser.parse_args()))


if __name__ == "__main__":
    main()
