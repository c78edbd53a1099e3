#!/usr/bin/env python3
"""Checks, byte by byte, the Windows resources: the MAINICON icon group with
its one 32x32 32-bit image, the version record (1.0.0.0, English (United
Kingdom), code page 1252, the identifying texts left empty) and the
application manifest (Windows 10 and 11, per-monitor DPI awareness version 2,
run as invoker).

Either res/vantrel.rc compiled here with mingw-w64's windres (--windres), or
the resource section of a built vantrel.exe (--exe), which shows that the
link kept them."""
import argparse
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zlib

import pe
from xharness.tools import require

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
EN_GB = 0x0809
CP_WESTERN = 1252

# The loader reads the manifest of resource 1 as a program starts.
CREATEPROCESS_MANIFEST = 1
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
MANIFEST_NAMESPACES = {
    "asm1": "urn:schemas-microsoft-com:asm.v1",
    "asm3": "urn:schemas-microsoft-com:asm.v3",
    "compat": "urn:schemas-microsoft-com:compatibility.v1",
    "ws2005": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
    "ws2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings",
}
OPTIONS = None


def align4(offset):
    return (offset + 3) & ~3


def read_id(data, offset):
    """A resource type or name: an ordinal (0xFFFF, number) or a
    NUL-terminated UTF-16 string."""
    (first,) = struct.unpack_from("<H", data, offset)
    if first == 0xFFFF:
        return struct.unpack_from("<H", data, offset + 2)[0], offset + 4
    end = offset
    while struct.unpack_from("<H", data, end)[0] != 0:
        end += 2
    return data[offset:end].decode("utf-16-le"), end + 2


def read_res(data):
    """The resources of a .res file as a list of dicts."""
    resources = []
    offset = 0
    while offset < len(data):
        data_size, header_size = struct.unpack_from("<II", data, offset)
        kind, pos = read_id(data, offset + 8)
        name, pos = read_id(data, pos)
        pos = align4(pos)
        _, flags, language, _, _ = struct.unpack_from("<IHHII", data, pos)
        start = offset + header_size
        resources.append({"type": kind, "name": name, "language": language,
                          "data": data[start:start + data_size]})
        offset = align4(start + data_size)
    # The file starts with an empty entry that marks it as 32-bit.
    if not resources or resources[0]["type"] != 0 or resources[0]["data"]:
        raise ValueError("no 32-bit .res signature entry")
    return resources[1:]


def read_version_node(data, offset=0):
    """One node of a version record: (key, value, children). Text values are
    returned as str without the terminating NUL, binary values as bytes."""
    length, value_length, kind = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key, pos = read_id(data, offset + 6)
    pos = align4(pos)
    if kind == 1:
        # Text: the length counts UTF-16 units, the terminating NUL included.
        raw = data[pos:pos + 2 * value_length]
        value = raw.decode("utf-16-le").rstrip("\0")
        pos += 2 * value_length
    else:
        value = data[pos:pos + value_length]
        pos += value_length
    children = []
    pos = align4(pos)
    while pos < end:
        child, pos = read_version_node(data, pos)
        children.append(child)
        pos = align4(pos)
    return (key, value, children), end


def png_rows(path):
    """The RGBA rows of an 8-bit RGBA PNG stored without row filters, as
    res/make-images.py writes it."""
    with open(path, "rb") as file:
        data = file.read()
    pos, idat, header = 8, b"", None
    while pos < len(data):
        (length,) = struct.unpack_from(">I", data, pos)
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour_type = header[:4]
    if (depth, colour_type) != (8, 6):
        raise ValueError("not an 8-bit RGBA PNG")
    raw = zlib.decompress(idat)
    stride = 1 + 4 * width
    rows = []
    for y in range(height):
        line = raw[y * stride:(y + 1) * stride]
        if line[0] != 0:
            raise ValueError("filtered PNG rows are not read here")
        rows.append([tuple(line[1 + 4 * x:5 + 4 * x]) for x in range(width)])
    return rows


