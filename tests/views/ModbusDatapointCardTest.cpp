// The datapoint and command cards of the Modbus devices dialog: the data type and its register count,
// the scale shown in full and read as typed, the rows that depend on the datapoint, codes outside the
// menus kept, and a card's edit leaving every other card alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include "views/ModbusDialogFixture.h"
#include "views/WidgetLookup.h"
#include "views/controls/ToggleSwitch.h"

namespace modbus_datapoint_card_test {

using namespace orbisane;
using orbisane::testing::modbusDevice;
using orbisane::testing::ModbusDialogTest;
using orbisane::testing::modbusPoint;
using orbisane::testing::typeOver;

namespace {

// Opens the dialog on one rs485 device with this single datapoint and, if given, commands. The
// loops below call it once per case and rely on handed being empty again after each opening.
void openWithPoint(ModbusDialogTest& t, Json point, Json commands = Json::array()) {
  t.open("rs485", {modbusDevice(
                      "a", "Meter", 1,
                      {{"datapoints", Json::array({std::move(point)})}, {"commands", std::move(commands)}})});
}

// Asks for visibility relative to the detail pane, so the answer depends on the hidden state of
// the control and of what lies between the two, not on whether the window is on screen. A control
// that does not exist counts as not shown, so a false result does not prove that the row is there.
bool isShown(ModbusDialogTest& t, const char* suffix) {
  QWidget* control = t.dialog().findChild<QWidget*>(ModbusDialogTest::pointControl("p1", suffix));
  return control != nullptr && control->isVisibleTo(t.dialog().detail());
}

// The count is raised to what the new type needs, kept when it is already larger, and held to 64
// at most.
TEST_F(ModbusDialogTest, TheDataTypeSetsTheRegisterCountItNeeds) {
  struct Case {
    const char* from;
    int count;
    const char* picked;
    int countAfter;
  };
  // A float32 takes two registers, so 1 becomes 2. Going back to uint16 leaves the 2 alone, and a
  // string's 16 survives the change to int32. A count of 0 rises to 1, and 90 raw words drop to
  // 64.
  const Case cases[] = {{"uint16", 1, "Float 32-bit", 2},    {"float32", 2, "Unsigned 16-bit", 2},
                        {"string", 16, "Signed 32-bit", 16}, {"bit", 1, "Unsigned 32-bit", 2},
                        {"uint16", 0, "String", 1},          {"raw-words", 90, "Raw Words", 64}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.picked);
    openWithPoint(*this, modbusPoint("p1", {{"dataType", c.from}, {"registerCount", c.count}}));
    auto* box = named<QComboBox>(pointControl("p1", "-data-type"));
    // The raw-words case picks the entry already shown. The selected index does not change then,
    // so the signal a user's pick would send is emitted directly.
    if (box->currentText() == c.picked) {
      emit box->activated(box->currentIndex());
    } else {
      pick(pointControl("p1", "-data-type"), c.picked);
    }
    ASSERT_FALSE(handed.empty());
    EXPECT_EQ(last()[0].datapoints()[0].registerCount(), c.countAfter);
  }
}

// The row is tied to the three 32-bit types, not to the number of registers: string and raw-words
// can span several registers and still do not show it.
TEST_F(ModbusDialogTest, TheWordOrderShowsOnlyForThirtyTwoBitTypes) {
  const char* types[] = {"bit", "uint16", "int16", "uint32", "int32", "float32", "string", "raw-words"};
  for (const char* type : types) {
    openWithPoint(*this, modbusPoint("p1", {{"dataType", type}}));
    const std::string t = type;
    EXPECT_EQ(isShown(*this, "-word-order"), t == "uint32" || t == "int32" || t == "float32") << type;
  }
  // Here the type is changed in an open card, so the row has to appear without the dialog being
  // opened again.
  openWithPoint(*this, modbusPoint("p1"));
  pick(pointControl("p1", "-data-type"), "Signed 32-bit");
  EXPECT_TRUE(isShown(*this, "-word-order"));
  // The menu shows the order in capitals, while the datapoint stores it in lower case.
  pick(pointControl("p1", "-word-order"), "CDAB");
  EXPECT_EQ(last()[0].datapoints()[0].wordOrder(), "cdab");
}

TEST_F(ModbusDialogTest, TheScaleShowsInFullAndTakesOnlyANumber) {
  struct Shown {
    double scale;
    const char* text;
  };
  // A whole number keeps its ".0", and 1.0 / 3600 appears in plain decimals with all its digits,
  // not rounded and not with an exponent.
  const Shown shownScales[] = {
      {1.0, "1.0"}, {0.1, "0.1"}, {1.0 / 3600, "0.0002777777777777778"}, {-2.5, "-2.5"}};
  for (const Shown& s : shownScales) {
    openWithPoint(*this, modbusPoint("p1", {{"scale", s.scale}}));
    EXPECT_EQ(named<QLineEdit>(pointControl("p1", "-scale"))->text(), s.text);
  }
  struct Typed {
    const char* typed;
    double stored;
    bool unchanged;
  };
  // Blanks around the number are dropped and an exponent is accepted, so " 2 " gives 2.0 and
  // "1e-3" gives 0.001. Trailing letters, a decimal comma and an empty field are not numbers. The
  // stored value of 0 in those rows is not read.
  const Typed typedScales[] = {{"0.5x", 0, true},      {"0.5", 0.5, false}, {" 2 ", 2.0, false},
                               {"1e-3", 0.001, false}, {"1,5", 0, true},    {"", 0, true}};
  for (const Typed& t : typedScales) {
    SCOPED_TRACE(t.typed);
    // The starting scale of 0.25 equals none of the typed numbers, so an unwanted change or a
    // missed one would show.
    openWithPoint(*this, modbusPoint("p1", {{"scale", 0.25}}));
    paste(pointControl("p1", "-scale"), t.typed);
    // The field keeps the text exactly as typed, blanks included, whether or not it was accepted.
    EXPECT_EQ(named<QLineEdit>(pointControl("p1", "-scale"))->text(), t.typed);
    if (t.unchanged) {
      EXPECT_TRUE(handed.empty());
      EXPECT_EQ(dialog().devices()[0].datapoints()[0].scale(), 0.25);
    } else {
      ASSERT_FALSE(handed.empty());
      EXPECT_DOUBLE_EQ(last()[0].datapoints()[0].scale(), t.stored);
      // The JSON value has to stay a floating-point number even for " 2 ", where the scale is
      // whole and could otherwise be written as the integer 2.
      EXPECT_TRUE(last()[0].datapoints()[0].toJson()["scale"].is_number_float());
    }
  }
}

// Walks one datapoint through its states: neither written nor published, then written, then both,
// then published only. Each step builds on the one before, so the order matters.
TEST_F(ModbusDialogTest, TheWriteAndPublishRowsFollowTheDatapoint) {
  openWithPoint(*this, modbusPoint("p1"));
  EXPECT_FALSE(isShown(*this, "-write-ga"));
  EXPECT_FALSE(isShown(*this, "-write-dpt"));
  EXPECT_FALSE(isShown(*this, "-ga"));
  EXPECT_FALSE(isShown(*this, "-dpt"));
  pick(pointControl("p1", "-write-function"), "6 - Write Single Register");
  EXPECT_TRUE(isShown(*this, "-write-ga"));
  EXPECT_TRUE(isShown(*this, "-write-dpt"));
  EXPECT_EQ(named<QLineEdit>(pointControl("p1", "-write-ga"))->placeholderText(), "e.g., 0/0/50");
  type(pointControl("p1", "-write-ga"), "1/2/3");
  // The menu names only the main type, but the pick stores a full code with its subtype: DPT 5
  // becomes 5.001, and DPT 14 below becomes 14.001.
  pick(pointControl("p1", "-write-dpt"), "DPT 5 - 8-bit Unsigned");
  EXPECT_EQ(last()[0].datapoints()[0].knxWriteGroupAddress(), "1/2/3");
  EXPECT_EQ(last()[0].datapoints()[0].knxDpt(), "5.001");

  // Both type drop-downs edit the same knxDpt. Once the datapoint is published, the one in the
  // publish row takes over and must already show the DPT 5 picked in the write row.
  named<views::ToggleSwitch>(pointControl("p1", "-publish"))->click();
  EXPECT_TRUE(last()[0].datapoints()[0].publishToKnx());
  EXPECT_TRUE(isShown(*this, "-ga"));
  EXPECT_TRUE(isShown(*this, "-dpt"));
  EXPECT_FALSE(isShown(*this, "-write-dpt")) << "one KNX type, one drop-down at a time";
  EXPECT_TRUE(isShown(*this, "-write-ga"));
  EXPECT_EQ(named<QComboBox>(pointControl("p1", "-dpt"))->currentText(), "DPT 5 - 8-bit Unsigned");
  type(pointControl("p1", "-ga"), "4/5/6");
  pick(pointControl("p1", "-dpt"), "DPT 14 - 4-byte Float");
  EXPECT_EQ(last()[0].datapoints()[0].knxGroupAddress(), "4/5/6");
  EXPECT_EQ(last()[0].datapoints()[0].knxDpt(), "14.001");

  // Taking the write function away hides the write address but must leave the publish row, which
  // depends on its own switch.
  pick(pointControl("p1", "-write-function"), "None");
  EXPECT_FALSE(isShown(*this, "-write-ga"));
  EXPECT_TRUE(isShown(*this, "-ga"));
}

TEST_F(ModbusDialogTest, CodesOutsideTheMenusShowAsTheyAreAndStayUntilPicked) {
  // Each of these codes is missing from its menu, including the empty write function, which has to
  // show as empty text and not as the first entry.
  const Json odd = modbusPoint("p1", {{"readFunction", "7"},
                                      {"dataType", "float64"},
                                      {"writeFunction", ""},
                                      {"knxDpt", "20.102"},
                                      {"publishToKnx", true}});
  const Json command = Json{{"id", "c1"}, {"name", "Go"}, {"functionCode", "none"}};
  openWithPoint(*this, odd, Json::array({command}));
  // Lets queued events run first, so that a change made late while the cards are being set up
  // would also be caught by the check on handed below.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(named<QComboBox>(pointControl("p1", "-read-function"))->currentText(), "7");
  EXPECT_EQ(named<QComboBox>(pointControl("p1", "-data-type"))->currentText(), "float64");
  EXPECT_EQ(named<QComboBox>(pointControl("p1", "-write-function"))->currentText(), "");
  EXPECT_EQ(named<QComboBox>(pointControl("p1", "-dpt"))->currentText(), "20.102");
  EXPECT_EQ(named<QComboBox>("modbus-command-c1-function")->currentText(), "none");
  EXPECT_TRUE(handed.empty()) << "showing the cards changes nothing";
  // Picking in one menu may write only its own field. The other odd codes, and the command's
  // "none", must come through the same edit untouched.
  pick(pointControl("p1", "-read-function"), "4 - Read Input Registers");
  EXPECT_EQ(last()[0].datapoints()[0].readFunction(), "4");
  EXPECT_EQ(last()[0].datapoints()[0].dataType(), "float64");
  EXPECT_EQ(last()[0].datapoints()[0].writeFunction(), "");
  EXPECT_EQ(last()[0].commands()[0].functionCode(), "none");
}

TEST_F(ModbusDialogTest, TheCommandCardOffersTheFourWriteFunctions) {
  openWithPoint(*this, modbusPoint("p1"),
                Json::array({Json{{"id", "c1"}, {"name", "Go"}, {"functionCode", "16"}}}));
  auto* function = named<QComboBox>("modbus-command-c1-function");
  QStringList entries;
  for (int i = 0; i < function->count(); ++i) entries << function->itemText(i);
  // Compares the whole list, so an extra entry or another order fails as well.
  EXPECT_EQ(entries, (QStringList{"5 - Write Single Coil", "6 - Write Single Register",
                                  "15 - Write Multiple Coils", "16 - Write Multiple Registers"}));
  pick("modbus-command-c1-function", "5 - Write Single Coil");
  type("modbus-command-c1-address", "0x2000");
  type("modbus-command-c1-values", "0x6B2F, 0x1111");
  type("modbus-command-c1-name", "Start");
  // Read after the last of the four edits, so it must hold them all: an edit that started from an
  // older copy of the command would lose the ones before it.
  const ModbusCommand& command = last()[0].commands()[0];
  EXPECT_EQ(command.functionCode(), "5");
  EXPECT_EQ(command.startAddress(), "0x2000");
  EXPECT_EQ(command.values(), "0x6B2F, 0x1111");
  EXPECT_EQ(command.name(), "Start");
  EXPECT_EQ(named<QLineEdit>("modbus-command-c1-values")->placeholderText(), "0x6B2F, 0x1111");
}

TEST_F(ModbusDialogTest, AnEditInOneCardLeavesEveryOtherCardAsItIs) {
  open("rs485", {modbusDevice("a", "Meter", 1,
                              {{"datapoints", Json::array({modbusPoint("p1"), modbusPoint("p2")})},
                               {"commands", Json::array({Json{{"id", "c1"}, {"name", "Go"}}})}})});
  // A QPointer turns null when its widget is deleted, so these two reveal whether typing in the
  // card of p1 rebuilt the cards of p2 or c1.
  QPointer<QWidget> other = named(pointControl("p2", "-name"));
  QPointer<QWidget> command = named("modbus-command-c1-name");
  // This text is not a number, so it is never stored and lives in the field alone. Rebuilding the
  // card from the stored scale would wipe it out.
  paste(pointControl("p2", "-scale"), "0.5x");
  type(pointControl("p1", "-name"), "Voltage");
  type(pointControl("p1", "-unit"), "V");
  EXPECT_FALSE(other.isNull());
  EXPECT_FALSE(command.isNull());
  EXPECT_EQ(named<QLineEdit>(pointControl("p2", "-scale"))->text(), "0.5x") << "typed text kept";
  EXPECT_EQ(last()[0].datapoints()[0].name(), "Voltage");
  EXPECT_EQ(last()[0].datapoints()[0].unit(), "V");
  EXPECT_EQ(last()[0].datapoints()[0].valueId(), "modbus:x.p1") << "the value id stays";
  EXPECT_EQ(last()[0].datapoints()[1], dialog().devices()[0].datapoints()[1]);
}

// The cards named so, top to bottom.
std::vector<QFrame*> cardsNamed(ModbusDialogTest& t, const QString& name) {
  // Only direct children of the detail pane are taken. They are sorted by their y position because
  // findChildren returns them in child order, which need not be their order on screen.
  QList<QFrame*> cards = t.dialog().detail()->findChildren<QFrame*>(name, Qt::FindDirectChildrenOnly);
  std::vector<QFrame*> sorted(cards.begin(), cards.end());
  std::sort(sorted.begin(), sorted.end(), [](QFrame* a, QFrame* b) { return a->y() < b->y(); });
  return sorted;
}

// A project file may hold two datapoints (or commands) of a device under one id: each has its own card,
// which shows it, takes its edits and removes it alone.
TEST_F(ModbusDialogTest, TwoDatapointsOrCommandsUnderOneIdEachHaveTheirOwnCard) {
  open("rs485",
       {modbusDevice("a", "Meter", 1,
                     {{"datapoints", Json::array({modbusPoint("p1", {{"name", "First"}, {"unit", "A"}}),
                                                  modbusPoint("p1", {{"name", "Second"}, {"unit", "B"}})})},
                      {"commands", Json::array({Json{{"id", "c1"}, {"name", "Go"}},
                                                Json{{"id", "c1"}, {"name", "Stop"}}})}})});
  const std::vector<QFrame*> points = cardsNamed(*this, "modbus-datapoint-p1");
  ASSERT_EQ(points.size(), 2U);
  // Looked up inside the card, as both cards hold a field of this name and a search from the
  // dialog could return the other one.
  auto* secondName = points[1]->findChild<QLineEdit*>(pointControl("p1", "-name"));
  ASSERT_NE(secondName, nullptr);
  EXPECT_EQ(secondName->text(), "Second");
  typeOver(*points[1], pointControl("p1", "-unit"), "V");
  EXPECT_EQ(last()[0].datapoints()[0].unit(), "A");
  EXPECT_EQ(last()[0].datapoints()[1].unit(), "V");
  EXPECT_EQ(last()[0].datapoints()[1].name(), "Second");

  const std::vector<QFrame*> commands = cardsNamed(*this, "modbus-command-c1");
  ASSERT_EQ(commands.size(), 2U);
  typeOver(*commands[1], "modbus-command-c1-name", "Halt");
  EXPECT_EQ(last()[0].commands()[0].name(), "Go");
  EXPECT_EQ(last()[0].commands()[1].name(), "Halt");

  // Removes the first datapoint but the second command. Going by the id alone would hit both
  // entries, or the wrong one in at least one of the two lists. The card pointers date from before
  // the edits, so the cards must also outlive those edits and each other's removal.
  points[0]->findChild<QToolButton*>(pointControl("p1", "-remove"))->click();
  commands[1]->findChild<QToolButton*>("modbus-command-c1-remove")->click();
  QCoreApplication::processEvents();
  ASSERT_EQ(last()[0].datapoints().size(), 1U);
  EXPECT_EQ(last()[0].datapoints()[0].name(), "Second");
  // The "V" typed before the removal stays with its datapoint as that moves from index 1 to index
  // 0.
  EXPECT_EQ(last()[0].datapoints()[0].unit(), "V");
  ASSERT_EQ(last()[0].commands().size(), 1U);
  EXPECT_EQ(last()[0].commands()[0].name(), "Go");
  // The cards are looked up again, since the first one was removed. The one left must now write to
  // index 0: an index remembered from when it was built would point past the end.
  typeOver(*cardsNamed(*this, "modbus-datapoint-p1").at(0), pointControl("p1", "-unit"), "W");
  EXPECT_EQ(last()[0].datapoints()[0].name(), "Second");
  EXPECT_EQ(last()[0].datapoints()[0].unit(), "W");
}

}  // namespace

