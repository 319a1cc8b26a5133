// The answers of one adapter to each vendor request, keyed by MMTYPE in Network's table.
// Offsets are frame offsets, named once here.
#include <cstring>

#include "sim/blocks.h"
#include "sim/keys.h"
#include "sim/network.h"

namespace plcsim {

namespace {

// Version confirm.
constexpr size_t kVerStatus = 20, kVerDeviceId = 21, kVerLength = 22, kVerText = 23, kVerTextSize = 64;
// 87, one past the 64-byte text field; OnVersion pads the confirm past this flag.
constexpr size_t kVerUpgradeable = kVerText + kVerTextSize;  // 87: the frame runs past it

// Network information, MMV 0.
constexpr size_t kNi0Networks = 20, kNi0Nid = 21, kNi0Snid = 28, kNi0Tei = 29, kNi0Role = 30, kNi0CcoMac = 31,
                 kNi0CcoTei = 37, kNi0Count = 38, kNi0Entries = 39, kNi0EntrySize = 15;
// Offsets inside one 15-byte entry, whose MAC is at 0; entry i starts at 39 + 15 × i, so the third
// begins at 69.
constexpr size_t kNi0StaTei = 6, kNi0Bridged = 7, kNi0Tx = 13, kNi0Rx = 14;  // within an entry
// Network information, MMV 1.
constexpr size_t kNi1Networks = 27, kNi1Nid = 28, kNi1Snid = 37, kNi1Tei = 38, kNi1Role = 43, kNi1CcoMac = 44,
                 kNi1CcoTei = 50, kNi1Count = 54, kNi1Entries = 60, kNi1EntrySize = 24;
// Offsets inside one 24-byte entry; entry i starts at 60 + 24 × i.
constexpr size_t kNi1Mac = 0, kNi1StaTei = 6, kNi1Bridged = 10, kNi1Tx = 16, kNi1Coupling = 18, kNi1Rx = 20;
constexpr uint8_t kRoleStation = 0, kRoleCoordinator = 2;

// Read module request / confirm.
constexpr size_t kRdReqModule = 20, kRdReqLength = 22, kRdReqOffset = 24;
constexpr size_t kRdStatus = 20, kRdModule = 24, kRdLength = 26, kRdOffset = 28, kRdChecksum = 32, kRdData = 36;
// Largest piece in bytes for reading, and also for writing, an older-layout block.
constexpr size_t kRdMax = 1024;
// Write module request / confirm.
constexpr size_t kWrReqModule = 20, kWrReqLength = 22, kWrReqOffset = 24, kWrReqChecksum = 28, kWrReqData = 32;
constexpr size_t kWrStatus = 20, kWrModule = 21, kWrAccess = 22, kWrLength = 23, kWrOffset = 25;
// Module operation request / confirm.
constexpr size_t kMoOp = 25;             // u16 LE
constexpr size_t kMoReadModule = 33, kMoReadLength = 37, kMoReadOffset = 39;
constexpr size_t kMoTag = 33;            // 0x12 0x34 0x56 0x78 in start, write and commit
constexpr size_t kMoStartLength = 42, kMoStartChecksum = 46;
constexpr size_t kMoWriteLength = 42, kMoWriteOffset = 44, kMoWriteData = 48;
constexpr size_t kMoStatus = 20;         // u16 LE
constexpr size_t kMoData = 47;
// Largest piece a module-operation read returns.
constexpr size_t kMoMax = 1400;
constexpr uint16_t kOpRead = 0x00, kOpStart = 0x10, kOpWrite = 0x11, kOpCommit = 0x12;
constexpr uint16_t kModuleParams = 0x7002;
constexpr uint8_t kTag[4] = {0x12, 0x34, 0x56, 0x78};
// Memory read.
constexpr size_t kMemReqAddress = 20, kMemReqLength = 24, kMemAddress = 21, kMemLength = 25, kMemData = 29;
constexpr size_t kMemLedWord = 1;        // the LED state word sits one byte into the data (frame 30-31)
constexpr uint32_t kMemLedAddress = 0x00183000;
// Named parameter.
constexpr size_t kNpName = 36, kNpSub = 40, kNpValue0 = 36, kNpValue1 = 37;
// GPIO control.
constexpr size_t kGpioCount = 20, kGpioEntries = 21;
// Set key.
constexpr size_t kSkNmk = 21, kSkProtection = 37, kSkTarget = 38, kSkDak = 44;
// Protection byte values: local installs the NMK in the addressed adapter, remote passes it on to
// another adapter named by MAC.
constexpr uint8_t kProtectLocal = 0x0F, kProtectRemote = 0x00;

// Status values written at offset 20 of the confirms.
constexpr uint8_t kOk = 0x00, kFail = 0x01, kBusy = 0x50, kBadLength = 0x10, kBadOffset = 0x11;

}  // namespace

// Answers with status, device class, the version text and a zero flag. A deviceId from the
// description wins; a negative one means the class comes from the chip number found in the
// version, tested in the order below with the first match winning, 0x00 when none matches.
bool Network::OnVersion(Exchange& x)
{
    Writer w(x.cnf);
    const std::string& v = x.adapter.spec.version;
    int id = x.adapter.spec.deviceId;
    if (id < 0) {
        // The device class the chip reports, by chip family.
        id = v.find("7420") != std::string::npos   ? 0x20
             : v.find("7400") != std::string::npos ? 0x04
             : v.find("6405") != std::string::npos ? 0x05
             : v.find("6400") != std::string::npos ? 0x03
             : v.find("6000") != std::string::npos ? 0x01
                                                   : 0x00;
    }
    w.u8(kVerStatus, kOk);
    w.u8(kVerDeviceId, uint8_t(id));
    // The length counts a terminating zero: "abc" gives 4.
    w.u8(kVerLength, uint8_t(v.size() + 1));
    w.text(kVerText, v, kVerTextSize);
    w.u8(kVerUpgradeable, 0);
    // Sets the confirm to 96 bytes: up to the flag at 87, then eight zero bytes.
    x.cnf.resize(kVerUpgradeable + 1 + 8, 0);
    x.what = "version \"" + v + "\"";
    return true;
}

// Builds the station list for MMV 0 or 1, whose layouts differ in offsets, entry size and rate
// width.
bool Network::OnNetworkInfo(Exchange& x)
{
    Adapter& me = x.adapter;
    Writer w(x.cnf);
    const bool v1 = x.mmv == 1;
    // With this fault the confirm reports zero networks and carries nothing else.
    if (me.spec.faults.noStationList) {
        w.u8(v1 ? kNi1Networks : kNi0Networks, 0);
        x.what = "no network [fault no-station-list]";
        return true;
    }
    // Stations: every other adapter holding the same NMK, not restarting and not away by its
    // schedule (one that merely ignores management messages is still on the powerline).
    std::vector<const Adapter*> stations;
    // listSelf puts the adapter first in its own list, where it reports rates 0/0.
    if (me.spec.faults.listSelf) stations.push_back(&me);
    const Adapter* cco = Local();
    for (const Adapter& a : adapters_)
        if (&a != &me && a.nmk() == me.nmk() && !Absent(a, x.now)) stations.push_back(&a);
    // Entries that would run past kMaxFrame are cut, keeping those found first.
    const size_t cap = v1 ? (kMaxFrame - kNi1Entries) / kNi1EntrySize : (kMaxFrame - kNi0Entries) / kNi0EntrySize;
    if (stations.size() > cap) stations.resize(cap);
    const auto nid = NetworkIdFromKey(me.nmk());
    const bool meCco = me.spec.role == Role::Local;
    // The coordinator MAC is the local adapter's when this is the local adapter or shares its NMK;
    // otherwise, or with no local adapter, the adapter names itself.
    const Mac ccoMac = cco && (meCco || cco->nmk() == me.nmk()) ? cco->spec.mac : me.spec.mac;
    auto rates = [&](const Adapter& s, int* tx, int* rx) {
        // Rates are described from the local adapter's side; a remote sees the local one mirrored.
        if (&s == &me) {
            *tx = *rx = 0;
        } else if (s.spec.role == Role::Local) {
            // For example, a remote at tx 100, rx 80 lists the local station at tx 80, rx 100.
            const ScheduledState mine = RatesAt(me, x.now);
            *tx = mine.rx;
            *rx = mine.tx;
        } else {
            // Another remote is listed with its own scheduled rates.
            const ScheduledState theirs = RatesAt(s, x.now);
            *tx = theirs.tx;
            *rx = theirs.rx;
        }
    };
    std::string list;
    if (!v1) {
        w.u8(kNi0Networks, 1);
        w.bytes(kNi0Nid, nid.data(), nid.size());
        w.u8(kNi0Snid, 1);
        w.u8(kNi0Tei, me.tei);
        w.u8(kNi0Role, meCco ? kRoleCoordinator : kRoleStation);
        w.bytes(kNi0CcoMac, ccoMac);
        w.u8(kNi0CcoTei, 1);
        w.u8(kNi0Count, uint8_t(stations.size()));
        for (size_t i = 0; i < stations.size(); ++i) {
            const size_t e = kNi0Entries + i * kNi0EntrySize;
            int tx, rx;
            rates(*stations[i], &tx, &rx);
            w.bytes(e, stations[i]->spec.mac);
            w.u8(e + kNi0StaTei, stations[i]->tei);
            w.bytes(e + kNi0Bridged, Mac{});  // no host learnt behind the station
            // MMV 0 has one byte per rate, so rates above 255 are clamped, and the log shows the
            // clamped values.
            w.u8(e + kNi0Tx, uint8_t(std::min(tx, 255)));
            w.u8(e + kNi0Rx, uint8_t(std::min(rx, 255)));
            list += " " + stations[i]->spec.label + "(" + std::to_string(std::min(tx, 255)) + "/" +
                    std::to_string(std::min(rx, 255)) + ")";
        }
    } else {
        w.u8(kNi1Networks, 1);
        w.bytes(kNi1Nid, nid.data(), nid.size());
        w.u8(kNi1Snid, 1);
        w.u8(kNi1Tei, me.tei);
        w.u8(kNi1Role, meCco ? kRoleCoordinator : kRoleStation);
        w.bytes(kNi1CcoMac, ccoMac);
        w.u8(kNi1CcoTei, 1);
        w.u8(kNi1Count, uint8_t(stations.size()));
        for (size_t i = 0; i < stations.size(); ++i) {
            const size_t e = kNi1Entries + i * kNi1EntrySize;
            int tx, rx;
            rates(*stations[i], &tx, &rx);
            w.bytes(e + kNi1Mac, stations[i]->spec.mac);
            w.u8(e + kNi1StaTei, stations[i]->tei);
            // MMV 1 holds rates as 16-bit little-endian values, written without a clamp.
            w.u16le(e + kNi1Tx, uint16_t(tx));
            w.u8(e + kNi1Coupling, 0);
            w.u16le(e + kNi1Rx, uint16_t(rx));
            w.u16le(e + kNi1Rx + 2, 0);
            w.bytes(e + kNi1Bridged, Mac{});  // no host learnt behind the station
            list += " " + stations[i]->spec.label + "(" + std::to_string(tx) + "/" + std::to_string(rx) + ")";
        }
        // Makes the confirm end no earlier than the last entry; with no stations it ends at byte
        // 60.
        x.cnf.resize(std::max(x.cnf.size(), kNi1Entries + stations.size() * kNi1EntrySize), 0);
    }
    x.what = std::to_string(stations.size()) + " stations" + (list.empty() ? "" : " TX/RX:" + list);
    // Applied after the list, so only the count byte changes, not the entries or the count in
    // x.what.
    if (me.spec.faults.claimStations >= 0) {
        // The count byte overstates the list; the frame holds only the entries written.
        w.u8(v1 ? kNi1Count : kNi0Count, uint8_t(me.spec.faults.claimStations));
        x.what += " [fault count claims " + std::to_string(me.spec.faults.claimStations) + "]";
    }
    return true;
}

bool Network::OnLinkQuery(Exchange& x)
{
    // The wake-up query: adapters confirm it; the engine does not read the answer.
    Writer(x.cnf).u8(20, kOk);
    x.what = "link query confirmed";
    return true;
}

bool Network::OnReadModule(Exchange& x)
{
    Adapter& a = x.adapter;
    Writer w(x.cnf);
    const uint8_t module = x.req.u8(kRdReqModule);
    const uint16_t length = x.req.u16le(kRdReqLength);
    const uint32_t offset = x.req.u32le(kRdReqOffset);
    // Module and offset are echoed before any check, so every refusal carries them too; status()
    // sets the length to 0.
    w.u8(kRdModule, module);
    w.u32le(kRdOffset, offset);
    auto status = [&](uint8_t s, const std::string& what) {
        w.u8(kRdStatus, s);
        w.u16le(kRdLength, 0);
        x.what = what;
        return true;
    };
    // Checks run in this order: short request, wrong layout, busy fault, length, then offset.
    if (!x.req.ok()) return status(kFail, "request too short");
    if (a.spec.layout != Layout::Older) return status(kFail, "not supported by this chip (status 1)");
    if (a.spec.faults.busyUserId && offset == block::kUserId) return status(kBusy, "busy [fault busy-user-id]");
    if (length > kRdMax) return status(kBadLength, "length " + std::to_string(length) + " refused");
    // total is the block's declared length but never more than the image holds, so the copy below
    // stays inside a.image.
    const size_t total = std::min(block::ImageLength(a.image, a.spec.layout), a.image.size());
    // An offset equal to total passes and reads 0 bytes.
    if (offset > total) return status(kBadOffset, "offset " + std::to_string(offset) + " beyond the block");
    // For example, a 1024-byte request at offset 900 of a 1000-byte block returns 100 bytes.
    const size_t n = std::min<size_t>(length, total - offset);
    Bytes data(a.image.begin() + long(offset), a.image.begin() + long(offset + n));
    std::string extra;
    if (offset == block::kLedProbeWords) {
        // The oldest chips show the LED driver state in these words.
        const uint16_t word = a.ledOn ? 0x0000 : 0x00FF;
        // The LED word goes into the piece at bytes 0, 2 and 8, each only where the piece is long
        // enough to hold it.
        for (size_t off : {size_t(0), size_t(2), size_t(8)})
            if (off + 2 <= data.size()) Writer(data).u16le(off, word);
        extra = ", LED " + std::string(a.ledOn ? "on" : "off");
    }
    constexpr size_t kLengthField = 4;
    // Only a piece covering both bytes of the length field at block offset 4 is changed: at offset
    // 0 that is data[4..5], at offset 2 data[2..3].
    if (a.spec.faults.claimLength >= 0 && offset <= kLengthField && offset + n >= kLengthField + 2) {
        // The block's own length field lies; the checksum of the piece still fits the data sent.
        Writer(data).u16le(kLengthField - offset, uint16_t(a.spec.faults.claimLength));
        extra += " [fault length claims " + std::to_string(a.spec.faults.claimLength) + "]";
    }
    w.u8(kRdStatus, kOk);
    w.u16le(kRdLength, uint16_t(n));
    // The checksum is taken over the data as sent, after the LED and length changes.
    w.u32le(kRdChecksum, block::Checksum(data.data(), data.size()));
    w.bytes(kRdData, data.data(), data.size());
    x.what = "read " + std::to_string(n) + " bytes at " + std::to_string(offset) + extra;
    return true;
}

bool Network::OnWriteModule(Exchange& x)
{
    Adapter& a = x.adapter;
    Writer w(x.cnf);
    const uint8_t module = x.req.u8(kWrReqModule);
    const uint16_t length = x.req.u16le(kWrReqLength);
    const uint32_t offset = x.req.u32le(kWrReqOffset);
    const uint32_t sum = x.req.u32le(kWrReqChecksum);
    // These reads happen before any check; x.req.ok() then tells whether all of them stayed inside
    // the request.
    const Bytes data = x.req.bytes(kWrReqData, length);
    w.u8(kWrModule, module);
    w.u8(kWrAccess, 0);
    w.u16le(kWrLength, length);
    w.u32le(kWrOffset, offset);
    auto status = [&](uint8_t s, const std::string& what) {
        w.u8(kWrStatus, s);
        x.what = what;
        return true;
    };
    if (!x.req.ok()) return status(kFail, "piece shorter than its length field, refused");
    if (a.spec.layout != Layout::Older) return status(kFail, "not supported by this chip (status 1)");
    // The drop fault is tested before length, bounds and checksum; returning false here is the
    // only path in this handler that gives no status.
    if (a.spec.faults.dropWriteAt >= 0 && offset == uint32_t(a.spec.faults.dropWriteAt)) {
        x.what = "piece at " + std::to_string(offset) + " dropped [fault drop-write]";
        return false;
    }
    if (length > kRdMax) return status(kBadLength, "length " + std::to_string(length) + " refused");
    // The piece must end inside block::kMaxImage; the length limit reuses the read maximum.
    if (offset + size_t(length) > block::kMaxImage) return status(kBadOffset, "piece beyond the block area");
    if (block::Checksum(data.data(), data.size()) != sum) return status(kFail, "piece checksum wrong, refused");
    // Offset 0 always restarts staging from the image in use, discarding any earlier staged
    // pieces.
    if (!a.hasStaged || offset == 0) {
        // A write sequence starts over the block in use.
        a.staged = a.image;
        a.hasStaged = true;
    }
    // Staging grows, zero-filled, when a piece reaches past its end.
    if (a.staged.size() < offset + size_t(length)) a.staged.resize(offset + size_t(length), 0);
    std::copy(data.begin(), data.end(), a.staged.begin() + long(offset));
    return status(kOk, "wrote " + std::to_string(length) + " bytes at " + std::to_string(offset));
}

bool Network::OnCommitModule(Exchange& x)
{
    Adapter& a = x.adapter;
    Writer w(x.cnf);
    if (a.spec.layout != Layout::Older) {
        w.u8(20, kFail);
        x.what = "not supported by this chip (status 1)";
        return true;
    }
    // With nothing staged, the image in use is checked and committed again.
    const Bytes& candidate = a.hasStaged ? a.staged : a.image;
    std::string why;
    if (!block::Check(candidate, Layout::Older, &why)) {
        w.u8(20, kFail);
        x.what = "commit refused: " + why;
        return true;
    }
    // The commit only sets pending and ends staging; the image itself is replaced at the adapter's
    // next restart.
    a.pending = candidate;
    a.hasPending = true;
    a.hasStaged = false;
    w.u8(20, kOk);
    // For the older layout a negative restartOnCommit means restart; the container commit below
    // restarts only when it is 1.
    const bool selfRestart = a.spec.restartOnCommit < 0 ? true : a.spec.restartOnCommit == 1;
    x.restartAfter = selfRestart;
    x.what = std::string("committed") + (selfRestart ? ", restarting" : ", applied at the next restart");
    return true;
}

bool Network::OnModuleOperation(Exchange& x)
{
    Adapter& a = x.adapter;
    Writer w(x.cnf);
    const uint16_t op = x.req.u16le(kMoOp);
    w.u8(24, 1);
    w.u16le(kMoOp, op);
    // The status here is 16 bits little-endian at offset 20, unlike the one-byte status of the
    // other handlers.
    auto status = [&](uint16_t s, const std::string& what) {
        w.u16le(kMoStatus, s);
        x.what = what;
        return true;
    };
    if (!x.req.ok()) return status(kFail, "request too short");
    if (a.spec.layout != Layout::Container) return status(kFail, "not supported by this chip (status 1)");
    if (op == kOpRead) {
        const uint16_t module = x.req.u16le(kMoReadModule);
        const uint16_t length = x.req.u16le(kMoReadLength);
        const uint32_t offset = x.req.u32le(kMoReadOffset);
        w.u16le(kMoReadModule, module);
        w.u16le(kMoReadLength, length);
        w.u32le(kMoReadOffset, offset);
        if (!x.req.ok()) return status(kFail, "read request too short");
        // Only the parameter module kModuleParams is readable.
        if (module != kModuleParams) return status(kFail, "unknown module " + Hex16(module));
        // The busy fault fires at the user-id offset inside the container: the sum of the header
        // offset, payload offset and user-id offset.
        if (a.spec.faults.busyUserId && offset == block::kHeaderOffset + block::kPayload + block::kUserId)
            return status(kBusy, "busy [fault busy-user-id]");
        if (length > kMoMax) return status(kBadLength, "length " + std::to_string(length) + " refused");
        const size_t total = std::min(block::ImageLength(a.image, a.spec.layout), a.image.size());
        if (offset > total) return status(kBadOffset, "offset beyond the container");
        const size_t n = std::min<size_t>(length, total - offset);
        w.u16le(kMoReadLength, uint16_t(n));
        // The data goes at 47, and the length field is rewritten with the count actually returned.
        w.bytes(kMoData, a.image.data() + offset, n);
        return status(kOk, "read " + std::to_string(n) + " bytes at " + std::to_string(offset));
    }
    // Every operation other than read needs the 4-byte tag at 33, so an unknown operation without
    // it is refused for the tag, not as unknown.
    if (x.req.bytes(kMoTag, 4) != Bytes(kTag, kTag + 4)) return status(kFail, "operation without its tag, refused");
    if (op == kOpStart) {
        const uint32_t total = x.req.u32le(kMoStartLength);
        const uint32_t sum = x.req.u32le(kMoStartChecksum);
        if (!x.req.ok()) return status(kFail, "start request too short");
        if (total == 0 || total > block::kMaxImage) return status(kBadLength, "container length refused");
        // A start discards any earlier staging and makes a zero-filled buffer of the announced
        // length, into which write pieces are copied.
        a.staged.assign(total, 0);
        a.containerStarted = true;
        a.containerLength = total;
        a.containerChecksum = sum;
        return status(kOk, "write started, " + std::to_string(total) + " bytes");
    }
    if (op == kOpWrite) {
        const uint16_t length = x.req.u16le(kMoWriteLength);
        const uint32_t offset = x.req.u32le(kMoWriteOffset);
        const Bytes data = x.req.bytes(kMoWriteData, length);
        if (!x.req.ok()) return status(kFail, "piece shorter than its length field, refused");
        if (!a.containerStarted) return status(kFail, "piece without a start, refused");
        // As in OnWriteModule, a dropped piece gets no status.
        if (a.spec.faults.dropWriteAt >= 0 && offset == uint32_t(a.spec.faults.dropWriteAt)) {
            x.what = "piece at " + std::to_string(offset) + " dropped [fault drop-write]";
            return false;
        }
        // A length that is a whole number of pieces still gets one more, empty, piece at its end.
        if (offset > a.containerLength) return status(kBadOffset, "piece beyond the announced length");
        // The last piece arrives padded to full size; only the announced length counts.
        const size_t n = std::min<size_t>(length, a.containerLength - offset);
        // Copies only n bytes, so padding past containerLength is ignored; a piece at an offset
        // equal to the length copies nothing.
        std::copy(data.begin(), data.begin() + long(n), a.staged.begin() + long(offset));
        return status(kOk, "wrote " + std::to_string(n) + " bytes at " + std::to_string(offset));
    }
    if (op == kOpCommit) {
        if (!a.containerStarted) return status(kFail, "commit without a write, refused");
        // Cleared before the checks, so a refused commit needs a new start and every piece again.
        a.containerStarted = false;
        std::string why;
        // Checks in order: checksum over the whole staged buffer, then the length the container
        // declares against the start, then the block's own rules.
        if (block::Checksum(a.staged.data(), a.staged.size()) != a.containerChecksum)
            return status(kFail, "commit refused: container checksum wrong");
        if (block::ImageLength(a.staged, Layout::Container) != a.containerLength)
            return status(kFail, "commit refused: container length disagrees with the start");
        if (!block::Check(a.staged, Layout::Container, &why)) return status(kFail, "commit refused: " + why);
        a.pending = a.staged;
        a.hasPending = true;
        // Unlike the older layout, a negative restartOnCommit does not restart here; the container
        // waits for the next restart.
        const bool selfRestart = a.spec.restartOnCommit == 1;
        x.restartAfter = selfRestart;
        return status(kOk, std::string("committed") + (selfRestart ? ", restarting" : ", applied at the next restart"));
    }
    return status(kFail, "unknown operation " + Hex16(op));
}

bool Network::OnMemoryRead(Exchange& x)
{
    Adapter& a = x.adapter;
    Writer w(x.cnf);
    const uint32_t address = x.req.u32le(kMemReqAddress);
    // At most 64 bytes are returned, whatever the request asks.
    const uint32_t length = std::min<uint32_t>(x.req.u32le(kMemReqLength), 64);
    if (!x.req.ok()) {
        w.u8(20, kFail);
        x.what = "request too short";
        return true;
    }
    w.u8(20, kOk);
    w.u32le(kMemAddress, address);
    w.u32le(kMemLength, length);
    // The memory reads as zeros, except that at kMemLedAddress the word at data bytes 1-2 reads
    // 0x0000 for LED on and 0x0005 for off, when the length covers it.
    Bytes data(length, 0);
    if (address == kMemLedAddress && length >= kMemLedWord + 2)
        Writer(data).u16le(kMemLedWord, a.ledOn ? 0x0000 : 0x0005);
    w.bytes(kMemData, data.data(), data.size());
    x.what = "memory at " + Hex16(uint16_t(address >> 16)) + Hex16(uint16_t(address)).substr(2) +
             (address == kMemLedAddress ? std::string(", LED ") + (a.ledOn ? "on" : "off") : "");
    return true;
}

bool Network::OnNamedParameter(Exchange& x)
{
    Adapter& a = x.adapter;
    Writer w(x.cnf);
    const Bytes name = x.req.bytes(kNpName, 4), sub = x.req.bytes(kNpSub, 4);
    // Only the parameter named Gpio with sub-name Info is known; the name is read at 36 and the
    // sub-name at 40.
    if (!x.req.ok() || std::memcmp(name.data(), "Gpio", 4) != 0 || std::memcmp(sub.data(), "Info", 4) != 0) {
        w.u8(20, kFail);
        x.what = "unknown parameter";
        return true;
    }
    w.u8(20, kOk);
    // Each firmware line reports the LED pin its own way.
    const int style = a.ledProbeStyle();
    // Style 5 answers in the first value byte, 0xB4 on and 0xB5 off; styles 2 and 4 in the second,
    // 0x02 on and 0x06 off; any other style in the second, 0x04 on and 0x05 off.
    uint8_t v0 = 0, v1 = 0;
    if (style == 5) v0 = a.ledOn ? 0xB4 : 0xB5;
    else if (style == 2 || style == 4) v1 = a.ledOn ? 0x02 : 0x06;
    else v1 = a.ledOn ? 0x04 : 0x05;
    // Value bytes 36 and 37 of the confirm sit at the offsets the name has in the request.
    w.u8(kNpValue0, v0);
    w.u8(kNpValue1, v1);
    x.what = std::string("Gpio Info, LED ") + (a.ledOn ? "on" : "off");
    return true;
}

bool Network::OnRestart(Exchange& x)
{
    Writer(x.cnf).u8(20, kOk);
    x.restartAfter = true;
    x.what = "restarting";
    return true;
}

bool Network::OnFactoryDefaults(Exchange& x)
{
    Adapter& a = x.adapter;
    Writer(x.cnf).u8(20, kOk);
    // The factory image becomes pending, the LED and extender setup return to their starting
    // state, and the restart that follows applies the image.
    a.pending = a.factory;
    a.hasPending = true;
    a.ledOn = a.spec.ledOn;
    a.ext.configured = false;
    x.restartAfter = true;
    x.what = "factory defaults restored, restarting";
    return true;
}

bool Network::OnGpio(Exchange& x)
{
    Adapter& a = x.adapter;
    Writer w(x.cnf);
    const uint8_t count = x.req.u8(kGpioCount);
    // Up to 16 entries of 4 bytes each, all of which must lie inside the request.
    if (!x.req.ok() || count > 16 || !x.req.has(kGpioEntries, size_t(count) * 4)) {
        w.u8(20, kFail);
        x.what = "malformed GPIO request";
        return true;
    }
    w.u8(20, kOk);
    x.what = "GPIO set, LED unchanged";
    for (size_t i = 0; i < count; ++i) {
        const size_t e = kGpioEntries + 4 * i;
        if (x.req.u8(e) != 2) continue;  // the LED hangs on GPIO 2
        const uint8_t v = x.req.u8(e + 1);
        // all0 includes the value byte, so pin 2 with 0 0 0 leaves the LED as it is, 0 followed by
        // any non-zero byte turns it off, and 1 or 5 turns it on. A later entry for pin 2
        // overrides an earlier one.
        const bool all0 = x.req.u8(e + 1) == 0 && x.req.u8(e + 2) == 0 && x.req.u8(e + 3) == 0;
        if (v == 1 || v == 5) a.ledOn = true;
        else if (v == 0 && !all0) a.ledOn = false;
        else continue;
        // x.what reports the last entry that changed the LED.
        x.what = std::string("GPIO set, LED ") + (a.ledOn ? "on" : "off");
    }
    return true;
}

bool Network::OnSetKey(Exchange& x)
{
    Adapter& a = x.adapter;
    Writer w(x.cnf);
    const Key nmk = x.req.key(kSkNmk);
    const uint8_t protection = x.req.u8(kSkProtection);
    const Mac target = x.req.mac(kSkTarget);
    const Key dak = x.req.key(kSkDak);
    if (!x.req.ok()) {
        w.u8(20, kFail);
        x.what = "request too short";
        return true;
    }
    // Local protection installs the NMK in the adapter that received the request.
    if (protection == kProtectLocal) {
        SetKey(a, nmk);
        w.u8(20, kOk);
        x.what = "new network key installed";
        return true;
    }
    if (protection != kProtectRemote) {
        w.u8(20, kFail);
        x.what = "protection byte refused";
        return true;
    }
    // Passed on over the powerline, sealed with the target's DAK; a wrong DAK goes unnoticed here.
    w.u8(20, kOk);
    Adapter* t = Find(target);
    if (!t) {
        x.what = "key for unknown " + MacText(target) + " passed on, nobody took it";
    } else if (t->dak() != dak) {
        x.what = "key passed on; " + t->spec.label + " refused it (device key does not match)";
    } else {
        // Only a matching DAK lets the target take the new NMK.
        SetKey(*t, nmk);
        x.what = "key passed on; " + t->spec.label + " took it";
    }
    return true;
}

bool Network::OnKeyTransfer(Exchange& x)
{
    // Always confirmed, with no change to any adapter.
    Writer(x.cnf).u8(20, kOk);
    x.what = "key transfer confirmed";
    return true;
}

}  // namespace plcsim
