// The form of the display sensors service: its switch, its label, the displays as cards and the
// footnote on what is written.
#include "views/utility/DisplaySensorsPropertiesForm.h"

#include "models/DisplaySensorsSettings.h"
#include "views/forms/Controls.h"
#include "views/forms/EngineForm.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/ServiceLabelRow.h"
#include "views/utility/DisplaySensorCardsForm.h"

namespace orbisane::views::utility {

namespace {

using R = DisplaySensorsSettings;

constexpr const char* kGeneralHelp =
    "Each Orbisane Android wall display has a temperature and humidity sensor. List a display here (by the "
    "user it signs in with) and the gateway writes its readings to the KNX group addresses you give, so the "
    "display works as a room sensor on the bus. The readings are also published as System Values. The "
    "sensor sits inside the display, so check it against a normal thermometer first. Showing a reading on a "
    "page needs no setting here: bind an Analog Value to 'This Display - Temperature'.";
constexpr const char* kFootnote =
    "Temperature is written as DPT 9.001 and humidity as DPT 9.007. Needs the display app to be signed in "
    "as the chosen user.";

// The displays row has an empty caption because the cards control draws its own "DISPLAYS"
// heading. The context is handed on to the cards, which take the project's users from it when a
// card is made.
forms::FormTable<R> displaySensorsTable(const forms::LiveFormContext& context) {
  using namespace forms;
  return {
      row(&R::enabled, "Enabled", enabledBox(), ""),
      forms::serviceLabelRow<R>(),
      row(&R::displays, "", displaySensorCards(context), ""),
      note(kFootnote),
  };
}

}  // namespace

forms::PropertyFormFactory displaySensorsPropertiesForm() {
  // The table function is passed on uncalled, because its rows need a live context that does not
  // exist yet when the factory is made. The member pointer ties the form to the displaySensors
  // block.
  return forms::engineForm<&EngineBlockHolders::displaySensors>(
      {"display-sensors-properties", "Display Sensors", kGeneralHelp}, displaySensorsTable);
}

namespace {

// Registering is a side effect of initializing this constant, so it happens during static
// initialization, before anything here is called. The lambda puts off building the factory until
// the registry runs it.
const bool registered = forms::registerPropertyForm("DisplaySensorsPropertiesForm",
                                                    [] { return displaySensorsPropertiesForm(); });

}  // namespace

}  // namespace orbisane::views::utility
