#include "support/placement.h"

#ifdef Q_OS_LINUX
#include "support/windowsystem.h"
#include "support/workarounds/workarounds.h"
#endif

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

bool windowManagerRuns()
{
#ifdef Q_OS_LINUX
    return onWayland() || X11::windowManagerRuns();
#else
    // Windows keeps no full-screen window on its screen's geometry when the
    // screen changes, and the browser's page is the program's screen.
    return false;
#endif
}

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
#ifdef Q_OS_LINUX
    if (onWayland()) {
        // Wayland tells a client nothing of the work area: a maximised
        // window sized from the screen sometimes keeps the full height below
        // a panel, with the read-outs off screen. Full screen is sized by
        // the compositor alone, and a demonstration wants the whole screen
        // anyway. Qt's own request names an output, the first it was told
        // of; asked for with none once the compositor has placed the
        // window, full screen is on the output where the compositor puts
        // new windows (the pointer's or the focused one). A window shown
        // already has been placed.
        QWindow *window = nullptr;
        if (!m_window->isVisible()) {
            m_window->show();
            window = m_window->windowHandle();
        }
        const bool asked = window && Wayland::afterFirstFrame(window, [window] {
                               if (!Wayland::requestFullScreen(window))
                                   window->showFullScreen();
                           });
        if (!asked)
            m_window->showFullScreen();
        followWindow();
        return;
    }
#endif
    if (windowManagerRuns()) {
        // An X11 window manager places the window where it puts new
        // windows and puts it above its panels and docks, where a maximised
        // window keeps to the work area between them.
        m_window->showFullScreen();
    } else {
        // Nobody else places or sizes the window: it takes the whole of its
        // screen (on Windows too, where Qt holds a frameless maximised
        // window to the work area, beside the task bar). Without a window
        // manager a frameless window gets no keyboard focus until it is
        // activated.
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
#ifdef Q_OS_LINUX
    Workarounds::installForWindow(m_window);
#endif
}

void ScreenFill::followScreen(QScreen *screen)
{
    disconnect(m_screenGeometry);
    m_screen = screen;
    if (screen)
        m_screenGeometry = connect(screen, &QScreen::geometryChanged, this, &ScreenFill::fit);
}

void ScreenFill::fit()
{
    // A window shown otherwise (as tests do) is left alone, and one that a
    // window manager keeps full screen too: asked for a size before it has
    // seen its screen's new one, openbox took the window out of full screen.
    if (!m_window->isFullScreen() || windowManagerRuns())
        return;
    // Through the native window: QWidget::setGeometry() would end the
    // full-screen state.
    QWindow *window = m_window->windowHandle();
    const QScreen *screen = window->screen();
    if (screen && window->geometry() != screen->geometry())
        window->setGeometry(screen->geometry());
}
