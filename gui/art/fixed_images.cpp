/*
 * Draws the GUI's fixed pictures, each on its own transparent canvas from kit with a painter
 * prepared for antialiasing, using the shared palette, shadow, lamp and gradient helpers. Two
 * private helpers are reused across pictures: a glossy blue disc behind the page arrows and the
 * question icon, and a small wall adapter drawn once in the app icon and twice in every progress
 * frame. Each public function makes its own image and painter, so the functions share no state and
 * may be called in any order. Shapes are drawn back to front, so later calls cover earlier ones.
 */
#include "fixed_images.h"

#include "kit.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>

namespace art {
namespace {

// Glossy round button face in the GUI's blue, shared by the arrows and the question icon.
void blueDisc(QPainter &p, const QRectF &r)
{
    // Vertical gradient from light blue at the top edge to dark blue at the bottom.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, kBlueLight);
    g.setColorAt(1.0, kBlueDark);
    // The outline scales with the disc as width/40 but is never thinner than 0.8 px, so the 18 px
    // arrow disc gets 0.8 and the 42 px question disc gets about 1.05.
    p.setPen(QPen(QColor(0x10, 0x3e, 0x7c), qMax(0.8, r.width() / 40)));
    p.setBrush(g);
    p.drawEllipse(r);
    // The highlight gradient ends at the disc's vertical centre, so the gloss fades from mostly
    // opaque white to almost nothing over the top half.
    QLinearGradient gloss(r.topLeft(), QPointF(r.left(), r.center().y()));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    // The gloss ellipse is 70% of the disc's width, inset 15% from the left and 5% from the top,
    // and 48% of its height, so it stays inside the disc's upper part.
    p.drawEllipse(QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.05, r.width() * 0.7,
                         r.height() * 0.48));
}

// A small wall adapter, front view, for the icon and the animation.
void miniAdapter(QPainter &p, const QRectF &body, bool lit)
{
    // Every proportion derives from the body width, so the same drawing serves the 20 px body in
    // the app icon and the 15 px bodies in the progress frames.
    const qreal radius = body.width() * 0.2;
    p.setPen(QPen(kOutline, qMax(0.7, body.width() / 30)));
    // The side face is the body shifted right by 12% of its width and down by 4%. It is painted
    // first so the front face covers all of it but a sliver on the right and bottom, which gives
    // the body depth.
    p.setBrush(faceGradient(body.translated(body.width() * 0.12, 0), kSideLight, kSideDark));
    p.drawRoundedRect(body.translated(body.width() * 0.12, body.width() * 0.04), radius, radius);
    p.setBrush(faceGradient(body, kBodyLight, kBodyDark));
    p.drawRoundedRect(body, radius, radius);
    // The lamp is centred horizontally, 28% of the width below the top, with a radius of 9% of the
    // width.
    lamp(p, QPointF(body.center().x(), body.top() + body.width() * 0.28), body.width() * 0.09, lit);
    // The socket well sits two thirds of the way down the body with a radius of 30% of the width.
    // The two pin holes sit 42% of that radius on either side of its centre.
    const QPointF sc(body.center().x(), body.top() + body.height() * 0.66);
    const qreal sr = body.width() * 0.3;
    QLinearGradient well(sc - QPointF(sr, sr), sc + QPointF(sr, sr));
    well.setColorAt(0.0, QColor(0xc9, 0xcf, 0xd6));
    well.setColorAt(1.0, QColor(0xf7, 0xf8, 0xfa));
    p.setPen(QPen(QColor(0xa2, 0xab, 0xb5), qMax(0.6, body.width() / 40)));
    p.setBrush(well);
    p.drawEllipse(sc, sr, sr);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x52, 0x5a));
    p.drawEllipse(sc + QPointF(-sr * 0.42, 0), sr * 0.18, sr * 0.18);
    p.drawEllipse(sc + QPointF(sr * 0.42, 0), sr * 0.18, sr * 0.18);
}

// Builds the wave as a polyline sampled every half pixel from x0 to x1, with phase zero at x0. The
// y value falls as the sine rises because screen y grows downward. Example: with x0 7 and period
// 16, the first crest, amplitude above y, is at x 11.
QPainterPath sineWave(qreal x0, qreal x1, qreal y, qreal amplitude, qreal period)
{
    QPainterPath path(QPointF(x0, y));
    for (qreal x = x0; x <= x1; x += 0.5)
        path.lineTo(x, y - amplitude * qSin((x - x0) / period * 2 * M_PI));
    return path;
}

} // namespace

