"""Debian's Chromium, headless, driven over the DevTools protocol through a
pipe (--remote-debugging-pipe): the browser reads commands on its file
descriptor 3 and writes answers and events on 4, each a JSON text ended by a
NUL byte. No other package is needed."""

import base64
import fcntl
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time

from xharness.pixels import png_shot
from xharness.tools import require
from xharness.wait import Started, TestFailure, stop_process, wait_until

COMMAND_TIMEOUT = 30
START_TIMEOUT = 30

# Chromium as a test wants it: headless, no first-run or background traffic
# (the machine's network is closed, and a test must not depend on it),
# software WebGL (there is no GPU), colours as the page gives them and no
# throttling of a page that is not in front.
FLAGS = (
    "--headless=new", "--no-first-run", "--no-default-browser-check",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-default-apps", "--disable-extensions", "--disable-quic", "--mute-audio",
    "--disable-breakpad", "--disable-crash-reporter", "--password-store=basic",
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--force-color-profile=srgb",
    "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
    "--disable-backgrounding-occluded-windows", "--remote-debugging-pipe")

# Input.dispatchKeyEvent's fields for the keys the tests press.
KEYS = {
    "Tab": ("Tab", 9), "ArrowUp": ("ArrowUp", 38), "ArrowDown": ("ArrowDown", 40),
    "ArrowLeft": ("ArrowLeft", 37), "ArrowRight": ("ArrowRight", 39),
    "PageUp": ("PageUp", 33), "PageDown": ("PageDown", 34), "Home": ("Home", 36),
    "End": ("End", 35), "Escape": ("Escape", 27), " ": ("Space", 32),
}


class ProtocolError(TestFailure):
    pass


