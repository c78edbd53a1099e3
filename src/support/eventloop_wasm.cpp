#include "support/eventloop.h"

#include <QApplication>

#include <emscripten.h>

int runEventLoop(QApplication &application)
{
    // The browser's event loop runs the program: exec() hands control back
    // to the page at once and never returns, and a quit ends no loop. So the
    // program ends where exec() would return on the desktop: when its last
    // window has closed, once the events already waiting have been
    // dispatched. The runtime then exits with code 0, and the page, told so,
    // says that the program has ended.
    QObject::connect(
        &application, &QGuiApplication::lastWindowClosed, &application,
        [] { emscripten_force_exit(0); }, Qt::QueuedConnection);
    return QApplication::exec();
}
