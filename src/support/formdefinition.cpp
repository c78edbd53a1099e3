#include "support/formdefinition.h"

#include "support/anchors.h"
#include "support/application.h"
#include "support/colors.h"
#include "support/density.h"

#include <QAbstractButton>
#include <QBitmap>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMetaMethod>
#include <QWidget>

#include <array>

namespace {

// Calls a handler of the form, by name, with the control that raised the
// event as its sender.
class EventBinding : public QObject
{
    Q_OBJECT

public:
    EventBinding(QObject *control, QWidget *form, const QMetaMethod &handler)
        : QObject(control), m_control(control), m_form(form), m_handler(handler)
    {}

public Q_SLOTS:
    void fire()
    {
        guardHandler([this] {
            m_handler.invoke(m_form, Qt::DirectConnection, Q_ARG(QObject *, m_control));
        });
    }

private:
    QObject *m_control;
    QWidget *m_form;
    QMetaMethod m_handler;
};

struct EventSignal
{
    const char *event;
    const char *signal;
};

constexpr std::array eventSignals{
    EventSignal{"OnChange", "changed()"},
    EventSignal{"OnClick", "clicked(bool)"},
};

QMetaMethod handlerNamed(const QWidget *form, const QString &name)
{
    const QByteArray signature = name.toLatin1() + "(QObject*)";
    const int index = form->metaObject()->indexOfMethod(signature.constData());
    if (index < 0) {
        qWarning("Form %s has no handler %s", qPrintable(form->objectName()),
                 signature.constData());
        return {};
    }
    return form->metaObject()->method(index);
}

void bindEvents(QWidget *form, QObject *control)
{
    for (const EventSignal &binding : eventSignals) {
        const QString handlerName = control->property(binding.event).toString();
        if (handlerName.isEmpty())
            continue;
        const int signalIndex = control->metaObject()->indexOfSignal(binding.signal);
        const QMetaMethod handler = handlerNamed(form, handlerName);
        if (signalIndex < 0 || !handler.isValid())
            continue;
        auto *relay = new EventBinding(control, form, handler);
        const int fireIndex = relay->metaObject()->indexOfSlot("fire()");
        QObject::connect(control, control->metaObject()->method(signalIndex), relay,
                         relay->metaObject()->method(fireIndex));
    }
}

void applyFontHeight(QWidget *control)
{
    const QVariant height = control->property("fontHeight");
    if (!height.isValid())
        return;
    QFont font = control->font();
    font.setPixelSize(qAbs(height.toInt()));
    control->setFont(font);
}

void applyColors(QWidget *control)
{
    TColor value = 0;
    if (colorFromName(control->property("Color").toString(), &value))
        setColor(control, value);
    if (colorFromName(control->property("fontColor").toString(), &value))
        setFontColor(control, value);
    const QVariant parentColor = control->property("parentColor");
    if (parentColor.isValid()) {
        // An opaque control repaints only itself, never the window behind it;
        // it fills with the window's colour whatever its class's usual role.
        control->setBackgroundRole(QPalette::Window);
        control->setAutoFillBackground(parentColor.toBool());
    }
}

// Converts the layout from the design density when the screen differs.
void applyDensity(QWidget *form, const QList<QWidget *> &controls)
{
    const int dpi = form->logicalDpiY();
    if (dpi == DesignDpi)
        return;
    QFont windowFont = form->font();
    windowFont.setPixelSize(fontPixelsForDensity(windowFont.pixelSize(), dpi));
    form->setFont(windowFont);
    const int textHeight = QFontMetrics(windowFont).height();
    const auto scale = [dpi, textHeight](int length) {
        return scaledForDensity(length, dpi, textHeight);
    };
    for (QWidget *control : controls) {
        const QRect r = control->geometry();
        control->setGeometry(scale(r.x()), scale(r.y()), scale(r.width()), scale(r.height()));
        if (control->property("fontHeight").isValid()) {
            QFont font = control->font();
            font.setPixelSize(scale(font.pixelSize()));
            control->setFont(font);
        }
    }
    form->resize(scale(form->width()), scale(form->height()));
}

} // namespace

void loadFormDefinition(QWidget *form)
{
    const QList<QWidget *> controls = form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    if (form->property("borderStyle").toString() == u"none")
        form->setWindowFlag(Qt::FramelessWindowHint);
    applyFontHeight(form);
    for (QWidget *control : controls)
        applyFontHeight(control);
    applyDensity(form, controls);

    applyColors(form);
    for (QWidget *control : controls) {
        applyColors(control);
        if (auto *label = qobject_cast<QLabel *>(control);
            label && label->property("autoSize").toBool())
            label->adjustSize();
        const QString glyph = control->property("glyph").toString();
        if (auto *button = qobject_cast<QAbstractButton *>(control); button && !glyph.isEmpty())
            button->setIcon(transparentGlyph(QImage(glyph)));
        bindEvents(form, control);
    }
    new Anchors(form);
}

void runCreateHandler(QWidget *form)
{
    const QString name = form->property("OnCreate").toString();
    if (name.isEmpty())
        return;
    const QMetaMethod handler = handlerNamed(form, name);
    if (handler.isValid())
        handler.invoke(form, Qt::DirectConnection, Q_ARG(QObject *, form));
}

void setCaption(QLabel *label, const QString &caption)
{
    if (label->text() == caption)
        return;
    label->setText(caption);
    if (label->property("autoSize").toBool())
        label->adjustSize();
}

QPixmap transparentGlyph(const QImage &image)
{
    if (image.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
    const QRgb transparent = image.pixel(0, image.height() - 1);
    pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(transparent, Qt::MaskInColor)));
    return pixmap;
}

#include "formdefinition.moc"
