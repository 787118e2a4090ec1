#pragma once

#include <filesystem>
#include <optional>

#include "core/Json.h"

namespace orbisane {

// The head of a project file, read without parsing the whole file: the project list shows a project's
// name and owner, which a saved project keeps at the start of its project map.
class ProjectFileHeader {
 public:
  // The keys of the project map that the head holds: "name", "ownerName" and "ownerEmail".
  static constexpr const char* kKeys[] = {"name", "ownerName", "ownerEmail"};

  // A project map with those of the keys the file's project map holds as texts (in the file's
  // order). The file is read only as far as it takes to find them and to see that it is a project
  // file of this version (its envelope's schema and version). None when the file cannot be read or
  // what was read is not such a file; ProjectFileService::load tells more then.
  static std::optional<Json> read(const std::filesystem::path& file);
};

}  // namespace orbisane
