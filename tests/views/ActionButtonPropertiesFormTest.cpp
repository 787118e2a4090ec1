// The action button form in the real properties pane: its controls by name, the command row with the
// system command picker, the image row, the text style and what the object and the saved file hold.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "models/ClipartCatalogue.h"
#include "models/CustomClipartLibrary.h"
#include "support/FixtureText.h"
#include "views/DeviceFormPane.h"
#include "views/DeviceFormPaneFixture.h"
#include "views/ProjectManagerTestSupport.h"
#include "views/clipart/ClipartGalleryDialog.h"
#include "views/commands/CommandCatalogueList.h"

namespace action_button_properties_form_test {

using namespace orbisane;
using orbisane::testing::onNextDialog;

namespace {

// These are name suffixes; the inherited lookups combine them with the stem set in SetUp. The
// first test expects the whole list to be shown, and clear-command and remove-image are hidden
// when no command or no image is stored, so that test has to store both.
const std::vector<std::string> kControls = {
    "label",          "command-summary", "edit-command", "clear-command", "type",       "image",
    "remove-image",   "font-size",       "font-family",  "text-color",    "extra-text", "require-pin",
    "restrict-users", "width",           "height",       "position-x",    "position-y", "scale",
};

// The canvas project with the engines of the picker's fixtures and two gateway users (one without a
// username, one without a display name).
Json pickerProjectMap(Json project) {
  // The fixture's top-level keys are copied over the project's, so a key present in both takes the
  // fixture's value. The gateway is assigned afterwards as a whole, which leaves exactly these
  // three users whatever was there before.
  const Json engines = Json::parse(orbisane::testing::fixtureText("command-picker-engines.json"));
  for (const auto& [key, value] : engines.items()) project[key] = value;
  project["gateway"] =
      Json{{"users", Json::array({Json{{"id", "u1"}, {"username", ""}, {"displayName", "Nobody"}},
                                  Json{{"id", "u2"}, {"username", "bob"}, {"displayName", ""}},
                                  Json{{"id", "u3"}, {"username", "ann"}, {"displayName", "Ann"}}})}};
  return project;
}

// Runs the form against a project in memory. A test calls show() to add an object and select it,
// works the controls by suffix, and reads the stored properties back with bag() under the id that
// show() returned.
class ActionButtonFormTest : public orbisane::testing::DeviceFormPaneTest {
 protected:
  void SetUp() override {
    CustomClipartLibrary::replace(nullptr);
    open(pickerProjectMap(orbisane::testing::canvasProjectMap()));
    // Lookups such as control("type") pass only the last part of a control's name, so the stem has
    // to be in place before the first of them. Both object types use this same stem,
    // generic-command included.
    stem = "action-button-properties";
  }
  std::string show(const Json& properties, const std::string& type = "action-button") {
    const std::string id = add(type, properties);
    select(id);
    return id;
  }
  // Reads the tooltip and not the label's text, so the comparisons do not depend on how the label
  // itself draws a long command name.
  QString summary() const { return control<QLabel>("command-summary")->toolTip(); }
  void press(const std::string& suffix) {
    QTest::mouseClick(control<QAbstractButton>(suffix), Qt::LeftButton);
    settle();
  }
  // Opens the picker with Edit, runs the steps in it and closes it with OK.
  void inPicker(std::function<void(QDialog&)> steps) {
    // The handler is registered before the click because the picker is already answered by the
    // time press() returns. The flag is captured by reference and checked at the end: if no picker
    // came up, the steps and the expectations inside them would be skipped without a sound.
    bool opened = false;
    onNextDialog("command-picker", [&opened, steps](QDialog& picker) {
      opened = true;
      // Gives the picker a round of events before the steps touch it, since it does part of its
      // work after its first frame.
      QApplication::processEvents();
      steps(picker);
      // Runs even when an ASSERT in the steps fails, because such a failure returns only from the
      // function or lambda it stands in. The dialog is therefore still closed and the test can go
      // on.
      QTest::mouseClick(picker.findChild<QPushButton*>("command-picker-done"), Qt::LeftButton);
    });
    press("edit-command");
    EXPECT_TRUE(opened);
  }
  // Static, so that the captureless lambdas handed to inPicker can call it. ASSERT_NE needs a
  // function returning void; when the row is missing it leaves here before the click would use a
  // null pointer.
  static void pressRow(QDialog& picker, const std::string& commandId) {
    QAbstractButton* row =
        picker.findChild<QAbstractButton*>(QString::fromStdString("command-picker-option-" + commandId));
    ASSERT_NE(row, nullptr) << commandId;
    QTest::mouseClick(row, Qt::LeftButton);
  }
};

}  // namespace

// The second round adds another object to the same pane, so the form's name and the pane's key
// must both move on to the new id. No category is stored beside the command, and the clean state
// at the end shows that displaying the form does not fill it in.
TEST_F(ActionButtonFormTest, BothTypesShowTheFormWithItsControlsInOrder) {
  for (const char* type : {"action-button", "generic-command"}) {
    SCOPED_TRACE(type);
    const std::string id =
        show({{"customImageLabel", "Lamp"}, {"systemCommandId", "change-ui-page-all"}}, type);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName().toStdString(), "action-button-properties-" + id);
    EXPECT_EQ(pane->currentFormKey(), "action-button-properties-" + id);
    EXPECT_EQ(shownOf(kControls), kControls);
    EXPECT_EQ(form->findChild<QLabel*>("action-button-properties-title")->text(), "Action Button Properties");
    EXPECT_FALSE(state.isDirty);
  }
}

