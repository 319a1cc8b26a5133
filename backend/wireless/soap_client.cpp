/*
 * Turns each wireless SOAP operation into one HTTP exchange. A read posts the read envelope
 * through Read, and a fill routine copies the reply body into a record; Filled turns a value too
 * long for its field into kSoapValueTooLong. A write builds a SoapWriteRequest for its operation
 * and posts that envelope to port 80 of the block's address, but only while the extender count
 * source reports at least one extender. All router reads go to g_router_address, so
 * SoapSetRouterAddress has to run before them; the address and the count source are module state
 * shared by every call.
 */
#include "backend/wireless/soap_client.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "backend/wireless/extender.h"
#include "backend/wireless/soap_reply.h"
#include "backend/wireless/soap_transport.h"

namespace {

// Tells how many extenders the last discovery found; empty means the extender list.
std::function<size_t()> g_extender_count;

// An installed source replaces the extender list entirely; a negative list count is taken as zero,
// which makes SoapWrite refuse.
size_t ExtenderListCount()
{
    if (g_extender_count)
        return g_extender_count();
    const int count = extender::ExtenderCount();
    return count > 0 ? static_cast<size_t>(count) : 0;
}

// Host of the router reads, set by the router search.
char g_router_address[32];

constexpr std::string_view kPort80 = "80";
constexpr std::string_view kWlanService = "WLANConfiguration";

// A text field of a block that arrived over the pipe may lack its terminator.
template <size_t N>
std::string FieldText(const char (&field)[N])
{
    // strnlen stops at N, so a field with no terminator yields N characters and the read never
    // runs past the field.
    return std::string(field, ::strnlen(field, N));
}

// The parameters every WLAN set action starts with.
void AddWlanBasics(SoapWriteRequest& request, const WirelessSettingsBlock& block,
                   std::string_view wireless_mode)
{
    // SSID, region, channel and mode always lead every WLAN set action in this order; only the
    // mode text varies, chosen by the caller.
    request.parameters.emplace_back("NewSSID", FieldText(block.ssid));
    request.parameters.emplace_back("NewRegion", FieldText(block.region));
    request.parameters.emplace_back("NewChannel", "Auto");
    request.parameters.emplace_back("NewWirelessMode", std::string(wireless_mode));
}

// Sends nothing and answers 0 when SoapEndpointUrl gives an empty URL; otherwise 1 only when
// SoapPost succeeded, with the reply left in body for the caller's fill step.
int Read(std::string_view host, std::string_view port, std::string_view service,
         std::string_view action, std::string* body)
{
    const std::string url = SoapEndpointUrl(host, port);
    if (url.empty())
        return 0;
    return SoapPost(url, SoapActionText(service, action), SoapReadEnvelope(), body) ? 1 : 0;
}

// 1 when every value fitted its field; else says which did not and answers
// kSoapValueTooLong. The value itself is never printed: it may be a secret.
int Filled(const SoapFit& fit, std::string_view host)
{
    // The message carries the element name, the host and both lengths, so a too-long value can be
    // traced without the value itself.
    if (fit.fits())
        return 1;
    std::fprintf(stderr,
                 "Plexard: %s from %.*s has %zu characters, more than its field holds (%zu); "
                 "the read fails instead of keeping a shortened value\n",
                 fit.element.c_str(), static_cast<int>(host.size()), host.data(), fit.length, fit.width);
    return kSoapValueTooLong;
}

} // namespace

void SoapSetExtenderCountSource(std::function<size_t()> source)
{
    g_extender_count = std::move(source);
}

SoapWriteRequest SoapWriteRequestFor(SoapWriteOp op, const WirelessSettingsBlock& block)
{
    SoapWriteRequest request;
    // WLANConfiguration is the default service; only the two session operations switch to
    // DeviceConfig and drop the session header.
    request.service = kWlanService;
    switch (op) {
    case SoapWriteOp::ConfigurationStarted:
        request.action = "ConfigurationStarted";
        request.service = "DeviceConfig";
        request.session_header = false;
        request.parameters.emplace_back("NewSessionID", std::string(kSoapSessionId));
        break;
    case SoapWriteOp::ConfigurationFinished:
        request.action = "ConfigurationFinished";
        request.service = "DeviceConfig";
        request.session_header = false;
        request.parameters.emplace_back("NewStatus", "ChangesApplied");
        break;
    case SoapWriteOp::SetWlanNoSecurity:
        request.action = "SetWLANNoSecurity";
        AddWlanBasics(request, block, "300Mbps");
        break;
    case SoapWriteOp::SetWlanWepByPassphrase:
        request.action = "SetWLANWEPByPassphrase";
        AddWlanBasics(request, block, "54Mbps");
        request.parameters.emplace_back("NewWEPAuthType", FieldText(block.wep_auth_type));
        request.parameters.emplace_back("NewWEPLength", FieldText(block.wep_key_length));
        request.parameters.emplace_back("NewWEPPassphrase", FieldText(block.wep_passphrase));
        break;
    case SoapWriteOp::SetWlanWepByKeys:
        request.action = "SetWLANWEPByKeys";
        AddWlanBasics(request, block, "54Mbps");
        request.parameters.emplace_back("NewWEPAuthType", FieldText(block.wep_auth_type));
        request.parameters.emplace_back("NewWEPLength", FieldText(block.wep_key_length));
        request.parameters.emplace_back("NewKey1", FieldText(block.wep_key1));
        request.parameters.emplace_back("NewKey2", FieldText(block.wep_key2));
        request.parameters.emplace_back("NewKey3", FieldText(block.wep_key3));
        request.parameters.emplace_back("NewKey4", FieldText(block.wep_key4));
        break;
    case SoapWriteOp::SetWlanWpaByPassphrase:
    // Both operations send the same action; they differ in the wireless mode and carry the block's
    // own mode text as NewWPAEncryptionModes.
    case SoapWriteOp::SetWlanWpa2ByPassphrase: {
        const std::string mode = FieldText(block.security_mode);
        const bool wpa2 = op == SoapWriteOp::SetWlanWpa2ByPassphrase;
        request.action = "SetWLANWPAPSKByPassphrase";
        // For example, SetWlanWpa2ByPassphrase with "WPA2-PSK" gives "300Mbps", with
        // "WPA-PSK/WPA2-PSK" it gives "54Mbps", and SetWlanWpaByPassphrase always gives "54Mbps".
        AddWlanBasics(request, block, wpa2 && mode != "WPA-PSK/WPA2-PSK" ? "300Mbps" : "54Mbps");
        request.parameters.emplace_back("NewWPAEncryptionModes", mode);
        request.parameters.emplace_back("NewWPAPassphrase", FieldText(block.wpa_passphrase));
        break;
    }
    }
    return request;
}

