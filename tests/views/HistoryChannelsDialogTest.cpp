// The recorded values editor of the history recorder: a new value's form, the rows that follow the
// source and the store trigger with typed text kept, the System Object options by source, the number
// rules with their text kept, the retention rows, Clone, Remove, Up and Down, the row texts, and
// stored texts outside the choices kept until picked.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "models/IntegrationValueOptions.h"
#include "models/RecorderChannel.h"
#include "support/TempHome.h"
#include "views/ListDialogProbe.h"
#include "views/UtilityFormPane.h"
#include "views/WidgetLookup.h"
#include "views/forms/ListForm.h"
#include "views/utility/HistoryChannelsDialog.h"

namespace history_channels_dialog_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::typeOver;
using orbisane::views::utility::ConfigureListRequest;
using orbisane::views::utility::HistoryChannelsDialog;
using C = RecorderChannel;

namespace {

// Sets only the id and the name on a default value, so every other field a test sees comes from
// the model's defaults or from a further with().
C channel(const char* id, const char* name) { return C{}.with(&C::id, id).with(&C::name, name); }

// Builds the list afresh from the shared JSON on each call. The tests call it too when they work
// out the expected options, so both sides start from the same devices.
std::vector<ModbusDevice> modbusDevices() {
  std::vector<ModbusDevice> devices;
  for (const Json& device : orbisane::testing::utilityModbusDevices())
    devices.push_back(ModbusDevice::fromJson(device));
  return devices;
}
std::vector<ZigbeeDevice> zigbeeDevices() {
  std::vector<ZigbeeDevice> devices;
  for (const Json& device : orbisane::testing::utilityZigbeeDevices())
    devices.push_back(ZigbeeDevice::fromJson(device));
  return devices;
}

// Opens the dialog on a given list and collects every list it reports. Controls are found through
// the probe by short names, and results are read from the newest report with last() and ids(), so
// a test needs at least one change before it calls them.
class ChannelsDialogTest : public ::testing::Test, public orbisane::testing::ListDialogProbe {
 public:
  ChannelsDialogTest() : ListDialogProbe("history-channels", "history-channel-") {}
  void open(std::vector<C> channels, bool withDevices = true) {
    // A test may open several dialogs in turn, so the reports of the earlier one are dropped and
    // the count starts at zero again.
    reported.clear();
    ConfigureListRequest<C> request;
    request.items = std::move(channels);
    request.knxGroupAddresses = {KnxGroupAddress("1/1/1", "Boiler flow", "9.001")};
    if (withDevices) {
      request.modbusDevices = modbusDevices();
      request.zigbeeDevices = zigbeeDevices();
    }
    // Each report is the complete list after a change, kept as a copy because the dialog passes
    // only a reference.
    request.onChanged = [this](const std::vector<C>& next) { reported.push_back(next); };
    dialog = std::make_unique<HistoryChannelsDialog>(request);
    dialog->show();
    settle();
  }
  void choose(const std::string& name, const QString& entry) {
    QComboBox* found = box(name);
    // findText gives -1 for an entry that is not in the list, and setting that index would clear
    // the box instead of choosing something.
    ASSERT_NE(found->findText(entry), -1) << entry.toStdString();
    // Choosing the entry that is already current changes no index, so Qt sends no change signal.
    // Tests that expect a report must pick another entry.
    found->setCurrentIndex(found->findText(entry));
  }
  // Joins a band's key and a part into the short name of its control: "after1Week" and "action"
  // give "retention-after1Week-action".
  std::string band(const char* key, const char* part) { return std::string("retention-") + key + "-" + part; }
  // Needs an earlier report, since back() on an empty list is undefined. The reference points into
  // the collected reports and is no longer valid once open() clears them.
  const C& last(std::size_t index = 0) { return reported.back().at(index); }
  std::vector<std::string> ids() {
    std::vector<std::string> out;
    for (const C& c : reported.back()) out.push_back(c.id());
    return out;
  }

  // The probe asks for the dialog through this method, so its lookups go to the one opened last.
  QWidget* probedDialog() override { return dialog.get(); }

