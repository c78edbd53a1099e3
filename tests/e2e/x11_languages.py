"""The program in every language on a private X server, read from the
screen's pixels: each caption's ink stays clear of the next control's, the
"Slit" caption inside its box and Exit's inside its button, a pixel clear of
the edges where a cut glyph would end; at 96 dpi and at 144 dpi with the
density rule (Qt's own scaling off). English is the same, pixel for pixel,
with the language's variables unset as with LANGUAGE=en. The pseudo-
translation is meant not to fit: the table it prints shows by how much.

    x11_languages.py --probe PROBE [--shots FOLDER]

--shots keeps the controls of every screen it checked as PNG there."""

import os
import re
import unittest

from xharness.program import Program
from xharness.runner import run_tests
from xharness.steps import QT_LOCALE_NOTICE
from xharness.xserver import XServer

ARGS = None
LANGUAGES = ("de", "el", "es", "fr", "it", "nl", "pl", "pt", "pt_BR", "sv", "uk")
PSEUDO = "en_XA"
# The density rule at 144 dpi: the window's font of 11 px becomes 17 px,
# whose "0" is 20 px high in DejaVu Sans, so every length is scaled by 20/13.
DENSITIES = {96: 1.0, 144: 20 / 13}
DESIGN_WIDTH, DESIGN_HEIGHT = 819, 519


def scaled(length, scale):
    """A design length as the density rule rounds it (halves away from zero)."""
    return int(length * scale + 0.5)


class Place:
    """A control's rectangle on the full-screen window at a density, from the
    design's geometry and anchors (right and bottom, Exit top and right)."""

    DESIGN = {"Label1": (549, 232, 37, 23), "Label2": (613, 232, 56, 23),
              "Label3": (693, 232, 42, 23), "SlitBox": (744, 235, 65, 17),
              "ExitBtn": (717, 24, 73, 33), "RBar": (549, 258, 45, 217)}

    def __init__(self, width, height, scale):
        self.width, self.height, self.scale = width, height, scale

    def rect(self, name):
        x, y, w, h = self.DESIGN[name]
        s = self.scale
        left = self.width - (scaled(DESIGN_WIDTH, s) - scaled(x, s))
        top = scaled(y, s) if name == "ExitBtn" else \
            self.height - (scaled(DESIGN_HEIGHT, s) - scaled(y, s))
        return left, top, scaled(w, s), scaled(h, s)


def ink(frame, left, top, right, bottom, kind):
    """The bounding box (left, top, right, bottom, inclusive) of the pixels of
    a kind in the rectangle, or None: "red", "green", "blue" (the captions'
    own colours, anti-aliased on black) or "white" (grey levels)."""
    found = None
    for y in range(top, bottom):
        for x in range(left, right):
            r, g, b = frame.at(x, y)
            hit = {"red": r > 0 and g == b == 0, "green": g > 0 and r == b == 0,
                   "blue": b > 0 and r == g == 0, "white": r == g == b > 0}[kind]
            if hit:
                found = (x, y, x, y) if found is None else (
                    min(found[0], x), min(found[1], y), max(found[2], x), max(found[3], y))
    return found