class Chromium(Started):
    """A headless Chromium of its own: a new profile in `folder`, a window of
    width x height CSS pixels at the device scale factor `scale` on a screen
    of the same size (so full screen is that size too). stop() closes it and
    removes the profile."""

    def __init__(self, folder, width=1280, height=800, scale=1, extra_flags=()):
        self.profile = tempfile.mkdtemp(prefix="chromium-", dir=folder)
        self._next_id = 0
        self._answers = {}
        self._events = []
        self._lock = threading.Condition()
        self.output = []
        to_browser, self._commands = os.pipe()
        self._replies, from_browser = os.pipe()
        # Moved out of the way, then onto 3 and 4 in the child: whatever
        # numbers the pipes have, neither end lands on the other's place.
        keep = [fcntl.fcntl(to_browser, fcntl.F_DUPFD_CLOEXEC, 10),
                fcntl.fcntl(from_browser, fcntl.F_DUPFD_CLOEXEC, 10)]
        os.close(to_browser)
        os.close(from_browser)

        def onto_3_and_4():
            for target, fd in zip((3, 4), keep):
                os.dup2(fd, target)
                os.set_inheritable(target, True)

        # Headless Chromium takes the screen's size in device pixels.
        screen = f"{{{round(width * scale)}x{round(height * scale)}}}"
        flags = [*FLAGS, f"--user-data-dir={self.profile}", f"--window-size={width},{height}",
                 f"--screen-info={screen}", f"--force-device-scale-factor={scale}", *extra_flags]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        self.process = subprocess.Popen([require("chromium"), *flags, "about:blank"],
                                        stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, preexec_fn=onto_3_and_4,
                                        close_fds=False)
        for fd in keep:
            os.close(fd)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        self._logger = threading.Thread(target=self._log, daemon=True)
        self._logger.start()
        try:
            self.version = self.send("Browser.getVersion", timeout=START_TIMEOUT)["product"]
        except BaseException:
            self.stop()
            raise

    # --- the protocol ------------------------------------------------------

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._replies, 1 << 16)
            except OSError:
                chunk = b""
            if not chunk:
                break
            pending += chunk
            *messages, pending = pending.split(b"\0")
            for raw in messages:
                message = json.loads(raw)
                with self._lock:
                    if "id" in message:
                        self._answers[message["id"]] = message
                    else:
                        self._events.append(message)
                    self._lock.notify_all()
        with self._lock:
            self._closed = True
            self._lock.notify_all()

    def _log(self):
        for line in iter(self.process.stdout.readline, b""):
            self.output.append(line.decode(errors="replace").rstrip())

    _closed = False

    def send(self, method, params=None, session=None, timeout=COMMAND_TIMEOUT):
        """Sends a command and returns its result; a protocol error fails."""
        with self._lock:
            self._next_id += 1
            number = self._next_id
        message = {"id": number, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self._commands, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self._lock:
            while number not in self._answers:
                remaining = deadline - time.monotonic()
                if self._closed or remaining <= 0:
                    raise ProtocolError(f"no answer to {method} within {timeout}s"
                                        + (" (the browser closed the pipe)" if self._closed
                                           else ""))
                self._lock.wait(remaining)
            answer = self._answers.pop(number)
        if "error" in answer:
            raise ProtocolError(f"{method}: {answer['error'].get('message')}")
        return answer.get("result", {})

    def events(self, method=None, session=None):
        with self._lock:
            return [event for event in self._events
                    if (method is None or event["method"] == method)
                    and (session is None or event.get("sessionId") == session)]

    def wait_event(self, method, session=None, accept=lambda params: True, since=0,
                   timeout=COMMAND_TIMEOUT):
        """Waits for an event of that method, from the `since`th on, whose
        parameters accept() takes; returns its parameters."""
        def arrived():
            for event in self.events(method, session)[since:]:
                if accept(event.get("params", {})):
                    return event.get("params", {}) or True
            return None
        return wait_until(arrived, timeout, interval=0.02, what=method)

    def new_page(self):
        """A new tab, attached and with its console and page events on."""
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})
        return Page(self, target, session["sessionId"])

    def stop(self):
        """Closes the browser and waits for it; killed if it lingers."""
        if self.process.poll() is None:
            try:
                self.send("Browser.close", timeout=5)
            except (ProtocolError, OSError):
                pass
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                stop_process(self.process)
        for fd in (self._commands, self._replies):
            try:
                os.close(fd)
            except OSError:
                pass
        self._logger.join(5)
        self.process.stdout.close()
        shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    """One tab of the browser: navigation, script, input and screenshots."""

    def __init__(self, browser, target, session):
        self.browser, self.target, self.session = browser, target, session
        for domain in ("Page", "Runtime", "Log", "Network"):
            self.send(f"{domain}.enable")

    def send(self, method, params=None, timeout=COMMAND_TIMEOUT):
        return self.browser.send(method, params, self.session, timeout)

    def events(self, method):
        return self.browser.events(method, self.session)

    def navigate(self, url, timeout=COMMAND_TIMEOUT):
        """Opens the address and waits for the page's load event."""
        since = len(self.events("Page.loadEventFired"))
        result = self.send("Page.navigate", {"url": url})
        if result.get("errorText"):
            raise TestFailure(f"{url} did not open: {result['errorText']}")
        self.browser.wait_event("Page.loadEventFired", self.session, since=since,
                                timeout=timeout)

    def reload(self, timeout=COMMAND_TIMEOUT):
        since = len(self.events("Page.loadEventFired"))
        self.send("Page.reload", {"ignoreCache": False})
        self.browser.wait_event("Page.loadEventFired", self.session, since=since,
                                timeout=timeout)

    def evaluate(self, expression, timeout=COMMAND_TIMEOUT):
        """The value of a script expression (awaited if it is a promise)."""
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True}, timeout)
        if "exceptionDetails" in result:
            raise TestFailure(f"{expression}: {result['exceptionDetails'].get('text')} "
                              f"{result['exceptionDetails'].get('exception', {})}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=COMMAND_TIMEOUT, what=None):
        """Waits until a script expression is true; returns its value."""
        return wait_until(lambda: self.evaluate(expression), timeout, interval=0.05,
                          what=what or expression)

    def console_errors(self):
        """What the page reported as an error: console.error, uncaught
        exceptions, and the browser's own error messages for the page."""
        errors = []
        for event in self.events("Runtime.consoleAPICalled"):
            params = event["params"]
            if params["type"] in ("error", "assert"):
                errors.append("console.error: " + " ".join(
                    str(arg.get("value", arg.get("description", ""))) for arg in params["args"]))
        for event in self.events("Runtime.exceptionThrown"):
            details = event["params"]["exceptionDetails"]
            errors.append("exception: " + details.get("exception", {}).get(
                "description", details.get("text", "")))
        for event in self.events("Log.entryAdded"):
            entry = event["params"]["entry"]
            if entry["level"] == "error":
                errors.append(f"{entry['source']}: {entry['text']} {entry.get('url', '')}")
        return errors

    # --- input -------------------------------------------------------------

    def key(self, name):
        """Presses and releases a key: a name of KEYS."""
        code, virtual = KEYS[name]
        down = {"type": "keyDown" if name == " " else "rawKeyDown", "key": name, "code": code,
                "windowsVirtualKeyCode": virtual, "nativeVirtualKeyCode": virtual}
        if name == " ":
            down["text"] = " "
        self.send("Input.dispatchKeyEvent", down)
        self.send("Input.dispatchKeyEvent", {"type": "keyUp", "key": name, "code": code,
                                             "windowsVirtualKeyCode": virtual,
                                             "nativeVirtualKeyCode": virtual})

    def keys(self, *names):
        for name in names:
            self.key(name)

    def click(self, x, y):
        """A left click at (x, y) in CSS pixels of the viewport."""
        self.send("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})
        for kind, buttons in (("mousePressed", 1), ("mouseReleased", 0)):
            self.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left",
                                                   "buttons": buttons, "clickCount": 1})

    def touch_drag(self, points):
        """One finger put down on the first point, moved through the others
        and lifted, in CSS pixels of the viewport."""
        first, *rest = points
        self.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [
            {"x": first[0], "y": first[1], "id": 1}]})
        for x, y in rest:
            self.send("Input.dispatchTouchEvent", {"type": "touchMove", "touchPoints": [
                {"x": x, "y": y, "id": 1}]})
        self.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    # --- pixels --------------------------------------------------------------

    def screenshot(self, clip=None):
        """The viewport (or the clip: x, y, width, height in CSS pixels) as a
        Shot of device pixels."""
        params = {"format": "png", "captureBeyondViewport": False}
        if clip:
            x, y, width, height = clip
            params["clip"] = {"x": x, "y": y, "width": width, "height": height, "scale": 1}
        data = base64.b64decode(self.send("Page.captureScreenshot", params)["data"])
        return png_shot(data)

    def viewport(self):
        """The viewport's CSS size and its device pixel ratio."""
        return tuple(self.evaluate("[innerWidth, innerHeight, devicePixelRatio]"))

    # --- what assistive technology gets ------------------------------------

    def accessibility_tree(self):
        """The page as Chromium gives it to assistive technology: the nodes
        of its accessibility tree that are not ignored, in the tree's order,
        each with its depth below the root (ignored nodes add none). The
        text boxes of each text are left out: the text says it."""
        self.send("Accessibility.enable")
        nodes = self.send("Accessibility.getFullAXTree")["nodes"]
        by_id = {node["nodeId"]: node for node in nodes}
        found = []

        def walk(node, depth):
            role = node.get("role", {}).get("value", "")
            if role == "InlineTextBox":
                return
            if not node.get("ignored"):
                found.append(AXNode(depth, node))
                depth += 1
            for child in node.get("childIds", []):
                if child in by_id:
                    walk(by_id[child], depth)

        if nodes:
            walk(nodes[0], 0)
        return found

    def axe(self, source, tags, preload=True):
        """axe-core's findings on the page: its script (source) run in the
        page, on the rules of the tags. Returns the violations, each as
        (rule, impact, [targets and failure summaries]), the number of rules
        passed and the rules left for a person to judge. Without preload,
        axe-core reads no style sheet over the network (a page from a file
        may not)."""
        self.evaluate(source + "\n;true")
        options = json.dumps({"runOnly": {"type": "tag", "values": list(tags)},
                              "preload": preload})
        return self.evaluate(f"""axe.run(document, {options}).then((result) => ({{
            violations: result.violations.map((rule) => [rule.id, rule.impact,
                rule.nodes.map((node) => node.target.join(' ') + ': ' + node.failureSummary)]),
            passes: result.passes.length, incomplete: result.incomplete.map((rule) => rule.id)
        }}))""", timeout=60)


class AXNode:
    """One node of the accessibility tree: its role, name, value (of a
    slider, say), description, and properties (orientation, valuemin,
    valuemax, checked, focused, live, ...) by name."""

    def __init__(self, depth, node):
        self.depth = depth
        self.role = node.get("role", {}).get("value", "")
        self.name = node.get("name", {}).get("value", "")
        self.value = node.get("value", {}).get("value")
        self.description = node.get("description", {}).get("value", "")
        self.properties = {prop["name"]: prop["value"].get("value")
                           for prop in node.get("properties", [])}

    # The properties that say what a control is and holds.
    SHOWN = ("orientation", "valuemin", "valuemax", "checked", "focused", "live", "disabled")

    def __str__(self):
        text = "  " * self.depth + self.role
        if self.name:
            text += f' "{self.name}"'
        if self.value is not None and self.value != "":
            text += f" value={self.value}"
        if self.description:
            text += f' description="{self.description}"'
        for name in self.SHOWN:
            if name in self.properties:
                text += f" {name}={self.properties[name]}"
        return text
