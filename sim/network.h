// The emulated network: adapters with their state, and the dispatch of requests to handlers.
// Pure logic: frames in, frames out with the time they are due, so tests drive it without sockets.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "sim/description.h"
#include "sim/wire.h"

namespace plcsim {

using Clock = std::chrono::steady_clock;
using TimePoint = Clock::time_point;

struct Outgoing {
    enum Kind { Raw, Udp } kind = Raw;
    TimePoint due;
    Bytes bytes;
    // A datagram leaves from the extender's own address and MAC, as a real one does.
    uint32_t fromIp = 0;
    Mac fromMac{};
};

// Keeps each adapter's parameter block as a file named by its MAC.
class StateStore {
public:
    explicit StateStore(std::string dir) : dir_(std::move(dir)) {}
    std::string PathFor(const Mac& mac) const;
    bool Load(const Mac& mac, Bytes* out) const;   // false when there is no file
    bool Save(const Mac& mac, const Bytes& image, std::string* error) const;
    // Keeps an unusable file for a person to look at instead of overwriting it.
    void SetAside(const Mac& mac) const;

private:
    std::string dir_;
};

// One adapter as the network sees it at run time.
struct Adapter {
    DeviceSpec spec;
    uint8_t tei = 0;
    Bytes image;                 // the block in use
    Bytes factory;               // what a factory reset restores
    Bytes staged;                // pieces written since the last commit
    bool hasStaged = false;
    Bytes pending;               // committed, applied at the next restart
    bool hasPending = false;
    bool containerStarted = false;
    uint32_t containerLength = 0;    // announced by the start of a container write
    uint32_t containerChecksum = 0;
    bool ledOn = true;
    TimePoint silentUntil{};
    int64_t joinUntilSimMs = kNotJoining;   // in join mode (its pairing button) until then, simulated
    static constexpr int64_t kNotJoining = INT64_MIN;
    Extender ext;                // the IP side, when it has one

    Key nmk() const;
    Key dak() const;
    bool silent(TimePoint now) const { return now < silentUntil; }
    int ledProbeStyle() const;   // which LED probe answers this firmware gives
};

using LogFn = std::function<void(const std::string&)>;

class Network {
public:
    // store may be null (no state directory). The schedules' simulated time starts at epoch and
    // runs spec.timeScale times as fast as the time points passed in.
    Network(NetworkSpec spec, std::unique_ptr<StateStore> store, LogFn log, LogFn verbose,
            TimePoint epoch = Clock::now());

    // Feeds one received Ethernet frame; answers are appended to out.
    void HandleFrame(const uint8_t* frame, size_t len, TimePoint now, std::vector<Outgoing>& out);
    // Feeds one UDP datagram received on the extender port.
    void HandleDatagram(const uint8_t* data, size_t len, TimePoint now, std::vector<Outgoing>& out);

    // The pairing buttons that a fresh reading of the description presses (sim/push_button.cpp).
    void PressButtons(const NetworkSpec& fresh, TimePoint now);

    // Takes faults, rates and schedules from a fresh reading of the description, for the adapters
    // it still names by MAC; blocks, keys, LEDs and the simulated clock stay as they are. Returns
    // how many adapters it updated.
    size_t Reload(const NetworkSpec& fresh);

    // The schedules' clock: simulated ms since the epoch at this time point.
    int64_t SimMs(TimePoint now) const;
    // Away by its schedule: neither listed nor answering.
    bool Away(const Adapter& a, TimePoint now) const;
    // Off the powerline for now: restarting or away.
    bool Absent(const Adapter& a, TimePoint now) const { return a.silent(now) || Away(a, now); }
    // The raw rates the local adapter sees for this station now (its schedule's, else tx/rx).
    ScheduledState RatesAt(const Adapter& a, TimePoint now) const;

    std::vector<Adapter>& adapters() { return adapters_; }
    const NetworkSpec& spec() const { return spec_; }
    Adapter* Find(const Mac& mac);
    Adapter* Local();
    // In the local adapter's network: reachable over the powerline and listed by it.
    bool Member(const Adapter& a) const;

private:
    struct Exchange {
        Adapter& adapter;
        Reader req;
        const uint8_t* frame;
        size_t len;
        uint8_t mmv;
        uint16_t mmtype;
        TimePoint now;
        Bytes cnf;            // the confirm, header already in place
        size_t payload;       // where the confirm's payload begins (20 or 24)
        std::string what;     // for the verbose line
        bool restartAfter = false;
    };
    using Handler = bool (Network::*)(Exchange&);   // false: no answer

    void Answer(Adapter& a, const uint8_t* frame, size_t len, const Mac& requester, uint8_t mmv,
                uint16_t mmtype, TimePoint now, std::vector<Outgoing>& out, const char* via = "");
    void AnswerArp(Reader& r, const Mac& src, TimePoint now, std::vector<Outgoing>& out);
    void Restart(Adapter& a, TimePoint now);
    void ApplyMarker(Adapter& a);
    void Persist(Adapter& a);
    void SetKey(Adapter& a, const Key& nmk);
    // The push-button message (0x8000, no vendor OUI) and what a button does.
    void HandlePushButton(Reader& r, const Mac& dest, const Mac& src, TimePoint now, std::vector<Outgoing>& out);
    uint8_t PushButtonAction(Adapter& a, uint8_t action, TimePoint now);
    void EnterJoinMode(Adapter& a, TimePoint now);
    uint8_t AvlnStatus(const Adapter& a, TimePoint now) const;

    bool OnVersion(Exchange& x);
    bool OnNetworkInfo(Exchange& x);
    bool OnLinkQuery(Exchange& x);
    bool OnReadModule(Exchange& x);
    bool OnWriteModule(Exchange& x);
    bool OnCommitModule(Exchange& x);
    bool OnModuleOperation(Exchange& x);
    bool OnMemoryRead(Exchange& x);
    bool OnNamedParameter(Exchange& x);
    bool OnRestart(Exchange& x);
    bool OnFactoryDefaults(Exchange& x);
    bool OnGpio(Exchange& x);
    bool OnSetKey(Exchange& x);
    bool OnKeyTransfer(Exchange& x);

    NetworkSpec spec_;
    TimePoint epoch_;
    std::vector<Adapter> adapters_;
    std::unique_ptr<StateStore> store_;
    LogFn log_, verbose_;
    std::mt19937 rng_;
    std::map<uint16_t, std::pair<Handler, const char*>> handlers_;
};

std::string Hex16(uint16_t v);

}  // namespace plcsim
