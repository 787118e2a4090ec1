// The form of the water tank pump control: its switch and the button that opens the tanks editor.
#include "views/utility/WaterTankPumpControlPropertiesForm.h"

#include <utility>

#include "models/WaterTankPumpControlSettings.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineFormWith.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/StoredListRequestRow.h"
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

constexpr auto kPumpControl = &EngineBlockHolders::waterTankPumpControl;

using TanksOpener = std::function<void(const TanksRequest&)>;
using RecordStore = forms::RecordStore<kPumpControl>;

forms::FormTable<R> waterTankTable(const forms::LiveFormContext& context, const TanksOpener& open,
                                   const RecordStore& store) {
  using namespace forms;
  // The button's count follows the record; each list the editor hands back becomes the tanks of the
  // record as it stood when the button was pressed.
  FormRow<R> tanks = storedListRequestRow<kPumpControl>(
      context, "configure-tanks", &R::tanks, listCountText<kPumpControl>("Configure Tanks", &R::tanks),
      kTanksHelp, open, store);
  return {
      row(&R::enabled, "Enabled", enabledBox(), "").named("enabled"),
      tanks.helpTitled("Tanks"),
  };
}

}  // namespace

forms::PropertyFormFactory waterTankPumpControlPropertiesForm(TanksOpener openTanks) {
  return forms::engineFormStoring<kPumpControl>(
      {"water-tank-pump-control-properties", "Water Tank Pump Control", kGeneralHelp}, waterTankTable,
      std::move(openTanks), forms::autosavedChanges<kPumpControl>);
}

// The water tank pump control's form of the properties pane, with the tanks editor its button opens modally.
namespace {

const bool registered = forms::registerPropertyForm("WaterTankPumpControlPropertiesForm", [] {
  return waterTankPumpControlPropertiesForm(forms::openModally<TanksDialog>);
});

}  // namespace

}  // namespace orbisane::views::utility
