#include "services/AppSettingsService.h"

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
  const Json settings = readSettings();
  const auto it = settings.find("autosaveEnabled");
  return it != settings.end() && it->is_boolean() ? it->get<bool>() : true;
}

std::string AppSettingsService::loadLastGatewayAddress() {
  const Json settings = readSettings();
  const auto it = settings.find("lastGatewayAddress");
  return it != settings.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void AppSettingsService::saveAutosaveEnabled(bool enabled) { update({{"autosaveEnabled", enabled}}); }

void AppSettingsService::saveLastGatewayAddress(const std::string& address) {
  update({{"lastGatewayAddress", address}});
}

void AppSettingsService::update(const Json& changes) {
  const fs::path file = settingsFile();
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error) throw ProjectFileError("create the folder", file.parent_path(), error);
  Json settings = readSettings();
  for (const auto& [key, value] : changes.items()) settings[key] = value;
  try {
    replaceFileContent(file, settings.dump());
  } catch (const fs::filesystem_error& failure) {
    throw ProjectFileError("save the settings", file, failure.code());
  }
}

}  // namespace orbisane
