#pragma once

class QApplication;

// Runs the application's event loop until the program ends and returns its
// exit code. One file per platform: on the desktop Qt's own loop runs; in
// the browser the page's loop runs the program, and the end of the program
// is told to the page.
int runEventLoop(QApplication &application);
