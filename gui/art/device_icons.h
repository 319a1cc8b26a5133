// Map icons of the adapters: one look per model, lamp state, attachment and extra.
#pragma once

#include <QImage>
#include <QString>

namespace art {

enum class Wireless { None, Connected, NotConnected };

struct DeviceLook {
    QString category;    // model name printed on the body; "Router" and "UNKNOWN" get their own shapes
    bool ledOn = false;
    bool withPc = false; // the local adapter: a PC stands beside it (140 px wide instead of 80)
    Wireless wireless = Wireless::None;
    QString usbKind;     // word under the USB mark; empty for none
};

constexpr int kDeviceHeight = 80;
constexpr int kRemoteWidth = 80;
constexpr int kLocalWidth = 140;

QImage deviceIcon(const DeviceLook &look);

} // namespace art
