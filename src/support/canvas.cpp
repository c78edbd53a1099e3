#include "support/canvas.h"

#include <QPainter>

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    const QRect area(QPoint(qMin(x1, x2), qMin(y1, y2)),
                     QPoint(qMax(x1, x2) - 1, qMax(y1, y2) - 1));
    if (area.isEmpty())
        return;
    m_painter.fillRect(area, toQColor(brushColor));
    if (penColor == brushColor)
        return;
    // The outline lies inside the rectangle, one pixel wide.
    const QColor pen = toQColor(penColor);
    m_painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), pen);
    m_painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), pen);
    m_painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), pen);
    m_painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), pen);
}
