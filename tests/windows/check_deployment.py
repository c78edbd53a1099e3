#!/usr/bin/env python3
"""Checks what a Windows user downloads (scripts/windows): the folder holds
the program, Qt's DLLs, the platform plugin, the compiler's run-time, a
README and the licences; every image is x64; every DLL any of them loads is
either in the folder or part of Windows itself; the zip holds the folder."""
import argparse
import os
import sys
import unittest
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging"))
import pe  # noqa: E402

OPTIONS = None

SHIPPED = [
    "vantrel.exe", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "platforms/qwindows.dll",
    "libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll", "README.txt",
    "licences/Vantrel.txt", "licences/Qt.txt", "licences/LGPL-3.txt", "licences/GPL-3.txt",
    "licences/DejaVu-fonts.txt", "licences/Liberation-fonts.txt", "licences/GCC-runtime.txt",
    "licences/MinGW-w64-winpthreads.txt",
]

# What the images import beside each other: DLLs that every Windows 10 and
# 11 installation has.
WINDOWS_DLLS = {
    "advapi32.dll", "authz.dll", "comdlg32.dll", "d3d9.dll", "d3d11.dll", "dwmapi.dll",
    "dwrite.dll", "dxgi.dll", "gdi32.dll", "imm32.dll", "kernel32.dll", "mpr.dll",
    "msvcrt.dll", "netapi32.dll", "ole32.dll", "oleaut32.dll", "shcore.dll", "shell32.dll",
    "shlwapi.dll", "user32.dll", "userenv.dll", "version.dll", "winmm.dll", "ws2_32.dll",
    "wtsapi32.dll",
}


def is_windows_dll(name):
    # API sets: names the loader of Windows 10 and later resolves itself.
    return name in WINDOWS_DLLS or name.startswith(("api-ms-win-", "ext-ms-win-"))


class Deployment(unittest.TestCase):
    def files(self):
        found = []
        for directory, _, names in os.walk(OPTIONS.folder):
            for name in names:
                path = os.path.join(directory, name)
                found.append(os.path.relpath(path, OPTIONS.folder).replace(os.sep, "/"))
        return sorted(found)

    def images(self):
        return [f for f in self.files() if f.endswith((".exe", ".dll"))]

    def test_folder_holds_what_is_shipped(self):
        self.assertEqual(self.files(), sorted(SHIPPED))

    def test_images_are_x64_and_the_program_a_window_program(self):
        for name in self.images():
            with self.subTest(image=name):
                image = pe.PeImage(os.path.join(OPTIONS.folder, name))
                self.assertTrue(image.pe32plus)
                self.assertEqual(image.machine, pe.MACHINE_AMD64)
        program = pe.PeImage(os.path.join(OPTIONS.folder, "vantrel.exe"))
        self.assertEqual(program.subsystem, pe.SUBSYSTEM_WINDOWS_GUI)

    def test_every_loaded_dll_is_shipped_or_part_of_windows(self):
        shipped = {os.path.basename(name).lower() for name in self.images()}
        for name in self.images():
            with self.subTest(image=name):
                imports = pe.PeImage(os.path.join(OPTIONS.folder, name)).imports()
                self.assertTrue(imports)
                missing = [dll for dll in imports
                           if dll.lower() not in shipped and not is_windows_dll(dll.lower())]
                self.assertEqual(missing, [])

    def test_zip_holds_the_folder(self):
        top = os.path.basename(os.path.normpath(OPTIONS.folder))
        with zipfile.ZipFile(OPTIONS.zip) as archive:
            members = {info.filename: info for info in archive.infolist() if not info.is_dir()}
            self.assertEqual(sorted(members), [f"{top}/{name}" for name in self.files()])
            for name in self.files():
                with open(os.path.join(OPTIONS.folder, name), "rb") as file:
                    self.assertEqual(archive.read(f"{top}/{name}"), file.read(), name)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--folder", required=True)
    parser.add_argument("--zip", required=True)
    OPTIONS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)
