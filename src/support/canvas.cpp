/*
 * Keeps filled rectangles and replays them in the order drawn, so later ones cover earlier ones.
 */
#include "support/canvas.h"

#include <QPainter>

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    Q_ASSERT(penColor == brushColor);
    // QRect's corners are inclusive, hence the minus one: rectangle(10, 0, 4, 3) covers x 4 to 9,
    // y 0 to 2.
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
    // At ratio 2 this halves the units; restore() gives the caller its own scale back.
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
