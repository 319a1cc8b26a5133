// The turning busy indicator of the main window and the security wizard: 12
// rounded bars around a centre, bar i at opacity 1 - i/12, rotated by
// angle - 30 i degrees.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

inline void DrawBusyBars(QPainter& p, QPointF centre, int angle, QColor colour, const QRectF& bar, qreal radius)
{
    p.save();
    p.translate(centre);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        QColor c = colour;
        c.setAlphaF(1.0 - i / 12.0);
        p.save();
        p.rotate(angle - 30 * i);
        p.setBrush(c);
        p.drawRoundedRect(bar, radius, radius);
        p.restore();
    }
    p.restore();
}
