// Parameter-block and user-identification reads against a device whose
// answers come from the fuzzer: byte 0 picks the layout, the rest is a list of
// frames (16-bit little-endian length, then the bytes), one answered per request.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "backend/engine/channel.h"
#include "backend/engine/clock.h"
#include "backend/engine/engine.h"
#include "backend/engine/identification.h"
#include "common/pipe_records.h"
#include "platform/host_adapters.h"
#include "platform/packet_driver_fake.h"

namespace {
const uint8_t kHost[6] = {0x02, 0, 0, 0, 0, 0x10};
const uint8_t kDevice[6] = {0x00, 0xB0, 0x52, 0xAA, 0x00, 0x02};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    std::vector<std::vector<uint8_t>> frames;
    for (size_t at = 1; at + 2 <= size;) {
        const size_t n = data[at] | (data[at + 1] << 8);
        at += 2;
        const size_t take = n < size - at ? n : size - at;
        frames.emplace_back(data + at, data + at + take);
        at += take;
    }
    engine::FakeClock clock;
    platform::FakePacketDriver driver;
    platform::FixedHostAdapters hosts;
    driver.AddInterface("eth0", kHost);
    driver.SetTime([&] { return clock.NowMs(); }, [&](int64_t ms) { clock.Advance(ms); });
    size_t next = 0;
    driver.OnSend([&](size_t iface, const std::vector<uint8_t>&) {
        if (next < frames.size())
            driver.Queue(iface, frames[next++], clock.NowMs() + 1);
    });
    engine::EngineInstall(&driver, &hosts, &clock);
    engine::EngineReset();
    engine::OpenAllAdapters();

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

    engine::EngineReset();
    engine::EngineInstall(nullptr, nullptr, nullptr);
    return 0;
}
