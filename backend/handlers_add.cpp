// Adding an adapter that is not on this network: by its printed password (the
// local adapter's current key, sealed with the adapter's device key) or by the
// pairing button; then a watch that the client reads until the adapter shows
// in the local adapter's station list, the window passes, or the client
// cancels. The watch lives here between the client's readings, so a long wait
// never holds the pipe.
//
// A join is the one way a key goes to a MAC missing from the last scan. It
// stays narrow: only the key the local adapter holds now (read from it, never
// taken from the request), only a unicast MAC that is neither the local
// adapter nor this host, only one not on the network now, only with a device
// password the rule accepts, one add at a time and at least kJoinSpacingMs
// between two joins' keys.
#include "handlers_add.h"

#include "backend/engine/channel.h"
#include "backend/engine/discovery.h"
#include "backend/engine/identification.h"
#include "common/keys.h"
#include "backend/engine/push_button.h"
#include "backend/engine/set_key.h"
#include "backend/engine/station_read.h"
#include "backend/scan.h"
#include "common/mac_text.h"
#include "common/text_rules.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>

namespace {

struct Watch {
    AddWatchRecord record {};        // what the client is told; state ADD_NONE without a watch
    int64_t startMs = 0;
    engine::StationList baseline;    // the stations before it started
};

// Main thread only, like the engine.
Watch g_watch;
bool g_joinSent = false;
int64_t g_lastJoinMs = 0;

uint32_t Answer(std::span<uint8_t> reply, const AddWatchRecord& record, bool ok)
{
    if (reply.size() >= sizeof(PipeReplyAdd))
        std::memcpy(reply.data() + offsetof(PipeReplyAdd, watch), &record, sizeof record);
    return ok ? PIPE_STATUS_OK : PIPE_STATUS_FAILED;
}

// An add that did not start: the watch, if one ran, stays as it was.
uint32_t NotStarted(std::span<uint8_t> reply, uint32_t state, uint32_t kind)
{
    AddWatchRecord r {};
    r.state = state;
    r.kind = kind;
    return Answer(reply, r, false);
}

bool Waiting() { return g_watch.record.state == ADD_WAITING; }

// The local adapter of the last scan, when the engine still has it current.
const DeviceRecord* ScannedLocal()
{
    const DeviceTable& table = scan::LastDeviceTable();
    if (table.count == 0 || table.devices[0].location != 0)
        return nullptr;
    if (std::memcmp(engine::LocalDeviceMac(), table.devices[0].mac, 6) != 0)
        return nullptr;
    return &table.devices[0];
}

void StartWatch(uint32_t kind, uint32_t windowMs, const uint8_t target[6], const engine::StationList& baseline)
{
    g_watch = Watch {};
    g_watch.record.state = ADD_WAITING;
    g_watch.record.kind = kind;
    g_watch.record.window_ms = windowMs;
    if (target)
        std::memcpy(g_watch.record.target, target, 6);
    g_watch.startMs = engine::NowMs();
    g_watch.baseline = baseline;
}

uint32_t ElapsedMs()
{
    const int64_t elapsed = engine::NowMs() - g_watch.startMs;
    return static_cast<uint32_t>(std::clamp<int64_t>(elapsed, 0, UINT32_MAX));
}

}  // namespace

void ResetAddState()
{
    g_watch = Watch {};
    g_joinSent = false;
    g_lastJoinMs = 0;
}

uint32_t HandleJoinAdapter(const pipe_command& request, std::span<uint8_t> reply)
{
    if (Waiting())
        return NotStarted(reply, ADD_BUSY, ADD_KIND_JOIN);
    const DeviceRecord* local = ScannedLocal();
    const uint8_t* mac = request.mac;
    const bool unicast = (mac[0] & 0x01) == 0 && !MacIsZero(mac);
    if (local == nullptr || !unicast || std::memcmp(mac, local->mac, 6) == 0 ||
        std::memcmp(mac, engine::CurrentHostMac(), 6) == 0)
        return NotStarted(reply, ADD_REFUSED, ADD_KIND_JOIN);
    const std::string_view password = FieldText(request.device_password);
    if (textrules::NetworkPasswordProblem(password) != textrules::PasswordProblem::None)
        return NotStarted(reply, ADD_REFUSED, ADD_KIND_JOIN);
    engine::StationList now;
    if (!engine::ReadStationMacs(&now))
        return NotStarted(reply, ADD_NO_ANSWER, ADD_KIND_JOIN);
    if (engine::ListHolds(now, mac))
        return NotStarted(reply, ADD_ALREADY_MEMBER, ADD_KIND_JOIN);
    if (g_joinSent && engine::NowMs() - g_lastJoinMs < kJoinSpacingMs)
        return NotStarted(reply, ADD_BUSY, ADD_KIND_JOIN);

    uint8_t nmk[16];
    uint8_t dak[16];
    if (!engine::ReadNetworkKey(local->mac, engine::LocalChipClass(), nmk))
        return NotStarted(reply, ADD_NO_ANSWER, ADD_KIND_JOIN);
    std::optional<Key16> derived = DeriveDeviceKey(password);
    if (!derived) {
        OPENSSL_cleanse(nmk, sizeof nmk);
        return NotStarted(reply, ADD_REFUSED, ADD_KIND_JOIN);
    }
    std::memcpy(dak, derived->data(), sizeof dak);
    OPENSSL_cleanse(derived->data(), derived->size());
    g_joinSent = true;
    g_lastJoinMs = engine::NowMs();
    const int sent = engine::SetNetworkKey(true, mac, nmk, dak);
    OPENSSL_cleanse(nmk, sizeof nmk);
    OPENSSL_cleanse(dak, sizeof dak);
    if (!sent)
        return NotStarted(reply, ADD_NO_CONFIRM, ADD_KIND_JOIN);
    StartWatch(ADD_KIND_JOIN, kJoinWindowMs, mac, now);
    return Answer(reply, g_watch.record, true);
}

