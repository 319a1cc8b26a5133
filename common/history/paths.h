// Where the link monitor keeps its files, and its per-user setting.
#pragma once

#include <cstdint>
#include <string>

namespace monitor {

// Sampling period: 30 s unless set; never below 5 s (each sample is an
// exchange with the adapter) nor above one hour (the hourly summaries).
constexpr int DEFAULT_PERIOD_S = 30;
constexpr int MIN_PERIOD_S = 5;
constexpr int MAX_PERIOD_S = 3600;

// $LINEVIEW_STATE_DIR, else $XDG_STATE_HOME/lineview, else
// ~/.local/state/lineview; created 0700 when create is set. "" with *error
// when there is no home or the folder cannot be made.
std::string StateDir(bool create, std::string* error);
// The history database in it ("" when StateDir fails).
std::string HistoryDbPath(bool create, std::string* error);

// $LINEVIEW_CONFIG_DIR, else $XDG_CONFIG_HOME/lineview, else ~/.config/lineview.
std::string ConfigDir(bool create, std::string* error);
std::string MonitorConfigPath(bool create, std::string* error);

// The setting `plexctl monitor on` writes and Plexard reads at start.
struct MonitorConfig {
    bool enabled = false;
    int periodS = DEFAULT_PERIOD_S;
};

// Parses a period in whole seconds, MIN_PERIOD_S to MAX_PERIOD_S; false with
// a message saying why.
bool ParsePeriod(const std::string& text, int* seconds, std::string* error);

// A missing file is the default setting (off, 30 s). A file that does not
// parse is an error that names the line.
bool ReadMonitorConfig(const std::string& path, MonitorConfig* config, std::string* error);
// Written to a temporary file and renamed over the old one.
bool WriteMonitorConfig(const std::string& path, const MonitorConfig& config, std::string* error);

// Creates every missing folder of path, the last one with mode 0700.
bool MakePrivateDirs(const std::string& path, std::string* error);

}  // namespace monitor
