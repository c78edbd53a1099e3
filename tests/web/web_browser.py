"""The program in a real browser: the web site that scripts/web builds,
served on 127.0.0.1 and opened in Debian's headless Chromium, driven over
the DevTools protocol with real input events.

- The page is the program's screen: the first key or click asks for full
  screen (and the key does nothing else), Esc leaves it and the program
  fills the viewport again; after keys every pixel outside the controls is
  the mix, the focus rests on "Slit" (Space toggles it) and the browser
  does nothing more with the program's keys.
- The slit's stripe is 20 device pixels wide and centred in device pixels at
  devicePixelRatio 1 and 2.
- A finger dragging the red slider's thumb to the top makes the page red.
- Under the browser's device emulation at scale 2, the program fills the
  viewport.
- Exit ends the program: from page full screen, the page leaves it and says
  so, and the tab stays; in an installed app's window, the window closes.
- A first visit downloads each of the program's files once; after it, the
  page starts with the server gone, from its service worker.
- Opened from the disk, in a browser without WebGL, or with the program's
  file missing, the page says what is wrong.
- None of these pages reports an error on the console (but for the missing
  file's, which the browser reports itself).

What a screen reader gets of the page is web_accessibility.py's. With
VANTREL_WEB_SHOTS set to a folder, the screenshots are saved there."""

import collections
import os
import sys

from browsercase import (BLACK, LOAD_TIMEOUT, MIX, RED, VIEWPORT, BrowserCase, save,
                         save_text, site_folder)
from xharness.pixels import thumb_centre
from xharness.runner import run_tests

ARGS = None

# What a test page's window.close() did: it records the call, and closes
# nothing.
CLOSE_SPY = "window.close = () => { window.closeAsked = true; };"


class ProgramPage(BrowserCase):
    """The program in the page at devicePixelRatio 1, on a touch screen."""

    def setUp(self):
        super().setUp()
        self.page.send("Emulation.setTouchEmulationEnabled", {"enabled": True,
                                                              "maxTouchPoints": 5})

    def test_keys_mix_and_focus_rests_on_slit(self):
        shot = self.open_program()
        save(shot, "start")
        self.full_screen_by_key()
        self.page.evaluate("""window.keysSeen = [];
            addEventListener('keydown', (event) => keysSeen.push([event.key, event.defaultPrevented]));
            true""")
        shot = self.set_mix()
        save(shot, "after-keys")
        # After every change the focus is back on "Slit": Space there
        # switches the view, and again back.
        self.page.key(" ")
        self.wait_screen(BLACK, "the slit view of width 0 after Space")
        self.page.key(" ")
        self.wait_screen(MIX, "the mix after Space again")
        # The browser did nothing more with the program's keys: they were
        # taken from it, the page has not scrolled and the keyboard is still
        # the program's, on the element that stands for "Slit".
        seen = self.page.evaluate("keysSeen")
        self.assertTrue(seen)
        self.assertEqual([key for key, prevented in seen if not prevented], [])
        self.assertEqual(self.page.evaluate("[scrollX, scrollY]"), [0, 0])
        self.assertEqual(self.page.evaluate(
            "document.activeElement.closest('#controls') && "
            "document.activeElement.getAttribute('aria-label')"), "Slit")

    def test_stripe_in_device_pixels(self):
        self.open_program()
        self.full_screen_by_key()
        self.set_mix()
        save(self.show_stripe(), "slit-scale-1")

    def test_touch_drag_of_a_thumb(self):
        self.open_program()
        layout, ratio = self.layout()
        left, top, width, height = layout.rect("RBar")
        # The thumb sits at the bottom of its groove (position 255): the
        # finger goes from there to above the slider's top end.
        shot = self.page.screenshot()
        x, y = thumb_centre(lambda x, y: shot.at(round(x * ratio), round(y * ratio)),
                            left, top, width, height)
        path = [(x, y)] + [(x, y - step) for step in range(10, height + 20, 10)]
        self.page.touch_drag(path)
        self.wait_screen(RED, "the page red after the drag")

    def full_screen_by_click(self):
        """A click on the caption "Green", which does nothing in the program,
        asks for full screen."""
        layout, _ = self.layout()
        self.page.click(*layout.centre("Label2"))
        self.page.wait_for("Boolean(document.fullscreenElement)", what="full screen")
        self.assertEqual(self.page.viewport()[:2], VIEWPORT)
        return self.wait_screen(BLACK, "the program in full screen")

    def test_escape_leaves_full_screen(self):
        self.open_program()
        windowed = self.page.viewport()
        self.full_screen_by_click()
        self.page.key("Escape")
        self.page.wait_for("!document.fullscreenElement", what="full screen left")
        self.assertEqual(self.page.viewport(), windowed)
        self.wait_screen(BLACK, "the program in the viewport again")
        self.page.keys("Tab", "Home")
        self.wait_screen(RED, "the page red after Tab and Home")

    def test_exit_from_page_full_screen_keeps_the_tab(self):
        # Page full screen is display mode "fullscreen" too, as an installed
        # app's window is; but the tab must stay, with the notice.
        self.page.send("Page.addScriptToEvaluateOnNewDocument", {"source": CLOSE_SPY})
        self.open_program()
        self.full_screen_by_click()
        self.assertTrue(self.page.evaluate("matchMedia('(display-mode: fullscreen)').matches"))
        layout, _ = self.layout()
        self.page.click(*layout.exit_point())
        self.page.wait_for("document.getElementById('notice-title').textContent == "
                           "'Vantrel has ended'", what="the page saying the program ended")
        self.page.wait_for("!document.fullscreenElement", what="full screen left")
        self.assertEqual(self.page.evaluate("document.getElementById('screen').childElementCount"),
                         0, "the program's canvas is still in the page")
        self.assertFalse(self.page.evaluate("Boolean(window.closeAsked)"), "the tab was closed")
        self.assertEqual(self.page.evaluate("document.activeElement.textContent"), "Start again")
        save(self.page.screenshot(), "after-exit")


