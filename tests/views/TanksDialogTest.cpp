// The Water Tanks Editor behind the water tank pump control's form: an empty list, adding, cloning,
// removing and moving tanks, the number rules with their text kept, the capacity line, the water-level
// source over the configured values, the saved file after each edit, and a project whose form and
// editor were only looked at saved byte for byte as before.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "support/RichProjectFixture.h"
#include "views/UtilityFormPanes.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/ListForm.h"

namespace tanks_dialog_test {

using namespace orbisane;
using orbisane::testing::WaterTankPane;

namespace {

// A tank with only an id and a name unless more adds keys, so the measures a test leaves out show
// their defaults. A key in more replaces one of the same name.
Json tank(const char* id, const char* name, Json more = Json::object()) {
  Json entry = Json{{"id", id}, {"name", name}};
  entry.update(more);
  return entry;
}

// Wraps a list of tanks in the enabled block that openDialog is given.
Json tanks(Json list) { return Json{{"enabled", true}, {"tanks", std::move(list)}}; }

class TanksDialog : public WaterTankPane {
 public:
  // Call it only once the dialog is open: it dereferences the pointer, and the cast is unchecked.
  views::utility::TanksDialog& editor() { return static_cast<views::utility::TanksDialog&>(*dialog); }
  QString rowText(int row) { return inDialog<QListWidget>("tanks-list")->item(row)->text(); }
  // Names in list order, as the editor holds them now. The block is kept in a local so that the
  // array the loop walks lives as long as the loop. Each name must be a string, or get throws.
  std::vector<std::string> heldNames() {
    std::vector<std::string> names;
    const Json block = held();
    for (const Json& entry : block["tanks"]) names.push_back(entry["name"].get<std::string>());
    return names;
  }
};

TEST_F(TanksDialog, AnEmptyListOffersTheFirstTankOnly) {
  // Null stands in for the whole tank block, so the editor must cope with a project that has never
  // had one.
  openDialog(nullptr);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->size(), QSize(900, 680));
  EXPECT_EQ(buttonText(), "Configure Tanks (0)");
  EXPECT_EQ(labelText("tanks-heading"), "TANKS (0)");
  for (const char* button : {"tanks-clone", "tanks-remove", "tanks-move-up", "tanks-move-down"})
    EXPECT_FALSE(shownInDialog(button)) << button;
  ASSERT_TRUE(shownInDialog("tanks-add-first"));
  // The first tank is selected as soon as it is added; its fields can be read below without a
  // select.
  clickInDialog("tanks-add-first");
  EXPECT_EQ(heldNames(), std::vector<std::string>{"Tank-1"});
  EXPECT_EQ(buttonText(), "Configure Tanks (1)");
  EXPECT_EQ(labelText("tanks-heading"), "TANKS (1)");
  EXPECT_EQ(labelText("tanks-editor-title"), "TANK DETAILS");
  EXPECT_EQ(lineText("tank-length-m"), "1.0");
  EXPECT_EQ(lineText("tank-height-m"), "2.0");
  EXPECT_EQ(lineText("tank-start-pump-height-m"), "0.5");
  // Length 1 x width 1 x height 2 gives 2 cubic metres, shown as 2000.
  EXPECT_EQ(lineText("tank-capacity"), "2000");
  EXPECT_EQ(savedNow()["tanks"][0]["name"], "Tank-1");
}

TEST_F(TanksDialog, MeasuresStoreTheirFallbackOrMinimumAndKeepTheTypedText) {
  struct Case {
    const char* field;
    const char* key;
    const char* typed;
    double stored;
  };
  // Text that is no finite number stores the fallback: 1.0 for length and width, 2.0 for height,
  // 0.5 for the start height and 0.0 for the stop height. That includes "inf" and "nan". A number
  // that is too low stores the minimum instead, 0.1 for length and width and 0.0 for the pump
  // heights. Spaces around a number and an exponent are accepted.
  const Case cases[] = {
      {"tank-length-m", "lengthM", "abc", 1.0},
      {"tank-length-m", "lengthM", "-3", 0.1},
      {"tank-length-m", "lengthM", " 2.5 ", 2.5},
      {"tank-length-m", "lengthM", "1e1", 10.0},
      {"tank-width-m", "widthM", "", 1.0},
      {"tank-width-m", "widthM", "0.05", 0.1},
      {"tank-width-m", "widthM", "inf", 1.0},
      {"tank-height-m", "heightM", "x", 2.0},
      {"tank-height-m", "heightM", "3", 3.0},
      {"tank-start-pump-height-m", "startPumpHeightM", "", 0.5},
      {"tank-start-pump-height-m", "startPumpHeightM", "-0.1", 0.0},
      {"tank-start-pump-height-m", "startPumpHeightM", "0.2", 0.2},
      {"tank-stop-pump-height-m", "stopPumpHeightM", "-1", 0.0},
      {"tank-stop-pump-height-m", "stopPumpHeightM", "nan", 0.0},
      {"tank-stop-pump-height-m", "stopPumpHeightM", "3.0", 3.0},
  };
  openDialog(tanks(Json::array({tank("tank-1", "Roof")})));
  for (const Case& c : cases) {
    pasteInDialog(c.field, c.typed);
    EXPECT_DOUBLE_EQ(held()["tanks"][0][c.key].get<double>(), c.stored) << c.field << " " << c.typed;
    // The stored value is not put back into the field: after "-3" the tank holds 0.1 and the field
    // still reads "-3".
    EXPECT_EQ(lineText(c.field), c.typed);
  }
  const Json saved = savedNow()["tanks"][0];
  // All cases edit the same tank, so the file holds the last one of each field.
  EXPECT_DOUBLE_EQ(saved["startPumpHeightM"].get<double>(), 0.2);
  EXPECT_DOUBLE_EQ(saved["stopPumpHeightM"].get<double>(), 3.0);
}

// A text the field cannot take is marked at the field, with what is stored in its place; a number it
// takes clears the mark.
TEST_F(TanksDialog, ANumberTheFieldCannotTakeIsMarkedAtTheField) {
  struct Case {
    const char* typed;
    bool marked;
    const char* why;  // the start of the field's tool tip, when marked
  };
  // Bad and good texts alternate, so "2.5" has to clear the mark left by "2,5". The comma is not
  // taken as a decimal sign.
  const Case cases[] = {
      {"2,5", true, "Not a number"}, {"2.5", false, ""}, {"", true, "Not a number"},
      {"-3", true, "Less than 0.1"}, {" 3 ", false, ""}, {"abc", true, "Not a number"},
  };
  openDialog(tanks(Json::array({tank("tank-1", "Roof")})));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    pasteInDialog("tank-length-m", c.typed);
    auto* field = inDialog<QLineEdit>("tank-length-m");
    EXPECT_EQ(field->property("notANumber").toBool(), c.marked);
    if (c.marked) EXPECT_TRUE(field->toolTip().startsWith(c.why)) << field->toolTip().toStdString();
    // The tool tip is there exactly when the field is marked, so taking a good number must empty
    // it as well.
    EXPECT_EQ(field->toolTip().isEmpty(), !c.marked);
    EXPECT_EQ(lineText("tank-length-m"), c.typed);
  }
  EXPECT_DOUBLE_EQ(held()["tanks"][0]["lengthM"].get<double>(), 1.0);  // "abc" stores the fallback
}

