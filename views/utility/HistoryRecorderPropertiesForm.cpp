// The form of the history recorder: its switch, label, storage target and the button that opens the
// recorded values editor.
#include "views/utility/HistoryRecorderPropertiesForm.h"

#include <utility>

#include "models/HistoryRecorderSettings.h"
#include "views/forms/Controls.h"
#include "views/forms/DialogOpener.h"
#include "views/forms/EngineFormWith.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/forms/ServiceLabelRow.h"
#include "views/utility/HistoryChannelsDialog.h"

namespace orbisane::views::utility {

namespace {

using R = HistoryRecorderSettings;

// The help of the form as a whole, handed over with its key and title. The Enabled row passes an
// empty help text of its own.
constexpr const char* kGeneralHelp =
    "Click any field below to see what it does. The gateway samples every configured recorded value on "
    "its own store trigger, stores the value its mode computes and applies its retention rules once a "
    "day. Whatever storage target is chosen, only the gateway's local history store is written today.";
// Describes what the gateway does, which nothing in this form enforces: the row merely stores the
// chosen target.
constexpr const char* kTargetHelp =
    "Where the recorded history is archived. The gateway keeps the history in its local store whichever "
    "target is chosen; the two cloud choices are kept as settings only.";
constexpr const char* kChannelsHelp =
    "Each recorded value samples one live KNX, Modbus or Zigbee value on its own store trigger (every "
    "update, a fixed interval or a change threshold), stores one of five values (the last value, the rate "
    "of change, the accumulated value, a simple or a time-weighted average) and thins its history with "
    "age by its own retention rules (keep, discard or average per interval). The gateway records and "
    "keeps every configured value as configured.";

// Each pair is the stored value and its label, so renaming a stored value would leave saved
// settings with one that no option carries. The local store stands first because the target row
// shows an empty stored target as the first option.
std::vector<forms::Option> targetOptions() {
  return {{"local", "Gateway local history store"},
          {"cloud", "Cloud archive"},
          {"local-and-cloud", "Local and cloud"}};
}

// The context and the opener are needed for the last row alone, which reaches the channels through
// the engine block's history recorder; the other rows work on the settings' own members.
forms::FormTable<R> historyTable(const forms::LiveFormContext& context,
                                 const OpenConfigureList<RecorderChannel>& openChannels) {
  using namespace forms;
  return {
      row(&R::enabled, "Enabled", enabledBox(), ""),
      forms::serviceLabelRow<R>(),
      row(&R::storageTarget, "Storage Target", dropdown(targetOptions(), {}, EmptyStored::ShownAsFirst),
          kTargetHelp),
      configureListRow<&EngineBlockHolders::historyRecorder>(
          context, &R::channels, "Configure Recorded Values", kChannelsHelp, openChannels)
          .helpTitled("Recorded values"),
  };
}

}  // namespace

// The opener is a parameter, so the table does not depend on a particular dialog. It is moved into
// the factory, which needs it again for historyTable when a form is built.
forms::PropertyFormFactory historyRecorderPropertiesForm(OpenConfigureList<RecorderChannel> openChannels) {
  return forms::engineFormWith<&EngineBlockHolders::historyRecorder>(
      {"history-recorder-properties", "History Recorder", kGeneralHelp}, historyTable,
      std::move(openChannels));
}

// The history recorder's form of the properties pane: its Configure Recorded Values button opens the recorded
// values editor modally.
namespace {

// The constant exists for its initializer, which registers the form during static initialization.
// The lambda puts off making the factory until it is called.
const bool registered = forms::registerPropertyForm("HistoryRecorderPropertiesForm", [] {
  return historyRecorderPropertiesForm(forms::openModally<HistoryChannelsDialog>);
});

}  // namespace

}  // namespace orbisane::views::utility
