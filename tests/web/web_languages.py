"""The web site in the browser's language, with Chromium set to prefer
Ukrainian, then English (--accept-lang, the languages its user sets in its
settings): the page and the program take it from navigator.languages, by the
rule the desktop program follows (the first language that has a
translation; English where none has).

- Every case of web_accessibility.py again in Ukrainian: in Chromium's
  accessibility tree the controls' names, Exit's description and the live
  region's announcements ("Червоний 10"); the page's own texts while it
  loads, after Exit, after an error and on each page where the program
  cannot run; axe-core's WCAG 2.1 A and AA rules on every one of these
  states.
- The captions the program draws on its canvas are the Ukrainian words: on
  the pixels, their ink is not English's (a tab of the same browser told to
  prefer English), the red caption and "Slit" are wider, and each stays in
  its room. The page says it is in Ukrainian (the html element's lang), and
  its title is the program's name while the program runs and the notice's
  heading after Exit.
- For other lists of preferred languages, the language the page takes
  (Brazil's Portuguese, Portugal's, German for Austria's, English first,
  none of ours): its lang and its texts.

The texts expected are those of translations/vantrel_uk.ts. With
VANTREL_WEB_SHOTS set to a folder, the screenshots (and what the tests read
of the accessibility tree) are saved there, their names ending in -uk."""

import json
import sys

import web_accessibility as accessibility
from browsercase import BrowserCase, save
from xharness.runner import run_tests
from xharness.translations import translated

ARGS = None


class InUkrainian:
    language = "uk"


class ProgramTree(InUkrainian, accessibility.ProgramTree):
    pass


class PageStates(InUkrainian, accessibility.PageStates):
    pass


class NoticeStates(InUkrainian, accessibility.NoticeStates):
    pass


class ProgramFileMissing(InUkrainian, accessibility.ProgramFileMissing):
    pass


def ink(shot, box, kind):
    """The bounding box (left, top, right, bottom, inclusive) of a caption's
    pixels in the box (left, top, right, bottom): "red", "green", "blue" (the
    captions' colours, anti-aliased on black) or "white" (grey levels)."""
    found = None
    left, top, right, bottom = box
    for y in range(top, bottom):
        for x in range(left, right):
            r, g, b = shot.at(x, y)
            if {"red": r > 0 and g == b == 0, "green": g > 0 and r == b == 0,
                    "blue": b > 0 and r == g == 0, "white": r == g == b > 0}[kind]:
                found = (x, y, x, y) if found is None else (
                    min(found[0], x), min(found[1], y), max(found[2], x), max(found[3], y))
    return found


def pixels(shot, box):
    left, top, right, bottom = box
    return [shot.at(x, y) for y in range(top, bottom) for x in range(left, right)]


class Captions(InUkrainian, BrowserCase):
    """The program's captions on its canvas, and the page's language."""

    def captions(self, shot):
        """Each caption's box, kind of ink, ink and the right edge of its room."""
        layout, _ = self.layout()
        top = layout.top("Label1") - 2
        bottom = layout.top("RBar")
        slit = layout.box("SlitBox")
        exit_button = layout.box("ExitBtn")
        rooms = {
            "red": ((layout.left("Label1") - 2, top, layout.left("Label2"), bottom), "red"),
            "green": ((layout.left("Label2") - 2, top, layout.left("Label3"), bottom), "green"),
            "blue": ((layout.left("Label3") - 2, top, layout.left("SlitBox"), bottom), "blue"),
            # The box's square, then its caption, inside the box.
            "slit": (slit, "white"),
            # The arrow, then the caption, inside the button.
            "exit": (exit_button, "white"),
        }
        return {name: (box, ink(shot, box, kind)) for name, (box, kind) in rooms.items()}

    def test_captions_on_the_canvas_and_the_page(self):
        shot = self.open_program()
        save(shot, self.named("start"))
        self.assertEqual(self.page.evaluate("document.documentElement.lang"), "uk")
        self.assertEqual(self.page.evaluate("document.title"), "Vantrel")
        ukrainian = self.captions(shot)

        # English, in a tab of its own, closed again: a tab behind another
        # draws nothing.
        english_page = self.browser.new_page()
        agent = self.browser.send("Browser.getVersion")["userAgent"]
        english_page.send("Emulation.setUserAgentOverride",
                          {"userAgent": agent, "acceptLanguage": "en"})
        self.page, ukrainian_page = english_page, self.page
        try:
            english_shot = self.open_program()
            self.assertEqual(self.page.evaluate("document.documentElement.lang"), "en")
        finally:
            self.page = ukrainian_page
            self.browser.send("Target.closeTarget", {"targetId": english_page.target})
            self.browser.send("Target.activateTarget", {"targetId": self.page.target})
        save(english_shot, "start-en")
        english = self.captions(english_shot)

        for name, (box, found) in ukrainian.items():
            with self.subTest(caption=name):
                self.assertIsNotNone(found, f"no {name} caption")
                self.assertNotEqual(pixels(shot, box), pixels(english_shot, box),
                                    f"the {name} caption is English's")
                # Two columns clear before the next control, a pixel clear
                # of the edges of the box and the button that clip them.
                self.assertLess(found[2], box[2] - (2 if name in ("red", "green", "blue") else 1),
                                f"{name}: ink to {found[2]}, its room ends at {box[2]}")
        for name, wider in (("red", 15), ("slit", 5)):
            width, english_width = (captions[name][1][2] - captions[name][1][0] + 1
                                    for captions in (ukrainian, english))
            self.assertGreaterEqual(width, english_width + wider, f"{name}: {width} pixels wide, "
                                    f"English {english_width}")

        layout, _ = self.layout()
        self.page.click(*layout.exit_point())
        ended = self.tr("Vantrel has ended", "WebPage")
        self.page.wait_for(f"document.getElementById('notice-title').textContent == "
                           f"{json.dumps(ended)}", what="the page saying the program ended")
        self.assertEqual(self.page.evaluate("document.title"), ended)
        self.assertEqual(self.page.evaluate("document.documentElement.lang"), "uk")
        self.assertEqual(self.page.evaluate("document.getElementById('notice-text').textContent"),
                         self.tr("Reload the page, or press the button, to start it again.",
                                 "WebPage"))
        save(self.page.screenshot(), self.named("after-exit"))


class Choice(BrowserCase):
    """The page's language for lists of preferred languages, on the page a
    browser without WebAssembly gets (the program is not loaded)."""

    ROWS = (("pt-BR,en", "pt_BR"), ("pt-PT,en", "pt"), ("de-AT,de", "de"), ("en-GB,de", None),
            ("ja,fr-CH,fr", "fr"), ("ja,zh-CN", None))

    def test_language_taken(self):
        agent = self.browser.send("Browser.getVersion")["userAgent"]
        self.page.send("Page.addScriptToEvaluateOnNewDocument",
                       {"source": "delete globalThis.WebAssembly;"})
        for wanted, language in self.ROWS:
            with self.subTest(wanted=wanted):
                self.page.send("Emulation.setUserAgentOverride",
                               {"userAgent": agent, "acceptLanguage": wanted})
                self.page.navigate(self.site.url)
                heading = translated(language, "Vantrel cannot run in this browser", "WebPage")
                self.page.wait_for(f"document.getElementById('notice-title').textContent == "
                                   f"{json.dumps(heading)}", what=f"the notice for {wanted}")
                self.assertEqual(self.page.evaluate("document.documentElement.lang"),
                                 (language or "en").replace("_", "-"))


if __name__ == "__main__":
    run_tests(sys.modules[__name__], options=(("--site", True),))
