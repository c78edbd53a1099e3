// Qt's Wayland plugin loses parts of a window on a change of output: it
// stops drawing a window whose last frame the compositor has not shown
// within 100 ms (mutter while it moves a window to another output) and
// tells the compositor nothing meanwhile; and when the window's scale or
// size has changed, it paints the window anew over a new buffer, but not
// the controls, which it counts as painted where they are opaque: they are
// missing from the screen. So after each such change (shown again, a new
// output, a new size) the window is painted whole, its controls too.
//
// Source: Qt 6.4.2, src/client/qwaylandwindow.cpp:1366 (timerEvent, the
// window counted as hidden once mFrameCallbackTimeout has passed).
// On: Qt 6.4 on Wayland, where the desktop table shows the fault. On Debian
// 13 (Qt 6.8) the GNOME Shell, Plasma and sway rows pass without it, under
// --busy too.

#include "support/windowsystem.h"
#include "support/workarounds/workarounds.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

class QtWaylandLostPaints : public QObject
{
public:
    explicit QtWaylandLostPaints(QWidget *window) : QObject(window), m_window(window)
    {
        QWindow *handle = window->windowHandle();
        m_exposed = handle->isExposed();
        handle->installEventFilter(this);
        window->installEventFilter(this);
        connect(handle, &QWindow::screenChanged, this, &QtWaylandLostPaints::repaintWhole);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Resize) {
            repaintWhole();
        } else if (event->type() == QEvent::Expose) {
            const bool exposed = m_window->windowHandle()->isExposed();
            if (exposed && !m_exposed)
                repaintWhole();
            m_exposed = exposed;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void repaintWhole()
    {
        // After Qt's own paint for the change.
        QMetaObject::invokeMethod(
            m_window, [window = m_window] { Workarounds::paintWhole(window); },
            Qt::QueuedConnection);
    }

    QWidget *m_window;
    bool m_exposed = false;
};

} // namespace

void Workarounds::installQtWaylandLostPaints(QWidget *window)
{
    if (onWayland() && runningQt(6, 4))
        new QtWaylandLostPaints(window);
}