QImage appIcon()
{
    QImage img = canvas(64, 64);
    QPainter p(&img);
    prepare(p);
    const QRectF tile(2, 2, 60, 60);
    QLinearGradient bg(tile.topLeft(), tile.bottomRight());
    bg.setColorAt(0.0, QColor(0x4c, 0xa3, 0xf5));
    bg.setColorAt(1.0, QColor(0x15, 0x4f, 0x9e));
    p.setPen(QPen(QColor(0x10, 0x3e, 0x7c), 1));
    p.setBrush(bg);
    p.drawRoundedRect(tile, 13, 13);

    // The shadow goes first so the adapter stands on it; its alpha of 90 is darker than the
    // default 70.
    groundShadow(p, QPointF(33, 45), 30, 6, 90);
    miniAdapter(p, QRectF(21, 8, 20, 36), true);

    // The power line: a bright carrier wave running under the adapter.
    const QPainterPath wave = sineWave(7, 57, 52, 4.5, 16);
    // Without NoBrush, the open wave path would be filled with the adapter's last brush.
    p.setBrush(Qt::NoBrush);
    // The wave is stroked three times with narrowing pens: 5 px translucent dark blue, then 3 px
    // yellow, then 1 px pale yellow. This gives it a dark halo and a bright core.
    p.setPen(QPen(QColor(0x0c, 0x2f, 0x60, 120), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wave);
    p.setPen(QPen(QColor(0xff, 0xd0, 0x3c), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wave);
    p.setPen(QPen(QColor(0xff, 0xf4, 0xc4), 1, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wave);
    return img;
}

QImage pageArrow(bool right)
{
    QImage img = canvas(20, 20);
    QPainter p(&img);
    prepare(p);
    blueDisc(p, QRectF(1, 1, 18, 18));
    // The left arrow reuses the right arrow's triangle, mirrored about x 10: the painter
    // translates by the 20 px width and then scales x by -1, so the point (14, 10) maps to (6,
    // 10). The disc is drawn before the flip and is symmetric anyway.
    if (!right) {
        p.translate(20, 0);
        p.scale(-1, 1);
    }
    p.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    // The triangle is both filled and stroked with a round-joined 1 px white pen, so its corners
    // look soft.
    p.drawPolygon(QPolygonF({QPointF(8, 5.5), QPointF(14, 10), QPointF(8, 14.5)}));
    return img;
}

QImage padlock(bool closed)
{
    QImage img = canvas(60, 60);
    QPainter p(&img);
    prepare(p);
    groundShadow(p, QPointF(30, 55), 42, 6);

    // Shackle: closed it sits in the body; open it is lifted, its left leg free above the body.
    QPainterPath shackle;
    // Closed, both legs end at y 30, inside the body that starts at y 27, and the arc over x
    // 19..41 tops out at y 8. Open, the arc is raised to y 4.5 and the left leg stops at y 21, 6
    // px above the body.
    if (closed) {
        shackle.moveTo(19, 30);
        shackle.lineTo(19, 19);
        shackle.arcTo(QRectF(19, 8, 22, 22), 180, -180);
        shackle.lineTo(41, 30);
    } else {
        shackle.moveTo(41, 30);
        shackle.lineTo(41, 15.5);
        shackle.arcTo(QRectF(19, 4.5, 22, 22), 0, 180);
        shackle.lineTo(19, 21);
    }
    // NoBrush keeps the open shackle path from being filled. It is stroked twice: a 7.5 px grey
    // pen, then a 5 px steel gradient over it, which leaves 1.25 px of grey on each side as an
    // outline. Flat caps keep the leg ends square.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x5c, 0x64, 0x6c), 7.5, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(shackle);
    QLinearGradient steel(QPointF(0, 0), QPointF(60, 0));
    steel.setColorAt(0.0, QColor(0xf3, 0xf5, 0xf7));
    steel.setColorAt(0.5, QColor(0xb5, 0xbc, 0xc3));
    steel.setColorAt(1.0, QColor(0xe4, 0xe8, 0xec));
    p.setPen(QPen(QBrush(steel), 5, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(shackle);

    // The body is drawn after the shackle so it covers the ends of the legs.
    const QRectF body(11, 27, 38, 27);
    QLinearGradient gold(body.topLeft(), body.bottomLeft());
    gold.setColorAt(0.0, QColor(0xff, 0xe6, 0x8f));
    gold.setColorAt(0.45, kGold);
    gold.setColorAt(1.0, kGoldDark);
    p.setPen(QPen(QColor(0x9c, 0x66, 0x10), 1.1));
    p.setBrush(gold);
    p.drawRoundedRect(body, 5, 5);
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    p.drawLine(QPointF(body.left() + 4, body.top() + 2.5), QPointF(body.right() - 4, body.top() + 2.5));

    // Keyhole.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x34, 0x0c));
    p.drawEllipse(QPointF(30, 38), 3.6, 3.6);
    // The keyhole slot is a trapezoid hanging from the round hole, widening from 3.4 px to 5.2 px
    // down to y 47.5.
    p.drawPolygon(QPolygonF({QPointF(28.3, 39), QPointF(31.7, 39), QPointF(32.6, 47.5), QPointF(27.4, 47.5)}));
    return img;
}

QImage bulletTriangle()
{
    QImage img = canvas(8, 8);
    QPainter p(&img);
    prepare(p);
    p.setPen(QPen(kBlueDark, 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kBlue);
    // Right-pointing triangle with roughly 0.8 px of margin inside the 8 px square, leaving room
    // for the 0.6 px outline.
    p.drawPolygon(QPolygonF({QPointF(1.5, 0.8), QPointF(7.2, 4), QPointF(1.5, 7.2)}));
    return img;
}

QImage blank(int width, int height)
{
    // Nothing is drawn, so the result is a fully transparent image of the requested size.
    return canvas(width, height);
}

QImage statusDot()
{
    QImage img = canvas(16, 16);
    QPainter p(&img);
    prepare(p);
    // The gradient's focus at (6, 5.5) lies up and to the left of the dot's centre (8, 8),
    // matching the top-left light used elsewhere.
    QRadialGradient g(QPointF(6, 5.5), 9);
    g.setColorAt(0.0, QColor(0xd8, 0xff, 0xc4));
    g.setColorAt(0.4, QColor(0x4c, 0xd6, 0x3a));
    g.setColorAt(1.0, QColor(0x1a, 0x86, 0x1f));
    p.setPen(QPen(QColor(0x13, 0x6a, 0x18), 0.9));
    p.setBrush(g);
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(4.5, 3, 6, 3.5));
    return img;
}

QImage questionIcon()
{
    QImage img = canvas(48, 48);
    QPainter p(&img);
    prepare(p);
    groundShadow(p, QPointF(24, 44), 38, 5, 50);
    blueDisc(p, QRectF(3, 2, 42, 42));
    p.setPen(Qt::white);
    p.setFont(labelFont(30, true));
    // The text rectangle is the disc's rectangle moved down 1 px.
    p.drawText(QRectF(3, 3, 42, 42), Qt::AlignCenter, QStringLiteral("?"));
    return img;
}

QImage keyIcon()
{
    QImage img = canvas(48, 48);
    QPainter p(&img);
    prepare(p);
    // Drawn lying along x, then turned so it points to the upper right.
    p.translate(24, 24);
    p.rotate(-45);
    QPainterPath key;
    key.addEllipse(QPointF(-12, 0), 9, 9);
    key.addRect(QRectF(-4, -2.6, 24, 5.2));
    key.addRect(QRectF(12, 2, 3.5, 5));
    key.addRect(QRectF(17, 2, 3.5, 7));
    // simplified() merges the bow, shaft and two teeth into one outline, so the stroke does not
    // trace their overlaps. The hole is cut out after that, 3 px left of the bow's centre.
    key = key.simplified();
    QPainterPath hole;
    hole.addEllipse(QPointF(-15, 0), 3.2, 3.2);
    key = key.subtracted(hole);
    // This gradient is in the key's rotated coordinates and spans its 18 px height.
    QLinearGradient gold(QPointF(0, -9), QPointF(0, 9));
    gold.setColorAt(0.0, QColor(0xff, 0xe6, 0x8f));
    gold.setColorAt(0.5, kGold);
    gold.setColorAt(1.0, kGoldDark);
    p.setPen(QPen(QColor(0x9c, 0x66, 0x10), 1.1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(key);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1));
    p.drawLine(QPointF(-2, -1.2), QPointF(19, -1.2));
    return img;
}

QImage lightBulb()
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    prepare(p);
    const QPointF c(16, 12);
    // Soft yellow halo of radius 15 around the glass centre, drawn first so the glass covers its
    // middle.
    QRadialGradient halo(c, 15);
    halo.setColorAt(0.0, QColor(255, 230, 120, 120));
    halo.setColorAt(1.0, QColor(255, 230, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, 15, 15);

    // The glass starts at the neck at y 21.5, curves out to the left side of an 18 px circle,
    // follows the upper half-circle over the top, and curves back to x 20, mirrored about x 16.
    // The subpath is then closed across the neck.
    QPainterPath glass;
    glass.moveTo(12, 21.5);
    glass.cubicTo(12, 18, 7, 16, 7, 11.5);
    glass.arcTo(QRectF(7, 2.5, 18, 18), 180, -180);
    glass.cubicTo(25, 16, 20, 18, 20, 21.5);
    glass.closeSubpath();
    QRadialGradient g(QPointF(13, 8), 14);
    g.setColorAt(0.0, QColor(0xff, 0xfd, 0xe8));
    g.setColorAt(0.45, QColor(0xff, 0xdc, 0x4a));
    g.setColorAt(1.0, QColor(0xf0, 0xa2, 0x0a));
    p.setPen(QPen(QColor(0xb8, 0x7a, 0x00), 1));
    p.setBrush(g);
    p.drawPath(glass);
    // Filament.
    p.setPen(QPen(QColor(0xc0, 0x6a, 0x00), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(13.5, 20), QPointF(13.5, 14), QPointF(14.5, 12.5), QPointF(15.5, 14),
                              QPointF(16.5, 12.5), QPointF(17.5, 14), QPointF(18.5, 12.5),
                              QPointF(18.5, 20)}));

    // A screw base sits just under the neck, with two grooves and a small contact tip below it.
    const QRectF base(11.5, 21.5, 9, 6.5);
    p.setPen(QPen(QColor(0x5c, 0x64, 0x6c), 0.8));
    p.setBrush(faceGradient(base, QColor(0xe8, 0xec, 0xf0), QColor(0x80, 0x89, 0x92)));
    p.drawRoundedRect(base, 1.2, 1.2);
    p.setPen(QPen(QColor(0x6d, 0x75, 0x7d), 0.8));
    p.drawLine(QPointF(11.8, 23.7), QPointF(20.2, 23.7));
    p.drawLine(QPointF(11.8, 25.9), QPointF(20.2, 25.9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x52, 0x5a));
    p.drawRoundedRect(QRectF(13.5, 28, 5, 2.5), 1.2, 1.2);
    return img;
}

QImage progressFrame(int frame)
{
    QImage img = canvas(200, 40);
    QPainter p(&img);
    prepare(p);
    // Fixed layout: both bodies are 15 × 27 at y 5, so the line at y 31 runs just above their
    // bottom edge at y 32.
    const qreal lineY = 31;
    const QRectF leftBody(6, 5, 15, 27);
    const QRectF rightBody(177, 5, 15, 27);

    // The mains line between the two sockets.
    p.setPen(QPen(QColor(0x6d, 0x75, 0x7d), 2.4, Qt::SolidLine, Qt::RoundCap));
    // The line runs between the two bodies' centres; the adapters are painted last and hide its
    // ends.
    p.drawLine(QPointF(leftBody.center().x(), lineY), QPointF(rightBody.center().x(), lineY));
    p.setPen(QPen(QColor(0xc4, 0xcb, 0xd3), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(leftBody.center().x(), lineY - 0.6), QPointF(rightBody.center().x(), lineY - 0.6));

    // The signal: a short wave packet riding on the line, further along in each frame.
    const qreal first = 44, last = 154;
    // The packet centre moves linearly from x 44 at frame 1 to x 154 at the last frame. With 5
    // frames it steps 27.5 px: 44, 71.5, 99, 126.5, 154.
    const qreal x = first + (last - first) * (frame - 1) / (kProgressFrames - 1);
    QRadialGradient glow(QPointF(x, lineY - 4), 22);
    glow.setColorAt(0.0, QColor(0x5a, 0xa9, 0xf0, 140));
    glow.setColorAt(1.0, QColor(0x5a, 0xa9, 0xf0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(x, lineY - 4), 22, 16);
    QPainterPath packet(QPointF(x - 18, lineY));
    // Gaussian envelope with sigma 7 px under a cosine of 6 px wavelength, sampled every 0.5 px
    // over ±18 px. At the centre the peak is 9 px above the line; at dx ±18 the envelope is about
    // 0.037.
    for (qreal dx = -18; dx <= 18; dx += 0.5) {
        const qreal envelope = qExp(-(dx * dx) / (2 * 7.0 * 7.0));
        packet.lineTo(x + dx, lineY - 9 * envelope * qCos(dx / 6.0 * 2 * M_PI));
    }
    p.setBrush(Qt::NoBrush);
    // A 3.6 px white stroke under the 2 px blue one leaves a light rim that lifts the packet off
    // the glow.
    p.setPen(QPen(QColor(255, 255, 255, 200), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(packet);
    p.setPen(QPen(kBlue, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(packet);
    // Faint trail of the way already travelled.
    for (int i = 1; i <= 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1f, 0x6f, 0xd0, 150 - i * 40));
        p.drawEllipse(QPointF(x - 18 - i * 7, lineY), 1.6, 1.6);
    }

    // The adapters go last so the line seems to enter them; the sender's lamp is lit,
    // the receiver's lights up when the signal arrives.
    miniAdapter(p, leftBody, true);
    miniAdapter(p, rightBody, frame == kProgressFrames);
    return img;
}

} // namespace art
