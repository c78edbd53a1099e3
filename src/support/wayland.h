#pragma once

#include <functional>

class QWindow;

// What the program asks of a Wayland compositor beyond what Qt's Wayland
// plugin asks for it. One file per platform: away from Wayland (X11,
// Windows, the browser) there is no compositor, and nothing is asked.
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

// Qt 6.4's Wayland plugin asks the compositor to activate the window each
// time the keyboard focus moves between its controls, which the window's
// painting does several times a paint; shells that guard against focus
// stealing answer with notices. Called once the application object exists.
void stopActivationOnFocusMoves();

} // namespace Wayland
