"""Steps the tests take with the program through a shell: a change made
with keys, the slit view switched, the set-up the screen checks start from,
the checks that the window fills an output, the end. A shell is anything
with keys(*names): an XServer, or a desktop or compositor as a test starts
it. The steps wait for what the probe build reports, not for a time, so
that the next keys never land before the program has dealt with these."""

import itertools
import os
import re

from xharness.program import EXIT_TIMEOUT, Program
from xharness.screens import BLACK, screen_faults
from xharness.wait import TestFailure, wait_until

# The set-up a screen is checked with: red 20 (Tab, Page Up from the start),
# dark enough for white texts, and a slit width of 20 (four Tabs and Page
# Up): the stripe is 20 device pixels wide.
MIX = (20, 0, 0)
SLIT_WIDTH = 20
SET_UP = {"r": 235, "s": 30, "rl": 20, "sl": 20}


def change(shell, program, keys, timeout=10, **expected):
    """Presses the keys and waits until the change they make has reached the
    screen and the probe's state shows the expected fields; returns that
    state."""
    since = program.line_count()
    shell.keys(*keys)
    return program.wait_change(" ".join(keys), since, timeout=timeout, **expected)


def toggle_slit(shell, program, slit, timeout=10):
    """Space on "Slit", where the focus rests; waits for a paint in the view
    asked for and returns its state."""
    since = program.line_count()
    shell.keys("space")
    return program.wait_state("the slit view" if slit else "the mix", since=since,
                              timeout=timeout, slit=int(slit))


def start_program(case, shell, binary, timeout, env_extra=None):
    """Starts the program under the shell and waits for its first paint;
    fails if it ends instead. The test's cleanup stops it."""
    program = Program(shell, binary, env_extra=env_extra)
    case.addCleanup(program.stop)
    wait_until(lambda: not program.alive() or program.state(), timeout, what="the first paint")
    case.assertTrue(program.alive(), " | ".join(program.stderr[-5:]))
    return program


def set_up(shell, program, timeout=10):
    """Red 20 and a slit width of 20 (SET_UP), one change at a time, the
    focus back on "Slit" after each."""
    change(shell, program, ["Tab", "Prior"], timeout, r=235, rl=20, focus="SlitBox")
    change(shell, program, ["Tab"] * 4 + ["Prior"], timeout, s=30, sl=20, focus="SlitBox")


def wait_shows(case, shell, program, output, slit, what, timeout):
    """Waits until the window fills the output: where the shell tells, its
    rectangle on the screen (wait_placed), its size as the probe reports it
    (wait_sized), then the output's pixels (wait_screen)."""
    if hasattr(shell, "window_rect"):
        wait_placed(shell, output, what)
    wait_sized(program, output, what, timeout)
    wait_screen(case, shell, program, output, slit, what, timeout)


def wait_screen(case, shell, program, output, slit, what, timeout):
    """Waits until the output shows the window as it should (screen_faults)
    in the mix of the set-up or, before it (as the probe last reported),
    black. Fails with the last fault seen; keeps the shot (keep_shot)."""
    skip = shell.drawn_over(output) if hasattr(shell, "drawn_over") else ()
    last = [None, None]

    def shows():
        mix = MIX if program.last_state.get("r") == str(SET_UP["r"]) else BLACK
        last[0] = shell.shot(output)
        last[1] = screen_faults(last[0], output, mix, slit, SLIT_WIDTH, skip=skip)
        return last[1] is None
    try:
        wait_until(shows, timeout, interval=0.5, what=f"{what}: {output} showing "
                   f"the window{' in the slit view' if slit else ''}")
    except TestFailure as failure:
        keep_shot(case, last[0], output, what + " (wrong)", program)
        windows = shell.windows() if hasattr(shell, "windows") else "?"
        raise TestFailure(f"{failure}: {last[1]}; the shell's windows: {windows}; the "
                          f"probe reports {program.last_state}") from None
    keep_shot(case, last[0], output, what)


