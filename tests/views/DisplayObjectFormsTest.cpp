/*
 * Checks the properties forms of static text, weather, web browser, shape and line, then the frame
 * and parameter table that object forms share. A test adds an object, sets the stem to its form's
 * prefix, selects it, types or clicks, and reads back the object's own fields or its property bag.
 * Short control names resolve through the stem, so it has to match the selected form before a
 * control is used. Two rules run through the tests: showing a form writes nothing, and a field
 * keeps the text as typed even when another value is stored. The last test repeats this with a
 * project file on disk.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

#include "data/DisplayFormHelpTexts.h"
#include "services/ProjectFileService.h"
#include "support/FileBytes.h"
#include "views/DeviceFormPane.h"
#include "views/ProjectManagerTestSupport.h"
#include "views/controls/ColorPickerDialog.h"
#include "views/controls/ToggleSwitch.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/ObjectForm.h"

namespace display_object_forms_test {

using namespace orbisane;
using orbisane::testing::onNextDialog;
using orbisane::views::inspector::ReportedHelp;

namespace {

// Passes the length explicitly, since a string_view need not end in a null character.
QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The static text, weather, web browser, shape and line forms of the canvas project, in the pane.
class DisplayFormsTest : public orbisane::testing::DeviceFormPaneTest {
 protected:
  // Leaves both the selection and the stem on the new object, so the calls after it act on this
  // form until the next show or select.
  std::string show(const std::string& type, const std::string& formStem) {
    const std::string id = add(type);
    stem = formStem;
    select(id);
    return id;
  }
  // The properties are in the object before its form is first shown, so a test sees how stored
  // values are read, not how edits are handled.
  std::string show(const std::string& type, const std::string& formStem, const Json& properties) {
    const std::string id = add(type, properties);
    stem = formStem;
    select(id);
    return id;
  }
  // The colour the swatch holds: the colour the picker opens on (the picker is closed unchanged).
  QColor swatchColour(const std::string& swatch) {
    // Filled by the handler through a reference, so the picker has to be answered before this
    // method returns. If no picker opens, the colour stays invalid and equals none of the expected
    // ones.
    QColor opened;
    onNextDialog("color-picker-dialog", [&opened](QDialog& picker) {
      // The cast is unchecked and relies on the dialog's object name to identify its class.
      opened = views::color_picker::colorOf(static_cast<views::ColorPickerDialog&>(picker).hsv());
      picker.findChild<QPushButton*>("color-picker-cancel")->click();
    });
    QTest::mouseClick(control<QAbstractButton>(swatch), Qt::LeftButton);
    settle();
    return opened;
  }
  // Picks the colour in the picker opened by the swatch.
  void pick(const std::string& swatch, const QString& hex) {
    // The text is captured by value, so the handler owns its copy. Selecting the old text first
    // makes the typed digits replace it instead of being added to it.
    onNextDialog("color-picker-dialog", [hex](QDialog& picker) {
      auto* field = picker.findChild<QLineEdit*>("color-picker-hex");
      field->selectAll();
      QTest::keyClicks(field, hex);
      picker.findChild<QPushButton*>("color-picker-ok")->click();
    });
    QTest::mouseClick(control<QAbstractButton>(swatch), Qt::LeftButton);
    settle();
  }
};

// What the tests expect of one form: the object type, the prefix of its control names, its title,
// and the short names of controls it must contain. Controls beyond these do not fail a test.
struct FormOf {
  const char* type;
  const char* stem;
  const char* title;
  std::vector<std::string> controls;
};

// Built once on first use and shared by the tests. The order matters: the saving test at the end
// adds the objects in this order and picks them by index, 2 being the web browser and 4 the line.
// Insert a new form at the end, or change those indexes too.
const std::vector<FormOf>& displayForms() {
  static const std::vector<FormOf> all = {
      {"static-text",
       "static-text-properties",
       "Static Text Properties",
       {"label", "font-size", "text-color", "text-color-swatch", "font-family", "alignment", "require-pin",
        "restrict-users", "width", "height", "position-x", "position-y", "scale"}},
      {"weather",
       "weather-properties",
       "Weather Properties",
       {"label", "show-label", "unit", "show-details", "width", "height", "position-x", "position-y",
        "scale"}},
      {"web-browser",
       "web-browser-properties",
       "Web Browser Properties",
       {"label", "url", "width", "height", "position-x", "position-y", "scale"}},
      {"shape",
       "shape-properties",
       "Shape Properties",
       {"label", "fill-color", "fill-color-swatch", "fill-opacity", "border-color", "border-color-swatch",
        "border-width", "width", "height", "position-x", "position-y", "scale"}},
      {"line",
       "line-properties",
       "Line Properties",
       {"label", "color", "color-swatch", "opacity", "width", "height", "position-x", "position-y", "scale"}},
  };
  return all;
}

}  // namespace

TEST_F(DisplayFormsTest, EachTypeShowsItsOwnFormAndShowingWritesNothing) {
  for (const FormOf& f : displayForms()) {
    const std::string id = add(f.type);
    state.isDirty = false;
    const Json before = bag(id);
    // A copy from before the selection. The label is a field of the object and not part of the
    // bag, so it needs its own comparison.
    const SmartObject shownObject = object(id);
    stem = f.stem;
    select(id);
    // Stops the test here if the type has no form, because the next lines dereference it.
    ASSERT_NE(form, nullptr) << f.type;
    EXPECT_EQ(form->objectName(), QString::fromStdString(std::string(f.stem) + "-" + id));
    EXPECT_EQ(form->findChild<QLabel*>(name("title"))->text(), f.title);
    EXPECT_NE(form->findChild<QWidget*>(name("list")), nullptr) << f.type;
    for (const std::string& c : f.controls) EXPECT_TRUE(has(c)) << f.type << " " << c;
    EXPECT_EQ(bag(id), before) << f.type;
    EXPECT_EQ(object(id).label, shownObject.label);
    EXPECT_FALSE(state.isDirty) << f.type;
  }
}

TEST_F(DisplayFormsTest, TheStaticTextShowsTheTableDefaultsForMissingKeys) {
  const std::string id = show("static-text", "static-text-properties");
  // None of these values was passed when the object was added; what shows comes from the defaults.
  // For the colour, the default is both the text and the placeholder.
  EXPECT_EQ(control<QLineEdit>("font-size")->text(), "15");
  EXPECT_EQ(control<QLineEdit>("text-color")->text(), "255,255,255");
  EXPECT_EQ(control<QLineEdit>("text-color")->placeholderText(), "255,255,255");
  EXPECT_EQ(control<QComboBox>("font-family")->currentText(), "Arial Regular");
  EXPECT_EQ(entries("alignment"), (QStringList{"Left", "Center", "Right"}));
  EXPECT_EQ(control<QComboBox>("alignment")->currentText(), "Left");
  EXPECT_FALSE(control<views::ToggleSwitch>("require-pin")->isChecked());
  EXPECT_FALSE(has("show-label")) << "the label is the content";
  EXPECT_FALSE(has("rotation"));
  (void)id;
}

TEST_F(DisplayFormsTest, StoredValuesOutsideTheOptionsShowAsExtraEntriesAndAreNotRewritten) {
  // Both objects are added before the dirty flag is cleared, so whatever sets it later comes from
  // showing the forms.
  const std::string text =
      add("static-text", {{"fontFamily", "Comic Sans"}, {"valueTextAlignment", "Justify"}});
  const std::string weather = add("weather", {{"weatherUnit", "kelvin"}});
  state.isDirty = false;
  const Json textBefore = bag(text);
  const Json weatherBefore = bag(weather);
  stem = "static-text-properties";
  select(text);
  EXPECT_EQ(control<QComboBox>("font-family")->currentText(), "Comic Sans");
  EXPECT_EQ(control<QComboBox>("alignment")->currentText(), "Justify");
  // The stem has to change along with the selection, or "unit" would be looked up under the static
  // text's prefix.
  stem = "weather-properties";
  select(weather);
  EXPECT_EQ(control<QComboBox>("unit")->currentText(), "kelvin");
  EXPECT_EQ(bag(text), textBefore);
  EXPECT_EQ(bag(weather), weatherBefore);
  EXPECT_FALSE(state.isDirty);
  choose("unit", "Celsius (°C)");
  // The stored word differs from the entry shown: picking "Celsius (°C)" writes "celsius".
  EXPECT_EQ(bag(weather)["weatherUnit"], "celsius") << "written when the user picks";
}

TEST_F(DisplayFormsTest, DecimalGeometryTakesTheOneNumberGrammarAndSendsNothingForOtherTexts) {
  const std::string id = show("shape", "shape-properties");
  struct Case {
    const char* typed;
    std::optional<double> width;  // none: the width stays
  };
  // A sign, outer spaces, a trailing dot and an exponent are accepted, so "1e2" is 100. Refused
  // are hex, units, empty text, the words for infinity and not-a-number, and "1e999", which is too
  // large for a double.
  const Case cases[] = {{"+5", 5},
                        {" 5 ", 5},
                        {"5.", 5},
                        {"1e2", 100},
                        {"12.5", 12.5},
                        {"inf", std::nullopt},
                        {"nan", std::nullopt},
                        {"1e999", std::nullopt},
                        {"0x10", std::nullopt},
                        {"12px", std::nullopt},
                        {"", std::nullopt},
                        {"Infinity", std::nullopt}};
  for (const Case& c : cases) {
    // Each case starts from 40, so a refused text shows as 40 and cannot be confused with the 5
    // left by an earlier case.
    paste("width", "40");
    ASSERT_EQ(object(id).objectWidth, 40);
    paste("width", c.typed);
    EXPECT_EQ(object(id).objectWidth, c.width.value_or(40)) << "'" << c.typed << "'";
    EXPECT_EQ(control<QLineEdit>("width")->text(), c.typed) << "the field keeps the text as typed";
  }
  paste("position-x", "nan");
  // Tests for a finite value because a stored NaN would be the harm here: it compares unequal to
  // everything and would spoil later arithmetic on the position.
  EXPECT_TRUE(std::isfinite(object(id).x));
}

TEST_F(DisplayFormsTest, SizePercentTakesWholeNumbersCountsOtherTextsAs100AndIgnoresZeroOrBelow) {
  const std::string id = show("line", "line-properties");
  struct Case {
    const char* typed;
    double scale;
  };
  // Unlike the width, this field takes whole numbers alone: "1e2" is 100 for the width but
  // unreadable here, and gives the fallback of 100 percent, stored as 1.0. The twenty nines exceed
  // even a 64-bit integer and count as unreadable too. "+50" and " 80 " are read as 50 and 80.
  const Case cases[] = {
      {"150", 1.5}, {"+50", 0.5}, {" 80 ", 0.8}, {"150.5", 1.0}, {"", 1.0},
      {"1e2", 1.0}, {"5.", 1.0},  {"inf", 1.0},  {"0x10", 1.0},  {"99999999999999999999", 1.0}};
  for (const Case& c : cases) {
    // Sets the scale to 0.3 first, so the 1.0 expected of an unreadable text has to be written by
    // the case itself.
    paste("scale", "30");
    paste("scale", c.typed);
    EXPECT_DOUBLE_EQ(object(id).scale, c.scale) << "'" << c.typed << "'";
  }
  paste("scale", "40");
  // Zero and negative numbers do read as whole numbers, but are dropped instead of clamped or
  // replaced by 100 percent, so the scale stays at the 0.4 set just before.
  for (const char* ignored : {"0", "-5"}) {
    paste("scale", ignored);
    EXPECT_DOUBLE_EQ(object(id).scale, 0.4) << ignored;
  }
}

TEST_F(DisplayFormsTest, WholeNumberFieldsTakeTheirFallbackThenClampPerRowOfTheTable) {
  struct Case {
    const char* type;
    const char* stem;
    const char* field;
    const char* key;
    const char* typed;
    int stored;
  };
  // Two steps are told apart. Text that is no whole number takes the row's fallback: "12.5" gives
  // font size 15. A number that reads is then clamped: "+5" gives 8 and "250" gives 200. A number
  // too long to read takes the fallback and not the maximum, so the twenty nines give 15. For
  // opacities the fallback and the upper limit are both 100; the border width falls back to 0 and
  // stops at 40.
  const Case cases[] = {
      {"static-text", "static-text-properties", "font-size", "fontSize", "+5", 8},
      {"static-text", "static-text-properties", "font-size", "fontSize", " 50 ", 50},
      {"static-text", "static-text-properties", "font-size", "fontSize", "5.", 15},
      {"static-text", "static-text-properties", "font-size", "fontSize", "1e3", 15},
      {"static-text", "static-text-properties", "font-size", "fontSize", "inf", 15},
      {"static-text", "static-text-properties", "font-size", "fontSize", "0x10", 15},
      {"static-text", "static-text-properties", "font-size", "fontSize", "12.5", 15},
      {"static-text", "static-text-properties", "font-size", "fontSize", "", 15},
      {"static-text", "static-text-properties", "font-size", "fontSize", "7", 8},
      {"static-text", "static-text-properties", "font-size", "fontSize", "250", 200},
      {"static-text", "static-text-properties", "font-size", "fontSize", "99999999999999999999", 15},
      {"shape", "shape-properties", "fill-opacity", "shapeFillOpacity", "+5", 5},
      {"shape", "shape-properties", "fill-opacity", "shapeFillOpacity", " 50 ", 50},
      {"shape", "shape-properties", "fill-opacity", "shapeFillOpacity", "5.", 100},
      {"shape", "shape-properties", "fill-opacity", "shapeFillOpacity", "1e3", 100},
      {"shape", "shape-properties", "fill-opacity", "shapeFillOpacity", "inf", 100},
      {"shape", "shape-properties", "fill-opacity", "shapeFillOpacity", "0x10", 100},
      {"shape", "shape-properties", "fill-opacity", "shapeFillOpacity", "150", 100},
      {"shape", "shape-properties", "fill-opacity", "shapeFillOpacity", "-5", 0},
      {"shape", "shape-properties", "fill-opacity", "shapeFillOpacity", "50.5", 100},
      {"shape", "shape-properties", "border-width", "shapeBorderWidth", "50", 40},
      {"shape", "shape-properties", "border-width", "shapeBorderWidth", "-1", 0},
      {"shape", "shape-properties", "border-width", "shapeBorderWidth", "abc", 0},
      {"shape", "shape-properties", "border-width", "shapeBorderWidth", "+3", 3},
      {"line", "line-properties", "opacity", "lineOpacity", "0", 0},
      {"line", "line-properties", "opacity", "lineOpacity", "101", 100},
      {"line", "line-properties", "opacity", "lineOpacity", "", 100},
      {"line", "line-properties", "opacity", "lineOpacity", "red", 100},
      {"line", "line-properties", "opacity", "lineOpacity", " 7 ", 7},
  };
  // One object per type, created when its first case comes up and then reused, so each case edits
  // the value the previous one left.
  std::map<std::string, std::string> ids;
  for (const Case& c : cases) {
    if (!ids.count(c.type)) ids[c.type] = add(c.type);
    stem = c.stem;
    select(ids[c.type]);
    paste(c.field, c.typed);
    const Json stored = bag(ids[c.type])[c.key];
    // Checked apart from the value, because nlohmann compares integers and floats by value: a
    // stored 8.0 would equal 8.
    EXPECT_TRUE(stored.is_number_integer()) << c.field << " '" << c.typed << "'";
    EXPECT_EQ(stored, c.stored) << c.field << " '" << c.typed << "'";
    EXPECT_EQ(control<QLineEdit>(c.field)->text(), c.typed);
  }
}

TEST_F(DisplayFormsTest, StoredNumbersShowByTheirRowsRounding) {
  struct Case {
    const char* type;
    const char* stem;
    Json properties;
    const char* field;
    const char* shown;
  };
  // The font size shows its whole part, so 14.9 becomes 14. Opacities and the border width are
  // rounded with halves going up: 33.5 shows 34 and 2.5 shows 3, where rounding to even would give
  // 2.
  const Case cases[] = {
      {"static-text", "static-text-properties", {{"fontSize", 14.9}}, "font-size", "14"},
      {"static-text", "static-text-properties", {{"fontSize", 14.7}}, "font-size", "14"},
      {"shape", "shape-properties", {{"shapeFillOpacity", 33.5}}, "fill-opacity", "34"},
      {"shape", "shape-properties", {{"shapeBorderWidth", 2.5}}, "border-width", "3"},
      {"line", "line-properties", {{"lineOpacity", 99.5}}, "opacity", "100"},
      {"line", "line-properties", {{"lineOpacity", 33.4}}, "opacity", "33"},
  };
  for (const Case& c : cases) {
    const std::string id = show(c.type, c.stem, c.properties);
    EXPECT_EQ(control<QLineEdit>(c.field)->text(), c.shown) << c.field << " " << c.properties.dump();
    // Each case has a single property, so begin() is the one under test. The fraction must stay in
    // the bag although the field shows a whole number.
    EXPECT_EQ(bag(id)[c.properties.begin().key()], c.properties.begin().value()) << "nothing written";
  }
  // The width has no rounding case above, since it belongs to the object and not to the bag. It is
  // therefore typed in first and read back after a change of selection.
  const std::string id = show("shape", "shape-properties");
  paste("width", "40.5");
  paste("scale", "50");
  stem = "shape-properties";
  // Moves the selection away so that the form is filled again from the object. Without this the
  // field would still show "40.5" as typed. No control of the line is used, so the stem can stay
  // on the shape.
  select(add("line"));
  stem = "shape-properties";
  select(id);
  // 40.5 has to show 41; rounding halves to even would give 40. The size makes the round trip from
  // "50" through a scale of 0.5 back to "50".
  EXPECT_EQ(control<QLineEdit>("width")->text(), "41") << "geometry rounds halves away from zero";
  EXPECT_EQ(control<QLineEdit>("scale")->text(), "50");
}

// A text stored where a number row reads shows as that text, is not rewritten by showing the form,
// and gives way to a number once the user edits the field.
TEST_F(DisplayFormsTest, TextStoredInANumberFieldShowsAsItStandsUntilEdited) {
  struct Case {
    const char* type;
    const char* stem;
    const char* key;
    const char* field;
    const char* stored;
    Json typed;
  };
  // The stored values are strings. " 18 " keeps its spaces on show, although the same text typed
  // into the field would be read as 18. The empty string shows as an empty field and not as the
  // border width's default.
  const Case cases[] = {
      {"static-text", "static-text-properties", "fontSize", "font-size", "big", Json(20)},
      {"static-text", "static-text-properties", "fontSize", "font-size", " 18 ", Json(20)},
      {"shape", "shape-properties", "shapeFillOpacity", "fill-opacity", "half", Json(20)},
      {"shape", "shape-properties", "shapeBorderWidth", "border-width", "", Json(20)},
      {"line", "line-properties", "lineOpacity", "opacity", "75%", Json(20)},
  };
  for (const Case& c : cases) {
    // The nested braces make a JSON object with one key, because nlohmann reads a list of pairs
    // that start with a string as an object.
    const std::string id = show(c.type, c.stem, Json{{c.key, c.stored}});
    EXPECT_EQ(control<QLineEdit>(c.field)->text().toStdString(), c.stored) << c.key;
    EXPECT_EQ(bag(id)[c.key], c.stored) << c.key << ": nothing written on showing";
    paste(c.field, "20");
    // Compared with a JSON number, so the edit must change the type as well: the string "20" would
    // not be equal.
    EXPECT_EQ(bag(id)[c.key], c.typed) << c.key;
  }
}

TEST_F(DisplayFormsTest, HexColourTextsAreStoredAsTypedAndMoveTheSwatchOnlyWhenTheyRead) {
  const std::string id = show("shape", "shape-properties");
  EXPECT_EQ(control<QLineEdit>("fill-color")->text(), "#3a7bd5");
  EXPECT_EQ(control<QLineEdit>("fill-color")->placeholderText(), "#3a7bd5");
  EXPECT_EQ(control<QLineEdit>("border-color")->placeholderText(), "#1c3f66");
  EXPECT_EQ(swatchColour("fill-color-swatch"), QColor("#3a7bd5"));
  struct Case {
    const char* typed;
    const char* swatch;
  };
  // A row whose text does not read repeats the colour of the row before. Six hex digits read, with
  // or without one leading #, in either case and with outer spaces. The short form "#abc" does
  // not, or the swatch would turn #aabbcc. Eight digits, a double #, an R,G,B text and an empty
  // text leave the swatch alone too.
  const Case cases[] = {
      {"#ABCDEF", "#abcdef"},     {"#abc", "#abcdef"},
      {"123456", "#123456"},      {"#3a7bd5ff", "#123456"},
      {"  #204060  ", "#204060"}, {"##3a7bd5", "#204060"},
      {"58,123,213", "#204060"},  {"", "#204060"},
  };
  for (const Case& c : cases) {
    paste("fill-color", c.typed);
    EXPECT_EQ(bag(id)["shapeFillColor"], c.typed) << "stored as typed";
    // Looking at the swatch opens the picker and cancels it, so the check itself must not change
    // the stored text that the next row starts from.
    EXPECT_EQ(swatchColour("fill-color-swatch"), QColor(c.swatch)) << "'" << c.typed << "'";
  }
  // Typed in upper case and without the #; what is stored has both the # and lower-case digits.
  pick("border-color-swatch", "3A7BD5");
  EXPECT_EQ(bag(id)["shapeBorderColor"], "#3a7bd5") << "the picker writes lower-case hex";
  EXPECT_EQ(control<QLineEdit>("border-color")->text(), "#3a7bd5");
  // Still the empty text of the last row: picking a border colour must not touch the fill colour.
  EXPECT_EQ(bag(id)["shapeFillColor"], "");
}

TEST_F(DisplayFormsTest, AStoredColourThatDoesNotReadShowsItsTextAndTheDefaultSwatch) {
  // One stored colour is text that is no colour, the other is not even a string. Each swatch falls
  // back to the default of its own row, which is why the two expected colours differ.
  const std::string shape =
      show("shape", "shape-properties", {{"shapeFillColor", "oops"}, {"shapeBorderColor", 5}});
  EXPECT_EQ(control<QLineEdit>("fill-color")->text(), "oops");
  EXPECT_EQ(swatchColour("fill-color-swatch"), QColor("#3a7bd5"));
  EXPECT_EQ(control<QLineEdit>("border-color")->text(), "5") << "a number shows in its text form";
  EXPECT_EQ(swatchColour("border-color-swatch"), QColor("#1c3f66"));
  EXPECT_EQ(bag(shape)["shapeBorderColor"], 5) << "rewritten only when edited";
  const std::string line = show("line", "line-properties");
  EXPECT_EQ(control<QLineEdit>("color")->text(), "#3a7bd5");
  paste("color", "red");
  EXPECT_EQ(bag(line)["lineColor"], "red");
  // Colour names do not count as readable here, although QColor itself knows "red". The swatch
  // keeps the default it had.
  EXPECT_EQ(swatchColour("color-swatch"), QColor("#3a7bd5"));
}

TEST_F(DisplayFormsTest, TheTextColourIsStoredAsTypedAndThePickerWritesRgbWithoutSpaces) {
  const std::string id = show("static-text", "static-text-properties", {{"textColor", "0,0,255"}});
  struct Case {
    const char* typed;
    QColor swatch;
  };
  // The object starts with blue stored, so the incomplete "255,0" has to leave the swatch blue.
  // After red is set, "256,0,0" with a part above 255 and "a,b,c" both keep it red. Spaces around
  // the parts are accepted, and the text is stored with them.
  const Case cases[] = {{"255,0", QColor(0, 0, 255)},
                        {"255,0,0", QColor(255, 0, 0)},
                        {"256,0,0", QColor(255, 0, 0)},
                        {"a,b,c", QColor(255, 0, 0)},
                        {" 0 , 128 , 0 ", QColor(0, 128, 0)}};
  for (const Case& c : cases) {
    paste("text-color", c.typed);
    EXPECT_EQ(bag(id)["textColor"], c.typed);
    EXPECT_EQ(swatchColour("text-color-swatch"), c.swatch) << c.typed;
  }
  // Hex 0A, 14 and 1E are 10, 20 and 30. This row stores decimal parts joined by commas, unlike
  // the shape and line colours, which the picker writes as hex.
  pick("text-color-swatch", "0A141E");
  EXPECT_EQ(bag(id)["textColor"], "10,20,30");
  EXPECT_EQ(control<QLineEdit>("text-color")->text(), "10,20,30");
}

TEST_F(DisplayFormsTest, EachEditWritesItsKeyInTheObject) {
  const std::string text = show("static-text", "static-text-properties");
  paste("label", "Hello hall");
  // The label is written to the object's own field, while the alignment and font below go into the
  // bag.
  EXPECT_EQ(object(text).label, "Hello hall");
  choose("alignment", "Right");
  EXPECT_EQ(bag(text)["valueTextAlignment"], "Right");
  choose("font-family", "Georgia Bold");
  EXPECT_EQ(bag(text)["fontFamily"], "Georgia Bold");
  QTest::mouseClick(control<views::ToggleSwitch>("require-pin"), Qt::LeftButton);
  settle();
  EXPECT_EQ(bag(text)["pinProtection"], true);

  const std::string weather = show("weather", "weather-properties");
  EXPECT_TRUE(control<views::ToggleSwitch>("show-details")->isChecked());
  // The details start switched on for a new weather object, so a single click has to store false.
  // The label toggle below works the same way.
  QTest::mouseClick(control<views::ToggleSwitch>("show-details"), Qt::LeftButton);
  settle();
  EXPECT_EQ(bag(weather)["weatherShowDetails"], false);
  EXPECT_FALSE(control<views::ToggleSwitch>("show-details")->isChecked());
  QTest::mouseClick(control<views::ToggleSwitch>("show-label"), Qt::LeftButton);
  settle();
  EXPECT_EQ(bag(weather)["showLabel"], false);
  choose("unit", "Fahrenheit (°F)");
  EXPECT_EQ(bag(weather)["weatherUnit"], "fahrenheit");

  const std::string line = show("line", "line-properties");
  EXPECT_EQ(form->findChild<QLabel*>(QString(), Qt::FindChildrenRecursively) != nullptr, true);
  paste("height", "4");
  EXPECT_EQ(object(line).objectHeight, 4);
}

TEST_F(DisplayFormsTest, TheAddressIsStoredAsTypedOnEveryKeystrokeAndClearingKeepsTheKey) {
  const std::string id = show("web-browser", "web-browser-properties");
  EXPECT_EQ(control<QLineEdit>("url")->text(), "");
  EXPECT_FALSE(control<QLineEdit>("url")->placeholderText().isEmpty());
  // Shown because this test types with real key events into a focused field instead of using
  // paste.
  pane->show();
  QLineEdit* url = control<QLineEdit>("url");
  url->setFocus();
  std::string typed;
  // The text starts with a space, contains another and is no valid web address. It is compared
  // after every key, so trimming, checking or waiting for the end of the input would fail at once.
  for (const char c : std::string(" ftp://x y")) {
    QTest::keyClick(url, c);
    settle();
    typed += c;
    EXPECT_EQ(bag(id)["browserUrl"], typed);
  }
  url->selectAll();
  QTest::keyClick(url, Qt::Key_Delete);
  settle();
  // Asserted before the value is read, so a key that was removed is told apart from a key that
  // holds an empty text.
  ASSERT_TRUE(bag(id).contains("browserUrl"));
  EXPECT_EQ(bag(id)["browserUrl"], "");
}

TEST_F(DisplayFormsTest, AFormKeepsFocusCursorAndTextAcrossRedrawsAndAnotherObjectGetsAFreshForm) {
  const std::string id = show("static-text", "static-text-properties");
  const std::string other = add("static-text");
  stem = "static-text-properties";
  // Brings the selection back to the first object, now that a second one exists to switch to
  // later.
  select(id);
  pane->show();
  // hasFocus() is true only in the active window, so the focus checks below depend on this.
  QApplication::setActiveWindow(pane.get());
  QLineEdit* width = control<QLineEdit>("width");
  width->setFocus();
  width->selectAll();
  // Each key is an edit of its own. "1" and "12" read as numbers and are stored; "12a" does not
  // and is ignored. That leaves a width of 12 in the object while the field shows "12a". A redraw
  // that copied the object into the field would lose the letter and move the cursor.
  QTest::keyClicks(width, "12a");
  settle();
  // Compares pointers: a rebuilt form with the same contents would be a different object, and the
  // focus would be gone with the old one.
  EXPECT_EQ(pane->currentForm(), form) << "the same form";
  EXPECT_EQ(control<QLineEdit>("width"), width);
  EXPECT_EQ(width->text(), "12a");
  EXPECT_EQ(width->cursorPosition(), 3);
  EXPECT_TRUE(width->hasFocus());
  EXPECT_EQ(object(id).objectWidth, 12);
  QLineEdit* label = control<QLineEdit>("label");
  label->setFocus();
  // Moves the cursor to the end without selecting, so the two characters are added to the label
  // and do not replace it.
  label->end(false);
  QTest::keyClicks(label, "!!");
  settle();
  EXPECT_EQ(object(id).label, "Static Text!!");
  EXPECT_TRUE(label->hasFocus());
  select(other);
  EXPECT_NE(form->objectName(), QString::fromStdString("static-text-properties-" + id));
  EXPECT_EQ(control<QLineEdit>("label")->text(), "Static Text");
  select(id);
  // The field shows 12 and not "12a", since the unreadable text was never stored in the object.
  EXPECT_EQ(control<QLineEdit>("width")->text(), "12") << "read anew from the object";
}

TEST_F(DisplayFormsTest, APressShowsTheFieldsHelpBeforeTheControlActsAndFocusTheProgramGivesShowsNone) {
  show("static-text", "static-text-properties");
  // The result is dereferenced unchecked, so each key used here must have an entry in the static
  // text's help map.
  const auto entry = [](std::string_view key) { return qs(*fieldHelp(staticTextFieldHelp(), key)); };
  struct Case {
    const char* field;
    const char* title;
    QString text;
  };
  // The swatch and the text field of a colour report the same title and text, because they belong
  // to one row.
  const Case cases[] = {
      {"label", "Label", entry("label")},
      {"font-size", "Font Size", entry("fontSize")},
      {"text-color", "Text Color (R,G,B)", entry("textColor")},
      {"text-color-swatch", "Text Color (R,G,B)", entry("textColor")},
      {"alignment", "Text Alignment", entry("valueTextAlignment")},
      {"restrict-users", "User access", entry("restrictedUserIds")},
      {"scale", "Size %", entry("scale")},
  };
  for (const Case& c : cases) EXPECT_EQ(touch(c.field), (ReportedHelp{c.title, c.text})) << c.field;

  // The toggle flips on its release: the help is there before.
  helps.clear();
  auto* pin = control<views::ToggleSwitch>("require-pin");
  // Starts at a number the list cannot reach here, so a toggled signal that never comes is not
  // mistaken for the expected count of one.
  std::size_t helpsWhenToggled = 99;
  // Records how many helps had arrived at the moment of the flip. Checking after the click would
  // not show which came first. The lambda refers to locals of the test, which is fine as the click
  // delivers its events before it returns.
  QObject::connect(pin, &views::ToggleSwitch::toggled, pin, [&] { helpsWhenToggled = helps.size(); });
  QTest::mouseClick(pin, Qt::LeftButton);
  EXPECT_EQ(helpsWhenToggled, 1u);
  EXPECT_EQ(helps.front().title, "Require PIN");

  pane->show();
  QApplication::setActiveWindow(pane.get());
  helps.clear();
  // Gives the focus from code and without a press. Help is tied to the user's touch, so selecting
  // an object or restoring focus must not replace the text on display.
  control<QLineEdit>("label")->setFocus(Qt::OtherFocusReason);
  settle();
  EXPECT_TRUE(control<QLineEdit>("label")->hasFocus());
  EXPECT_TRUE(helps.empty()) << "focus the program gives shows no help";
}

TEST_F(DisplayFormsTest, HelpTitlesFollowTheCaptionsOrTheRowsOwnTitle) {
  // Each show also switches the stem, so the touches that follow it go to that form, and each form
  // is checked against its own help map.
  show("line", "line-properties");
  const auto entry = [](std::string_view key) { return qs(*fieldHelp(lineFieldHelp(), key)); };
  // The line renames the shared size rows, and the reported title has to follow its caption. The
  // text still comes from the common key objectWidth.
  EXPECT_EQ(touch("width"), (ReportedHelp{"Width (Length)", entry("objectWidth")}));
  EXPECT_EQ(touch("height"), (ReportedHelp{"Height (Thickness)", entry("objectHeight")}));
  EXPECT_EQ(touch("color"), (ReportedHelp{"Color", entry("lineColor")}));
  EXPECT_EQ(touch("opacity"), (ReportedHelp{"Opacity", entry("lineOpacity")}));
  show("shape", "shape-properties");
  EXPECT_EQ(touch("fill-color"),
            (ReportedHelp{"Fill Color", qs(*fieldHelp(shapeFieldHelp(), "shapeFillColor"))}));
  EXPECT_EQ(touch("fill-opacity"),
            (ReportedHelp{"Fill Opacity", qs(*fieldHelp(shapeFieldHelp(), "shapeFillOpacity"))}));
  show("weather", "weather-properties");
  EXPECT_EQ(touch("unit"),
            (ReportedHelp{"Temperature Unit", qs(*fieldHelp(weatherFieldHelp(), "weatherUnit"))}));
  show("web-browser", "web-browser-properties");
  EXPECT_EQ(touch("url"), (ReportedHelp{"URL", qs(*fieldHelp(webBrowserFieldHelp(), "browserUrl"))}));
}

namespace {

// A form on the frame whose help map has the label only.
class LabelOnlyHelpForm : public forms::ObjectFormFrame {
 public:
  // The frame receives a pointer to the help map. help() is static, so it can be called before the
  // base class is built, and its map outlives any form. The table is shown in the constructor's
  // body, once the base is ready, with the label row put in front of the geometry rows.
  LabelOnlyHelpForm(const SmartObject& object, forms::HelpCallback onHelp)
      : forms::ObjectFormFrame({"probe-properties", "Probe", &help(), "The general text."}, object, {},
                               std::move(onHelp)) {
    forms::ObjectFormTable rows = views::devices::objectGeometryRows();
    rows.insert(rows.begin(), views::devices::objectLabelRow());
    showTable(rows);
  }
  // A single entry on purpose: the geometry rows then have no text of their own and must use the
  // general one.
  static const FieldHelpMap& help() {
    static const FieldHelpMap map = {{"label", "The label's own text."}};
    return map;
  }
};

}  // namespace

TEST(ObjectFrame, ATitleWithoutAnEntryShowsTheGeneralTextUnderThatTitle) {
  SmartObject object;
  object.id = "probe-1";
  // Declared before the probe so that it outlives the form, whose callback keeps a reference to
  // it.
  std::vector<forms::ReportedHelp> helps;
  LabelOnlyHelpForm probe(object, [&](const forms::ReportedHelp& h) { helps.push_back(h); });
  // A press without a release is enough, as help is reported on the press. The second press hits a
  // geometry row that the map does not cover: the title stays the row's own and just the text is
  // replaced.
  QTest::mousePress(probe.findChild<QLineEdit*>("probe-properties-label"), Qt::LeftButton);
  QTest::mousePress(probe.findChild<QLineEdit*>("probe-properties-position-y"), Qt::LeftButton);
  ASSERT_EQ(helps.size(), 2u);
  EXPECT_EQ(helps[0], (forms::ReportedHelp{"Label", "The label's own text."}));
  EXPECT_EQ(helps[1], (forms::ReportedHelp{"Position Y", "The general text."}));
}

TEST(ObjectFrame, TheParameterTableHasEveryObjectFormsRow) {
  using views::devices::objectFrameOf;
  // Pins the number of rows, so a new object type has to be counted here. The checks after it
  // sample values in which the types differ, such as a largest font size of 96 for the action
  // button and 72 for the clock.
  EXPECT_EQ(views::devices::objectFrameTable().size(), 17u);
  EXPECT_EQ(objectFrameOf("action-button").fontSizeMax, 96);
  EXPECT_EQ(objectFrameOf("action-button").order, views::devices::TextStyleOrder::SizeFamilyColour);
  EXPECT_EQ(objectFrameOf("clock").fontSizeMax, 72);
  EXPECT_EQ(objectFrameOf("analog-value").fontSize, 24);
  EXPECT_EQ(objectFrameOf("system-text").fontSizeShown, forms::WholeShown::Rounded);
  // This setting is behind the static text showing a stored 14.9 as 14; system text rounds instead
  // and would show 15.
  EXPECT_EQ(objectFrameOf("static-text").fontSizeShown, forms::WholeShown::WholePart);
  EXPECT_TRUE(objectFrameOf("static-text").requirePin);
  EXPECT_FALSE(objectFrameOf("gate-object").userAccess);
  EXPECT_FALSE(objectFrameOf("shape").textStyle);
  EXPECT_TRUE(objectFrameOf("graph").userAccess);
}

// A project whose new display objects were only shown in their forms is saved byte for byte as it was;
// an edit in each is in the saved file.
TEST(DisplayFormsSaved, OnlyShowingChangesNothingAndEachEditIsSaved) {
  // Declared first so that it is destroyed last, after the pane and the state that use the file
  // inside it.
  orbisane::testing::TempHome home;
  const auto file = home.path() / "villa.json";
  document::EditorShellPageState saving{true};
  saving.openProjectMap(orbisane::testing::deviceFormProjectMap(), file);
  std::vector<std::string> ids;
  // The ids follow the order of displayForms(), which the edits below rely on when they name an
  // object by index.
  for (const FormOf& f : displayForms()) {
    saving.addObject(f.type, QPointF(480, 320));
    ids.push_back(saving.selectedObject()->id);
  }
  // The baseline is read after all the adds. The check that it is not empty keeps two failed reads
  // from passing as equal files.
  const std::string before = orbisane::testing::readBytes(file);
  ASSERT_FALSE(before.empty());
  views::inspector::PropertiesPane pane{saving, {}};
  // Queued events run before the form is returned, so a write delayed by the form would be seen by
  // the comparison below. Each call looks the form up again, as another selection can replace it.
  const auto show = [&](const std::string& id) {
    pane.showSelection({QString::fromStdString("function:" + id), std::nullopt, std::nullopt});
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    return pane.currentForm();
  };
  for (const std::string& id : ids) ASSERT_NE(show(id), nullptr) << id;
  // The flag and the file are checked separately: a change could mark the project as dirty without
  // having reached the disk yet, or reach the disk and leave the flag clear.
  EXPECT_FALSE(saving.isDirty);
  EXPECT_EQ(orbisane::testing::readBytes(file), before);

  struct Edit {
    std::size_t object;
    const char* field;
    const char* typed;
    const char* key;
    Json saved;
  };
  // The last member is the value expected in the file, with its type: the text "30" has to be
  // saved as the number 30, while "1,2,3" stays a string and "#ABCDEF" keeps its capitals. Index 0
  // is the static text, 2 the web browser, 3 the shape and 4 the line.
  const Edit edits[] = {
      {0, "static-text-properties-font-size", "30", "fontSize", 30},
      {0, "static-text-properties-text-color", "1,2,3", "textColor", "1,2,3"},
      {2, "web-browser-properties-url", "https://example.org", "browserUrl", "https://example.org"},
      {3, "shape-properties-fill-color", "#ABCDEF", "shapeFillColor", "#ABCDEF"},
      {3, "shape-properties-border-width", "3", "shapeBorderWidth", 3},
      {4, "line-properties-opacity", "55", "lineOpacity", 55},
      {4, "line-properties-label", "Divider", "label", "Divider"},
  };
  for (const Edit& e : edits) {
    QWidget* form = show(ids[e.object]);
    auto* field = form->findChild<QLineEdit*>(e.field);
    ASSERT_NE(field, nullptr) << e.field;
    field->setText(e.typed);
  }
  // Done before loading, so the comparison reads the finished file and not the objects still in
  // memory.
  saving.tearDown();
  const Json saved = ProjectFileService::load(file);
  for (const Edit& e : edits) {
    // Null until an object with the id is found. value() throws on null, so an object missing from
    // the file fails the test; a missing key gives null, which equals none of the expected values.
    Json savedObject;
    for (const Json& o : saved.at("objects")) {
      if (o.value("id", "") == ids[e.object]) savedObject = o;
    }
    EXPECT_EQ(savedObject.value(e.key, Json()), e.saved) << e.field;
  }
}

}  // namespace display_object_forms_test
