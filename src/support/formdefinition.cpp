/*
 * Turns the dynamic properties on a form and its direct children into fonts, colours, geometry,
 * icons and anchors. The order matters: font heights come first, density scaling works from them,
 * captions are then fitted in their final fonts, and anchors measure the finished layout. Captions
 * changed later go through setCaption(), which repeats the fitting.
 */
#include "support/formdefinition.h"

#include "support/anchors.h"
#include "support/colors.h"
#include "support/density.h"

#include <QAbstractButton>
#include <QBitmap>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QWidget>

namespace {

void applyFontHeight(QWidget *control)
{
    const QVariant height = control->property("fontHeight");
    if (!height.isValid())
        return;
    QFont font = control->font();
    // The sign is dropped: -11 and 11 both give 11 pixels.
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
    // Three cases: unset leaves the control's background handling alone, true fills it, false lets
    // the parent show through.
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
    // Relies on a font sized in pixels, which applyFontHeight() sets beforehand.
    windowFont.setPixelSize(fontPixelsForDensity(windowFont.pixelSize(), dpi));
    form->setFont(windowFont);
    // Lengths follow the converted font's measured height, not the raw density ratio. With a
    // height of 16 against the design's 13, a length of 100 becomes 123.
    const int textHeight = QFontMetrics(windowFont).height();
    const auto scale = [dpi, textHeight](int length) {
        return scaledForDensity(length, dpi, textHeight);
    };
    for (QWidget *control : controls) {
        const QRect r = control->geometry();
        control->setGeometry(scale(r.x()), scale(r.y()), scale(r.width()), scale(r.height()));
        // Only a control with its own height is scaled here; the others take their size from the
        // form's font set above.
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
    // Deeper descendants are not in this list, so their properties are not applied.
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
    // Comes last because the edge distances are taken on construction, from the scaled geometry
    // and fitted labels.
    new Anchors(form);
}

void setCaption(QLabel *label, const QString &caption)
{
    // An unchanged caption costs neither a repaint nor a new size.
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
    // Rows count from the top, so a glyph 16 pixels high is sampled at (0, 15).
    const QRgb transparent = image.pixel(0, image.height() - 1);
    pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(transparent, Qt::MaskInColor)));
    return pixmap;
}
