#include "support/screenfill.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(u"wayland");
}

} // namespace

void ScreenFill::show(QWidget *window)
{
    auto *fill = window->findChild<ScreenFill *>(QString(), Qt::FindDirectChildrenOnly);
    if (!fill)
        fill = new ScreenFill(window);
    fill->showFullScreen();
}

ScreenFill::ScreenFill(QWidget *window) : QObject(window), m_window(window) {}

void ScreenFill::showFullScreen()
{
    if (onWayland()) {
        // Wayland tells a client nothing of the work area: a maximised
        // window sized from the screen sometimes keeps the full height
        // below a panel, with the read-outs off screen. Full screen is
        // sized by the compositor alone, and a demonstration wants the
        // whole screen anyway.
        m_window->showFullScreen();
    } else {
        // On X11 a window manager puts a full-screen window above its panels
        // and docks, where a maximised one keeps to the work area between
        // them; on Windows Qt itself holds a frameless maximised window to
        // the work area, beside the task bar. Without a window manager the
        // state is only a wish, and a frameless window gets no keyboard
        // focus until it is activated.
        if (const QScreen *screen = m_window->screen())
            m_window->setGeometry(screen->geometry());
        m_window->showFullScreen();
        m_window->activateWindow();
    }
    followWindow();
}

void ScreenFill::followWindow()
{
    // The native window, whose screen is followed, exists once the window
    // has been shown; created any earlier, it would keep the design size as
    // the window's normal geometry.
    if (m_windowScreen)
        return;
    m_windowScreen =
        connect(m_window->windowHandle(), &QWindow::screenChanged, this, [this](QScreen *screen) {
            followScreen(screen);
            fit();
        });
    followScreen(m_window->screen());
}

void ScreenFill::followScreen(QScreen *screen)
{
    disconnect(m_screenGeometry);
    if (screen)
        m_screenGeometry = connect(screen, &QScreen::geometryChanged, this, &ScreenFill::fit);
}

void ScreenFill::fit()
{
    // A window manager or compositor moves and sizes a full-screen window
    // itself, to the screen it went to, and this asks for the same; without
    // a window manager nothing else would. A window shown otherwise (as
    // tests do) is left alone.
    if (onWayland() || !m_window->isFullScreen())
        return;
    // Through the native window: QWidget::setGeometry() would end the
    // full-screen state.
    QWindow *window = m_window->windowHandle();
    const QScreen *screen = window->screen();
    if (screen && window->geometry() != screen->geometry())
        window->setGeometry(screen->geometry());
}
