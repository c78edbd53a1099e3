#pragma once

#include "support/colors.h"

class QPainter;

// Drawing with a brush and a pen the way the window's painting expects:
// rectangle() fills with the brush, the right and bottom coordinates being
// exclusive. Its one-pixel outline is drawn with the pen, which the window
// always sets to the brush's colour: the outline is part of the fill.
class Canvas
{
public:
    explicit Canvas(QPainter &painter) : m_painter(painter) {}

    TColor brushColor = clWhite;
    TColor penColor = clBlack;

    void rectangle(int x1, int y1, int x2, int y2);

private:
    QPainter &m_painter;
};