// Starts from a null command and picks one that takes two parameters. The pick stores both
// parameter keys with empty strings, so the map is complete before anything is typed.
TEST_F(ActionButtonFormTest, PickingACommandWritesIdCategoryAndParametersAtOnce) {
  const std::string id = show({{"systemCommandId", nullptr}});
  EXPECT_EQ(summary(), "No command selected");
  EXPECT_FALSE(shown("clear-command"));
  inPicker([](QDialog& picker) {
    EXPECT_EQ(picker.findChild<QLabel*>("command-picker-title")->text(), "Command");
    pressRow(picker, "knx-send-bit-dpt-1");
  });
  EXPECT_EQ(bag(id)["systemCommandId"], "knx-send-bit-dpt-1");
  EXPECT_EQ(bag(id)["systemCommandCategory"], "knx");
  EXPECT_EQ(bag(id)["commandParameters"].dump(), R"({"groupAddress":"","value":""})");
  EXPECT_EQ(summary(), "Write KNX Bit (DPT 1)");
  EXPECT_TRUE(shown("clear-command"));

  // The picker opens on the stored command and reports each edit.
  inPicker([](QDialog& picker) {
    auto* list = picker.findChild<views::commands::CommandCatalogueList*>("command-picker-list");
    EXPECT_EQ(list->selected(), std::optional<std::string>("knx-send-bit-dpt-1"));
    QLineEdit* value = picker.findChild<QLineEdit*>("command-picker-param-value");
    QTest::keyClicks(value, "1");
  });
  // Comparing the dumped text also pins the value's kind: the typed 1 is stored as the string "1",
  // not as a number. The untouched groupAddress has to survive the edit as an empty string.
  EXPECT_EQ(bag(id)["commandParameters"].dump(), R"({"groupAddress":"","value":"1"})");
}

TEST_F(ActionButtonFormTest, PageNavigationWithAPageGoesIntoTheObject) {
  const std::string id = show({{"systemCommandId", nullptr}});
  inPicker([](QDialog& picker) {
    pressRow(picker, "change-ui-page-all");
    auto* page = picker.findChild<QComboBox*>("command-picker-page");
    const int blinds = page->findText("Blinds");
    page->setCurrentIndex(blinds);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the user, so
    // the signal is sent by hand to stand for that choice.
    emit page->activated(blinds);
  });
  EXPECT_EQ(summary(), "Open Panel/Page on Every Client");
  EXPECT_EQ(bag(id)["systemCommandId"], "change-ui-page-all");
  EXPECT_EQ(bag(id)["systemCommandCategory"], "ui");
  // Only the page was chosen here; the panel and closePopup come from the picker. The keys are not
  // in alphabetical order, so Json keeps the order of insertion and this text comparison also
  // fixes the order in which they are written.
  EXPECT_EQ(bag(id)["commandParameters"].dump(),
            R"({"functionId":"panel-1","pageId":"page-2","closePopup":"0"})");
}