def wait_placed(shell, output, what):
    """Waits until the shell (an X11 desktop) has the program's window over
    exactly the output's rectangle."""
    timeout = shell.MOVE_TIMEOUT
    try:
        wait_until(lambda: shell.window_rect() == output.rect, timeout, interval=0.02,
                   what="the window")
    except TestFailure:
        raise TestFailure(f"{what}: the window does not fill {output.rect} within {timeout}s: "
                          f"it is at {shell.window_rect()}") from None


def assert_values(case, program, slit, what):
    """The values of the set-up, and the view asked for."""
    values = {key: str(value) for key, value in SET_UP.items()}
    values.update(g="255", b="255", slit=str(int(slit)))
    state = program.current_state()
    case.assertEqual({key: state[key] for key in values}, values, f"{what}: values changed")


def assert_fills(case, shell, program, output, what, slit, timeout):
    """The window fills the output in the view it is in and, Space pressed,
    in the other, the values unchanged; returns the view it is left in."""
    wait_shows(case, shell, program, output, slit, what, timeout)
    assert_values(case, program, slit, what)
    toggle_slit(shell, program, not slit, timeout)
    wait_shows(case, shell, program, output, not slit, what, timeout)
    return not slit


# Qt 6.8 (Debian 13), in a locale that is not installed (as in a root without
# the locales package), switches to C.UTF-8 and says so on stderr, in four
# lines; Qt 6.4 switches silently.
QT_LOCALE_NOTICE = (r'^(vantrel: Detected locale "C" with character encoding "[^"]*", which is '
                    r'not UTF-8\.|Qt depends on a UTF-8 locale, and has switched to "C\.UTF-8" '
                    r'instead\.|If this causes problems, reconfigure your locale\. See the '
                    r'locale\(1\) manual|for more information\.)$')


def assert_ends_cleanly(case, program, ignored=None, timeout=EXIT_TIMEOUT):
    """The program ends with 0, has printed nothing on stderr and leaves no
    process behind. `ignored` (a regular expression) names the lines of
    stderr a test asked for, such as a Wayland trace; every other line is a
    fault."""
    code = program.wait_exit(timeout)
    program.wait_output()
    case.assertEqual(code, 0, program.stderr[-10:])
    printed = [line for line in program.stderr if not (ignored and re.search(ignored, line))]
    case.assertEqual(printed, [], "printed on stderr:\n" + "\n".join(printed))
    case.assertEqual(program.leftovers(), [], "processes left behind")


def wait_sized(program, output, what, timeout):
    """Waits until the probe reports the window at the output's size, with
    the keyboard focus (on "Slit", where every paint leaves it)."""
    width, height = output.logical_size()

    def sized():
        state = program.current_state()
        return (state["w"], state["h"], state["focus"]) == (
            str(width), str(height), "SlitBox") and state
    try:
        wait_until(sized, timeout, interval=0.2, what=f"{what}: a window of {width}x{height} "
                   f"logical pixels on {output}, with the keyboard focus")
    except TestFailure as failure:
        raise TestFailure(f"{failure}; the probe reports {program.last_state}") from None


_kept = itertools.count(1)


def keep_shot(case, shot, output, what, program=None):
    """With VANTREL_TEST_SHOTS set, saves a checked output's shot there,
    numbered in the order taken and named by the test, the output and the
    step; beside a wrong one (program given), the program's standard error,
    its Wayland log where it writes one."""
    folder = os.environ.get("VANTREL_TEST_SHOTS")
    if not folder or shot is None:
        return
    os.makedirs(folder, exist_ok=True)
    number = next(_kept)
    name = "".join(c if c.isalnum() else "-" for c in what).strip("-")
    if program is not None:
        with open(os.path.join(folder, f"{number:02d}-{name}.log"), "w") as log:
            log.write("\n".join(program.stderr))
    shot.save(os.path.join(folder, f"{number:02d}-{case._testMethodName}-{output.name}-{name}.png"))
