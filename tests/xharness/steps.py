"""Steps the tests take with the program through a shell: a change made
with keys, the slit view switched, the end. A shell is anything with
keys(*names): an XServer, or a Wayland compositor as a test starts it. The
steps wait for what the probe build reports, not for a time, so that the
next keys never land before the program has dealt with these."""

import itertools
import os
import re

from xharness.program import EXIT_TIMEOUT
from xharness.wait import TestFailure, wait_until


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


def assert_ends_cleanly(case, program, ignored=None, timeout=EXIT_TIMEOUT):
    """The program ends with 0, has printed nothing on stderr and leaves no
    process behind. `ignored` (a regular expression) names the lines of
    stderr a test asked for, such as a Wayland trace; every other line is a
    fault."""
    code = program.wait_exit(timeout)
    program.wait_output()
    case.assertEqual(code, 0, program.stderr[-10:])
    printed = [line for line in program.stderr if not (ignored and re.search(ignored, line))]
    case.assertEqual(printed, [], "printed on stderr")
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
