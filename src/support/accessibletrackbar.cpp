/*
 * Presents a slider with its scale turned round, as maximum minus position. Reading and setting
 * use the same subtraction, so a value read and set again leaves the thumb where it was. The links
 * to the read-outs are worked out at each request from the labels beside the slider, which hold
 * the only record of them.
 */
#include "support/accessibletrackbar.h"

#include "support/accessiblereadout.h"
#include "support/trackbar.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

AccessibleTrackBar::AccessibleTrackBar(TTrackBar *trackBar)
    : QAccessibleWidget(trackBar, QAccessible::Slider)
{}

QAccessibleInterface *AccessibleTrackBar::create(const QString &className, QObject *object)
{
    if (className != QLatin1StringView(TTrackBar::staticMetaObject.className()))
        return nullptr;
    auto *trackBar = qobject_cast<TTrackBar *>(object);
    return trackBar ? new AccessibleTrackBar(trackBar) : nullptr;
}

void *AccessibleTrackBar::interface_cast(QAccessible::InterfaceType type)
{
    // Qt reaches the value methods only through this cast; without it the slider would have a name
    // but no value to read or set.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleTrackBar::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return QString::number(currentValue().toLongLong());
    return QAccessibleWidget::text(t);
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
AccessibleTrackBar::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    if (!(match & QAccessible::Controlled) || !widget()->parentWidget())
        return related;
    const auto labels =
        widget()->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (QLabel *label : labels) {
        // Labels that name no slider, or another one, are passed over; several may name this one,
        // and each is then related.
        if (AccessibleReadout::sliderOf(label) != trackBar())
            continue;
        if (QAccessibleInterface *readout = QAccessible::queryAccessibleInterface(label))
            related.append({readout, QAccessible::Controlled});
    }
    return related;
}

// The slider's top end, position 0, is the full value. Differences are
// taken in 64 bits: a slider's range may span every int.
QVariant AccessibleTrackBar::currentValue() const
{
    return qint64(trackBar()->maximum()) - trackBar()->value();
}

void AccessibleTrackBar::setCurrentValue(const QVariant &value)
{
    // Any number may come from outside; only one in range becomes a position.
    bool ok = false;
    const double wanted = value.toDouble(&ok);
    // A NaN would pass through the clamp unchanged, and converting it to int is undefined.
    if (!ok || !std::isfinite(wanted))
        return;
    const double top = trackBar()->maximum();
    // With a range of 0 to 255, 200.4 rounds to 200 and gives position 55; 300 gives -45, clamped
    // to 0. Clamping comes before the conversion to int, so that it cannot overflow.
    const double position =
        std::clamp(top - std::round(wanted), double(trackBar()->minimum()), top);
    trackBar()->setValue(int(position));
}

QVariant AccessibleTrackBar::maximumValue() const
{
    // The value at the lowest position; together with the fixed minimum of 0 it spans the slider's
    // whole range.
    return qint64(trackBar()->maximum()) - trackBar()->minimum();
}

QVariant AccessibleTrackBar::minimumValue() const
{
    return 0;
}

QVariant AccessibleTrackBar::minimumStepSize() const
{
    return trackBar()->singleStep();
}

TTrackBar *AccessibleTrackBar::trackBar() const
{
    return static_cast<TTrackBar *>(widget());
}