  orbisane::testing::TempHome home;
  std::unique_ptr<HistoryChannelsDialog> dialog;
  std::vector<std::vector<C>> reported;
};

// An empty list offers a button for the first value, and adding it reports one new value with a
// generated id. The checks after that cover what the form shows for the defaults.
TEST_F(ChannelsDialogTest, ANewValueShowsTheDefaults) {
  open({});
  EXPECT_EQ(dialog->size(), QSize(1080, 760));
  EXPECT_EQ(named<QLabel>("history-channels-subtitle")->text(),
            "Choose which values are recorded and how their history is retained over time.");
  EXPECT_EQ(named<QLabel>("history-channels-heading")->text(), "RECORDED VALUES (0)");
  QTest::mouseClick(named<QPushButton>("history-channels-add-first"), Qt::LeftButton);
  ASSERT_EQ(reported.size(), 1U);
  EXPECT_EQ(last().id().rfind("history-channel-", 0), 0U);
  EXPECT_EQ(rows(), QStringList({"1 - Recorded value"}));
  EXPECT_EQ(line("name")->text(), "Recorded value");
  EXPECT_EQ(line("factor")->text(), "1.0");
  EXPECT_EQ(box("source")->currentText(), "KNX");
  EXPECT_EQ(box("data-type")->currentText(), "DPT 9.001 - 2 byte float");
  EXPECT_TRUE(shown("group-address"));
  EXPECT_EQ(line("group-address")->text(), "");
  EXPECT_EQ(line("group-address")->placeholderText(), "1/1/1");
  // KNX values are found by group address, so the System Object row stays hidden until the source
  // changes.
  EXPECT_FALSE(shown("value-id"));
  EXPECT_EQ(box("record-policy")->currentText(), "After a fixed interval");
  EXPECT_EQ(line("interval-seconds")->text(), "300");
  EXPECT_FALSE(shown("change-percent"));
  EXPECT_EQ(box("value-mode")->currentText(), "Last received value");
  struct Band {
    const char* key;
    const char* period;
    const char* action;
    const char* minutes;
    bool enabled;
  };
  // The intervals grow with age: 60 minutes, 6 hours (360), 1 day (1440), 7 days (10080) and 30
  // days (43200). The first band keeps all values, so its interval is shown but cannot be edited.
  const Band bands[] = {{"after1Day", "After 1 day", "Keep all values", "60", false},
                        {"after1Week", "After 1 week", "Simple average per interval", "360", true},
                        {"after1Month", "After 1 month", "Simple average per interval", "1440", true},
                        {"after6Months", "After 6 months", "Weighted average per interval", "10080", true},
                        {"after1Year", "After 1 year", "Weighted average per interval", "43200", true}};
  for (const Band& b : bands) {
    SCOPED_TRACE(b.key);
    EXPECT_EQ(named<QLabel>(field(band(b.key, "period")))->text(), b.period);
    EXPECT_EQ(box(band(b.key, "action"))->currentText(), b.action);
    EXPECT_EQ(line(band(b.key, "interval-minutes"))->text(), b.minutes);
    EXPECT_EQ(line(band(b.key, "interval-minutes"))->isEnabled(), b.enabled);
  }
  // The single report is the one from adding; filling the controls must not count as an edit.
  EXPECT_EQ(reported.size(), 1U) << "showing wrote nothing";
}

// A value holds a group address and a System Object id side by side, and the source only decides
// which row is shown. Switching away and back must therefore lose neither.
TEST_F(ChannelsDialogTest, TheRowsFollowTheSourceAndTheTypedAddressSurvives) {
  open({channel("c1", "Flow")});
  type("group-address", "1/1/9");
  choose("source", "Modbus");
  EXPECT_FALSE(shown("group-address"));
  ASSERT_TRUE(shown("value-id"));
  SystemObjectOptions modbus = IntegrationValueOptions::configuredModbusSystemObjectOptions(modbusDevices());
  ASSERT_EQ(modbus.size(), 2U);
  EXPECT_EQ(box("value-id")->currentText(), QString::fromStdString(modbus[0].label));
  // Someone has to pick an entry before it counts, so the stored id is still empty although the
  // box already shows the first option.
  EXPECT_EQ(last().valueId(), "") << "the first option is shown, not stored";
  EXPECT_EQ(last().source(), "modbus");
  // Picks the second option because the first is already current and choosing it would report
  // nothing.
  choose("value-id", QString::fromStdString(modbus[1].label));
  EXPECT_EQ(last().valueId(), modbus[1].value);
  choose("source", "Zigbee");
  SystemObjectOptions zigbee = IntegrationValueOptions::configuredZigbeeSystemObjectOptions(zigbeeDevices());
  ASSERT_FALSE(zigbee.empty());
  QStringList zigbeeTexts;
  for (const SystemObjectOption& option : zigbee) zigbeeTexts << QString::fromStdString(option.label);
  // The id picked for Modbus is still stored after the switch to Zigbee. As no Zigbee option
  // matches it, the list is expected to end with the raw id.
  zigbeeTexts << QString::fromStdString(modbus[1].value);
  QStringList shownTexts;
  for (int i = 0; i < box("value-id")->count(); ++i) shownTexts << box("value-id")->itemText(i);
  EXPECT_EQ(shownTexts, zigbeeTexts)
      << "the Modbus value no Zigbee option holds stays as an entry of its own";
  EXPECT_EQ(last().valueId(), modbus[1].value);
  choose("source", "KNX");
  EXPECT_EQ(line("group-address")->text(), "1/1/9");
  EXPECT_EQ(last().groupAddress(), "1/1/9");
  EXPECT_EQ(last().valueId(), modbus[1].value) << "both targets are kept";
}

TEST_F(ChannelsDialogTest, WithoutDevicesTheSystemObjectRowSaysSo) {
  // With the device lists empty there is nothing to choose from, so a message takes the place of
  // the box. It belongs to the device sources and goes away for KNX.
  open({channel("c1", "Flow").with(&C::source, "modbus")}, false);
  EXPECT_FALSE(shown("value-id"));
  EXPECT_TRUE(shown("no-system-objects"));
  choose("source", "KNX");
  EXPECT_FALSE(shown("no-system-objects"));
}

TEST_F(ChannelsDialogTest, TheTriggerShowsItsFieldsAndKeepsTheHiddenValues) {
  struct Case {
    const char* trigger;
    bool interval;
    bool threshold;
  };
  // The order starts away from the default trigger, so each step is a real change of the box.
  const Case cases[] = {{"Threshold or fixed interval", true, true},
                        {"When change exceeds threshold", false, true},
                        {"On every value update", false, false},
                        {"After a fixed interval", true, false}};
  open({channel("c1", "Flow")});
  type("interval-seconds", "600");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trigger);
    choose("record-policy", c.trigger);
    EXPECT_EQ(shown("interval-seconds"), c.interval);
    EXPECT_EQ(shown("change-percent"), c.threshold);
  }
  choose("record-policy", "On every value update");
  EXPECT_EQ(last().recordPolicy(), "on-update");
  // The trigger no longer uses the interval or the threshold, yet both stay stored: the 600 typed
  // earlier and the 5 percent that was never touched.
  EXPECT_EQ(last().intervalSeconds(), 600);
  EXPECT_EQ(last().changePercent(), 5.0);
  choose("record-policy", "After a fixed interval");
  EXPECT_EQ(line("interval-seconds")->text(), "600");
}

