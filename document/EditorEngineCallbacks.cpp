// The engine settings callbacks of the editing state that hold no engine record of their own: the
// default HVAC system type, the gateway's KNX address and the imported KNX group addresses. Every
// engine record is updated through EditorShellPageState::updateEngines.
#include "document/EditorShellPageState.h"
#include "models/KnxGroupNames.h"
#include "utils/KnxCsvReader.h"

namespace orbisane::document {

void EditorShellPageState::updateEngines(const std::function<void(EngineBlockHolders&)>& store,
                                         SaveRule rule) {
  store(engines);
  changed();
  if (rule == SaveRule::AtOnce) {
    saveNow();
  } else {
    scheduleAutosave();
  }
}

void EditorShellPageState::updateDefaultHvacSystemType(std::string type) {
  updateEngine(&EngineBlockHolders::defaultHvacSystemType, std::move(type), SaveRule::AtOnce);
}

void EditorShellPageState::updateKnxAddress(const std::string& address) {
  if (!project) return;
  // Only the address changes: the deploy token and users as the gateway form last reported them stay.
  *project =
      project->with(&ActiveProject::gateway, project->gateway().with(&GatewaySeed::knxAddress, address));
  changed();
  scheduleAutosave();
}

void EditorShellPageState::importKnxGroupAddresses(const std::optional<std::string>& exportText) {
  if (!exportText || disposed) return;
  importKnxExport(readKnxExport(*exportText));
}

void EditorShellPageState::importKnxExport(KnxExportTable&& table) {
  if (disposed) return;
  if (table.addresses.empty()) {
    showMessage("No KNX group addresses found in this CSV file.", 2000);
    return;
  }
  KnxGroupNames::names = std::move(table.groupNames);
  const std::size_t count = table.addresses.size();
  engines.knxGroupAddresses = std::move(table.addresses);
  changed();
  saveNowAndTell("Imported " + std::to_string(count) + " KNX group addresses.", 2000);
}

void EditorShellPageState::clearKnxGroupAddresses() {
  KnxGroupNames::names.clear();
  engines.knxGroupAddresses.clear();
  changed();
  saveNow();
}

}  // namespace orbisane::document
