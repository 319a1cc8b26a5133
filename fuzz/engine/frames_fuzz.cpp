// Received frames: both confirm parsers, the pairing button's confirm, both station-list forms and the
// version-text readers, on whatever arrives.
#include <cstddef>
#include <cstdint>

#include "backend/engine/discovery.h"
#include "backend/engine/identification.h"
#include "backend/engine/messages.h"
#include "backend/engine/push_button.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static engine::ConfirmInfo info;
    int error = 0;
    if (engine::ParseVendorConfirm0(data, size, &info, &error) == 0) {
        if (info.mmtype == 0xA001) {
            const auto text = engine::VersionTextView(reinterpret_cast<const char*>(info.frame + 23));
            const uint8_t chip = engine::ChipClassOf(text, size & 1);
            engine::ParameterLayoutGeneration(text, chip);
        }
        engine::StationList list;
        engine::ParseStationList0(info.frame, info.frameLength, &list);
    }
    if (engine::ParseVendorConfirm1(data, size, &info, &error) == 0) {
        engine::StationList list;
        engine::ParseStationList1(info.frame, info.frameLength, &list);
    }
    // The list parsers also take raw bytes directly.
    engine::StationList list;
    engine::ParseStationList0(data, size, &list);
    engine::ParseStationList1(data, size, &list);
    // The fast status's room of 64 entries, more than the scan's 32.
    static engine::ListedStation wide[64];
    size_t count = 0;
    for (const bool version1 : {false, true})
        if (engine::ParseStationEntries(data, size, version1, wide, 64, &count) && count > 64)
            __builtin_trap();
    // The pairing button's confirm: two bytes after a header without OUI.
    engine::PushButtonConfirm button;
    if (engine::ParsePushButtonConfirm(data, size, &button, &error) == 0 && size < 19)
        __builtin_trap();
    return 0;
}