// A combo box tends to settle on its first item, which would show a configured value while the
// tank stores an empty id. What is shown and what is stored must agree.
TEST_F(TanksDialog, ANewTankShowsTheSourceItStores) {
  openDialog(tanks(Json::array()));
  clickInDialog("tanks-add");
  auto* source = inDialog<QComboBox>("tank-water-level-source");
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->currentText(), "(none)");
  EXPECT_EQ(held()["tanks"][0]["waterLevelValueId"], "");
}

TEST_F(TanksDialog, TheCapacityLineFollowsTheStoredMeasures) {
  struct Case {
    const char* field;
    const char* typed;
    const char* capacity;
  };
  // Each case builds on the ones before. From 1 x 1 x 2, length 3 gives 6000 and width 0.5 gives
  // 3000. "abc" stores the fallback height 2.0, so 3000 stays. Height 1.2345 gives 1851.75,
  // rounded to 1852. Length -1 is stored as 0.1, which gives 61.725, rounded to 62.
  const Case cases[] = {
      {"tank-length-m", "3", "6000"},      {"tank-width-m", "0.5", "3000"}, {"tank-height-m", "abc", "3000"},
      {"tank-height-m", "1.2345", "1852"}, {"tank-length-m", "-1", "62"},
  };
  openDialog(tanks(Json::array({tank("tank-1", "Roof")})));
  EXPECT_EQ(lineText("tank-capacity"), "2000");
  for (const Case& c : cases) {
    pasteInDialog(c.field, c.typed);
    EXPECT_EQ(lineText("tank-capacity"), c.capacity) << c.field << " " << c.typed;
  }
}

