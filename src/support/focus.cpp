#include "support/focus.h"

#include "support/errors.h"

#include <QWidget>

namespace {

void requireFocusable(const QWidget *control)
{
    // isVisible() and isEnabled() already take every parent into account.
    if (!control->isVisible() || !control->isEnabled())
        throw InvalidOperationError("Cannot focus a disabled or invisible window");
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
    if (window->isActiveWindow())
        return;
    requireFocusable(window);
    if (QWidget *active = window->focusWidget())
        active->setFocus(Qt::OtherFocusReason);
}