class InstalledApp(BrowserCase):
    """The page in an installed app's window of its own, which starts full
    screen (the manifest's display mode): headless Chromium installs no
    apps, so the page is told its display mode is "fullscreen"."""

    def test_exit_closes_the_window(self):
        self.page.send("Page.addScriptToEvaluateOnNewDocument", {"source": CLOSE_SPY + """
            const realMatchMedia = window.matchMedia.bind(window);
            window.matchMedia = (query) => query.includes('display-mode: fullscreen')
                ? { matches: true, media: query } : realMatchMedia(query);"""})
        self.open_program()
        layout, _ = self.layout()
        # Already full screen: a click asks for nothing more.
        self.page.click(*layout.centre("Label2"))
        self.page.click(*layout.exit_point())
        self.page.wait_for("Boolean(window.closeAsked)", what="the window to close")
        self.assertFalse(self.page.evaluate("Boolean(document.fullscreenElement)"))


class DeviceEmulation(BrowserCase):
    """The program under the browser's device emulation at scale 2, where
    ResizeObserver's device pixel sizes are CSS pixels."""

    def test_program_fills_the_viewport(self):
        self.page.send("Emulation.setDeviceMetricsOverride", {
            "width": 960, "height": 540, "deviceScaleFactor": 2, "mobile": False})
        shot = self.open_program()
        self.assertEqual(self.page.viewport(), (960, 540, 2))
        self.assertEqual((shot.width, shot.height), (1920, 1080))
        save(shot, "emulated-scale-2")
        self.page.keys("Tab", "Tab", "Home")
        save(self.wait_screen(RED, "the page red after Tab and Home"), "emulated-scale-2-red")


