#pragma once

#include <functional>

class QWindow;

// What the program asks of the Linux desktop's window system beyond what Qt
// asks for it: whether an X11 window manager runs, and a Wayland
// compositor's name, full screen on the output of its choosing and word of a
// frame shown. Built on Linux only.

// Whether the program runs on Qt's Wayland platform.
bool onWayland();

namespace X11 {

// Whether a window manager runs, as the EWMH asks it to say: the root
// window's _NET_SUPPORTING_WM_CHECK names a live window that names itself.
// False away from Qt's X11 platform.
bool windowManagerRuns();

} // namespace X11

namespace Wayland {

// The compositor the program runs under, told by the interfaces it offers.
enum class Compositor { None, Mutter, KWin, Wlroots, Other };
Compositor compositor();

// Asks the compositor to show the shown window full screen on the output
// of the compositor's choosing: Qt always names an output, the first it was
// told of. Asked for once the window has been placed (afterFirstFrame), the
// window stays on the output the compositor placed it on, where it puts new
// windows (the pointer's or the focused one). False where the window has no
// Wayland toplevel.
bool requestFullScreen(QWindow *window);

// Takes a full-screen window out of full screen and puts it back at once:
// the compositor fits it anew to the output it is on. False where the
// window has no Wayland toplevel.
bool requestFullScreenAgain(QWindow *window);

// Calls `shown` once the compositor has shown the window's first frame: the
// window has then been placed. False (and `shown` is not called) where the
// window has no Wayland surface.
bool afterFirstFrame(QWindow *window, std::function<void()> shown);

} // namespace Wayland
