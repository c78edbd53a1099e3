"""What a screen reader gets of the program in the browser, and what it can
do with it, judged by Chromium's accessibility tree (what the browser hands
the platform's screen readers), with the web site served on 127.0.0.1 and
the program running in Debian's headless Chromium.

- At start: four vertical sliders named as on the desktop, with the range
  the user sees and their values, the "Slit" check box with the keyboard
  focus and the "Exit" button; nothing of the captions, the read-outs or the
  canvas.
- Operated through those elements as a screen reader operates them (the
  focus moved to one, keys pressed on it, a click, a slider's increment and
  decrement), the program changes as it would for the same keys and clicks
  on its controls: on the canvas's pixels, in the tree and in the live
  region, which says each change once ("Red 10") and nothing of the focus's
  steps; the focus follows the program's back to "Slit".
- axe-core (tests/web/package.json, at one exact version) finds no
  violation of WCAG 2.1 A and AA while the page loads, while the program
  runs, after Exit, after an error, and on each page where the program
  cannot run.

web_languages.py runs these cases again in another language.

With VANTREL_WEB_SHOTS set to a folder, the screenshots, the trees and
axe-core's findings are saved there."""

import json
import os
import sys

from browsercase import (BLACK, LOAD_TIMEOUT, PIXELS_TIMEOUT, BrowserCase, save, save_text,
                         site_folder)
from xharness.runner import run_tests
from xharness.translations import announced
from xharness.wait import TestFailure, wait_until

ARGS = None

AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "node_modules", "axe-core",
                   "axe.min.js")
WCAG21_AA = ("wcag2a", "wcag2aa", "wcag21a", "wcag21aa")

# The controls, in the order the program lists them, with each slider's
# range (in English: the cases show them in the class's language).
CONTROLS = (("button", "Exit"), ("slider", "Red"), ("slider", "Green"), ("slider", "Blue"),
            ("slider", "Slit width"), ("checkbox", "Slit"))
RANGES = {"Red": 255, "Green": 255, "Blue": 255, "Slit width": 50}
# What Exit's tool tip says, which a screen reader reads as its description.
EXIT_DESCRIPTION = "Close Vantrel"

# The browser's own increment and decrement of a slider's element, as a
# screen reader asks for them (a swipe up or down on a touch screen): one step
# of the range's value, and an input event.
STEP = """(() => {{ const slider = {element};
    slider.{method}(); slider.dispatchEvent(new Event('input', {{ bubbles: true }}));
    return true; }})()"""


class ScreenReaderCase(BrowserCase):
    def element(self, name):
        """The script for the element that stands for the named control."""
        if name == "Exit":
            return "document.querySelector('#controls button')"
        return f"document.querySelector('#controls [aria-label=\"{self.tr(name)}\"]')"

    def said(self, name, value):
        """What the live region says of a slider's value ("Red 10")."""
        return announced(self.language, name, value)

    def tree(self):
        return self.page.accessibility_tree()

    def controls(self, tree):
        return {node.name: node for node in tree if node.role in ("slider", "checkbox", "button")}

    def focused(self, tree):
        return [node.name for node in tree
                if node.properties.get("focused") and node.role != "RootWebArea"]

    def wait_tree(self, check, what):
        """Waits until check(tree) is true; fails with the tree."""
        last = {}

        def holds():
            last["tree"] = self.tree()
            return check(last["tree"])
        try:
            wait_until(holds, PIXELS_TIMEOUT, interval=0.1, what=what)
        except TestFailure:
            self.fail(f"{what}; the tree:\n" + "\n".join(map(str, last["tree"])))
        return last["tree"]

    def announcements(self):
        return self.page.evaluate("window.announced")

    def watch_announcements(self):
        self.page.evaluate("""window.announced = [];
            new MutationObserver(() => {
                const words = document.getElementById('announcement').textContent;
                if (words) announced.push(words);
            }).observe(document.getElementById('announcement'),
                       { childList: true, characterData: true, subtree: true });
            true""")

    def notice_shown(self, title, timeout=10):
        """Waits for the page's notice of that title (in English)."""
        title = self.tr(title, "WebPage")
        self.page.wait_for(f"document.getElementById('notice-title').textContent == "
                           f"{json.dumps(title)}", timeout, what=f"the notice '{title}'")

    def axe(self, state, preload=True):
        """axe-core on the page as it is: no violation of WCAG 2.1 A or AA."""
        self.assertTrue(os.path.exists(AXE), f"{AXE} missing: run npm ci in tests/web "
                        "(scripts/test does)")
        with open(AXE, encoding="utf-8") as file:
            found = self.page.axe(file.read(), WCAG21_AA, preload)
        save_text(json.dumps(found, indent=1), self.named(f"axe-{state}"))
        self.assertEqual(found["violations"], [], f"axe-core on the page {state}")
        return found


