"""Takes the README's screenshots from the real program on a private Xvfb:
docs/mix.png (a mix of red, green and blue) and docs/slit.png (the same mix
in the slit view). The sliders are set with the keyboard, as a user would.

    scripts/screenshots [--program BUILD/src/vantrel]

Needs a build (scripts/test makes one in build-test/) and the end-to-end
tests' packages (Xvfb, python3-xlib). Run by scripts/screenshots, which puts
the tests' harness (tests/xharness) on the module path."""
import argparse
import os
import struct
import sys
import zlib

from xharness.program import Program
from xharness.wait import wait_until
from xharness.xserver import Input, XServer

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

WIDTH, HEIGHT = 1280, 720
# Tab stops from "Slit", where the focus rests after every change.
TABS = {"red": 1, "green": 2, "blue": 3, "slit": 4}
MIX = {"red": 255, "green": 140, "blue": 40}
SLIT_WIDTH = 40


def png(frame):
    rows = []
    for y in range(frame.height):
        start = y * frame.width * 4
        line = frame.data[start:start + frame.width * 4]
        # The server sends BGRX.
        rgb = bytearray(frame.width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
        rows.append(b"\0" + bytes(rgb))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", frame.width, frame.height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def slit_readout(server):
    """The pixels of the slit width's read-out."""
    left, top, _, height = server.layout().rect("SlitLabel")
    return server.pixels(left, top, 40, height).data


def press(server, slider, key, shows):
    """Steps a slider from the keyboard: Tab to it from "Slit", where the
    focus rests after every change, then one key; waits until the screen
    shows the result."""
    Input(server).tap(*["Tab"] * TABS[slider], key)
    wait_until(shows, 10, interval=0.02, what=f"{key} on the {slider} slider")


def raise_slider(server, slider, value):
    """Raises a colour slider from 0 to the value in page steps of 20."""
    channel = ("red", "green", "blue").index(slider)
    for step in range(20, value + 1, 20):
        press(server, slider, "Prior", lambda: server.pixel(5, 5)[channel] == step)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=os.path.join(ROOT, "build-test", "src", "vantrel"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs"))
    args = parser.parse_args()
    if not os.access(args.program, os.X_OK):
        sys.exit(f"{args.program}: no such program; build first (scripts/test)")
    os.makedirs(args.out, exist_ok=True)

    with XServer(WIDTH, HEIGHT) as server, Program(server, args.program) as program:
        program.wait_shown()
        # The sliders start at the bottom (0). Home is the top: full red.
        press(server, "red", "Home", lambda: server.pixel(5, 5)[0] == 255)
        raise_slider(server, "green", MIX["green"])
        raise_slider(server, "blue", MIX["blue"])
        mix = (MIX["red"], MIX["green"], MIX["blue"])
        wait_until(lambda: server.pixel(5, 5) == mix, 10, what="the mix")
        with open(os.path.join(args.out, "mix.png"), "wb") as file:
            file.write(png(server.pixels()))

        for _ in range(SLIT_WIDTH // 20):
            before = slit_readout(server)
            press(server, "slit", "Prior", lambda: slit_readout(server) != before)
        Input(server).click(*server.layout().centre("SlitBox"))
        wait_until(lambda: server.pixel(5, 5) == (0, 0, 0)
                   and server.pixel(WIDTH // 2, 5) == mix, 20, what="the slit view")
        Input(server).move(WIDTH // 4, HEIGHT // 2, sync=True)
        with open(os.path.join(args.out, "slit.png"), "wb") as file:
            file.write(png(server.pixels()))
    print(f"wrote {args.out}/mix.png and {args.out}/slit.png")


if __name__ == "__main__":
    main()
