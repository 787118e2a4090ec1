// The loads dialog of the power flow manager: a new load, the number fields' rules with their text
// kept, the selection after Remove, the text of each load kept across selection and protocol
// switches, the address fields by protocol, a protocol outside the options kept, and the list reaching
// the owner after every change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "support/TempHome.h"
#include "views/WidgetLookup.h"
#include "views/controls/KnxAddressField.h"
#include "views/controls/ToggleSwitch.h"
#include "views/energy/PowerFlowLoadsDialog.h"
#include "views/forms/ListForm.h"

namespace power_flow_loads_dialog_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::typeOver;
using orbisane::views::energy::PowerFlowLoadsDialog;
using orbisane::views::energy::PowerFlowLoadsRequest;

namespace {

// Opens the dialog on a list of loads, works its widgets by object name and compares what they
// show with what the owner is told. open() passes a callback that appends the whole list to
// reported, so a test acts through type(), pick() or a click and then reads the newest list
// through last(). Shown text and reported values are checked apart, because the dialog may keep
// text that differs from the value it stores. load() sets just an id and a name, leaving the rest
// as LoadItem{} has it.
LoadItem load(const char* id, const char* name) {
  return LoadItem{}.with(&LoadItem::id, id).with(&LoadItem::name, name);
}

class LoadsDialogTest : public ::testing::Test {
 public:
  // Can be called repeatedly within a test: earlier reports are dropped and a new dialog replaces
  // the old one. The default address list has one entry, because the browse button of a KNX field
  // depends on there being addresses to choose from.
  void open(std::vector<LoadItem> loads,
            std::vector<KnxGroupAddress> addresses = {KnxGroupAddress("1/1/1", "Boiler switch", "1.001")}) {
    reported.clear();
    PowerFlowLoadsRequest request{std::move(loads), std::move(addresses), nullptr,
                                  [this](const std::vector<LoadItem>& next) { reported.push_back(next); }};
    dialog = std::make_unique<PowerFlowLoadsDialog>(request);
    dialog->show();
    settle();
  }
  static void settle() {
    // Several passes, so that work queued while handling one event can run too before the test
    // looks at the widgets.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  // Takes the part after the shared prefix: "priority" finds power-flow-load-priority. Widgets of
  // the list itself begin with power-flow-loads- and are looked up by their full name.
  QLineEdit* line(const char* field) {
    return childNamed<QLineEdit>(*dialog, QString("power-flow-load-") + field);
  }
  void type(const char* field, const QString& text) {
    typeOver(*dialog, QString("power-flow-load-") + field, text);
  }
  void pick(const char* field, const QString& entry) {
    auto* box = childNamed<QComboBox>(*dialog, QString("power-flow-load-") + field);
    // findText() gives -1 for a missing entry, and setting that index would clear the box instead
    // of choosing something.
    ASSERT_NE(box->findText(entry), -1) << entry.toStdString();
    box->setCurrentIndex(box->findText(entry));
  }
  // Indexes by place in the list, not by selection. The reference points into reported, so fetch
  // it again after another change, when the vector may have moved its contents.
  const LoadItem& last(std::size_t index) { return reported.back().at(index); }
  QString heading() { return childNamed<QLabel>(*dialog, "power-flow-loads-heading")->text(); }
  QString rowText(int row) {
    return childNamed<QListWidget>(*dialog, "power-flow-loads-list")->item(row)->text();
  }
  // The named line edit sits directly inside the address field, so its parent is the control that
  // owns the browse button. The cast gives null if the parent is another kind of widget.
  views::KnxAddressField* addressField(const char* field) {
    return qobject_cast<views::KnxAddressField*>(line(field)->parentWidget());
  }

  orbisane::testing::TempHome home;
  std::unique_ptr<PowerFlowLoadsDialog> dialog;
  // One complete list per report, oldest first, so its size also tells how many reports came.
  std::vector<std::vector<LoadItem>> reported;
};

TEST_F(LoadsDialogTest, AnEmptyListOffersTheFirstLoadWhichStartsAtTheDefaults) {
  open({});
  EXPECT_EQ(dialog->size(), QSize(920, 640));
  EXPECT_EQ(heading(), "LOADS (0)");
  EXPECT_TRUE(childNamed<QLabel>(*dialog, "power-flow-loads-empty-list")->isVisible());
  EXPECT_EQ(childNamed<QLabel>(*dialog, "power-flow-loads-empty-list")->text(), "No loads configured.");
  QPushButton* first = childNamed<QPushButton>(*dialog, "power-flow-loads-add-first");
  ASSERT_TRUE(first->isVisible());
  // mouseClick() aims at the middle of the widget, so the button must have been laid out with a
  // real size first.
  ASSERT_FALSE(first->size().isEmpty());
  QTest::mouseClick(first, Qt::LeftButton);
  ASSERT_EQ(reported.size(), 1U);
  const LoadItem& added = last(0);
  EXPECT_EQ(added.id().rfind("load-", 0), 0U);
  // The id is generated, so it is copied into the expected item; the comparison then covers the
  // remaining fields against the defaults.
  EXPECT_EQ(added, createLoadItem().with(&LoadItem::id, added.id()));
  EXPECT_EQ(heading(), "LOADS (1)");
  EXPECT_EQ(rowText(0), "1 - Managed load");
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(line("name")->text(), "Managed load");
  EXPECT_EQ(line("icon")->text(), "bolt");
  EXPECT_EQ(line("color")->text(), "var(--qx-color-brand)");
  EXPECT_EQ(line("nominal-power-w")->text(), "1000");
  EXPECT_EQ(childNamed<QComboBox>(*dialog, "power-flow-load-protocol")->currentText(), "KNX");
  EXPECT_EQ(line("priority")->text(), "1");
  EXPECT_FALSE(childNamed<views::ToggleSwitch>(*dialog, "power-flow-load-direct-metering")->isChecked());
  EXPECT_FALSE(line("metering-address")->isVisible());
  EXPECT_TRUE(childNamed<views::ToggleSwitch>(*dialog, "power-flow-load-can-disconnect")->isChecked());
  childNamed<QToolButton>(*dialog, "power-flow-loads-add")->click();
  EXPECT_EQ(reported.back().size(), 2U);
  EXPECT_NE(last(0).id(), last(1).id());
}

TEST_F(LoadsDialogTest, ThePriorityAndThePowerKeepTheirTextAndStoreTheirRule) {
  // Priority is held to 1 through 99: 0 becomes 1 and 150 becomes 99, while text that isn't a
  // whole number, "7.5" included, becomes 1. Power keeps decimals, and negative, infinite or
  // unreadable input becomes 0.
  struct Case {
    const char* field;
    const char* typed;
    Json stored;
  };
  const Case cases[] = {
      {"priority", "0", 1},
      {"priority", "150", 99},
      {"priority", "abc", 1},
      {"priority", "", 1},
      {"priority", "42", 42},
      {"priority", "7.5", 1},
      {"nominal-power-w", "-5", 0.0},
      {"nominal-power-w", "abc", 0.0},
      {"nominal-power-w", "", 0.0},
      {"nominal-power-w", "inf", 0.0},
      {"nominal-power-w", "2200.5", 2200.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    // The starting values 1234.6 and 5 differ from every expected result, so a case can't pass on
    // a value that was left unchanged.
    open({load("load-1", "Boiler").with(&LoadItem::nominalPowerW, 1234.6).with(&LoadItem::priority, 5)});
    // The power is shown rounded to a whole number, 1234.6 as 1235, although typed decimals are
    // accepted.
    EXPECT_EQ(line("nominal-power-w")->text(), "1235");
    type(c.field, c.typed);
    // The text stays as typed even where the stored value differs: "150" remains in the field
    // while 99 is reported.
    EXPECT_EQ(line(c.field)->text(), c.typed);
    ASSERT_FALSE(reported.empty());
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address.
    EXPECT_EQ(last(0).toJson()[c.field == std::string("priority") ? "priority" : "nominalPowerW"], c.stored);
  }
}

TEST_F(LoadsDialogTest, RemovingSelectsTheLoadAtItsPlaceOrTheNewLastOne) {
  open({load("load-1", "Boiler"), load("load-2", "Pump"), load("load-3", "Charger")});
  auto& list = dialog->list();
  list.select(1);
  childNamed<QToolButton>(*dialog, "power-flow-loads-remove")->click();
  // With load-2 gone from index 1, load-3 moves up into that place, takes the selection and is
  // renumbered from 3 to 2.
  EXPECT_EQ(dialog->selectedId(), "load-3");
  EXPECT_EQ(reported.back().size(), 2U);
  EXPECT_EQ(rowText(1), "2 - Charger");
  list.select(1);
  childNamed<QToolButton>(*dialog, "power-flow-loads-remove")->click();
  // This time the removed load was the last one, so no load follows into index 1 and the selection
  // falls back to index 0.
  EXPECT_EQ(dialog->selectedId(), "load-1");
  childNamed<QToolButton>(*dialog, "power-flow-loads-remove")->click();
  EXPECT_EQ(dialog->selectedId(), std::nullopt);
  EXPECT_TRUE(reported.back().empty());
  EXPECT_TRUE(childNamed<QPushButton>(*dialog, "power-flow-loads-add-first")->isVisible());
  EXPECT_FALSE(childNamed<QToolButton>(*dialog, "power-flow-loads-remove")->isVisible());
}

TEST_F(LoadsDialogTest, EachLoadKeepsItsTextAcrossSelectionAndProtocolSwitches) {
  open({load("load-1", "Boiler"), load("load-2", "")});
  // A load without a name is listed under a substitute made from its position.
  EXPECT_EQ(rowText(1), "2 - Load 2");
  type("control-address", "1/1/");
  type("priority", "150");
  // An unfinished group address is reported as typed, neither rejected nor completed.
  EXPECT_EQ(last(0).controlAddress(), "1/1/");
  EXPECT_NE(addressField("control-address")->browseButton(), nullptr);
  pick("protocol", "MQTT");
  // Changing the protocol swaps the hint and the browse button around the text but leaves the text
  // alone.
  EXPECT_EQ(line("control-address")->text(), "1/1/");
  EXPECT_EQ(line("control-address")->placeholderText(), "");
  EXPECT_EQ(addressField("control-address")->browseButton(), nullptr);
  type("control-address", "boiler/set");
  childNamed<views::ToggleSwitch>(*dialog, "power-flow-load-direct-metering")->click();
  type("metering-address", "boiler/power");
  dialog->list().select(1);
  settle();
  EXPECT_EQ(line("control-address")->text(), "");
  // The KNX hint is back because the protocol belongs to the load: switching load-1 to MQTT didn't
  // touch load-2.
  EXPECT_EQ(line("control-address")->placeholderText(), "1/1/1");
  type("name", "Heat pump");
  EXPECT_EQ(rowText(1), "2 - Heat pump");
  dialog->list().select(0);
  settle();
  EXPECT_EQ(line("control-address")->text(), "boiler/set");
  // The stored priority is 99 by now, so "150" can't be rebuilt from the item; the dialog has to
  // remember the typed text per load.
  EXPECT_EQ(line("priority")->text(), "150");
  EXPECT_EQ(line("metering-address")->text(), "boiler/power");
  pick("protocol", "KNX");
  EXPECT_EQ(line("control-address")->text(), "boiler/set");
  EXPECT_EQ(line("metering-address")->placeholderText(), "1/1/1");
  childNamed<views::ToggleSwitch>(*dialog, "power-flow-load-direct-metering")->click();
  EXPECT_FALSE(line("metering-address")->isVisible());
  // load-2 was renamed in between, yet index 0 still gives load-1 with its edits, as a report
  // carries the whole list.
  const LoadItem& boiler = last(0);
  EXPECT_EQ(boiler.protocol(), "knx");
  EXPECT_EQ(boiler.priority(), 99);
  EXPECT_FALSE(boiler.meteringEnabled());
  EXPECT_EQ(boiler.meteringAddress(), "boiler/power") << "hiding the address keeps it";
  EXPECT_EQ(last(1).name(), "Heat pump");
}

TEST_F(LoadsDialogTest, AProtocolOutsideTheOptionsStaysUntilPickedWithPlainAddressFields) {
  open(
      {load("load-1", "Boiler").with(&LoadItem::protocol, "zigbee").with(&LoadItem::controlAddress, "0x12")});
  EXPECT_EQ(childNamed<QComboBox>(*dialog, "power-flow-load-protocol")->currentText(), "zigbee");
  EXPECT_EQ(line("control-address")->text(), "0x12");
  EXPECT_EQ(addressField("control-address")->browseButton(), nullptr);
  // Filling the fields from an unknown protocol must not count as a change, or merely opening the
  // dialog would alter the project.
  EXPECT_TRUE(reported.empty());
  type("name", "Boiler 2");
  EXPECT_EQ(last(0).protocol(), "zigbee");
}

TEST_F(LoadsDialogTest, WithoutImportedAddressesTheKnxFieldHasNoBrowseButton) {
  // The hint follows from the protocol alone, while the browse button also needs imported
  // addresses.
  open({load("load-1", "Boiler")}, {});
  EXPECT_EQ(line("control-address")->placeholderText(), "1/1/1");
  EXPECT_EQ(addressField("control-address")->browseButton(), nullptr);
}

}  // namespace

}  // namespace power_flow_loads_dialog_test
