"""Follows one Up key on the red slider through the program's own code with
gdb, from the key press to the pixels, and prints the files and functions
it runs through, in order.

The program (a Debug build) runs on a private Xvfb. Tab puts the focus on
the red slider; then gdb attaches with a breakpoint on every function that
the debug information places in a file of src/ (inline functions, templates,
lambdas and event filters included, each at its own line), each logging its
hit and going on. The Up key is sent, and two seconds later, long after the
screen has shown the change, gdb stops logging.

    scripts/trace-key [--program BUILD/src/vantrel] [--log FILE]
"""

import argparse
import os
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "src") + os.sep
WAIT = 20

# Runs inside gdb: one silent breakpoint per function of src/, each hit
# appended to the log as "file<TAB>function".
GDB_SCRIPT = r'''
import gdb

SRC = {src!r}
LOG = {log!r}
hits = []


class Logged(gdb.Breakpoint):
    def stop(self):
        frame = gdb.newest_frame()
        function = frame.function()
        if function is not None and function.symtab is not None:
            hits.append((function.symtab.fullname(), function.print_name))
        return False


places = set()
current = None
for line in gdb.execute("info functions", to_string=True).splitlines():
    if line.startswith("File "):
        name = line[5:].rstrip(":")
        current = name if name.startswith(SRC) else None
    elif current and ":" in line:
        number = line.split(":", 1)[0].strip()
        if number.isdigit():
            places.add((current, int(number)))
for path, number in sorted(places):
    Logged("{{}}:{{}}".format(path, number), internal=True)


def finish():
    with open(LOG, "w") as out:
        for path, function in hits:
            out.write("{{}}\t{{}}\n".format(path, function))
'''


def wait_for(predicate, what):
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        if predicate():
            return
        time.sleep(0.1)
    sys.exit("trace-key: timed out waiting for " + what)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=os.path.join(ROOT, "build-test", "src", "vantrel"))
    parser.add_argument("--log", help="also write every hit, in order, to this file")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="vantrel-trace-") as folder:
        log = os.path.join(folder, "hits.tsv")
        script = os.path.join(folder, "trace.py")
        with open(script, "w") as out:
            out.write(GDB_SCRIPT.format(src=SRC, log=log))
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                                 "1920x1080x24", "-nolisten", "tcp"],
                                pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
        os.close(write_fd)
        program = gdb = None
        try:
            with os.fdopen(read_fd) as announced:
                display = ":" + announced.readline().strip()
            env = {"PATH": os.environ["PATH"], "DISPLAY": display, "HOME": folder,
                   "XDG_RUNTIME_DIR": folder, "LANG": "C.UTF-8", "QT_QPA_PLATFORM": "xcb"}
            program = subprocess.Popen([args.program], env=env, stderr=subprocess.DEVNULL)

            def xdotool(*words):
                return subprocess.run(["xdotool", *words], env=env, capture_output=True,
                                      text=True).stdout

            wait_for(lambda: xdotool("search", "--name", "^Vantrel$").strip(), "the window")
            time.sleep(1)
            xdotool("key", "Tab")
            time.sleep(1)
            gdb = subprocess.Popen(
                ["gdb", "-q", "-nx", "-batch", "-p", str(program.pid),
                 "-ex", "set pagination off", "-ex", "source " + script,
                 "-ex", "python print('trace-key: ready', flush=True)",
                 "-ex", "continue", "-ex", "python finish()", "-ex", "detach"],
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            for line in gdb.stdout:
                if line.startswith("trace-key: ready"):
                    break
            time.sleep(0.5)
            xdotool("key", "Up")
            time.sleep(2)
            program.send_signal(signal.SIGINT)
            gdb.communicate(timeout=60)
            program.terminate()
            program.wait(timeout=WAIT)
            with open(log) as hits_file:
                hits = [line.rstrip("\n").split("\t", 1) for line in hits_file]
            if args.log:
                with open(args.log, "w") as out:
                    for path, function in hits:
                        out.write("{}\t{}\n".format(os.path.relpath(path, ROOT), function))
        finally:
            for process in (gdb, program, xvfb):
                if process and process.poll() is None:
                    process.kill()
                    process.wait()
    report(hits)


def report(hits):
    files, functions = [], {}
    hops, last = 0, None
    for path, function in hits:
        name = os.path.relpath(path, ROOT)
        if name not in functions:
            files.append(name)
            functions[name] = []
        if function not in functions[name]:
            functions[name].append(function)
        if last is not None and name != last:
            hops += 1
        last = name
    print("{} files, {} functions, {} calls, {} hops from file to file".format(
        len(files), sum(len(names) for names in functions.values()), len(hits), hops))
    for name in files:
        print("  {} ({})".format(name, len(functions[name])))
        for function in functions[name]:
            print("      " + function)


if __name__ == "__main__":
    main()
