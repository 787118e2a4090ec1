// The form of the watering manager: one row per field of its record, the pump's and the rain sensor's
// rows shown by their switches, and the button that opens the zones editor.
#include "views/utility/WateringManagerPropertiesForm.h"

#include <utility>

#include "models/WateringManagerSettings.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineFormWith.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/ServiceLabelRow.h"
#include "views/utility/WateringZonesDialog.h"

namespace orbisane::views::utility {

namespace {

using R = WateringManagerSettings;

// Goes into the form's spec as its name, next to the title and the general help.
constexpr const char* kNames = "watering-manager-properties";
// Seconds. Zero is a valid delay and means no wait, while an entry of 200 is clamped to 120.
constexpr int kMinDelay = 0;
constexpr int kMaxDelay = 120;

// These help texts only tell the user how the deployed gateway behaves. The form stores settings
// and carries out none of what they describe.
constexpr const char* kGeneralHelp =
    "Click any field below to see what it does. The tool itself never runs a watering cycle: these are "
    "the settings the gateway works with once deployed. Weekly watering schedules are not set here; "
    "they are set from the end-user app after deployment.";
constexpr const char* kDelayHelp =
    "How long (in seconds) the gateway waits after opening a valve before opening the next one, or "
    "before confirming a valve's own feedback - keeps every valve from switching at exactly the same "
    "instant.";
// The interlock is explained here but not enforced by this form, which just stores the switch and
// the two pump addresses.
constexpr const char* kPumpHelp =
    "When on, a booster pump is turned on once the first zone's valve is confirmed open, and off again "
    "after the last zone closes (an interlock - the pump never runs with no valve open).";
constexpr const char* kPumpAddressHelp = "The KNX group address that turns the booster pump on/off.";
constexpr const char* kPumpFeedbackHelp = "The KNX group address the pump's own status is read back from.";
// By this text the third zone is reported as 3 and an idle system as 0, so the number on the bus
// is one more than the zone's zero-based place in the list.
constexpr const char* kActiveZoneHelp =
    "Writes this zone's own 1-based position (0 when nothing is running) so a deployed dashboard can "
    "show which zone is currently watering.";
constexpr const char* kRainHelp = "When on, a configured rain sensor can suspend scheduled watering runs.";
constexpr const char* kRainAddressHelp = "The KNX group address a real rain sensor reports on.";
// Goes with the two entries of rainValueOptions(); a change to one needs the other checked.
constexpr const char* kRainValueHelp =
    "Which raw value at the Rain Detection Group Address actually means \"it's raining\".";
constexpr const char* kZonesHelp =
    "The zones this service waters, one after another: each opens its own valve through a KNX group "
    "address for its default runtime, with an optional feedback address. The tool runs no watering "
    "itself; the zones apply once deployed.";

// The values are the texts "1" and "0", not numbers. The order matters too: the row uses
// EmptyStored::ShownAsFirst, so a record without a value shows "1 means rain detected".
std::vector<forms::Option> rainValueOptions() {
  return {{"1", "1 means rain detected"}, {"0", "0 means rain detected"}};
}

// Decides over both pump rows, the command address and the feedback address, so they are shown or
// hidden as a pair.
bool pumpUsed(const R& record) { return record.usePumpControl(); }
// Decides over the rain sensor's address and the value that means rain, as neither has a use
// without the sensor.
bool rainUsed(const R& record) { return record.useRainDetection(); }

forms::FormTable<R> wateringTable(const forms::LiveFormContext& context,
                                  const OpenConfigureList<WateringZone>& openZones) {
  using namespace forms;
  // The dependent rows follow their switch directly. The Active Zone Status address has no
  // condition although it stands after the pump rows, because it reports the running zone whether
  // or not a pump is used. Its hint and those of the other addresses are sample group addresses
  // and store nothing.
  return {
      row(&R::enabled, "Enabled", enabledBox(), ""),
      forms::serviceLabelRow<R>(),
      row(&R::safetyDelaySeconds, "Safety Delay (seconds)", numberField(), kDelayHelp)
          .clampedTo(kMinDelay, kMaxDelay)
          .helpTitled("Safety Delay"),
      row(&R::usePumpControl, "Use Pump Control", enabledDropdown(), kPumpHelp),
      row(&R::pumpGroupAddress, "Pump Group Address", knxAddressField(), kPumpAddressHelp)
          .hint("1/1/10")
          .shownWhen(pumpUsed),
      row(&R::pumpFeedbackGroupAddress, "Pump Feedback Group Address", knxAddressField(), kPumpFeedbackHelp)
          .hint("1/1/11")
          .shownWhen(pumpUsed),
      row(&R::activeZoneStatusGroupAddress, "Active Zone Status Group Address", knxAddressField(),
          kActiveZoneHelp)
          .hint("1/1/30"),
      row(&R::useRainDetection, "Use Rain Detection", enabledDropdown(), kRainHelp),
      row(&R::rainDetectionGroupAddress, "Rain Detection Group Address", knxAddressField(), kRainAddressHelp)
          .hint("1/1/20")
          .shownWhen(rainUsed),
      row(&R::rainDetectedValue, "Rain Detected Value",
          dropdown(rainValueOptions(), {}, EmptyStored::ShownAsFirst), kRainValueHelp)
          .shownWhen(rainUsed),
      configureListRow<&EngineBlockHolders::wateringManager>(context, &R::zones, "Configure Zones",
                                                             kZonesHelp, openZones),
  };
}

}  // namespace

// The spec is built as a named variable, and not in place, because one of its options has to be
// changed before it is handed on.
forms::PropertyFormFactory wateringManagerPropertiesForm(OpenConfigureList<WateringZone> openZones) {
  // A field saved at once is saved also when the user picks the value it already holds.
  forms::PropertyFormSpec spec{kNames, "Watering Manager", kGeneralHelp};
  // Has to be set before the next statement, which moves the spec away.
  spec.storesRepeatedPicks = true;
  // The opener travels through engineFormWith to wateringTable, which gives it to the Configure
  // Zones row. The member pointer picks the engine block that holds the record.
  return forms::engineFormWith<&EngineBlockHolders::wateringManager>(std::move(spec), wateringTable,
                                                                     std::move(openZones));
}

// The watering manager's form of the properties pane: its Configure Zones button opens the zones editor
// modally.
namespace {

// The constant exists for its initialiser, which registers the form under this name. The factory
// is made inside the lambda, when the registry calls it, and not during static initialisation.
const bool registered = forms::registerPropertyForm("WateringManagerPropertiesForm", [] {
  return wateringManagerPropertiesForm(forms::openModally<WateringZonesDialog>);
});

}  // namespace

}  // namespace orbisane::views::utility
