#pragma once

// Whether a window manager runs that places the program's window and keeps
// it full screen on its screen when that screen changes size or goes away:
// a Wayland compositor always does, and on X11 a window manager that says
// it runs, as the EWMH asks of it. Where none does (an X server on its own,
// Windows, the browser's page), the program places and sizes its window
// itself. One file per platform.
bool windowManagerRuns();
