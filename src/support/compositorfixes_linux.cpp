#include "support/compositorfixes.h"

#include "support/wayland.h"

#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QScreen>
#include <QTimerEvent>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include <utility>

namespace {

// The window and every control on it, painted anew at the next frame.
void paintWhole(QWidget *window)
{
    window->update();
    for (QWidget *control : window->findChildren<QWidget *>())
        control->update();
}

// Mutter 43, moving a full-screen window to a screen of another scale,
// sizes it for the scale of the screen it leaves and sends no new size once
// the window has arrived: the window is twice (or half) that screen's size,
// the controls off screen. Asked to maximise a full-screen window, a
// compositor answers with the window's size, full screen still, and mutter
// then sizes it for the screen it is on; un-maximised, the window keeps it.
// A window whose screen went away is placed anew by mutter (see
// MutterOutputLoss). Can go once mutter sizes such a window for its new
// screen.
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

// Mutter 43, when the output of a full-screen window goes away (a
// projector's cable pulled), moves the window to an output left and keeps
// the screen's top bar above it. So once mutter has shown the window on its
// new output, the window asks for full screen anew, which has mutter put it
// above the top bar. Can go once mutter places such a window as it places a
// full-screen window.
class MutterOutputLoss : public QObject
{
public:
    explicit MutterOutputLoss(QWidget *window) : QObject(window), m_window(window)
    {
        QWindow *handle = window->windowHandle();
        m_screen = handle->screen();
        connect(handle, &QWindow::screenChanged, this,
                [this](QScreen *screen) { m_screen = screen; });
        connect(qApp, &QGuiApplication::screenRemoved, this, &MutterOutputLoss::removed);
    }

private:
    void removed(QScreen *screen)
    {
        if (screen != m_screen || !m_window->isFullScreen())
            return;
        // The frame that answers the request may hold a buffer made for the
        // new scale but never drawn (black, seen on a busy machine): once
        // mutter has shown it, the window is painted whole.
        QWindow *window = m_window->windowHandle();
        const QPointer<QWidget> form = m_window;
        Wayland::afterFirstFrame(window, [window, form] {
            Wayland::requestFullScreenAgain(window);
            Wayland::afterFirstFrame(window, [form] {
                if (form)
                    paintWhole(form);
            });
        });
    }

    QWidget *m_window;
    QPointer<QScreen> m_screen;
};

// Qt 6.4 on Wayland loses parts of a window on a change of output: it stops
// drawing a window whose last frame the compositor has not shown within
// 100 ms (mutter while it moves a window to another output) and tells the
// compositor nothing meanwhile; and when the window's scale or size has
// changed, it paints the window anew over a new buffer, but not the
// controls, which it counts as painted where they are opaque: they are
// missing from the screen. So after each such change (shown again, a new
// output, a new size) the window is painted whole, its controls too. Can go
// with a Qt that paints everything it lost: seen with Qt 6.4, and only
// switched on there.
class WaylandRepaint : public QObject
{
public:
    explicit WaylandRepaint(QWidget *window) : QObject(window), m_window(window)
    {
        QWindow *handle = window->windowHandle();
        m_exposed = handle->isExposed();
        handle->installEventFilter(this);
        window->installEventFilter(this);
        connect(handle, &QWindow::screenChanged, this, &WaylandRepaint::repaintWhole);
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
            m_window, [window = m_window] { paintWhole(window); }, Qt::QueuedConnection);
    }

    QWidget *m_window;
    bool m_exposed = false;
};

// Qt 6.4 on Wayland keeps a few shared-memory buffers per window and paints
// into any free one of the right size in pixels, at the scale that buffer
// was made for. When the window's scale changes and its size in pixels does
// not (mutter, as a scale-2 output goes, first sizes the window 960x540 for
// the old scale and then 1920x1080 for the new one), a buffer of the old
// scale is painted into: the window drawn at twice (or half) its size, the
// mix over the whole screen and the controls off it, or a small copy in a
// corner. So before each paint the buffer about to be painted into is
// looked at; if it is of another scale, every free buffer is dropped (a
// free buffer of another size is dropped as the store looks for one), and
// the window is painted whole into a new one. Can go with a Qt that keeps
// buffers of another scale apart.
class WaylandStaleBuffers : public QObject
{
public:
    explicit WaylandStaleBuffers(QWidget *window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt paints the window as it receives either; every paint, at once or
        // later, comes through the first.
        if ((watched == m_window && event->type() == QEvent::UpdateRequest) ||
            (watched == m_window->windowHandle() && event->type() == QEvent::Expose))
            dropBuffersOfOtherScale();
        return QObject::eventFilter(watched, event);
    }

private:
    void dropBuffersOfOtherScale()
    {
        QWindow *handle = m_window->windowHandle();
        QBackingStore *store = m_window->backingStore();
        const QSize size = store ? store->size() : QSize();
        if (size.isEmpty() || !handle->isExposed() || !m_window->testAttribute(Qt::WA_Mapped))
            return;
        // The store holds at most five buffers; each round drops the free ones.
        constexpr int maxBuffers = 5;
        bool dropped = false;
        for (int round = 0; round < maxBuffers && !isOfWindowScale(store, handle); ++round) {
            // Looking for a buffer of a size none has drops every free one.
            store->resize(QSize(1, 1));
            store->beginPaint(QRegion());
            store->endPaint();
            store->resize(size);
            dropped = true;
        }
        if (dropped)
            paintWhole(m_window);
    }

    // The buffer the next paint goes into: the store takes it as a paint begins.
    static bool isOfWindowScale(QBackingStore *store, QWindow *handle)
    {
        store->beginPaint(QRegion());
        const qreal scale = store->paintDevice()->devicePixelRatio();
        store->endPaint();
        return qFuzzyCompare(scale, handle->devicePixelRatio());
    }

    QWidget *m_window;
};

// Qt 6.4 on Wayland counts a window as hidden when the compositor has not
// called back for its last frame within 100 ms, as mutter does not while it
// moves a window to an output of another scale. Hidden, the window keeps
// its next frame back; and drawn in the meantime into a buffer from before
// the change, of the same size but for the old scale, that frame puts a
// small copy of the window in the output's corner, which stays. A
// full-screen window is never covered, so the check is of no use: the
// timer that makes it, the only one of Qt's Wayland window, is stopped as
// it first fires. Can go with a Qt that keeps the scale of its buffers
// apart.
class WaylandFrameTimeout : public QObject
{
public:
    explicit WaylandFrameTimeout(QWidget *window) : QObject(window)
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

// The Qt whose Wayland plugin loses parts of a window (WaylandRepaint,
// WaylandStaleBuffers, WaylandFrameTimeout).
bool qtLosesPaintsOnWayland()
{
    const QVersionNumber qt = QVersionNumber::fromString(QString::fromLatin1(qVersion()));
    return qt.majorVersion() == 6 && qt.minorVersion() == 4;
}

} // namespace

void CompositorFixes::install(QWidget *window)
{
    const Wayland::Compositor compositor = Wayland::compositor();
    if (compositor == Wayland::Compositor::None)
        return;
    if (qtLosesPaintsOnWayland()) {
        new WaylandRepaint(window);
        new WaylandStaleBuffers(window);
        new WaylandFrameTimeout(window);
    }
    if (compositor == Wayland::Compositor::Mutter) {
        new MutterScaleChange(window);
        new MutterOutputLoss(window);
    }
}
