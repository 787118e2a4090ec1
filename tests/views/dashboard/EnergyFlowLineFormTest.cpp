// The energy-flow line's form in the real properties pane: its fields by shape, style and source, the
// clamps and fallbacks of its numbers, its colours and what showing it writes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "data/InspectorHelpTexts.h"
#include "views/DeviceFormPane.h"
#include "views/ProjectManagerTestSupport.h"
#include "views/controls/ColorPickerDialog.h"

namespace energy_flow_line_form_test {

using namespace orbisane;
using orbisane::testing::onNextDialog;

namespace {

// Holds the full set of rows, more than one combination of source, shape and style shows at once.
// Tests compare shownOf(kRows) as a whole list with this one less the hidden rows, so order counts
// as well as presence. A new form row is checked only once its suffix stands here.
const std::vector<std::string> kRows = {
    "data-source",   "system-object", "value-address", "knx-data-type", "width",     "height",
    "orientation",   "shape",         "bend-percent",  "corner-radius", "thickness", "flow-color",
    "idle-color",    "threshold",     "style",         "dot-color",     "speed",     "direction",
    "preview-value", "position-x",    "position-y",    "scale"};

// Takes the rows by value, so kRows itself stays whole, and keeps the order of what is left. A
// suffix in hidden that matches no row is ignored.
std::vector<std::string> without(std::vector<std::string> rows, const std::vector<std::string>& hidden) {
  std::erase_if(
      rows, [&](const std::string& r) { return std::find(hidden.begin(), hidden.end(), r) != hidden.end(); });
  return rows;
}

class EnergyFlowLineFormTest : public orbisane::testing::DeviceFormPaneTest {
 protected:
  // Adds a line to the project, selects it and returns its id for later lookups with bag or
  // object. The properties are passed on only when there are some, so a plain show() gets the line
  // as a new one is made.
  std::string show(const Json& properties = Json::object()) {
    const std::string id = properties.empty() ? add("energy-flow-line") : add("energy-flow-line", properties);
    stem = "energy-flow-line-properties";
    // Cleared after adding and before selecting, so that a dirty flag seen later comes from
    // showing the form or from an edit, not from the setup.
    state.isDirty = false;
    select(id);
    return id;
  }
  // The colour the swatch holds: the colour the picker opens on (the picker is closed unchanged).
  QColor swatchColour(const std::string& swatch) {
    // Stays an invalid QColor if the picker does not open, which equals none of the valid colours
    // the tests expect.
    QColor opened;
    // Set up before the click, since it acts on the next dialog to open. It writes to the local
    // variable by reference, so it has to run before this method returns.
    onNextDialog("color-picker-dialog", [&opened](QDialog& picker) {
      opened = views::color_picker::colorOf(static_cast<views::ColorPickerDialog&>(picker).hsv());
      picker.findChild<QPushButton*>("color-picker-cancel")->click();
    });
    QTest::mouseClick(control<QAbstractButton>(swatch), Qt::LeftButton);
    settle();
    return opened;
  }
  // Picks a colour as a user would, by typing it into the picker's hex field and confirming. The
  // tests pass the six digits without a leading #.
  void pickColour(const std::string& swatch, const QString& hex) {
    onNextDialog("color-picker-dialog", [hex](QDialog& picker) {
      auto* field = picker.findChild<QLineEdit*>("color-picker-hex");
      // Selects the colour already in the field, so that the typed digits replace it instead of
      // being added to it.
      field->selectAll();
      QTest::keyClicks(field, hex);
      picker.findChild<QPushButton*>("color-picker-ok")->click();
    });
    QTest::mouseClick(control<QAbstractButton>(swatch), Qt::LeftButton);
    settle();
  }
};

}  // namespace

TEST_F(EnergyFlowLineFormTest, ANewLineShowsItsFieldsAndShowingWritesNothing) {
  const std::string id = show();
  // A copy, not a reference, so later changes to the object cannot slip into it. The form is
  // already shown by now, so for the first showing it is the dirty flag that tells whether
  // anything was written.
  const Json before = bag(id);
  EXPECT_EQ(shownOf(kRows), without(kRows, {"system-object", "bend-percent", "corner-radius", "dot-color"}));
  EXPECT_EQ(bag(id), before);
  EXPECT_FALSE(state.isDirty);
  // Shown anew, it writes nothing either.
  pane->showSelection({QString("project:root"), std::nullopt, std::nullopt});
  // Selecting the line again after the project root makes the form appear a second time, now with
  // the snapshot taken beforehand, so both the bag and the flag cover this showing.
  select(id);
  EXPECT_EQ(bag(id), before);
  EXPECT_FALSE(state.isDirty);
}

// The source stays as it is throughout, so system-object is hidden in each case. The other hidden
// rows follow from the two choices: the box and the L have no orientation, only the elbows have a
// bend, straight lines and curves have no corner radius, and the dot colour goes with the dot
// styles.
TEST_F(EnergyFlowLineFormTest, TheShapeAndTheStyleShowTheirFields) {
  struct Case {
    const char* shape;
    const char* style;
    std::vector<std::string> hidden;
  };
  const std::vector<Case> cases = {
      {"Straight", "Moving dashes", {"system-object", "bend-percent", "corner-radius", "dot-color"}},
      {"Elbow up", "Moving dashes", {"system-object", "dot-color"}},
      {"Elbow down", "One moving dot", {"system-object"}},
      {"Rectangle - closed box (clockwise)",
       "Two moving dots",
       {"system-object", "orientation", "bend-percent"}},
      {"L - corner top left", "Moving dashes", {"system-object", "orientation", "bend-percent", "dot-color"}},
      {"Curve up", "One moving dot", {"system-object", "bend-percent", "corner-radius"}},
  };
  // One line goes through the cases in turn, so rows must also come back after being hidden:
  // orientation is gone for the L and shown again for the curve that follows.
  show();
  for (const Case& c : cases) {
    choose("shape", c.shape);
    choose("style", c.style);
    EXPECT_EQ(shownOf(kRows), without(kRows, c.hidden)) << c.shape << " / " << c.style;
  }
}

TEST_F(EnergyFlowLineFormTest, SystemObjectStoresTheFirstValueOnceDrawnAndKnxKeepsIt) {
  const std::string id = show();
  // No entry of the system-object list is picked here. The list shows its first entry once it is
  // drawn, and that entry's id must be stored too, or the form would show a binding that the
  // object does not have.
  choose("data-source", "System Object");
  EXPECT_EQ(shownOf({"system-object", "value-address", "knx-data-type"}),
            std::vector<std::string>{"system-object"});
  EXPECT_EQ(control<QComboBox>("system-object")->currentText(), "Solar Values: Solar - Dawn");
  EXPECT_EQ(bag(id)["systemObjectSourceId"], "system:solar-dawn");
  EXPECT_EQ(bag(id)["dataSource"], "System Object");
  EXPECT_EQ(bag(id)["protocol"], "System Object");
  // Going back to KNX changes dataSource and protocol together but leaves the stored system object
  // id, so the earlier binding is still there if the user returns to it.
  choose("data-source", "KNX");
  EXPECT_EQ(bag(id)["dataSource"], "KNX");
  EXPECT_EQ(bag(id)["protocol"], "KNX");
  EXPECT_EQ(bag(id)["systemObjectSourceId"], "system:solar-dawn");
}

// A null dataSource counts as not set, so the form reads the protocol instead and shows the row
// that belongs to it.
TEST_F(EnergyFlowLineFormTest, AStoredSourceDefaultsToTheProtocol) {
  show(Json{
      {"dataSource", nullptr}, {"protocol", "System Object"}, {"systemObjectSourceId", "system:solar-dusk"}});
  EXPECT_EQ(control<QComboBox>("data-source")->currentText(), "System Object");
  EXPECT_TRUE(shown("system-object"));
}

TEST_F(EnergyFlowLineFormTest, StoredValuesOutsideTheOptionsShowAsTheyAreAndAreWrittenOnlyWhenPicked) {
  // None of these values is an option of its drop-down. The form has to show them as they are;
  // falling back to a first option would change the line merely by looking at it.
  const Json odd = {{"energyFlowShape", "zigzag"},
                    {"energyFlowStyle", "sparks"},
                    {"energyFlowDirection", "sideways"},
                    {"energyFlowOrientation", "diagonal"},
                    {"knxDataType", "8 bytes - DPT 29"}};
  const std::string id = show(odd);
  const Json before = bag(id);
  EXPECT_EQ(control<QComboBox>("shape")->currentText(), "zigzag");
  EXPECT_EQ(control<QComboBox>("style")->currentText(), "sparks");
  EXPECT_EQ(control<QComboBox>("direction")->currentText(), "sideways");
  EXPECT_EQ(control<QComboBox>("orientation")->currentText(), "diagonal");
  EXPECT_EQ(control<QComboBox>("knx-data-type")->currentText(), "8 bytes - DPT 29");
  EXPECT_EQ(bag(id), before);
  // Picking stores the key of the option, straight, and not its caption Straight. Only the field
  // that was picked is written, so the unknown style survives.
  choose("shape", "Straight");
  EXPECT_EQ(bag(id)["energyFlowShape"], "straight");
  EXPECT_EQ(bag(id)["energyFlowStyle"], "sparks");
}

// Unlike the unknown values above, this source is replaced on showing: nothing is picked, yet both
// keys hold KNX afterwards.
TEST_F(EnergyFlowLineFormTest, AnEmptySourceReportsTheFirstOptionWithItsProtocol) {
  const std::string id = show(Json{{"dataSource", ""}, {"protocol", ""}});
  EXPECT_EQ(bag(id)["dataSource"], "KNX");
  EXPECT_EQ(bag(id)["protocol"], "KNX");
}

// A number outside its range goes to the nearer limit, while text that is no finite number gives
// the field's own default. For the width, 5 becomes 24 and 5000 becomes 1200, but inf becomes 220
// and not the upper limit. The default need not be a limit: a threshold of -5 gives 0, abc gives
// 1. The preview value may be negative, and 1e999, too large for a double, gives 0.
TEST_F(EnergyFlowLineFormTest, NumbersAreClampedAndFallBack) {
  struct Case {
    const char* shape;  // shows the field
    const char* suffix;
    const char* typed;
    const char* key;
    Json expected;
  };
  const std::vector<Case> cases = {
      {"Straight", "width", "", "objectWidth", 220.0},
      {"Straight", "width", "5", "objectWidth", 24.0},
      {"Straight", "width", "5000", "objectWidth", 1200.0},
      {"Straight", "width", "inf", "objectWidth", 220.0},
      {"Straight", "width", "300.5", "objectWidth", 300.5},
      {"Straight", "height", "abc", "objectHeight", 44.0},
      {"Straight", "height", "500", "objectHeight", 240.0},
      {"Straight", "height", "3", "objectHeight", 12.0},
      {"Straight", "thickness", "1", "energyFlowThickness", 2},
      {"Straight", "thickness", "100", "energyFlowThickness", 48},
      {"Straight", "thickness", "abc", "energyFlowThickness", 10},
      {"Elbow up", "bend-percent", "10", "energyFlowBendPercent", 15},
      {"Elbow up", "bend-percent", "99", "energyFlowBendPercent", 85},
      {"Elbow up", "bend-percent", "x", "energyFlowBendPercent", 50},
      {"Rectangle - closed box (clockwise)", "corner-radius", "-3", "energyFlowCornerRadius", 0},
      {"Rectangle - closed box (clockwise)", "corner-radius", "99", "energyFlowCornerRadius", 35},
      {"Rectangle - closed box (clockwise)", "corner-radius", "", "energyFlowCornerRadius", 12},
      {"Straight", "speed", "0", "energyFlowSpeed", 0.2},
      {"Straight", "speed", "20", "energyFlowSpeed", 8.0},
      {"Straight", "speed", "nan", "energyFlowSpeed", 1.4},
      {"Straight", "threshold", "-5", "energyFlowThreshold", 0.0},
      {"Straight", "threshold", "abc", "energyFlowThreshold", 1.0},
      {"Straight", "threshold", "2.5", "energyFlowThreshold", 2.5},
      {"Straight", "preview-value", "-12.5", "displayValue", -12.5},
      {"Straight", "preview-value", "1e999", "displayValue", 0.0},
  };
  for (const Case& c : cases) {
    // Each case gets a new line, so a value left by the case before cannot pass for a default.
    const std::string id = show();
    // The shape comes first because bend-percent and corner-radius have a field only in some
    // shapes.
    choose("shape", c.shape);
    paste(c.suffix, c.typed);
    const SmartObject& line = object(id);
    Json stored;
    // Width and height are members of the object itself; the other values are read from its bag.
    // The key is turned into a std::string because comparing two char pointers would compare
    // addresses.
    if (std::string(c.key) == "objectWidth") {
      stored = line.objectWidth;
    } else if (std::string(c.key) == "objectHeight") {
      stored = line.objectHeight;
    } else {
      stored = bag(id)[c.key];
    }
    EXPECT_EQ(stored, c.expected) << c.suffix << " '" << c.typed << "'";
    // The field keeps the typed text even when another number is stored. With 5 typed for the
    // width, 24 is stored and 5 stays visible, so a user on the way to 50 is not interrupted.
    EXPECT_EQ(control<QLineEdit>(c.suffix)->text(), c.typed) << c.suffix;
  }
}

TEST_F(EnergyFlowLineFormTest, ColourTextsAreStoredAsTypedAndTurnTheSwatchWhenTheyRead) {
  const std::string id = show();
  EXPECT_EQ(swatchColour("flow-color-swatch"), QColor("#36c5ff"));
  paste("flow-color", "#ABCDEF");
  EXPECT_EQ(bag(id)["energyFlowColor"], "#ABCDEF");
  // The case of the letters is kept in the stored text but makes no difference to the colour read
  // from it.
  EXPECT_EQ(swatchColour("flow-color-swatch"), QColor("#abcdef"));
  // QColor knows this name, but the form does not read it as a colour: the text is stored, and the
  // swatch keeps the last colour it could read.
  paste("flow-color", "red");
  EXPECT_EQ(bag(id)["energyFlowColor"], "red");
  EXPECT_EQ(swatchColour("flow-color-swatch"), QColor("#abcdef"));
  // Three decimal numbers are read as red, green and blue whatever the spaces between them, and
  // the spaces stay in the stored text.
  paste("idle-color", "10, 20 ,30");
  EXPECT_EQ(bag(id)["energyFlowIdleColor"], "10, 20 ,30");
  EXPECT_EQ(swatchColour("idle-color-swatch"), QColor(10, 20, 30));
}

TEST_F(EnergyFlowLineFormTest, PickedColoursAreStoredInTheirOwnForms) {
  const std::string id = show();
  pickColour("flow-color-swatch", "36C5FF");
  EXPECT_EQ(bag(id)["energyFlowColor"], "#36c5ff");
  EXPECT_EQ(control<QLineEdit>("flow-color")->text(), "#36c5ff");
  // The idle colour is stored as decimal numbers, not as hex: 50, 56 and 5E become 80, 86 and 94.
  pickColour("idle-color-swatch", "50565E");
  EXPECT_EQ(bag(id)["energyFlowIdleColor"], "80,86,94");
  // The dot colour has no row while the style is moving dashes, so its swatch can be clicked only
  // after this choice.
  choose("style", "One moving dot");
  pickColour("dot-color-swatch", "FF8000");
  EXPECT_EQ(bag(id)["energyFlowDotColor"], "#ff8000");
}

TEST_F(EnergyFlowLineFormTest, TheDotColourFallsBackToTheFlowColourAndMayBeCleared) {
  // No dot colour is given, so the swatch has to take the flow colour of this line.
  const std::string id = show(Json{{"energyFlowColor", "#102030"}, {"energyFlowStyle", "dot"}});
  EXPECT_EQ(swatchColour("dot-color-swatch"), QColor("#102030"));
  paste("dot-color", "#00ff00");
  // Clearing is stored as it is, but the open form's swatch keeps the last colour read, green, and
  // does not go back to the flow colour.
  paste("dot-color", "");
  EXPECT_EQ(bag(id)["energyFlowDotColor"], "");
  EXPECT_EQ(swatchColour("dot-color-swatch"), QColor("#00ff00"));
}

TEST_F(EnergyFlowLineFormTest, TheDirectionWritesReverseWithIt) {
  const std::string id = show();
  // Reverse comes first so that the next choice must turn the flag from true to false. Forward
  // comes last because the check after the loop reads the direction it leaves behind.
  const std::vector<std::pair<QString, bool>> cases = {
      {"Reverse", true}, {"Auto from value", false}, {"Live bus (no direction)", false}, {"Forward", false}};
  for (const auto& [shownText, reverse] : cases) {
    choose("direction", shownText);
    EXPECT_EQ(bag(id)["energyFlowReverse"], reverse) << shownText.toStdString();
  }
  EXPECT_EQ(bag(id)["energyFlowDirection"], "forward");
}

TEST_F(EnergyFlowLineFormTest, FieldsShownLaterReadTheObjectThen) {
  const std::string id = show();
  FieldEdits edits = {{"energyFlowBendPercent", 70}, {"energyFlowDotColor", "#0000ff"}};
  // Changes the object behind the form while both fields are hidden, so no field on screen could
  // have taken up the new values.
  state.updateObject(id, edits);
  // The inspector hands the form the object again.
  select(id);
  choose("shape", "Elbow up");
  // 70 shows that the field read the object when it appeared; a field filled from the form's first
  // reading would not have it.
  EXPECT_EQ(control<QLineEdit>("bend-percent")->text(), "70");
  choose("style", "Two moving dots");
  EXPECT_EQ(control<QLineEdit>("dot-color")->text(), "#0000ff");
}

TEST_F(EnergyFlowLineFormTest, HelpTitlesDifferFromCaptionsWhereTheyShould) {
  show();
  EXPECT_EQ(touch("flow-color").title, "Flow Color");
  EXPECT_EQ(touch("idle-color").title, "Idle Color");
  EXPECT_EQ(touch("speed").title, "Speed");
  EXPECT_EQ(touch("width").title, "Line Width");
  const views::inspector::ReportedHelp style = touch("style");
  EXPECT_EQ(style.title, "Flow Style");
  // The style has no text of its own: it reports the help of the whole object type under its own
  // title.
  EXPECT_EQ(style.text.toStdString(), std::string(objectTypeHelp("energy-flow-line").text));
}

}  // namespace energy_flow_line_form_test
