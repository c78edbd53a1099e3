"""Benchmarks of the running program on a private X server: start-up to the
right pixels, key-to-pixel latency, a fast drag, paints per change, peak
memory and idle load. Input goes through the X test extension; what the
screen shows is read back from the server.

    PYTHONPATH=tests /usr/bin/python3 bench/xbench.py --program build-bench/src/vantrel \\
        --probe build-bench/tests/e2e/vantrel-probe \\
        [--floor build-bench/bench/vantrel_bench_floor_window] \\
        [--xfill build-bench/bench/vantrel_bench_floor_xfill] \\
        [--figure NAME] [--wm none|openbox|both] [--runs N]

Prints one JSON object per line and figure: its name, the window manager, the
samples, their unit and the command that reproduces it. scripts/bench turns
these into the table."""

import argparse
import json
import os
import shlex
import statistics
import time

from xharness.layout import Layout
from xharness.program import Program
from xharness.wait import TestFailure, wait_until
from xharness.xserver import BLACK, Input, XServer

FLOOR = (255, 0, 0)  # what the floor window shows

# Where the window's controls sit on the 1920x1080 screen.
LAYOUT = Layout(1920, 1080)
RBAR_LEFT, RBAR_TOP, _, _ = LAYOUT.rect("RBar")
RBAR_X = RBAR_LEFT + 22  # the groove
RBAR_THUMB_AT_MAX = RBAR_TOP + 207  # the thumb's centre at position 255 (read-out 0)
RBAR_CHANNEL = RBAR_TOP + 131  # above the thumb at position 255: one page up
SLITBOX = tuple(edge + 8 for edge in LAYOUT.rect("SlitBox")[:2])  # the box itself
EXIT = LAYOUT.exit_point()
WATCH = (100, 540)  # away from every control: shows the mix, or black in slit view

DRAG_EVENTS = 2000
IDLE_SECONDS = 5.0


# --------------------------------------------------------------- the screen

