#include "services/AppSettingsService.h"

#include <fstream>
#include <iterator>

#include "models/AppSettings.h"
#include "services/PlatformFiles.h"
#include "services/ProjectFileService.h"

namespace orbisane {

namespace fs = std::filesystem;

namespace {

// The file's map, or an empty map when it is missing, unreadable or not a JSON object.
Json readSettings() {
  std::ifstream in(AppSettingsService::settingsFile(), std::ios::binary);
  if (!in) return Json::object();
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Json map = Json::parse(text, nullptr, false);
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
  const fs::path temporary = ProjectFileService::temporaryFileFor(file);
  try {
    platform::writeFileDurably(temporary, settings.toJson().dump());
    platform::replaceFile(temporary, file);
  } catch (const fs::filesystem_error& failure) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw ProjectFileError("save the settings", file, failure.code());
  }
}

}  // namespace

void AppSettingsService::saveAutosaveEnabled(bool enabled) { update(&AppSettings::autosaveEnabled, enabled); }

void AppSettingsService::saveLastGatewayAddress(const std::string& address) {
  update(&AppSettings::lastGatewayAddress, address);
}

}  // namespace orbisane
