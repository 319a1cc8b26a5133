// The link monitor's subcommands: monitor on|off|status, events, history and
// metrics. History and events are read from the database file, read-only;
// metrics asks the backend for the fast status.
#pragma once

#include "commands.h"

#include <string>
#include <vector>

const std::vector<Command>& MonitorCommands();

// The user unit that runs Plexard with monitoring.
constexpr const char* MONITOR_UNIT = "plexard.service";