class ProgramTree(ScreenReaderCase):
    """The program's controls as a screen reader gets them, and operated
    through them."""

    def setUp(self):
        super().setUp()
        self.open_program()

    def test_tree_at_start(self):
        tree = self.wait_tree(lambda tree: self.tr("Slit") in self.focused(tree),
                              "the focus on \"Slit\"")
        save_text("\n".join(map(str, tree)), self.named("tree-start"))
        controls = [(node.role, node.name) for node in tree
                    if node.role in ("slider", "checkbox", "button")]
        self.assertEqual(controls, [(role, self.tr(name)) for role, name in CONTROLS])
        found = self.controls(tree)
        for name, top in RANGES.items():
            slider = found[self.tr(name)]
            self.assertEqual((slider.value, slider.properties.get("orientation"),
                              slider.properties.get("valuemin"),
                              slider.properties.get("valuemax")), (0, "vertical", 0, top), name)
        self.assertEqual(found[self.tr("Slit")].properties.get("checked"), "false")
        self.assertEqual(found[self.tr("Exit")].description, self.tr(EXIT_DESCRIPTION))
        self.assertEqual(self.focused(tree), [self.tr("Slit")])
        # One control, one name, one value: no caption or read-out of its
        # own, nothing of the canvas, a live region that has said nothing.
        self.assertEqual([node.name for node in tree if node.role == "StaticText"],
                         [self.tr("Exit")])
        self.assertEqual([node.name for node in tree if node.properties.get("focusable")
                          and node.role != "RootWebArea"], [self.tr(name) for _, name in CONTROLS])
        main = [node for node in tree if node.role == "main"]
        self.assertEqual([node.name for node in main], ["Vantrel"])
        self.assertEqual([node.properties.get("live") for node in tree if node.role == "status"],
                         ["polite"])

    def change(self, action, colour, values, announced, what, stripe=None, checked="false"):
        """Does the action on the elements, then waits for the canvas to show
        the colour, the tree the values and the focus back on "Slit", and
        for the live region to have said what changed."""
        action()
        shot = self.wait_screen(colour, f"{colour} after {what}", stripe)

        def shows(tree):
            found = self.controls(tree)
            return (all(found[self.tr(name)].value == value for name, value in values.items())
                    and found[self.tr("Slit")].properties.get("checked") == checked
                    and self.focused(tree) == [self.tr("Slit")])
        tree = self.wait_tree(shows, f"{values}, the focus on \"Slit\" after {what}")
        self.assertEqual(self.announcements(), announced, f"the announcements after {what}")
        return shot, tree

    def key_on(self, name, key):
        """A screen reader moves to the control's element (gives it the
        focus), and its user presses the key there."""
        def action():
            self.page.evaluate(f"{self.element(name)}.focus(); true")
            self.page.wait_for("document.activeElement == " + self.element(name),
                               what=f"the focus on {name}")
            self.page.key(key)
        return action

    def test_operated_through_the_elements(self):
        self.full_screen_by_key()
        self.watch_announcements()
        said = []
        said.append(self.said("Red", 10))
        self.change(self.key_on("Red", "ArrowUp"), (10, 0, 0), {"Red": 10}, said,
                    "Arrow Up on Red")
        said.append(self.said("Red", 30))
        _, tree = self.change(self.key_on("Red", "PageUp"), (30, 0, 0), {"Red": 30}, said,
                              "Page Up on Red")
        save_text("\n".join(map(str, tree)), self.named("tree-after-change"))
        # A swipe up, twice, and down.
        for method, green in (("stepUp", 10), ("stepUp", 20), ("stepDown", 10)):
            said.append(self.said("Green", green))
            self.change(lambda method=method: self.page.evaluate(
                STEP.format(element=self.element("Green"), method=method)), (30, green, 0),
                {"Green": green}, said, f"{method} on Green")
        # The program's own keyboard: Tab goes on from "Slit" to Red, Green,
        # Blue, and the element of each has the focus in turn.
        for name in ("Red", "Green", "Blue"):
            self.page.key("Tab")
            self.wait_tree(lambda tree, name=name: self.focused(tree) == [self.tr(name)],
                           f"the focus on {name} after Tab")
        said.append(self.said("Blue", 10))
        self.change(lambda: self.page.key("ArrowUp"), (30, 10, 10), {"Blue": 10}, said,
                    "Arrow Up on Blue")
        # Activating "Slit" switches the view; its state is no announcement.
        self.change(lambda: self.page.evaluate(f"{self.element('Slit')}.click(); true"), BLACK,
                    {}, said, "a click on Slit", checked="true")
        said.append(self.said("Slit width", 20))
        shot, _ = self.change(self.key_on("Slit width", "PageUp"), (30, 10, 10),
                              {"Slit width": 20}, said, "Page Up on Slit width",
                              stripe=self.centred_stripe, checked="true")
        save(shot, self.named("elements-slit"))
        # Space on "Slit", which has the focus again, switches back.
        self.change(lambda: self.page.key(" "), (30, 10, 10), {}, said, "Space on Slit")

    def test_exit_through_its_element(self):
        self.page.evaluate(f"{self.element('Exit')}.click(); true")
        self.notice_shown("Vantrel has ended")
        tree = self.tree()
        save_text("\n".join(map(str, tree)), self.named("tree-after-exit"))
        self.assertEqual([(node.role, node.name) for node in tree
                          if node.role in ("slider", "checkbox", "button", "heading")],
                         [("heading", self.tr("Vantrel has ended", "WebPage")),
                          ("button", self.tr("Start again", "WebPage"))])
        self.assertEqual(self.focused(tree), [self.tr("Start again", "WebPage")])


