// The settings file as a user may leave it: reading never fails, and saving a key keeps every other
// key of a readable file.
#include "FuzzSupport.h"
#include "services/AppSettingsService.h"

using namespace orbisane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::scratchHome();
  fuzz::writeFile(AppSettingsService::settingsFile(), fuzz::textOf(data, size));
  const std::string address = AppSettingsService::loadLastGatewayAddress();
  const bool autosave = AppSettingsService::loadAutosaveEnabled();
  AppSettingsService::saveAutosaveEnabled(!autosave);
  if (AppSettingsService::loadAutosaveEnabled() != !autosave) fuzz::broken("reads the key it saved");
  if (AppSettingsService::loadLastGatewayAddress() != address) fuzz::broken("keeps the other keys");
  return 0;
}
