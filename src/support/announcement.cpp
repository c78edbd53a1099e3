#include "support/announcement.h"

#include <QAbstractSlider>
#include <QAccessibleObject>
#include <QWidget>

#include <memory>

namespace {

// The notification as assistive technology sees it: a child of the window
// that the window does not list among its controls, since it is not one.
class AccessibleAnnouncement : public QAccessibleObject
{
public:
    explicit AccessibleAnnouncement(Announcement *announcement) : QAccessibleObject(announcement) {}

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? announcement()->text() : QString();
    }

    // Up from the first announcement on.
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = announcement()->text().isEmpty();
        return state;
    }

private:
    Announcement *announcement() const { return static_cast<Announcement *>(object()); }
};

} // namespace

Announcement::Announcement(QWidget *window) : QObject(window)
{
    // The accessibility cache owns the interface and drops it with this object.
    QAccessible::registerAccessibleInterface(new AccessibleAnnouncement(this));
}

void Announcement::follow(QAbstractSlider *slider)
{
    const auto announceValue = [this, slider] {
        if (QAccessibleInterface *control = QAccessible::queryAccessibleInterface(slider))
            announce(control->text(QAccessible::Name) + u' ' + control->text(QAccessible::Value));
    };
    const auto pressedAt = std::make_shared<int>(0);
    connect(slider, &QAbstractSlider::valueChanged, this, [slider, announceValue] {
        if (!slider->isSliderDown())
            announceValue();
    });
    connect(slider, &QAbstractSlider::sliderPressed, this,
            [slider, pressedAt] { *pressedAt = slider->value(); });
    connect(slider, &QAbstractSlider::sliderReleased, this, [slider, pressedAt, announceValue] {
        if (slider->value() != *pressedAt)
            announceValue();
    });
}

void Announcement::announce(const QString &text)
{
    m_text = text;
    QAccessibleInterface *notification = QAccessible::queryAccessibleInterface(this);
    // Screen readers keep names; this one changes with every announcement.
    QAccessibleEvent renamed(notification, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
