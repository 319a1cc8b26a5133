// Moving one remote to another key, and knowing whether it went. A key sealed
// with the remote's device key reaches it whatever network it is on; whether
// it took the key shows in the local adapter's station list: a remote that
// took a key other than the local adapter's leaves that list within its
// model's settle time, one that took the local adapter's own key comes into it.
// A wrong device password goes unnoticed by the local adapter, which confirms
// the key all the same: only the list tells.
//
// Passwords and keys stay in buffers of the handler's own and are wiped before
// it returns; nothing here prints or logs them.
#include "handlers_add.h"

#include "backend/engine/channel.h"
#include "backend/engine/discovery.h"
#include "backend/engine/identification.h"
#include "common/keys.h"
#include "backend/engine/set_key.h"
#include "backend/engine/station_read.h"
#include "backend/scan.h"
#include "common/key_settle.h"
#include "common/mac_text.h"
#include "common/text_rules.h"

#include <openssl/crypto.h>

#include <cstring>

namespace {

constexpr int kPollMs = 500;          // between two readings of the station list while a remote settles
constexpr int kAbsentReadings = 2;    // a remote is gone only when two readings in a row miss it

// Keys of the handler's own, wiped when it returns.
struct WipedKeys {
    uint8_t nmk[16] = {};
    uint8_t dak[16] = {};
    uint8_t current[16] = {};
    ~WipedKeys()
    {
        OPENSSL_cleanse(nmk, sizeof nmk);
        OPENSSL_cleanse(dak, sizeof dak);
        OPENSSL_cleanse(current, sizeof current);
    }
};

bool Derive(std::optional<Key16> key, uint8_t out[16])
{
    if (!key)
        return false;
    std::memcpy(out, key->data(), 16);
    OPENSSL_cleanse(key->data(), key->size());
    return true;
}

bool PasswordOk(std::string_view password)
{
    return textrules::NetworkPasswordProblem(password) == textrules::PasswordProblem::None;
}

}  // namespace

uint32_t HandleMoveKey(const pipe_command& request, std::span<uint8_t> reply)
{
    uint32_t settleMs = 0;
    auto answer = [&](uint32_t outcome) {
        PipeReplyMoveKey r {};
        r.outcome = outcome;
        r.settle_ms = settleMs;
        if (reply.size() >= sizeof r)
            std::memcpy(reply.data() + offsetof(PipeReplyMoveKey, outcome), &r.outcome,
                        sizeof r - offsetof(PipeReplyMoveKey, outcome));
        return outcome == KEY_MOVE_MOVED || outcome == KEY_MOVE_ALREADY ? PIPE_STATUS_OK : PIPE_STATUS_FAILED;
    };

    // Only to a remote of the last scan, as the other key commands.
    const DeviceTable& table = scan::LastDeviceTable();
    if (table.count == 0 || table.devices[0].location != 0)
        return answer(KEY_MOVE_REFUSED);
    const DeviceRecord& local = table.devices[0];
    const DeviceRecord* target = scan::FindScannedDevice(request.mac);
    if (target == nullptr || target->location != 1 || std::memcmp(request.mac, local.mac, 6) == 0 ||
        std::memcmp(engine::LocalDeviceMac(), local.mac, 6) != 0)
        return answer(KEY_MOVE_REFUSED);
    const std::string_view devicePassword = FieldText(request.device_password);
    const std::string_view networkPassword = FieldText(request.network_password);
    if (!PasswordOk(devicePassword))
        return answer(KEY_MOVE_REFUSED);

    WipedKeys keys;
    if (!networkPassword.empty()) {
        if (!PasswordOk(networkPassword) || !Derive(DeriveNetworkKey(networkPassword), keys.nmk))
            return answer(KEY_MOVE_REFUSED);
    } else {
        std::memcpy(keys.nmk, request.nmk, sizeof keys.nmk);
        static const uint8_t zero[16] = {};
        if (std::memcmp(keys.nmk, zero, sizeof zero) == 0)
            return answer(KEY_MOVE_REFUSED);
    }
    if (!Derive(DeriveDeviceKey(devicePassword), keys.dak))
        return answer(KEY_MOVE_REFUSED);

    // Which way it must go: off the local adapter's network, or onto its key.
    if (!engine::ReadNetworkKey(local.mac, engine::LocalChipClass(), keys.current))
        return answer(KEY_MOVE_NO_ANSWER);
    const bool ontoLocalKey = std::memcmp(keys.nmk, keys.current, 16) == 0;
    settleMs = static_cast<uint32_t>(KeySettleMs(target->model, sizeof target->model));

    engine::StationList before;
    if (!engine::ReadStationMacs(&before))
        return answer(KEY_MOVE_NO_ANSWER);
    const bool listed = engine::ListHolds(before, request.mac);
    if (!ontoLocalKey && !listed)
        return answer(KEY_MOVE_GONE);   // its leaving could not be told from its absence
    if (ontoLocalKey && listed)
        return answer(KEY_MOVE_ALREADY);

    if (!engine::SetNetworkKey(true, request.mac, keys.nmk, keys.dak))
        return answer(KEY_MOVE_NO_CONFIRM);

    // The settle time counts the pauses, so a test that shortens them shortens it.
    int absent = 0;
    for (uint32_t waited = 0;; waited += kPollMs) {
        engine::StationList now;
        if (engine::ReadStationMacs(&now)) {
            const bool there = engine::ListHolds(now, request.mac);
            if (ontoLocalKey && there)
                return answer(KEY_MOVE_MOVED);
            absent = there ? 0 : absent + 1;
            if (!ontoLocalKey && absent >= kAbsentReadings)
                return answer(KEY_MOVE_MOVED);
        }
        if (waited >= settleMs)
            break;
        engine::PauseMs(kPollMs);
    }
    return answer(KEY_MOVE_NOT_TAKEN);
}
