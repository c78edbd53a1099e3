/*
 * Converts between colour names, TColor values and Qt colours, and applies them to widget
 * palettes. Both setters resolve the value through toQColor, and set a changed copy of the palette
 * only if it differs.
 */
#include "support/colors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <array>

namespace {

struct NamedColor
{
    const char *name;
    TColor color;
};

constexpr std::array namedColors{
    NamedColor{"clBlack", clBlack},
    NamedColor{"clWhite", clWhite},
    NamedColor{"clRed", clRed},
    NamedColor{"clLime", clLime},
    NamedColor{"clBlue", clBlue},
    NamedColor{"clBtnFace", clBtnFace},
    NamedColor{"clWindowText", clWindowText},
};

// Rebuilt from its 8-bit parts, the colour loses any alpha.
QColor toRgb(const QColor &color)
{
    return QColor(color.red(), color.green(), color.blue());
}

} // namespace

QColor toQColor(TColor color)
{
    switch (color) {
    case clBtnFace:
        return toRgb(QApplication::palette().color(QPalette::Button));
    case clWindowText:
        return toRgb(QApplication::palette().color(QPalette::WindowText));
    default:
        // Red is the low byte: clBlue, 0xFF0000, gives (0, 0, 255).
        return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    }
}

bool colorFromName(const QString &name, TColor *color)
{
    for (const NamedColor &named : namedColors) {
        if (name == QLatin1String(named.name)) {
            *color = named.color;
            return true;
        }
    }
    if (name.startsWith(u'$')) {
        bool ok = false;
        const uint value = name.mid(1).toUInt(&ok, 16);
        // The limit keeps a parsed value from turning into a negative system token; "$00FF00"
        // gives 65280, which is clLime. On failure *color is left untouched.
        if (ok && value <= 0xFFFFFF) {
            *color = static_cast<TColor>(value);
            return true;
        }
    }
    return false;
}

void setColor(QWidget *control, TColor color)
{
    const QColor wanted = toQColor(color);
    if (control->palette().color(QPalette::Window) == wanted)
        return;
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, wanted);
    control->setPalette(palette);
}

TColor color(const QWidget *control)
{
    // A control set to clBtnFace reads back as the resolved RGB value, so the result never equals
    // clBtnFace itself.
    const QColor window = control->palette().color(QPalette::Window);
    return rgbColor(window.red(), window.green(), window.blue());
}

void setFontColor(QWidget *control, TColor color)
{
    // Styles draw a label's or check box's caption in WindowText and a
    // button's in ButtonText; a caption colour is both.
    const QColor wanted = toQColor(color);
    const QPalette &current = control->palette();
    // Both roles must match; if only one does, both are written again.
    if (current.color(QPalette::WindowText) == wanted &&
        current.color(QPalette::ButtonText) == wanted)
        return;
    QPalette palette = current;
    palette.setColor(QPalette::WindowText, wanted);
    palette.setColor(QPalette::ButtonText, wanted);
    control->setPalette(palette);
}
