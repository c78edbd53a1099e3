"""Screen pixels as the tests read them: a Shot of any source (an X
server's image, grim's PPM, a browser's PNG), and the checks run on it."""

import subprocess

from xharness.tools import require
from xharness.wait import TestFailure


class Shot:
    """A picture's pixels: `size` bytes a pixel, the red, green and blue
    bytes at `offsets` within it (PPM's RGB, the X server's BGRX)."""

    def __init__(self, data, width, height, size, offsets):
        self.data, self.width, self.height = data, width, height
        self.size, self.offsets = size, offsets

    def at(self, x, y):
        start = (y * self.width + x) * self.size
        return tuple(self.data[start + offset] for offset in self.offsets)

    def run_is(self, y, left, right, colour):
        """Whether pixels [left, right) of row y all have the colour."""
        if right <= left:
            return True
        start = (y * self.width + left) * self.size
        end = (y * self.width + right) * self.size
        return all(self.data[start + offset:end:self.size] == bytes([value]) * (right - left)
                   for offset, value in zip(self.offsets, colour))

    def count(self, colour, left, top, right, bottom):
        return sum(1 for y in range(top, bottom) for x in range(left, right)
                   if self.at(x, y) == colour)

    def count_outside(self, colour, skip):
        """How many pixels outside the rectangles in skip have the colour."""
        wanted = bytes(colour)
        found = 0
        for y in range(self.height):
            cuts = [(x0, x1) for x0, y0, x1, y1 in skip if y0 <= y < y1]
            for a, b in spans_outside(0, self.width, cuts):
                start = (y * self.width + a) * self.size
                row = [self.data[start + offset:start + (b - a) * self.size:self.size]
                       for offset in self.offsets]
                found += sum(1 for pixel in zip(*row) if bytes(pixel) == wanted)
        return found

    def wrong(self, columns, skip=(), limit=8):
        """The first pixels (x, y, colour) that are not the colour their
        column range wants: columns is a list of (start, stop, colour)
        across the picture; the rectangles (left, top, right, bottom) in skip
        (the controls) are left out. Every pixel of every row is compared."""
        found = []
        for y in range(self.height):
            cuts = [(x0, x1) for x0, y0, x1, y1 in skip if y0 <= y < y1]
            for start, stop, colour in columns:
                for a, b in spans_outside(start, stop, cuts):
                    if not self.run_is(y, a, b, colour):
                        found += [(x, y, self.at(x, y)) for x in range(a, b)
                                  if self.at(x, y) != colour][:limit - len(found)]
                        if len(found) >= limit:
                            return found
        return found

    def save(self, path):
        rgb = bytearray(self.width * self.height * 3)
        for channel, offset in enumerate(self.offsets):
            rgb[channel::3] = self.data[offset::self.size]
        subprocess.run([require("convert"), "-size", f"{self.width}x{self.height}", "-depth", "8",
                        "rgb:-", path], input=bytes(rgb), check=True, timeout=60)


def thumb_centre(at, left, top, width, height):
    """Where a slider's thumb is, given its rectangle and at(x, y), a
    pixel's colour: a column beside the groove's middle crosses the thumb
    alone, which is lighter than anything else there (over 150 a channel).
    Returns the thumb's middle on the groove."""
    x = left + width // 2
    rows = [y for y in range(top, top + height) if sum(at(x + 4, y)) > 3 * 150]
    if not rows:
        raise TestFailure(f"no slider's thumb in {(left, top, width, height)}")
    return x, (rows[0] + rows[-1]) // 2


def spans_outside(start, stop, cuts):
    """[start, stop) less the ranges in cuts, as a list of ranges."""
    spans, x = [], start
    for cut_start, cut_stop in sorted(cuts):
        if cut_start > x:
            spans.append((x, min(cut_start, stop)))
        x = max(x, cut_stop)
    if x < stop:
        spans.append((x, stop))
    return [(a, b) for a, b in spans if a < b]


def ppm_shot(data):
    """A Shot of a binary PPM (P6, 8 bits), as grim and ImageMagick write it."""
    fields, position = [], 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position) + 1
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise TestFailure(f"not an 8-bit PPM: {fields}")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[position + 1:position + 1 + width * height * 3]
    if len(pixels) != width * height * 3:
        raise TestFailure(f"a PPM of {width}x{height} with {len(pixels)} bytes of pixels")
    return Shot(pixels, width, height, 3, (0, 1, 2))


def png_shot(data):
    """A Shot of a PNG, read through ImageMagick."""
    ppm = subprocess.run([require("convert"), "png:-", "-depth", "8", "ppm:-"], input=data,
                         stdout=subprocess.PIPE, check=True, timeout=60).stdout
    return ppm_shot(ppm)
