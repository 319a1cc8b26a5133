// The device list for support, "DeviceList.txt": one header line and one line
// per device of the last scan in fixed-width, left-aligned columns. It is meant
// to be sent to support, so it never holds a device password: the password
// column says whether one is stored.
#pragma once

#include "common/pipe_records.h"

#include <QByteArray>
#include <QString>

// The file's text for a device table (row 0 the local device).
QByteArray DeviceListText(int count, const DeviceRecord* devices, const uint8_t defaultNmk[16]);

struct DeviceListResult {
    bool ok = false;
    QString text;   // the absolute path written, or why nothing was written
};

// Writes "DeviceList.txt" (mode 0600, through a file beside it renamed over it)
// into the working directory from the shared device table. Refused while a
// refresh runs: the worker is then rewriting the table.
DeviceListResult WriteDeviceList();
