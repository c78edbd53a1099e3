#!/usr/bin/env python3
"""Draws the scalable application icon to match res/vantrel.png: three discs,
red, green and blue, added together on a dark square. Every overlap is a
path of its own (two or three circular arcs), so renderers need no blending
or clipping support. Run from packaging/ to regenerate org.vantrel.Vantrel.svg."""
import math

SIZE = 32
RADIUS = 0.25 * SIZE
CENTRES = {"r": (0.5 * SIZE, 0.36 * SIZE), "g": (0.36 * SIZE, 0.62 * SIZE),
           "b": (0.64 * SIZE, 0.62 * SIZE)}


def crossings(a, b):
    """The two points where circles a and b cross."""
    (ax, ay), (bx, by) = CENTRES[a], CENTRES[b]
    d = math.hypot(bx - ax, by - ay)
    mx, my = (ax + bx) / 2, (ay + by) / 2
    h = math.sqrt(RADIUS ** 2 - (d / 2) ** 2)
    ux, uy = (bx - ax) / d, (by - ay) / d
    return (mx - uy * h, my + ux * h), (mx + uy * h, my - ux * h)


def inside(point, disc):
    cx, cy = CENTRES[disc]
    return math.hypot(point[0] - cx, point[1] - cy) < RADIUS - 1e-9


def fmt(point):
    return f"{point[0]:.3f} {point[1]:.3f}"


def arc(to):
    # The overlaps are bounded by minor arcs only, all traced clockwise.
    return f"A {RADIUS:g} {RADIUS:g} 0 0 1 {fmt(to)}"


def clockwise(points):
    """Orders points clockwise on screen (y down) around their centroid."""
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    return sorted(points, key=lambda p: math.atan2(p[1] - cy, p[0] - cx))


def lens(a, b):
    p, q = clockwise(list(crossings(a, b)))
    return f"M {fmt(p)} {arc(q)} {arc(p)} Z"


def centre_piece():
    """The part inside all three discs: a triangle of three arcs."""
    corners = []
    for a, b, c in (("r", "g", "b"), ("g", "b", "r"), ("b", "r", "g")):
        corners += [p for p in crossings(a, b) if inside(p, c)]
    p, q, s = clockwise(corners)
    return f"M {fmt(p)} {arc(q)} {arc(s)} {arc(p)} Z"


def svg():
    colours = {"r": "#ff0000", "g": "#00ff00", "b": "#0000ff"}
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
             f'viewBox="0 0 {SIZE} {SIZE}">',
             '  <rect x="1" y="1" width="30" height="30" rx="2" fill="#181818"/>']
    for disc, colour in colours.items():
        cx, cy = CENTRES[disc]
        parts.append(f'  <circle cx="{cx:.3f}" cy="{cy:.3f}" r="{RADIUS:g}" fill="{colour}"/>')
    for (a, b), colour in ((("r", "g"), "#ffff00"), (("r", "b"), "#ff00ff"),
                           (("g", "b"), "#00ffff")):
        parts.append(f'  <path d="{lens(a, b)}" fill="{colour}"/>')
    parts.append(f'  <path d="{centre_piece()}" fill="#ffffff"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


if __name__ == "__main__":
    open("org.vantrel.Vantrel.svg", "w").write(svg())
