// Feeds one reply body to everything that reads a SOAP reply and checks that
// every field it fills stays terminated inside its width.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "backend/wireless/soap_reply.h"
#include "backend/wireless/soap_xml_check.h"

namespace {

template <size_t N>
void CheckTerminated(const char (&field)[N])
{
    if (::strnlen(field, N) >= N)
        __builtin_trap();
}

void CheckRouter(const RouterRecord& r)
{
    CheckTerminated(r.ssid);
    CheckTerminated(r.basic_encryption);
    CheckTerminated(r.wpa_passphrase);
    CheckTerminated(r.wep_passphrase);
    CheckTerminated(r.wep_key);
    CheckTerminated(r.wlan_mac);
    CheckTerminated(r.wep_auth_type);
    CheckTerminated(r.wep_key_length);
    CheckTerminated(r.model_name);
}

void CheckWireless(const WirelessReadBlock& b)
{
    CheckTerminated(b.ssid);
    CheckTerminated(b.basic_encryption);
    CheckTerminated(b.wpa_passphrase);
    CheckTerminated(b.wep_passphrase);
    CheckTerminated(b.wep_key);
    CheckTerminated(b.wlan_mac);
    CheckTerminated(b.region);
    CheckTerminated(b.wep_auth_type);
    CheckTerminated(b.wep_key_length);
}

void CheckEntry(const SharedFolderEntry& e)
{
    CheckTerminated(e.part1);
    CheckTerminated(e.part2);
    CheckTerminated(e.part3);
    CheckTerminated(e.part4);
    CheckTerminated(e.part5);
    CheckTerminated(e.part6);
    CheckTerminated(e.part7);
    CheckTerminated(e.rest);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    (void)SoapIsWellFormedXml(body);

    static RouterRecord router;
    std::memset(&router, 0, sizeof router);
    SoapFillRouterInfo(body, router);
    SoapFillRouterWepKeys(body, router);
    SoapFillRouterWpaKeys(body, router);
    SoapFillRouterModel(body, router);
    CheckRouter(router);

    static WirelessReadBlock block;
    std::memset(&block, 0, sizeof block);
    SoapFillWirelessInfo(body, block);
    SoapFillWirelessWepKeys(body, block);
    SoapFillWirelessWpaKeys(body, block);
    CheckWireless(block);

    static SharedFolderTable table;
    std::memset(&table, 0, sizeof table);
    const bool ok = SoapFillSharedFolders(body, table);
    if (table.count > PIPE_MAX_SHARED_FOLDERS || (!ok && table.count != 0))
        __builtin_trap();
    for (uint32_t i = 0; i < table.count; ++i) {
        SharedFolderEntry entry;
        std::memcpy(&entry, table.entries[i], sizeof entry);
        CheckEntry(entry);
    }

    char usb[USB_TYPES_TEXT_SIZE] = {};
    SoapFillUsbTypes(body, usb);
    CheckTerminated(usb);

    if (SoapUnescape(body).size() > 64)
        __builtin_trap();
    return 0;
}
