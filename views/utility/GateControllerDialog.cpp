#include "views/utility/GateControllerDialog.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QLabel>

#include "models/GateControllerSettings.h"
#include "models/GateTexts.h"
#include "models/ModbusDeviceRules.h"
#include "models/SystemObjectPickers.h"
#include "views/controls/DialogParts.h"
#include "views/forms/OptionsOf.h"
#include "views/utility/GateDetailRows.h"

namespace orbisane::views::utility {

namespace {

using G = GateConfig;

constexpr const char* kDescription =
    "Each gate: how its motor is driven, where its limit switches are, and when it closes by itself. The "
    "gateway works out whether the gate is opening or closing from the switches. Switch off the closing "
    "timer of the gate controller itself and let Orbisane do it.";
constexpr const char* kGreen = "#2E7D32";
constexpr const char* kAmber = "#B26A00";

GateBoxOptions boxOptions(const GatesRequest& request) {
  std::vector<forms::Option> values = {{Json(""), "Choose a value"}};
  for (const forms::Option& option : forms::optionsOf(SystemObjectPickers::systemObjectPickerOptions(
           request.modbusDevices, request.inputs, request.rules)))
    values.push_back(option);
  return {forms::optionsOf(modbusActionOptions(request.modbusDevices, false)),
          forms::optionsOf(modbusActionOptions(request.modbusDevices, true)), std::move(values)};
}

// The gate added to the list as it is: the next free id, "Gate " and the count after adding.
G newGate(const std::vector<G>& gates) {
  const std::string id = GateControllerSettings{}.with(&GateControllerSettings::gates, gates).nextGateId();
  return G{}.with(&G::id, id).with(&G::name, "Gate " + std::to_string(gates.size() + 1));
}

// A gate's entry: the check or warning icon, the name and, under it, the mode's label up to " ("; grey
// while the gate is off.
forms::ListRow gateRow(const G& gate) {
  const bool complete = gate.problem().empty();
  return {gate.displayName() + "\n" + gateModeShortLabel(gate.pulseMode()),
          complete ? "check_circle" : "warning", !gate.enabled(), complete ? kGreen : kAmber};
}

// The gates' list: no tool buttons (each gate's form has its own Remove), an outlined "Add a gate" under
// the heading, two lines to each entry, cut short at the list's edge.
forms::ListFormSpec<G> gatesSpec(const GatesRequest& request, std::function<void()> removeGate) {
  forms::ListFormSpec<G> spec;
  spec.form = gateDetailRows(boxOptions(request), std::move(removeGate));
  spec.newItemFor = [](const std::vector<G>& gates, std::optional<std::size_t>) { return newGate(gates); };
  spec.look.tools = false;
  spec.look.addText = "Add a gate";
  spec.look.addUnderHeading = true;
  spec.look.selectedRow = forms::SelectedRowTint{};
  spec.look.cutRows = true;
  spec.look.uniformRows = true;
  spec.row = [](const G& gate, std::size_t) { return gateRow(gate); };
  spec.afterRemove = forms::SelectAfterRemove::First;
  return spec;
}

}  // namespace

GateControllerDialog::GateControllerDialog(const GatesRequest& request, QWidget* parent)
    : ListDialog(request, parent) {
  QLabel* description = mutedLabel(kDescription);
  description->setObjectName("gates-description");
  description->setWordWrap(true);
  buildList({.key = "gates",
             .title = "Gates",
             .underTitle = description,
             .size = {980, 700},
             .listWidth = 260,
             .countWord = "Gates",
             .itemName = "gate",
             .noSelectionText = "No gates yet.",
             .addFirstText = "Add a gate",
             .addFirstLook = forms::AddFirstLook::FilledUnderText,
             .closedByOutsideClick = true},
            gatesSpec(request, [this] { list().removeSelected(); }), request);
}

}  // namespace orbisane::views::utility
