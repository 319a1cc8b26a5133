/*
 * Draws device icons into QImages: either a powerline adapter or a router, optionally with a
 * desktop PC and cable on the left, plus wireless and USB badges in a right-hand column.
 * deviceIcon is the single entry point; it picks the device painter, shifts it 60 px right when a
 * PC is shown, and then draws the badges in the same shifted frame. Each helper paints
 * back-to-front, so later calls cover earlier ones, and most set pen and brush themselves before
 * each shape instead of relying on painter state. Canvas, gradients, fonts, lamps and colours come
 * from kit.h.
 */
#include "device_icons.h"

#include "kit.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegularExpression>

namespace art {
namespace {

// Every device is drawn in an 80 x 80 cell: the device on the left, a column on the right for the
// wireless waves (top) and the USB mark (bottom), so badges never hide the model name.
const QRectF kBody(14, 6, 34, 63);
// The side face is kBody shifted by this much, so it shows as a 5 px strip at the right (x
// 48..53).
constexpr qreal kDepth = 5; // visible thickness of the side face
// x 31 is kBody's horizontal centre (14 + 34 / 2), so the lamp sits centred near the top.
const QPointF kLed(31, 14);

// Drawn before the side face, which covers each pin's root: a pin spans x 46..57, so about 4 px
// shows past the side face's edge at 53.
void plugPins(QPainter &p)
{
    // The mains pins stick out of the back; only their tips show beside the side face.
    for (qreal y : {27.0, 43.0}) {
        const QRectF pin(kBody.right() - 2, y, 11, 4);
        QLinearGradient g(pin.topLeft(), pin.bottomLeft());
        g.setColorAt(0.0, QColor(0xf1, 0xf3, 0xf5));
        g.setColorAt(0.5, QColor(0xb4, 0xba, 0xc0));
        g.setColorAt(1.0, QColor(0x7b, 0x83, 0x8b));
        p.setPen(QPen(QColor(0x6d, 0x75, 0x7d), 0.6));
        p.setBrush(g);
        p.drawRoundedRect(pin, 1.8, 1.8);
    }
}

void adapterShell(QPainter &p)
{
    // Shadow first and pins second, so the body painted after them covers both.
    groundShadow(p, QPointF(kBody.center().x() + 3, kBody.bottom() + 3), 48, 9);
    plugPins(p);

    // Side face, seen because the adapter is turned slightly to the left.
    const QRectF side = kBody.translated(kDepth, 1.5);
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(faceGradient(side, kSideLight, kSideDark));
    p.drawRoundedRect(side, 7, 7);

    QLinearGradient front(kBody.topLeft(), kBody.bottomRight());
    front.setColorAt(0.0, kBodyLight);
    front.setColorAt(0.55, QColor(0xf2, 0xf4, 0xf7));
    front.setColorAt(1.0, kBodyDark);
    p.setPen(QPen(kOutline, 0.9));
    p.setBrush(front);
    // The front is drawn last, over the side face, which then only shows where it sticks out to
    // the right and below.
    p.drawRoundedRect(kBody, 7, 7);

    // A thin gloss along the upper left edge reads as a moulded plastic rim.
    p.setPen(QPen(QColor(255, 255, 255, 220), 1.0));
    p.setBrush(Qt::NoBrush);
    // The 1.2 px inset with radius 6 instead of 7 keeps the gloss parallel to the outline's
    // corners.
    p.drawRoundedRect(kBody.adjusted(1.2, 1.2, -1.2, -1.2), 6, 6);
}

// Contact holes sit at ±0.42 r with radius 0.17 r; for r = 9.5 that is about ±4.0 px and 1.6 px.
void passThroughSocket(QPainter &p, const QPointF &c, qreal r)
{
    QLinearGradient well(c - QPointF(r, r), c + QPointF(r, r));
    well.setColorAt(0.0, QColor(0xc9, 0xcf, 0xd6)); // recessed: dark where the rim shades it
    well.setColorAt(1.0, QColor(0xf7, 0xf8, 0xfa));
    p.setPen(QPen(QColor(0xa2, 0xab, 0xb5), 0.9));
    p.setBrush(well);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x52, 0x5a));
    p.drawEllipse(c + QPointF(-r * 0.42, 0), r * 0.17, r * 0.17);
    p.drawEllipse(c + QPointF(r * 0.42, 0), r * 0.17, r * 0.17);
}

