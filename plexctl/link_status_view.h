// The fast status (pipe command 40) as plexctl shows it: a table for people,
// one JSON object for scripts, and the watch loop that repeats it.
#pragma once

#include "args.h"
#include "common/pipe_records.h"

#include <cstdint>
#include <string>

// A time of the table (ms since the Unix epoch) as ISO 8601 UTC with ms: 2026-12-13T13:40:01.123Z.
std::string IsoUtc(int64_t epochMs);

// A heading line (local adapter, time, key state) and one line per station.
std::string FormatLinkStatus(const LinkStatusTable& table);

// {"time":...,"time_ms":...,"local_mac":...,"default_key":...,"count":N,"stations":[...]}
std::string LinkStatusJson(const LinkStatusTable& table);

// Why a fast status failed, for people ("" for LINK_STATUS_OK), and its JSON word.
std::string LinkStatusReasonText(const LinkStatusTable& table);
const char* LinkStatusReasonWord(uint32_t reason);

// The --watch interval in ms: a number of seconds from 0.5 to 86400. False
// with a message saying why otherwise.
bool ParseWatchSeconds(const std::string& text, int64_t* intervalMs, std::string* error);

// plexctl status [--json] [--watch SECONDS [--count N]]
int RunStatus(const ParsedArgs& args);
