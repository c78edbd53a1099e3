#include "support/wayland.h"

// Windows and the browser: no Wayland compositor, nothing to ask.

Wayland::Compositor Wayland::compositor()
{
    return Compositor::None;
}

bool Wayland::requestFullScreen(QWindow *)
{
    return false;
}

bool Wayland::requestFullScreenAgain(QWindow *)
{
    return false;
}

bool Wayland::afterFirstFrame(QWindow *, std::function<void()>)
{
    return false;
}

void Wayland::stopActivationOnFocusMoves() {}
