#include "handlers.h"
#include "handlers_add.h"

#include "common/keys.h"
#include "backend/link_status.h"
#include "backend/scan.h"
#include "backend/wireless/wep_keys.h"

#include <array>
#include <cstdlib>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The highest defined code; the table between 25 and 40 (and 45 and 50) stays empty.
constexpr uint32_t MAX_CODE = PIPE_CMD_LOCAL_ADAPTERS;

// Writes text with its terminating zero into a reply field of the given width.
void PutText(std::span<uint8_t> reply, size_t offset, size_t width, std::string_view text)
{
    if (text.size() >= width || offset + width > reply.size())
        return;   // never happens for the generators' fixed lengths
    std::memcpy(reply.data() + offset, text.data(), text.size());
    reply[offset + text.size()] = 0;
}

std::array<Handler, MAX_CODE + 1> DefaultTable()
{
    std::array<Handler, MAX_CODE + 1> table {};
    table[PIPE_CMD_SCAN] = HandleScan;
    table[PIPE_CMD_FIND_ROUTER] = HandleFindRouter;
    table[PIPE_CMD_GET_SHARED_FOLDERS] = HandleSharedFolders;
    table[PIPE_CMD_GET_WIRELESS] = HandleGetWireless;
    table[PIPE_CMD_GET_USB_TYPES] = HandleUsbTypes;
    table[PIPE_CMD_SET_DEVICE_NAME] = HandleSetDeviceName;
    table[PIPE_CMD_SET_NETWORK_KEY] = HandleSetNetworkKey;
    table[PIPE_CMD_SET_QOS] = HandleSetQos;
    table[PIPE_CMD_SET_LED] = HandleSetLed;
    table[PIPE_CMD_SET_WIRELESS_OPEN] = HandleWirelessOpen;
    table[PIPE_CMD_SET_WIRELESS_WEP] = HandleWirelessWep;
    table[PIPE_CMD_SET_WIRELESS_WPA] = HandleWirelessWpa;
    table[PIPE_CMD_FACTORY_RESET] = HandleFactoryReset;
    table[PIPE_CMD_RELOAD_EXTENDER] = HandleReloadExtender;
    table[PIPE_CMD_SET_LED_BY_PARAMETERS] = HandleLedByParameters;
    table[PIPE_CMD_CHECK_PASSWORD] = HandleCheckPassword;
    table[PIPE_CMD_SET_DEVICE_KEY] = HandleSetDeviceKey;
    table[PIPE_CMD_MAKE_WEP64_KEYS] = HandleMakeWep64;
    table[PIPE_CMD_MAKE_WEP128_KEY] = HandleMakeWep128;
    table[PIPE_CMD_LINK_STATUS] = HandleLinkStatus;
    table[PIPE_CMD_MOVE_KEY] = HandleMoveKey;
    table[PIPE_CMD_JOIN_ADAPTER] = HandleJoinAdapter;
    table[PIPE_CMD_PUSH_BUTTON] = HandlePushButton;
    table[PIPE_CMD_ADD_WATCH] = HandleAddWatch;
    table[PIPE_CMD_ADD_CANCEL] = HandleAddCancel;
    table[PIPE_CMD_LOCAL_ADAPTERS] = HandleLocalAdapters;
    return table;
}

// Used only from the main thread, like everything the handlers reach.
std::array<Handler, MAX_CODE + 1>& Table()
{
    static std::array<Handler, MAX_CODE + 1> table = DefaultTable();
    return table;
}

}  // namespace

int EnvMs(const char* name, int fallback, int max)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return fallback;
    char* end = nullptr;
    const long ms = std::strtol(value, &end, 10);
    if (*end != '\0' || ms < 0 || ms > max)
        return fallback;
    return static_cast<int>(ms);
}

Handler HandlerFor(uint32_t code)
{
    if (code > MAX_CODE || !PipeCommandDefined(code))
        return nullptr;
    return Table()[code];
}

bool InstallHandler(uint32_t code, Handler handler)
{
    if (code > MAX_CODE || !PipeCommandDefined(code) || handler == nullptr)
        return false;
    Table()[code] = handler;
    return true;
}

uint32_t HandleScan(const pipe_command&, std::span<uint8_t> reply)
{
    // The count carries the outcome; the status is always a success.
    DeviceTable table;
    scan::ScanDevices(&table);
    if (reply.size() >= offsetof(PipeReplyScan, table) + sizeof table)
        std::memcpy(reply.data() + offsetof(PipeReplyScan, table), &table, sizeof table);
    return PIPE_STATUS_OK;
}

uint32_t HandleLinkStatus(const pipe_command&, std::span<uint8_t> reply)
{
    // A failure still carries the table: its reason tells the client why.
    LinkStatusTable table;
    const bool ok = ReadLinkStatus(table);
    if (reply.size() >= offsetof(PipeReplyLinkStatus, table) + sizeof table)
        std::memcpy(reply.data() + offsetof(PipeReplyLinkStatus, table), &table, sizeof table);
    return ok ? PIPE_STATUS_OK : PIPE_STATUS_FAILED;
}

uint32_t HandleLocalAdapters(const pipe_command&, std::span<uint8_t> reply)
{
    // Before any scan the table says so (reason) rather than listing nothing.
    LocalAdapterTable table;
    const bool ok = scan::ReadLocalAdapters(table);
    if (reply.size() >= offsetof(PipeReplyLocalAdapters, table) + sizeof table)
        std::memcpy(reply.data() + offsetof(PipeReplyLocalAdapters, table), &table, sizeof table);
    return ok ? PIPE_STATUS_OK : PIPE_STATUS_FAILED;
}

uint32_t HandleCheckPassword(const pipe_command& request, std::span<uint8_t>)
{
    // A request always carries a text (possibly empty, which is too short).
    const std::string password(FieldText(request.network_password));
    return StatusOf(CheckPassword(password.c_str()));
}

uint32_t HandleMakeWep64(const pipe_command& request, std::span<uint8_t> reply)
{
    const auto keys = MakeWep64Keys(FieldText(request.wep_passphrase));
    constexpr size_t width = sizeof PipeReplyWep64::keys[0];
    for (size_t k = 0; k < keys.size(); ++k)
        PutText(reply, offsetof(PipeReplyWep64, keys) + k * width, width, keys[k]);
    return PIPE_STATUS_OK;
}

uint32_t HandleMakeWep128(const pipe_command& request, std::span<uint8_t> reply)
{
    const auto key = MakeWep128Key(FieldText(request.wep_passphrase));
    if (!key)
        return PIPE_STATUS_FAILED;   // no MD5 in this libcrypto: no key rather than a wrong one
    PutText(reply, offsetof(PipeReplyWep128, key), sizeof PipeReplyWep128::key, *key);
    return PIPE_STATUS_OK;
}
