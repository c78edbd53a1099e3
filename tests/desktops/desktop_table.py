"""The window over the whole screen under the desktops classrooms run, as a
table: each row is a shell (with its outputs) and the screen changes a
teacher makes, each change with the output the window must then fill. What
a screen change does to the window, under any desktop, is asked here.

After every step the output the window is on shows every device pixel as
the mix, or black with the slit's 20-pixel stripe in its middle, but for the
controls, which stand at that output's right and bottom edges at its scale
(checked in both views; on X11 desktops the window's rectangle is the
output's too); the values are as they were and a key still changes one. The program ends with 0 and nothing on stderr, by a click on
Exit or by the shell's close request, and leaves nothing running. Under
Wayland the program asks for no activation while it is active (its requests
are counted from its own Wayland log).

    python3 desktop_table.py --probe PROBE [--rows gnome-wayland,...] [--busy N]

VANTREL_TEST_SHOTS=FOLDER keeps every output checked as a PNG there.
--busy N keeps N processes spinning on the CPU through each row, as a
machine busy with builds would: the faults of Qt's Wayland plugin that
depend on frames coming late show there (see the contributor's guide)."""

import os
import re
import subprocess
import sys
import unittest

from xharness.gnome import GnomeShell
from xharness.kde import KWinWayland, KWinX11
from xharness.layout import Layout
from xharness.mutter import NestedMutter
from xharness.program import without_leak_check
from xharness.runner import run_tests
from xharness.steps import (assert_ends_cleanly, assert_fills, set_up, start_program,
                             wait_shows)
from xharness.sway import Sway
from xharness.x11desktops import BareX11, OpenboxDesktop, OpenboxMonitors, XfceDesktop

ARGS = None

# A bound for a hang, not a measure: the sanitizer build paints a 2560x1600
# window in seconds on a busy machine, and the shells start slowly there.
SETTLE_TIMEOUT = int(os.environ.get("VANTREL_SETTLE_TIMEOUT", 120))
START_TIMEOUT = 60

ACTIVATION = re.compile(r"xdg_activation_v1@\d+\.(activate|get_activation_token)\(")
WAYLAND_TRACE = r"^\[ *\d+\.\d+\] "
# Qt 6.8's Wayland plugin, given a new scale for the window, asks for a
# frame before Qt has taken the new device pixel ratio
# (QWaylandWindow::setScale, qwaylandwindow.cpp); Qt then takes it as the
# frame comes and says so (QPlatformWindow::deliverUpdateRequest,
# qplatformwindow.cpp). The frame is drawn at the new ratio: the rows check
# its pixels. Seen under sway 1.10, which tells a window its scale itself.
QT_STALE_RATIO = (r"^vantrel: The cached device pixel ratio value was stale on window "
                  r"update\.  Please file a QTBUG which explains how to reproduce\.$")


# --- the steps of a row ----------------------------------------------------------

class Opens:
    """The program starts; the window fills output `index`."""

    def __init__(self, index):
        self.index = index

    def __str__(self):
        return f"opens on output {self.index}"


class Move:
    """The shell's own keys move the window to the output on that side."""

    def __init__(self, direction, index):
        self.direction, self.index = direction, index

    def __str__(self):
        return f"moved {self.direction.lower()} to output {self.index}"

    def run(self, shell):
        shell.move(self.direction)


class Unplug:
    """Output `index` goes, as when a projector's cable is pulled; the
    window fills output `lands` (an index among the outputs before)."""

    def __init__(self, index, lands):
        self.removed, self.index = index, lands

    def __str__(self):
        return f"output {self.removed} unplugged"

    def run(self, shell):
        shell.remove(shell.outputs[self.removed])


