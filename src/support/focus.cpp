/*
 * Focus requests pass through a visibility check before any focus moves, and a scope object can
 * silence the moves within one window. While that object lives, an event filter swallows the
 * window's focus events and a replacement accessibility handler drops focus announcements. Its
 * destructor restores both channels, then reports the net change once.
 */
#include "support/focus.h"

#include "support/errors.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace {

void requireFocusable(const QWidget *control)
{
    // isVisible() and isEnabled() already take every parent into account.
    if (!control->isVisible() || !control->isEnabled())
        throw InvalidOperationError("Cannot focus a disabled or invisible window");
}

// Qt has no other way to hold back what a focus change tells assistive
// technology than to take over its update handler for a while.
QAccessible::UpdateHandler s_forwardTo = nullptr;

// The previous handler is put back while an event is forwarded; otherwise updateAccessibility()
// would call this function again without end.
void dropFocusEvents(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus)
        return;
    // Anything else goes where it would have gone.
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(s_forwardTo);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

QWidget *focusWithin(const QWidget *window)
{
    // The focus widget is application-wide, so one in another window counts as none here.
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == window ? focus : nullptr;
}

} // namespace

void setFocusChecked(QWidget *control)
{
    requireFocusable(control);
    if (control->hasFocus())
        return;
    control->setFocus(Qt::OtherFocusReason);
}

void setWindowFocusChecked(QWidget *window)
{
    // Tested before requireFocusable(), so an active window never raises the error, even when
    // disabled.
    if (window->isActiveWindow())
        return;
    requireFocusable(window);
    if (QWidget *active = window->focusWidget())
        active->setFocus(Qt::OtherFocusReason);
}

QuietFocusMoves::QuietFocusMoves(QWidget *window) : m_window(window), m_before(focusWithin(window))
{
    qApp->installEventFilter(this);
    s_forwardTo = QAccessible::installUpdateHandler(dropFocusEvents);
}

QuietFocusMoves::~QuietFocusMoves()
{
    // Both interceptions must end before the events below are sent, or those would be swallowed
    // too.
    QAccessible::installUpdateHandler(s_forwardTo);
    qApp->removeEventFilter(this);
    QWidget *after = m_window ? focusWithin(m_window) : nullptr;
    if (after == m_before)
        return;
    // Null when nothing had the focus or that control has since been destroyed.
    if (m_before) {
        QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(m_before, &out);
    }
    if (after) {
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(after, &in);
        QAccessibleEvent focus(after, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

bool QuietFocusMoves::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
        if (const auto *widget = qobject_cast<QWidget *>(watched);
            widget && m_window && widget->window() == m_window)
            return true;
        break;
    default:
        break;
    }
    return false;
}
