// The live map's reading of a fast status against the last refresh's table:
// which links changed, which vanished, whether a station is new.
#include "map/live_map.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

constexpr uint8_t kLocal[6] = {0x00, 0xB0, 0x52, 0, 0, 1};

DeviceRecord Device(uint8_t last, uint32_t tx, uint32_t rx)
{
    DeviceRecord d{};
    const uint8_t mac[6] = {0x00, 0xB0, 0x52, 0, 0, last};
    std::memcpy(d.mac, mac, 6);
    d.tx_rate = tx;
    d.rx_rate = rx;
    return d;
}

struct Station {
    uint8_t last;
    uint16_t tx, rx;
};

LinkStatusTable Table(std::initializer_list<Station> stations)
{
    LinkStatusTable t{};
    std::memcpy(t.local_mac, kLocal, 6);
    for (const Station& s : stations) {
        LinkStation& st = t.stations[t.count++];
        const uint8_t mac[6] = {0x00, 0xB0, 0x52, 0, 0, s.last};
        std::memcpy(st.mac, mac, 6);
        st.tx_rate = s.tx;
        st.rx_rate = s.rx;
    }
    return t;
}

struct Case {
    const char* what;
    std::vector<bool> seen;               // per device index
    LinkStatusTable table;
    std::vector<bool> gone, changed;
    bool newStation;
};

TEST(LiveMapCompare, ReadingsAgainstTheRefreshTable)
{
    // The local adapter, two remotes with links, one the scan found without a
    // link (another network's adapter).
    const DeviceRecord devices[] = {Device(1, 0, 0), Device(2, 150, 120), Device(3, 80, 70), Device(4, 0, 0)};
    const std::vector<bool> seen = {false, true, true, false};
    const Case cases[] = {
        {"same rates", seen, Table({{2, 150, 120}, {3, 80, 70}}), {0, 0, 0, 0}, {0, 0, 0, 0}, false},
        {"one link falls", seen, Table({{2, 40, 30}, {3, 80, 70}}), {0, 0, 0, 0}, {0, 1, 0, 0}, false},
        {"one station gone", seen, Table({{2, 150, 120}}), {0, 0, 1, 0}, {0, 0, 0, 0}, false},
        {"the unlinked one is never gone", seen, Table({}), {0, 1, 1, 0}, {0, 0, 0, 0}, false},
        {"the unlinked one appears", seen, Table({{2, 150, 120}, {3, 80, 70}, {4, 10, 9}}), {0, 0, 0, 0},
         {0, 0, 0, 1}, false},
        {"a station the refresh did not find", seen, Table({{2, 150, 120}, {3, 80, 70}, {9, 100, 100}}),
         {0, 0, 0, 0}, {0, 0, 0, 0}, true},
        {"the local adapter listed is no new station", seen, Table({{1, 1, 1}, {2, 150, 120}, {3, 80, 70}}),
         {0, 0, 0, 0}, {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        const live::Reading r = live::Compare(devices, 4, c.seen, c.table);
        EXPECT_EQ(r.gone, c.gone) << c.what;
        EXPECT_EQ(r.changed, c.changed) << c.what;
        EXPECT_EQ(r.newStation, c.newStation) << c.what;
    }
}

TEST(LiveMapCompare, ACountBeyondTheTableReadsOnlyTheTable)
{
    const DeviceRecord devices[] = {Device(1, 0, 0), Device(2, 150, 120)};
    LinkStatusTable t = Table({{2, 150, 120}});
    t.count = 1000;   // never trusted past the record's 64 slots
    const live::Reading r = live::Compare(devices, 2, {false, true}, t);
    EXPECT_FALSE(r.gone[1]);
    EXPECT_FALSE(r.newStation);   // empty slots are no stations
}

}  // namespace
