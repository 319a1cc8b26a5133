/*
 * Builds the zeroed requests of the key-move and adapter-add commands, fills in the mac, password
 * texts, key bytes or button action, and hands each request to PipeExchangeRecord. Requests that
 * may carry a password are wiped with explicit_bzero after the exchange, and also when a text is
 * refused before sending. The caller's record is filled from the reply whenever PipeLastReplyCame
 * reports a whole reply, even with a Failed status, and is zeroed otherwise.
 */
#include "pipe_client_add.h"

#include "pipe_client.h"

#include <cstring>
#include <strings.h>

namespace {

// Every field a command does not set reaches the backend as zero.
pipe_command NewAddRequest(uint32_t code)
{
    pipe_command request;
    std::memset(&request, 0, sizeof request);
    request.code = code;
    return request;
}

bool AddExchange(pipe_command& request, AddWatchRecord* out)
{
    PipeReplyAdd reply;
    const bool ok = PipeExchangeRecord(request, &reply, sizeof reply);
    ::explicit_bzero(&request, sizeof request);
    if (out != nullptr) {
        // A Failed status still brings a whole reply whose record says why, so it is copied; on a
        // timeout or closed connection the caller sees zeros, not leftover stack bytes.
        if (PipeLastReplyCame())
            *out = reply.watch;
        else
            std::memset(out, 0, sizeof *out);
    }
    return ok;
}

}  // namespace

bool bPipeMoveKey(const uint8_t mac[6], const char* devicePassword, const char* networkPassword,
                  const uint8_t nmk[16], PipeReplyMoveKey* out)
{
    if (out != nullptr)
        std::memset(out, 0, sizeof *out);
    pipe_command request = NewAddRequest(PIPE_CMD_MOVE_KEY);
    std::memcpy(request.mac, mac, 6);
    // An empty network password counts as absent, so the nmk bytes go instead; with nmk also null
    // the key field stays zero.
    const bool byPassword = networkPassword != nullptr && networkPassword[0] != '\0';
    // A null device password is sent as an empty text rather than refused.
    bool fits = PipeCopyText(request.device_password, sizeof request.device_password,
                             devicePassword ? devicePassword : "");
    if (byPassword)
        fits = fits && PipeCopyText(request.network_password, sizeof request.network_password, networkPassword);
    else if (nmk != nullptr)
        std::memcpy(request.nmk, nmk, sizeof request.nmk);
    // A text that did not fit is wiped and refused as BadArgument; nothing is sent.
    if (!fits) {
        ::explicit_bzero(&request, sizeof request);
        return PipeRefuseArgument();
    }
    PipeReplyMoveKey reply;
    const bool ok = PipeExchangeRecord(request, &reply, sizeof reply);
    ::explicit_bzero(&request, sizeof request);
    // out was zeroed on entry, so it stays zero unless a whole reply came.
    if (out != nullptr && PipeLastReplyCame())
        *out = reply;
    return ok;
}

bool bPipeJoinAdapter(const uint8_t mac[6], const char* devicePassword, AddWatchRecord* out)
{
    pipe_command request = NewAddRequest(PIPE_CMD_JOIN_ADAPTER);
    std::memcpy(request.mac, mac, 6);
    if (!PipeCopyText(request.device_password, sizeof request.device_password, devicePassword ? devicePassword : "")) {
        ::explicit_bzero(&request, sizeof request);
        if (out != nullptr)
            std::memset(out, 0, sizeof *out);
        return PipeRefuseArgument();
    }
    return AddExchange(request, out);
}

bool bPipePushButton(uint8_t action, AddWatchRecord* out)
{
    pipe_command request = NewAddRequest(PIPE_CMD_PUSH_BUTTON);
    request.led = action;
    return AddExchange(request, out);
}

bool bPipeAddWatch(AddWatchRecord* out)
{
    pipe_command request = NewAddRequest(PIPE_CMD_ADD_WATCH);
    return AddExchange(request, out);
}

bool bPipeAddCancel(AddWatchRecord* out)
{
    pipe_command request = NewAddRequest(PIPE_CMD_ADD_CANCEL);
    return AddExchange(request, out);
}