def shows_floor(server, colour=FLOOR):
    """A floor window: all one colour (red at first)."""
    corner = server.pixels(0, 0, 4, 4)
    return all(corner.at(x, y) == colour for x in range(4) for y in range(4)) and \
        server.pixel(server.width // 2, server.height // 2) == colour


def wait_pixel(server, position, predicate, timeout=5.0):
    """Polls one pixel until predicate(colour) holds; returns the time it did."""
    deadline = time.perf_counter() + timeout
    while True:
        colour = server.pixel(*position)
        now = time.perf_counter()
        if predicate(colour):
            return now
        if now > deadline:
            raise TestFailure(f"pixel {position} stayed {colour} for {timeout}s")
        time.sleep(0.0002)


def process_cpu_ns(pid):
    """CPU time of every thread of the process, in nanoseconds."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as stat:
                total += int(stat.read().split()[0])
        except FileNotFoundError:
            pass
    return total


def exit_and_peak_rss_kb(server, program, inputs):
    """Clicks Exit, waits for the program to end and returns its peak RSS."""
    inputs.click(*server.layout().exit_point())
    deadline = time.monotonic() + 10
    while True:
        pid, status, usage = os.wait4(program.process.pid, os.WNOHANG)
        if pid:
            program.process.returncode = os.waitstatus_to_exitcode(status)
            if program.process.returncode != 0:
                raise TestFailure(f"exit code {program.process.returncode}")
            return usage.ru_maxrss
        if time.monotonic() > deadline:
            raise TestFailure("the program did not end after Exit")
        time.sleep(0.005)


def drag_positions():
    """DRAG_EVENTS pointer positions up and down the red slider, one pixel
    apart so that each one moves it, ending at the top (position 0)."""
    positions, y, step = [], RBAR_THUMB_AT_MAX - 6, -1
    for _ in range(DRAG_EVENTS - 1):
        positions.append(y)
        y += step
        if y <= RBAR_TOP + 30 or y >= RBAR_THUMB_AT_MAX - 6:
            step = -step
    positions.append(RBAR_TOP)
    return positions


def start(server, binary, shown=None):
    shown = shown or XServer.shows_window
    started = time.perf_counter()
    program = Program(server, binary)
    try:
        wait_until(lambda: shown(server), 20, interval=0.001, what="the window")
    except Exception:
        program.stop()
        raise
    return program, time.perf_counter() - started


# ----------------------------------------------------------------- figures

def figure_startup(args, server, samples):
    """Start-up: from exec until the screen shows the window; the same for
    the floor window, in turn."""
    program, elapsed = start(server, args.program)
    with program:
        samples["startup"].append(elapsed * 1000)
        exit_and_peak_rss_kb(server, program, Input(server))
    if args.floor:
        program, elapsed = start(server, args.floor, shows_floor)
        with program:
            samples["startup_floor"].append(elapsed * 1000)
            exit_and_peak_rss_kb(server, program, Input(server))


def latency_runs(server, keys, tap, watch, target_of, prepare=None):
    """Key to pixel, keys times: the time from each tap until the watched
    pixel shows what target_of(i, colour before) says. prepare(i), if given,
    runs before each, untimed."""
    samples = []
    for i in range(keys):
        if prepare:
            prepare(i)
        before = server.pixel(*watch)
        target = target_of(i, before)
        sent = time.perf_counter()
        tap(i)
        samples.append((wait_pixel(server, watch, target) - sent) * 1000)
        time.sleep(0.1)
    return samples


def figure_latency(args, server, samples):
    """Key to pixel at each screen size, in the same run as its floors:
    Space on "Slit" switches the slit view (the watched pixel goes from the
    mix (20, 0, 0) to black and back); Tab to the red slider and Up or Down
    moves it (the pixel changes its red). The bare Qt window changes its fill
    on a key; the X server fills its own window on a key."""
    size = f"{server.height}p"
    layout = server.layout()
    rbar_left, rbar_top, _, _ = layout.rect("RBar")
    program, _ = start(server, args.program)
    with program:
        inputs = Input(server)
        inputs.click(rbar_left + 22, rbar_top + 131)  # one page up: the mix (20, 0, 0)
        wait_pixel(server, WATCH, lambda c: c != BLACK)
        mix = server.pixel(*WATCH)
        time.sleep(0.2)
        samples[f"latency_space_{size}"] += latency_runs(
            server, args.keys, lambda i: inputs.tap("space"), WATCH,
            lambda i, before: (lambda c: c == BLACK) if i % 2 == 0 else (lambda c: c == mix))
        if args.keys % 2:
            inputs.tap("space")
            wait_pixel(server, WATCH, lambda c: c == mix)
        time.sleep(0.1)

        def tab(i):
            inputs.tap("Tab")
            time.sleep(0.05)
        samples[f"latency_arrow_{size}"] += latency_runs(
            server, args.keys, lambda i: inputs.tap("Up" if i % 2 == 0 else "Down"), WATCH,
            lambda i, before: (lambda c, b=before: c != b), prepare=tab)
        exit_and_peak_rss_kb(server, program, inputs)

    floors = [("floor", args.floor, FLOOR, (0, 0, 255)),
              ("xfill", args.xfill, (255, 0, 0), (0, 0, 255))]
    for name, binary, first, second in floors:
        if not binary:
            continue
        program, _ = start(server, binary, lambda s, c=first: shows_floor(s, c))
        with program:
            inputs = Input(server)
            time.sleep(0.2)
            samples[f"latency_{name}_{size}"] += latency_runs(
                server, args.keys, lambda i: inputs.tap("space"), WATCH,
                lambda i, before, a=first, b=second:
                    (lambda c: c == b) if i % 2 == 0 else (lambda c: c == a))
            exit_and_peak_rss_kb(server, program, inputs)


def drag(server, inputs, program=None):
    """Drags the red slider through DRAG_EVENTS motion events; returns the
    time from the first motion until the screen (and the probe's read-out)
    show the final position."""
    inputs.move(RBAR_X, RBAR_THUMB_AT_MAX)
    inputs.button(True)
    server.display.sync()
    time.sleep(0.05)
    before = server.pixel(*WATCH)
    final = (255, before[1], before[2])
    sent = time.perf_counter()
    for y in drag_positions():
        inputs.move(RBAR_X, y)
    server.display.flush()

    def done():
        if server.pixel(*WATCH) != final:
            return False
        return program is None or (program.state() or {}).get("rl") == "255"
    wait_until(done, 120, interval=0.0005, what="the final drag position")
    elapsed = time.perf_counter() - sent
    inputs.button(False)
    server.display.sync()
    return elapsed


def figure_memory(args, server, samples):
    """Peak RSS from start to Exit, with a drag in between."""
    program, _ = start(server, args.program)
    with program:
        inputs = Input(server)
        time.sleep(0.2)
        drag(server, inputs)
        time.sleep(0.2)
        samples["peak_rss"].append(exit_and_peak_rss_kb(server, program, inputs) / 1024)
    if args.floor:
        program, _ = start(server, args.floor, shows_floor)
        with program:
            time.sleep(0.2)
            samples["peak_rss_floor"].append(
                exit_and_peak_rss_kb(server, program, Input(server)) / 1024)


def figure_probe(args, server, samples):
    """With the probe build: paints per change, the drag's throughput and the
    idle load."""
    program, _ = start(server, args.probe)
    with program:
        inputs = Input(server)
        program.wait_idle(quiet=0.3)

        def paints_after(action):
            mark = len(program.snapshot())
            action()
            program.wait_idle(quiet=0.3)
            return program.count("paint", mark)

        mark = len(program.snapshot())
        samples["drag_ms"].append(drag(server, inputs, program) * 1000)
        program.wait_idle(quiet=0.3)
        changes = program.count("change", mark)
        samples["drag_changes"].append(changes / DRAG_EVENTS)
        samples["drag_paints"].append(program.count("paint", mark) / DRAG_EVENTS)

        # The drag left red at 255, where Up would change nothing.
        inputs.tap("Tab")
        program.wait_idle(quiet=0.3)
        samples["paints_arrow"].append(paints_after(lambda: inputs.tap("Down")))
        samples["paints_click"].append(paints_after(lambda: inputs.click(RBAR_X, RBAR_CHANNEL)))
        samples["paints_slit"].append(paints_after(lambda: inputs.click(*SLITBOX)))
        paints_after(lambda: inputs.click(*SLITBOX))

        # Idle: nothing may happen once the last input has been dealt with.
        inputs.move(WATCH[0], WATCH[1])
        server.display.sync()
        program.wait_idle(quiet=0.3)
        mark = len(program.snapshot())
        cpu = process_cpu_ns(program.process.pid)
        time.sleep(IDLE_SECONDS)
        samples["idle_paints"].append(program.count("paint", mark))
        samples["idle_cpu"].append(
            (process_cpu_ns(program.process.pid) - cpu) / 1e9 / IDLE_SECONDS * 100)
        exit_and_peak_rss_kb(server, program, inputs)


FIGURES = {
    "startup": (figure_startup, {"startup": "ms", "startup_floor": "ms"}),
    "latency": (figure_latency, {f"latency_{what}_{size}p": "ms"
                                 for size in (1080, 2160)
                                 for what in ("space", "arrow", "floor", "xfill")}),
    "memory": (figure_memory, {"peak_rss": "MB", "peak_rss_floor": "MB"}),
    "probe": (figure_probe, {"paints_arrow": "paints", "paints_click": "paints",
                             "paints_slit": "paints", "drag_ms": "ms",
                             "drag_changes": "changes/event", "drag_paints": "paints/event",
                             "idle_paints": "paints", "idle_cpu": "% CPU"}),
}
DEFAULT_RUNS = {"startup": 15, "latency": 5, "memory": 3, "probe": 3}

# Screen sizes per figure: latency is measured on a 4K screen too.
SIZES = {"latency": [(1920, 1080), (3840, 2160)]}


def command_line(args, figure, wm, runs):
    here = os.path.relpath(__file__)
    parts = ["PYTHONPATH=tests", "/usr/bin/python3", here,
             "--program", os.path.relpath(args.program), "--probe", os.path.relpath(args.probe)]
    if args.floor and figure in ("startup", "latency", "memory"):
        parts += ["--floor", os.path.relpath(args.floor)]
    if args.xfill and figure == "latency":
        parts += ["--xfill", os.path.relpath(args.xfill)]
    parts += ["--figure", figure, "--wm", wm, "--runs", str(runs)]
    if figure == "latency":
        parts += ["--keys", str(args.keys)]
    return shlex.join(parts)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--floor", help="a bare Qt window, for the start-up, latency and "
                        "memory floors")
    parser.add_argument("--xfill", help="an X window the server fills, the lower latency floor")
    parser.add_argument("--figure", choices=[*FIGURES, "all"], default="all")
    parser.add_argument("--wm", choices=["none", "openbox", "both"], default="both")
    parser.add_argument("--runs", type=int, help="runs per figure (default: per figure)")
    parser.add_argument("--keys", type=int, default=20, help="key presses per latency run")
    args = parser.parse_args()

    figures = list(FIGURES) if args.figure == "all" else [args.figure]
    managers = ["none", "openbox"] if args.wm == "both" else [args.wm]
    for wm in managers:
        for figure in figures:
            run, units = FIGURES[figure]
            runs = args.runs or DEFAULT_RUNS[figure]
            samples = {name: [] for name in units}
            for _ in range(runs):
                for width, height in SIZES.get(figure, [(1920, 1080)]):
                    with XServer(width, height, window_manager=(wm == "openbox")) as server:
                        run(args, server, samples)
            for name, unit in units.items():
                values = samples[name]
                if not values:
                    continue
                print(json.dumps({
                    "figure": name, "wm": wm, "unit": unit, "samples": values,
                    "min": min(values), "median": statistics.median(values), "max": max(values),
                    "command": command_line(args, figure, wm, runs)}), flush=True)


if __name__ == "__main__":
    main()
