// The GUI's other pictures: application icon, arrows, padlocks, bullets and the waiting animation.
#pragma once

#include <QImage>

namespace art {

QImage appIcon();                 // 64 x 64
QImage pageArrow(bool right);     // 20 x 20
QImage padlock(bool closed);      // 60 x 60; closed for a private key, open for the default one
QImage bulletTriangle();          // 8 x 8
QImage blank(int width, int height);
QImage statusDot();               // 16 x 16
QImage questionIcon();            // 48 x 48
QImage keyIcon();                 // 48 x 48
QImage lightBulb();               // 32 x 32
constexpr int kProgressFrames = 5;
QImage progressFrame(int frame);  // 200 x 40; frame 1 .. kProgressFrames

} // namespace art
