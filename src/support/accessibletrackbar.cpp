#include "support/accessibletrackbar.h"

#include "support/trackbar.h"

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
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleTrackBar::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return QString::number(currentValue().toInt());
    return QAccessibleWidget::text(t);
}

// The slider's top end, position 0, is the full value.
QVariant AccessibleTrackBar::currentValue() const
{
    return trackBar()->maximum() - trackBar()->value();
}

void AccessibleTrackBar::setCurrentValue(const QVariant &value)
{
    trackBar()->setValue(trackBar()->maximum() - value.toInt());
}

QVariant AccessibleTrackBar::maximumValue() const
{
    return trackBar()->maximum() - trackBar()->minimum();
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
