/*
 * Builds the editor for a list of MQTT bindings from a table of fields for the selected binding
 * and a spec that says how entries are added, cloned, titled and selected after a removal. The
 * constructor joins them in one buildList call, taking the selectable system values from the
 * request. Two stored codes steer the form: the source kind picks the system value row or the KNX
 * rows, and the payload format decides whether the JSON path shows.
 */
#include "views/mqtt/MqttBindingsDialog.h"

#include "views/forms/Controls.h"
#include "views/forms/ListEditorDialog.h"
#include "views/forms/OptionsOf.h"

namespace orbisane::views::mqtt {

namespace {

using R = MqttBinding;

std::vector<forms::Option> directionOptions() {
  return {{"subscribe", "Subscribe (topic -> value)"}, {"publish", "Publish (value -> topic)"}};
}

// The codes are integers, unlike the string codes of the other menus. A stored 3 would show as "0
// - At most once" while the record keeps 3.
std::vector<forms::Option> qosOptions() {
  return {{0, "0 - At most once"}, {1, "1 - At least once"}, {2, "2 - Exactly once"}};
}

std::vector<forms::Option> sourceOptions() {
  return {{"knx", "KNX Group Address"}, {"system-value", "System Value (Modbus/Zigbee/etc.)"}};
}

std::vector<forms::Option> payloadOptions() {
  return {{"raw", "Raw value"}, {"json-path", "JSON (dot path, e.g. state.temperature)"}};
}

// The empty id first, then every system value by its shown text.
std::vector<forms::Option> systemValueOptions(const OptionList& targets) {
  std::vector<forms::Option> options = forms::optionsOf(targets);
  // The prompt has to come first: a stored id that is not among the targets then shows it instead
  // of another value's name.
  options.insert(options.begin(), forms::Option{"", "Choose a system value"});
  return options;
}

// Any kind other than "system-value", even an empty one, counts as KNX. This agrees with the
// Source drop-down, whose first option is "knx", and leaves exactly one group of target rows
// visible.
bool targetsSystemValue(const R& binding) { return binding.sourceKind() == "system-value"; }
bool targetsKnx(const R& binding) { return !targetsSystemValue(binding); }

// The drop-downs show their first option for a value outside their lists and store nothing until the
// user picks.
forms::FormTable<R> bindingForm(const OptionList& targets) {
  using namespace forms;
  return {
      section("BINDING DETAILS"),
      row(&R::topic, "Topic", textField(), ""),
      row(&R::direction, "Direction", pickedDropdown(directionOptions()), ""),
      row(&R::qos, "QoS", pickedDropdown(qosOptions()), ""),
      row(&R::sourceKind, "Source", pickedDropdown(sourceOptions()), ""),
      row(&R::valueId, "System value", pickedDropdown(systemValueOptions(targets)), "")
          .shownWhen(targetsSystemValue),
      row(&R::groupAddress, "KNX group address", knxAddressOnlyField(), "")
          .hint("1/1/1")
          .shownWhen(targetsKnx),
      row(&R::dpt, "KNX datatype", textField(), "").hint("1.001").shownWhen(targetsKnx),
      row(&R::payloadFormat, "Payload format", pickedDropdown(payloadOptions()), ""),
      row(&R::jsonPath, "JSON path", textField(), "")
          .hint("state.temperature")
          .shownWhen([](const R& binding) { return binding.payloadFormat() == "json-path"; }),
  };
}

forms::ListFormSpec<R> bindingsSpec(const OptionList& targets) {
  forms::ListFormSpec<R> spec;
  spec.form = bindingForm(targets);
  // The number counts from 1, but added takes the count of existing bindings: 1 becomes added(0),
  // which yields "orbisane/binding1".
  spec.newItem = [](std::size_t number) { return MqttBindingsDialog::added(number - 1); };
  spec.row = &MqttBindingsDialog::rowText;
  spec.clone = &MqttBindingsDialog::cloned;
  spec.clonePlace = forms::ClonePlace::AtEnd;
  spec.afterRemove = forms::SelectAfterRemove::First;
  spec.look.moveButtons = false;
  spec.look.elidedRows = true;
  return spec;
}

}  // namespace

std::string MqttBindingsDialog::rowText(const MqttBinding& binding, std::size_t index) {
  return std::to_string(index + 1) + "-" + (binding.topic().empty() ? "binding" : binding.topic());
}

// The topic number follows the list's length, not the topics in use: with binding2 and binding3
// left, count 2 gives "orbisane/binding3" again. The id is what tells bindings apart.
MqttBinding MqttBindingsDialog::added(std::size_t count) {
  return R{}.with(&R::id, newMqttBindingId()).with(&R::topic, "orbisane/binding" + std::to_string(count + 1));
}

// The suffix goes on the source's topic unconditionally, so cloning "a-copy" gives "a-copy-copy"
// and an empty topic becomes "-copy".
MqttBinding MqttBindingsDialog::cloned(const MqttBinding& source, const std::vector<MqttBinding>& bindings) {
  return withFreshId(source, bindings).with(&R::topic, source.topic() + "-copy");
}

MqttBindingsDialog::MqttBindingsDialog(const MqttBindingsRequest& request, QWidget* parent)
    : ListDialog(request, parent) {
  buildList({.key = "mqtt-bindings",
             .title = "MQTT Topic Bindings",
             .subtitle = "Bridge MQTT topics to KNX group addresses and system values.",
             .size = {860, 640},
             .listWidth = 260,
             .countWord = "BINDINGS",
             .itemName = "mqtt-binding",
             .addFirstText = "Add first binding",
             .closedByOutsideClick = true},
            bindingsSpec(request.systemValueOptions), request);
}

}  // namespace orbisane::views::mqtt
