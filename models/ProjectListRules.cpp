/*
 * Turns file sizes, times, owners and a typed search into what a project list shows. The functions
 * keep no state and leave the list untouched; a search yields positions in it, not copies.
 */
#include "models/ProjectListRules.h"

#include <cstdio>
#include <ctime>

#include "utils/Numbers.h"
#include "utils/Text.h"

namespace orbisane {

namespace {

constexpr std::int64_t kKilobyte = 1024;
constexpr std::int64_t kMegabyte = kKilobyte * 1024;
constexpr std::int64_t kGigabyte = kMegabyte * 1024;

std::string withUnit(double value, int decimals, const char* unit) {
  return fixedPointText(value, decimals) + " " + unit;
}

// Both platform calls fill the caller's own buffer, but they take their two arguments in opposite
// order.
std::tm localTimeOf(std::time_t seconds) {
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &seconds);
#else
  localtime_r(&seconds, &local);
#endif
  return local;
}

}  // namespace

std::string formatFileSize(std::int64_t bytes) {
  if (bytes < 0) return {};
  if (bytes < kKilobyte) return std::to_string(bytes) + " B";
  const auto size = static_cast<double>(bytes);
  // Each limit already belongs to the larger unit: 1024 bytes give "1.0 KB", and 1536 / 1024 gives
  // "1.5 KB".
  if (bytes < kMegabyte) return withUnit(size / kKilobyte, 1, "KB");
  if (bytes < kGigabyte) return withUnit(size / kMegabyte, 1, "MB");
  return withUnit(size / kGigabyte, 2, "GB");
}

std::string formatTimestamp(std::chrono::system_clock::time_point moment) {
  // Rounds down to the whole second, for moments before 1970 too, so the text is never ahead of
  // the moment.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(moment);
  const std::tm local = localTimeOf(std::chrono::system_clock::to_time_t(seconds));
  char buffer[64];
  // tm counts months from 0 and years from 1900, hence the additions.
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%d, %02d:%02d:%02d", local.tm_mday, local.tm_mon + 1,
                local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
  return buffer;
}

std::vector<std::size_t> visibleProjectIndices(const std::vector<ProjectEntry>& projects,
                                               std::string_view search) {
  const std::string query = text::toLowerCase(text::trim(search));
  std::vector<std::size_t> visible;
  for (std::size_t i = 0; i < projects.size(); ++i) {
    if (query.empty() || text::toLowerCase(projects[i].name).find(query) != std::string::npos) {
      visible.push_back(i);
    }
  }
  return visible;
}

std::string projectOwnerLine(const ProjectEntry& entry) {
  std::string line = entry.ownerName.empty() ? "No owner" : entry.ownerName;
  if (!entry.ownerEmail.empty()) line += " / " + entry.ownerEmail;
  return line;
}

}  // namespace orbisane