class Languages(unittest.TestCase):
    table = []

    @classmethod
    def tearDownClass(cls):
        print("\nlanguage  dpi  caption ink width / room in pixels (red, green, blue, slit, exit)")
        for row in cls.table:
            print(row)

    def screen(self, server, language, dpi):
        """Starts the probe in the language, waits for its first screen, and
        returns the screen's pixels."""
        env = {"LANG": "en_US.UTF-8", "LANGUAGE": language, "LC_ALL": None, "LC_MESSAGES": None}
        if dpi != 96:
            env.update(QT_FONT_DPI=str(dpi), QT_ENABLE_HIGHDPI_SCALING="0")
        with Program(server, ARGS.probe, env_extra=env) as program:
            program.wait_paint("the first paint", lambda state: True, timeout=30)
            program.wait_idle()
            frame = server.pixels()
            # en_US.UTF-8, which LANGUAGE needs, may not be installed.
            printed = [line for line in program.stderr if not re.search(QT_LOCALE_NOTICE, line)]
            self.assertEqual(printed, [], language)
        return frame

    def keep(self, frame, place, name):
        if not ARGS.shots:
            return
        os.makedirs(ARGS.shots, exist_ok=True)
        left = place.rect("Label1")[0] - scaled(60, place.scale)
        # The controls and Exit, from the screen's pixels.
        sub = type(frame)(bytearray(), left, 0, frame.width - left, frame.height)
        rows = [frame.data[(y * frame.width + left) * 4:(y + 1) * frame.width * 4]
                for y in range(frame.height)]
        sub.data = b"".join(rows)
        sub.save_png(os.path.join(ARGS.shots, f"{name}.png"))

    def check(self, frame, place, language, dpi):
        """Every caption in its room; returns the table's row."""
        red_left, band_top, _, _ = place.rect("Label1")
        band_bottom = place.rect("RBar")[1]
        box_left, box_top, box_width, box_height = place.rect("SlitBox")
        band = (red_left - 2, band_top - 2, place.width, band_bottom)
        red, green, blue = (ink(frame, *band, kind) for kind in ("red", "green", "blue"))
        for name, found in (("red", red), ("green", green), ("blue", blue)):
            self.assertIsNotNone(found, f"{language}: no {name} caption")
        # The box's square, then its caption after a clear column.
        box_bottom = box_top + box_height
        square, caption = self.runs(frame, blue[2] + 1, place.width, box_top, box_bottom)
        self.assertIsNotNone(caption, f"{language}: no caption beside the box")
        slit = ink(frame, caption, box_top, box_left + box_width, box_bottom, "white")
        # Exit's arrow, then its caption.
        exit_left, exit_top, exit_width, exit_height = place.rect("ExitBtn")
        exit_right, exit_bottom = exit_left + exit_width, exit_top + exit_height
        arrow, text_left = self.runs(frame, exit_left, exit_right, exit_top, exit_bottom)
        self.assertIsNotNone(text_left, f"{language}: no Exit caption")
        exit_text = ink(frame, text_left, exit_top, exit_right, exit_bottom, "white")
        # Its room ends at the border it shows under the pointer, its last
        # column.
        border = exit_right - 1
        fits = {
            # Each caption's ink ends at least two clear columns before the
            # next control's begins.
            "red": red[2] + 2 < green[0],
            "green": green[2] + 2 < blue[0],
            "blue": blue[2] + 2 < square,
            # Inside the box, a column clear of the right edge that clips it
            # and a row clear of the bottom, where a cut descender would end
            # (English's "l" reaches its top row); inside the button, clear
            # of its edge, where its border shows under the pointer.
            "slit": slit[2] < box_left + box_width - 1 and slit[3] < box_bottom - 1,
            "exit": exit_text[2] < border and exit_text[1] > exit_top
                    and exit_text[3] < exit_bottom - 1,
        }
        widths = [red[2] - red[0] + 1, green[2] - green[0] + 1, blue[2] - blue[0] + 1,
                  slit[2] - slit[0] + 1, exit_text[2] - exit_text[0] + 1]
        rooms = [place.rect("Label2")[0] - red_left, place.rect("Label3")[0] - place.rect("Label2")[0],
                 box_left - place.rect("Label3")[0], box_left + box_width - caption,
                 border - text_left]
        self.table.append(f"{language:8} {dpi:4}  " + "  ".join(
            f"{w}/{r}" + ("" if fits[k] else "!") for w, r, k in
            zip(widths, rooms, ("red", "green", "blue", "slit", "exit"))))
        return fits

    @staticmethod
    def runs(frame, left, right, top, bottom):
        """Where the first run of columns with white ink in the rectangle
        begins, and where the next one begins after a clear column (None if
        there is none)."""
        columns = [x for x in range(left, right) if ink(frame, x, top, x + 1, bottom, "white")]
        if not columns:
            return None, None
        after = [x for previous, x in zip(columns, columns[1:]) if x > previous + 1]
        return columns[0], after[0] if after else None

    def run_density(self, dpi):
        scale = DENSITIES[dpi]
        with XServer() as server:
            place = Place(server.width, server.height, scale)
            english = self.screen(server, "", dpi)
            self.keep(english, place, f"en-{dpi}")
            self.check(english, place, "en", dpi)
            self.assertEqual(bytes(self.screen(server, "en", dpi).data), bytes(english.data),
                             "English with LANGUAGE=en")
            for language in (*LANGUAGES, PSEUDO):
                with self.subTest(language=language, dpi=dpi):
                    frame = self.screen(server, language, dpi)
                    self.keep(frame, place, f"{language}-{dpi}")
                    self.assertNotEqual(bytes(frame.data), bytes(english.data), language)
                    fits = self.check(frame, place, language, dpi)
                    if language != PSEUDO:
                        self.assertEqual([k for k, v in fits.items() if not v], [], language)

    def test_at_96_dpi(self):
        self.run_density(96)

    def test_with_the_density_rule_at_144_dpi(self):
        self.run_density(144)


if __name__ == "__main__":
    run_tests(__import__(__name__), options=(("--probe", True), ("--shots", False)))
