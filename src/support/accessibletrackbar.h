#pragma once

#include <QAccessibleWidget>

class TTrackBar;

// What assistive technology sees of a slider: its name and the value its
// read-out shows, Max - Position, so that "Red" at position 55 is announced
// as 200 and moving the thumb up raises the value. Setting a value moves the
// thumb to the matching position. Its caption labels it (the caption's
// buddy), and it controls its read-outs (see AccessibleReadout).
class AccessibleTrackBar : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit AccessibleTrackBar(TTrackBar *trackBar);

    // Accessibility factory: an interface for TTrackBar objects, nullptr for
    // everything else. Install it with QAccessible::installFactory().
    static QAccessibleInterface *create(const QString &className, QObject *object);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TTrackBar *trackBar() const;
};
