#include "support/controls.h"

#include "support/checks.h"

#include <QAbstractSlider>
#include <QAccessibleObject>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QWidget>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int SliderThumbLength = 20;
constexpr int HintDelayMs = 500;
// Room for the sliders' grooves and handles in every state, many times over.
constexpr int PixmapCacheKb = 256;

// Whether the painter puts whole pixels on whole device pixels by a whole
// factor. Qt's cached control images carry that factor as their pixel ratio,
// so they then land one to one.
bool mapsWholePixels(const QTransform &transform)
{
    const auto whole = [](qreal value) { return value == qRound(value); };
    return transform.type() <= QTransform::TxScale && transform.m11() == transform.m22() &&
           whole(transform.m11()) && whole(transform.dx()) && whole(transform.dy());
}

void requireFocusable(const QWidget *control)
{
    // isVisible() and isEnabled() already take every parent into account.
    if (!control->isVisible() || !control->isEnabled())
        throw InvalidOperationError(
            QT_TRANSLATE_NOOP("RunTimeError", "Cannot focus a disabled or invisible window"));
}

// Qt has no other way to hold back what a focus change tells assistive
// technology than to take over its update handler for a while.
QAccessible::UpdateHandler s_forwardTo = nullptr;

void dropFocusEvents(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus)
        return;
    // Anything else goes where it would have gone.
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(s_forwardTo);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

// "Red 200": a slider's name and its value, as a read-out is named and a
// change announced.
QString nameAndValue(const QString &name, const QString &value)
{
    //: A slider's name, then the value it shows: "Red 200"
    return QCoreApplication::translate("Announcement", "%1 %2").arg(name, value);
}

QWidget *focusWithin(const QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == window ? focus : nullptr;
}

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

TTrackBar::TTrackBar(QWidget *parent) : QSlider(Qt::Vertical, parent)
{
    // Position 0 sits at the top and Up, PageUp and Home move the thumb up.
    setInvertedAppearance(true);
    setInvertedControls(true);
    setTickPosition(QSlider::TicksBothSides);
    // Tab reaches it; a click moves the thumb but leaves the keyboard focus
    // where it is. Every change ends with the focus on "Slit" anyway, and a
    // screen reader would otherwise hear the focus go and come back.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractSlider::valueChanged, this, &TTrackBar::changed);
}

void TTrackBar::keyPressEvent(QKeyEvent *event)
{
    QSlider::keyPressEvent(event);
    if (event->isAccepted() && !event->isAutoRepeat())
        m_keyDown = event->key();
}

void TTrackBar::keyReleaseEvent(QKeyEvent *event)
{
    QSlider::keyReleaseEvent(event);
    if (event->isAutoRepeat() || event->key() != m_keyDown)
        return;
    m_keyDown = 0;
    emit changed();
}

void TTrackBar::mousePressEvent(QMouseEvent *event)
{
    QSlider::mousePressEvent(event);
    m_mouseDown = event->isAccepted();
}

void TTrackBar::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    if (!m_mouseDown || event->buttons() != Qt::NoButton)
        return;
    m_mouseDown = false;
    emit changed();
}

void setCaption(QLabel *label, const QString &caption)
{
    if (label->text() == caption)
        return;
    label->setText(caption);
    if (label->property("autoSize").toBool())
        label->adjustSize();
}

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

QuietFocusMoves::QuietFocusMoves(QWidget *window) : m_window(window), m_before(focusWithin(window))
{
    qApp->installEventFilter(this);
    s_forwardTo = QAccessible::installUpdateHandler(dropFocusEvents);
}

QuietFocusMoves::~QuietFocusMoves()
{
    QAccessible::installUpdateHandler(s_forwardTo);
    qApp->removeEventFilter(this);
    QWidget *after = m_window ? focusWithin(m_window) : nullptr;
    if (after == m_before)
        return;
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
    if (!ok || !std::isfinite(wanted))
        return;
    const double top = trackBar()->maximum();
    const double position =
        std::clamp(top - std::round(wanted), double(trackBar()->minimum()), top);
    trackBar()->setValue(int(position));
}

