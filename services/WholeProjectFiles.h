#pragma once

#include <filesystem>

#include "services/PlatformFiles.h"

namespace orbisane {

// The project files this process has written or read whole, each with the stamp it had then (see
// platform::FileStamp). While a file keeps that stamp it is still the whole project file it was, and
// the backup rule need not read and parse it again to know. Safe to use from any thread.
class WholeProjectFiles {
 public:
  // Takes the file's stamp now; a file without one is forgotten.
  static void remember(const std::filesystem::path& file);
  // The same when the file still has the stamp it had before it was read (none: forgotten).
  static void rememberUnchangedSince(const std::filesystem::path& file,
                                     const std::optional<platform::FileStamp>& before);
  static void forget(const std::filesystem::path& file);
  // True when the file has the stamp it was remembered with.
  static bool isKnown(const std::filesystem::path& file);
};

}  // namespace orbisane
