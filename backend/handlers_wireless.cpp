// Handlers of the router and extender commands: router search, the reads by
// address, the wireless writes and the reload.
#include "handlers.h"

#include "backend/engine/settings.h"
#include "backend/scan.h"
#include "backend/wireless/flows.h"
#include "backend/wireless/soap_transport.h"
#include "common/text_rules.h"

#include <cstddef>
#include <cstring>
#include <string_view>
#include <chrono>
#include <thread>

namespace {

template <typename Payload>
bool Fits(std::span<uint8_t> reply, size_t offset)
{
    return reply.size() >= offset + sizeof(Payload);
}

// PLEXARD_WIRELESS_PAUSE_MS shortens the pause before the reload (tests).
int ReloadPauseMs() { return EnvMs("PLEXARD_WIRELESS_PAUSE_MS", flows::kReloadPauseMs, flows::kReloadPauseMs); }

// The mark needs the device table of the last scan, which only the backend
// holds; the pause may be shortened for tests.
void InstallFlowHooksOnce()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    flows::Hooks hooks;
    hooks.mark = [](const char* macText) {
        return engine::MarkWirelessConfigured(scan::LastDeviceList(), macText);
    };
    if (const int pause = ReloadPauseMs(); pause != flows::kReloadPauseMs)
        hooks.pause = [pause](int) { std::this_thread::sleep_for(std::chrono::milliseconds(pause)); };
    flows::SetHooks(std::move(hooks));
}

// A client waits 60 s for a reply; a command's SOAP exchanges (up to five in a
// router search, each allowed 30 s) share 45 s, one and a half times the limit
// of one, which stays well inside it and leaves room for a write's pause and
// reload.
void StartSoapBudget()
{
    const auto budget = std::chrono::milliseconds(SoapTransport().total_timeout_ms * 3 / 2);
    SoapTransport().deadline = std::chrono::steady_clock::now() + budget;
}

uint32_t Write(flows::WirelessWrite kind, const pipe_command& request)
{
    InstallFlowHooksOnce();
    StartSoapBudget();
    return StatusOf(flows::RunWirelessWrite(kind, FieldText(request.mac_text), request.wireless));
}

}  // namespace

uint32_t HandleFindRouter(const pipe_command&, std::span<uint8_t> reply)
{
    StartSoapBudget();
    const uint32_t count = flows::FindRouter();
    if (count == 0)
        return PIPE_STATUS_FAILED;
    if (reply.size() >= sizeof(PipeReplyRouter)) {
        std::memcpy(reply.data() + offsetof(PipeReplyRouter, count), &count, sizeof count);
        std::memcpy(reply.data() + offsetof(PipeReplyRouter, router), &flows::LastRouterRecord(),
                    sizeof(RouterRecord));
    }
    return PIPE_STATUS_OK;
}

uint32_t HandleSharedFolders(const pipe_command& request, std::span<uint8_t> reply)
{
    StartSoapBudget();
    if (!Fits<SharedFolderTable>(reply, offsetof(PipeReplySharedFolders, table)))
        return PIPE_STATUS_FAILED;
    // Built aside and copied whole: the reply buffer has no alignment promise.
    static SharedFolderTable table;
    std::memset(&table, 0, sizeof table);
    const int result = flows::ReadSharedFolders(FieldText(request.host), &table);
    if (result == 1)
        std::memcpy(reply.data() + offsetof(PipeReplySharedFolders, table), &table, sizeof table);
    return StatusOf(result);
}

uint32_t HandleGetWireless(const pipe_command& request, std::span<uint8_t> reply)
{
    StartSoapBudget();
    WirelessReadBlock block;
    // A device that did not answer is a failed read, not a block of blank settings.
    const int result = flows::ReadWireless(FieldText(request.host), &block);
    if (result == 1 && Fits<WirelessReadBlock>(reply, offsetof(PipeReplyWireless, block)))
        std::memcpy(reply.data() + offsetof(PipeReplyWireless, block), &block, sizeof block);
    return StatusOf(result);
}

uint32_t HandleUsbTypes(const pipe_command& request, std::span<uint8_t> reply)
{
    StartSoapBudget();
    char text[USB_TYPES_TEXT_SIZE] = {};
    const int result = flows::ReadUsbTypes(FieldText(request.host), text);
    if (result == 1 && reply.size() >= sizeof(PipeReplyUsbTypes))
        std::memcpy(reply.data() + offsetof(PipeReplyUsbTypes, text), text, sizeof text);
    return StatusOf(result);
}

uint32_t HandleWirelessOpen(const pipe_command& request, std::span<uint8_t>)
{
    return Write(flows::WirelessWrite::Open, request);
}

uint32_t HandleWirelessWep(const pipe_command& request, std::span<uint8_t>)
{
    return Write(flows::WirelessWrite::Wep, request);
}

uint32_t HandleWirelessWpa(const pipe_command& request, std::span<uint8_t>)
{
    // The field may be full: 64 hexadecimal digits travel without a terminator.
    if (!textrules::WpaPassphraseOk(FieldText(request.wireless.wpa_passphrase)))
        return PIPE_STATUS_FAILED;
    return Write(flows::WirelessWrite::Wpa, request);
}

uint32_t HandleReloadExtender(const pipe_command& request, std::span<uint8_t>)
{
    return StatusOf(flows::ReloadExtender(FieldText(request.mac_text)));
}
