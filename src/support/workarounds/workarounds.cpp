/*
 * Two entry points pass control to the install functions of the single workarounds, which share
 * the version test and the full repaint defined below.
 */
#include "support/workarounds/workarounds.h"

#include <QLibraryInfo>
#include <QVersionNumber>
#include <QWidget>

void Workarounds::installForApplication()
{
    installQtWaylandFocusActivation();
}

void Workarounds::installForWindow(QWidget *window)
{
    installQtWaylandLostPaints(window);
    installQtWaylandStaleBuffers(window);
    installQtWaylandFrameTimeout(window);
    installMutterScaleChange(window);
    installMutterOutputLoss(window);
}

bool Workarounds::runningQt(int major, int minor)
{
    // This is the Qt loaded at run time, not the one compiled against.
    const QVersionNumber qt = QLibraryInfo::version();
    return qt.majorVersion() == major && qt.minorVersion() == minor;
}

void Workarounds::paintWhole(QWidget *window)
{
    window->update();
    // The search is recursive, so nested controls are marked too.
    for (QWidget *control : window->findChildren<QWidget *>())
        control->update();
}
