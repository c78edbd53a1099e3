#include "support/startupshow.h"

#include <windows.h>

bool startedMinimised()
{
    // The show command the starting program passed in STARTUPINFO: a
    // shortcut set to run minimised passes SW_SHOWMINNOACTIVE, "start /min"
    // SW_SHOWMINIMIZED; the other minimising commands mean the same here.
    STARTUPINFOW info{};
    info.cb = sizeof info;
    GetStartupInfoW(&info);
    if (!(info.dwFlags & STARTF_USESHOWWINDOW))
        return false;
    switch (info.wShowWindow) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        return true;
    default:
        return false;
    }
}