// A category such as "KLB6100" splits into "KLB" above and "6100" below; the two boxes meet at y
// 30.
void modelLabel(QPainter &p, const QString &category)
{
    const qreal width = kBody.width() - 4;
    const qreal cx = kBody.center().x();
    // An unknown device gets only a large question mark, with no split.
    if (category == QLatin1String("UNKNOWN")) {
        p.setFont(labelFont(20, true));
        p.setPen(kInkSoft);
        p.drawText(QRectF(cx - width / 2, 19, width, 24), Qt::AlignCenter, QStringLiteral("?"));
        return;
    }
    // Letters above, number below: two short lines stay legible where one long line would not.
    static const QRegularExpression split(QStringLiteral("^([A-Za-z]+)(.*)$"));
    const auto m = split.match(category);
    QString family = m.hasMatch() ? m.captured(1) : QString();
    QString number = m.hasMatch() ? m.captured(2) : category;
    // With no trailing part (letters only, e.g. "ABC"), the swap moves the text into the lower,
    // larger line; a category starting with a digit never matches and also lands there whole.
    if (number.isEmpty())
        std::swap(family, number);
    p.setPen(kInkSoft);
    p.setFont(fittedFont(family, width, 6, 8, true));
    p.drawText(QRectF(cx - width / 2, 21, width, 9), Qt::AlignHCenter | Qt::AlignBottom, family);
    p.setPen(kInk);
    p.setFont(fittedFont(number, width, 7, 10, true));
    p.drawText(QRectF(cx - width / 2, 30, width, 11), Qt::AlignHCenter | Qt::AlignTop, number);
}

void adapter(QPainter &p, const DeviceLook &look)
{
    adapterShell(p);
    lamp(p, kLed, 2.6, look.ledOn);
    modelLabel(p, look.category);
    // The socket spans y 45.5..64.5, below the label and inside the body, which ends at 69.
    passThroughSocket(p, QPointF(kBody.center().x(), 55), 9.5);
}

