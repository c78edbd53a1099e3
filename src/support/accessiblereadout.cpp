/*
 * Names a slider's read-out after the slider and the number it shows, and links it back to that
 * slider. The factory asks sliderOf for the slider; for a label without one it returns nullptr,
 * and Qt goes on to its other factories. The slider is held by a weak pointer, so each use tests
 * it first.
 */
#include "support/accessiblereadout.h"

#include "support/trackbar.h"

#include <QLabel>

AccessibleReadout::AccessibleReadout(QLabel *label, TTrackBar *slider)
    : QAccessibleWidget(label, QAccessible::StaticText), m_slider(slider)
{}

QAccessibleInterface *AccessibleReadout::create(const QString &className, QObject *object)
{
    // Qt offers an object's class names one by one up the inheritance chain, so a subclass of
    // QLabel matches too, when its base's name comes up.
    if (className != QLatin1StringView(QLabel::staticMetaObject.className()))
        return nullptr;
    auto *label = qobject_cast<QLabel *>(object);
    TTrackBar *slider = label ? sliderOf(label) : nullptr;
    return slider ? new AccessibleReadout(label, slider) : nullptr;
}

TTrackBar *AccessibleReadout::sliderOf(const QLabel *label)
{
    const QString name = label->property("readoutOf").toString();
    if (name.isEmpty() || !label->parentWidget())
        return nullptr;
    return label->parentWidget()->findChild<TTrackBar *>(name, Qt::FindDirectChildrenOnly);
}

QString AccessibleReadout::text(QAccessible::Text t) const
{
    // The label tells the bridge of every new caption, so the name follows it.
    if (t == QAccessible::Name && label()->accessibleName().isEmpty() && m_slider)
        return m_slider->accessibleName() + u' ' + label()->text();
    return QAccessibleWidget::text(t);
}

// Like every label: nothing to edit.
QAccessible::State AccessibleReadout::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
AccessibleReadout::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Controller) && m_slider) {
        // The relation states what the other object is to this one: the slider is the controller,
        // the label the controlled.
        if (QAccessibleInterface *slider = QAccessible::queryAccessibleInterface(m_slider))
            related.append({slider, QAccessible::Controller});
    }
    return related;
}

QLabel *AccessibleReadout::label() const
{
    return static_cast<QLabel *>(widget());
}
