// Parameter-block and user-identification reads against a device whose
// answers come from the fuzzer: byte 0 picks the layout, the rest is a list of
// frames (16-bit little-endian length, then the bytes), one answered per request.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "backend/engine/channel.h"
#include "backend/engine/engine.h"
#include "backend/engine/identification.h"
#include "common/pipe_records.h"
#include "fuzz/support/scripted_engine.h"

namespace {
const uint8_t kHost[6] = {0x02, 0, 0, 0, 0, 0x10};
const uint8_t kDevice[6] = {0x00, 0xB0, 0x52, 0xAA, 0x00, 0x02};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    fuzz::ScriptedEngine device(kHost, fuzz::SplitFrames(data, size, 1));

    const uint8_t chip = (data[0] & 1) ? CHIP_CLASS_7420 : CHIP_CLASS_6400_OLD;
    engine::ReadParamBlock(kHost, kDevice, chip);
    DeviceRecord record{};
    engine::CopyLocalKeys(&record, chip);
    uint8_t uid[64] = {};
    if (engine::ReadUserIdBlock(kDevice, chip, uid) == 1) {
        engine::ParseModel(uid);
        char name[13];
        engine::NameFromUserIdBlock(uid, name);
    }
    engine::HasDefaultKey(kDevice, chip);

    return 0;
}
