// The per-user password file "res/PASSWORD.txt": one line per device ever seen,
// "MAC MAC PASSWORD FLAG", the password the user typed (or the placeholder
// "XXXX_XXXX_XXXX_XXXX") and whether the wireless question may still be asked.
//
// The file holds device passwords: it is created 0600 and every change is
// written beside it ("res/bcPASSWORD.txt") and renamed over it, so there is no
// moment without a whole file. Lines this program does not understand (fewer
// than four fields) are kept as they are. Nothing here prints a password.
#pragma once

#include "common/pipe_records.h"

#include <QByteArray>
#include <QString>

class PasswordFile {
public:
    // dir holds the file; relative names are taken from the working directory
    // (the per-user data directory, Lineview changes into it at start).
    explicit PasswordFile(QString dir = QStringLiteral("res"));

    QString path() const;
    QString tempPath() const;

    // After a scan: fills the records' passwords from the file and appends a
    // line for each device it does not name yet. false when the file could
    // not be read or replaced (the records are filled as far as it was read).
    bool recordNewDevices(int count, DeviceRecord* devices) const;

    // false only when the file names the device with flag "FALSE".
    bool needsWirelessConfig(const QByteArray& macText) const;

    // 1 and the password field when a line names the device, else 0.
    int getPassword(const QByteArray& macText, QByteArray* password) const;

    // Replace field 3 (the password) or field 4 (the flag) of the device's
    // line; a MAC the file does not name rewrites it unchanged.
    bool setPassword(const QByteArray& macText, const QByteArray& password) const;
    bool setWirelessFlag(const QByteArray& macText, const QByteArray& flag) const;

    // Test seam: called after the temporary file is complete, before it is
    // renamed over the old one.
    static void setBeforeRenameHook(void (*hook)());

private:
    bool replaceField(const QByteArray& macText, int field, const QByteArray& value) const;
    QString dir_;
};

// Writes data to path through the 0600 file tempPath, renamed over path. On
// failure returns false, leaves path as it was and puts the reason in error.
bool WritePrivateFile(const QString& path, const QString& tempPath, const QByteArray& data, QString* error);

// The MAC text of a record as the file keys it (bounded by its field).
QByteArray MacTextOf(const DeviceRecord& record);

// The product's names for the operations, on the file in the working directory
// and the shared device table.
void vRecordNewDevices();
bool bCheckDeviceNeedCFG(int deviceIndex);
int iGetParaFromPWDtxt(const QByteArray& macText, QByteArray* password);
bool iSetParaFromPWDtxt(const QByteArray& macText, const QByteArray& password);
bool vSetWirelessConfig(const QByteArray& macText, const QByteArray& flag);
// For a record's MAC field, read only up to the field's size.
bool vSetWirelessConfig(const char (&macText)[20], const char* flag);
