#include "support/canvas.h"

#include <QPainter>

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    // The window outlines its rectangles in their fill colour, so the outline
    // is part of the fill.
    Q_ASSERT(penColor == brushColor);
    const QRect area(QPoint(qMin(x1, x2), qMin(y1, y2)),
                     QPoint(qMax(x1, x2) - 1, qMax(y1, y2) - 1));
    if (area.isEmpty())
        return;
    m_painter.fillRect(area, toQColor(brushColor));
}
