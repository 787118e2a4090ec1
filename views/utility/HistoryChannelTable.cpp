/*
 * Builds the form table of one recorded channel: what it is called, where its value comes from,
 * when it is stored and how long it is kept. Each row is bound to a member of RecorderChannel, and
 * small tests on the channel's source and record policy decide which rows show. The lists of
 * Modbus and Zigbee objects come from the caller, and distinctValueOptions turns system object
 * options into a list with one entry per value.
 */
#include "views/utility/HistoryChannelTable.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QLabel>

#include "views/forms/Controls.h"
#include "views/forms/FieldControl.h"
#include "views/forms/RowRules.h"
#include "views/utility/RetentionRowsControl.h"

namespace orbisane::views::utility {

namespace {

using C = RecorderChannel;

constexpr int kMinInterval = 5;
constexpr int kMaxInterval = 86400;
constexpr int kMinPercent = 0;
constexpr int kMaxPercent = 100;

std::vector<forms::Option> sourceOptions() {
  return {{"knx", "KNX"}, {"modbus", "Modbus"}, {"zigbee", "Zigbee"}};
}
std::vector<forms::Option> typeOptions() {
  return {
      {"1.001", "DPT 1.001 - Switch / boolean"}, {"5.001", "DPT 5.001 - Percent"},
      {"7.001", "DPT 7.001 - Unsigned 2 byte"},  {"8.001", "DPT 8.001 - Signed 2 byte"},
      {"9.001", "DPT 9.001 - 2 byte float"},     {"12.001", "DPT 12.001 - Unsigned 4 byte"},
      {"13.001", "DPT 13.001 - Signed 4 byte"},  {"14.001", "DPT 14.001 - 4 byte float"},
  };
}
std::vector<forms::Option> triggerOptions() {
  return {{"on-update", "On every value update"},
          {"interval", "After a fixed interval"},
          {"threshold", "When change exceeds threshold"},
          {"threshold-or-interval", "Threshold or fixed interval"}};
}
std::vector<forms::Option> modeOptions() {
  return {{"last-value", "Last received value"},
          {"derivative", "Rate of change"},
          {"integral", "Accumulated value"},
          {"simple-mean", "Simple average"},
          {"weighted-mean", "Time-weighted average"}};
}

bool fromKnx(const C& channel) { return channel.source() == "knx"; }
// "threshold-or-interval" passes both this test and the threshold test, so that policy shows both
// fields, while "on-update" shows neither.
bool usesInterval(const C& channel) {
  return channel.recordPolicy() == "interval" || channel.recordPolicy() == "threshold-or-interval";
}
bool usesThreshold(const C& channel) {
  return channel.recordPolicy() == "threshold" || channel.recordPolicy() == "threshold-or-interval";
}

// A drop-down of the dialog: a stored value outside the options shows as an entry of its own, an
// empty one as the first option; neither is written until the user picks.
forms::Control choice(std::vector<forms::Option> options) {
  return forms::dropdown(std::move(options), {}, forms::EmptyStored::ShownAsFirst);
}

// The interval: any number typed, rounded and kept within 5 to 86400 s; 300 for text that is none.
forms::FormRow<C> intervalRow() {
  // For example, 2 becomes 5, 7.6 becomes 8, 100000 becomes 86400 and "abc" becomes 300.
  return forms::roundedWithin(forms::row(&C::intervalSeconds, "Interval (seconds)", forms::numberField(), ""),
                              kMinInterval, kMaxInterval, 300);
}

// In place of the System Object drop-down while its source offers nothing.
forms::Control noOptionsText() {
  return forms::customControl(
      [](forms::FieldEditor& editor) -> QWidget* {
        // The label is a child of the editor's host, so Qt deletes it along with the host. It
        // takes the editor's object name so that it can be found like any other field.
        auto* text = new QLabel("No configured system objects yet.", editor.host());
        text->setObjectName(editor.objectName());
        text->setWordWrap(true);
        return text;
      },
      {}, false);
}

forms::FormTable<C> sourceRows(std::vector<forms::Option> modbusOptions,
                               std::vector<forms::Option> zigbeeOptions) {
  using namespace forms;
  // The lambda holds its own copies of both lists, and so do the row rules that capture it,
  // because they run long after this function has returned. Every source other than "zigbee" gets
  // the Modbus list; for "knx" that has no effect, as both rows using it are hidden then.
  auto optionsOf = [modbusOptions, zigbeeOptions](const C& channel) {
    return channel.source() == "zigbee" ? zigbeeOptions : modbusOptions;
  };
  FormRow<C> none = part("no-system-objects", "", noOptionsText());
  // Exactly one of the last three rows shows: the group address for KNX, the drop-down when the
  // other source has objects, and the note when it has none.
  return {
      row(&C::source, "Source", choice(sourceOptions()), ""),
      row(&C::dataType, "Type", choice(typeOptions()), ""),
      row(&C::groupAddress, "KNX group", knxAddressOnlyField(), "").hint("1/1/1").shownWhen(fromKnx),
      row(&C::valueId, "System Object", choice(modbusOptions), "")
          .follows([optionsOf](const C& channel) {
            // Only the options are replaced, so one drop-down serves both sources and swaps its
            // list when the source changes.
            return RowLook{{}, {}, optionsOf(channel)};
          })
          .shownWhen(
              [optionsOf](const C& channel) { return !fromKnx(channel) && !optionsOf(channel).empty(); }),
      none.shownWhen(
          [optionsOf](const C& channel) { return !fromKnx(channel) && optionsOf(channel).empty(); }),
  };
}

}  // namespace

// Keeps one option per value, in the place where the value first came up but with the label that
// came last. The entries (a, "One"), (b, "Two"), (a, "Three") give a with "Three", then b with
// "Two".
std::vector<forms::Option> distinctValueOptions(const SystemObjectOptions& options) {
  std::vector<forms::Option> distinct;
  for (const SystemObjectOption& option : options) {
    const auto same = std::find_if(distinct.begin(), distinct.end(),
                                   [&](const forms::Option& o) { return o.value == option.value; });
    if (same == distinct.end())
      distinct.push_back({option.value, option.label});
    else
      same->shown = option.label;
  }
  return distinct;
}

// The table is joined from three pieces so that the source rows can be built apart with their
// option lists. Push order is display order, and besidePrevious places the factor next to the
// unit, so those two must stay neighbours.
forms::FormTable<C> historyChannelTable(std::vector<forms::Option> modbusOptions,
                                        std::vector<forms::Option> zigbeeOptions) {
  using namespace forms;
  FormTable<C> table = {
      section("RECORDED VALUE DETAILS"),
      row(&C::name, "Name", textField(), ""),
      row(&C::unit, "Unit of measure", textField(), ""),
      row(&C::factor, "Multiplying factor", numberField({.realsInFull = true}), "").besidePrevious(),
  };
  for (FormRow<C>& part : sourceRows(std::move(modbusOptions), std::move(zigbeeOptions)))
    table.push_back(part);
  // The interval and threshold rows follow the store trigger they depend on. A threshold outside 0
  // to 100 is pulled to the nearer end, so 150 becomes 100.
  FormTable<C> rest = {
      row(&C::recordPolicy, "Store trigger", choice(triggerOptions()), ""),
      intervalRow().shownWhen(usesInterval),
      row(&C::changePercent, "Change Threshold (%)", numberField(), "")
          .clampedTo(kMinPercent, kMaxPercent)
          .shownWhen(usesThreshold),
      row(&C::valueMode, "Value to store", choice(modeOptions()), ""),
      section("RETENTION"),
      retentionRow(),
  };
  table.insert(table.end(), rest.begin(), rest.end());
  return table;
}

}  // namespace orbisane::views::utility
