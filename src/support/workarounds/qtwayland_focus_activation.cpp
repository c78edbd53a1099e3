// Qt's Wayland plugin asks the compositor to activate the window each time
// the keyboard focus moves between its controls, which the window's painting
// does several times a paint; shells that guard against focus stealing
// answer with notices.
//
// Source: Qt 6.4.2, src/client/qwaylandintegration.cpp:98, which connects
// QGuiApplication::focusObjectChanged to requestActivate(); Qt 6.8.2's
// plugin has no such connection.
// On: on Wayland, where that connection is there to undo: the plugin is the
// only one that listens to the application's focus object with the
// application itself as the receiver.

#include "support/windowsystem.h"
#include "support/workarounds/workarounds.h"

#include <QGuiApplication>

void Workarounds::installQtWaylandFocusActivation()
{
    if (onWayland())
        QObject::disconnect(qApp, &QGuiApplication::focusObjectChanged, qApp, nullptr);
}
