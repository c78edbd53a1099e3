#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

// Colour value with red in the low byte, green in the second, blue in the
// third: 0x00BBGGRR. The named system colours are negative tokens that are
// resolved against the current palette.
using TColor = qint32;

TColor rgbColor(quint8 red, quint8 green, quint8 blue);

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

// The window's drawing surface as its painting sees it: a brush, a pen and
// rectangles, in the window's device pixels. What is drawn on it is kept, and
// drawn onto the window's image at every paint until it is cleared; so the
// painting can run before Qt paints, and the paint that follows shows it
// (see Frame).
class Canvas
{
public:
    Canvas();
    Canvas(const Canvas &other);
    Canvas &operator=(const Canvas &other);
    ~Canvas();

    TColor brushColor = clWhite;
    TColor penColor = clBlack;

    // Fills the rectangle with the brush, the right and bottom coordinates
    // being exclusive. Its one-pixel outline is drawn with the pen, which the
    // window always sets to the brush's colour: the outline is part of the fill.
    void rectangle(int x1, int y1, int x2, int y2);

    // Starts a new drawing.
    void clear();

    // Draws the rectangles onto a painter of the window, one device pixel
    // for each pixel of the canvas. A rectangle of the background colour
    // that covers the whole window is skipped: Qt has filled every paint with
    // the window's colour already.
    void drawOn(QPainter &painter, TColor background, const QRect &window) const;

    // Where the rectangles drawn since the last clear() lie.
    QList<QRect> areas() const;

    // Whether both show the same, whatever their brush and pen.
    bool operator==(const Canvas &other) const;

private:
    struct Fill
    {
        QRect area;
        TColor color = clBlack;
    };

    QList<Fill> m_fills;
};

// Replacement faces, used only where a face the window asks for is missing:
// "Tahoma" becomes DejaVu Sans and the read-outs' "@Arial Unicode MS" becomes
// Liberation Sans, drawn upright. Faces the build carries in its resources
// (the Windows and browser builds do) are registered first.
void installFontSubstitutes();
