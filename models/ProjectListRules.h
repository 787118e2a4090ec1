#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "models/ProjectEntry.h"

namespace orbisane {

// A file size for people: "" below 0, "1023 B", "1.5 KB", "2.0 MB", "1.00 GB".
std::string formatFileSize(std::int64_t bytes);

// Local day/month/year, 24-hour time: "05/03/2025, 14:07:09".
std::string formatTimestamp(std::chrono::system_clock::time_point moment);

// The indices of the entries that a search shows, in list order: every entry when the trimmed search
// is empty, otherwise those whose lower-cased name contains the trimmed, lower-cased search.
std::vector<std::size_t> visibleProjectIndices(const std::vector<ProjectEntry>& projects,
                                               std::string_view search);

// The owner line of a project card: the owner's name or "No owner", then " / " and the e-mail
// address when there is one.
std::string projectOwnerLine(const ProjectEntry& entry);

}  // namespace orbisane
