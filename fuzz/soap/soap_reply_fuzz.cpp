// Feeds one reply body to everything that reads a SOAP reply and checks that
// every terminated text it fills stays terminated inside its width (the
// records' fields may be full) and that a misfit is a real one.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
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

// A fill either fits every value or names one longer than its field.
void CheckFit(const SoapFit& fit)
{
    if (!fit.fits() && fit.length <= fit.width)
        __builtin_trap();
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
    CheckFit(SoapFillRouterInfo(body, router));
    CheckFit(SoapFillRouterWepKeys(body, router));
    CheckFit(SoapFillRouterWpaKeys(body, router));
    SoapFillRouterModel(body, router);

    static WirelessReadBlock block;
    std::memset(&block, 0, sizeof block);
    CheckFit(SoapFillWirelessInfo(body, block));
    CheckFit(SoapFillWirelessWepKeys(body, block));
    CheckFit(SoapFillWirelessWpaKeys(body, block));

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

    // Decoding only ever shortens, and stops at the value's first zero.
    const std::string decoded = SoapUnescape(body);
    if (decoded.size() > body.size() || decoded.find('\0') != std::string::npos)
        __builtin_trap();
    return 0;
}
