// Mutter, moving a full-screen window to a screen of another scale, sizes it
// for the scale of the screen it leaves and sends no new size once the
// window has arrived: the window is twice (or half) that screen's size, the
// controls off screen. Asked to maximise a full-screen window, a compositor
// answers with the window's size, full screen still, and mutter then sizes
// it for the screen it is on; un-maximised, the window keeps it. A window
// whose screen went away is placed anew by mutter (mutter_output_loss.cpp).
//
// Source: mutter 43.8, src/wayland/meta-window-wayland.c:570
// (meta_window_wayland_main_monitor_changed carries the window's size over
// from the monitor it leaves, scaled).
// On: under mutter (it offers gtk_shell1) with Qt 6.4, for a full-screen
// window moved between screens of different scales. On Debian 13 (mutter 48,
// Qt 6.8) the desktop table's gnome-wayland row passes without it, under
// --busy too, and fails with it: mutter answers the maximised full-screen
// request with a size of 0x0, which Qt 6.8 refuses, and the window never
// fills the scale-2 output.

#include "support/windowsystem.h"
#include "support/workarounds/workarounds.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

class MutterScaleChange : public QObject
{
public:
    explicit MutterScaleChange(QWidget *window) : QObject(window), m_window(window)
    {
        QWindow *handle = window->windowHandle();
        handle->installEventFilter(this);
        m_screen = handle->screen();
        connect(handle, &QWindow::screenChanged, this, &MutterScaleChange::moved);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QWindow *handle = m_window->windowHandle();
        if (watched == handle && event->type() == QEvent::WindowStateChange &&
            event->spontaneous() && (handle->windowStates() & Qt::WindowMaximized))
            m_window->setWindowState(Qt::WindowFullScreen);
        return QObject::eventFilter(watched, event);
    }

private:
    void moved(QScreen *screen)
    {
        const QPointer<QScreen> left = std::exchange(m_screen, screen);
        if (!left || !screen || !m_window->isFullScreen() ||
            !QGuiApplication::screens().contains(left) ||
            left->devicePixelRatio() == screen->devicePixelRatio())
            return;
        m_window->setWindowState(Qt::WindowFullScreen | Qt::WindowMaximized);
    }

    QWidget *m_window;
    QPointer<QScreen> m_screen;
};

} // namespace

void Workarounds::installMutterScaleChange(QWidget *window)
{
    if (Wayland::compositor() == Wayland::Compositor::Mutter && runningQt(6, 4))
        new MutterScaleChange(window);
}
