"""What a screen reader gets from the program over the real Linux stack: a
private X server, D-Bus session, accessibility bus and registry, the program
started with accessibility on, real input through the X test extension, and
a pyatspi listener recording the events.

- The tree: every control's role, name, description, states, actions and
  relations; each slider's value, range and step as its read-out shows them.
- The events per action: a change reports the slider's new value, the
  read-out's new name and one announcement ("Red 10"); the focus is reported
  as moving only when it really moved, once.
- Exit's Press action ends the program with exit code 0.
- In Ukrainian (LANGUAGE=uk), the names and descriptions of the tree and
  the announcement are the translations of translations/vantrel_uk.ts."""

import sys
import unittest

from a11ysession import AccessibilitySession, Listener
from xharness.program import Program
from xharness.runner import run_tests
from xharness.translations import announced as announced_in, translated
from xharness.wait import TestFailure, wait_until
from xharness.xserver import Input, XServer

ARGS = None
SESSION = None

LABEL = {"enabled", "read only", "sensitive", "showing", "visible"}
SLIDER = {"enabled", "focusable", "sensitive", "showing", "visible"}
SLIDER_ACTIONS = ["SetFocus", "Increase", "Decrease"]

# The window's children in their order: object name, role, name, description,
# states, actions, relations to the other controls.
CONTROLS = [
    ("RLabel", "label", "Red 0", "Red value", LABEL, [],
     {"controlled-by": ["slider:Red"]}),
    ("GLabel", "label", "Green 0", "Green value", LABEL, [],
     {"controlled-by": ["slider:Green"]}),
    ("BLabel", "label", "Blue 0", "Blue value", LABEL, [],
     {"controlled-by": ["slider:Blue"]}),
    ("Label1", "label", "Red", "", LABEL, [], {"label-for": ["slider:Red"]}),
    ("Label2", "label", "Green", "", LABEL, [], {"label-for": ["slider:Green"]}),
    ("Label3", "label", "Blue", "", LABEL, [], {"label-for": ["slider:Blue"]}),
    ("ExitBtn", "push button", "Exit", "Close Vantrel",
     {"enabled", "sensitive", "showing", "visible"}, ["Press"], {}),
    ("SlitLabel", "label", "Slit width 0", "Slit width value", LABEL, [],
     {"controlled-by": ["slider:Slit width"]}),
    ("RBar", "slider", "Red", "", SLIDER, SLIDER_ACTIONS,
     {"labelled-by": ["label:Red"], "controller-for": ["label:Red 0"]}),
    ("GBar", "slider", "Green", "", SLIDER, SLIDER_ACTIONS,
     {"labelled-by": ["label:Green"], "controller-for": ["label:Green 0"]}),
    ("BBar", "slider", "Blue", "", SLIDER, SLIDER_ACTIONS,
     {"labelled-by": ["label:Blue"], "controller-for": ["label:Blue 0"]}),
    ("SlitBar", "slider", "Slit width", "", SLIDER, SLIDER_ACTIONS,
     {"controller-for": ["label:Slit width 0"]}),
    ("SlitBox", "check box", "Slit", "", SLIDER | {"focused"}, ["Toggle", "SetFocus"], {}),
]


def role_name(accessible):
    """The role's name as at-spi2-core 2.46 (Debian 12) gives it: later
    releases (Debian 13's 2.56) call a push button a "button"."""
    name = accessible.getRoleName()
    return "push button" if name == "button" else name


# Slider name, the probe's fields for its position and its read-out, maximum, step.
SLIDERS = [("Red", "r", "rl", 255, 10), ("Green", "g", "gl", 255, 10),
           ("Blue", "b", "bl", 255, 10), ("Slit width", "s", "sl", 50, 1)]


def setUpModule():
    global SESSION
    server = session = None
    try:
        server = XServer()
        session = AccessibilitySession(server)
        session.enter()
        SESSION = (server, session, Listener())
    except BaseException:
        if session:
            session.stop()
        if server:
            server.stop()
        raise


def tearDownModule():
    server, session, listener = SESSION
    try:
        listener.close()
    finally:
        try:
            session.stop()
        finally:
            server.stop()


def relations(accessible, window):
    """The accessible's relations to other controls, as {type: [role:name]}.
    Qt also relates a button to the window its click handler belongs to,
    which tells a user nothing."""
    found = {}
    for relation in accessible.getRelationSet():
        targets = [relation.getTarget(i) for i in range(relation.getNTargets())]
        named = [f"{t.getRoleName()}:{t.name}" for t in targets if t != window]
        if named:
            found.setdefault(relation.getRelationType().value_nick, []).extend(named)
    return found