uint32_t HandlePushButton(const pipe_command& request, std::span<uint8_t> reply)
{
    const uint8_t action = request.led;
    if (action != PUSH_BUTTON_JOIN && action != PUSH_BUTTON_LEAVE && action != PUSH_BUTTON_STATUS)
        return NotStarted(reply, ADD_REFUSED, ADD_KIND_PAIR);
    if (ScannedLocal() == nullptr)
        return NotStarted(reply, ADD_REFUSED, ADD_KIND_PAIR);
    engine::StationList before;
    if (action == PUSH_BUTTON_JOIN) {
        if (Waiting())
            return NotStarted(reply, ADD_BUSY, ADD_KIND_PAIR);
        if (!engine::ReadStationMacs(&before))
            return NotStarted(reply, ADD_NO_ANSWER, ADD_KIND_PAIR);
    }
    engine::PushButtonConfirm cnf;
    if (!engine::PushButton(action, &cnf))
        return NotStarted(reply, ADD_NO_CONFIRM, ADD_KIND_PAIR);

    AddWatchRecord r = g_watch.record;
    if (cnf.mstatus == 0 && action == PUSH_BUTTON_JOIN) {
        StartWatch(ADD_KIND_PAIR, kPairWindowMs, nullptr, before);
        r = g_watch.record;
    } else if (cnf.mstatus == 0 && action == PUSH_BUTTON_LEAVE && Waiting()) {
        // Off its network, the local adapter has nobody left to watch for.
        g_watch.record.state = ADD_CANCELLED;
        g_watch.record.elapsed_ms = ElapsedMs();
        r = g_watch.record;
    }
    r.mstatus = cnf.mstatus;
    r.avln_status = cnf.avlnStatus;
    if (cnf.mstatus != 0) {
        r.state = ADD_BUTTON_FAILED;
        return Answer(reply, r, false);
    }
    return Answer(reply, r, true);
}

uint32_t HandleAddWatch(const pipe_command&, std::span<uint8_t> reply)
{
    AddWatchRecord& r = g_watch.record;
    if (r.state == ADD_NONE)
        return Answer(reply, r, false);
    if (r.state != ADD_WAITING)
        return Answer(reply, r, r.state == ADD_JOINED);   // the end stays readable until the next add

    r.elapsed_ms = ElapsedMs();
    engine::StationList now;
    if (engine::ReadStationMacs(&now)) {
        if (r.kind == ADD_KIND_JOIN) {
            if (engine::ListHolds(now, r.target)) {
                std::memcpy(r.joined[0], r.target, 6);
                r.count = 1;
            }
        } else {
            for (size_t i = 0; i < now.count && r.count < PIPE_MAX_JOINED; ++i)
                if (!engine::ListHolds(g_watch.baseline, now.entries[i].mac))
                    std::memcpy(r.joined[r.count++], now.entries[i].mac, 6);
        }
        if (r.count > 0)
            r.state = ADD_JOINED;
    }
    if (r.state == ADD_WAITING && r.elapsed_ms >= r.window_ms)
        r.state = ADD_TIMED_OUT;
    return Answer(reply, r, r.state == ADD_JOINED || r.state == ADD_WAITING);
}

uint32_t HandleAddCancel(const pipe_command&, std::span<uint8_t> reply)
{
    AddWatchRecord& r = g_watch.record;
    if (r.state != ADD_WAITING)
        return Answer(reply, r, false);
    r.elapsed_ms = ElapsedMs();
    r.state = ADD_CANCELLED;
    return Answer(reply, r, true);
}