// The stored number and the text in the field are separate. The interval is rounded to whole
// seconds and kept within 5 to 86400, the threshold within 0 to 100 without rounding, and the
// factor keeps even -1000000. Text that is no finite number gives the default of its field: 300, 5
// or 1.
TEST_F(ChannelsDialogTest, TheNumberFieldsStoreTheirRulesAndKeepTheTextTyped) {
  struct Case {
    const char* field;
    const char* typed;
    double stored;
  };
  // The order matters, because one dialog runs through all rows. When "abc" is typed into the
  // interval, the row before has stored 5, so the 300 must be the default and not the last good
  // value.
  const Case cases[] = {
      {"interval-seconds", "3", 5},
      {"interval-seconds", "90000", 86400},
      {"interval-seconds", "12.5", 13},
      {"interval-seconds", "-12.5", 5},
      {"interval-seconds", "abc", 300},
      {"interval-seconds", " 7.49 ", 7},
      {"interval-seconds", "inf", 300},
      {"interval-seconds", "nan", 300},
      {"interval-seconds", "1e999", 300},
      {"interval-seconds", "", 300},
      {"change-percent", "150", 100},
      {"change-percent", "-2", 0},
      {"change-percent", "abc", 5},
      {"change-percent", "12.25", 12.25},
      {"change-percent", "inf", 5},
      {"factor", "0.5", 0.5},
      {"factor", "-1000000", -1000000},
      {"factor", "abc", 1},
      {"factor", "nan", 1},
      {"factor", "1e999", 1},
  };
  // This trigger uses both the interval and the threshold, so both fields are shown and can be
  // typed into.
  open({channel("c1", "Flow").with(&C::recordPolicy, "threshold-or-interval")});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    type(c.field, c.typed);
    const C& stored = last();
    // Reads the field the row is about. All three results become a double, so whole seconds and
    // fractions can share one comparison.
    const double value = std::string(c.field) == "interval-seconds" ? stored.intervalSeconds()
                         : std::string(c.field) == "change-percent" ? stored.changePercent()
                                                                    : stored.factor();
    EXPECT_EQ(value, c.stored);
    // The field keeps what was typed, so "3" stays visible although 5 is stored. Correcting it at
    // once would get in the way of typing a longer number.
    EXPECT_EQ(line(c.field)->text(), c.typed);
  }
}

