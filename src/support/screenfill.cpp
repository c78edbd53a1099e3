#include "support/screenfill.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <utility>

namespace {

// How long a window manager has to size the window for its screen's new
// geometry before the window sizes itself: a window manager answers within
// milliseconds, and a screen that changes its mode goes dark for longer.
constexpr std::chrono::milliseconds fitDelay{500};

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

ScreenFill::ScreenFill(QWidget *window) : QObject(window), m_window(window)
{
    m_fitLater.setSingleShot(true);
    m_fitLater.setInterval(fitDelay);
    connect(&m_fitLater, &QTimer::timeout, this, &ScreenFill::fitNow);
}

void ScreenFill::showFullScreen()
{
    if (onWayland()) {
        // Wayland tells a client nothing of the work area: a maximised
        // window sized from the screen sometimes keeps the full height
        // below a panel, with the read-outs off screen. Full screen is
        // sized by the compositor alone, and a demonstration wants the
        // whole screen anyway.
        //
        // Qt counts a window as hidden when the compositor has not called
        // back for its last frame within 100 ms, and tells the compositor
        // nothing of a hidden window's new size: mutter, slow to call back
        // while it moves a window to another screen, then centres the old
        // size on the new screen. A full-screen window is never covered, so
        // the time-out (read as the native window is made) is of no use.
        if (!qEnvironmentVariableIsSet("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT"))
            qputenv("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT", "0");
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
            const QPointer<QScreen> left = followScreen(screen);
            fit();
            fitScale(left, screen);
        });
    if (onWayland())
        m_window->windowHandle()->installEventFilter(this);
    followScreen(m_window->screen());
}

QPointer<QScreen> ScreenFill::followScreen(QScreen *screen)
{
    disconnect(m_screenGeometry);
    const QPointer<QScreen> left = std::exchange(m_screen, screen);
    if (screen)
        m_screenGeometry = connect(screen, &QScreen::geometryChanged, this, &ScreenFill::fit);
    return left;
}

void ScreenFill::fit()
{
    // A window manager or compositor moves and sizes a full-screen window
    // itself, to the screen it went to; without a window manager nothing
    // else would. The window manager goes first: asked for a size before it
    // has seen the screen's new size, openbox takes the window out of full
    // screen. What it has not sized by then is sized here.
    if (onWayland() || !m_window->isFullScreen())
        return;
    m_fitLater.start();
}

void ScreenFill::fitNow()
{
    // A window shown otherwise (as tests do) is left alone.
    if (!m_window->isFullScreen())
        return;
    // Through the native window: QWidget::setGeometry() would end the
    // full-screen state.
    QWindow *window = m_window->windowHandle();
    const QScreen *screen = window->screen();
    if (screen && window->geometry() != screen->geometry())
        window->setGeometry(screen->geometry());
}

void ScreenFill::fitScale(const QScreen *left, const QScreen *screen)
{
    // A Wayland compositor sizes a full-screen window for the scale of the
    // screen it is on. Mutter 43 without fractional scaling, moving the
    // window to a screen of another scale, sizes it for the scale of the
    // screen it leaves and sends no new size once the window is on the new
    // one: the window is then twice (or half) that screen's size, the
    // controls off screen. Asked to maximise a full-screen window, a
    // compositor answers with the window's size, full screen still, and
    // mutter then sizes it for the screen it is on (eventFilter() then
    // un-maximises it). A window whose screen went away is placed anew by
    // the compositor, for the screen it lands on: the request would only
    // race with that.
    if (!onWayland() || !left || !screen || !m_window->isFullScreen() ||
        !QGuiApplication::screens().contains(left) ||
        left->devicePixelRatio() == screen->devicePixelRatio())
        return;
    m_window->setWindowState(Qt::WindowFullScreen | Qt::WindowMaximized);
}

bool ScreenFill::eventFilter(QObject *watched, QEvent *event)
{
    // The compositor's answer to fitScale(): the window has its size, and
    // un-maximised it keeps it.
    if (watched == m_window->windowHandle() && event->type() == QEvent::WindowStateChange &&
        event->spontaneous() && (m_window->windowHandle()->windowStates() & Qt::WindowMaximized))
        m_window->setWindowState(Qt::WindowFullScreen);
    return QObject::eventFilter(watched, event);
}
