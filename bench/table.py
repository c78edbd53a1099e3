"""Prints the benchmark table from the paint benchmark's JSON output and the
JSON lines of xbench.py and webbench.py.

    /usr/bin/python3 bench/table.py PAINT_JSON PAINT_COMMAND JSONL [JSONL...]"""

import json
import re
import statistics
import sys

# figure: (title, which statistic the goal is about, test, goal as written)
GOALS = {
    "startup": ("start-up to correct pixels", "median", lambda v: v <= 100, "median <= 100 ms"),
    "startup_floor": ("  floor: a bare Qt Widgets window", None, None, "-"),
    **{f"latency_space_{size}": (f"key to pixel, {size}: Space on Slit", None, None, "-")
       for size in ("1080p", "2160p")},
    **{f"latency_arrow_{size}": (f"key to pixel, {size}: Tab, Up/Down on slider", None, None,
                                 "-") for size in ("1080p", "2160p")},
    **{f"latency_floor_{size}": (f"  floor, {size}: a bare Qt window, key to new fill", None,
                                 None, "-") for size in ("1080p", "2160p")},
    **{f"latency_xfill_{size}": (f"  floor, {size}: the X server fills a window", None, None,
                                 "-") for size in ("1080p", "2160p")},
    "drag_ms": ("drag of 2000 motions: until final value", None, None, "-"),
    "drag_changes": ("drag: change handler calls per motion", None, None,
                     "final value shown"),
    "drag_paints": ("drag: paints per motion", "max", lambda v: v <= 1, "<= 1"),
    "paints_arrow": ("paints after one arrow key", "max", lambda v: v == 1, "1"),
    "paints_click": ("paints after one click in a channel", "max", lambda v: v == 1, "1"),
    "paints_slit": ("paints after one Slit toggle", "max", lambda v: v == 1, "1"),
    "peak_rss": ("peak RSS, start to Exit with a drag", "max", lambda v: v <= 30, "<= 30 MB"),
    "peak_rss_floor": ("  floor: a bare Qt Widgets window", None, None, "-"),
    "idle_paints": ("idle 5 s: paints", "max", lambda v: v == 0, "0"),
    "idle_cpu": ("idle 5 s: CPU", "max", lambda v: round(v, 1) == 0.0, "0.0 % (to 0.1)"),
    "web_first": ("web: navigation to first correct pixels, first visit", None, None, "-"),
    "web_first_floor": ("  floor: a bare Qt page built the same way", None, None, "-"),
    "web_repeat": ("web: navigation to first correct pixels, repeat visit", None, None, "-"),
    "web_repeat_floor": ("  floor: a bare Qt page built the same way", None, None, "-"),
    "web_download": ("web: a first visit's download", None, None, "-"),
    "web_download_gzip": ("  the same, gzip -9", None, None, "-"),
    "web_download_floor": ("  floor: a bare Qt page's download", None, None, "-"),
    "web_download_floor_gzip": ("  the same, gzip -9", None, None, "-"),
}


def paint_rows(path, command):
    """Rows for the paint cost: each full paint against the fill of the same
    size, both per repetition."""
    with open(path) as f:
        report = json.load(f)
    times = {}
    for bench in report["benchmarks"]:
        if bench.get("run_type") != "iteration" or bench.get("error_occurred"):
            continue
        name = bench.get("run_name", bench["name"])
        times.setdefault(name, []).append(bench["real_time"])
    rows = []
    for name, values in times.items():
        match = re.fullmatch(r"(\w+)/(\w+)/(\d+)/(\d+)", name)
        if not match:
            continue
        family, view, width, height = match.groups()
        floor_name = f"fillFloor/{width}/{height}"
        floor = statistics.median(times.get(floor_name, [float("nan")]))
        ratios = [v / floor for v in values]
        median = statistics.median(ratios)
        # The goal is about the window's own paint; the repaint with the
        # controls shows what a change on screen costs besides.
        goal = family == "windowPaint"
        what = "window paint" if goal else "repaint with controls"
        rows.append({
            "title": f"{what}, {view}, {width}x{height} / fill "
                     f"({statistics.median(values):.0f} / {floor:.0f} us)",
            "wm": "offscreen", "unit": "x floor", "min": min(ratios), "median": median,
            "max": max(ratios), "goal": "median <= 1.5" if goal else "-",
            "met": (median <= 1.5) if goal else None,
            "command": f"{command} --benchmark_filter='^({name}|{floor_name})$'"})
    return rows