// Whole minutes from 1 to 1000000 are stored: 90.5 becomes 91 and 0 becomes 1. Text that is no
// finite number gives 60 in this band too, although the band itself starts at 360.
TEST_F(ChannelsDialogTest, ARetentionIntervalIsRoundedAndClampedAndDisabledForKeepAndDiscard) {
  struct Case {
    const char* typed;
    int stored;
  };
  const Case cases[] = {{"0", 1}, {"abc", 60}, {"2000000", 1000000}, {"90.5", 91}, {"inf", 60}, {"", 60}};
  open({channel("c1", "Flow")});
  const std::string minutes = band("after1Week", "interval-minutes");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    type(minutes, c.typed);
    EXPECT_EQ(last().retention().find("after1Week")->intervalMinutes(), c.stored);
    EXPECT_EQ(line(minutes)->text(), c.typed);
  }
  type(minutes, "720");
  choose(band("after1Week", "action"), "Discard values");
  EXPECT_FALSE(line(minutes)->isEnabled());
  EXPECT_EQ(last().retention().find("after1Week")->action(), "discard");
  // Discarding needs no interval, but the 720 stays stored and is there again when an averaging
  // action is chosen.
  EXPECT_EQ(last().retention().find("after1Week")->intervalMinutes(), 720);
  const Json bands = last().retention().toJson();
  std::vector<std::string> keys;
  for (const auto& [key, rule] : bands.items()) keys.push_back(key);
  // All five bands are written in order of age, although only one was edited, so the edit must
  // neither drop a band nor move it to the end.
  EXPECT_EQ(keys, (std::vector<std::string>{"after1Day", "after1Week", "after1Month", "after6Months",
                                            "after1Year"}));
  choose(band("after1Week", "action"), "Weighted average per interval");
  EXPECT_TRUE(line(minutes)->isEnabled());
}

