#pragma once

#include <QColor>
#include <QString>

class QWidget;

// Colour value with red in the low byte, green in the second, blue in the
// third: 0x00BBGGRR. The named system colours are negative tokens that are
// resolved against the current palette.
using TColor = qint32;

constexpr TColor rgbColor(quint8 red, quint8 green, quint8 blue)
{
    return red + 256 * green + 65536 * blue;
}

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clBtnFace = -1;
constexpr TColor clWindowText = -2;

QColor toQColor(TColor color);

// Parses a colour name as the form definition writes it ("clRed", "$00FF00").
// Returns false for a name it does not know.
bool colorFromName(const QString &name, TColor *color);

// The window's (or an opaque control's) background colour. Only a real
// change repaints, so setting the current colour again costs nothing.
void setColor(QWidget *control, TColor color);
TColor color(const QWidget *control);

// The colour a control draws its caption in. Only a real change repaints.
void setFontColor(QWidget *control, TColor color);
