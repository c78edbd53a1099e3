#include "support/startupshow.h"

// Neither X11 nor Wayland hands a program a show command as it starts.
bool startedMinimised()
{
    return false;
}