// Clearing treats the three values differently: the id and the category become null, while the
// parameters become an empty object. Code that reads the parameters can then still expect a map.
// The picker opened afterwards must show its state for no command.
TEST_F(ActionButtonFormTest, ClearWritesNothingForTheCommandAndAnEmptyMapInOneChange) {
  const std::string id = show({{"systemCommandId", "knx-send-bit-dpt-1"},
                               {"systemCommandCategory", "knx"},
                               {"commandParameters", {{"groupAddress", "1/1/1"}, {"value", "1"}}}});
  press("clear-command");
  EXPECT_TRUE(bag(id)["systemCommandId"].is_null());
  EXPECT_TRUE(bag(id)["systemCommandCategory"].is_null());
  EXPECT_EQ(bag(id)["commandParameters"], Json::object());
  EXPECT_EQ(summary(), "No command selected");
  EXPECT_FALSE(shown("clear-command"));
  inPicker([](QDialog& picker) {
    EXPECT_EQ(picker.findChild<QLabel*>("command-picker-title")->text(), "Command");
    EXPECT_TRUE(picker.findChild<QWidget*>("command-picker-none")->isVisibleTo(&picker));
  });
}

// The id "retired" is not in the catalogue, so the form looks as if nothing were stored. The
// picker is closed with its Done button and without a pick, and even that must leave the id, the
// category and the parameters as they were, or a project would lose data it cannot display.
TEST_F(ActionButtonFormTest, AnUnknownCommandIsShownAsNoneAndKeptUntilAPick) {
  const Json stored = {
      {"systemCommandId", "retired"}, {"systemCommandCategory", "old"}, {"commandParameters", {{"a", 1}}}};
  const std::string id = show(stored);
  EXPECT_EQ(summary(), "No command selected");
  EXPECT_FALSE(shown("clear-command"));
  inPicker([](QDialog&) {});
  for (const auto& [key, value] : stored.items()) EXPECT_EQ(bag(id)[key], value) << key;
  EXPECT_FALSE(state.isDirty);
}

// No display type is stored at first, yet the image row shows, so a missing type counts as Image.
// Switching to Text only hides the row: the label stays in the object and is back on the button
// after switching to Image again. Removing the image is what sets label and path to null.
TEST_F(ActionButtonFormTest, TheTypeHidesTheImageRowAndKeepsTheImage) {
  const std::string id =
      show({{"customImageLabel", "Lamp"}, {"customImageAssetPath", "assets/clipart/lamp.png"}});
  EXPECT_EQ(control<QPushButton>("image")->text(), "Image: Lamp");
  choose("type", "Text");
  EXPECT_EQ(bag(id)["displayType"], "Text");
  EXPECT_FALSE(shown("image"));
  EXPECT_EQ(bag(id)["customImageLabel"], "Lamp");
  choose("type", "Image");
  EXPECT_TRUE(shown("image"));
  EXPECT_EQ(control<QPushButton>("image")->text(), "Image: Lamp");
  press("remove-image");
  EXPECT_TRUE(bag(id)["customImageLabel"].is_null());
  EXPECT_TRUE(bag(id)["customImageAssetPath"].is_null());
  EXPECT_EQ(control<QPushButton>("image")->text(), "Choose Image");
  EXPECT_FALSE(shown("remove-image"));
}

