#include "support/windowmanager.h"

// Windows keeps no full-screen window on its screen's geometry when the
// screen changes, and the browser's page is the program's screen: the
// program sizes its window itself.
bool windowManagerRuns()
{
    return false;
}
