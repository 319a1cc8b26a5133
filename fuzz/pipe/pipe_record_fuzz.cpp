// One received message of the local socket, taken in as the backend's reader
// takes it (cut to 1432 bytes, or zero beyond what arrived), then dispatched as
// the server does: the handler of its code, if any, on a zeroed reply of
// exactly PipeReplySize(code) bytes.
//
// The password check (22), the WEP key generators (24, 25) and the local
// adapters per interface (50, which only reads what a scan left) run for real.
// Every other defined code gets a stub handler that fills its whole reply
// buffer: those handlers do network work (scans, SOAP, raw frames), which a
// fuzzer must not start; the stub still proves that dispatch hands each code a
// buffer of its full reply size.
#include "backend/handlers.h"
#include "common/pipe_records.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <span>
#include <unistd.h>
#include <vector>

namespace {

uint32_t StubHandler(const pipe_command& request, std::span<uint8_t> reply)
{
    if (reply.size() != PipeReplySize(request.code))
        __builtin_trap();
    std::memset(reply.data(), 0xA5, reply.size());   // a short buffer shows under ASan
    return PIPE_STATUS_FAILED;
}

bool Pure(uint32_t code)
{
    return code == PIPE_CMD_CHECK_PASSWORD || code == PIPE_CMD_MAKE_WEP64_KEYS ||
           code == PIPE_CMD_MAKE_WEP128_KEY || code == PIPE_CMD_LOCAL_ADAPTERS;
}

// A key text the client copies up to its terminator: terminated inside its
// field, hexadecimal digits only, of the generator's length (or empty).
void CheckKey(const char* field, size_t width, size_t digits)
{
    const size_t len = ::strnlen(field, width);
    if (len >= width || (len != 0 && len != digits))
        __builtin_trap();
    for (size_t i = 0; i < len; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(field[i])))
            __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The password check prints its verdict lines; they are not the point here.
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0)
        ::dup2(null, STDOUT_FILENO);
    for (uint32_t code = 0; code <= 64; ++code)
        if (PipeCommandDefined(code) && !Pure(code) && !InstallHandler(code, StubHandler))
            __builtin_trap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;   // an empty message carries no command
    pipe_command record;
    std::memset(&record, 0, sizeof record);
    std::memcpy(&record, data, size < sizeof record ? size : sizeof record);

    const Handler handler = HandlerFor(record.code);
    if (handler == nullptr) {
        if (PipeCommandDefined(record.code))
            __builtin_trap();   // a defined code must be answered
        return 0;               // undefined: no reply
    }
    const size_t replySize = PipeReplySize(record.code);
    if (replySize < sizeof(PipeReplyHeader) || replySize > PIPE_MAX_REPLY_SIZE)
        __builtin_trap();
    std::vector<uint8_t> reply(replySize, 0);   // exactly the size: a write past it shows
    const pipe_command request = record;
    const uint32_t status = handler(request, reply);
    if (status != PIPE_STATUS_OK && status != PIPE_STATUS_FAILED)
        __builtin_trap();
    if (reply.size() != replySize)
        __builtin_trap();

    if (record.code == PIPE_CMD_MAKE_WEP64_KEYS) {
        if (replySize != sizeof(PipeReplyWep64) || status != PIPE_STATUS_OK)
            __builtin_trap();
        PipeReplyWep64 r;
        std::memcpy(&r, reply.data(), sizeof r);
        for (const auto& key : r.keys)
            CheckKey(key, sizeof key, 10);
    } else if (record.code == PIPE_CMD_MAKE_WEP128_KEY) {
        if (replySize != sizeof(PipeReplyWep128))
            __builtin_trap();
        PipeReplyWep128 r;
        std::memcpy(&r, reply.data(), sizeof r);
        CheckKey(r.key, sizeof r.key, 26);
    } else if (record.code == PIPE_CMD_LOCAL_ADAPTERS) {
        // No scan runs here: the record must say so and list nothing.
        PipeReplyLocalAdapters r;
        if (replySize != sizeof r)
            __builtin_trap();
        std::memcpy(&r, reply.data(), sizeof r);
        if (status != PIPE_STATUS_FAILED || r.table.reason != LOCAL_ADAPTERS_NO_SCAN || r.table.count != 0)
            __builtin_trap();
    } else if (record.code == PIPE_CMD_CHECK_PASSWORD) {
        if (replySize != sizeof(PipeReplyHeader))
            __builtin_trap();
    }
    return 0;
}
