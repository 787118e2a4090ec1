#pragma once

#include <filesystem>
#include <string>

#include "core/Json.h"

namespace orbisane {

// The tool's own settings: one small JSON file in the projects folder. Reading never fails (any
// problem gives the default); writing keeps every other key of the file in its place.
class AppSettingsService {
 public:
  static std::filesystem::path settingsFile();

  // "autosaveEnabled" when the file holds true or false there; true otherwise.
  static bool loadAutosaveEnabled();
  // "lastGatewayAddress" when the file holds a text there; "" otherwise.
  static std::string loadLastGatewayAddress();

  // Each puts its key into the file's map (a present key keeps its place, a new one is appended) and
  // rewrites it compactly. A file that cannot be read or decoded is replaced by the key alone.
  // Throws ProjectFileError when the folder or the file cannot be written.
  static void saveAutosaveEnabled(bool enabled);
  static void saveLastGatewayAddress(const std::string& address);
};

}  // namespace orbisane