class CompiledResources(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if OPTIONS.exe:
            cls.resources = pe.PeImage(OPTIONS.exe).resources()
            return
        with tempfile.TemporaryDirectory() as work:
            output = os.path.join(work, "vantrel.res")
            # Debian's cross binutils come without the cross compiler windres
            # would use as its preprocessor: the host's cpp does the same job
            # with the target's macros and mingw-w64's headers.
            subprocess.run(
                [OPTIONS.windres, "--preprocessor=" + OPTIONS.cpp, "--preprocessor-arg=-xc",
                 "-DRC_INVOKED", "-D_WIN32", "-D_WIN64", "-I", OPTIONS.mingw_include,
                 "-I", os.path.dirname(OPTIONS.rc), "-O", "res", "-o", output, OPTIONS.rc],
                check=True, timeout=60)
            with open(output, "rb") as file:
                cls.resources = read_res(file.read())

    def of_type(self, kind):
        return [r for r in self.resources if r["type"] == kind]

    def test_icon_group(self):
        groups = self.of_type(RT_GROUP_ICON)
        self.assertEqual([g["name"] for g in groups], ["MAINICON"])
        data = groups[0]["data"]
        reserved, kind, count = struct.unpack_from("<HHH", data, 0)
        self.assertEqual((reserved, kind, count), (0, 1, 1))
        self.assertEqual(len(data), 6 + 14 * count)
        width, height, colours, _, planes, bits, size, icon_id = struct.unpack_from(
            "<BBBBHHIH", data, 6)
        self.assertEqual((width, height, colours, planes, bits), (32, 32, 0, 1, 32))
        icons = {r["name"]: r["data"] for r in self.of_type(RT_ICON)}
        self.assertEqual(list(icons), [icon_id])
        self.assertEqual(size, len(icons[icon_id]))

    def test_icon_image(self):
        (image,) = [r["data"] for r in self.of_type(RT_ICON)]
        header = struct.unpack_from("<IiiHHI", image, 0)
        # 40-byte header, 32 wide, twice 32 high (colours and mask), one
        # plane, 32 bits per pixel, uncompressed.
        self.assertEqual(header, (40, 32, 64, 1, 32, 0))
        mask_stride = 4
        self.assertEqual(len(image), 40 + 32 * 32 * 4 + 32 * mask_stride)
        # The same picture as the PNG the program and the desktop use,
        # stored bottom-up as BGRA.
        rows = png_rows(OPTIONS.png)
        pixels = image[40:40 + 32 * 32 * 4]
        for y, row in enumerate(reversed(rows)):
            for x, (r, g, b, a) in enumerate(row):
                offset = 4 * (32 * y + x)
                self.assertEqual(tuple(pixels[offset:offset + 4]), (b, g, r, a),
                                 f"pixel {x},{31 - y}")

    def version_record(self):
        versions = self.of_type(RT_VERSION)
        self.assertEqual(len(versions), 1)
        self.assertEqual(versions[0]["name"], 1)
        self.assertEqual(versions[0]["language"], EN_GB)
        root, end = read_version_node(versions[0]["data"])
        self.assertEqual(end, len(versions[0]["data"]))
        return root

    def test_fixed_fields(self):
        key, value, _ = self.version_record()
        self.assertEqual(key, "VS_VERSION_INFO")
        self.assertEqual(len(value), 52)
        (signature, _, file_ms, file_ls, product_ms, product_ls, _, flags, os_,
         file_type, subtype, date_ms, date_ls) = struct.unpack("<13I", value)
        self.assertEqual(signature, 0xFEEF04BD)
        self.assertEqual((file_ms, file_ls), (0x00010000, 0))
        self.assertEqual((product_ms, product_ls), (0x00010000, 0))
        self.assertEqual(flags, 0)
        self.assertEqual(os_, 0x00000004)  # VOS__WINDOWS32
        self.assertEqual((file_type, subtype), (1, 0))  # VFT_APP
        self.assertEqual((date_ms, date_ls), (0, 0))

    def test_string_table(self):
        _, _, children = self.version_record()
        blocks = {key: grandchildren for key, _, grandchildren in children}
        (table,) = blocks["StringFileInfo"]
        language, _, values = table
        self.assertEqual(language, "080904E4")
        texts = {key: value for key, value, _ in values}
        self.assertEqual(texts["FileVersion"], "1.0.0.0")
        self.assertEqual(texts["ProductVersion"], "1.0.0.0")
        for empty in ("FileDescription", "InternalName", "OriginalFilename",
                      "LegalTrademarks", "ProductName"):
            self.assertIn(empty, texts)
            self.assertEqual(texts[empty], "", empty)

    def test_translation(self):
        _, _, children = self.version_record()
        blocks = {key: grandchildren for key, _, grandchildren in children}
        (translation,) = blocks["VarFileInfo"]
        key, value, _ = translation
        self.assertEqual(key, "Translation")
        self.assertEqual(value, struct.pack("<HH", EN_GB, CP_WESTERN))

    def test_manifest(self):
        manifests = self.of_type(RT_MANIFEST)
        self.assertEqual([m["name"] for m in manifests], [CREATEPROCESS_MANIFEST])
        data = manifests[0]["data"]
        # Windows refuses to start a program whose manifest has anything
        # before the XML declaration, or is not well-formed.
        self.assertTrue(data.startswith(b'<?xml version="1.0" encoding="UTF-8"'), data[:60])
        root = ET.fromstring(data)
        ns = MANIFEST_NAMESPACES
        self.assertEqual(root.tag, f"{{{ns['asm1']}}}assembly")
        self.assertEqual(root.get("manifestVersion"), "1.0")
        supported = [element.get("Id").lower() for element in root.iterfind(
            "compat:compatibility/compat:application/compat:supportedOS", ns)]
        self.assertEqual(supported, [WINDOWS_10_AND_11])
        # As Qt sets it at start: version 2 where Windows has it, else
        # per-monitor (version 1).
        settings = root.find("asm3:application/asm3:windowsSettings", ns)
        self.assertIsNotNone(settings)
        self.assertEqual(settings.findtext("ws2016:dpiAwareness", namespaces=ns), "PerMonitorV2")
        self.assertEqual(settings.findtext("ws2005:dpiAware", namespaces=ns), "true/pm")
        levels = root.findall("asm3:trustInfo/asm3:security/asm3:requestedPrivileges/"
                              "asm3:requestedExecutionLevel", ns)
        self.assertEqual([(level.get("level"), level.get("uiAccess")) for level in levels],
                         [("asInvoker", "false")])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", help="read the resources of this built executable")
    parser.add_argument("--windres")
    parser.add_argument("--cpp")
    parser.add_argument("--mingw-include")
    parser.add_argument("--rc")
    parser.add_argument("--png", required=True)
    OPTIONS, rest = parser.parse_known_args()
    if not OPTIONS.exe and not all((OPTIONS.windres, OPTIONS.cpp, OPTIONS.mingw_include,
                                    OPTIONS.rc)):
        parser.error("give --exe, or --windres, --cpp, --mingw-include and --rc")
    if not OPTIONS.exe:
        OPTIONS.windres, OPTIONS.cpp = require(OPTIONS.windres), require(OPTIONS.cpp)
        if not os.path.isfile(os.path.join(OPTIONS.mingw_include, "winver.h")):
            sys.exit(f"{OPTIONS.mingw_include}/winver.h is missing: install the Debian package "
                     "mingw-w64-x86-64-dev (scripts/test installs it)")
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)
