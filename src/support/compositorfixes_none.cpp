#include "support/compositorfixes.h"

// Windows and the browser: no compositor of another's to mend.
void CompositorFixes::install(QWidget *) {}
