"""A teacher's day: the program started and closed with Exit many times in a
row on one X server (with a window manager). Every run must show its window,
exit with code 0 on the Exit click, print nothing, leave no process behind
and write no file: its home, configuration, cache, data, state, runtime and
temporary directories stay as they were. A few runs under strace show that no
file is opened for writing, created or removed anywhere (this covers /tmp,
where other programs' files come and go while the test runs)."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from xharness.program import Program, without_leak_check
from xharness.runner import run_tests
from xharness.steps import assert_ends_cleanly
from xharness.tools import require
from xharness.wait import wait_until
from xharness.xserver import Input, XServer

ARGS = None


def tree(root):
    """Every path under root with its size and modification time."""
    listing = {}
    for directory, subdirectories, files in os.walk(root):
        for name in subdirectories + files:
            path = os.path.join(directory, name)
            try:
                info = os.lstat(path)
            except FileNotFoundError:
                continue
            listing[path] = (info.st_size, info.st_mtime_ns)
    return listing


class StartExitCycles(unittest.TestCase):
    def cycle(self, server, binary, args=(), env_extra=None):
        """One start, one Exit click; returns the time it took."""
        started = time.monotonic()
        program = Program(server, binary, args, env_extra=env_extra)
        self.addCleanup(program.stop)
        program.wait_shown()
        server.click_exit()
        assert_ends_cleanly(self, program)
        program.stop()
        # The window is gone from the screen too.
        wait_until(lambda: not server.shows_window(), 5, what="the window to go")
        return time.monotonic() - started

    def test_many_starts_and_exits(self):
        times = []
        with XServer(window_manager=True) as server:
            # The session's home, XDG, runtime and temporary folders.
            home_before = tree(server.session.folder)
            # Start with the pointer away from Exit, as a user would.
            Input(server).move(5, 5, sync=True)
            for number in range(ARGS.cycles):
                with self.subTest(cycle=number):
                    times.append(self.cycle(server, ARGS.program))
                    self.assertEqual(tree(server.session.folder), home_before, "files written")
        print(f"{len(times)} cycles, {sum(times):.1f} s, longest {max(times):.2f} s",
              file=sys.stderr)

    def test_no_file_is_written(self):
        strace = require("strace")
        if subprocess.run([strace, "-o", "/dev/null", "true"], capture_output=True).returncode:
            self.skipTest("strace cannot trace here (ptrace is not allowed)")
        # LeakSanitizer cannot work under ptrace; the other runs check leaks.
        environment = without_leak_check()
        log = os.path.join(tempfile.mkdtemp(prefix="vantrel-strace-"), "trace")
        self.addCleanup(shutil.rmtree, os.path.dirname(log), True)
        with XServer(window_manager=True) as server:
            for number in range(3):
                self.cycle(server, strace, [
                    "-f", "-qq", "-o", f"{log}.{number}", "-e", "status=successful",
                    "-e", "trace=open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,"
                    "renameat2,link,linkat,symlink,symlinkat,unlink,unlinkat,truncate,"
                    "ftruncate,chmod,fchmodat,utimensat,memfd_create",
                    ARGS.program], env_extra=environment)
                with open(f"{log}.{number}") as trace:
                    writes = [line.strip() for line in trace if writes_file(line)]
                self.assertEqual(writes, [], f"run {number} wrote files")


def writes_file(line):
    """Whether a traced call creates, changes or removes a file. Devices,
    /proc and anonymous memory files (shared memory with the X server) are not
    files on disk."""
    call = re.search(r"\b(\w+)\((.*)", line)
    if not call:
        return False
    name, rest = call.groups()
    path = re.search(r'"([^"]*)"', rest)
    path = path.group(1) if path else ""
    if path.startswith(("/dev/", "/proc/")) or name in ("memfd_create", "ftruncate"):
        return False
    if name in ("open", "openat", "openat2"):
        return bool(re.search(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND", rest))
    return True


if __name__ == "__main__":
    run_tests(sys.modules[__name__], (("--program", True), ("--probe", False),
                                      ("--cycles", {"type": int, "default": 200})))
