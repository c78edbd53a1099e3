// The least an X client does to change the colour of a full-screen window:
// the X server fills it. The window's background pixel is set and the window
// cleared on every key press, red and blue in turn; a click ends it. No
// pixels cross from the client to the server, so this is the floor for
// key-to-pixel latency below the bare Qt window.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>

namespace {

constexpr unsigned long Red = 0xFF0000;
constexpr unsigned long Blue = 0x0000FF;

// Asks the window manager for no frame, as the Qt windows do.
void removeDecorations(Display *display, Window window)
{
    const Atom hints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    const long value[5] = {2, 0, 0, 0, 0}; // flags: decorations; decorations: none
    XChangeProperty(display, window, hints, hints, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(value), 5);
}

} // namespace

int main()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "floor_xfill: cannot open the display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0,
                                              DisplayWidth(display, screen),
                                              DisplayHeight(display, screen), 0, Red, Red);
    removeDecorations(display, window);
    XSelectInput(display, window, KeyPressMask | ButtonPressMask | StructureNotifyMask);
    XMapWindow(display, window);

    unsigned long colour = Red;
    for (bool running = true; running;) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case MapNotify:
            // Without a window manager nobody else gives it the keyboard.
            XSetInputFocus(display, window, RevertToParent, CurrentTime);
            break;
        case KeyPress:
            colour = colour == Red ? Blue : Red;
            XSetWindowBackground(display, window, colour);
            XClearWindow(display, window);
            XFlush(display);
            break;
        case ButtonPress:
            running = false;
            break;
        default:
            break;
        }
    }
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return 0;
}