namespace {

// A device of many datapoints: the cards in view are built at once, the others when scrolled to.
TEST_F(ModbusDialogTest, CardsAreBuiltAsTheyComeIntoView) {
  open("rs485", {modbusDevice("a", "Meter", 1)});
  // The window's height decides how many cards are in view. It must stay well short of the 31
  // cards needed to reach index 30, or the check that this card is not yet built would fail.
  shown->resize(1080, 720);
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  dialog().detail()->loadProfile("fronius-tauro-eco");
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  const ModbusDevice& device = dialog().devices()[0];
  ASSERT_EQ(device.datapoints().size(), 47U);
  EXPECT_TRUE(dialog().detail()->cardBuilt(device.datapoints()[0].id()));
  const std::string far = device.datapoints()[30].id();
  // A card has two stages: its frame exists from the start, so it can be found and scrolled to,
  // while its controls are added only when it comes into view.
  EXPECT_FALSE(dialog().detail()->cardBuilt(far));
  EXPECT_NE(dialog().detail()->datapointCard(far), nullptr) << "its place is held";
  auto* scroll = named<QScrollArea>("modbus-devices-editor-scroll");
  // The margin of 100 pixels asks for some space above and below the card as well, not just for
  // its edge to touch the view.
  scroll->ensureWidgetVisible(dialog().detail()->datapointCard(far), 0, 100);
  // Building may happen some time after the scroll, so the test waits up to 5 seconds instead of
  // checking at once.
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog().detail()->cardBuilt(far); }, 5000));
  EXPECT_NE(dialog().findChild<QLineEdit*>(pointControl(far, "-unit")), nullptr);
}

}  // namespace

}  // namespace modbus_datapoint_card_test