// The stored label "renamed" deliberately differs from the picture's own name, so the gallery can
// mark the right card only by the path. After the pick both values come from the new picture.
TEST_F(ActionButtonFormTest, TheGalleryOpensOnTheStoredPictureAndAPickWritesLabelAndPath) {
  const std::string rain = builtInClipartForId("default:weather-rain")->assetPath();
  const std::string id = show({{"customImageLabel", "renamed"}, {"customImageAssetPath", rain}});
  // Starts empty, so the comparison below also fails when the gallery never opens.
  std::optional<std::string> marked;
  onNextDialog("clipart-gallery-dialog", [&marked](QDialog& gallery) {
    // The cast is unchecked and relies on onNextDialog having matched the dialog by its object
    // name. The id is read before the click, because the click changes the choice.
    marked = static_cast<views::ClipartGalleryDialog&>(gallery).selectedId();
    // The click on the card is the whole pick; no confirming button follows. The point is relative
    // to the card's own top left corner.
    QTest::mouseClick(gallery.findChild<QWidget*>("clipart-card-default:bulb-on"), Qt::LeftButton, {},
                      QPoint(10, 10));
  });
  press("image");
  EXPECT_EQ(marked, std::optional<std::string>("default:weather-rain"));
  EXPECT_EQ(bag(id)["customImageLabel"], "Bulb - On");
  EXPECT_EQ(bag(id)["customImageAssetPath"], builtInClipartForId("default:bulb-on")->assetPath());
  EXPECT_EQ(control<QPushButton>("image")->text(), "Image: Bulb - On");
}

// An unknown type gets an entry of its own after the two regular ones, so the box can show "Icon"
// without changing it. An empty string is shown as Image instead, but the object keeps "" because
// displaying a default is not an edit.
TEST_F(ActionButtonFormTest, AStoredTypeThatIsNoOptionShowsAsItselfAndIsWrittenOnlyOnAPick) {
  const std::string id = show({{"displayType", "Icon"}});
  EXPECT_EQ(control<QComboBox>("type")->currentText(), "Icon");
  EXPECT_EQ(entries("type"), (QStringList{"Image", "Text", "Icon"}));
  EXPECT_EQ(bag(id)["displayType"], "Icon");
  EXPECT_FALSE(state.isDirty);
  const std::string empty = show({{"displayType", ""}});
  EXPECT_EQ(control<QComboBox>("type")->currentText(), "Image");
  EXPECT_EQ(bag(empty)["displayType"], "");
  EXPECT_FALSE(state.isDirty);
}

// A stored fraction is cut, not rounded: 14.9 shows as 14, where rounding would give 15.
TEST_F(ActionButtonFormTest, FontSizeKeepsItsRangeAndTheTextStyleStandsInDisplay) {
  const std::string id = show({{"fontSize", 14.9}});
  EXPECT_EQ(control<QLineEdit>("font-size")->text(), "14");
  struct Case {
    QString typed;
    int stored;
  };
  // The rows run in order on one object. 120 is limited to 96 and 4 is raised to 8. The empty text
  // comes right after that 8 and yields 14, so clearing the field does not simply keep the
  // previous number. 30 lies within the range and is stored as it is.
  for (const Case& c : std::vector<Case>{{"120", 96}, {"4", 8}, {"", 14}, {"30", 30}}) {
    paste("font-size", c.typed);
    EXPECT_EQ(bag(id)["fontSize"], c.stored) << c.typed.toStdString();
  }
  paste("extra-text", "Hello");
  EXPECT_EQ(bag(id)["extraText"], "Hello");
  EXPECT_EQ(shownOf({"font-size", "font-family", "text-color"}),
            (std::vector<std::string>{"font-size", "font-family", "text-color"}));
}

TEST_F(ActionButtonFormTest, HelpOfTheFieldsUnderTheirCaptions) {
  show({});
  struct Case {
    const char* control;
    QString title;
    QString start;
  };
  const std::vector<Case> cases = {
      {"command-summary", "Command", "The system command this button runs"},
      {"type", "Type", "Whether this button shows a picked image"},
      {"extra-text", "Extra Text", "Text display mode caption override"},
      {"font-size", "Font Size", "The caption's font size"},
  };
  // The title must match exactly, but the help text is compared only by its beginning, so the rest
  // of a text can be reworded without touching this table.
  for (const Case& c : cases) {
    const views::inspector::ReportedHelp help = touch(c.control);
    EXPECT_EQ(help.title, c.title) << c.control;
    EXPECT_TRUE(help.text.startsWith(c.start)) << help.text.toStdString();
  }
}