def x_rows(path):
    rows = []
    with open(path) as f:
        for line in f:
            if not line.strip():
                continue
            record = json.loads(line)
            title, statistic, test, goal = GOALS[record["figure"]]
            met = None if test is None else test(record[statistic])
            if record["figure"] == "drag_changes":
                met = True  # the figure exists only once the final value was shown
            rows.append({"title": title, "wm": record["wm"], "unit": record["unit"],
                         "min": record["min"], "median": record["median"],
                         "max": record["max"], "goal": goal, "met": met,
                         "command": record["command"]})
    return rows


# Latency against its floors, measured in the same run: (figure, floor, goal).
RATIOS = [(f"latency_{what}_{size}", f"latency_{floor}_{size}", goal)
          for size in ("1080p", "2160p") for what in ("space", "arrow")
          for floor, goal in (("floor", 1.15), ("xfill", None))]
# The web page against the bare Qt page: (figure, floor, title).
WEB_RATIOS = [("web_first", "web_first_floor", "  first visit: page / bare Qt page"),
              ("web_repeat", "web_repeat_floor", "  repeat visit: page / bare Qt page"),
              ("web_download_gzip", "web_download_floor_gzip",
               "  download, gzip -9: page / bare Qt page")]


def ratio_rows(paths):
    """Each latency's median over its floors' medians, start-up's median
    over the floor's, per window manager, and the web page's over the bare
    Qt page's."""
    records = {}
    for path in paths:
        with open(path) as f:
            for line in f:
                if line.strip():
                    record = json.loads(line)
                    records[(record["figure"], record["wm"])] = record
    rows = []
    for (figure, wm), record in records.items():
        floor = records.get(("startup_floor", wm))
        if figure == "startup" and floor:
            gap = record["median"] - floor["median"]
            rows.append({"title": "  start-up: median over the bare Qt window's", "wm": wm,
                         "unit": "ms", "min": gap, "median": gap, "max": gap,
                         "goal": "<= 15 ms", "met": gap <= 15, "command": record["command"]})
        for name, floor_name, goal in RATIOS:
            floor = records.get((floor_name, wm))
            if figure != name or not floor:
                continue
            ratio = record["median"] / floor["median"]
            what = "Qt window" if floor_name.startswith("latency_floor") else "X server fill"
            rows.append({"title": f"  {GOALS[name][0].split(': ', 1)[0]}: "
                                  f"{name.split('_')[1]} / {what}",
                         "wm": wm, "unit": "x floor", "min": ratio, "median": ratio,
                         "max": ratio, "goal": f"<= {goal}" if goal else "-",
                         "met": (ratio <= goal) if goal else None,
                         "command": record["command"]})
        for name, floor_name, title in WEB_RATIOS:
            floor = records.get((floor_name, wm))
            if figure == name and floor:
                ratio = record["median"] / floor["median"]
                rows.append({"title": title, "wm": wm, "unit": "x floor", "min": ratio,
                             "median": ratio, "max": ratio, "goal": "-", "met": None,
                             "command": record["command"]})
    return rows


def number(value):
    if isinstance(value, int) or float(value).is_integer():
        return f"{value:.0f}"
    return f"{value:.3f}" if abs(value) < 10 else f"{value:.1f}"


def main():
    paint, paint_command, *lines = sys.argv[1:]
    rows = [row for path in lines for row in x_rows(path)]
    rows += ratio_rows(lines) + paint_rows(paint, paint_command)
    # Several figures come from one command: each command is listed once.
    commands = list(dict.fromkeys(r["command"] for r in rows))
    header = ["#", "figure", "WM", "min", "median", "max", "unit", "goal", "met", "cmd"]
    table = [[str(i + 1), r["title"], r["wm"], number(r["min"]), number(r["median"]),
              number(r["max"]), r["unit"], r["goal"],
              "-" if r["met"] is None else ("yes" if r["met"] else "NO"),
              f"[{commands.index(r['command']) + 1}]"]
             for i, r in enumerate(rows)]
    widths = [max(len(row[c]) for row in [header, *table]) for c in range(len(header))]
    numeric = {0, 3, 4, 5}

    def line(cells):
        return " | ".join(cell.rjust(w) if c in numeric else cell.ljust(w)
                          for c, (cell, w) in enumerate(zip(cells, widths))).rstrip()
    print(line(header))
    print("-+-".join("-" * w for w in widths))
    for row in table:
        print(line(row))
    print("\nCommands (run from the source directory):")
    for i, command in enumerate(commands):
        print(f"[{i + 1}] {command}")


if __name__ == "__main__":
    main()
