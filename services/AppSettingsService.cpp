#include "services/AppSettingsService.h"

#include "models/AppSettings.h"
#include "services/PlatformFiles.h"
#include "services/ProjectFileService.h"
#include "services/TemporaryFile.h"
#include "utils/JsonInput.h"

namespace orbisane {

namespace fs = std::filesystem;

namespace {

// The file's map, or an empty map when it is missing, unreadable (a folder, say) or not a JSON object.
Json readSettings() {
  std::string text;
  try {
    text = platform::readFile(AppSettingsService::settingsFile());
  } catch (const std::exception&) {
    return Json::object();
  }
  Json map = parseJsonInputOrDiscarded(text);
  return map.is_object() ? map : Json::object();
}

}  // namespace

fs::path AppSettingsService::settingsFile() {
  return ProjectFileService::projectsDirectory() / ".app-settings.json";
}

bool AppSettingsService::loadAutosaveEnabled() {
  return AppSettings::fromJson(readSettings()).autosaveEnabled();
}

std::string AppSettingsService::loadLastGatewayAddress() {
  return AppSettings::fromJson(readSettings()).lastGatewayAddress();
}

namespace {

ReadOnly<std::string> AppSettings::*folderField(RecentFolder dialog) {
  return dialog == RecentFolder::knxImport ? &AppSettings::lastKnxImportFolder
                                           : &AppSettings::lastExportFolder;
}

}  // namespace

std::optional<fs::path> AppSettingsService::lastFolder(RecentFolder dialog) {
  const std::string last = (AppSettings::fromJson(readSettings()).*folderField(dialog))();
  std::error_code error;
  if (last.empty() || !fs::is_directory(platform::pathOfUtf8(last), error)) return std::nullopt;
  return platform::pathOfUtf8(last);
}

fs::path AppSettingsService::startFolder(RecentFolder dialog) {
  return lastFolder(dialog).value_or(ProjectFileService::projectsDirectory());
}

namespace {

// Puts one setting into the file's map (a present key keeps its place, a new one is appended) and
// rewrites it compactly. A file that cannot be read or decoded is replaced by the setting alone.
// Throws ProjectFileError when the folder or the file cannot be written.
template <class Member>
void update(Member AppSettings::*member, FieldValue<Member> value) {
  const fs::path file = AppSettingsService::settingsFile();
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error) throw ProjectFileError("create the folder", file.parent_path(), error);
  const AppSettings settings = AppSettings::fromJson(readSettings()).with(member, std::move(value));
  try {
    replaceFileContent(file, settings.toJson().dump());
  } catch (const fs::filesystem_error& failure) {
    throw ProjectFileError("save the settings", file, failure.code());
  }
}

}  // namespace

void AppSettingsService::saveAutosaveEnabled(bool enabled) { update(&AppSettings::autosaveEnabled, enabled); }

void AppSettingsService::saveLastGatewayAddress(const std::string& address) {
  update(&AppSettings::lastGatewayAddress, address);
}

void AppSettingsService::rememberFolderOf(RecentFolder dialog, const std::filesystem::path& chosenFile) {
  const fs::path folder = chosenFile.parent_path();
  if (folder.empty()) return;
  try {
    update(folderField(dialog), platform::utf8OfPath(folder));
  } catch (const ProjectFileError&) {
  }
}

}  // namespace orbisane