def actions(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


class ScreenReaderSession(unittest.TestCase):
    def setUp(self):
        self.server, self.session, self.listener = SESSION
        self.input = Input(self.server)
        self.pyatspi = self.listener.pyatspi

    def start(self, binary, language=None):
        """Starts the program, in English or in the language."""
        env = dict(self.session.environment)
        if language:
            env.update(LANG="en_US.UTF-8", LANGUAGE=language, LC_ALL=None, LC_MESSAGES=None)
        program = Program(self.server, binary, env_extra=env)
        self.addCleanup(program.stop)
        self.app = self.listener.application(program.process.pid)
        self.listener.wait_until(lambda: self.app.childCount == 1, 20, "the window")
        self.window = self.app.getChildAtIndex(0)
        # The start-up events end with the focus on "Slit".
        self.listener.wait_until(lambda: any(e.type == "focus:" for e in self.listener.events),
                                 20, "the focus to be reported")
        self.settle(program)
        self.listener.take()
        return program

    def settle(self, program):
        if binary_is_probe(program):
            program.wait_idle()
        self.listener.settle()

    def control(self, role, name):
        for index in range(self.window.childCount):
            child = self.window.getChildAtIndex(index)
            if role_name(child) == role and child.name == name:
                return child
        self.fail(f"no {role} named {name!r}")

    def thumb_centre(self, slider):
        """Where the slider's thumb is on screen, the slider found where the
        screen reader has it."""
        return self.server.thumb_centre(
            *slider.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS))


class Tree(ScreenReaderSession):
    def test_controls(self):
        self.start(ARGS.probe)
        self.assertEqual(self.app.name, "Vantrel")
        self.assertEqual(self.window.name, "Vantrel")
        children = [self.window.getChildAtIndex(i) for i in range(self.window.childCount)]
        self.assertEqual([(role_name(c), c.name) for c in children],
                         [(role, name) for _, role, name, *_ in CONTROLS])
        for child, (control, role, name, description, states, names, related) in zip(
                children, CONTROLS):
            with self.subTest(control):
                self.assertEqual(child.description, description)
                shown = {self.pyatspi.stateToString(state)
                         for state in child.getState().getStates()}
                offered = actions(child)
                # Qt 6.8 (Debian 13) also calls the check box checkable and
                # offers "Press" beside "Toggle"; Qt 6.4 does neither.
                if role == "check box":
                    shown.discard("checkable")
                    offered = [action for action in offered if action != "Press"]
                self.assertEqual(shown, states)
                self.assertEqual(offered, names)
                self.assertEqual(relations(child, self.window), related)

    def test_slider_values_are_the_readouts(self):
        program = self.start(ARGS.probe)
        self.control("slider", "Red").queryValue().currentValue = 200
        self.control("slider", "Slit width").queryValue().currentValue = 7
        self.settle(program)
        state = program.current_state()
        self.assertEqual((state["r"], state["s"]), ("55", "43"))
        for name, position, shown, maximum, step in SLIDERS:
            with self.subTest(name):
                value = self.control("slider", name).queryValue()
                self.assertEqual((value.minimumValue, value.maximumValue, value.minimumIncrement),
                                 (0, maximum, step))
                self.assertEqual(value.currentValue, maximum - int(state[position]))
                self.assertEqual(str(int(value.currentValue)), state[shown])
                self.control("label", f"{name} {state[shown]}")

    def test_exit_press_action_ends_the_program(self):
        program = self.start(ARGS.program)
        exit_button = self.control("push button", "Exit")
        exit_button.queryAction().doAction(actions(exit_button).index("Press"))
        self.assertEqual(program.wait_exit(), 0, "\n".join(program.stderr))


class InUkrainian(ScreenReaderSession):
    language = "uk"

    def in_language(self, control, text):
        """A name or description of CONTROLS as the program gives it in the
        language: a read-out's "Red 0" is its slider's name and its value, a
        caption the caption's own translation."""
        if not text:
            return text
        if control.endswith("Label") and text[-1].isdigit():
            name, value = text.rsplit(" ", 1)
            return announced_in(self.language, name, value)
        if control.startswith("Label"):
            return translated(self.language, text, comment="caption")
        return translated(self.language, text)

    def test_names_and_announcement(self):
        program = self.start(ARGS.probe, self.language)
        children = [self.window.getChildAtIndex(i) for i in range(self.window.childCount)]
        expected = [(role, self.in_language(control, name),
                     self.in_language(control, description))
                    for control, role, name, description, *_ in CONTROLS]
        self.assertEqual([(role_name(c), c.name, c.description) for c in children], expected)
        # Every name is the language's, not English's.
        for (_, name, _), (_, _, english, *_) in zip(expected, CONTROLS):
            self.assertNotEqual(name, english)
        self.input.tap("Tab")
        self.input.tap("Up")
        said = announced_in(self.language, "Red", 10)
        self.listener.wait_until(lambda: said in announced(self.listener.events), 10,
                                 f"the announcement {said!r}")
        self.settle(program)
        self.assertEqual(announced(self.listener.take()), [said])


