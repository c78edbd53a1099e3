"""Where the window's controls lie on a window of any size, read from the
form definition (src/main.ui): each control's design geometry and its
anchors. The form is designed at 819x519; a control anchored right keeps the
distance from its left edge to the window's right edge, one anchored bottom
the distance from its top edge to the bottom edge."""

import os
import xml.etree.ElementTree as ET

FORM = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "main.ui")


def _design():
    root = ET.parse(FORM).getroot()
    form = root.find("widget")

    def geometry(widget):
        rect = widget.find("property[@name='geometry']/rect")
        return tuple(int(rect.find(field).text) for field in ("x", "y", "width", "height"))

    def anchors(widget):
        value = widget.find("property[@name='anchors']/string")
        return set(value.text.split("|")) if value is not None else {"left", "top"}

    size = geometry(form)[2:]
    controls = {widget.get("name"): (geometry(widget), anchors(widget))
                for widget in form.findall("widget")}
    return size, controls


DESIGN_SIZE, CONTROLS = _design()


class Layout:
    """The controls' rectangles (left, top, width, height) on the screen, on
    a window of width x height pixels at the origin of the screen or, given
    left and top, there."""

    def __init__(self, width, height, left=0, top=0):
        self.width, self.height = width, height
        self.origin = left, top

    def rect(self, name):
        (x, y, width, height), anchors = CONTROLS[name]
        design_width, design_height = DESIGN_SIZE
        if "right" in anchors and "left" not in anchors:
            x = self.width - (design_width - x)
        if "bottom" in anchors and "top" not in anchors:
            y = self.height - (design_height - y)
        return x + self.origin[0], y + self.origin[1], width, height

    def left(self, name):
        return self.rect(name)[0]

    def top(self, name):
        return self.rect(name)[1]

    def box(self, name, width=None, height=None, dx=0, dy=0):
        """The control's area as (left, top, right, bottom), optionally of
        another size or shifted, e.g. where a read-out's wider text goes."""
        x, y, w, h = self.rect(name)
        x, y = x + dx, y + dy
        return x, y, x + (w if width is None else width), y + (h if height is None else height)

    def centre(self, name):
        x, y, width, height = self.rect(name)
        return x + width // 2, y + height // 2

    def controls_area(self, scale=1, margin=8, readout_width=44):
        """The rectangles (left, top, right, bottom) the controls may cover,
        at a scale (device pixels per logical one): the group of sliders at
        the bottom right, with the read-outs grown to the right with their
        text, and Exit; `margin` more on every side."""
        boxes = [self.box(name, width=readout_width) if name in self.READOUTS
                 else self.box(name) for name in (*self.BARS, "SlitBox", "Label1", "Label2",
                                                  "Label3", *self.READOUTS)]
        group = (min(box[0] for box in boxes), min(box[1] for box in boxes),
                 max(box[2] for box in boxes), max(box[3] for box in boxes))
        return [tuple(round(value * scale) for value in
                      (x0 - margin, y0 - margin, x1 + margin, y1 + margin))
                for x0, y0, x1, y1 in (group, self.box("ExitBtn"))]

    def exit_point(self):
        """Where a click on Exit lands: the middle of the button."""
        return self.centre("ExitBtn")

    # Sliders: the readouts' names by slider, in tab order from "Slit".
    BARS = ("RBar", "GBar", "BBar", "SlitBar")
    READOUTS = ("RLabel", "GLabel", "BLabel", "SlitLabel")
