// The wire and block inspectors of the Logic Studio editor, reached by real presses on the canvas: every
// field, the links, "Connect to", clone and remove, with what reaches the project and its file.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "support/PictureNamingMarkup.h"
#include "support/WaitUntil.h"
#include "views/LogicCanvasPane.h"
#include "views/controls/ToggleSwitch.h"
#include "views/logic/LogicConnectionInspector.h"
#include "views/logic/LogicTextCache.h"

namespace logic_inspectors_test {

using namespace orbisane;
using orbisane::testing::logicBlockJson;
using orbisane::testing::logicSheetJson;
using orbisane::testing::logicWireJson;
using orbisane::testing::typeOver;
using views::logic::LogicConnectionInspector;
using views::logic::LogicTextCache;

namespace {

// S at (40, 40), T (gate on, two inputs) at (300, 100), I (an input block) at (600, 300); S feeds T's
// first input, I its second.
Json blocks() {
  // The order counts: tests read a saved block by its place, so nodes[1] is T and blocks()[0] is
  // S. The two trailing arguments of each block are its input count and whether its gate is on.
  return Json::array({logicBlockJson("S", "logic", "And", 40, 40, 1, false),
                      logicBlockJson("T", "logic", "Or", 300, 100, 2, true),
                      logicBlockJson("I", "input", "Constant Value", 600, 300, 1, false)});
}

// With ports 1 and 2 both taken, T has no free input left, so the next wire made to it has to take
// port 3.
Json wires() { return Json::array({logicWireJson("wST", "S", "T", 1), logicWireJson("wIT", "I", "T", 2)}); }

// Holds a fresh editor on the three blocks and two wires for each test. Helpers read the function
// again on each call, so a check sees what the last edit left, not an earlier copy.
class LogicInspectorsTest : public orbisane::testing::LogicCanvasPane {
 public:
  void SetUp() override { openFunction(blocks(), wires()); }
  // Aims from the block's held position, not its place in blocks(), so it still hits a block that
  // a test has moved. T at (300, 100) is pressed at (388, 120). Press and release share one point,
  // so nothing is dragged.
  void selectBlock(const char* id) {
    const Json block = blockNamed(id);
    const LogicPoint inside{block["x"].get<double>() + 88, block["y"].get<double>() + 20};
    press(inside);
    release(inside);
  }
  // The point is fixed, in the gap to the left of T's edge at x = 300. It meets the wire only
  // while S and T stand where blocks() puts them, so use it before moving either block.
  void selectWireST() {
    press({258, 108.5});
    release({258, 108.5});
  }
  QComboBox* box(const char* name) { return inDialog<QComboBox>(name); }
  // Chooses the entry that carries the value, as a pick from the list does.
  void choose(const char* name, const Json& value) {
    // The entries carry their values as JSON text, so the block id T is looked up with its quotes,
    // as "T", while port 2 is looked up as a bare 2. A value passed as plain text would not be
    // found.
    QComboBox* combo = box(name);
    const int index = combo->findData(QString::fromStdString(value.dump()));
    // A failed assertion leaves this helper but not the calling test, which goes on with the old
    // choice; the printed value tells which pick was missing.
    ASSERT_GE(index, 0) << value.dump();
    combo->setCurrentIndex(index);
    // Qt sends activated for a user's pick but not for setCurrentIndex, so it is sent by hand. It
    // also goes out when the entry was already the current one, which the tests of a repeated
    // choice need.
    emit combo->activated(index);
  }
  Json wire(const std::string& id) {
    // The copy is kept in a local because the loop walks a part of it; looping straight over a
    // part of the returned value could leave the loop on a destroyed object.
    const Json held = function();
    for (const Json& w : held["connections"]) {
      if (w["id"] == id) return w;
    }
    // A missing wire comes back as a null value, which the tests check with is_null() to see that
    // a wire is gone.
    return nullptr;
  }
  // True when neither the widget nor a parent below the dialog is hidden. A widget that does not
  // exist counts as not shown, so a false result does not tell hidden from absent.
  bool shown(const std::string& name) {
    QWidget* widget = dialog->findChild<QWidget*>(QString::fromStdString(name));
    return widget != nullptr && widget->isVisibleTo(dialog.get());
  }
};

// One wire goes through a chain of edits, each starting from the state the last one left, so the
// steps cannot be reordered freely.
TEST_F(LogicInspectorsTest, TheWireInspectorEditsWithoutWiringRules) {
  selectWireST();
  ASSERT_TRUE(shown("logic-studio-connection-inspector-wST"));
  EXPECT_FALSE(shown("logic-studio-sheet-inspector-s1"));
  typeOver(*dialog, "logic-studio-connection-name", "Feed");
  EXPECT_EQ(wire("wST")["name"], "Feed");
  EXPECT_EQ(box("logic-studio-connection-source")->currentText(), "And");
  choose("logic-studio-connection-source", "T");  // onto its own target: no rule stops it
  EXPECT_EQ(wire("wST")["sourceNodeId"], "T");
  choose("logic-studio-connection-target", "I");
  EXPECT_EQ(wire("wST")["targetNodeId"], "I");
  // The wire has to be back on T before the port is changed: T has two inputs, which gives the
  // list its two entries, and its port 2 is the one that wIT holds.
  choose("logic-studio-connection-target", "T");
  // Port 2 is held by the wire from I, which goes.
  EXPECT_EQ(box("logic-studio-connection-target-port")->count(), 2);
  choose("logic-studio-connection-target-port", 2);
  EXPECT_EQ(wire("wST")["targetPort"], 2);
  EXPECT_TRUE(wire("wIT").is_null());
  choose("logic-studio-connection-target-connector", "gate");
  EXPECT_EQ(wire("wST")["targetConnector"], "gate");
  // The gate is a single connector without numbered ports, so the port list is hidden once the
  // wire ends there.
  EXPECT_FALSE(shown("logic-studio-connection-target-port"));
  inDialog<views::ToggleSwitch>("logic-studio-connection-enabled")->click();
  EXPECT_EQ(wire("wST")["enabled"], false);
  EXPECT_EQ(inDialog<QLabel>("logic-studio-connection-enabled-text")->text(), "Disabled");
  // Forces the save now, so that the file can be read without waiting. wIT has gone by then, which
  // makes wST connection 0.
  state.autosaveNow();
  EXPECT_EQ(saved()["sheets"][0]["connections"][0]["targetConnector"], "gate");
  ASSERT_TRUE(shown("logic-studio-remove-connection"));
  inDialog<QPushButton>("logic-studio-remove-connection")->click();
  EXPECT_TRUE(function()["connections"].empty());
  EXPECT_EQ(selectedWire(), "(none)");
  EXPECT_TRUE(shown("logic-studio-sheet-inspector-s1"));
}

// A press of the mouse on "Remove connection", where the window shows it once the inspector column has
// been laid out (as it has before anyone sees it), removes that wire only.
TEST_F(LogicInspectorsTest, AMouseClickOnRemoveConnectionRemovesTheWire) {
  selectWireST();
  ASSERT_TRUE(shown("logic-studio-connection-inspector-wST"));
  auto* button = inDialog<QPushButton>("logic-studio-remove-connection");
  ASSERT_NE(button, nullptr);
  // childAt gives the child that lies at that point of the dialog. It is the button only once the
  // layout has put it in view with nothing above it, so the condition is checked anew until it
  // holds.
  const auto underItsCentre = [&] {
    return dialog->childAt(button->mapTo(dialog.get(), button->rect().center())) == button;
  };
  ORBISANE_WAIT_UNTIL(underItsCentre());
  // Without a position the click lands on the button's centre, the very point that was waited for.
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_TRUE(wire("wST").is_null());
  EXPECT_FALSE(wire("wIT").is_null());
  EXPECT_EQ(selectedWire(), "(none)");
  EXPECT_TRUE(shown("logic-studio-sheet-inspector-s1"));
}

// Position and input count treat text differently after reading it: a position keeps its fraction
// and is capped at 20000, while a count is rounded and held between 1 and 64.
TEST_F(LogicInspectorsTest, NumberFieldsCountTextThatIsNoFiniteNumberAsZero) {
  selectBlock("T");
  ASSERT_TRUE(shown("logic-studio-node-inspector-T"));
  struct Case {
    const char* field;
    const char* text;
    const char* key;
    Json stored;
  };
  // The rows run in order on one block, and the checks after the loop rely on the last row of each
  // field: x ends as "NaN", the count as "4". For the count, "inf" is read as 0 and then raised to
  // 1, and "2.5" rounds up to 3.
  const std::vector<Case> cases = {
      {"logic-studio-node-x", "250", "x", 250.0},
      {"logic-studio-node-x", "inf", "x", 0.0},
      {"logic-studio-node-x", "99999", "x", 20000.0},
      {"logic-studio-node-x", "NaN", "x", 0.0},
      {"logic-studio-node-y", "12.5", "y", 12.5},
      {"logic-studio-node-y", "-Infinity", "y", 0.0},
      {"logic-studio-node-y", "abc", "y", 0.0},
      {"logic-studio-node-input-count", "2.5", "inputCount", 3},
      {"logic-studio-node-input-count", "0", "inputCount", 1},
      {"logic-studio-node-input-count", "inf", "inputCount", 1},
      {"logic-studio-node-input-count", "100", "inputCount", 64},
      {"logic-studio-node-input-count", "4", "inputCount", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.text);
    typeOver(*dialog, c.field, c.text);
    EXPECT_EQ(blockNamed("T")[c.key], c.stored);
    EXPECT_EQ(inDialog<QLineEdit>(c.field)->text(), c.text);  // kept as typed
  }
  // The typed texts stay with the block while the dialog is open.
  selectBlock("I");
  // Nothing was typed for I, so its field shows the stored number and not the text last typed for
  // T.
  EXPECT_EQ(inDialog<QLineEdit>("logic-studio-node-x")->text(), "600");
  // T is now stored at (0, 0), so this presses (88, 20), which is above S, whose top is at y = 40.
  selectBlock("T");
  // The stored x is 0, but the field brings back the typed text, so field and project differ here
  // on purpose.
  EXPECT_EQ(inDialog<QLineEdit>("logic-studio-node-x")->text(), "NaN");
  EXPECT_EQ(inDialog<QLineEdit>("logic-studio-node-input-count")->text(), "4");
  state.autosaveNow();
  EXPECT_EQ(saved()["sheets"][0]["nodes"][1]["inputCount"], 4);
}

// Choosing a category also picks a type of it, and either choice puts the input count and gate
// back to that type's defaults.
TEST_F(LogicInspectorsTest, CategoryAndTypeResetTheBlocksDefaults) {
  selectBlock("T");
  // Five differs from the default of the type chosen next, so the reset to 1 can be seen.
  typeOver(*dialog, "logic-studio-node-input-count", "5");
  choose("logic-studio-node-category", "math");
  Json t = blockNamed("T");
  EXPECT_EQ(t["category"], "math");
  EXPECT_EQ(t["type"], "Abs");
  EXPECT_EQ(t["name"], "Abs");
  EXPECT_EQ(t["inputCount"], 1);
  EXPECT_EQ(t["gateEnabled"], false);
  EXPECT_EQ(box("logic-studio-node-type")->currentText(), "Abs");
  EXPECT_FALSE(shown("logic-studio-node-gate-inverted"));
  typeOver(*dialog, "logic-studio-node-input-count", "7");
  EXPECT_EQ(blockNamed("T")["inputCount"], 7);
  // The entry does not change here; it is the activated signal that brings the count from 7 back
  // to 1.
  choose("logic-studio-node-type", "Abs");  // the same type again resets too
  EXPECT_EQ(blockNamed("T")["inputCount"], 1);
  // The name "Or" gave way to "Abs" above because it was still the type's name. A name typed by
  // the user survives the change of category.
  typeOver(*dialog, "logic-studio-node-name", "Mine");
  choose("logic-studio-node-category", "input");
  EXPECT_EQ(blockNamed("T")["name"], "Mine");
  EXPECT_FALSE(shown("logic-studio-node-gate-enabled"));  // no gate for an input block
  choose("logic-studio-node-category", "logic");
  EXPECT_TRUE(shown("logic-studio-node-gate-enabled"));
  // The reset left the gate off, and the controls that depend on it stay hidden until the switch
  // below turns it on.
  EXPECT_FALSE(shown("logic-studio-node-force-output"));
  inDialog<views::ToggleSwitch>("logic-studio-node-gate-enabled")->click();
  EXPECT_EQ(blockNamed("T")["gateEnabled"], true);
  EXPECT_TRUE(shown("logic-studio-node-gate-inverted"));
  EXPECT_TRUE(shown("logic-studio-node-force-output"));
  EXPECT_EQ(inDialog<QLabel>("logic-studio-node-gate-enabled-text")->text(), "Gate");
  choose("logic-studio-node-output-sending", "interval");
  EXPECT_EQ(blockNamed("T")["outputSending"], "interval");
  state.autosaveNow();
  EXPECT_EQ(saved()["sheets"][0]["nodes"][1]["outputSending"], "interval");
}

// Deleting a wire from its row keeps the block selected, while pressing the row itself moves the
// selection to the wire.
TEST_F(LogicInspectorsTest, LinksListTheWiresAndActOnThem) {
  selectBlock("T");
  // Tells the two labels of a row apart by their order: the first is the title, the second the
  // line below it. The argument's first letter picks one, so a label added before them would shift
  // both.
  const auto text = [this](const char* row, const char* label) {
    return inDialog<QPushButton>(row)->findChildren<QLabel*>().at(label[0] == 't' ? 0 : 1)->text();
  };
  EXPECT_EQ(text("logic-studio-input-link-wST", "title"), "And");
  EXPECT_EQ(text("logic-studio-input-link-wST", "sub"), "Port 1");
  EXPECT_EQ(text("logic-studio-input-link-wIT", "sub"), "Port 2");
  EXPECT_TRUE(shown("logic-studio-node-inspector-T"));
  click("logic-studio-input-link-wIT-delete");
  EXPECT_TRUE(wire("wIT").is_null());
  EXPECT_TRUE(shown("logic-studio-node-inspector-T"));  // the block inspector stays
  click("logic-studio-input-link-wST");
  EXPECT_EQ(selectedNode(), "(none)");
  EXPECT_EQ(selectedWire(), "wST");
  EXPECT_TRUE(shown("logic-studio-connection-inspector-wST"));
  selectBlock("S");
  EXPECT_TRUE(shown("logic-studio-output-link-wST"));
  // An output row is titled with the block the wire goes to, an input row with the block it comes
  // from.
  EXPECT_EQ(text("logic-studio-output-link-wST", "title"), "Or");
}

TEST_F(LogicInspectorsTest, ALinkShowsABlocksNameAsWrittenAndReadsNoPictureItNames) {
  const QTemporaryDir folder;
  const orbisane::testing::PictureNamingMarkup markup(folder.path().toStdString());
  Json named = blocks();
  // The markup becomes the name of S, the source of wST, so it turns up as the title of T's first
  // input link.
  named[0]["name"] = markup.name;
  openFunction(named, wires());
  selectBlock("T");
  const QLabel* title = inDialog<QPushButton>("logic-studio-input-link-wST")->findChildren<QLabel*>().at(0);
  EXPECT_EQ(title->text().toStdString(), markup.name);
  // The text check alone would not be enough: a QLabel returns the text it was given even when it
  // draws it as rich text, and drawing it that way is what could load the picture.
  EXPECT_FALSE(orbisane::testing::PictureNamingMarkup::readBy(*title));
}

TEST_F(LogicInspectorsTest, ConnectToActsOnEveryChoiceOfTheShownEntry) {
  selectBlock("S");
  // The same pointer is used to the end of the test, so the box must outlive the wires it makes
  // and not be rebuilt with each one.
  QComboBox* connectTo = box("logic-studio-connect-to");
  EXPECT_EQ(connectTo->currentText(), "Or");
  // The signal is sent directly because setCurrentIndex(0) on entry 0 changes nothing. Each signal
  // has to add a wire: two to begin with and two more make the four expected below.
  emit connectTo->activated(0);  // the entry already shown
  emit connectTo->activated(0);
  const Json all = function()["connections"];
  ASSERT_EQ(all.size(), 4U);
  EXPECT_EQ(all[2]["targetPort"], 3);  // 1 and 2 are taken
  // The wire just made holds port 3, so the next takes 4. Neither is held back by the two inputs T
  // was opened with.
  EXPECT_EQ(all[3]["targetPort"], 4);
  EXPECT_EQ(all[3]["name"], "And to Or");
  EXPECT_EQ(selectedNode(), "S");  // the block inspector stays open on the new wire
  EXPECT_EQ(selectedWire(), all[3]["id"]);
  EXPECT_EQ(connectTo->currentText(), "Or");
  // Entry 0 is T and entry 1 is I, as the block being edited is not offered as its own target.
  emit connectTo->activated(1);
  EXPECT_EQ(function()["connections"][4]["targetNodeId"], "I");
  state.autosaveNow();
  EXPECT_EQ(saved()["sheets"][0]["connections"].size(), 5U);
}

TEST_F(LogicInspectorsTest, CloneAndRemoveLeaveTheirSelection) {
  selectBlock("T");
  click("logic-studio-clone-node");
  const Json copy = function()["nodes"][3];
  EXPECT_EQ(copy["name"], "Or Copy");
  // The copy is set 40 to the right and 40 down from T: 300 becomes 340 and 100 becomes 140. The
  // wires of T are not copied, so their number stays at two.
  EXPECT_EQ(copy["x"], 340.0);
  EXPECT_EQ(copy["y"], 140.0);
  EXPECT_EQ(function()["connections"].size(), 2U);
  EXPECT_EQ(selectedNode(), copy["id"]);
  EXPECT_TRUE(shown("logic-studio-node-inspector-" + copy["id"].get<std::string>()));
  click("logic-studio-remove-node");  // the copy
  selectBlock("T");
  click("logic-studio-remove-node");
  // Both wires end at T, so removing it takes them along and leaves none with a missing end.
  EXPECT_TRUE(function()["connections"].empty());
  EXPECT_EQ(selectedNode(), "S");
  click("logic-studio-remove-node");
  click("logic-studio-remove-node");
  EXPECT_TRUE(function()["nodes"].empty());
  EXPECT_EQ(selectedNode(), "(none)");
  EXPECT_TRUE(shown("logic-studio-sheet-inspector-s1"));
  state.autosaveNow();
  EXPECT_TRUE(saved()["sheets"][0]["nodes"].empty());
}

}  // namespace

// ---- Another wire shown in the same inspector ------------------------------------------------------
// After every kind of change of the wire shown, the inspector shows what an inspector made for that wire
// shows, control by control.

namespace {

// Only the connector is changed; the wire still carries port 1, which must not make the inspector
// show a port list.
Json gateWire(const std::string& id, const std::string& source, const std::string& target) {
  Json wire = logicWireJson(id, source, target, 1);
  wire["targetConnector"] = "gate";
  return wire;
}

// Each sheet has the same id and name, so the steps below look like one Logic Function at
// different moments.
LogicSheet sheetOf(Json nodes, Json wires) {
  return LogicSheet::fromJson(logicSheetJson("s1", "Plant", true, std::move(nodes), std::move(wires)));
}

// Returns a reference to a wire of the sheet, so the sheet must outlive its use. An unknown id
// throws, so a mistyped step fails instead of comparing the wrong wire.
const LogicConnection& wireOf(const LogicSheet& sheet, const std::string& id) {
  for (const LogicConnection& wire : sheet.connections()) {
    if (wire.id() == id) return wire;
  }
  throw std::runtime_error("no wire " + id);
}

// Every named control of the inspector as the user sees it: shown or not, its text, its entries and
// the entry shown, its state.
std::vector<std::string> seen(const LogicConnectionInspector& inspector) {
  // The inspector's own name comes first because it carries the wire's id, so two inspectors on
  // different wires never compare equal.
  std::vector<std::string> lines = {inspector.objectName().toStdString()};
  for (const QWidget* widget : inspector.findChildren<QWidget*>()) {
    // Leaves out nameless widgets and the parts that Qt makes inside its own controls, which are
    // not the inspector's to name.
    if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")) continue;
    std::string line =
        widget->objectName().toStdString() + (widget->isVisibleTo(&inspector) ? " shown" : " hidden");
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
      line += " text=" + edit->text().toStdString();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
      line += " label=" + label->text().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      line += " button=" + button->text().toStdString() + (button->isChecked() ? " on" : " off");
    }
    if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
      line += " current=" + std::to_string(box->currentIndex()) + " entries=";
      // The value is listed beside each text, so that two blocks with the same name but different
      // ids are told apart.
      for (int i = 0; i < box->count(); ++i)
        line += box->itemText(i).toStdString() + "|" + box->itemData(i).toString().toStdString() + ";";
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

TEST(LogicWireInspectorReuse, AnotherWireShowsWhatAnInspectorMadeForItShows) {
  struct Step {
    const char* what;
    LogicSheet sheet;
    std::string wire;
    std::function<void(LogicConnectionInspector&)> before;  // what the user does first, if anything
    bool setAside = false;  // hidden while a block was selected, then shown for the wire
  };
  const Json two = Json::array({logicWireJson("wST", "S", "T", 1), logicWireJson("wIT", "I", "T", 2)});
  Json more = blocks();
  more.push_back(logicBlockJson("N", "math", "Abs", 900, 40, 1, false));
  Json renamed = blocks();
  renamed[0]["name"] = "Start";
  // One inspector goes through these steps in order, so each also tests what the step before left
  // behind. The vector owns the sheets, which keeps the wires taken from them valid through the
  // loop.
  const std::vector<Step> steps = {
      {"another wire of the same blocks", sheetOf(blocks(), two), "wIT", {}},
      {"a wire into the gate",
       sheetOf(blocks(), {logicWireJson("wST", "S", "T", 1), gateWire("wSTg", "S", "T")}),
       "wSTg",
       {}},
      {"back to a wire whose name was typed", sheetOf(blocks(), two), "wST",
       [](LogicConnectionInspector& shown) {
         // Runs while wSTg is still shown, so the text belongs to that wire. setText does not send
         // textEdited, hence the signal by hand.
         auto* name = shown.findChild<QLineEdit*>("logic-studio-connection-name");
         name->setText("typed");
         emit name->textEdited("typed");
       }},
      {"a wire after a block was added", sheetOf(more, {logicWireJson("wNT", "N", "T", 1)}), "wNT", {}},
      {"the same wire set aside while a block was renamed",
       sheetOf(renamed, {logicWireJson("wNT", "N", "T", 1)}),
       "wNT",
       {},
       true},
      {"another wire set aside first", sheetOf(renamed, two), "wST", {}, true},
      {"a wire after a block was renamed", sheetOf(renamed, two), "wIT", {}},
      {"a wire on a port beyond the target's inputs",
       sheetOf(blocks(), {logicWireJson("wS5", "S", "T", 5)}),
       "wS5",
       {}},
      {"a wire from a block that is gone", sheetOf(blocks(), {logicWireJson("wXT", "X", "T", 1)}), "wXT", {}},
      {"a disabled wire", sheetOf(blocks(), {logicWireJson("wSI", "S", "I", 1, false)}), "wSI", {}},
      {"a wire of a Logic Function without blocks",
       sheetOf(Json::array(), {logicWireJson("wAB", "A", "B", 2)}),
       "wAB",
       {}},
  };
  // Both inspectors share this cache. With one each, a text typed earlier would be known to the
  // reused inspector alone and the comparison would fail for that reason.
  LogicTextCache texts;
  const LogicConnectionInspector::Actions actions{[](const LogicConnection&) {},
                                                  [](const std::string&, int) {}, [](const std::string&) {}};
  const LogicSheet first = sheetOf(blocks(), two);
  LogicConnectionInspector shown(first, wireOf(first, "wST"), texts, actions);
  shown.resize(320, 700);
  shown.show();
  for (const Step& step : steps) {
    if (step.before) step.before(shown);
    // An inspector that was hidden goes through showAsNew before it is shown again; one that
    // stayed in view takes the next wire through showConnection. Both ways must end in the same
    // picture.
    if (step.setAside) {
      shown.hide();
      shown.showAsNew(step.sheet, wireOf(step.sheet, step.wire));
      shown.show();
    } else {
      shown.showConnection(step.sheet, wireOf(step.sheet, step.wire));
    }
    // The yardstick is made anew for each step, at the same size and shown like the reused one, so
    // a difference can only come from what was left over.
    LogicConnectionInspector made(step.sheet, wireOf(step.sheet, step.wire), texts, actions);
    made.resize(320, 700);
    made.show();
    EXPECT_EQ(shown.connectionId(), step.wire) << step.what;
    EXPECT_EQ(seen(shown), seen(made)) << step.what;
  }
}

}  // namespace logic_inspectors_test
