#pragma once

#include "support/colors.h"

#include <QList>
#include <QRect>

class QPainter;

// The window's drawing surface as its painting sees it: a brush, a pen and
// rectangles, in the window's device pixels. What is drawn on it is kept, and
// drawn onto the window's image at every paint until it is cleared; so the
// painting can run before Qt paints, and the paint that follows shows it
// (see Frame).
class Canvas
{
public:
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
    bool operator==(const Canvas &other) const { return m_fills == other.m_fills; }

private:
    struct Fill
    {
        QRect area;
        TColor color = clBlack;
        bool operator==(const Fill &) const = default;
    };

    QList<Fill> m_fills;
};
