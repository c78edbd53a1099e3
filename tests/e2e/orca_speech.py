"""What the screen reader Orca says about the program, from Orca's own debug
log: a private X server and accessibility session (as x11_atspi.py has
them), Orca started in it with no speech synthesiser, and the program driven
by real input and through AT-SPI. For each action it prints the lines Orca
logged as speech output, and fails unless each change was said once, with
its slider.

Not run by ctest (Orca is no build or test dependency); needs Debian's orca
package:

    tests/e2e/orca_speech.py --program build-test/src/vantrel [--log FILE]

Orca reaches for speech-dispatcher to speak; SPEECHD_CMD points at nothing,
so none is started and Orca logs what it would have said."""

import argparse
import datetime
import os
import shutil
import subprocess
import sys
import tempfile

from gi.repository import Gio

# The shared harness lives beside this folder.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from a11ysession import AccessibilitySession, Listener  # noqa: E402
from xharness.program import Program  # noqa: E402
from xharness.wait import TestFailure, stop_process, wait_until  # noqa: E402
from xharness.xserver import Input, XServer  # noqa: E402

SPOKEN = "SPEECH OUTPUT: "
# How long Orca is given to read what an action brought.
READ_TIME = 2.0


def spoken(log_path, since, until):
    """The lines Orca logged as speech output between two times of day."""
    lines = []
    with open(log_path, errors="replace") as log:
        for line in log:
            if SPOKEN not in line:
                continue
            try:
                stamp = datetime.datetime.strptime(line[:15], "%H:%M:%S.%f").time()
            except ValueError:
                continue
            if since <= stamp < until:
                lines.append(line.rstrip("\n"))
    return lines


def orca_listens(a11y_address):
    """Whether Orca has registered for the events it reads (mouse:button is
    one only it asks for here)."""
    connection = Gio.DBusConnection.new_for_address_sync(
        a11y_address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    try:
        reply = connection.call_sync(
            "org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
            "GetRegisteredEvents", None, None, Gio.DBusCallFlags.NONE, 5000, None)
        return any(event.lower().startswith("mouse:button") for _, event in reply.unpack()[0])
    finally:
        connection.close_sync(None)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--log", help="keep Orca's whole debug log here")
    args = parser.parse_args()
    orca_binary = shutil.which("orca")
    if not orca_binary:
        sys.exit("orca is missing: apt-get install --no-install-recommends orca")

    folder = tempfile.mkdtemp(prefix="vantrel-orca-")
    server = session = orca = program = output = None
    failures = []
    try:
        server = XServer()
        session = AccessibilitySession(server)
        session.enter()
        log = os.path.join(folder, "orca-debug.log")
        output = open(os.path.join(folder, "orca-output.txt"), "wb")
        orca = subprocess.Popen(
            [orca_binary, "--debug-file", log, "--disable", "braille",
             "--disable", "braille-monitor", "--user-prefs",
             os.path.join(server.session.path("XDG_CONFIG_HOME"), "orca")],
            env=session.env(SPEECHD_CMD=os.path.join(folder, "no-speech-dispatcher")),
            stdout=output, stderr=subprocess.STDOUT)
        # Orca writes its log in blocks: it is read once Orca has ended.
        wait_until(lambda: orca.poll() is not None or orca_listens(session.a11y_address), 60,
                   interval=0.2, what="Orca to listen")
        if orca.poll() is not None:
            with open(output.name, errors="replace") as said:
                raise TestFailure("Orca ended: " + said.read())
        listener = Listener()
        listener.pump(READ_TIME)

        times = [("start", datetime.datetime.now().time())]
        program = Program(server, args.program, env_extra=session.environment)
        app = listener.application(program.process.pid)
        listener.wait_until(lambda: app.childCount == 1, 20, "the window")
        window = app.getChildAtIndex(0)
        listener.pump(READ_TIME)

        def control(role, name):
            for index in range(window.childCount):
                child = window.getChildAtIndex(index)
                if child.getRoleName() == role and child.name == name:
                    return child
            raise TestFailure(f"no {role} named {name!r}")

        pointer = Input(server)

        def thumb(slider):
            return server.thumb_centre(
                *slider.queryComponent().getExtents(listener.pyatspi.DESKTOP_COORDS))

        def channel_click():
            x, y = thumb(control("slider", "Green"))
            pointer.click(x, y - 60)

        def drag():
            x, y = thumb(control("slider", "Slit width"))
            pointer.move(x, y)
            pointer.button(True, sync=True)
            for step in range(1, 5):
                pointer.move(x, y - 12 * step, sync=True)
                listener.pump(0.2)
            pointer.button(False, sync=True)

        def set_blue():
            control("slider", "Blue").queryValue().currentValue = 30

        # Action, and what must be said once (None: the focus only).
        actions = [("Tab", lambda: pointer.tap("Tab"), None),
                   ("Up", lambda: pointer.tap("Up"), "Red 10"),
                   ("channel click", channel_click, "Green 20"),
                   ("AT-SPI value set", set_blue, "Blue 30"),
                   ("drag", drag, "Slit width")]
        for name, act, _ in actions:
            times.append((name, datetime.datetime.now().time()))
            act()
            listener.pump(READ_TIME)
        times.append(("end", datetime.datetime.now().time()))
        listener.close()
        program.stop()
        orca.terminate()
        orca.wait(20)
        for (name, since), (_, until) in zip(times, times[1:]):
            lines = spoken(log, since, until)
            print(f"{name}:")
            for line in lines:
                print("   ", line)
            said = dict((n, s) for n, _, s in actions).get(name)
            if said and sum(f"'notification {said}" in line for line in lines) != 1:
                failures.append(f"{name}: '{said}' not said once")
    finally:
        for process in (program, ):
            if process:
                process.stop()
        stop_process(orca, 10)
        if session:
            session.stop()
        if server:
            server.stop()
        if output:
            output.close()
        if args.log and os.path.exists(os.path.join(folder, "orca-debug.log")):
            shutil.copy(os.path.join(folder, "orca-debug.log"), args.log)
        shutil.rmtree(folder, ignore_errors=True)
    for failure in failures:
        print("FAILED", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