// User u1 is left out because its username is empty, although it has a display name. User u2 has
// no display name, so its username fills both places, "bob (bob)". The entries follow the order of
// the project and are not sorted, which puts bob before Ann.
TEST_F(ActionButtonFormTest, ThePickerListsTheOtherObjectsAndTheUsersWithAUsername) {
  show({{"systemCommandId", "start-audio-notification-associated"},
        {"commandParameters", {{"userId", ""}, {"soundId", "alarm"}}}});
  inPicker([](QDialog& picker) {
    auto* users = picker.findChild<QComboBox*>("command-picker-param-userId");
    ASSERT_NE(users, nullptr);
    QStringList shown;
    for (int i = 0; i < users->count(); ++i) shown << users->itemText(i);
    EXPECT_EQ(shown, (QStringList{"Choose a user", "bob (bob)", "Ann (ann)"}));
    // Picking another command in the open picker changes its parameter fields, so the object box
    // is looked up after this click and the user box is not used again.
    pressRow(picker, "toggle-object-visibility-all");
    auto* objects = picker.findChild<QComboBox*>("command-picker-param-objectId");
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(objects->itemText(0), "Choose an object");
    // Index 0 holds the prompt, so 1 means this object is the first real entry.
    EXPECT_EQ(objects->findText("Lights / switch-1"), 1);
  });
}

// ---- The saved file -------------------------------------------------------------------------------

namespace {

// Works on a project that has a file: bytes() gives the raw content and saved() the stored object,
// so these tests can tell a value shown in the form from one that was written.
class SavedActionButtonTest : public orbisane::testing::SavedDeviceFormPaneTest {
 protected:
  static Json button(const char* id, const char* type, Json properties) {
    Json made = {{"id", id}, {"pageId", "page-1"}, {"type", type},       {"label", id}, {"x", 10},
                 {"y", 10},  {"objectWidth", 56},  {"objectHeight", 56}, {"scale", 1.0}};
    // The properties go on the same level as the defaults and replace a default of the same name.
    for (const auto& [key, value] : properties.items()) made[key] = value;
    return made;
  }
  Json project() {
    Json map = pickerProjectMap(orbisane::testing::canvasProjectMap());
    // Apart from b-complete's command, which is a finished page navigation, the buttons hold
    // values that a form might be tempted to tidy up: a fractional font size, a number as text,
    // parameters that are no map, parameters of other kinds than strings, and ids of things that
    // are gone. b-bare has none of the keys at all, which shows whether defaults get written.
    const std::vector<Json> buttons = {
        button("b-complete", "action-button",
               {{"systemCommandId", "change-ui-page-all"},
                {"systemCommandCategory", "ui"},
                {"commandParameters", {{"functionId", "panel-1"}, {"pageId", "page-1"}, {"closePopup", "0"}}},
                {"displayType", "Text"},
                {"fontSize", 14.9},
                {"extraText", 5}}),
        button("b-unknown", "generic-command",
               {{"systemCommandId", "retired"}, {"commandParameters", "not a map"}, {"displayType", "Icon"}}),
        button("b-bare", "action-button", Json::object()),
        button("b-kinds", "action-button",
               {{"systemCommandId", "knx-send-bit-dpt-1"},
                {"commandParameters", {{"groupAddress", 12}, {"value", true}}},
                {"textColor", "300,0"},
                {"fontFamily", "Comic"},
                {"displayType", ""}}),
        button("b-stale", "action-button",
               {{"systemCommandId", "ir-send"},
                {"commandParameters", {{"irDeviceId", "gone"}, {"irButtonId", "x"}}},
                {"customImageLabel", "Lamp"},
                {"customImageAssetPath", "data:image/png;base64,AAAA"}}),
    };
    for (const Json& b : buttons) map["objects"].push_back(b);
    return map;
  }
};

}  // namespace

