"""Takes the documents' screenshots from the real program on a private Xvfb:
the front page's docs/mix.png (a mix of red, green and blue) and
docs/slit.png (the same mix in the slit view), and the teacher's guide's
mixes for a lesson in docs/teaching/. The sliders are set with the keyboard,
as the guide tells a teacher to.

    scripts/screenshots [--program BUILD/src/vantrel] [--out DIR]

Needs a build (scripts/test makes one in build-test/) and the end-to-end
tests' packages (Xvfb, python3-xlib). Run by scripts/screenshots, which puts
the tests' harness (tests/xharness) on the module path."""
import argparse
import os
import sys

from xharness.program import Program
from xharness.wait import wait_until
from xharness.xserver import Input, XServer

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

WIDTH, HEIGHT = 1280, 720
# Tab stops from "Slit", where the focus rests after every change.
TABS = {"red": 1, "green": 2, "blue": 3, "slit": 4}
CHANNELS = ("red", "green", "blue")

# File (under --out), then red, green, blue and the slit's width, or None
# for the mix on the whole screen.
SHOTS = [
    ("mix.png", (255, 140, 40), None),
    ("slit.png", (255, 140, 40), 40),
    ("teaching/yellow.png", (255, 255, 0), None),
    ("teaching/cyan.png", (0, 255, 255), None),
    ("teaching/magenta.png", (255, 0, 255), None),
    ("teaching/white.png", (255, 255, 255), None),
    ("teaching/orange.png", (255, 120, 0), None),
    ("teaching/yellow-slit.png", (255, 255, 0), 20),
]


def slit_readout(server):
    """The pixels of the slit width's read-out."""
    left, top, _, height = server.layout().rect("SlitLabel")
    return server.pixels(left, top, 40, height).data


def press(server, slider, key, shows):
    """Steps a slider from the keyboard: Tab to it from "Slit", where the
    focus rests after every change, then one key; waits until the screen
    shows the result."""
    server.keys(*["Tab"] * TABS[slider], key)
    wait_until(shows, 10, interval=0.02, what=f"{key} on the {slider} slider")


def set_channel(server, slider, value):
    """Raises a colour slider from 0: Home for full strength, else page
    steps of 20."""
    channel = CHANNELS.index(slider)
    if value == 255:
        press(server, slider, "Home", lambda: server.pixel(5, 5)[channel] == 255)
        return
    assert value % 20 == 0, "reachable in page steps"
    for step in range(20, value + 1, 20):
        press(server, slider, "Prior", lambda: server.pixel(5, 5)[channel] == step)


def take(program_path, path, mix, slit_width):
    """Starts the program, sets the mix (and the slit view) and writes the
    whole screen as PNG."""
    with XServer(WIDTH, HEIGHT) as server, Program(server, program_path) as program:
        program.wait_shown()
        for slider, value in zip(CHANNELS, mix):
            if value:
                set_channel(server, slider, value)
        wait_until(lambda: server.pixel(5, 5) == mix, 10, what="the mix")
        if slit_width is not None:
            for _ in range(slit_width // 20):
                before = slit_readout(server)
                press(server, "slit", "Prior", lambda: slit_readout(server) != before)
            Input(server).click(*server.layout().centre("SlitBox"))
            wait_until(lambda: server.pixel(5, 5) == (0, 0, 0)
                       and (mix == (0, 0, 0) or server.pixel(WIDTH // 2, 5) == mix), 20,
                       what="the slit view")
            # Off the check box, which shows the pointer's hover.
            Input(server).move(WIDTH // 4, HEIGHT // 2, sync=True)
        server.pixels().save_png(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=os.path.join(ROOT, "build-test", "src", "vantrel"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs"))
    args = parser.parse_args()
    if not os.access(args.program, os.X_OK):
        sys.exit(f"{args.program}: no such program; build first (scripts/test)")
    for name, mix, slit_width in SHOTS:
        path = os.path.join(args.out, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        take(args.program, path, mix, slit_width)
        print(f"wrote {path}")


if __name__ == "__main__":
    main()
