"""What an output should show of the program's window, and where it does
not: the mix (or black with the slit's stripe) on every device pixel but
the controls', and each control where the anchors put it at the output's
scale. Used by every test that checks a screen."""

from xharness.layout import Layout

BLACK, WHITE = (0, 0, 0), (255, 255, 255)
RED, LIME, BLUE = (255, 0, 0), (0, 255, 0), (0, 0, 255)

# The captions in their own colours; the read-outs and Exit in the text
# colour (white on a dark mix and in the slit view).
CONTROL_COLOURS = (("Label1", RED), ("Label2", LIME), ("Label3", BLUE), ("RLabel", None),
                   ("GLabel", None), ("BLabel", None), ("SlitLabel", None), ("ExitBtn", None))


class Output:
    """One output (or X11 monitor): its name, where the shell lays it out
    and its size, in device pixels, and its scale."""

    def __init__(self, name, x, y, width, height, scale=1):
        self.name, self.x, self.y = name, x, y
        self.width, self.height, self.scale = width, height, scale

    def logical_size(self):
        return round(self.width / self.scale), round(self.height / self.scale)

    @property
    def rect(self):
        return self.x, self.y, self.width, self.height

    def __repr__(self):
        scale = f" at scale {self.scale}" if self.scale != 1 else ""
        return f"{self.name} ({self.width}x{self.height}{scale})"


def stripe(width, slit_width):
    """The slit view's stripe, in device columns of an output `width` wide."""
    middle = width // 2
    return middle - slit_width // 2, middle + slit_width // 2


def screen_faults(shot, output, mix, slit, slit_width, text=WHITE, limit=5, skip=()):
    """Where the shot of the output (its device pixels) is not the window as
    it should be: the mix, or in the slit view black with the stripe of the
    mix, on every pixel outside the controls (and the rectangles in skip,
    what the shell draws over the window, such as its pointer), and each
    control in its place at the output's scale. Returns a description of
    the first faults, or None."""
    if (shot.width, shot.height) != (output.width, output.height):
        return f"a shot of {shot.width}x{shot.height}, not {output.width}x{output.height}"
    layout = Layout(*output.logical_size())
    if slit:
        left, right = stripe(output.width, slit_width)
        columns = [(0, left, BLACK), (left, right, mix), (right, output.width, BLACK)]
    else:
        columns = [(0, output.width, mix)]
    faults = [f"({x}, {y}) is {colour}" for x, y, colour in
              shot.wrong(columns, [*layout.controls_area(output.scale), *skip], limit)]
    faults += control_faults(shot, output, text)
    return "; ".join(faults) or None


def control_faults(shot, output, text=WHITE):
    """The controls that are not in their place on the shot of the output,
    at its scale: too few pixels of their colour (CONTROL_COLOURS, `text`
    for the read-outs and Exit) where the anchors put them."""
    layout = Layout(*output.logical_size())
    scale = output.scale
    faults = []
    for name, colour in CONTROL_COLOURS:
        left, top, right, bottom = layout.box(name, width=layout.rect(name)[2] + 10)
        colour = colour or text
        found = shot.count(colour, round(left * scale), round(top * scale), round(right * scale),
                           round(bottom * scale))
        if found < 12 * scale * scale:
            faults.append(f"{name}: {found} pixels of {colour} where it belongs")
    return faults