def binary_is_probe(program):
    return program.process.args[0] == ARGS.probe


def value(slider):
    return ("object:property-change:accessible-value", f"slider:{slider}", 0)


def readout(text):
    return ("object:property-change:accessible-name", f"label:{text}", 0)


def announcement(text):
    return [("object:property-change:accessible-name", f"notification:{text}", 0),
            ("object:state-changed:showing", f"notification:{text}", 1)]


def focus(before, after):
    return [("object:state-changed:focused", before, 0),
            ("object:state-changed:focused", after, 1), ("focus:", after, 0)]


def checked(state):
    return ("object:state-changed:checked", "check box:Slit", state)


class Events(ScreenReaderSession):
    def test_events_per_action(self):
        program = self.start(ARGS.probe)
        green, blue = self.control("slider", "Green"), self.control("slider", "Blue")
        slit_width = self.control("slider", "Slit width")

        def channel_click():
            x, y = self.thumb_centre(green)
            self.input.click(x, y - 60)

        def increase():
            blue.queryAction().doAction(actions(blue).index("Increase"))

        def drag():
            x, y = self.thumb_centre(slit_width)
            self.input.move(x, y)
            self.input.button(True, sync=True)
            # One motion at a time, as a hand moves: each one a change.
            for step in range(1, 5):
                before = slit_width.queryValue().currentValue
                self.input.move(x, y - 12 * step, sync=True)
                wait_until(lambda: slit_width.queryValue().currentValue != before, 5,
                           what="the thumb to follow")
            self.input.button(False, sync=True)

        # Action, what it does, what it reports (None: a drag, checked below).
        steps = [
            ("Tab", lambda: self.input.tap("Tab"), focus("check box:Slit", "slider:Red")),
            ("Up", lambda: self.input.tap("Up"),
             [value("Red"), readout("Red 10"), *announcement("Red 10"),
              *focus("slider:Red", "check box:Slit")]),
            ("Space", lambda: self.input.tap("space"), [checked(1)]),
            ("Space again", lambda: self.input.tap("space"), [checked(0)]),
            ("channel click", channel_click,
             [value("Green"), readout("Green 20"), *announcement("Green 20")]),
            ("AT-SPI value set", lambda: setattr(blue.queryValue(), "currentValue", 30),
             [value("Blue"), readout("Blue 30"), *announcement("Blue 30")]),
            ("AT-SPI Increase", increase,
             [value("Blue"), readout("Blue 40"), *announcement("Blue 40")]),
            ("drag", drag, None),
        ]
        reported = []
        for name, act, expected in steps:
            act()
            # All that is expected first, however slow the machine, then
            # whatever else comes; a fault shows in the comparison below.
            try:
                self.listener.wait_until(lambda: covers(self.listener.events, expected), 10,
                                         f"the events of {name}")
            except TestFailure:
                pass
            self.settle(program)
            reported.append(self.listener.take())

        print("\naction            events  focus  focus moves  value changes  announcements",
              file=sys.stderr)
        for (name, _, _), events in zip(steps, reported):
            focused = [e for e in events
                       if e.type in ("focus:", "object:state-changed:focused")]
            print(f"{name:17} {len(events):6} {len(focused):6} "
                  f"{sum(e.type == 'focus:' for e in events):12} "
                  f"{sum(e.type.endswith('accessible-value') for e in events):14} "
                  f"{len(announced(events)):14}", file=sys.stderr)

        for (name, _, expected), events in zip(steps, reported):
            with self.subTest(name):
                if expected is not None:
                    self.assertCountEqual([(e.type, e.source, e.detail1) for e in events],
                                          expected)
                    continue
                # A drag: the value at every step, the focus left alone, and
                # the one announcement of where the thumb was let go.
                final = f"Slit width {program.current_state()['sl']}"
                self.assertNotEqual(final, "Slit width 0")
                self.assertEqual(announced(events), [final])
                self.assertEqual([e for e in events if "focus" in e.type], [])
                changes = [e for e in events if e.type.endswith("accessible-value")]
                self.assertTrue(changes)
                self.assertEqual({e.source for e in changes}, {"slider:Slit width"})
        self.assertEqual(program.current_state()["focus"], "SlitBox")


def covers(events, expected):
    """Whether the events include the expected ones (a drag: its announcement)."""
    if expected is None:
        return bool(announced(events))
    left = [(e.type, e.source, e.detail1) for e in events]
    for item in expected:
        if item not in left:
            return False
        left.remove(item)
    return True


def announced(events):
    return [e.name for e in events
            if e.type == "object:state-changed:showing" and e.role == "notification"
            and e.detail1 == 1]


if __name__ == "__main__":
    run_tests(sys.modules[__name__])