void router(QPainter &p, const DeviceLook &look)
{
    // The front spans x 5..49; the top and side faces extend 6 px up and right from it, reaching y
    // 30 and x 55.
    const QRectF front(5, 36, 44, 22);
    const qreal d = 6; // depth of the box towards the back right

    groundShadow(p, QPointF(front.center().x() + 4, front.bottom() + 2), 62, 9);

    // Antennas stand behind the box.
    p.setBrush(Qt::NoBrush);
    // The antennas are drawn first so the box covers their bases; each gets a dark thick stroke,
    // then a thin lighter one offset 0.8 px left as a highlight.
    for (const auto &[base, tip] : {std::pair{QPointF(14, 34), QPointF(11, 7)},
                                    std::pair{QPointF(44, 31), QPointF(48, 5)}}) {
        p.setPen(QPen(QColor(0x3f, 0x46, 0x4e), 3.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(base, tip);
        p.setPen(QPen(QColor(0x7c, 0x86, 0x90), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(base + QPointF(-0.8, 0), tip + QPointF(-0.8, 0.5));
    }

    const QPolygonF top({front.topLeft(), front.topRight(), front.topRight() + QPointF(d, -d),
                         front.topLeft() + QPointF(d, -d)});
    const QPolygonF side({front.topRight(), front.topRight() + QPointF(d, -d),
                          front.bottomRight() + QPointF(d, -d), front.bottomRight()});
    p.setPen(QPen(kOutline, 0.9));
    p.setBrush(QColor(0xf4, 0xf6, 0xf8));
    p.drawPolygon(top);
    p.setBrush(faceGradient(side.boundingRect(), kSideLight, kSideDark));
    p.drawPolygon(side);
    p.setBrush(faceGradient(front, kBodyLight, kBodyDark));
    p.drawRoundedRect(front, 2, 2);

    // The power lamp sits at (11, 47), left of the label, which starts at x 16.
    lamp(p, QPointF(front.left() + 6, front.center().y()), 2.4, look.ledOn);
    // Port lamps along the front, dark: only the power lamp tells the state.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xa7, 0xb0, 0xb9));
    // Four port dots at x 19, 23.5, 28 and 32.5, 4.5 px above the bottom edge.
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(front.left() + 14 + i * 4.5, front.bottom() - 4.5), 1.1, 1.1);
    p.setPen(kInk);
    p.setFont(labelFont(8, true));
    p.drawText(QRectF(front.left() + 11, front.top() + 2, front.width() - 12, 10),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Router"));
}

// Saves and restores the painter, so the caller's pen and brush survive.
void wifiWaves(QPainter &p, const QPointF &base, const QColor &colour)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    for (qreal r : {5.0, 9.5, 14.0}) {
        // A white halo keeps the arcs readable on top of anything.
        for (const auto &[c, w] : {std::pair{QColor(255, 255, 255, 200), 4.4}, std::pair{colour, 2.3}}) {
            p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap));
            // Qt arc angles are in sixteenths of a degree: a 90° span starting at 45° gives an
            // upward-opening quarter arc for each radius 5, 9.5 and 14.
            p.drawArc(QRectF(base.x() - r, base.y() - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
        }
    }
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
    p.setBrush(colour);
    p.drawEllipse(base, 2.2, 2.2);
    p.restore();
}

// The triangle's height is 0.88 × size; for size 13 at (72.5, 10) its base runs from x 66 to 79 at
// y ≈ 21.4.
void warningMark(QPainter &p, const QPointF &apex, qreal size)
{
    const qreal h = size * 0.88;
    QPainterPath tri;
    tri.moveTo(apex);
    tri.lineTo(apex + QPointF(size / 2, h));
    tri.lineTo(apex + QPointF(-size / 2, h));
    tri.closeSubpath();
    p.save();
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The wide white stroke is painted first; the filled triangle with its thin outline then
    // covers its inner half, leaving a white halo outside.
    p.drawPath(tri);
    QLinearGradient g(apex, apex + QPointF(0, h));
    g.setColorAt(0.0, QColor(0xff, 0xb0, 0x3a));
    g.setColorAt(1.0, kWarn);
    p.setPen(QPen(QColor(0xc0, 0x62, 0x00), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(tri);
    p.setPen(Qt::white);
    p.setFont(labelFont(qRound(size * 0.72), true));
    p.drawText(QRectF(apex.x() - size / 2, apex.y() + h * 0.22, size, h * 0.8), Qt::AlignCenter,
               QStringLiteral("!"));
    p.restore();
}

// The USB trident: stem with an arrow, a round branch on the left and a square one on the right.
void usbMark(QPainter &p, const QPointF &c, qreal s, const QColor &colour)
{
    p.save();
    p.translate(c);
    // The mark is designed on a 20-unit grid; s = 17 scales it by 0.85, and the pen width scales
    // with it.
    p.scale(s / 20.0, s / 20.0);
    const QPen pen(colour, 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0, 7), QPointF(0, -6));
    QPainterPath left;
    left.moveTo(0, 3);
    left.lineTo(-5.5, -1);
    left.lineTo(-5.5, -3.5);
    p.drawPath(left);
    QPainterPath right;
    right.moveTo(0, 5);
    right.lineTo(5.5, 1);
    right.lineTo(5.5, -1.5);
    p.drawPath(right);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({QPointF(0, -10), QPointF(3.2, -5.5), QPointF(-3.2, -5.5)}));
    p.drawEllipse(QPointF(0, 8), 2.6, 2.6);
    p.drawEllipse(QPointF(-5.5, -4.5), 2.1, 2.1);
    p.drawRect(QRectF(3.6, -4.2, 3.8, 3.8));
    p.restore();
}

void usbBadge(QPainter &p, const QString &kind)
{
    const QColor halo(255, 255, 255, 210);
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    // The white disc behind the mark keeps it readable over whatever is drawn beneath it.
    p.drawEllipse(QPointF(67, 50), 9.5, 9.5);
    usbMark(p, QPointF(67, 50), 17, kBlueDark);

    const QFont f = fittedFont(kind, 36, 7, 9, true);
    const qreal w = QFontMetricsF(f).horizontalAdvance(kind) + 6;
    // The pill is centred under the mark at x 67 unless its right edge would pass 79.5: w = 20
    // gives x 57 (centred), w = 30 gives x 49.5 (right edge at 79.5); the switch happens above w =
    // 25.
    const QRectF pill(std::min(79.5 - w, 67 - w / 2), 62, w, 12);
    p.setPen(QPen(kBlueDark, 0.8));
    p.setBrush(faceGradient(pill, kBlueLight, kBlue));
    p.drawRoundedRect(pill, 4, 4);
    p.setPen(Qt::white);
    p.setFont(f);
    p.drawText(pill, Qt::AlignCenter, kind);
}

// Desktop PC standing left of the adapter: a monitor and a tower, in a 60 px wide strip.
void desktopPc(QPainter &p)
{
    // Painted back to front: shadow, tower, monitor stand, bezel, screen, then glare. The tower at
    // x 41..56 sits just right of the bezel, which ends at 40.
    groundShadow(p, QPointF(30, 66), 60, 8);

    // Tower.
    const QRectF tower(41, 20, 15, 44);
    p.setPen(QPen(QColor(0x4a, 0x52, 0x5b), 0.9));
    p.setBrush(faceGradient(tower, QColor(0x8e, 0x98, 0xa3), QColor(0x4f, 0x58, 0x62)));
    p.drawRoundedRect(tower, 2.5, 2.5);
    p.setPen(QPen(QColor(0x2f, 0x36, 0x3d), 1.2));
    p.drawLine(QPointF(tower.left() + 3, 27), QPointF(tower.right() - 3, 27));
    p.drawLine(QPointF(tower.left() + 3, 31), QPointF(tower.right() - 3, 31));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8a, 0xe8, 0x6e));
    p.drawEllipse(QPointF(tower.center().x(), 56), 1.2, 1.2);

    // Monitor on its stand.
    const QRectF bezel(2, 12, 38, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9a, 0xa3, 0xad));
    p.drawPolygon(QPolygonF({QPointF(18, 42), QPointF(24, 42), QPointF(25.5, 52), QPointF(16.5, 52)}));
    p.setPen(QPen(QColor(0x7b, 0x85, 0x8f), 0.8));
    p.setBrush(faceGradient(QRectF(8, 51, 26, 5), QColor(0xd4, 0xd9, 0xdf), QColor(0x98, 0xa1, 0xab)));
    p.drawRoundedRect(QRectF(8, 51, 26, 5), 2.5, 2.5);
    p.setPen(QPen(QColor(0x22, 0x28, 0x2e), 0.9));
    p.setBrush(faceGradient(bezel, QColor(0x55, 0x5f, 0x69), QColor(0x2a, 0x31, 0x38)));
    p.drawRoundedRect(bezel, 3, 3);
    // The bottom inset is larger than the others, which leaves a thicker bezel chin under the
    // screen.
    const QRectF screen = bezel.adjusted(2.5, 2.5, -2.5, -4.5);
    QLinearGradient sky(screen.topLeft(), screen.bottomRight());
    sky.setColorAt(0.0, QColor(0x8c, 0xc8, 0xff));
    sky.setColorAt(1.0, QColor(0x1d, 0x5d, 0xb8));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(screen);
    // Glare across the upper left of the glass.
    p.setBrush(QColor(255, 255, 255, 45));
    p.drawPolygon(QPolygonF({screen.topLeft(), screen.topLeft() + QPointF(screen.width() * 0.55, 0),
                             screen.topLeft() + QPointF(0, screen.height() * 0.8)}));
}

