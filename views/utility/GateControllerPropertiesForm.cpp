// The form of the gate controller: its switch, its label and the button that opens the Gates dialog
// and tells how many gates there are and how many are not finished.
#include "views/utility/GateControllerPropertiesForm.h"

#include <utility>

#include <QPushButton>

#include "models/GateControllerSettings.h"
#include "models/GateTexts.h"
#include "models/ValueSources.h"
#include "theme/Icons.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineFormWith.h"
#include "views/forms/FieldControl.h"
#include "views/forms/ListEditorButton.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/ServiceLabelRow.h"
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

using GatesOpener = std::function<void(const GatesRequest&)>;
using RecordStore = forms::RecordStore<&EngineBlockHolders::gateController>;

QString gatesText(const forms::FormContext& now) {
  return QString::fromStdString("Configure Gates (" + gateSummaryText(now.engines.gateController) + ")");
}

// The outlined button that opens the Gates dialog; its text follows the record, and each list the
// dialog hands back becomes the gates of the record as it stood when the button was pressed.
forms::Control gatesButton(const forms::LiveFormContext& context, GatesOpener open, RecordStore store) {
  return forms::listEditorButton(
      context, gatesText,
      [&context, open, store](QWidget* window, forms::FieldEditor&) {
        if (!open) return;
        const forms::FormContext& now = context.current();
        const R pressed = now.engines.gateController;
        open({pressed.gates(), now.engines.knxGroupAddresses, mergedModbusDevices(now.engines),
              pickableInputs(now.engines), now.engines.ruleGateway.rules(), window,
              [pressed, store](const std::vector<GateConfig>& gates) {
                store(pressed.with(&R::gates, gates));
              }});
      },
      theme::icon("door_front", QColor(0x5B, 0x4B, 0xDB), 18));
}

forms::FormTable<R> gateControllerTable(const forms::LiveFormContext& context, const GatesOpener& open,
                                        const RecordStore& store) {
  using namespace forms;
  FormRow<R> gates = part("configure-gates", "", gatesButton(context, open, store), kGatesHelp);
  return {
      row(&R::enabled, "Enabled", enabledBox(), kEnabledHelp).named("enabled").helpTitled("Enabled"),
      forms::serviceLabelRow<R>(),
      gates.helpTitled("Gates"),
  };
}

}  // namespace

forms::PropertyFormFactory gateControllerPropertiesForm(GatesOpener openGates) {
  return forms::engineFormStoring<&EngineBlockHolders::gateController>(
      {"gate-controller-properties", "Gate Controller", kGeneralHelp}, gateControllerTable,
      std::move(openGates), forms::autosavedChanges<&EngineBlockHolders::gateController>);
}

// The gate controller's form of the properties pane, with the Gates dialog its button opens modally.
namespace {

const bool registered = forms::registerPropertyForm("GateControllerPropertiesForm", [] {
  return gateControllerPropertiesForm(forms::openModally<GateControllerDialog>);
});

}  // namespace

}  // namespace orbisane::views::utility
