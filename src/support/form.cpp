#include "support/form.h"

#include "support/application.h"

#include <QAbstractButton>
#include <QBitmap>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QWidget>

#include <cmath>
#include <utility>

namespace {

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

// Multiplies then divides with rounding to nearest, halves away from zero.
int mulDiv(int value, int numerator, int denominator)
{
    return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

int s_holds = 0;
QList<QPointer<Frame>> s_heldFrames;

void postUpdateRequest(QWidget *window)
{
    // Low priority, as Qt posts its own: input that is waiting goes first.
    QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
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
    }
    new Anchors(form);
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

int scaledForDensity(int length, int screenDpi, int textHeight)
{
    if (screenDpi == DesignDpi || textHeight == DesignTextHeight || textHeight <= 0)
        return length;
    return mulDiv(length, textHeight, DesignTextHeight);
}

int fontPixelsForDensity(int designPixels, int screenDpi)
{
    if (screenDpi <= 0)
        return designPixels;
    return mulDiv(designPixels, screenDpi, DesignDpi);
}

Anchors::Anchors(QWidget *form) : QObject(form), m_form(form)
{
    const QList<QWidget *> controls = form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        const QString anchors = control->property("anchors").toString();
        if (anchors.isEmpty())
            continue;
        const QStringList edges = anchors.split(u'|');
        Rule rule;
        rule.control = control;
        // An edge anchored on one side only follows that side.
        rule.right = edges.contains(u"right") && !edges.contains(u"left");
        rule.bottom = edges.contains(u"bottom") && !edges.contains(u"top");
        rule.leftToRight = form->width() - control->x();
        rule.topToBottom = form->height() - control->y();
        m_rules.append(rule);
    }
    form->installEventFilter(this);
}

void Anchors::apply()
{
    for (const Rule &rule : std::as_const(m_rules)) {
        if (!rule.control)
            continue;
        const int x = rule.right ? m_form->width() - rule.leftToRight : rule.control->x();
        const int y = rule.bottom ? m_form->height() - rule.topToBottom : rule.control->y();
        rule.control->move(x, y);
    }
}

bool Anchors::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form && event->type() == QEvent::Resize)
        apply();
    return QObject::eventFilter(watched, event);
}

Frame::Frame(QWidget *window, std::function<void()> paint)
    : m_window(window), m_paint(std::move(paint))
{
    // The window fills its own background in its paintEvent. Qt then paints
    // it together with the transparent controls on it in one pass, rather
    // than once as an opaque window and once more behind each of them.
    window->setAttribute(Qt::WA_NoSystemBackground);
    window->installEventFilter(this);
}

void Frame::invalidate()
{
    if (m_invalidated)
        return;
    m_invalidated = true;
    postUpdateRequest(m_window);
}

void Frame::prepare()
{
    if (m_prepared)
        return;
    runPaint();
}

Canvas &Frame::canvas()
{
    return m_canvas;
}

QSize Frame::deviceSize() const
{
    // Rounded as Qt sizes the window's image.
    return (QSizeF(m_window->size()) * m_window->devicePixelRatio()).toSize();
}

bool Frame::eventFilter(QObject *watched, QEvent *event)
{
    // Qt paints a window's frame when the window receives UpdateRequest,
    // posted by update() or sent at once by repaint().
    if (watched != m_window || event->type() != QEvent::UpdateRequest || m_delivering)
        return false;
    if (s_holds > 0) {
        if (!std::exchange(m_held, true))
            s_heldFrames.append(this);
        return true;
    }
    if (!m_invalidated)
        return false;
    paintNow(event);
    return true;
}

void Frame::paintNow(QEvent *updateRequest)
{
    // The painting runs first, so that the colours, the texts and the focus
    // it sets are all in this one frame.
    m_invalidated = false;
    runPaint();
    m_prepared = true;
    m_delivering = true;
    QCoreApplication::sendEvent(m_window, updateRequest);
    m_delivering = false;
    m_prepared = false;
}

void Frame::runPaint()
{
    const Canvas before = m_canvas;
    m_canvas.clear();
    guardHandler(m_paint);
    if (m_canvas == before)
        return;
    // What was drawn before and what is drawn now, in the window's own
    // coordinates. One pixel more on each side covers the rounding at
    // fractional ratios. Asked for from a paintEvent, it comes in one more
    // frame.
    const qreal ratio = m_window->devicePixelRatio();
    for (const QRect &area : before.areas() + m_canvas.areas()) {
        const QRectF logical(QPointF(area.topLeft()) / ratio, QSizeF(area.size()) / ratio);
        m_window->update(logical.toAlignedRect().adjusted(-1, -1, 1, 1));
    }
}

RepaintHold::RepaintHold(bool holding) : m_holding(holding)
{
    if (m_holding)
        ++s_holds;
}

RepaintHold::~RepaintHold()
{
    if (!m_holding || --s_holds > 0)
        return;
    for (const QPointer<Frame> &frame : std::exchange(s_heldFrames, {})) {
        if (frame) {
            frame->m_held = false;
            postUpdateRequest(frame->m_window);
        }
    }
}