int SoapWrite(SoapWriteOp op, const WirelessSettingsBlock& block)
{
    // The checks run in order (extender count, then address, then URL), and each one that fails
    // returns 0 before anything is sent.
    if (ExtenderListCount() == 0)
        return 0;
    const std::string host = FieldText(block.address);
    if (host.empty())
        return 0;
    const std::string url = SoapEndpointUrl(host, kPort80);
    if (url.empty())
        return 0;
    const SoapWriteRequest request = SoapWriteRequestFor(op, block);
    std::string reply;
    // The reply body is discarded; success means only that SoapPost succeeded.
    return SoapPost(url, SoapActionText(request.service, request.action),
                    SoapWriteEnvelope(request), &reply) ? 1 : 0;
}

bool SoapSetRouterAddress(std::string_view address)
{
    // A length of 32 or more is refused so the text keeps its terminator: 31 characters are
    // accepted and 32 are refused. An embedded NUL is refused as well; on false the old address
    // stays.
    if (address.size() >= sizeof g_router_address || address.find('\0') != std::string_view::npos)
        return false;
    // Zeroing first clears the tail of a longer earlier address.
    std::memset(g_router_address, 0, sizeof g_router_address);
    std::memcpy(g_router_address, address.data(), address.size());
    return true;
}

const char* SoapRouterAddress()
{
    return g_router_address;
}

int SoapReadRouterInfo(std::string_view port, RouterRecord& record)
{
    std::string body;
    if (!Read(g_router_address, port, kWlanService, "GetInfo", &body))
        return 0;
    // The fill may already have written fields before the value that did not fit; wiping them is
    // left to the caller.
    return Filled(SoapFillRouterInfo(body, record), g_router_address);
}

int SoapReadRouterWepKeys(std::string_view port, RouterRecord& record)
{
    std::string body;
    if (!Read(g_router_address, port, kWlanService, "GetWEPSecurityKeys", &body))
        return 0;
    return Filled(SoapFillRouterWepKeys(body, record), g_router_address);
}

int SoapReadRouterWpaKeys(std::string_view port, RouterRecord& record)
{
    std::string body;
    if (!Read(g_router_address, port, kWlanService, "GetWPASecurityKeys", &body))
        return 0;
    return Filled(SoapFillRouterWpaKeys(body, record), g_router_address);
}

int SoapReadRouterModel(std::string_view port, RouterRecord& record)
{
    std::string body;
    if (!Read(g_router_address, port, "DeviceInfo", "GetInfo", &body))
        return 0;
    // The fit result is ignored here, so this read answers 1 whenever the reply came.
    SoapFillRouterModel(body, record);
    return 1;
}

int SoapReadWirelessInfo(std::string_view host, WirelessReadBlock& block)
{
    std::string body;
    if (!Read(host, kPort80, kWlanService, "GetInfo", &body))
        return 0;
    return Filled(SoapFillWirelessInfo(body, block), host);
}

int SoapReadWirelessWepKeys(std::string_view host, WirelessReadBlock& block)
{
    std::string body;
    if (!Read(host, kPort80, kWlanService, "GetWEPSecurityKeys", &body))
        return 0;
    return Filled(SoapFillWirelessWepKeys(body, block), host);
}

int SoapReadWirelessWpaKeys(std::string_view host, WirelessReadBlock& block)
{
    std::string body;
    if (!Read(host, kPort80, kWlanService, "GetWPASecurityKeys", &body))
        return 0;
    return Filled(SoapFillWirelessWpaKeys(body, block), host);
}

int SoapGetQuillaspanInfo(std::string_view host, SharedFolderTable& table)
{
    // The prefix, count and entries are reset before the request, so a read that fails leaves the
    // count and entries zero, with the prefix already set. At most sizeof host_prefix characters
    // of the host are copied.
    std::memset(table.host_prefix, 0, sizeof table.host_prefix);
    std::memcpy(table.host_prefix, host.data(), std::min(host.size(), sizeof table.host_prefix));
    table.count = 0;
    std::memset(table.entries, 0, sizeof table.entries);
    std::string body;
    if (!Read(host, kPort80, "QuillaspanInfo", "GetQuillaspanInfo", &body))
        return 0;
    return SoapFillSharedFolders(body, table) ? 1 : 0;
}

int SoapGetUsbType(std::string_view host, char (&text)[USB_TYPES_TEXT_SIZE])
{
    std::string body;
    if (!Read(host, kPort80, "USBPortInfo", "GetUSBType", &body))
        return 0;
    // Whatever the fill finds, the answer is 1 once a reply came.
    SoapFillUsbTypes(body, text);
    return 1;
}
