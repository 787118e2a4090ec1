#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace orbisane {

// One saved project as the project manager lists it. The editor owns the list.
struct ProjectEntry {
  std::string name;
  std::string ownerName;
  std::string ownerEmail;
  std::chrono::system_clock::time_point modified;
  std::optional<std::filesystem::path> file;  // none until the project has been written

  bool operator==(const ProjectEntry&) const = default;
};

}  // namespace orbisane
