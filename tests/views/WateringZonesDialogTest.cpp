// The zones editor of the watering manager: opened on an empty list it holds Zone-1, selected, and
// hands it over even when cancelled at once; Remove never empties the list; Clone, Up and Down; the
// runtime's rule with its text kept; the row texts; and each zone's text kept across selections.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "models/WateringZone.h"
#include "support/TempHome.h"
#include "views/ListDialogProbe.h"
#include "views/WidgetLookup.h"
#include "views/forms/ListForm.h"
#include "views/utility/WateringZonesDialog.h"

namespace watering_zones_dialog_test {

using namespace orbisane;
using orbisane::testing::childNamed;
using orbisane::testing::typeOver;
using orbisane::views::utility::ConfigureListRequest;
using orbisane::views::utility::WateringZonesDialog;

namespace {

// Builds a zone with a fixed id, so that tests can follow it through moves and removals. The time
// of 10 is the same as a new zone's default.
WateringZone zone(const char* id, const char* name, int minutes = 10) {
  return WateringZone{}
      .with(&WateringZone::id, id)
      .with(&WateringZone::name, name)
      .with(&WateringZone::defaultTime, minutes);
}

// Opens the zones editor and records each list it hands over in reported. The last entry is the
// current state, and the number of entries tells whether an action handed over anything at all.
// The inherited helpers reach the widgets through probedDialog().
class ZonesDialogTest : public ::testing::Test, public orbisane::testing::ListDialogProbe {
 public:
  ZonesDialogTest() : ListDialogProbe("watering-zones", "watering-zone-") {}
  void open(std::vector<WateringZone> zones, bool shown = true) {
    // Cleared before the dialog is built, so that a list handed over during construction or on the
    // first show is counted.
    reported.clear();
    ConfigureListRequest<WateringZone> request;
    request.items = std::move(zones);
    request.knxGroupAddresses = {KnxGroupAddress("1/1/1", "Valve north", "1.001")};
    request.onChanged = [this](const std::vector<WateringZone>& next) { reported.push_back(next); };
    dialog = std::make_unique<WateringZonesDialog>(request);
    if (shown) dialog->show();
    settle();
  }
  QString heading() { return named<QLabel>("watering-zones-heading")->text(); }
  // Reads the latest list handed over, so at least one edit must have been reported first; back()
  // on an empty vector is undefined.
  std::vector<std::string> ids() {
    std::vector<std::string> out;
    for (const WateringZone& z : reported.back()) out.push_back(z.id());
    return out;
  }

  QWidget* probedDialog() override { return dialog.get(); }

