"""What the browser tests share: a browser of their own for each class, the
site served on 127.0.0.1, and the program's screen checked on its pixels.
With VANTREL_WEB_SHOTS set to a folder, the screenshots (and what the tests
read of the accessibility tree) are saved there."""

import os
import shutil
import sys
import tempfile
import unittest

from xharness.chromium import Chromium
from xharness.layout import Layout
from xharness.translations import translated
from xharness.wait import TestFailure, wait_until
from xharness.website import WebSite

BLACK = (0, 0, 0)
RED = (255, 0, 0)
# The mix the keys set (Home on red, two page steps on green, one line step
# on blue), and what each step shows: bright enough at the end for black
# texts. Like a person, the test presses the next keys once the screen
# shows the last change: only then is the focus back on "Slit", where the
# Tabs start.
MIX = (255, 40, 10)
MIX_STEPS = ((("Tab", "Home"), (255, 0, 0)), (("Tab", "Tab", "PageUp"), (255, 20, 0)),
             (("Tab", "Tab", "PageUp"), (255, 40, 0)), (("Tab", "Tab", "Tab", "ArrowUp"), MIX))
# One page step on the slit slider: a stripe of 20 pixels.
SLIT_WIDTH = 20
SLIT_KEYS = ("Tab", "Tab", "Tab", "Tab", "PageUp")
VIEWPORT = (1280, 800)
PIXELS_TIMEOUT = 15
LOAD_TIMEOUT = 60


def site_folder():
    """The web site's folder: the --site option of the test script run."""
    return sys.modules["__main__"].ARGS.site


def save(shot, name):
    folder = os.environ.get("VANTREL_WEB_SHOTS")
    if folder:
        os.makedirs(folder, exist_ok=True)
        shot.save(os.path.join(folder, name + ".png"))


def save_text(text, name):
    """Beside the screenshots: what a test read, for a person to look at."""
    folder = os.environ.get("VANTREL_WEB_SHOTS")
    if folder:
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name + ".txt"), "w", encoding="utf-8") as file:
            file.write(text + "\n")


class BrowserCase(unittest.TestCase):
    """A browser of its own for the class (and so a profile, with no service
    worker yet), the site served on 127.0.0.1, a new tab for each test. With
    a language, the browser prefers it (as its user would set it, in
    Chromium's languages), then English."""

    scale = 1
    missing = ()
    held = ()
    browser_flags = ()
    console_may_err = False
    language = None

    def tr(self, text, context="TForm1"):
        """The text as the page shows it in the class's language."""
        return translated(self.language, text, context)

    def named(self, name):
        """A screenshot's name, with the class's language."""
        return f"{name}-{self.language}" if self.language else name

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="web-")
        cls.site = WebSite(site_folder(), missing=cls.missing, held=cls.held)
        try:
            languages = (f"--accept-lang={cls.language.replace('_', '-')},en",) \
                if cls.language else ()
            cls.browser = Chromium(cls.folder, *VIEWPORT, scale=cls.scale,
                                   extra_flags=(*cls.browser_flags, *languages))
        except BaseException:
            cls.site.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.browser.stop()
        cls.site.stop()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def setUp(self):
        self.page = self.browser.new_page()
        self.addCleanup(self.browser.send, "Target.closeTarget", {"targetId": self.page.target})

    def tearDown(self):
        if not self.console_may_err:
            self.assertEqual(self.page.console_errors(), [], "errors on the console")

    # --- the program in the page ----------------------------------------------

    def open_program(self, url=None):
        """Opens the page and waits until the program has drawn its screen:
        black, the controls at the viewport's edges."""
        self.page.navigate(url or self.site.url, LOAD_TIMEOUT)
        self.page.wait_for("document.body.classList.contains('running')", LOAD_TIMEOUT,
                           "the program to run")
        return self.wait_screen(BLACK, "the program's first screen")

    def layout(self):
        width, height, ratio = self.page.viewport()
        return Layout(width, height), ratio

    def wait_screen(self, colour, what, stripe=None):
        """Waits until every device pixel outside the controls is the colour,
        or with a stripe (its left and right device columns) black but for
        the stripe of the colour; the caption "Red" shows where the anchors
        put it. Returns the screenshot."""
        last = {}

        def shown():
            layout, ratio = self.layout()
            shot = self.page.screenshot()
            last["shot"] = shot
            # At a fractional ratio the browser rounds its own way.
            expected = (layout.width * ratio, layout.height * ratio)
            if abs(shot.width - expected[0]) > 1 or abs(shot.height - expected[1]) > 1:
                last["wrong"] = f"a screenshot of {shot.width}x{shot.height}, not {expected}"
                return False
            if stripe:
                left, right = stripe(shot.width)
                columns = [(0, left, BLACK), (left, right, colour), (right, shot.width, BLACK)]
            else:
                columns = [(0, shot.width, colour)]
            wrong = shot.wrong(columns, layout.controls_area(ratio))
            x0, y0, x1, y1 = (round(v * ratio) for v in layout.box("Label1", width=40))
            if not wrong and shot.count(RED, x0, y0, x1, y1) < 10:
                wrong = "no caption 'Red' at the bottom right"
            last["wrong"] = wrong
            return not wrong
        try:
            wait_until(shown, PIXELS_TIMEOUT, interval=0.1, what=what)
        except TestFailure:
            save(last["shot"], "failed-" + self.id().rsplit(".", 1)[-1])
            self.fail(f"{what}: {last['wrong']}")
        return last["shot"]

    def full_screen_by_key(self):
        """The first key asks for full screen, and does nothing else: the
        program's screen is as it was, at the screen's size."""
        self.page.key("Tab")
        self.page.wait_for("Boolean(document.fullscreenElement)", what="full screen")
        self.assertEqual(self.page.viewport()[:2], VIEWPORT)
        return self.wait_screen(BLACK, "the program in full screen, unchanged by the key")

    def set_mix(self):
        for keys, colour in MIX_STEPS:
            self.page.keys(*keys)
            shot = self.wait_screen(colour, f"{colour} after {' '.join(keys)}")
        return shot

    def show_stripe(self):
        """The slit view, then a stripe of 20 pixels."""
        self.page.key(" ")
        self.wait_screen(BLACK, "the slit view of width 0 after Space")
        self.page.keys(*SLIT_KEYS)
        return self.wait_screen(MIX, "the stripe of 20 device pixels", self.centred_stripe)

    @staticmethod
    def centred_stripe(device_width):
        middle = device_width // 2
        return middle - SLIT_WIDTH // 2, middle + SLIT_WIDTH // 2
