// The fast status in the Prometheus text exposition format, for
// node_exporter's textfile collector.
#pragma once

#include "common/pipe_records.h"

#include <string>

// A label value as the format requires: backslash, double quote and line feed
// escaped; other control characters shown as '?' and bytes that are not
// well-formed UTF-8 as U+FFFD, so that the file always parses.
std::string PromLabelValue(const char* text, size_t width);

// ok: whether the reading succeeded. Without it only lineview_link_status_up 0.
std::string FormatMetrics(const LinkStatusTable& table, bool ok);