TEST_F(SavedActionButtonTest, ShowingTheFormsAndOpeningThePickerLeavesTheFileByteForByte) {
  open(project());
  stem = "action-button-properties";
  // Taken after opening and before the first selection, so the comparison covers just what the
  // forms and the picker do.
  const std::string before = bytes();
  for (const char* id : {"b-complete", "b-unknown", "b-bare", "b-kinds", "b-stale"}) {
    SCOPED_TRACE(id);
    select(id);
    bool opened = false;
    onNextDialog("command-picker", [&opened](QDialog& picker) {
      opened = true;
      // The picker may complete parameters after its first frame. Two rounds of events give that
      // work the chance to run before the dialog closes, so an unwanted write would be noticed.
      QApplication::processEvents();
      QApplication::processEvents();
      QTest::mouseClick(picker.findChild<QAbstractButton*>("command-picker-close"), Qt::LeftButton);
    });
    QTest::mouseClick(control<QAbstractButton>("edit-command"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(opened);
  }
  EXPECT_FALSE(state.isDirty);
  // Reached only if the expectation above has failed. Saving at once brings the unwanted change
  // into the file, so the byte comparison fails as well and does not pass merely because the
  // autosave was still waiting.
  if (state.isDirty) state.autosaveNow();
  EXPECT_EQ(bytes(), before);
}

// The stored navigation names the panel "gone" and lacks a page and closePopup. Opening the picker
// replaces the panel with panel-1 and adds page-1 and "0". The dialog is left through its close
// button, so the completion does not depend on Done.
TEST_F(SavedActionButtonTest, AnIncompletePageNavigationIsCompletedOnceAfterThePickersFirstFrame) {
  Json map = project();
  map["objects"].push_back(button("b-nav", "action-button",
                                  {{"systemCommandId", "change-ui-page-all"},
                                   {"systemCommandCategory", "ui"},
                                   {"commandParameters", {{"functionId", "gone"}}}}));
  open(map);
  stem = "action-button-properties";
  select("b-nav");
  // Selecting the object must not complete anything yet; that is left to the picker.
  EXPECT_FALSE(state.isDirty);
  onNextDialog("command-picker", [](QDialog& picker) {
    QApplication::processEvents();
    QApplication::processEvents();
    QTest::mouseClick(picker.findChild<QAbstractButton*>("command-picker-close"), Qt::LeftButton);
  });
  QTest::mouseClick(control<QAbstractButton>("edit-command"), Qt::LeftButton);
  settle();
  EXPECT_EQ(saved("b-nav")["commandParameters"].dump(),
            R"({"functionId":"panel-1","pageId":"page-1","closePopup":"0"})");
  EXPECT_EQ(saved("b-nav")["systemCommandCategory"], "ui");
}

// b-bare starts without any command keys, so the id, the category and the parameters found in the
// file must all come from this one pick.
TEST_F(SavedActionButtonTest, APageNavigationPickedInThePickerIsInTheSavedFile) {
  open(project());
  stem = "action-button-properties";
  select("b-bare");
  onNextDialog("command-picker", [](QDialog& picker) {
    QApplication::processEvents();
    QTest::mouseClick(picker.findChild<QAbstractButton*>("command-picker-option-change-ui-page-all"),
                      Qt::LeftButton);
    auto* page = picker.findChild<QComboBox*>("command-picker-page");
    const int blinds = page->findText("Blinds");
    page->setCurrentIndex(blinds);
    emit page->activated(blinds);
    QTest::mouseClick(picker.findChild<QAbstractButton*>("command-picker-done"), Qt::LeftButton);
  });
  QTest::mouseClick(control<QAbstractButton>("edit-command"), Qt::LeftButton);
  settle();
  EXPECT_EQ(control<QLabel>("command-summary")->toolTip(), "Open Panel/Page on Every Client");
  const Json stored = saved("b-bare");
  EXPECT_EQ(stored["systemCommandId"], "change-ui-page-all");
  EXPECT_EQ(stored["systemCommandCategory"], "ui");
  EXPECT_EQ(stored["commandParameters"].dump(),
            R"({"functionId":"panel-1","pageId":"page-2","closePopup":"0"})");
}

}  // namespace action_button_properties_form_test
