// Station lists of the network-information confirm and the PHY-rate formulas.
#include <cmath>
#include <cstring>

#include "backend/engine/discovery.h"
#include "backend/engine/frame_cursor.h"

namespace engine {

namespace {
// Header version 0: the first network's station count and 15-byte entries.
constexpr size_t kList0Count = 38;
constexpr size_t kList0Entries = 39;
constexpr size_t kList0EntrySize = 15;
constexpr size_t kList0Mac = 0;
constexpr size_t kList0Tei = 6;
constexpr size_t kList0Tx = 13;   // u8
constexpr size_t kList0Rx = 14;   // u8

// Header version 1: station count and 24-byte entries.
constexpr size_t kList1Count = 54;
// Version 1 entries start six bytes after the count byte, while version 0 entries follow it
// directly (38 + 1 = 39).
constexpr size_t kList1Entries = 60;
constexpr size_t kList1EntrySize = 24;
constexpr size_t kList1Mac = 0;
constexpr size_t kList1Tei = 6;
// Version 1 rates are 16-bit values; version 0 rates are single bytes.
constexpr size_t kList1Tx = 16;   // u16 little-endian
constexpr size_t kList1Rx = 20;   // u16 little-endian

// Reads the announced count, then only the entries that are wholly in the frame.
bool ParseList(const uint8_t* frame, size_t length, size_t countAt, size_t entriesAt, size_t entrySize,
               ListedStation* out, size_t capacity, size_t* outCount,
               bool (*read)(const FrameCursor&, size_t, ListedStation*))
{
    *outCount = 0;
    const FrameCursor c(frame, length);
    uint8_t announced;
    if (!c.U8(countAt, &announced))
        return false;
    // The count is cut to the caller's capacity and then to the entries wholly in the frame. For
    // example, length 100, version 0: room = (100 - 39) / 15 = 4, so an announced 10 gives 4. A
    // frame ending at or before the entries gives 0.
    size_t count = announced < capacity ? announced : capacity;
    const size_t room = length > entriesAt ? (length - entriesAt) / entrySize : 0;
    if (count > room)
        count = room;
    for (size_t i = 0; i < count; ++i) {
        // The slot is cleared before reading, so a failed read leaves no bytes from an earlier
        // parse.
        out[i] = ListedStation{};
        if (!read(c, entriesAt + i * entrySize, &out[i]))
            return false;   // cannot happen after the cut above; kept as the cursor's word
    }
    *outCount = count;
    return true;
}

bool ReadEntry0(const FrameCursor& c, size_t at, ListedStation* e)
{
    uint8_t tx, rx;
    if (!c.Bytes(at + kList0Mac, 6, e->mac) || !c.U8(at + kList0Tei, &e->tei) || !c.U8(at + kList0Tx, &tx) ||
        !c.U8(at + kList0Rx, &rx))
        return false;
    // Single-byte rates are widened into the same fields the 16-bit layout fills.
    e->rawTx = tx;
    e->rawRx = rx;
    return true;
}

bool ReadEntry1(const FrameCursor& c, size_t at, ListedStation* e)
{
    return c.Bytes(at + kList1Mac, 6, e->mac) && c.U8(at + kList1Tei, &e->tei) && c.U16Le(at + kList1Tx, &e->rawTx) &&
           c.U16Le(at + kList1Rx, &e->rawRx);
}
}  // namespace

bool ParseStationEntries(const uint8_t* frame, size_t length, bool version1, ListedStation* out, size_t capacity,
                         size_t* count)
{
    return version1 ? ParseList(frame, length, kList1Count, kList1Entries, kList1EntrySize, out, capacity, count,
                                ReadEntry1)
                    : ParseList(frame, length, kList0Count, kList0Entries, kList0EntrySize, out, capacity, count,
                                ReadEntry0);
}

bool ParseStationList0(const uint8_t* frame, size_t length, StationList* out)
{
    *out = StationList{};
    // The list is zeroed first, so a failed parse leaves count 0 and no stale entries.
    return ParseStationEntries(frame, length, false, out->entries, kMaxStations, &out->count);
}

bool ParseStationList1(const uint8_t* frame, size_t length, StationList* out)
{
    *out = StationList{};
    return ParseStationEntries(frame, length, true, out->entries, kMaxStations, &out->count);
}

uint64_t PhyRateMbps(uint32_t raw, RateFormula formula)
{
    const uint64_t x = raw;
    // The 64-bit product cannot overflow for any 32-bit raw value; division truncates.
    // Av200Over151 maps raw 151 to 200; the other formula maps raw 381 to 500, and raw 100 to 131.
    return formula == RateFormula::Av200Over151 ? x * 200 / 151 : x * 500 / 381;
}

void UpdateRate(RateTrack* track, uint32_t raw, RateFormula formula, uint32_t word0, uint32_t word1)
{
    const double rate = static_cast<double>(PhyRateMbps(raw, formula));
    // changed is only ever set here, never cleared, so it stays 1 until something else resets it.
    if (std::fabs(track->current - rate) > 0.02)
        track->changed = 1;
    track->current = std::trunc(rate);
    // A lowest below 1 counts as unset, so the first update takes the current rate. Lowest 0 with
    // current 150 gives 150; a later 120 lowers it to 120.
    if (track->lowest > track->current || track->lowest < 1)
        track->lowest = track->current;
    if (track->highest < track->current)
        track->highest = track->current;
    // Both words are stored as given, replacing the previous update's.
    track->word0 = word0;
    track->word1 = word1;
}

}  // namespace engine