class Resize:
    """On X11: the screen takes another size (another resolution chosen, a
    projector mirrored); the window fills it."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.index = 0

    def __str__(self):
        return f"the screen at {self.width}x{self.height}"

    def run(self, shell):
        shell.resize(self.width, self.height)


class Row:
    def __init__(self, name, start, steps, end="exit"):
        self.name, self.start, self.steps, self.end = name, start, steps, end


ROWS = [
    # GNOME Shell (43 on Debian 12, 48 on Debian 13), headless: a laptop's
    # screen and a projector of another scale beside it; the window goes to
    # the projector and the projector goes away.
    Row("gnome-wayland",
        lambda: GnomeShell(((1920, 1080, 1), (2560, 1600, 2))),
        [Opens(0), Move("Right", 1), Unplug(1, lands=0)]),
    # The second screen is the primary one and holds the pointer: the
    # window opens there, where GNOME puts new windows.
    Row("gnome-wayland-primary",
        lambda: GnomeShell(((1920, 1080, 1), (1920, 1080, 1)), primary=1, pointer=1),
        [Opens(1)], end="close"),
    # GNOME Shell on X11 (on Xvfb, whose one output cannot be split into
    # monitors that mutter sees): the screen changes size and back.
    Row("gnome-x11",
        lambda: GnomeShell(((1920, 1080, 1),), x11=True),
        [Opens(0), Resize(1280, 800), Resize(1920, 1080)]),
    # KDE Plasma (5.27, 6.3) on Wayland, with plasmashell's panel: as under
    # GNOME.
    Row("kde-wayland",
        lambda: KWinWayland(((1920, 1080, 1), (2560, 1600, 2))),
        [Opens(0), Move("Right", 1), Unplug(1, lands=0)]),
    Row("kde-wayland-primary",
        lambda: KWinWayland(((1920, 1080, 1), (1920, 1080, 1)), primary=1, pointer=1),
        [Opens(1)], end="close"),
    # KDE Plasma on X11 (kwin_x11 with its panel), on Xvfb, whose one output
    # KWin sees as one screen: the screen changes size and back.
    Row("kde-x11",
        lambda: KWinX11(),
        [Opens(0), Resize(1280, 800), Resize(1920, 1080)], end="close"),
    # sway (1.7, 1.10), headless: to the projector, back and there again (its
    # headless back-end cannot take an output away, and has no pointer to
    # click Exit with).
    Row("sway-headless",
        lambda: Sway("headless", ((1920, 1080, 1), (2560, 1600, 2))),
        [Opens(0), Move("Right", 1), Move("Left", 0), Move("Right", 1)], end="close"),
    # sway on its X11 back-end, in a private Xvfb, whose output windows can
    # be closed: the projector goes.
    Row("sway-x11",
        lambda: Sway("x11", ((1920, 1080, 1), (2560, 1600, 2))),
        [Opens(0), Move("Right", 1), Unplug(1, lands=0)]),
    # Xfce (xfwm4 with xfce4-panel's panels) and openbox with a bar and a
    # dock, on Xvfb: the screen changes size and back.
    Row("xfce-x11", XfceDesktop, [Opens(0), Resize(1280, 800), Resize(1920, 1080)]),
    Row("openbox-x11", OpenboxDesktop, [Opens(0), Resize(1280, 800), Resize(1920, 1080)],
        end="close"),
    # GNOME's mutter 43 as a Wayland compositor, nested in a private Xvfb,
    # with two of its dummy monitors as GNOME Shell above: to the projector,
    # back and there again, and the projector switched off.
    Row("mutter-nested",
        NestedMutter,
        [Opens(0), Move("Right", 1), Move("Left", 0), Move("Right", 1), Unplug(1, lands=0)],
        end="close"),
    # No window manager: the window follows the screen's size itself.
    Row("bare-x11", BareX11, [Opens(0), Resize(1280, 800), Resize(1920, 1080)]),
    # openbox on a screen RandR splits into a laptop's monitor and a
    # projector's (Xvfb's one output, which mutter and KWin do not split):
    # to the projector by openbox's key, or by a pager's request, and the
    # projector deleted.
    Row("openbox-x11-monitors", OpenboxMonitors, [Opens(0), Move("Right", 1), Unplug(1, lands=0)]),
    Row("openbox-x11-monitors-pager",
        lambda: OpenboxMonitors(by="request"), [Opens(0), Move("Right", 1), Unplug(1, lands=0)]),
]


class DesktopTable(unittest.TestCase):
    def run_row(self, row):
        self.keep_busy(ARGS.busy)
        shell = row.start()
        self.addCleanup(shell.stop)
        outputs = list(shell.outputs)
        env = {}
        if hasattr(shell, "socket"):
            # In the sanitizer build: Qt's Wayland plugin leaves libwayland
            # objects behind at exit (see wayland_startup.py).
            env = {"WAYLAND_DEBUG": "client", **without_leak_check()}
        program = start_program(self, shell, ARGS.probe, START_TIMEOUT, env)
        slit = False
        for step in row.steps:
            with self.subTest(step=str(step)):
                if not isinstance(step, Opens):
                    step.run(shell)
                    if isinstance(step, Unplug):
                        outputs = [o for i, o in enumerate(outputs) if i != step.removed]
                        index = step.index - (step.index > step.removed)
                    elif isinstance(step, Resize):
                        outputs = list(shell.outputs)
                        index = step.index
                    else:
                        index = step.index
                else:
                    index = step.index
                output = outputs[index]
                if isinstance(step, Opens):
                    wait_shows(self, shell, program, output, False, str(step), SETTLE_TIMEOUT)
                    set_up(shell, program, SETTLE_TIMEOUT)
                slit = assert_fills(self, shell, program, output, str(step), slit,
                                    SETTLE_TIMEOUT)
                self.assert_no_activation(program, str(step))
        self.end(shell, program, outputs[index], row.end)

    def keep_busy(self, count):
        for _ in range(count):
            spinner = subprocess.Popen([sys.executable, "-c", "while True: pass"])
            self.addCleanup(spinner.wait, timeout=10)
            self.addCleanup(spinner.kill)

    # --- what the program and the shell's log show -----------------------------

    def assert_no_activation(self, program, what):
        asked = [line for line in program.stderr if ACTIVATION.search(line)]
        self.assertEqual(asked, [], f"{what}: the program asked to be activated")

    def end(self, shell, program, output, how):
        if how == "exit":
            layout = Layout(*output.logical_size())
            x, y = layout.exit_point()
            shell.click(output, round(x * output.scale), round(y * output.scale))
        else:
            shell.close_window()
        # What a Wayland shell's own tools make the program print
        # (Shell.stderr_allowed); the X11 desktops have none.
        allowed = [WAYLAND_TRACE, QT_STALE_RATIO, getattr(shell, "stderr_allowed", None)]
        assert_ends_cleanly(self, program, ignored="|".join(f"(?:{a})" for a in allowed if a))


def add_rows(names):
    for row in ROWS:
        if names and row.name not in names:
            continue
        setattr(DesktopTable, "test_" + row.name.replace("-", "_"),
                lambda self, row=row: self.run_row(row))


if __name__ == "__main__":
    wanted = None
    if "--rows" in sys.argv:
        at = sys.argv.index("--rows")
        wanted = set(sys.argv[at + 1].split(","))
        del sys.argv[at:at + 2]
    add_rows(wanted)
    run_tests(sys.modules[__name__],
              options=(("--probe", True), ("--busy", {"type": int, "default": 0})))
