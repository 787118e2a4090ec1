// The form of the value store: one row per field of its record, the request's and the schedule's rows
// shown by their switches, and the button that opens the stored values editor.
#include "views/utility/ValueStorePropertiesForm.h"

#include <utility>

#include "models/ValueStoreSettings.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineFormWith.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/RowRules.h"
#include "views/forms/ServiceLabelRow.h"
#include "views/utility/StoredValuesDialog.h"

namespace orbisane::views::utility {

namespace {

using R = ValueStoreSettings;

// The limits are in seconds, and 86400 is one day. With the clamp in intervalRow() an entry of 2
// becomes 5 and one of 100000 becomes 86400.
constexpr int kMinInterval = 5;
constexpr int kMaxInterval = 86400;

constexpr const char* kGeneralHelp =
    "Click any field below to see what it does. The Value Store keeps chosen KNX values on the gateway so "
    "they survive a restart, answers reads on the bus and republishes them at startup, on a request or "
    "on a schedule.";
constexpr const char* kRequestHelp =
    "When enabled, an inbound KNX telegram matching Request Value on Request Group Address makes this "
    "service republish every one of its own stored values back onto the bus.";
constexpr const char* kScheduleHelp =
    "When enabled, every stored value republishes itself automatically on a fixed real interval, "
    "regardless of any bus request.";
constexpr const char* kValuesHelp =
    "Each stored value follows a KNX group address: it keeps the latest value (optionally across gateway "
    "restarts), answers bus read requests, and can be read from or published to the bus at startup, on a "
    "bus request or on a schedule.";

// The order counts: the row uses EmptyStored::ShownAsFirst, so a record that stores no request
// value shows the first entry, "Any value". The first text of each pair is what the record stores,
// the second what the user reads.
std::vector<forms::Option> requestValueOptions() {
  return {{"any", "Any value"}, {"1", "Only 1 / true"}, {"0", "Only 0 / false"}};
}

// Both request rows share this condition, so the address and the value appear and disappear
// together with the Bus Publish Request switch.
bool requestOn(const R& record) { return record.busPublishRequestEnabled(); }
bool scheduleOn(const R& record) { return record.scheduledPublishEnabled(); }

// Text that is no whole number stores nothing; a whole number is kept within 5 to 86400 s.
forms::FormRow<R> intervalRow() {
  // The clamp is set on the inner row and the whole-number rule wraps the result. The caller still
  // adds the condition that shows the row, so this function decides only which values are
  // accepted.
  return forms::onlyWholeNumbers(
      forms::row(&R::scheduledPublishIntervalSeconds, "Publish Interval (seconds)", forms::numberField(), "")
          .clampedTo(kMinInterval, kMaxInterval));
}

forms::FormTable<R> valueStoreTable(const forms::LiveFormContext& context,
                                    const OpenConfigureList<StoredValue>& openValues) {
  using namespace forms;
  // Each switch stands directly before the rows it shows, so what appears opens up right under the
  // control that was changed. Only the request and schedule rows have a condition.
  return {
      row(&R::enabled, "Enabled", enabledBox(), ""),
      forms::serviceLabelRow<R>(),
      row(&R::busPublishRequestEnabled, "Bus Publish Request", enabledDropdown(), kRequestHelp),
      row(&R::busPublishRequestGroupAddress, "Request Group Address", knxAddressField(), "")
          .hint("1/1/1")
          .shownWhen(requestOn),
      row(&R::busPublishRequestValue, "Request Value",
          dropdown(requestValueOptions(), {}, EmptyStored::ShownAsFirst), "")
          .shownWhen(requestOn),
      row(&R::scheduledPublishEnabled, "Scheduled Publish", enabledDropdown(), kScheduleHelp),
      intervalRow().shownWhen(scheduleOn),
      configureListRow<&EngineBlockHolders::valueStore>(context, &R::values, "Configure Values", kValuesHelp,
                                                        openValues)
          .helpTitled("Stored Values"),
  };
}

}  // namespace

// The member pointer names the block of the engine this form edits. The opener is handed through
// to valueStoreTable as its second argument, so the form itself is not tied to one dialog class.
forms::PropertyFormFactory valueStorePropertiesForm(OpenConfigureList<StoredValue> openValues) {
  return forms::engineFormWith<&EngineBlockHolders::valueStore>(
      {"value-store-properties", "Value Store", kGeneralHelp}, valueStoreTable, std::move(openValues));
}

// The value store's form of the properties pane: its Configure Values button opens the stored values editor
// modally.
namespace {

// Initialising this constant is what makes the registration, so no other code has to call it. The
// lambda puts off making the form factory until the registry asks for it.
const bool registered = forms::registerPropertyForm("ValueStorePropertiesForm", [] {
  return valueStorePropertiesForm(forms::openModally<StoredValuesDialog>);
});

}  // namespace

}  // namespace orbisane::views::utility
