// The write path against a device whose answers come from the fuzzer: the
// checks and checksum walk over a fuzzed block image, then the write and
// commit confirms of either layout, and read-modify-write settings whose
// block reads are answered by the fuzzer too.
//
// Input: byte 0 picks the operation; bytes 1-2 (little-endian) the length of
// the block image that follows; the rest is a list of frames (16-bit
// little-endian length, then the bytes), one answered per request sent.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "backend/engine/channel.h"
#include "backend/engine/engine.h"
#include "backend/engine/engine_state.h"
#include "backend/engine/param_write.h"
#include "backend/engine/settings.h"
#include "common/pipe_records.h"
#include "fuzz/support/scripted_engine.h"

namespace {
const uint8_t kHost[6] = {0x02, 0, 0, 0, 0, 0x10};
const uint8_t kDevice[6] = {0x00, 0xB0, 0x52, 0xAA, 0x00, 0x02};

// The block checks on an image of exactly its own size, so any read past it
// is caught.
void CheckImage(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> image(data, data + size);
    engine::OlderBlockLength(image.data(), image.size());
    engine::OlderBlockConsistent(image.data(), image.size());
    engine::ContainerLayout layout;
    if (engine::ReadContainerLayout(image.data(), image.size(), &layout) &&
        layout.total > image.size())
        __builtin_trap();   // a layout must never reach past its buffer
    engine::ContainerConsistent(image.data(), image.size());
    uint32_t sum = 0;
    if (engine::SealContainer(image.data(), image.size(), &layout, &sum) &&
        !engine::ContainerConsistent(image.data(), image.size()))
        __builtin_trap();   // what was just sealed must check
    QosBlock q;
    engine::ReadPriorities(image.data(), image.size(), &q);
    if (q.mac_rule_count > 8 || q.port_rule_count > 8)
        __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const uint8_t op = data[0];
    const size_t imageLength = std::min<size_t>(data[1] | (data[2] << 8), size - 3);
    const uint8_t* image = data + 3;
    CheckImage(image, imageLength);

    fuzz::ScriptedEngine device(kHost, fuzz::SplitFrames(data, size, 3 + imageLength));

    std::memset(engine::WriteBuffer(), 0, engine::kParamBlockMax);
    std::memcpy(engine::WriteBuffer(), image, std::min(imageLength, engine::kParamBlockMax));

    DeviceRecord records[2] = {};
    std::memcpy(records[0].mac, kHost, 6);
    std::memcpy(records[1].mac, kDevice, 6);
    records[1].location = 1;
    records[1].chip_class = (op & 0x10) ? CHIP_CLASS_7420 : CHIP_CLASS_6400_OLD;
    std::memcpy(records[1].model, (op & 0x20) ? "KLU4151" : "KLB6100", 8);
    const engine::DeviceList list{records, 2};
    static const uint8_t kName[12] = {'f', 'u', 'z', 'z'};

    switch (op & 0x07) {
    case 0:
        engine::WriteParamBlock(kHost, kDevice);
        engine::CommitParamBlock(kHost, kDevice);
        break;
    case 1:
        engine::WriteContainer(kDevice);
        engine::RestartDevice(kDevice);
        break;
    case 2: engine::SetDeviceName(list, kDevice, kName); break;
    case 3: {
        QosBlock q{};
        q.port_rule_count = 1;
        q.port_rules[0].port = 80;
        engine::SetPriorities(list, q);
        QosBlock back;
        engine::ReadPriorities(&back);
        break;
    }
    case 4: engine::StoreLedSetting(list, kDevice, op & 0x08, records[1].chip_class == CHIP_CLASS_7420 ? 32 : (op >> 6)); break;
    case 5: engine::FactoryReset(list, kDevice); break;
    default: engine::SetLedNow(list, kDevice, op >> 4); break;
    }

    return 0;
}
