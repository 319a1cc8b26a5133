// The network description file: what plcsim emulates. Format in sim/README.md.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "sim/wire.h"

namespace plcsim {

enum class Role { Local, Remote };
enum class Layout { Older, Container };

// Misbehaviour of one adapter, as real adapters show it now and then.
struct Faults {
    bool noAnswer = false;         // never answers a management message
    int lateMs = 0;                // every answer leaves this much later
    std::vector<uint16_t> lateOnly;  // non-empty: only answers to these request types are late
    double lost = 0.0;             // probability that a request goes unanswered
    std::optional<Mac> wrongMac;   // answers come from this source MAC
    bool wrongMacAuto = false;     // "yes": a neighbour of the adapter's own MAC
    size_t truncateTo = 0;         // non-zero: confirms are cut to this many bytes
    bool busyUserId = false;       // user-id reads answer "busy" (0x50)
    bool noStationList = false;    // network information lists no network
    long dropWriteAt = -1;         // write pieces at this offset vanish unanswered
    std::vector<uint16_t> refuse;  // requests of these types are answered with a failure status
    bool listSelf = false;         // the station list names the answering adapter too
    int claimStations = -1;        // the station list's count byte says this, whatever the frame holds
    long claimLength = -1;         // reads show this in the block length field (4-5) instead
    // Confirms in the other message version: Flip changes the MMV byte only, Reframe gives them the
    // other version's whole header (the payload moves with it).
    enum class Mmv { Same, Flip, Reframe } mmv = Mmv::Same;
    std::vector<uint16_t> mmvOnly; // non-empty: only answers to these request types
    int elementOverrun = -1;       // this element of a discovery reply claims more than the datagram holds
};

// elementOverrun for the end element, wherever it falls.
constexpr int kOverrunEnd = 1000;

struct Extender {
    bool present = false;
    uint32_t ip = 0;               // host order, a.b.c.d = a << 24 ...
    uint32_t mask = 0xFFFF0000;
    std::string ssid;
    std::string security = "WPA2-PSK";
    bool configured = false;
};

// Traffic priorities stored in the parameter block.
struct QosSpec {
    bool vlan = false, tos = false;          // the two classification switches
    std::array<uint8_t, 8> vlanPrio{}, tosPrio{};   // 0..3 each
    std::vector<std::pair<uint16_t, uint8_t>> ports;  // port, priority
    std::vector<std::pair<Mac, uint8_t>> macs;         // destination MAC, priority
};

// Keys that the SOAP service (sim/soap_service.h) reads and checks itself, kept as written:
// the "soap..." keys of a device section and every key of a [router LABEL] section.
struct RawKey {
    int line = 0;
    std::string key, value;
};

struct RouterSection {
    int line = 0;
    std::string label;
    std::vector<RawKey> keys;
};

// One step of a station's schedule: from atMs on (simulated time since plcsim started, see
// NetworkSpec::timeScale) the station is listed with these raw rates, or is away (neither listed
// nor answering) until a later step brings it back.
struct ScheduleStep {
    int64_t atMs = 0;
    bool away = false;
    int tx = 0, rx = 0;
};
// A press of an adapter's pairing button, taken when plcsim re-reads the description.
enum class Button { None, Join, Leave };

struct DeviceSpec {
    int line = 0;                  // where the section starts, for messages
    std::string label;
    Mac mac{};
    Role role = Role::Remote;
    std::string version;           // chip firmware version text
    int deviceId = -1;             // version confirm byte 21; -1 = from the version text
    Layout layout = Layout::Older;
    bool layoutGiven = false;
    int ledProbe = -1;             // answer style of the LED probes; -1 = from the version text
    std::string model;             // maker and model text, user-id bytes 0-39
    std::string name;              // device name, user-id bytes 40-51
    std::string devicePassword;    // printed on the adapter; gives the DAK
    std::string networkPassword = "HomePlugAV";
    bool ledOn = true;
    int tx = 0, rx = 0;            // raw rates the local adapter reports for this station
    std::vector<ScheduleStep> schedule;   // in ascending time; before the first step: tx/rx, present
    int64_t scheduleRepeatMs = 0;  // non-zero: the schedule starts over this long after each start
    uint32_t blockLength = 16384;  // older layout: whole block; container: payload length
    int restartMs = -1;            // silence after a restart; -1 = network default
    int restartOnCommit = -1;      // -1 = by layout (older: yes, container: no)
    QosSpec qos;
    Extender extender;
    Faults faults;
    std::vector<RawKey> soap;      // "soap..." keys, for the SOAP service
    Button button = Button::None;  // pressed at every reload that finds it
};

struct NetworkSpec {
    uint32_t seed = 1;
    int restartMs = 3000;          // default silence after a restart
    int udpDelayMs = 200;          // extender discovery replies leave this much later
    int udpCommandDelayMs = 1500;  // replies to the other extender requests
    double timeScale = 1.0;        // simulated ms per real ms, for the schedules only
    std::vector<DeviceSpec> devices;
    std::vector<RouterSection> routers;   // routers on the LAN, for the SOAP service

    const DeviceSpec* local() const;
};

// Parses the text of a description. On error returns false and sets *error to
// "<origin>:<line>: <what>".
bool ParseDescription(const std::string& text, const std::string& origin, NetworkSpec* out,
                      std::string* error);
bool LoadDescription(const std::string& path, NetworkSpec* out, std::string* error);

// A duration of the schedules: a whole number and its unit, ms, s, m, h or d ("90s", "10m").
bool ParseDuration(const std::string& text, int64_t* ms);
// A time scale: a decimal number from 0.001 to 1000000 ("60", "0.5").
bool ParseTimeScale(const std::string& text, double* scale);

// What a station's schedule says at a simulated time: listed with rates, or away.
struct ScheduledState {
    bool away = false;
    int tx = 0, rx = 0;
};
ScheduledState StateAt(const DeviceSpec& d, int64_t simMs);

}  // namespace plcsim
