// Handlers of the device settings and key commands: rename, network key, QoS,
// LED (by message and by parameter block), factory reset and the device key.
// Each looks the device up in the last scan's table through the engine.
//
// Passwords and keys stay in buffers of the handler's own and are wiped before
// it returns; nothing here prints or logs them.
#include "handlers.h"

#include "common/keys.h"
#include "backend/engine/set_key.h"
#include "backend/engine/settings.h"
#include "backend/scan.h"
#include "backend/wireless/extender.h"
#include "common/text_rules.h"

#include <openssl/crypto.h>

#include <cstring>
#include <optional>
#include <string_view>

namespace {

// The few models that take LED, reset and QoS notices over the extender
// protocol need its commands; installed before the first operation that may use them.
void InstallExtenderCommandsOnce()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    engine::InstallExtenderCommands({extender::SendFactoryReset, extender::SendLedCommand, extender::SendQosNotice});
}

// A derived key that wipes itself, and the copy it was handed.
class KeyHolder {
public:
    explicit KeyHolder(std::optional<Key16> key)
    {
        if (key) {
            key_ = *key;
            valid_ = true;
            OPENSSL_cleanse(key->data(), key->size());
        }
    }
    ~KeyHolder() { OPENSSL_cleanse(key_.data(), key_.size()); }
    KeyHolder(const KeyHolder&) = delete;
    KeyHolder& operator=(const KeyHolder&) = delete;

    bool valid() const { return valid_; }
    const uint8_t* data() const { return key_.data(); }

private:
    Key16 key_ {};
    bool valid_ = false;
};

// Where a key may go: a local install only to the local adapter of the last
// scan (the message always reaches that adapter, whatever MAC was named), a
// remote one only to a device of that scan other than it.
bool KeyTargetKnown(bool remote, const uint8_t mac[6])
{
    const DeviceTable& table = scan::LastDeviceTable();
    if (table.count == 0 || table.devices[0].location != 0)
        return false;
    const bool isLocal = std::memcmp(table.devices[0].mac, mac, 6) == 0;
    if (!remote)
        return isLocal;
    return !isLocal && scan::FindScannedDevice(mac) != nullptr;
}

}  // namespace

uint32_t HandleSetDeviceName(const pipe_command& request, std::span<uint8_t>)
{
    InstallExtenderCommandsOnce();
    static_assert(sizeof request.device_name == 12);
    // The 12 bytes as they came: a 12-character name has no terminator.
    uint8_t name[12];
    std::memcpy(name, request.device_name, sizeof name);
    return StatusOf(engine::SetDeviceName(scan::LastDeviceList(), request.mac, name));
}

uint32_t HandleSetNetworkKey(const pipe_command& request, std::span<uint8_t>)
{
    // The rule the password check applies: a key from any other text would
    // split the network from every tool that refuses it.
    if (textrules::NetworkPasswordProblem(FieldText(request.network_password)) != textrules::PasswordProblem::None)
        return PIPE_STATUS_FAILED;
    if (!KeyTargetKnown(request.remote != 0, request.mac))
        return PIPE_STATUS_FAILED;
    const KeyHolder nmk(DeriveNetworkKey(FieldText(request.network_password)));
    const KeyHolder dak(DeriveDeviceKey(FieldText(request.device_password)));
    if (!nmk.valid() || !dak.valid())
        return PIPE_STATUS_FAILED;   // no hash available: nothing is sent rather than a wrong key
    return StatusOf(engine::SetNetworkKey(request.remote != 0, request.mac, nmk.data(), dak.data()));
}

uint32_t HandleSetQos(const pipe_command& request, std::span<uint8_t>)
{
    InstallExtenderCommandsOnce();
    // Without a scan there is no device to write to: nothing stored is no success.
    if (scan::LastDeviceTable().count == 0)
        return PIPE_STATUS_FAILED;
    return StatusOf(engine::SetPriorities(scan::LastDeviceList(), request.qos));
}

uint32_t HandleSetLed(const pipe_command& request, std::span<uint8_t>)
{
    InstallExtenderCommandsOnce();
    return StatusOf(engine::SetLedNow(scan::LastDeviceList(), request.mac, request.led));
}

uint32_t HandleFactoryReset(const pipe_command& request, std::span<uint8_t>)
{
    InstallExtenderCommandsOnce();
    return StatusOf(engine::FactoryReset(scan::LastDeviceList(), request.mac));
}

uint32_t HandleLedByParameters(const pipe_command& request, std::span<uint8_t>)
{
    InstallExtenderCommandsOnce();
    return StatusOf(engine::StoreLedSetting(scan::LastDeviceList(), request.mac, request.led != 0,
                                          request.chip_class));
}

uint32_t HandleSetDeviceKey(const pipe_command& request, std::span<uint8_t>)
{
    if (!KeyTargetKnown(true, request.mac))
        return PIPE_STATUS_FAILED;
    const KeyHolder dak(DeriveDeviceKey(FieldText(request.device_password)));
    if (!dak.valid())
        return PIPE_STATUS_FAILED;
    return StatusOf(engine::SetNetworkKey(true, request.mac, request.nmk, dak.data()));
}
