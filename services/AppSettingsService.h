#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/Json.h"

namespace orbisane {

// The file dialogs that open in the folder they were last used in.
enum class RecentFolder { knxImport, projectExport };

// The tool's own settings: one small JSON file in the projects folder. Reading never fails (any
// problem gives the default); writing keeps every other key of the file in its place.
class AppSettingsService {
 public:
  static std::filesystem::path settingsFile();

  // "autosaveEnabled" when the file holds true or false there; true otherwise.
  static bool loadAutosaveEnabled();
  // "lastGatewayAddress" when the file holds a text there; "" otherwise.
  static std::string loadLastGatewayAddress();
  // The folder the dialog last chose a file in while it still is a folder; none when it was never
  // used or the folder was moved or deleted since.
  static std::optional<std::filesystem::path> lastFolder(RecentFolder dialog);
  // The last folder, or else the projects folder.
  static std::filesystem::path startFolder(RecentFolder dialog);

  // Each puts its key into the file's map (a present key keeps its place, a new one is appended) and
  // rewrites it compactly. A file that cannot be read or decoded is replaced by the key alone.
  // Throws ProjectFileError when the folder or the file cannot be written.
  static void saveAutosaveEnabled(bool enabled);
  static void saveLastGatewayAddress(const std::string& address);
  // Keeps the folder of the file the dialog chose; a failed write is dropped (the dialog then opens
  // where it did before).
  static void rememberFolderOf(RecentFolder dialog, const std::filesystem::path& chosenFile);
};

}  // namespace orbisane
