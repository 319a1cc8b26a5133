/*
 * Implements the shared drawing helpers: font choice and fitting, the transparent canvas and
 * painter setup every picture starts from, and the gradient, shadow and lamp primitives.
 * groundShadow and lamp save and restore the painter, so the caller's pen, brush and transform are
 * unchanged afterwards.
 */
#include "kit.h"

#include <QFontMetricsF>
#include <QRadialGradient>

namespace art {

QFont labelFont(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    // Small labels stay crisp when glyphs sit on whole pixels.
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Tries sizes from maxPx down to minPx + 1, each at stretch 100, 92 and 85 percent, and returns
// the first font whose text fits. A slightly narrowed larger size therefore wins over a full-width
// smaller one. Example: maxPx 14 and minPx 10 try 14/100, 14/92, 14/85, 13/100 and so on down to
// 11/85. If nothing fits, or minPx is not below maxPx, minPx at 85% is returned without measuring.
QFont fittedFont(const QString &text, qreal width, int minPx, int maxPx, bool bold)
{
    // Narrowing the glyphs a little keeps long names at a readable height before shrinking them.
    for (int px = maxPx; px > minPx; --px) {
        for (int stretch : {100, 92, 85}) {
            QFont f = labelFont(px, bold);
            f.setStretch(stretch);
            if (QFontMetricsF(f).horizontalAdvance(text) <= width)
                return f;
        }
    }
    QFont f = labelFont(minPx, bold);
    f.setStretch(85);
    return f;
}

QImage canvas(int width, int height)
{
    // A new QImage's pixels are uninitialised, so the fill to transparent is what makes untouched
    // areas see-through.
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void prepare(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QLinearGradient faceGradient(const QRectF &r, const QColor &light, const QColor &dark)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, light);
    g.setColorAt(1.0, dark);
    return g;
}

void groundShadow(QPainter &p, const QPointF &centre, qreal width, qreal height, int alpha)
{
    p.save();
    p.translate(centre);
    // Scaling y by height/width turns the circle of radius width/2 into an ellipse width wide and
    // height tall. Example: width 30 and height 6 give a scale of 0.2.
    p.scale(1.0, height / width);
    QRadialGradient g(QPointF(0, 0), width / 2);
    g.setColorAt(0.0, QColor(0, 0, 0, alpha));
    // alpha/3 is integer division, so the default 70 gives 23 at 60% of the radius.
    g.setColorAt(0.6, QColor(0, 0, 0, alpha / 3));
    g.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), width / 2, width / 2);
    p.restore();
}

void lamp(QPainter &p, const QPointF &centre, qreal radius, bool lit)
{
    p.save();
    p.setPen(Qt::NoPen);
    if (lit) {
        // The glow reaches 3.2 times the lamp radius and is painted before the glass, which sits
        // on top of it.
        QRadialGradient glow(centre, radius * 3.2);
        glow.setColorAt(0.0, QColor(110, 240, 90, 170));
        glow.setColorAt(0.45, QColor(80, 220, 70, 70));
        glow.setColorAt(1.0, QColor(80, 220, 70, 0));
        p.setBrush(glow);
        p.drawEllipse(centre, radius * 3.2, radius * 3.2);
    }
    // The highlight focus is offset up and left by 0.35 radius, matching the top-left light.
    const QPointF hot = centre + QPointF(-radius * 0.35, -radius * 0.35);
    QRadialGradient glass(hot, radius * 1.4);
    if (lit) {
        glass.setColorAt(0.0, QColor(0xf2, 0xff, 0xe6));
        glass.setColorAt(0.35, QColor(0x6c, 0xf0, 0x4e));
        glass.setColorAt(1.0, QColor(0x1a, 0x9a, 0x22));
    } else {
        glass.setColorAt(0.0, QColor(0xb8, 0xbe, 0xc4));
        glass.setColorAt(0.5, QColor(0x7c, 0x84, 0x8c));
        glass.setColorAt(1.0, QColor(0x4e, 0x55, 0x5c));
    }
    p.setBrush(glass);
    p.setPen(QPen(lit ? QColor(0x14, 0x7a, 0x1b) : QColor(0x46, 0x4c, 0x52), 0.6));
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

} // namespace art
