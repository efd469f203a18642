// Where a desktop's analytics events end up: a text file with one event a line, after its time and its service.
#pragma once

#include "platform/services/analytics_journal.h"

namespace platform {

inline constexpr std::size_t kAnalyticsFileBytes = 256 * 1024;

// A file that would grow beyond maxBytes first takes the place of PATH.old. An event that the disk refuses is lost, as
// is one that a link at PATH would take elsewhere.
AnalyticsJournal AnalyticsFile(std::string path, std::string service, std::size_t maxBytes = kAnalyticsFileBytes);

}  // namespace platform
