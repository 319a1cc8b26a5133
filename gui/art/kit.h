// Small drawing vocabulary shared by every picture, so the set keeps one light, one palette, one font.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace art {

// The GUI's text font; "Arial" resolves to the same face through fontconfig.
QFont labelFont(int pixelSize, bool bold);

// Largest pixel size in [minPx, maxPx] at which text fits into width, narrowed if need be.
QFont fittedFont(const QString &text, qreal width, int minPx, int maxPx, bool bold);

// A transparent canvas and a painter set up for smooth shapes and text.
QImage canvas(int width, int height);
void prepare(QPainter &p);

// Light falls from the top left: a face is lighter there and darker at the bottom right.
QLinearGradient faceGradient(const QRectF &r, const QColor &light, const QColor &dark);

// Soft elliptical contact shadow under an object standing on the ground.
void groundShadow(QPainter &p, const QPointF &centre, qreal width, qreal height, int alpha = 70);

// Round indicator lamp: lit ones glow green, dark ones are plain grey glass.
void lamp(QPainter &p, const QPointF &centre, qreal radius, bool lit);

// Palette.
inline const QColor kOutline{0x8c, 0x96, 0xa1};
inline const QColor kBodyLight{0xff, 0xff, 0xff};
inline const QColor kBodyDark{0xdc, 0xe1, 0xe7};
inline const QColor kSideLight{0xc4, 0xcb, 0xd3};
inline const QColor kSideDark{0xa3, 0xad, 0xb8};
inline const QColor kInk{0x2b, 0x36, 0x42};
inline const QColor kInkSoft{0x5f, 0x6b, 0x78};
inline const QColor kBlue{0x1f, 0x6f, 0xd0};
inline const QColor kBlueDark{0x15, 0x4f, 0x9e};
inline const QColor kBlueLight{0x5a, 0xa9, 0xf0};
inline const QColor kWarn{0xf3, 0x8b, 0x12};
inline const QColor kGold{0xff, 0xd4, 0x5c};
inline const QColor kGoldDark{0xcf, 0x8e, 0x1e};

} // namespace art