void networkCable(QPainter &p, const QPointF &from, const QPointF &to)
{
    QPainterPath path(from);
    // Both control points lie below the line, so the cable sags and then enters the jack from
    // lower left.
    path.cubicTo(from + QPointF(2, 14), to + QPointF(-10, 10), to);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x14, 0x4a, 0x8a), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(QColor(0x3d, 0x94, 0xe6), 1.8, Qt::SolidLine, Qt::RoundCap));
    // A wide dark stroke under a narrow light one gives a two-tone cable.
    p.drawPath(path);
    // The plug at the adapter's side.
    p.setPen(QPen(QColor(0x6d, 0x75, 0x7d), 0.6));
    p.setBrush(QColor(0xe6, 0xea, 0xee));
    // The plug square reaches 1 px past `to`, so it overlaps the device edge the cable connects
    // to.
    p.drawRoundedRect(QRectF(to.x() - 4, to.y() - 2.5, 5, 5), 1, 1);
}

} // namespace

// Only the exact category "Router" selects the router drawing; every other category, including
// "UNKNOWN", draws an adapter.
QImage deviceIcon(const DeviceLook &look)
{
    QImage img = canvas(look.withPc ? kLocalWidth : kRemoteWidth, kDeviceHeight);
    QPainter p(&img);
    prepare(p);
    const bool isRouter = look.category == QLatin1String("Router");
    if (look.withPc) {
        desktopPc(p);
        // The jack is computed in unshifted canvas coordinates: x 66 is just inside the router
        // front's left edge (5 + 60 + 1), and x 74.5 is half a pixel into the adapter body (14 +
        // 60 + 0.5).
        const QPointF jack = isRouter ? QPointF(60 + 6, 55) : QPointF(60 + kBody.left() + 0.5, 60);
        p.save();
        p.translate(60, 0);
        if (isRouter)
            router(p, look);
        else
            adapter(p, look);
        p.restore();
        // The cable is drawn after restore, in canvas coordinates, and after the device so it lies
        // on top of the device's edge.
        networkCable(p, QPointF(50, 63), jack);
        // This shift stays in effect, so the badge coordinates below (waves at 66, USB at 67) land
        // in the column to the right of the shifted device as well.
        p.translate(60, 0);
    } else if (isRouter) {
        router(p, look);
    } else {
        adapter(p, look);
    }

    switch (look.wireless) {
    case Wireless::None:
        break;
    case Wireless::Connected:
        wifiWaves(p, QPointF(66, 20), kBlue);
        break;
    case Wireless::NotConnected:
        // The grey waves move 2 px left to leave room for the warning triangle on their right.
        wifiWaves(p, QPointF(64, 20), QColor(0x9a, 0xa3, 0xad));
        warningMark(p, QPointF(72.5, 10), 13);
        break;
    }
    if (!look.usbKind.isEmpty())
        usbBadge(p, look.usbKind);
    return img;
}

} // namespace art
