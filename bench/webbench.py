"""The web page against a bare Qt page built the same way, in headless
Chromium on 127.0.0.1: the time from navigation to the first correct pixels,
on a first visit (a new profile: nothing cached) and on a repeat visit (the
service worker's and the browser's caches warm), and the size of what a
first visit downloads, as it is and compressed with gzip -9.

Prints one JSON line per figure, as xbench.py does:

    PYTHONPATH=tests python3 bench/webbench.py --site build-bench-web/site \\
        --floor build-bench-web/bench"""

import argparse
import json
import os
import statistics
import sys
import tempfile
import time
import zlib

from xharness.chromium import Chromium, ProtocolError
from xharness.layout import Layout
from xharness.website import WebSite

RUNS = 5
VIEWPORT = (1280, 800)
TIMEOUT = 60
RED = (255, 0, 0)

# What each page loads on a first visit.
PAGE_FILES = ("index.html", "page.css", "page.js", "translations.js", "vantrel.js",
              "vantrel.wasm", "manifest.webmanifest", "icon.svg")
FLOOR_PAGE = "vantrel_bench_floor_window.html"
FLOOR_FILES = (FLOOR_PAGE, "qtloader.js", "qtlogo.svg", "vantrel_bench_floor_window.js",
               "vantrel_bench_floor_window.wasm")


def program_drawn(page, viewport):
    """The program's first frame: the caption "Red" at the bottom right."""
    layout = Layout(*viewport)
    x0, y0, x1, y1 = layout.box("Label1", width=40)
    shot = page.screenshot((x0, y0, x1 - x0, y1 - y0))
    return shot.count(RED, 0, 0, shot.width, shot.height) >= 10


def floor_drawn(page, viewport):
    """The bare window's first frame: red in the middle of the page."""
    shot = page.screenshot((viewport[0] // 2, viewport[1] // 2, 1, 1))
    return shot.at(0, 0) == RED


def first_pixels(browser, url, drawn):
    """Milliseconds from the navigation to the first screenshot that shows
    the page drawn."""
    page = browser.new_page()
    try:
        viewport = page.viewport()[:2]
        started = time.monotonic()
        page.send("Page.navigate", {"url": url})
        deadline = started + TIMEOUT
        while True:
            try:
                if drawn(page, viewport):
                    break
            except ProtocolError:
                pass  # the page is between documents: nothing to see yet
            if time.monotonic() > deadline:
                raise SystemExit(f"{url}: not drawn within {TIMEOUT} s")
        return (time.monotonic() - started) * 1000
    finally:
        browser.send("Target.closeTarget", {"targetId": page.target})


def timings(folder, url, drawn):
    """First visits, each in a new browser, and then repeat visits in the
    last one."""
    first, repeat = [], []
    for run in range(RUNS):
        with Chromium(folder, *VIEWPORT) as browser:
            first.append(first_pixels(browser, url, drawn))
            if run == RUNS - 1:
                # Let the service worker finish keeping the files.
                time.sleep(2)
                repeat = [first_pixels(browser, url, drawn) for _ in range(RUNS)]
    return first, repeat


def sizes(folder, files):
    raw = packed = 0
    for name in files:
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        raw += len(data)
        packed += len(zlib.compress(data, 9))
    return raw / 1024, packed / 1024


def emit(figure, values, unit, command):
    print(json.dumps({"figure": figure, "wm": "chromium", "unit": unit, "min": min(values),
                      "median": statistics.median(values), "max": max(values),
                      "command": command}))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--floor", required=True)
    args = parser.parse_args()
    command = " ".join(["PYTHONPATH=tests", "python3", *sys.argv])
    with tempfile.TemporaryDirectory(prefix="webbench-") as folder, \
            WebSite(args.site, cacheable=True) as site, \
            WebSite(args.floor, cacheable=True) as floor:
        print(f"== {RUNS} first and {RUNS} repeat visits of each page", file=sys.stderr)
        page_first, page_repeat = timings(folder, site.url, program_drawn)
        floor_first, floor_repeat = timings(folder, floor.url + FLOOR_PAGE, floor_drawn)
    emit("web_first", page_first, "ms", command)
    emit("web_first_floor", floor_first, "ms", command)
    emit("web_repeat", page_repeat, "ms", command)
    emit("web_repeat_floor", floor_repeat, "ms", command)
    for figure, folder, files in (("web_download", args.site, PAGE_FILES),
                                  ("web_download_floor", args.floor, FLOOR_FILES)):
        raw, packed = sizes(folder, files)
        emit(figure, [raw], "KiB", command)
        emit(figure + "_gzip", [packed], "KiB", command)


if __name__ == "__main__":
    main()
