// The live map's reading of a fast status against the last refresh's table:
// which links changed, which vanished, whether a station is new.
#include "map/live_map.h"

#include "app/gui_state.h"
#include "monitor/desktop_alerts.h"
#include "monitor/link_tray.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>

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

// No session bus to be had: the notification is composed, nothing waits or
// breaks; the tray's tooltip names the gone station first, else the lowest rate.
TEST(LinkAlerts, WithoutASessionBusNothingBreaksAndTheTraySaysTheWorstLink)
{
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/lineview-test-bus", 1);
    GuiState& g = Gui();
    g.busy = 0;
    g.deviceCount = 3;
    g.devices[0] = Device(1, 0, 0);
    g.devices[1] = Device(2, 150, 120);
    g.devices[2] = Device(3, 80, 70);
    std::strcpy(g.devices[1].name, "Bedroom");
    std::strcpy(g.devices[2].name, "Garage");
    std::strcpy(g.devices[2].mac_text, "00:B0:52:00:00:03");
    QWidget window;
    LiveMap live(&window, [] { return false; });
    live.restart();
    DesktopAlerts alerts(&live, &window);
    EXPECT_EQ(LinkTray::WorstLinkText(&live), "Lineview: worst link Garage, TX 80 Mbps, RX 70 Mbps");
    emit live.stationGone(2);
    EXPECT_EQ(alerts.lastSummary(), "Powerline device gone");
    EXPECT_EQ(alerts.lastBody(), "Garage (00:B0:52:00:00:03) no longer answers.");
    g.deviceCount = 1;
    EXPECT_EQ(LinkTray::WorstLinkText(&live), "Lineview: no powerline link");
    g.deviceCount = 0;
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
