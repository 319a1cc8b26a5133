// One handler per defined command code. A handler gets its own copy of the
// request and the zero-filled reply of the command's size (header included),
// fills the payload and returns the status word (PIPE_STATUS_OK or
// PIPE_STATUS_FAILED). The status only says success when the work was done:
// a client must never take a failed or skipped operation for a success.
#pragma once

#include "common/pipe_records.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

using Handler = uint32_t (*)(const pipe_command& request, std::span<uint8_t> reply);

// The handler of a code; null for a code that is not defined (no reply is sent).
Handler HandlerFor(uint32_t code);

// Replaces the handler of a defined code, so that a part of the backend built
// later (the engine, the wireless flows) plugs in at start-up. Returns false for
// an undefined code or a null handler.
bool InstallHandler(uint32_t code, Handler handler);

// The status word of an operation that returns 1 on success.
inline uint32_t StatusOf(int result) { return result == 1 ? PIPE_STATUS_OK : PIPE_STATUS_FAILED; }

// A text field of a request, never read past its width: a client may fill it
// completely, without a terminator.
template <size_t N>
std::string_view FieldText(const char (&field)[N])
{
    return std::string_view(field, ::strnlen(field, N));
}

// A time in ms from the environment (the test seams PLEXARD_*_MS); unset,
// malformed or outside 0..max keeps the fallback.
int EnvMs(const char* name, int fallback, int max);

uint32_t HandleScan(const pipe_command& request, std::span<uint8_t> reply);             // 1
uint32_t HandleFindRouter(const pipe_command& request, std::span<uint8_t> reply);       // 2
uint32_t HandleSharedFolders(const pipe_command& request, std::span<uint8_t> reply);    // 3
uint32_t HandleGetWireless(const pipe_command& request, std::span<uint8_t> reply);      // 4
uint32_t HandleUsbTypes(const pipe_command& request, std::span<uint8_t> reply);         // 5
uint32_t HandleSetDeviceName(const pipe_command& request, std::span<uint8_t> reply);    // 6
uint32_t HandleSetNetworkKey(const pipe_command& request, std::span<uint8_t> reply);    // 7
uint32_t HandleSetQos(const pipe_command& request, std::span<uint8_t> reply);           // 8
uint32_t HandleSetLed(const pipe_command& request, std::span<uint8_t> reply);           // 9
uint32_t HandleWirelessOpen(const pipe_command& request, std::span<uint8_t> reply);     // 16
uint32_t HandleWirelessWep(const pipe_command& request, std::span<uint8_t> reply);      // 17
uint32_t HandleWirelessWpa(const pipe_command& request, std::span<uint8_t> reply);      // 18
uint32_t HandleFactoryReset(const pipe_command& request, std::span<uint8_t> reply);     // 19
uint32_t HandleReloadExtender(const pipe_command& request, std::span<uint8_t> reply);   // 20
uint32_t HandleLedByParameters(const pipe_command& request, std::span<uint8_t> reply);  // 21
uint32_t HandleCheckPassword(const pipe_command& request, std::span<uint8_t> reply);    // 22
uint32_t HandleSetDeviceKey(const pipe_command& request, std::span<uint8_t> reply);     // 23
uint32_t HandleMakeWep64(const pipe_command& request, std::span<uint8_t> reply);        // 24
uint32_t HandleMakeWep128(const pipe_command& request, std::span<uint8_t> reply);       // 25
uint32_t HandleLinkStatus(const pipe_command& request, std::span<uint8_t> reply);       // 40
uint32_t HandleLocalAdapters(const pipe_command& request, std::span<uint8_t> reply);    // 50
