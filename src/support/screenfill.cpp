#include "support/screenfill.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void fillScreen(QWidget *window)
{
    if (QGuiApplication::platformName().startsWith(u"wayland")) {
        // Wayland tells a client nothing of the work area: a maximised
        // window sized from the screen sometimes keeps the full height
        // below a panel, with the read-outs off screen. Full screen is
        // sized by the compositor alone, and a demonstration wants the
        // whole screen anyway.
        window->showFullScreen();
        return;
    }
    // Without a window manager showMaximized() alone is ignored, and a
    // frameless window gets no keyboard focus until it is activated.
    if (const QScreen *screen = window->screen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
    window->activateWindow();
}