// The whole number 3 gets a decimal, and 0.1 shows without the tail of its binary form. The stop
// height is missing from this tank and shows as 0.0.
TEST_F(TanksDialog, MeasuresShowTheirShortestTextWithADecimal) {
  openDialog(
      tanks(Json::array({tank("tank-1", "Roof", {{"lengthM", 3}, {"widthM", 0.1}, {"heightM", 2.25}})})));
  EXPECT_EQ(lineText("tank-length-m"), "3.0");
  EXPECT_EQ(lineText("tank-width-m"), "0.1");
  EXPECT_EQ(lineText("tank-height-m"), "2.25");
  EXPECT_EQ(lineText("tank-stop-pump-height-m"), "0.0");
}

TEST_F(TanksDialog, AddCloneRemoveAndMoveFollowTheirSelectionRules) {
  openDialog(tanks(Json::array({tank("tank-1", "Roof"), tank("tank-2", "")})));
  EXPECT_EQ(rowText(0), "1 - Roof");
  EXPECT_EQ(rowText(1), "2 - Tank-2");
  // The row shows "Tank-2" for the unnamed tank, but that text is for display only and the held
  // name stays empty.
  EXPECT_EQ(held()["tanks"][1]["name"], "");
  clickInDialog("tanks-add");
  EXPECT_EQ(heldNames(), (std::vector<std::string>{"Roof", "", "Tank-3"}));
  EXPECT_EQ(editor().selectedId(), held()["tanks"][2]["id"].get<std::string>());

  // Cloning starts from the first row and not the last, to show that the copy goes right after its
  // source and not to the end.
  editor().list().select(0);
  settle();
  clickInDialog("tanks-clone");
  EXPECT_EQ(heldNames(), (std::vector<std::string>{"Roof", "Roof copy", "", "Tank-3"}));
  // The copy needs an id of its own, because the selection is told by id.
  const std::string copyId = held()["tanks"][1]["id"];
  EXPECT_NE(copyId, "tank-1");
  EXPECT_EQ(editor().selectedId(), copyId);

  clickInDialog("tanks-move-down");
  EXPECT_EQ(heldNames(), (std::vector<std::string>{"Roof", "", "Roof copy", "Tank-3"}));
  // The selection travels with the moved tank. The copy is at index 2 here, and the two clicks
  // bring it to 1 and then 0, where moving up is disabled.
  clickInDialog("tanks-move-up");
  clickInDialog("tanks-move-up");
  EXPECT_EQ(heldNames(), (std::vector<std::string>{"Roof copy", "Roof", "", "Tank-3"}));
  EXPECT_FALSE(inDialog<QToolButton>("tanks-move-up")->isEnabled());

  // Removing the last row selects the row that is now last, tank-2. Removing the first row further
  // down selects the tank that takes its place, tank-1.
  editor().list().select(3);
  settle();
  clickInDialog("tanks-remove");
  EXPECT_EQ(heldNames(), (std::vector<std::string>{"Roof copy", "Roof", ""}));
  EXPECT_EQ(editor().selectedId(), "tank-2");
  editor().list().select(0);
  settle();
  clickInDialog("tanks-remove");
  EXPECT_EQ(editor().selectedId(), "tank-1");
  EXPECT_EQ(savedNow()["tanks"].size(), 2U);
}

