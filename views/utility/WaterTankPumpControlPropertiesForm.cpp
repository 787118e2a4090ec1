// The form of the water tank pump control: its switch and the button that opens the tanks editor.
#include "views/utility/WaterTankPumpControlPropertiesForm.h"

#include <utility>

#include <QPushButton>

#include "models/ValueSources.h"
#include "models/WaterTankPumpControlSettings.h"
#include "views/controls/DialogParts.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineFormWith.h"
#include "views/forms/FieldControl.h"
#include "views/forms/ListEditorButton.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/utility/TanksDialog.h"

namespace orbisane::views::utility {

namespace {

using R = WaterTankPumpControlSettings;

constexpr const char* kGeneralHelp =
    "Click any field below to see what it does. The deployed gateway reads each configured tank's live "
    "water-level value every second, applies the hysteresis and commands the tank's pump with a KNX group "
    "telegram.";
constexpr const char* kTanksHelp =
    "The water tanks this service looks after. Each tank watches a live water-level value and, while it is "
    "enabled, switches its pump's KNX group address on and off with a hysteresis between its Threshold to "
    "Start Pump and its Maximum Height - Pump Stops. The gateway decides this for every tank once a second "
    "and writes a KNX DPT 1.001 telegram.";

using TanksOpener = std::function<void(const TanksRequest&)>;
using RecordStore = forms::RecordStore<&EngineBlockHolders::waterTankPumpControl>;

QString tanksText(const forms::FormContext& now) {
  return "Configure Tanks (" + QString::number(now.engines.waterTankPumpControl.tanks().size()) + ")";
}

// The button that opens the tanks editor; its count follows the record, and each list the editor
// hands back becomes the tanks of the record as it stood when the button was pressed.
forms::Control tanksButton(const forms::LiveFormContext& context, TanksOpener open, RecordStore store) {
  return forms::listEditorButton(
      context, tanksText, [&context, open, store](QWidget* window, forms::FieldEditor&) {
        if (!open) return;
        const forms::FormContext& now = context.current();
        const R pressed = now.engines.waterTankPumpControl;
        open({pressed.tanks(), now.engines.knxGroupAddresses, mergedModbusDevices(now.engines),
              now.engines.zigbee.devices(), window,
              [pressed, store](const std::vector<Tank>& tanks) { store(pressed.with(&R::tanks, tanks)); }});
      });
}

forms::FormTable<R> waterTankTable(const forms::LiveFormContext& context, const TanksOpener& open,
                                   const RecordStore& store) {
  using namespace forms;
  FormRow<R> tanks = part("configure-tanks", "", tanksButton(context, open, store), kTanksHelp);
  return {
      row(&R::enabled, "Enabled", enabledBox(), "").named("enabled"),
      tanks.helpTitled("Tanks"),
  };
}

}  // namespace

forms::PropertyFormFactory waterTankPumpControlPropertiesForm(TanksOpener openTanks) {
  return forms::engineFormStoring<&EngineBlockHolders::waterTankPumpControl>(
      {"water-tank-pump-control-properties", "Water Tank Pump Control", kGeneralHelp}, waterTankTable,
      std::move(openTanks), forms::autosavedChanges<&EngineBlockHolders::waterTankPumpControl>);
}

// The water tank pump control's form of the properties pane, with the tanks editor its button opens modally.
namespace {

const bool registered = forms::registerPropertyForm("WaterTankPumpControlPropertiesForm", [] {
  return waterTankPumpControlPropertiesForm(forms::openModally<TanksDialog>);
});

}  // namespace

}  // namespace orbisane::views::utility
