#!/usr/bin/env python3
"""Draws the program's bitmaps: the 32x32 application icon (PNG and ICO), the
Exit button's 24x24 palette glyph, and the icon at the sizes the web site's
manifest and home screens ask for (web/icon-*.png). Run from res/ to
regenerate them."""
import math
import struct
import zlib


def icon_pixels(size=32):
    """Three overlapping discs, red, green and blue, added together on a dark
    rounded square: the program's subject in one picture."""
    centres = [(0.5, 0.36), (0.36, 0.62), (0.64, 0.62)]
    colours = [(255, 0, 0), (0, 255, 0), (0, 0, 255)]
    radius = 0.25
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            fx, fy = (x + 0.5) / size, (y + 0.5) / size
            r = g = b = 0
            for (cx, cy), (cr, cg, cb) in zip(centres, colours):
                if math.hypot(fx - cx, fy - cy) <= radius:
                    r, g, b = r | cr, g | cg, b | cb
            inset = min(x, y, size - 1 - x, size - 1 - y)
            alpha = 255 if inset >= 1 else 0
            if (r, g, b) == (0, 0, 0):
                r, g, b = 24, 24, 24
            row.append((r, g, b, alpha))
        rows.append(row)
    return rows


def smooth_icon_pixels(size, samples=4):
    """The icon drawn larger, each pixel the average of samples x samples
    points of the 32x32 design, so that the discs' edges are smooth."""
    design = 32
    centres = [(0.5, 0.36), (0.36, 0.62), (0.64, 0.62)]
    colours = [(255, 0, 0), (0, 255, 0), (0, 0, 255)]
    radius = 0.25
    margin = 1 / design
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            total = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    fx = (x + (sx + 0.5) / samples) / size
                    fy = (y + (sy + 0.5) / samples) / size
                    if min(fx, fy, 1 - fx, 1 - fy) < margin:
                        continue
                    r = g = b = 0
                    for (cx, cy), (cr, cg, cb) in zip(centres, colours):
                        if math.hypot(fx - cx, fy - cy) <= radius:
                            r, g, b = r | cr, g | cg, b | cb
                    if (r, g, b) == (0, 0, 0):
                        r, g, b = 24, 24, 24
                    total = [total[0] + r, total[1] + g, total[2] + b, total[3] + 255]
            count = samples * samples
            alpha = total[3] // count
            if alpha == 0:
                row.append((0, 0, 0, 0))
            else:
                covered = total[3] // 255
                row.append((total[0] // covered, total[1] // covered, total[2] // covered, alpha))
        rows.append(row)
    return rows


def png(rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def ico(rows):
    """One 32x32 image at 32 bits per pixel, stored as a bottom-up DIB with
    its AND mask, as icon resources expect."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    xor = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_row_bytes = ((size + 31) // 32) * 4
    mask = b""
    for row in reversed(rows):
        bits = 0
        for x, px in enumerate(row):
            if px[3] == 0:
                bits |= 1 << (mask_row_bytes * 8 - 1 - x)
        mask += bits.to_bytes(mask_row_bytes, "big")
    image = header + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), 22)
    return directory + image


def glyph_bmp(size=24):
    """A grey round button face with a white arrow pointing right, on magenta,
    as an 8-bit palette bitmap whose bottom-left pixel is the transparent colour."""
    palette = [(255, 0, 255), (128, 128, 128), (255, 255, 255), (64, 64, 64), (192, 192, 192)]
    palette += [(0, 0, 0)] * (256 - len(palette))
    pixels = []
    c = (size - 1) / 2
    for y in range(size):
        row = []
        for x in range(size):
            d = math.hypot(x - c, y - c)
            index = 0
            if d <= 11:
                index = 3 if d > 10 else (4 if y < c - 4 and d > 7 else 1)
            # arrow: a shaft from x 6..12 and a head from x 12..18
            if 6 <= x <= 12 and abs(y - c) <= 2:
                index = 2
            if 12 <= x <= 18 and abs(y - c) <= 18 - x:
                index = 2
            row.append(index)
        pixels.append(row)
    stride = (size + 3) // 4 * 4
    data = b"".join(bytes(row) + b"\0" * (stride - size) for row in reversed(pixels))
    info = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 8, 0, len(data), 3780, 3780, 256, 0)
    pal = b"".join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    offset = 14 + len(info) + len(pal)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    return header + info + pal + data


if __name__ == "__main__":
    rows = icon_pixels()
    open("vantrel.png", "wb").write(png(rows))
    open("vantrel.ico", "wb").write(ico(rows))
    open("exitglyph.bmp", "wb").write(glyph_bmp())
    for size in (180, 192, 512):
        open(f"../web/icon-{size}.png", "wb").write(png(smooth_icon_pixels(size)))