TEST_F(TanksDialog, TheWaterLevelSourceOffersTheConfiguredValuesAndKeepsAnUnlistedId) {
  openDialog(tanks(Json::array(
      {tank("tank-1", "Roof", {{"waterLevelValueId", "system:modbus:gone"}}), tank("tank-2", "Cellar")})));
  auto* source = inDialog<QComboBox>("tank-water-level-source");
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->currentText(), "system:modbus:gone (not found)");
  editor().list().select(1);
  settle();
  // Looked up again and not reused, since the pointer above was found while the first tank was
  // shown.
  source = inDialog<QComboBox>("tank-water-level-source");
  // A tank without a source shows none, as the file holds none, until the user picks one.
  EXPECT_EQ(source->currentText(), "(none)");
  // Three configured values and "(none)", which comes last at index 3. The unlisted id of the
  // first tank is not offered to this one.
  ASSERT_EQ(source->count(), 4);
  EXPECT_EQ(source->currentIndex(), 3);
  EXPECT_EQ(source->itemText(0), "Gate box - Relay");
  EXPECT_EQ(source->itemText(1), "Gate box - Level");
  EXPECT_TRUE(source->itemText(2).startsWith("Cellar - ")) << source->itemText(2).toStdString();
  EXPECT_EQ(held()["tanks"][1]["waterLevelValueId"], "");
  // The pick goes by the text shown, but the tank stores the id of the value.
  pickInDialog("tank-water-level-source", source->itemText(2));
  EXPECT_EQ(held()["tanks"][1]["waterLevelValueId"], orbisane::testing::kCellarValueId);
  pickInDialog("tank-water-level-source", "Gate box - Level");
  EXPECT_EQ(savedNow()["tanks"][1]["waterLevelValueId"], orbisane::testing::kLevelValueId);
  // Editing the second tank has left the unlisted id of the first one alone.
  EXPECT_EQ(held()["tanks"][0]["waterLevelValueId"], "system:modbus:gone");
}

TEST_F(TanksDialog, WithoutConfiguredValuesTheSourceIsAPlainText) {
  // The false opens the editor without configured values. The source is then a label in place of a
  // combo box, and cancelling must leave the stored id as it was, though nothing lists it.
  openDialog(tanks(Json::array({tank("tank-1", "Roof", {{"waterLevelValueId", "system:modbus:gone"}})})),
             false);
  EXPECT_EQ(labelText("tank-water-level-source"), "No configured system objects yet.");
  clickInDialog("tanks-cancel");
  expectUnchangedBySaving();
}

TEST_F(TanksDialog, NamesAddressesAndTheSwitchAreStoredAsTyped) {
  openDialog(tanks(Json::array({tank("tank-1", "Roof")})));
  typeInDialog("tank-name", " Rain ");
  typeInDialog("tank-pump-group-address", "4/1/1 ");
  typeInDialog("tank-pump-feedback-address", "4/1/2");
  typeInDialog("tank-cleaning-gate-address", "1/3/9");
  // Two spaces follow the dash: one from the row's own format and one from the untrimmed name.
  EXPECT_EQ(rowText(0), "1 -  Rain ");
  // The tank was given no enabled key and counts as on, so a single click turns it off.
  inDialog<views::ToggleSwitch>("tank-enabled")->click();
  settle();
  EXPECT_EQ(labelText("tank-enabled-text"), "Disabled");
  const Json saved = savedNow()["tanks"][0];
  EXPECT_EQ(saved["name"], " Rain ");
  EXPECT_EQ(saved["pumpGroupAddress"], "4/1/1 ");
  EXPECT_EQ(saved["pumpFeedbackAddress"], "4/1/2");
  EXPECT_EQ(saved["cleaningGateAddress"], "1/3/9");
  EXPECT_EQ(saved["enabled"], false);
  // Done after the saved copy was taken, so the checks above still see " Rain ". With the name
  // emptied, the row falls back to "Tank-1".
  typeInDialog("tank-name", "");
  EXPECT_EQ(rowText(0), "1 - Tank-1");
}

TEST_F(TanksDialog, OpeningTheEditorAndLookingAtEveryTankChangesNothing) {
  // The form gets a callback in place of a ready dialog. It runs when the configure button is
  // clicked and puts the dialog into the fixture's member, so editor() and the dialog helpers can
  // be used only after that click.
  show(orbisane::testing::richProjectMap(), "Rich",
       views::utility::waterTankPumpControlPropertiesForm([this](const views::utility::TanksRequest& r) {
         dialog = std::make_unique<views::utility::TanksDialog>(r);
         dialog->show();
       }));
  named<QPushButton>("water-tank-pump-control-properties-configure-tanks")->click();
  settle();
  // With no tanks the loop would visit nothing and the test would pass without having looked at
  // one.
  ASSERT_FALSE(editor().list().items().empty());
  for (std::size_t i = 0; i < editor().list().items().size(); ++i) {
    editor().list().select(i);
    settle();
  }
  // Leaves with save and not cancel: even an accepted editor must write no defaults or reformatted
  // numbers into tanks that were only viewed.
  clickInDialog("tanks-save");
  expectUnchangedBySaving();
}

}  // namespace

}  // namespace tanks_dialog_test