class FirstVisit(BrowserCase):
    """What a first visit downloads: every file the site needs, the
    program's once."""

    # The page's own files, which it loads before its service worker can
    # keep them, and the worker then fetches as it installs.
    FETCHED_TWICE = {"/index.html", "/page.css", "/page.js", "/translations.js", "/icon.svg"}

    def test_each_file_crosses_the_network_once(self):
        self.open_program()
        self.page.wait_for("navigator.serviceWorker.ready.then((registration) => "
                           "registration.active.state === 'activated')", LOAD_TIMEOUT,
                           "the service worker")
        self.assertTrue(self.page.evaluate("Boolean(navigator.serviceWorker.controller)"))
        with self.site.lock:
            requests, sent = list(self.site.requests), self.site.sent
        counts = collections.Counter(requests)
        save_text(f"{len(requests)} requests, {sent} bytes: " + ", ".join(
            f"{path} x{count}" for path, count in sorted(counts.items())), "first-visit")
        for path in ("/vantrel.wasm", "/vantrel.js"):
            self.assertEqual(counts[path], 1, f"{path} fetched {counts[path]} times")
        self.assertEqual([path for path, count in counts.items()
                          if count > 1 and path not in self.FETCHED_TWICE], [])
        # The program once, and no more than twice the page's own files.
        site = os.path.abspath(site_folder())
        program = sum(os.path.getsize(os.path.join(site, name))
                      for name in ("vantrel.wasm", "vantrel.js"))
        page = sum(entry.stat().st_size for entry in os.scandir(site)
                   if entry.is_file() and entry.name not in ("vantrel.wasm", "vantrel.js"))
        self.assertLess(sent, program + 2 * page, f"{sent} bytes sent")


class ProgramPageAtScale2(BrowserCase):
    """The program on a screen of devicePixelRatio 2."""

    scale = 2

    def test_stripe_in_device_pixels(self):
        self.open_program()
        self.assertEqual(self.page.viewport()[2], self.scale)
        self.full_screen_by_key()
        self.set_mix()
        save(self.show_stripe(), f"slit-scale-{self.scale}")


class ProgramPageAtScale1_25(ProgramPageAtScale2):
    """The program on a screen of devicePixelRatio 1.25, as many
    Chromebooks have."""

    scale = 1.25


class Offline(BrowserCase):
    """A second visit with the server gone."""

    def test_second_load_without_the_server(self):
        self.open_program()
        self.page.wait_for("navigator.serviceWorker.ready.then(() => true)",
                           what="the service worker")
        self.site.stop()
        self.page.reload(LOAD_TIMEOUT)
        self.page.wait_for("document.body.classList.contains('running')", LOAD_TIMEOUT,
                           "the program to run again")
        self.wait_screen(BLACK, "the program's first screen, offline")
        self.assertTrue(self.page.evaluate("Boolean(navigator.serviceWorker.controller)"))
        self.full_screen_by_key()
        self.set_mix()


class NoticeCase(BrowserCase):
    """Where the program cannot run, the page says why."""

    def notice(self):
        return self.page.evaluate("document.getElementById('notice-title').textContent")


class FromTheDisk(NoticeCase):
    def test_opened_from_the_disk(self):
        self.page.navigate("file://" + os.path.join(os.path.abspath(ARGS.site), "index.html"))
        self.page.wait_for("document.getElementById('notice-title').textContent != "
                           "'Vantrel is loading'", what="the notice")
        self.assertEqual(self.notice(), "Vantrel cannot start from a file")
        self.assertIn("python3 -m http.server",
                      self.page.evaluate("document.getElementById('notice-text').textContent"))
        save(self.page.screenshot(), "file")


class WithoutWebGL(NoticeCase):
    browser_flags = ("--disable-webgl", "--disable-3d-apis")

    def test_browser_lacks_what_the_program_needs(self):
        self.page.navigate(self.site.url)
        self.page.wait_for("document.getElementById('notice-title').textContent != "
                           "'Vantrel is loading'", what="the notice")
        self.assertEqual(self.notice(), "Vantrel cannot run in this browser")
        self.assertEqual(self.page.evaluate("document.getElementById('screen').childElementCount"),
                         0)


class WithoutWebAssembly(WithoutWebGL):
    """As in Safari in Lockdown Mode, which turns WebAssembly off."""

    browser_flags = ()

    def setUp(self):
        super().setUp()
        self.page.send("Page.addScriptToEvaluateOnNewDocument",
                       {"source": "delete globalThis.WebAssembly;"})


class ProgramFileMissing(NoticeCase):
    missing = ("/vantrel.wasm",)
    # The browser reports the failed fetch on the console itself.
    console_may_err = True

    def test_program_file_missing(self):
        self.page.navigate(self.site.url)
        self.page.wait_for("document.getElementById('notice-title').textContent != "
                           "'Vantrel is loading'", LOAD_TIMEOUT, what="the notice")
        self.assertEqual(self.notice(), "Vantrel could not be loaded")
        save(self.page.screenshot(), "load-failed")


if __name__ == "__main__":
    run_tests(sys.modules[__name__], options=(("--site", True),))