  orbisane::testing::TempHome home;
  std::unique_ptr<WateringZonesDialog> dialog;
  std::vector<std::vector<WateringZone>> reported;
};

TEST_F(ZonesDialogTest, OpenedOnAnEmptyListItHoldsZoneOneAndHandsItOverRightAway) {
  open({});
  EXPECT_EQ(dialog->size(), QSize(900, 640));
  EXPECT_EQ(dialog->windowTitle(), "Configure Zones");
  ASSERT_EQ(reported.size(), 1U);
  ASSERT_EQ(reported[0].size(), 1U);
  EXPECT_EQ(reported[0][0].name(), "Zone-1");
  // rfind with position 0 looks only at the start of the text, so this means "begins with zone-".
  // The rest of the id is left open.
  EXPECT_EQ(reported[0][0].id().rfind("zone-", 0), 0U);
  EXPECT_EQ(reported[0][0].defaultTime(), 10);
  EXPECT_EQ(dialog->selectedId(), reported[0][0].id());
  EXPECT_EQ(heading(), "ZONES (1)");
  EXPECT_EQ(line("name")->text(), "Zone-1");
  EXPECT_FALSE(named<QToolButton>("watering-zones-remove")->isEnabled());
  QTest::mouseClick(named<QPushButton>("watering-zones-cancel"), Qt::LeftButton);
  // Cancel neither reports the zone a second time nor reports an empty list to take it back.
  EXPECT_EQ(reported.size(), 1U);
}

TEST_F(ZonesDialogTest, CancelledBeforeItsFirstFrameItStillHandsOverTheFirstZone) {
  open({}, false);
  dialog->reject();
  ASSERT_EQ(reported.size(), 1U);
  EXPECT_EQ(reported[0][0].name(), "Zone-1");
  // Events are processed once more after the close, so that a second report waiting in the queue
  // would show up in the count.
  settle();
  EXPECT_EQ(reported.size(), 1U);
}

TEST_F(ZonesDialogTest, AListWithZonesIsNotHandedOverUntilEdited) {
  open({zone("z1", "Lawn")});
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(dialog->selectedId(), "z1");
}

TEST_F(ZonesDialogTest, TheRowsShowTheDropAndTheNameOrUnnamed) {
  open({zone("z1", "Lawn"), zone("z2", ""), zone("z3", "Beds")});
  EXPECT_EQ(rows(), QStringList({"Lawn", "(unnamed)", "Beds"}));
  EXPECT_FALSE(named<QListWidget>("watering-zones-list")->item(0)->icon().isNull());
  EXPECT_EQ(heading(), "ZONES (3)");
  EXPECT_EQ(named<QToolButton>("watering-zones-add")->toolTip(), "Add Zone");
  type("name", "");
  EXPECT_EQ(rows().at(0), "(unnamed)");
  // The "(unnamed)" in the row is only for display; the zone itself keeps its empty name.
  EXPECT_EQ(reported.back()[0].name(), "");
}

TEST_F(ZonesDialogTest, AddNamesTheZoneByTheNewCountAndSelectsIt) {
  open({zone("z1", "Lawn"), zone("z2", "Beds")});
  named<QToolButton>("watering-zones-add")->click();
  ASSERT_EQ(reported.back().size(), 3U);
  EXPECT_EQ(reported.back()[2].name(), "Zone-3");
  EXPECT_EQ(dialog->selectedId(), reported.back()[2].id());
  EXPECT_EQ(line("name")->text(), "Zone-3");
}

TEST_F(ZonesDialogTest, CloneGoesRightAfterItsSourceWithCopyAndANewId) {
  // The first zone is selected on opening, so it is the source. Its time of 25 is not the default,
  // which tells a true copy from a new zone.
  open({zone("z1", "Lawn", 25).with(&WateringZone::groupAddress, "1/1/1"), zone("z2", "Beds")});
  named<QToolButton>("watering-zones-clone")->click();
  const std::vector<WateringZone>& zones = reported.back();
  ASSERT_EQ(zones.size(), 3U);
  EXPECT_EQ(zones[1].name(), "Lawn copy");
  EXPECT_NE(zones[1].id(), "z1");
  EXPECT_EQ(zones[1].groupAddress(), "1/1/1");
  EXPECT_EQ(zones[1].defaultTime(), 25);
  EXPECT_EQ(zones[2].id(), "z2");
  EXPECT_EQ(dialog->selectedId(), zones[1].id());
}

TEST_F(ZonesDialogTest, RemoveSelectsTheZoneAtItsPlaceAndNeverEmptiesTheList) {
  struct Case {
    int selected;
    std::vector<std::string> left;
    std::string selectedAfter;
  };
  // The zone that moves up into the freed place is selected: removing index 1 selects z3. Removing
  // the last one leaves nothing at that index, so the new last zone, z2, is selected.
  const Case cases[] = {{1, {"z1", "z3"}, "z3"}, {2, {"z1", "z2"}, "z2"}, {0, {"z2", "z3"}, "z2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    open({zone("z1", "A"), zone("z2", "B"), zone("z3", "C")});
    dialog->list().select(c.selected);
    named<QToolButton>("watering-zones-remove")->click();
    EXPECT_EQ(ids(), c.left);
    EXPECT_EQ(dialog->selectedId(), c.selectedAfter);
  }
  // The last case leaves z2 and z3 open, so this removal brings the list down to a single zone.
  named<QToolButton>("watering-zones-remove")->click();
  EXPECT_EQ(reported.back().size(), 1U);
  EXPECT_FALSE(named<QToolButton>("watering-zones-remove")->isEnabled());
  // click() on a disabled button does nothing in Qt, so the last zone stays.
  named<QToolButton>("watering-zones-remove")->click();
  EXPECT_EQ(reported.back().size(), 1U);
}

TEST_F(ZonesDialogTest, UpAndDownSwapWithTheNeighbourAndStopAtTheEnds) {
  open({zone("z1", "A"), zone("z2", "B"), zone("z3", "C")});
  EXPECT_FALSE(named<QToolButton>("watering-zones-move-up")->isEnabled());
  named<QToolButton>("watering-zones-move-down")->click();
  EXPECT_EQ(ids(), (std::vector<std::string>{"z2", "z1", "z3"}));
  EXPECT_EQ(dialog->selectedId(), "z1");
  // The selection followed z1 to the middle, so the last zone has to be selected explicitly.
  // Moving z3 up then puts it ahead of z1.
  dialog->list().select(2);
  EXPECT_FALSE(named<QToolButton>("watering-zones-move-down")->isEnabled());
  named<QToolButton>("watering-zones-move-up")->click();
  EXPECT_EQ(ids(), (std::vector<std::string>{"z2", "z3", "z1"}));
}

TEST_F(ZonesDialogTest, TheRuntimeStoresItsRuleAndKeepsTheTextTyped) {
  struct Case {
    const char* typed;
    int stored;
  };
  // Whole numbers are held to 1..1440, so 0 and -3 give 1 and 2000 gives 1440. Anything that is no
  // plain whole number gives the default 10, including 12.5 and a number too long for an integer.
  const Case cases[] = {{"0", 1},     {"2000", 1440}, {"", 10},    {"abc", 10},
                        {"12.5", 10}, {" 45 ", 45},   {"-3", 1},   {"1440", 1440},
                        {"1", 1},     {"inf", 10},    {"nan", 10}, {"99999999999999999999", 10}};
  // The zone starts at 30, so a result of 10 cannot be the old value left standing.
  open({zone("z1", "Lawn", 30)});
  EXPECT_EQ(line("default-time")->text(), "30");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    type("default-time", c.typed);
    EXPECT_EQ(reported.back()[0].defaultTime(), c.stored);
    EXPECT_EQ(line("default-time")->text(), c.typed);
  }
}

TEST_F(ZonesDialogTest, EachZoneKeepsWhatWasTypedInItAcrossSelections) {
  open({zone("z1", "Lawn"), zone("z2", "Beds")});
  // 5000 is above the limit, so the text and the stored 1440 differ. Refilling the field from the
  // record on the way back would show 1440.
  type("default-time", "5000");
  type("group-address", "1/1/7");
  EXPECT_EQ(line("group-address")->placeholderText(), "1/1/1");
  EXPECT_EQ(line("feedback-address")->placeholderText(), "1/1/2");
  dialog->list().select(1);
  // The second zone shows its own time, so the text kept for the first one does not leak into it.
  EXPECT_EQ(line("default-time")->text(), "10");
  dialog->list().select(0);
  EXPECT_EQ(line("default-time")->text(), "5000");
  EXPECT_EQ(reported.back()[0].defaultTime(), 1440);
  EXPECT_EQ(reported.back()[0].groupAddress(), "1/1/7");
}

}  // namespace

}  // namespace watering_zones_dialog_test
