#include "backend/wireless/flows.h"

#include <cstring>

#include "backend/engine/channel.h"
#include "backend/upnp/upnp_nat.h"
#include "backend/wireless/extender.h"

namespace flows {
namespace {

Hooks g_hooks;
RouterRecord g_router{};
uint32_t g_router_count = 0;

constexpr std::string_view kPort80 = "80";
constexpr std::string_view kPort5000 = "5000";

std::string EngineGateway()
{
    const int host = engine::HostAdapterIndexOfCurrent();
    if (host <= 0)
        return {};
    const engine::HostAdapterInfo& info = engine::HostAdapter(host - 1);
    return std::string(info.gateway, ::strnlen(info.gateway, sizeof info.gateway));
}

std::string Gateway() { return g_hooks.gateway ? g_hooks.gateway() : EngineGateway(); }

int LookupGateway(char* address, size_t size)
{
    return g_hooks.lookupGateway ? g_hooks.lookupGateway(address, size)
                                 : upnp::LookupGatewayAddress(address, size);
}

int Write(SoapWriteOp op, const WirelessSettingsBlock& block)
{
    return g_hooks.write ? g_hooks.write(op, block) : SoapWrite(op, block);
}

int Mark(const char* macText) { return g_hooks.mark ? g_hooks.mark(macText) : 0; }

void Pause(int ms)
{
    if (g_hooks.pause)
        g_hooks.pause(ms);
    else
        engine::PauseMs(ms);
}

int Reload(const char* macText)
{
    return g_hooks.reload ? g_hooks.reload(macText) : extender::SendReload(macText);
}

// The lookup's address becomes the router address; false when none was found
// or it does not fit.
bool RouterFromLookup()
{
    char address[32] = {};
    return LookupGateway(address, sizeof address) == 1 && address[0] != '\0' &&
           SoapSetRouterAddress(std::string_view(address, ::strnlen(address, sizeof address)));
}

// The keys of the mode the router's GetInfo reported, on the port that answered.
// A key read without a reply leaves the keys empty; one with a value too long
// for its field answers kSoapValueTooLong.
int ReadRouterKeys(std::string_view port)
{
    const std::string_view mode(g_router.basic_encryption,
                                ::strnlen(g_router.basic_encryption, sizeof g_router.basic_encryption));
    if (mode == "WEP")
        return SoapReadRouterWepKeys(port, g_router);
    if (mode != "None")
        return SoapReadRouterWpaKeys(port, g_router);
    return 1;
}

// GetInfo on port 80, else on 5000; the keys on the port that answered.
// 1 read, 0 no answer on either port, kSoapValueTooLong when the router's
// settings do not fit the record (copying them shortened would be wrong).
int ReadRouterOnEitherPort()
{
    for (const std::string_view port : {kPort80, kPort5000}) {
        const int info = SoapReadRouterInfo(port, g_router);
        if (info == kSoapValueTooLong)
            return info;
        if (info == 1)
            return ReadRouterKeys(port) == kSoapValueTooLong ? kSoapValueTooLong : 1;
    }
    return 0;
}

void ReadRouterModel()
{
    if (SoapReadRouterModel(kPort80, g_router) != 1)
        SoapReadRouterModel(kPort5000, g_router);
}

std::string Text(std::string_view field) { return std::string(field.substr(0, field.find('\0'))); }

}  // namespace

void SetHooks(Hooks hooks) { g_hooks = std::move(hooks); }

void SetMark(std::function<int(const char* macText)> mark) { g_hooks.mark = std::move(mark); }

bool GatewayUsable(std::string_view gateway)
{
    gateway = gateway.substr(0, gateway.find('\0'));
    return !gateway.empty() && gateway != "0.0.0.0";
}

uint32_t FindRouter()
{
    g_router_count = 0;
    std::memset(&g_router, 0, sizeof g_router);

    const std::string gateway = Gateway();
    const bool usable = GatewayUsable(gateway) && SoapSetRouterAddress(gateway);
    // Counted only when the router answered: a gateway that speaks UPnP but
    // not the router service has nothing to offer for copying.
    const int read = usable ? ReadRouterOnEitherPort() : RouterFromLookup() ? ReadRouterOnEitherPort() : 0;
    if (read == 1)
        ++g_router_count;
    if (g_router_count == 0) {
        std::memset(&g_router, 0, sizeof g_router);
        return 0;
    }

    if (usable)
        ReadRouterModel();
    else if (RouterFromLookup())
        ReadRouterModel();
    return g_router_count;
}

uint32_t RouterCount() { return g_router_count; }

const RouterRecord& LastRouterRecord() { return g_router; }

int ReadWireless(std::string_view host, WirelessReadBlock* block)
{
    std::memset(block, 0, sizeof *block);
    if (SoapReadWirelessInfo(host, *block) != 1) {
        std::memset(block, 0, sizeof *block);
        return 0;
    }
    const std::string_view mode(block->basic_encryption,
                                ::strnlen(block->basic_encryption, sizeof block->basic_encryption));
    int keys = 1;
    if (mode == "WEP")
        keys = SoapReadWirelessWepKeys(host, *block);
    else if (mode != "None")
        keys = SoapReadWirelessWpaKeys(host, *block);
    // Keys that did not answer stay empty, as before; keys too long fail the read.
    if (keys == kSoapValueTooLong) {
        std::memset(block, 0, sizeof *block);
        return 0;
    }
    return 1;
}

int ReadSharedFolders(std::string_view host, SharedFolderTable* table)
{
    host = host.substr(0, host.find('\0'));
    if (host.empty())
        return 0;
    return SoapGetQuillaspanInfo(host, *table);
}

int ReadUsbTypes(std::string_view host, char (&text)[USB_TYPES_TEXT_SIZE])
{
    host = host.substr(0, host.find('\0'));
    if (host.empty())
        return 0;
    return SoapGetUsbType(host, text);
}

std::vector<SoapWriteOp> WriteSteps(WirelessWrite kind, const WirelessSettingsBlock& block)
{
    std::vector<SoapWriteOp> steps{SoapWriteOp::ConfigurationStarted};
    switch (kind) {
    case WirelessWrite::Open:
        steps.push_back(SoapWriteOp::SetWlanNoSecurity);
        break;
    case WirelessWrite::Wep:
        steps.push_back(SoapWriteOp::SetWlanWepByPassphrase);
        steps.push_back(SoapWriteOp::SetWlanWepByKeys);
        break;
    case WirelessWrite::Wpa: {
        const std::string mode =
            Text(std::string_view(block.security_mode, sizeof block.security_mode));
        if (mode == "WPA-PSK")
            steps.push_back(SoapWriteOp::SetWlanWpaByPassphrase);
        else if (mode == "WPA2-PSK" || mode == "WPA-PSK/WPA2-PSK")
            steps.push_back(SoapWriteOp::SetWlanWpa2ByPassphrase);
        break;
    }
    }
    steps.push_back(SoapWriteOp::ConfigurationFinished);
    return steps;
}

int RunWirelessWrite(WirelessWrite kind, std::string_view macText, const WirelessSettingsBlock& block)
{
    bool ok = true;
    for (const SoapWriteOp op : WriteSteps(kind, block))
        ok = Write(op, block) == 1 && ok;   // every step runs, whatever came before

    const std::string mac = Text(macText);
    if (ok)
        Mark(mac.c_str());
    Pause(kReloadPauseMs);
    Reload(mac.c_str());
    return ok ? 1 : 0;
}

int ReloadExtender(std::string_view macText)
{
    const std::string mac = Text(macText);
    return Reload(mac.c_str()) == 1 ? 1 : 0;
}

}  // namespace flows
