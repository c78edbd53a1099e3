#include "support/frame.h"

#include "support/errorreporter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QWidget>

#include <utility>

namespace {

int s_holds = 0;
QList<QPointer<Frame>> s_heldFrames;

void postUpdateRequest(QWidget *window)
{
    // Low priority, as Qt posts its own: input that is waiting goes first.
    QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

} // namespace

Frame::Frame(QWidget *window, std::function<void()> paint)
    : m_window(window), m_paint(std::move(paint))
{
    // The window fills its own background in its paintEvent. Qt then paints
    // it together with the transparent controls on it in one pass, rather
    // than once as an opaque window and once more behind each of them.
    window->setAttribute(Qt::WA_NoSystemBackground);
    window->installEventFilter(this);
}

void Frame::invalidate()
{
    if (m_invalidated)
        return;
    m_invalidated = true;
    postUpdateRequest(m_window);
}

void Frame::prepare()
{
    if (m_prepared)
        return;
    runPaint();
}

QSize Frame::deviceSize() const
{
    // Rounded as Qt sizes the window's image.
    return (QSizeF(m_window->size()) * m_window->devicePixelRatio()).toSize();
}

bool Frame::eventFilter(QObject *watched, QEvent *event)
{
    // Qt paints a window's frame when the window receives UpdateRequest,
    // posted by update() or sent at once by repaint().
    if (watched != m_window || event->type() != QEvent::UpdateRequest || m_delivering)
        return false;
    if (s_holds > 0) {
        if (!std::exchange(m_held, true))
            s_heldFrames.append(this);
        return true;
    }
    if (!m_invalidated)
        return false;
    paintNow(event);
    return true;
}

void Frame::paintNow(QEvent *updateRequest)
{
    // The painting runs first, so that the colours, the texts and the focus
    // it sets are all in this one frame.
    m_invalidated = false;
    runPaint();
    m_prepared = true;
    m_delivering = true;
    QCoreApplication::sendEvent(m_window, updateRequest);
    m_delivering = false;
    m_prepared = false;
}

void Frame::runPaint()
{
    const Canvas before = m_canvas;
    m_canvas.clear();
    guardHandler(m_paint);
    if (m_canvas == before)
        return;
    // What was drawn before and what is drawn now, in the window's own
    // coordinates. One pixel more on each side covers the rounding at
    // fractional ratios. Asked for from a paintEvent, it comes in one more
    // frame.
    const qreal ratio = m_window->devicePixelRatio();
    for (const QRect &area : before.areas() + m_canvas.areas()) {
        const QRectF logical(QPointF(area.topLeft()) / ratio, QSizeF(area.size()) / ratio);
        m_window->update(logical.toAlignedRect().adjusted(-1, -1, 1, 1));
    }
}

RepaintHold::RepaintHold(bool holding) : m_holding(holding)
{
    if (m_holding)
        ++s_holds;
}

RepaintHold::~RepaintHold()
{
    if (!m_holding || --s_holds > 0)
        return;
    for (const QPointer<Frame> &frame : std::exchange(s_heldFrames, {})) {
        if (frame) {
            frame->m_held = false;
            postUpdateRequest(frame->m_window);
        }
    }
}
