#pragma once

#include <QAccessibleWidget>
#include <QPointer>

class QLabel;
class TTrackBar;

// What assistive technology sees of a read-out, a label that shows a slider's
// value: named by the slider and the number ("Red 200"), so that it says
// what it is the value of, and controlled by that slider. A label is a
// read-out when its "readoutOf" property names a slider beside it.
class AccessibleReadout : public QAccessibleWidget
{
public:
    AccessibleReadout(QLabel *label, TTrackBar *slider);

    // Accessibility factory: an interface for read-outs, nullptr for
    // everything else. Install it with QAccessible::installFactory().
    static QAccessibleInterface *create(const QString &className, QObject *object);

    // The slider a label shows the value of, or nullptr.
    static TTrackBar *sliderOf(const QLabel *label);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

private:
    QLabel *label() const;

    QPointer<TTrackBar> m_slider;
};