class PageStates(ScreenReaderCase):
    """axe-core on the page while it loads, while the program runs (and
    after a change), after Exit and after an error."""

    # The program's WebAssembly is held back until the loading page has
    # been checked.
    held = ("/vantrel.wasm",)

    def test_loading_running_and_ended(self):
        self.page.navigate(self.site.url, LOAD_TIMEOUT)
        self.assertEqual(self.page.evaluate("document.getElementById('notice-title')"
                                            ".textContent"),
                         self.tr("Vantrel is loading", "WebPage"))
        save(self.page.screenshot(), self.named("loading"))
        self.axe("loading")
        self.site.release()
        self.page.wait_for("document.body.classList.contains('running')", LOAD_TIMEOUT,
                           "the program to run")
        self.wait_screen(BLACK, "the program's first screen")
        self.axe("running")
        self.page.evaluate(f"{self.element('Slit')}.click(); true")
        self.page.wait_for(f"{self.element('Slit')}.checked", what="the slit view")
        self.axe("running-slit-view")
        self.page.evaluate(f"{self.element('Exit')}.click(); true")
        self.notice_shown("Vantrel has ended")
        self.axe("after-exit")

    def test_stopped_after_an_error(self):
        # The runtime reports an error that ends the program through the
        # page's onAbort; the test reports one the same way.
        self.page.send("Page.addScriptToEvaluateOnNewDocument", {"source": """
            Object.defineProperty(window, 'createQtAppInstance', { configurable: true,
                set(create) {
                    Object.defineProperty(window, 'createQtAppInstance', {
                        configurable: true, writable: true,
                        value: (config) => { window.programConfig = config;
                                             return create(config); } });
                } });"""})
        self.open_program()
        self.page.evaluate("programConfig.onAbort('a test'); true")
        self.assertEqual(self.page.evaluate("document.getElementById('notice-title')"
                                            ".textContent"),
                         self.tr("Vantrel stopped after an error", "WebPage"))
        self.assertEqual(self.page.evaluate("document.getElementById('controls')"
                                            ".childElementCount"), 0)
        self.axe("after-an-error")


class NoticeStates(ScreenReaderCase):
    """axe-core on the pages that say why the program cannot run (a browser
    without WebGL gets the page of one without WebAssembly)."""

    def test_opened_from_the_disk(self):
        self.page.navigate("file://" + os.path.join(os.path.abspath(site_folder()), "index.html"))
        self.notice_shown("Vantrel cannot start from a file")
        # The page's own style sheet is in the page; axe-core fetching it
        # again would be refused.
        self.axe("from-a-file", preload=False)

    def test_without_webassembly(self):
        self.page.send("Page.addScriptToEvaluateOnNewDocument",
                       {"source": "delete globalThis.WebAssembly;"})
        self.page.navigate(self.site.url)
        self.notice_shown("Vantrel cannot run in this browser")
        self.axe("without-webassembly")


class ProgramFileMissing(ScreenReaderCase):
    missing = ("/vantrel.wasm",)
    # The browser reports the failed fetch on the console itself.
    console_may_err = True

    def test_program_file_missing(self):
        self.page.navigate(self.site.url)
        self.notice_shown("Vantrel could not be loaded", LOAD_TIMEOUT)
        self.axe("not-loaded")


if __name__ == "__main__":
    run_tests(sys.modules[__name__], options=(("--site", True),))
