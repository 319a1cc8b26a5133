// Client calls of the key moves and of adding an adapter (codes 41-45). Like
// the other exchanges, each returns true only when the backend answered
// PIPE_STATUS_OK; the reply's record is copied out whenever a whole reply came
// (PipeLastOutcome() Ok or Failed), since a failure says why in it, and is
// zero otherwise. Passwords are wiped from the request after it was sent.
#pragma once

#include "common/pipe_records.h"

#include <cstdint>

// One remote to another key, watched until it moved. The key is derived from
// networkPassword, or, when that is null or empty, is the 16 bytes of nmk.
bool bPipeMoveKey(const uint8_t mac[6], const char* devicePassword, const char* networkPassword,
                  const uint8_t nmk[16], PipeReplyMoveKey* out);

// Gives the adapter mac (outside the network) the local adapter's key and
// starts watching for it.
bool bPipeJoinAdapter(const uint8_t mac[6], const char* devicePassword, AddWatchRecord* out);

// The pairing button of the local adapter: PUSH_BUTTON_JOIN starts a watch.
bool bPipePushButton(uint8_t action, AddWatchRecord* out);

// One reading of the watch, and ending it.
bool bPipeAddWatch(AddWatchRecord* out);
bool bPipeAddCancel(AddWatchRecord* out);

// The exchange every call above uses, and the refusal of a text that does not
// fit its field (PipeOutcome::BadArgument, nothing sent); in pipe_client.cpp.
bool PipeExchangeRecord(const pipe_command& request, void* reply, size_t replySize);
bool PipeRefuseArgument();
