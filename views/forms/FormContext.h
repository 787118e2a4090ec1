#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/SmartObject.h"
#include "models/GatewaySeed.h"
#include "views/forms/HelpCallback.h"

namespace orbisane {
struct EngineBlockHolders;  // models/EngineBlockHolders.h: every engine record, heavy to read
struct KnxExportTable;
struct PanelSpec;
struct PageSpec;
}  // namespace orbisane

namespace orbisane::forms {

// What a property form is handed besides its own record, made afresh by the properties pane on every
// refresh: the project's records to read (the engines, among them the imported KNX group addresses;
// the panels, pages and objects), the gateway's KNX address, and the few operations a form runs
// beyond changing its record. A form keeps none of it: its own parts read the latest one through
// LiveFormContext.
struct FormContext {
  const EngineBlockHolders& engines;  // every engine's record as the project holds it now
  const std::vector<PanelSpec>& panels;
  const std::vector<PageSpec>& pages;
  const SmartObjectList& objects;
  std::string gatewayKnxAddress;  // the gateway's own KNX physical address, as edited
  HelpCallback onHelp;
  std::function<void(const std::string& text, int milliseconds)> showMessage;
  // The gateway's KNX physical address (kept in the gateway settings).
  std::function<void(const std::string& address)> updateKnxAddress;
  // The project's ETS group addresses: the text of a chosen export (none: nothing happens), clearing.
  std::function<void(const std::optional<std::string>& exportText)> importKnxGroupAddresses;
  std::function<void()> clearKnxGroupAddresses;
  // The addresses and group names of an export already read, taken into the project that was open
  // when this context was made (nothing happens when another project is open by then).
  std::function<void(KnxExportTable&& table)> importKnxExport;
  // The gateway settings as edited (its address and deploy token for the live tools); none without a
  // project.
  std::optional<GatewaySeed> gatewaySettings;
};

}  // namespace orbisane::forms
