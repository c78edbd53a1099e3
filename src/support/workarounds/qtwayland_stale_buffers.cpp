// Qt's Wayland plugin keeps a few shared-memory buffers per window and
// paints into any free one of the right size in pixels, at the scale that
// buffer was made for. When the window's scale changes and its size in
// pixels does not (mutter, as a scale-2 output goes, first sizes the window
// 960x540 for the old scale and then 1920x1080 for the new one), a buffer
// of the old scale is painted into: the window drawn at twice (or half) its
// size, the mix over the whole screen and the controls off it, or a small
// copy in a corner. So before each paint the buffer about to be painted
// into is looked at; if it is of another scale, every free buffer is
// dropped (a free buffer of another size is dropped as the store looks for
// one), and the window is painted whole into a new one.
//
// Source: Qt 6.4.2, src/client/qwaylandshmbackingstore.cpp:214 (getBuffer
// takes a free buffer by its size alone); Qt 6.8.2 still does (line 263).
// On: Qt 6.4 on Wayland, where the desktop table shows the fault. On Debian
// 13 (Qt 6.8) the GNOME Shell, Plasma and sway rows pass without it, under
// --busy too.

#include "support/windowsystem.h"
#include "support/workarounds/workarounds.h"

#include <QBackingStore>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

class QtWaylandStaleBuffers : public QObject
{
public:
    explicit QtWaylandStaleBuffers(QWidget *window) : QObject(window), m_window(window)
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
            Workarounds::paintWhole(m_window);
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

} // namespace

void Workarounds::installQtWaylandStaleBuffers(QWidget *window)
{
    if (onWayland() && runningQt(6, 4))
        new QtWaylandStaleBuffers(window);
}
