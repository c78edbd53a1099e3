/*
 * Enters Qt's own loop and returns the exit code that loop ends with.
 */
#include "support/eventloop.h"

#include <QApplication>

int runEventLoop(QApplication &)
{
    return QApplication::exec();
}
