// Qt's Wayland plugin counts a window as hidden when the compositor has not
// called back for its last frame within 100 ms, as mutter does not while it
// moves a window to an output of another scale. Hidden, the window keeps
// its next frame back; and drawn in the meantime into a buffer from before
// the change, of the same size but for the old scale, that frame puts a
// small copy of the window in the output's corner, which stays. A
// full-screen window is never covered, so the check is of no use: the
// timer that makes it, the only one of Qt's Wayland window, is stopped as
// it first fires.
//
// Source: Qt 6.4.2, src/client/qwaylandwindow.cpp:1451 (the timer started
// with each frame) and :1371 (the window counted as hidden); Qt 6.8.2 still
// has both (lines 1727 and 1646).
// On: Qt 6.4 on Wayland, where the desktop table shows the fault. On Debian
// 13 (Qt 6.8) the GNOME Shell, Plasma and sway rows pass without it, under
// --busy too, and the timer it stops is not 6.8's (killTimer warns on
// stderr).

#include "support/windowsystem.h"
#include "support/workarounds/workarounds.h"

#include <QEvent>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

namespace {

class QtWaylandFrameTimeout : public QObject
{
public:
    explicit QtWaylandFrameTimeout(QWidget *window) : QObject(window)
    {
        QWindow *handle = window->windowHandle();
        handle->installEventFilter(this);
        watch(handle);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer && watched == m_native) {
            // Qt keeps the timer's id and so starts no other.
            watched->killTimer(static_cast<QTimerEvent *>(event)->timerId());
            return true;
        }
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated)
            watch(static_cast<QWindow *>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    void watch(QWindow *handle)
    {
        // Qt's Wayland window is a QObject as well as the platform window.
        auto *native = dynamic_cast<QObject *>(handle->handle());
        if (!native || native == m_native)
            return;
        m_native = native;
        native->installEventFilter(this);
    }

    QPointer<QObject> m_native;
};

} // namespace

void Workarounds::installQtWaylandFrameTimeout(QWidget *window)
{
    if (onWayland() && runningQt(6, 4))
        new QtWaylandFrameTimeout(window);
}