QVariant AccessibleTrackBar::maximumValue() const
{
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

AccessibleReadout::AccessibleReadout(QLabel *label, TTrackBar *slider)
    : QAccessibleWidget(label, QAccessible::StaticText), m_slider(slider)
{}

QAccessibleInterface *AccessibleReadout::create(const QString &className, QObject *object)
{
    if (className != QLatin1StringView(QLabel::staticMetaObject.className()))
        return nullptr;
    auto *label = qobject_cast<QLabel *>(object);
    if (!label || label->property("readoutOf").toString().isEmpty())
        return nullptr;
    // Its caption may be set before the window has built the slider: the
    // slider is found once it is there.
    return new AccessibleReadout(label, sliderOf(label));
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
    if (t == QAccessible::Name && label()->accessibleName().isEmpty() && slider())
        return nameAndValue(slider()->accessibleName(), label()->text());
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
    if ((match & QAccessible::Controller) && this->slider()) {
        if (QAccessibleInterface *slider = QAccessible::queryAccessibleInterface(this->slider()))
            related.append({slider, QAccessible::Controller});
    }
    return related;
}

TTrackBar *AccessibleReadout::slider() const
{
    if (!m_slider)
        m_slider = sliderOf(label());
    return m_slider;
}

QLabel *AccessibleReadout::label() const
{
    return static_cast<QLabel *>(widget());
}

Announcement::Announcement(QWidget *window) : QObject(window)
{
    // The accessibility cache owns the interface and drops it with this object.
    QAccessible::registerAccessibleInterface(new AccessibleAnnouncement(this));
}

void Announcement::follow(QAbstractSlider *slider)
{
    const auto announceValue = [this, slider] {
        if (QAccessibleInterface *control = QAccessible::queryAccessibleInterface(slider))
            announce(
                nameAndValue(control->text(QAccessible::Name), control->text(QAccessible::Value)));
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

QString Announcement::text() const
{
    return m_text;
}

MixerStyle::MixerStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    // Fusion caches each control's look under the palette's key. The sliders
    // are drawn in one palette (see drawComplexControl), so their few looks
    // stay in the cache; nothing else the window shows is cached by palette.
    QPixmapCache::setCacheLimit(PixmapCacheKb);
}

int MixerStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                            const QWidget *widget) const
{
    if (metric == PM_SliderLength)
        return SliderThumbLength;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void MixerStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    if (element == PE_PanelButtonTool && (option->state & State_AutoRaise)) {
        // A flat button keeps the window's colour behind it; only its border
        // shows, raised under the mouse and sunken while pressed.
        const bool sunken = option->state & (State_Sunken | State_On);
        if (sunken || (option->state & State_MouseOver))
            qDrawShadePanel(painter, option->rect, option->palette, sunken, 1, nullptr);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void MixerStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                    QPainter *painter, const QWidget *widget) const
{
    if (const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
        control == CC_Slider && slider) {
        // The slider sits on the window's colour (its own background), but
        // its groove, ticks and handle are drawn in the application's palette
        // whatever the mix: they stay visible on black, and their images are
        // drawn once. In the window's palette every mix drew them afresh, at
        // the cost of most of a change's paint, and left a name in Qt's pixmap
        // cache that Qt drops only on a timer, so a long session's memory grew.
        QStyleOptionSlider plain = *slider;
        plain.palette = sliderPalette(slider->palette.currentColorGroup());
        // Qt paints widgets with smooth pixmap scaling on. Where the images
        // land 1:1 on device pixels (any whole scale factor) it changes no
        // pixel, but it sends the tall groove through Qt's general image
        // path, which splits it into bands for other threads: ten times the
        // cost of a plain copy.
        const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
        if (smooth && mapsWholePixels(painter->deviceTransform()))
            painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        QProxyStyle::drawComplexControl(control, &plain, painter, widget);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QPalette MixerStyle::sliderPalette(QPalette::ColorGroup group) const
{
    // One copy, so that its cache key stays the same from paint to paint.
    const QPalette application = QApplication::palette();
    if (application.cacheKey() != m_sliderPaletteSource) {
        m_sliderPaletteSource = application.cacheKey();
        m_sliderPalette = application;
        // A plain groove: no highlight fill up to the thumb.
        for (const auto colorGroup : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            m_sliderPalette.setColor(colorGroup, QPalette::Highlight,
                                     application.color(colorGroup, QPalette::Mid));
    }
    QPalette palette = m_sliderPalette;
    palette.setCurrentColorGroup(group);
    return palette;
}

int MixerStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return HintDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
