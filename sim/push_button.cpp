// The pairing button: the push-button message from the PC (0x8000, MMV 0, no vendor OUI;
// PBACTION 1 join, 2 leave, 3 status; confirmed by 0x8001 with MSTATUS and AVLNSTAT) and the
// buttons a reloaded description presses. Two adapters in join mode at the same time pair: one in
// a private network adds, one on the default key joins and takes the adder's key; of two on the
// default key the higher MAC adds; two in private networks both wait for a joiner. A join window
// lasts 120 s, as the standard has it, on the simulated clock: a time scale shortens it for tests.
#include <algorithm>
#include <string>

#include "sim/keys.h"
#include "sim/network.h"

namespace plcsim {

namespace {

constexpr size_t kOffAction = 17;
constexpr size_t kOffMstatus = 17;
constexpr size_t kOffAvlnStatus = 18;
constexpr uint8_t kDone = 0, kFailed = 1;
constexpr uint8_t kJoin = 1, kLeave = 2, kStatus = 3;
constexpr uint8_t kUnassociated = 0x00, kAssociated = 0x03, kCoordinator = 0x08;
constexpr int64_t kJoinWindowMs = 120000;

const Key& DefaultKey()
{
    static const Key k = NetworkKeyFromPassword("HomePlugAV");
    return k;
}

const char* ActionName(uint8_t action)
{
    switch (action) {
    case kJoin: return "join";
    case kLeave: return "leave";
    case kStatus: return "status";
    default: return "unknown action";
    }
}

}  // namespace

uint8_t Network::AvlnStatus(const Adapter& a, TimePoint now) const
{
    const bool others = std::any_of(adapters_.begin(), adapters_.end(), [&](const Adapter& b) {
        return &b != &a && b.nmk() == a.nmk() && !b.silent(now);
    });
    if (!others) return kUnassociated;
    return a.spec.role == Role::Local ? kCoordinator : kAssociated;
}

void Network::EnterJoinMode(Adapter& a, TimePoint now)
{
    const int64_t sim = SimMs(now);
    a.joinUntilSimMs = sim + kJoinWindowMs;
    log_("plcsim: " + a.spec.label + ": join mode for 120 s (simulated)");
    for (Adapter& b : adapters_) {
        if (&b == &a || b.joinUntilSimMs <= sim) continue;
        const bool aAdds = a.nmk() != DefaultKey(), bAdds = b.nmk() != DefaultKey();
        if (aAdds && bAdds) {
            log_("plcsim: " + a.spec.label + " and " + b.spec.label + " are both in private networks: nobody joins");
            continue;
        }
        Adapter* adder = &a;
        Adapter* joiner = &b;
        if (bAdds || (!aAdds && b.spec.mac > a.spec.mac)) std::swap(adder, joiner);
        SetKey(*joiner, adder->nmk());
        a.joinUntilSimMs = b.joinUntilSimMs = Adapter::kNotJoining;
        log_("plcsim: " + joiner->spec.label + " joined the network of " + adder->spec.label + " (pairing buttons)");
        return;
    }
}

uint8_t Network::PushButtonAction(Adapter& a, uint8_t action, TimePoint now)
{
    switch (action) {
    case kJoin:
        EnterJoinMode(a, now);
        return kDone;
    case kLeave: {
        // Off its network: a fresh random key that nobody else holds.
        Key fresh;
        for (uint8_t& b : fresh) b = uint8_t(rng_());
        a.joinUntilSimMs = Adapter::kNotJoining;
        SetKey(a, fresh);
        log_("plcsim: " + a.spec.label + ": left its network (a new random key)");
        return kDone;
    }
    case kStatus:
        return kDone;
    default:
        return kFailed;
    }
}

void Network::PressButtons(const NetworkSpec& fresh, TimePoint now)
{
    for (const DeviceSpec& d : fresh.devices) {
        if (d.button == Button::None) continue;
        Adapter* a = Find(d.mac);
        if (!a) continue;
        log_("plcsim: " + a->spec.label + ": pairing button pressed (" +
             (d.button == Button::Join ? "join" : "leave") + ")");
        PushButtonAction(*a, d.button == Button::Join ? kJoin : kLeave, now);
    }
}

void Network::HandlePushButton(Reader& r, const Mac& dest, const Mac& src, TimePoint now, std::vector<Outgoing>& out)
{
    const uint8_t action = r.u8(kOffAction);
    if (!r.ok()) {
        verbose_("push-button request from " + MacText(src) + " too short, ignored");
        return;
    }
    Adapter* a = dest == kLocalManagementMac ? Local() : Find(dest);
    if (!a || !Member(*a)) return;
    const std::string who = a->spec.label + " " + MacText(a->spec.mac);
    const std::string req = "0x8000 push button " + std::string(ActionName(action)) + " (MMV 0)";
    const Faults& f = a->spec.faults;
    if (a->silent(now) || f.noAnswer) {
        verbose_(who + " <- " + req + ": silent, no answer");
        return;
    }
    const bool refused = std::find(f.refuse.begin(), f.refuse.end(), kMmTypePushButton) != f.refuse.end();
    const uint8_t mstatus = refused ? kFailed : PushButtonAction(*a, action, now);
    Bytes cnf;
    Writer w(cnf);
    w.bytes(kOffDest, src);
    w.bytes(kOffSrc, f.wrongMac ? *f.wrongMac : a->spec.mac);
    w.u16be(kOffEtherType, kEtherTypeHomePlugAv);
    w.u8(kOffMmv, 0);
    w.u16le(kOffMmType, kMmTypePushButton + 1);
    w.u8(kOffMstatus, mstatus);
    w.u8(kOffAvlnStatus, AvlnStatus(*a, now));
    cnf.resize(kMinFrame, 0);
    std::string notes = refused ? " [fault refuse]" : "";
    if (f.truncateTo && cnf.size() > f.truncateTo) {
        cnf.resize(f.truncateTo);
        notes += " [fault truncated]";
    }
    verbose_(who + " <- " + req + " from " + MacText(src) + "; -> 0x8001 status " + std::to_string(mstatus) +
             " AVLN status " + std::to_string(AvlnStatus(*a, now)) + notes);
    out.push_back({Outgoing::Raw, now + std::chrono::milliseconds(f.lateMs), std::move(cnf)});
}

}  // namespace plcsim
