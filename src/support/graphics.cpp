#include "support/graphics.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <algorithm>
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

QColor toRgb(const QColor &color)
{
    return QColor(color.red(), color.green(), color.blue());
}

struct Substitute
{
    const char *face;
    const char *replacement;
};

constexpr std::array substitutes{
    Substitute{"Tahoma", "DejaVu Sans"},
    Substitute{"@Arial Unicode MS", "Liberation Sans"},
};

} // namespace

TColor rgbColor(quint8 red, quint8 green, quint8 blue)
{
    return red + 256 * green + 65536 * blue;
}

QColor toQColor(TColor color)
{
    switch (color) {
    case clBtnFace:
        return toRgb(QApplication::palette().color(QPalette::Button));
    case clWindowText:
        return toRgb(QApplication::palette().color(QPalette::WindowText));
    default:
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
    const QColor window = control->palette().color(QPalette::Window);
    return rgbColor(window.red(), window.green(), window.blue());
}

void setFontColor(QWidget *control, TColor color)
{
    // Styles draw a label's or check box's caption in WindowText and a
    // button's in ButtonText; a caption colour is both.
    const QColor wanted = toQColor(color);
    const QPalette &current = control->palette();
    if (current.color(QPalette::WindowText) == wanted &&
        current.color(QPalette::ButtonText) == wanted)
        return;
    QPalette palette = current;
    palette.setColor(QPalette::WindowText, wanted);
    palette.setColor(QPalette::ButtonText, wanted);
    control->setPalette(palette);
}

Canvas::Canvas() = default;
Canvas::Canvas(const Canvas &other) = default;
Canvas &Canvas::operator=(const Canvas &other) = default;
Canvas::~Canvas() = default;

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    Q_ASSERT(penColor == brushColor);
    const QRect area(QPoint(qMin(x1, x2), qMin(y1, y2)),
                     QPoint(qMax(x1, x2) - 1, qMax(y1, y2) - 1));
    if (area.isEmpty())
        return;
    m_fills.append({area, brushColor});
}

void Canvas::clear()
{
    m_fills.clear();
}

void Canvas::drawOn(QPainter &painter, TColor background, const QRect &window) const
{
    if (m_fills.isEmpty())
        return;
    painter.save();
    // The painter works in device-independent pixels; the canvas in the
    // device pixels a prism or a grating sees.
    const qreal ratio = painter.device()->devicePixelRatio();
    painter.scale(1 / ratio, 1 / ratio);
    for (const Fill &fill : m_fills) {
        if (fill.color == background && fill.area.contains(window))
            continue;
        painter.fillRect(fill.area, toQColor(fill.color));
    }
    painter.restore();
}

QList<QRect> Canvas::areas() const
{
    QList<QRect> areas;
    for (const Fill &fill : m_fills)
        areas.append(fill.area);
    return areas;
}

bool Canvas::operator==(const Canvas &other) const
{
    return std::equal(
        m_fills.begin(), m_fills.end(), other.m_fills.begin(), other.m_fills.end(),
        [](const Fill &a, const Fill &b) { return a.area == b.area && a.color == b.color; });
}

void installFontSubstitutes()
{
    // The Windows and browser builds carry the replacement faces in their
    // resources, as those platforms have neither; elsewhere the folder does
    // not exist and the font database is left alone. They are registered for
    // this process only.
    const QDir bundled(QStringLiteral(":/vantrel-fonts"));
    for (const QString &file : bundled.entryList(QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(bundled.filePath(file));

    // Qt turns to a substitute only when the face itself is missing, so there
    // is no need to ask the font database first: that would load it before
    // anything is drawn, and ask fontconfig to resolve each name, at start-up.
    for (const Substitute &substitute : substitutes) {
        QFont::insertSubstitution(QString::fromLatin1(substitute.face),
                                  QString::fromLatin1(substitute.replacement));
    }
}