TEST_F(ChannelsDialogTest, CloneGoesRightAfterItsSourceNamedWithCopy) {
  struct Case {
    const char* name;
    const char* cloned;
  };
  // A value without a name is cloned under the name its row shows, so the copy reads "Recorded
  // value Copy" and not just "Copy".
  const Case cases[] = {{"Flow", "Flow Copy"}, {"", "Recorded value Copy"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The discard rule for the first band differs from the default, so the comparison would show a
    // clone that lost its retention rules.
    C source =
        channel("c1", c.name)
            .with(&C::retention, RetentionBands().with("after1Day", RetentionPolicy::of("discard", 5)));
    open({source, channel("c2", "Return")});
    // No row is selected beforehand: the dialog opens with the first one selected, and the button
    // acts on that.
    named<QToolButton>("history-channels-clone")->click();
    ASSERT_EQ(reported.back().size(), 3U);
    const C& copy = last(1);
    EXPECT_EQ(copy.name(), c.cloned);
    EXPECT_NE(copy.id(), "c1");
    EXPECT_EQ(copy.retention(), source.retention());
    // Putting the id and the name back must give the source again. This compares the remaining
    // fields in one step, without naming them.
    EXPECT_EQ(copy.with(&C::id, "c1").with(&C::name, c.name), source);
    EXPECT_EQ(last(2).id(), "c2");
    // The selection moves to the copy, so further edits go there and not to the source.
    EXPECT_EQ(dialog->selectedId(), copy.id());
  }
}

TEST_F(ChannelsDialogTest, RemoveSelectsTheValueAtItsPlaceOrTheLast) {
  struct Case {
    int selected;
    std::vector<std::string> left;
    std::optional<std::string> after;
  };
  // Removing at index 1 selects c3, which moves up into that place. Removing at index 2 leaves
  // nothing there, so the new last value, c2, is selected.
  const Case cases[] = {{1, {"c1", "c3"}, "c3"}, {2, {"c1", "c2"}, "c2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    open({channel("c1", "A"), channel("c2", "B"), channel("c3", "C")});
    dialog->list().select(c.selected);
    named<QToolButton>("history-channels-remove")->click();
    EXPECT_EQ(ids(), c.left);
    EXPECT_EQ(dialog->selectedId(), c.after);
  }
  open({channel("c1", "A")});
  named<QToolButton>("history-channels-remove")->click();
  EXPECT_TRUE(reported.back().empty());
  // With the last value gone there is no selected id at all, and the button for a first value
  // comes back.
  EXPECT_EQ(dialog->selectedId(), std::nullopt);
  EXPECT_TRUE(named<QPushButton>("history-channels-add-first")->isVisible());
}

// The number in a row is its current position, so it changes with every move, while the name stays
// with its value. An unnamed value shows the default name in the list only.
TEST_F(ChannelsDialogTest, UpAndDownSwapAndTheRowsReadPositionAndName) {
  open({channel("c1", "A"), channel("c2", ""), channel("c3", "C")});
  EXPECT_EQ(rows(), QStringList({"1 - A", "2 - Recorded value", "3 - C"}));
  // The first row is selected on opening and has nothing above it; the last row, selected further
  // down, has nothing below it.
  EXPECT_FALSE(named<QToolButton>("history-channels-move-up")->isEnabled());
  named<QToolButton>("history-channels-move-down")->click();
  EXPECT_EQ(ids(), (std::vector<std::string>{"c2", "c1", "c3"}));
  EXPECT_EQ(rows(), QStringList({"1 - Recorded value", "2 - A", "3 - C"}));
  dialog->list().select(2);
  EXPECT_FALSE(named<QToolButton>("history-channels-move-down")->isEnabled());
}

// Files may hold texts that the boxes do not offer. Each is added as an entry of its own and shown
// as current, so opening the dialog does not replace it with a known choice.
TEST_F(ChannelsDialogTest, StoredTextsOutsideTheChoicesAreShownAndKeptUntilPicked) {
  C odd = channel("c1", "Odd")
              .with(&C::source, "bacnet")
              .with(&C::dataType, "20.102")
              .with(&C::recordPolicy, "daily")
              .with(&C::valueMode, "median")
              .with(&C::valueId, "system:gone")
              .with(&C::retention, RetentionBands().with("after1Day", RetentionPolicy::of("squash", 60)));
  open({odd});
  EXPECT_EQ(box("source")->currentText(), "bacnet");
  EXPECT_EQ(box("data-type")->currentText(), "20.102");
  EXPECT_EQ(box("record-policy")->currentText(), "daily");
  EXPECT_EQ(box("value-mode")->currentText(), "median");
  EXPECT_EQ(box("value-id")->currentText(), "system:gone");
  EXPECT_EQ(box(band("after1Day", "action"))->currentText(), "squash");
  // Neither the interval nor the threshold belongs to an unknown trigger, so both rows stay
  // hidden.
  EXPECT_FALSE(shown("interval-seconds"));
  EXPECT_FALSE(shown("change-percent"));
  settle();
  // Holds after settling as well, so neither filling the boxes nor later events report a change.
  EXPECT_TRUE(reported.empty());
  choose("value-mode", "Rate of change");
  // The stored text is the model's own word, not the entry shown. Picking one box replaces that
  // field alone, and the unknown source stays as it was.
  EXPECT_EQ(last().valueMode(), "derivative");
  EXPECT_EQ(last().source(), "bacnet");
}

}  // namespace

}  // namespace history_channels_dialog_test
