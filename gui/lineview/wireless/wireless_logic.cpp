/*
 * Maps wireless settings between the device's records, the wizard's form and the block that Apply
 * sends. FromReadBlock and FromRouter turn the fixed-width texts of a read block or a router
 * record into a Form. ValidationError checks a form before anything is sent. FillBlock then writes
 * the form, with the region TargetFor picks by model, into a zeroed settings block field by field,
 * and leaves the block all zero when any text is too long.
 */
#include "wireless/wireless_logic.h"

#include "app/device_text.h"
#include "app/secrets.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstring>
#include <string.h>

namespace wls {

namespace {

// T::tr("...") reads as a wirelessWidget text, to the program and to lupdate alike.
struct T {
    Q_DECLARE_TR_FUNCTIONS(wirelessWidget)
};


bool IsHex(const QString& text, int digits)
{
    // Anchored at both ends, the pattern matches only a text made of hex digits alone; the size
    // test requires exactly digits of them, so "0123456789" passes for 10 and fails for 26.
    static const QRegularExpression hex(QStringLiteral("\\A[0-9a-fA-F]*\\z"));
    return text.size() == digits && hex.match(text).hasMatch();
}

// A text goes into its field with its terminator; `full` lets it fill the
// field without one (the 64-digit WPA key, which the receiver reads by width).
template <size_t N>
bool Put(char (&field)[N], const QString& text, bool full = false)
{
    // The size is measured in UTF-8 bytes, the form in which the text is copied; a text that is
    // too long copies nothing.
    const QByteArray bytes = text.toUtf8();
    // For a 33-byte field, 32 bytes fit, or 33 with full.
    const size_t room = full ? N : N - 1;
    if (static_cast<size_t>(bytes.size()) > room)
        return false;
    // No terminator is written here, so the rest of the field must already be zero, as FillBlock
    // makes it.
    std::memcpy(field, bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}

void FillWep(Form& form, const QString& passphrase, const QString& key, const QString& auth, const QString& length)
{
    // The device gives one WEP key, so all four entries get it and the first is selected. Anything
    // but "Automatic" reads as Shared, and anything but "64" reads as 128 bits.
    form.type = kWep;
    form.wepPassphrase = passphrase;
    for (QString& k : form.keys)
        k = key;
    form.auth = auth == QLatin1String("Automatic") ? 0 : 1;
    form.strength = length == QLatin1String("64") ? 0 : 1;
    form.selectedKey = 0;
}

}  // namespace

void Form::clear()
{
    // The secrets are wiped in place before the reset; the SSID is not treated as a secret.
    WipeSecret(passphrase);
    WipeSecret(wepPassphrase);
    for (QString& key : keys)
        WipeSecret(key);
    *this = Form{};
}

Form FromReadBlock(const WirelessReadBlock& block)
{
    Form form;
    form.ssid = DeviceText(block.ssid);
    const QString mode = DeviceText(block.basic_encryption);
    form.passphrase = DeviceText(block.wpa_passphrase);
    // An encryption text that matches none of these leaves the form unencrypted.
    if (mode == QLatin1String("WPA-PSK/WPA2-PSK"))
        form.type = kWpaWpa2;
    else if (mode == QLatin1String("WPA-PSK"))
        form.type = kWpa;
    else if (mode == QLatin1String("WPA2-PSK"))
        form.type = kWpa2;
    else if (mode == QLatin1String("WEP"))
        FillWep(form, DeviceText(block.wep_passphrase), DeviceText(block.wep_key), DeviceText(block.wep_auth_type),
                DeviceText(block.wep_key_length));
    else
        form.type = kNone;
    return form;
}

Form FromRouter(const RouterRecord& router)
{
    Form form;
    form.ssid = DeviceText(router.ssid);
    const QString mode = DeviceText(router.basic_encryption);
    if (mode == QLatin1String("WEP")) {
        FillWep(form, DeviceText(router.wep_passphrase), DeviceText(router.wep_key), DeviceText(router.wep_auth_type),
                DeviceText(router.wep_key_length));
        return form;
    }
    if (mode == QLatin1String("None")) {
        form.type = kNone;
        return form;
    }
    // Unlike the read block, any mode other than WEP and None counts as WPA-PSK/WPA2-PSK here.
    form.type = mode == QLatin1String("WPA-PSK") ? kWpa : mode == QLatin1String("WPA2-PSK") ? kWpa2 : kWpaWpa2;
    form.passphrase = DeviceText(router.wpa_passphrase);
    return form;
}

bool IsWpaPassphrase(const QString& text)
{
    // The lengths are counted in QString characters, not in bytes.
    return (text.size() >= 8 && text.size() <= 63) || IsHex(text, 64);
}

QString ValidationError(const Form& form)
{
    if (form.ssid.isEmpty())
        return T::tr("SSID cannot be blank.");
    // Types 0 to 2 are the WPA ones.
    if (form.type >= kWpaWpa2 && form.type <= kWpa && !IsWpaPassphrase(form.passphrase))
        return T::tr("(8-63 characters or 64 hex digits)");
    if (form.type == kWep) {
        // Only the selected key is checked, and key 1 when the selection is out of range. Strength
        // 0 needs the 10 digits of a 64-bit key; any other strength needs the 26 digits of a
        // 128-bit key.
        const QString& key = form.keys[form.selectedKey >= 0 && form.selectedKey < 4 ? form.selectedKey : 0];
        if (form.strength == 0 && !IsHex(key, 10))
            return T::tr("Please enter 10 hexadecimal digits (any combination of 0-9, A-F).");
        if (form.strength != 0 && !IsHex(key, 26))
            return T::tr("Please enter 26 hexadecimal digits (any combination of 0-9, A-F).");
    }
    return {};
}

const char* ModeText(int type)
{
    switch (type) {
    case kWpaWpa2: return "WPA-PSK/WPA2-PSK";
    case kWpa2: return "WPA2-PSK";
    case kWpa: return "WPA-PSK";
    // kWep, kNone and any other value have no mode text.
    default: return "";
    }
}

Target TargetFor(const char* model)
{
    // The model is read no further than the size of DeviceRecord's model field.
    const QString m = DeviceText(model, sizeof(DeviceRecord::model));
    // Two model prefixes get region "Unknown" and a 60-second wait; all other models get "US" and
    // 45 seconds.
    if (m.startsWith(QLatin1String("KLBW4100v2")) || m.startsWith(QLatin1String("KWX6100")))
        return {"Unknown", 60000};
    return {"US", 45000};
}

bool FillBlock(const Form& form, const char* ipText, const char* region, WirelessSettingsBlock* block)
{
    // Zeroing first gives each text its terminator and leaves unused fields empty: a WPA form
    // fills no WEP fields, and an open form fills only address, SSID and region.
    std::memset(block, 0, sizeof *block);
    bool ok = Put(block->address, QString::fromLatin1(ipText)) && Put(block->ssid, form.ssid) &&
              Put(block->region, QString::fromLatin1(region));
    if (form.type >= kWpaWpa2 && form.type <= kWpa) {
        // The WPA passphrase may fill its field entirely, as a 64-digit key does.
        ok = ok && Put(block->security_mode, QString::fromLatin1(ModeText(form.type))) &&
             Put(block->wpa_passphrase, form.passphrase, true);
    } else if (form.type == kWep) {
        ok = ok && Put(block->wep_auth_type, form.auth == 0 ? QStringLiteral("Auto") : QStringLiteral("Shared")) &&
             Put(block->wep_key_length, form.strength == 0 ? QStringLiteral("64") : QStringLiteral("128")) &&
             Put(block->wep_passphrase, form.wepPassphrase) && Put(block->wep_key1, form.keys[0]) &&
             Put(block->wep_key2, form.keys[1]) && Put(block->wep_key3, form.keys[2]) &&
             Put(block->wep_key4, form.keys[3]);
    }
    // If any field did not fit, the whole block is left zero, including secrets copied before that
    // field; explicit_bzero is not dropped as a dead store.
    if (!ok)
        ::explicit_bzero(block, sizeof *block);
    return ok;
}

}  // namespace wls
