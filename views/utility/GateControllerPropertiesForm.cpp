// The form of the gate controller: its switch, its label and the button that opens the Gates dialog
// and tells how many gates there are and how many are not finished.
#include "views/utility/GateControllerPropertiesForm.h"

#include <utility>

#include "models/GateControllerSettings.h"
#include "models/GateTexts.h"
#include "theme/Icons.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineFormWith.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/ServiceLabelRow.h"
#include "views/forms/StoredListRequestRow.h"
#include "views/utility/GateControllerDialog.h"

namespace orbisane::views::utility {

namespace {

using R = GateControllerSettings;

constexpr const char* kGeneralHelp =
    "Click any field below to see what it does. The Gate Controller reads the limit switches of each gate, "
    "works out whether the gate is closed, opening, open, closing or stopped (also when it is moved with a "
    "remote control), closes it by itself after the time you set, and sends the open, stop, close or "
    "toggle pulses. Switch off the closing timer of the gate controller itself and let Orbisane do it. "
    "Deploy the project after any change.";
constexpr const char* kEnabledHelp =
    "Turns the Gate Controller on or off. Off by default. When it is off the gateway watches and drives no "
    "gate.";
constexpr const char* kGatesHelp =
    "Each gate: how its motor is driven (one pulse, open and close, or open / stop / close), where its "
    "limit switches are and whether they are normally open or normally closed, how long the gate takes, "
    "and the auto-close.";

constexpr auto kGateController = &EngineBlockHolders::gateController;

using GatesOpener = std::function<void(const GatesRequest&)>;
using RecordStore = forms::RecordStore<kGateController>;

// "Configure Gates (3 gates, 1 not finished)": the gates and the enabled ones not finished.
QString gatesText(const forms::FormContext& now) {
  return QString::fromStdString("Configure Gates (" + gateSummaryText(now.engines.gateController) + ")");
}

forms::FormTable<R> gateControllerTable(const forms::LiveFormContext& context, const GatesOpener& open,
                                        const RecordStore& store) {
  using namespace forms;
  // The button's text follows the record; each list the dialog hands back becomes the gates of the
  // record as it stood when the button was pressed.
  FormRow<R> gates = storedListRequestRow<kGateController>(
      context, "configure-gates", &R::gates, gatesText, kGatesHelp, open, store,
      theme::icon("door_front", QColor(0x5B, 0x4B, 0xDB), 18));
  return {
      row(&R::enabled, "Enabled", enabledBox(), kEnabledHelp).named("enabled").helpTitled("Enabled"),
      forms::serviceLabelRow<R>(),
      gates.helpTitled("Gates"),
  };
}

}  // namespace

forms::PropertyFormFactory gateControllerPropertiesForm(GatesOpener openGates) {
  return forms::engineFormStoring<kGateController>(
      {"gate-controller-properties", "Gate Controller", kGeneralHelp}, gateControllerTable,
      std::move(openGates), forms::autosavedChanges<kGateController>);
}

// The gate controller's form of the properties pane, with the Gates dialog its button opens modally.
namespace {

const bool registered = forms::registerPropertyForm("GateControllerPropertiesForm", [] {
  return gateControllerPropertiesForm(forms::openModally<GateControllerDialog>);
});

}  // namespace

}  // namespace orbisane::views::utility
