/*
 * Drives the Panel Studio through its widgets, first alone and then inside the editor window. The
 * first fixture hands the screen a vector of panels and callbacks that record each report, so a
 * test sets the panels, clicks or types, and then compares the vector, the reports and the
 * screen's state. The second fixture opens a saved project in a real editor page and also reads
 * the file back, to check that changes reach the disk. Rows and overview parts are replaced when
 * their content changes, so pending deletions are run before widgets are looked up by name.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/EditorShellPage.h"
#include "models/CustomClipartLibrary.h"
#include "screens/PanelStudioScreen.h"
#include "services/ProjectFileService.h"
#include "support/PictureNamingMarkup.h"
#include "support/TempHome.h"
#include "views/ProjectManagerTestSupport.h"
#include "views/clipart/ClipartGalleryCards.h"
#include "views/clipart/ClipartGalleryDialog.h"
#include "views/controls/MessageBar.h"

namespace panel_studio_screen_test {

using namespace orbisane;
using orbisane::app::EditorShellPage;
using orbisane::screens::PanelStudioScreen;
using orbisane::screens::StudioTab;
using orbisane::testing::onNextDialog;

namespace {

// Sets only the id and the name and leaves the rest at the defaults of PanelSpec. The function
// with returns a changed copy, so its result has to be assigned back or the change is lost.
PanelSpec panel(std::string id, std::string name) {
  PanelSpec p;
  p = p.with(&PanelSpec::id, std::move(id));
  p = p.with(&PanelSpec::name, std::move(name));
  return p;
}

// A screen over a panel list of its own, with every report recorded.
class PanelStudioScreenTest : public ::testing::Test {
 protected:
  // The library is reached through a static call and so is shared by the tests of the process;
  // clearing it before and after keeps one test's clipart out of the next.
  void SetUp() override { CustomClipartLibrary::replace(nullptr); }
  void TearDown() override { CustomClipartLibrary::replace(nullptr); }

  // Builds the screen on first use, so a test can fill panels before the screen first reads them.
  // Later calls return the same screen, and a test that replaces the panels afterwards has to call
  // panelsChanged itself if the rows are to follow.
  PanelStudioScreen& screen() {
    if (!screen_) {
      // The screen works on the fixture's own vector, so its changes can be read there directly.
      // An added or edited panel is reported by id in saved, a deleted one by id in removed, and a
      // move only raises saves.
      screen_ = std::make_unique<PanelStudioScreen>(
          [this] { ++closed; }, panels, [this](const std::string& id) { saved.push_back(id); },
          [this](const std::string& id) { removed.push_back(id); }, [this] { ++saves; });
      // Stands in for the gallery: it records the label the screen passes as the current picture
      // and answers with nextPicture, which is empty at first, as when the gallery is closed
      // without a choice.
      screen_->setPicturePicker([this](QWidget*, const std::optional<std::string>& label) {
        pickerLabels.push_back(label);
        return nextPicture;
      });
      screen_->resize(1200, 800);
    }
    return *screen_;
  }

  // A missing widget is recorded as a failure and null is returned, because the ASSERT macros that
  // end a test work only in functions returning void.
  template <typename T>
  T* child(const QString& name) {
    T* widget = screen().findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }

  // Sends real key events after clearing the field, so the text arrives as a user's typing does.
  // An empty text sends no keys and leaves the field cleared.
  void type(const char* field, const QString& text) {
    QLineEdit* edit = child<QLineEdit>(field);
    edit->clear();
    QTest::keyClicks(edit, text);
  }

  void clickSubmit() { QTest::mouseClick(child<QPushButton>("panel-submit"), Qt::LeftButton); }

  // The row of the panel of that name and one of its buttons.
  QWidget* row(const std::string& name) {
    // Rows that were replaced may still wait for their deferred deletion under the same object
    // name. Running those deletions first keeps the search from returning an old row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return child<QWidget>(QString::fromStdString("panel-row-" + name));
  }
  // The buttons bear the same object names in every row, so the search has to start from the row
  // and not from the screen.
  QToolButton* rowButton(const std::string& name, const char* button) {
    QWidget* r = row(name);
    return r ? r->findChild<QToolButton*>(button) : nullptr;
  }

  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const PanelSpec& p : panels) out.push_back(p.name());
    return out;
  }

  std::vector<PanelSpec> panels;
  std::vector<std::string> saved;
  std::vector<std::string> removed;
  int saves = 0;
  int closed = 0;
  std::vector<std::optional<std::string>> pickerLabels;
  std::optional<ClipartSelection> nextPicture;

 private:
  // Declared last so that it is destroyed first: the screen uses the panels and its callbacks
  // write to the lists above, which therefore outlive it.
  std::unique_ptr<PanelStudioScreen> screen_;
};

}  // namespace

TEST_F(PanelStudioScreenTest, OpensFreshOnThePanelsTab) {
  const auto& state = screen().state();
  EXPECT_EQ(state.tab, StudioTab::panels);
  EXPECT_EQ(state.defaultResolutionProfile, "balanced");
  EXPECT_EQ(state.defaultOrientation, "landscape");
  // No editing index means that submitting adds a new panel; with an index it saves into the panel
  // at that place.
  EXPECT_EQ(state.editingIndex, std::nullopt);
  EXPECT_EQ(child<QLineEdit>("panel-field-name")->placeholderText(), "Dashboard");
  EXPECT_EQ(child<QComboBox>("panel-field-font-type")->currentText(), "Georgia Bold");
  EXPECT_EQ(child<QLineEdit>("panel-field-font-size")->text(), "16");
  EXPECT_EQ(child<QLineEdit>("panel-field-scale")->text(), "100");
  EXPECT_EQ(child<QLabel>("panel-field-picture-label")->text(), "Select picture");
  EXPECT_EQ(child<QPushButton>("panel-submit")->text(), "Add");
  // Checked with isHidden because the screen is never shown in this test, and isVisible is false
  // for every widget of an unshown window.
  EXPECT_TRUE(child<QPushButton>("panel-cancel")->isHidden());
  // The entries are collected in order, so the comparison also fixes the order of the list and not
  // only its content.
  QStringList fontTypes;
  for (int i = 0; i < child<QComboBox>("panel-field-font-type")->count(); ++i) {
    fontTypes << child<QComboBox>("panel-field-font-type")->itemText(i);
  }
  EXPECT_EQ(fontTypes, (QStringList{"Georgia Bold", "Arial Regular", "Arial Bold", "Verdana Regular"}));
  auto* empty = child<QWidget>("panel-list-empty");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->findChild<QLabel*>()->text(), "No navigation panels yet");
}

TEST_F(PanelStudioScreenTest, NumberFieldsFallBackBeforeTheyAreClamped) {
  struct Case {
    const char* fontSize;
    const char* scale;
    int expectedFontSize;
    int expectedScale;
  };
  // Text that is not a whole number gives the default, 16 or 100, and only then is the value
  // brought within 10 to 32 or 25 to 300. So 12.5 gives 16 and not 12, while -3 is a whole number
  // and is raised to 10. Spaces around a number are ignored.
  const Case cases[] = {
      {"4", "10", 10, 25},       {"99", "1000", 32, 300}, {"", "", 16, 100},
      {"12.5", "75.5", 16, 100}, {"abc", "x", 16, 100},   {" 20 ", "150", 20, 150},
      {"-3", "-40", 10, 25},     {"10", "25", 10, 25},    {"32", "300", 32, 300},
  };
  for (const Case& c : cases) {
    // The name is typed again in each pass because adding resets the form, and a blank name would
    // add nothing.
    type("panel-field-name", "Hall");
    type("panel-field-font-size", c.fontSize);
    type("panel-field-scale", c.scale);
    clickSubmit();
    ASSERT_FALSE(panels.empty());
    EXPECT_EQ(panels.back().fontSize(), c.expectedFontSize) << "font size \"" << c.fontSize << "\"";
    EXPECT_EQ(panels.back().scale(), c.expectedScale) << "scale \"" << c.scale << "\"";
  }
  // One panel and one report for each case: no input was refused and none was reported twice.
  EXPECT_EQ(panels.size(), std::size(cases));
  EXPECT_EQ(saved.size(), std::size(cases));
}

TEST_F(PanelStudioScreenTest, AnEmptyOrBlankNameAddsNothing) {
  // A name of spaces counts as empty because the name is trimmed before the check; the same
  // trimming turns the padded name below into Living Room.
  for (const char* name : {"", "   "}) {
    type("panel-field-name", name);
    clickSubmit();
  }
  EXPECT_TRUE(panels.empty());
  EXPECT_TRUE(saved.empty());
  type("panel-field-name", "  Living Room  ");
  clickSubmit();
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_EQ(panels[0].name(), "Living Room");
  // Comparing the whole list shows that the two refused attempts reported nothing and the accepted
  // one reported once.
  EXPECT_EQ(saved, std::vector<std::string>{panels[0].id()});
  // The form is reset after adding.
  EXPECT_EQ(child<QLineEdit>("panel-field-name")->text(), "");
}

TEST_F(PanelStudioScreenTest, TheFirstPanelIsDarkAndLaterOnesCopyTheFirstPanelsLook) {
  type("panel-field-name", "Main");
  clickSubmit();
  ASSERT_EQ(panels.size(), 1u);
  // With no panel to copy from, the new one gets the dark theme and no colours of its own.
  EXPECT_EQ(panels[0].theme(), "dark");
  EXPECT_EQ(panels[0].canvasColor(), std::nullopt);
  EXPECT_EQ(panels[0].headerColor(), std::nullopt);
  EXPECT_EQ(panels[0].fontColor(), std::nullopt);
  EXPECT_TRUE(panels[0].id().starts_with("panel-"));
  EXPECT_EQ(panels[0].resolutionProfile(), "balanced");
  EXPECT_EQ(panels[0].orientation(), "landscape");
  EXPECT_EQ(panels[0].pictureLabel(), std::nullopt);
  EXPECT_EQ(panels[0].fontType(), "Georgia Bold");

  // Gives the first panel a look that differs from the defaults and from the second panel, so the
  // colours found in the third one tell where they came from.
  panels[0] = panels[0].copyWith("custom", "#112233", "#445566", "#778899");
  PanelSpec second = panel("p2", "Second");
  second = second.with(&PanelSpec::theme, "white");
  second = second.with(&PanelSpec::canvasColor, "#FFFFFF");
  panels.push_back(second);  // say this one is active: the first one still gives the look

  // The two default boxes apply to panels added afterwards. They show a label while the panel
  // stores an identifier: Wide 16:9 is stored as wide-16-9 and Portrait as portrait.
  child<QComboBox>("panel-default-resolution")->setCurrentText("Wide 16:9");
  child<QComboBox>("panel-default-orientation")->setCurrentText("Portrait");
  type("panel-field-name", "Third");
  child<QComboBox>("panel-field-font-type")->setCurrentText("Verdana Regular");
  clickSubmit();
  ASSERT_EQ(panels.size(), 3u);
  const PanelSpec& third = panels[2];
  EXPECT_EQ(third.theme(), "custom");
  EXPECT_EQ(third.canvasColor(), "#112233");
  EXPECT_EQ(third.headerColor(), "#445566");
  EXPECT_EQ(third.fontColor(), "#778899");
  EXPECT_EQ(third.resolutionProfile(), "wide-16-9");
  EXPECT_EQ(third.orientation(), "portrait");
  // The font is taken from the form, not from the first panel; only the theme and the three
  // colours are copied.
  EXPECT_EQ(third.fontType(), "Verdana Regular");
  EXPECT_NE(third.id(), panels[0].id());
  EXPECT_EQ(saved.back(), third.id());
}

TEST_F(PanelStudioScreenTest, EditingKeepsWhatTheFormDoesNotShow) {
  // Resolution, orientation, theme and colours are set to recognisable values because the edit
  // form has no fields for them, so a save that built the panel from the form alone would lose
  // them.
  PanelSpec original = panel("p1", "Kitchen");
  original = original.with(&PanelSpec::resolutionProfile, "standard-4-3");
  original = original.with(&PanelSpec::orientation, "portrait");
  original = original.with(&PanelSpec::theme, "custom");
  original = original.with(&PanelSpec::canvasColor, "#101010");
  original = original.with(&PanelSpec::headerColor, "#202020");
  original = original.with(&PanelSpec::fontColor, "#303030");
  original = original.with(&PanelSpec::fontType, "Arial Bold");
  original = original.with(&PanelSpec::fontSize, 20);
  original = original.with(&PanelSpec::scale, 150);
  panels = {original, panel("p2", "Garden")};
  screen();
  QTest::mouseClick(rowButton("Kitchen", "panel-row-edit"), Qt::LeftButton);
  EXPECT_EQ(screen().state().editingIndex, 0u);
  EXPECT_EQ(child<QLineEdit>("panel-field-name")->text(), "Kitchen");
  EXPECT_EQ(child<QComboBox>("panel-field-font-type")->currentText(), "Arial Bold");
  EXPECT_EQ(child<QLineEdit>("panel-field-font-size")->text(), "20");
  EXPECT_EQ(child<QLineEdit>("panel-field-scale")->text(), "150");
  EXPECT_EQ(child<QPushButton>("panel-submit")->text(), "Save");
  EXPECT_FALSE(child<QPushButton>("panel-cancel")->isHidden());

  // These boxes hold the defaults for new panels. Changing them during an edit must leave the
  // edited panel at standard-4-3 and portrait, which the comparison with expected checks.
  child<QComboBox>("panel-default-resolution")->setCurrentText("Wide 16:9");
  child<QComboBox>("panel-default-orientation")->setCurrentText("Landscape");
  type("panel-field-name", "Big Kitchen");
  type("panel-field-font-size", "24");
  clickSubmit();
  ASSERT_EQ(panels.size(), 2u);
  // Built from the original with just the two typed changes. Comparing whole panels catches any
  // other field that the save altered, also one that is added to PanelSpec later and takes part in
  // its equality.
  PanelSpec expected = original;
  expected = expected.with(&PanelSpec::name, "Big Kitchen");
  expected = expected.with(&PanelSpec::fontSize, 24);
  EXPECT_EQ(panels[0], expected);
  EXPECT_EQ(saved, std::vector<std::string>{"p1"});
  EXPECT_EQ(screen().state().editingIndex, std::nullopt);
  EXPECT_EQ(child<QPushButton>("panel-submit")->text(), "Add");
}

// A font size or scale from a file outside the form's ranges is brought within them when the panel
// is saved from the form, as a typed one is, also when only another field was edited.
TEST_F(PanelStudioScreenTest, SavingAnEditedPanelKeepsItsNumbersWithinTheFormsRanges) {
  struct Case {
    int storedFontSize;
    int storedScale;
    int savedFontSize;
    int savedScale;
  };
  // 40 is above the largest font size and is saved as 32, and 500 as 300; 4 and 10 are raised to
  // 10 and 25; 20 and 150 are within the ranges and stay.
  const Case cases[] = {{40, 500, 32, 300}, {4, 10, 10, 25}, {20, 150, 20, 150}};
  for (const Case& c : cases) {
    PanelSpec stored = panel("p1", "Kitchen");
    stored = stored.with(&PanelSpec::fontSize, c.storedFontSize);
    stored = stored.with(&PanelSpec::scale, c.storedScale);
    panels = {stored};
    // The screen lives on through the loop while the vector is replaced behind it, so it has to be
    // told before the next edit begins.
    screen().panelsChanged();
    screen().startEdit(0);
    // Only the name is typed, so the numbers that are saved are the ones the form took over from
    // the stored panel.
    type("panel-field-name", "Hall");
    clickSubmit();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].fontSize(), c.savedFontSize) << c.storedFontSize;
    EXPECT_EQ(panels[0].scale(), c.savedScale) << c.storedScale;
  }
}

TEST_F(PanelStudioScreenTest, AFontTypeOutsideTheListIsKeptOnlyWhileItsPanelIsEdited) {
  PanelSpec odd = panel("p1", "Odd");
  odd = odd.with(&PanelSpec::fontType, "Comic Sans Bold");
  panels = {odd};
  QComboBox* fontType = child<QComboBox>("panel-field-font-type");
  screen().startEdit(0);
  EXPECT_EQ(fontType->currentText(), "Comic Sans Bold");
  // The four fixed entries and the panel's own font type, which joins the list when the edit
  // begins.
  EXPECT_EQ(fontType->count(), 5);
  // Submitted with nothing changed: the unlisted font must survive the save. The reset that
  // follows takes the extra entry out again, so that new panels cannot pick it.
  clickSubmit();
  EXPECT_EQ(panels[0].fontType(), "Comic Sans Bold");
  EXPECT_EQ(fontType->currentText(), "Georgia Bold");
  EXPECT_EQ(fontType->count(), 4);
}

TEST_F(PanelStudioScreenTest, CancelEndsTheEditWithoutChanges) {
  panels = {panel("p1", "Kitchen")};
  // A copy taken before the edit, so the comparison after cancelling covers every panel in full.
  const auto before = panels;
  screen().startEdit(0);
  type("panel-field-name", "Changed");
  QTest::mouseClick(child<QPushButton>("panel-cancel"), Qt::LeftButton);
  EXPECT_EQ(panels, before);
  EXPECT_EQ(screen().state().editingIndex, std::nullopt);
  EXPECT_EQ(child<QLineEdit>("panel-field-name")->text(), "");
  EXPECT_TRUE(saved.empty());
}

TEST_F(PanelStudioScreenTest, DeletingTheFirstPanelWhileEditingTheThirdEditsTheThird) {
  panels = {panel("p1", "One"), panel("p2", "Two"), panel("p3", "Three")};
  screen().startEdit(2);
  // Called directly, this deletes without the question that the row's button asks first.
  screen().removePanel(0);
  EXPECT_EQ(removed, std::vector<std::string>{"p1"});
  // The edit follows its panel: with index 0 gone, Three moves from index 2 to 1. An index left at
  // 2 would point past the two panels that remain.
  EXPECT_EQ(screen().state().editingIndex, 1u);
  EXPECT_EQ(child<QLineEdit>("panel-field-name")->text(), "Three");
  type("panel-field-name", "Three edited");
  clickSubmit();
  EXPECT_EQ(names(), (std::vector<std::string>{"Two", "Three edited"}));
  // The id shows that the text was saved into the panel being edited and not into a neighbour that
  // took its place.
  EXPECT_EQ(panels[1].id(), "p3");
  EXPECT_EQ(saved, std::vector<std::string>{"p3"});
}

TEST_F(PanelStudioScreenTest, DeletingTheEditedPanelResetsTheForm) {
  panels = {panel("p1", "One"), panel("p2", "Two")};
  screen().startEdit(1);
  screen().removePanel(1);
  EXPECT_EQ(screen().state().editingIndex, std::nullopt);
  EXPECT_EQ(child<QLineEdit>("panel-field-name")->text(), "");
  // The second deletion also empties the list, so ending an edit has to work with no panel left.
  screen().startEdit(0);
  screen().removePanel(0);
  EXPECT_TRUE(panels.empty());
  EXPECT_EQ(removed, (std::vector<std::string>{"p2", "p1"}));
}

TEST_F(PanelStudioScreenTest, DeletingAPanelAfterTheEditedOneKeepsTheEdit) {
  panels = {panel("p1", "One"), panel("p2", "Two"), panel("p3", "Three")};
  screen().startEdit(0);
  // The deleted panel lies behind the edited one, so the index must stay 0; lowering it on every
  // deletion would leave the list.
  screen().removePanel(2);
  EXPECT_EQ(screen().state().editingIndex, 0u);
  EXPECT_EQ(child<QLineEdit>("panel-field-name")->text(), "One");
}

TEST_F(PanelStudioScreenTest, MovingTheEditedPanelKeepsItInTheForm) {
  panels = {panel("p1", "One"), panel("p2", "Two"), panel("p3", "Three")};
  screen().startEdit(2);
  QTest::mouseClick(rowButton("Three", "panel-row-move-up"), Qt::LeftButton);
  EXPECT_EQ(names(), (std::vector<std::string>{"One", "Three", "Two"}));
  // Three moved from index 2 to 1 and the edit went with it, so the form still belongs to p3.
  EXPECT_EQ(screen().state().editingIndex, 1u);
  // A move is reported once and without an id, since it changes the order of the list and no
  // single panel.
  EXPECT_EQ(saves, 1);
  // Moving the neighbour over the edited panel moves the edit the other way.
  QTest::mouseClick(rowButton("One", "panel-row-move-down"), Qt::LeftButton);
  EXPECT_EQ(names(), (std::vector<std::string>{"Three", "One", "Two"}));
  EXPECT_EQ(screen().state().editingIndex, 0u);
  EXPECT_EQ(saves, 2);
  type("panel-field-name", "Three saved");
  clickSubmit();
  EXPECT_EQ(names(), (std::vector<std::string>{"Three saved", "One", "Two"}));
  EXPECT_EQ(panels[0].id(), "p3");
}

TEST_F(PanelStudioScreenTest, MovesOutsideTheListDoNothing) {
  panels = {panel("p1", "One"), panel("p2", "Two")};
  EXPECT_FALSE(rowButton("One", "panel-row-move-up")->isEnabled());
  EXPECT_TRUE(rowButton("One", "panel-row-move-down")->isEnabled());
  EXPECT_TRUE(rowButton("Two", "panel-row-move-up")->isEnabled());
  EXPECT_FALSE(rowButton("Two", "panel-row-move-down")->isEnabled());
  // The second argument is the step. The first call would lead to index -1, the second to index 2
  // in a list of two, and the third starts from a row that does not exist. Each must return
  // without reporting a save.
  screen().movePanel(0, -1);
  screen().movePanel(1, +1);
  screen().movePanel(5, -1);
  EXPECT_EQ(names(), (std::vector<std::string>{"One", "Two"}));
  EXPECT_EQ(saves, 0);
}

TEST_F(PanelStudioScreenTest, TheDeleteButtonAsksFirst) {
  panels = {panel("p1", "One"), panel("p2", "Two")};
  screen();
  QToolButton* remove = rowButton("Two", "panel-row-delete");
  ASSERT_NE(remove, nullptr);
  EXPECT_EQ(remove->toolTip(), "Delete panel");
  // The handler is set up before the click, because the click does not return until the dialog has
  // closed; set up afterwards it would come too late to answer.
  onNextDialog("confirm-dialog", [](QDialog& confirm) {
    EXPECT_EQ(confirm.windowTitle(), "Delete panel?");
    for (auto* button : confirm.findChildren<QPushButton*>()) {
      if (button->text() == "Cancel") button->click();
    }
  });
  QTest::mouseClick(remove, Qt::LeftButton);
  EXPECT_EQ(names(), (std::vector<std::string>{"One", "Two"}));
  // Cancelling must leave both the list and the reports untouched; a report alone would already
  // make the owner drop the panel's pages.
  EXPECT_TRUE(removed.empty());

  onNextDialog("confirm-dialog", [](QDialog& confirm) {
    for (auto* button : confirm.findChildren<QPushButton*>()) {
      if (button->text() == "Delete") button->click();
    }
  });
  // The button is looked up again instead of using the earlier pointer, so the test does not
  // depend on the rows surviving the cancelled dialog.
  QTest::mouseClick(rowButton("Two", "panel-row-delete"), Qt::LeftButton);
  EXPECT_EQ(names(), (std::vector<std::string>{"One"}));
  EXPECT_EQ(removed, std::vector<std::string>{"p2"});
}

// A project file may hold two panels under one id: the row's delete button deletes its own panel.
TEST_F(PanelStudioScreenTest, TheDeleteButtonDeletesItsOwnPanelOfTwoUnderOneId) {
  // First and Second share the id p1. A deletion that searched by id would hit First, so the
  // button has to go by its row.
  panels = {panel("p1", "First"), panel("p1", "Second"), panel("p2", "Third")};
  screen();
  onNextDialog("confirm-dialog", [](QDialog& confirm) {
    for (auto* button : confirm.findChildren<QPushButton*>()) {
      if (button->text() == "Delete") button->click();
    }
  });
  QTest::mouseClick(rowButton("Second", "panel-row-delete"), Qt::LeftButton);
  EXPECT_EQ(names(), (std::vector<std::string>{"First", "Third"}));
  // The report carries just the id, which here still belongs to a panel in the list.
  EXPECT_EQ(removed, std::vector<std::string>{"p1"});
}

TEST_F(PanelStudioScreenTest, RowsShowNameFontAndScaleWithAPicture) {
  PanelSpec plain = panel("p1", "Plain");
  PanelSpec pictured = panel("p2", "Pictured");
  pictured = pictured.with(&PanelSpec::pictureLabel, "Bulb - On");
  pictured = pictured.with(&PanelSpec::pictureAssetPath, "assets/clipart/inline-bulb-on.png");
  pictured = pictured.with(&PanelSpec::scale, 120);
  pictured = pictured.with(&PanelSpec::fontType, "Arial Regular");
  pictured = pictured.with(&PanelSpec::fontSize, 18);
  // Has a label but no asset path. Its row still gets a picture widget, so the label alone decides
  // that a picture is shown.
  PanelSpec labelOnly = panel("p3", "Label only");
  labelOnly = labelOnly.with(&PanelSpec::pictureLabel, "Gone");
  panels = {plain, pictured, labelOnly};
  screen();
  // The plain row leaves the scale out, while the pictured one ends with its 120%.
  EXPECT_EQ(row("Plain")->findChild<QLabel*>("panel-row-details")->text(), "Georgia Bold | 16px");
  EXPECT_EQ(row("Plain")->findChild<QWidget*>("panel-row-picture"), nullptr);
  EXPECT_EQ(row("Pictured")->findChild<QLabel*>("panel-row-details")->text(), "Arial Regular | 18px | 120%");
  EXPECT_NE(row("Pictured")->findChild<QWidget*>("panel-row-picture"), nullptr);
  EXPECT_NE(row("Label only")->findChild<QWidget*>("panel-row-picture"), nullptr);
  EXPECT_EQ(rowButton("Pictured", "panel-row-move-up")->toolTip(), "Move up");
  EXPECT_EQ(rowButton("Pictured", "panel-row-move-down")->toolTip(), "Move down");
  EXPECT_EQ(rowButton("Pictured", "panel-row-edit")->toolTip(), "Edit panel");
}

// A font type from a project file is shown as it is, even when it looks like a placeholder.
TEST_F(PanelStudioScreenTest, ARowShowsAFontTypeFromTheFileAsItIs) {
  PanelSpec odd = panel("p1", "Odd");
  // Filling a pattern such as %1 | %2px by chained arg calls would go wrong here: the font gives
  // Arial %1 %2 | %2px, and the size 18 then replaces the %1 inside the font name. The row must
  // keep the name untouched.
  odd = odd.with(&PanelSpec::fontType, "Arial %1 %2");
  odd = odd.with(&PanelSpec::fontSize, 18);
  panels = {odd};
  screen();
  EXPECT_EQ(row("Odd")->findChild<QLabel*>("panel-row-details")->text(), "Arial %1 %2 | 18px");
}

TEST_F(PanelStudioScreenTest, TextsFromTheProjectShowAsWrittenAndReadNoPictureTheyName) {
  // Declared before the markup that is built on its path, so the folder is removed only after the
  // markup is gone.
  const QTemporaryDir folder;
  const orbisane::testing::PictureNamingMarkup markup(folder.path().toStdString());
  PanelSpec odd = panel("p1", "Odd");
  odd = odd.with(&PanelSpec::fontType, markup.name);
  panels = {odd};
  screen().setOverview(screens::PanelStudioOverview{markup.name, 1, 0, 0, 0});
  const QLabel* details = row("Odd")->findChild<QLabel*>("panel-row-details");
  EXPECT_EQ(details->text().toStdString(), markup.name + " | 16px");
  // By default a QLabel takes text that looks like markup for rich text and would load the
  // pictures it names. Equal text alone does not rule that out, so the label is also asked whether
  // it read the picture.
  EXPECT_FALSE(orbisane::testing::PictureNamingMarkup::readBy(*details));

  QTest::mouseClick(child<QAbstractButton>("panel-studio-tab-overview"), Qt::LeftButton);
  // Opening the tab may leave earlier overview widgets waiting for deletion; they go first so that
  // the heading found is the current one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const QLabel* heading = child<QLabel>("overview-heading");
  EXPECT_EQ(heading->text().toStdString(), markup.name);
  EXPECT_FALSE(orbisane::testing::PictureNamingMarkup::readBy(*heading));
}

TEST_F(PanelStudioScreenTest, ThePictureComesFromTheGalleryAndReachesThePanelOnSubmit) {
  PanelSpec pictured = panel("p1", "Pictured");
  pictured = pictured.with(&PanelSpec::pictureLabel, "Bulb - On");
  pictured = pictured.with(&PanelSpec::pictureAssetPath, "assets/clipart/inline-bulb-on.png");
  panels = {pictured};

  // A new form opens the gallery with no current picture.
  QTest::mouseClick(child<QPushButton>("panel-field-choose-picture"), Qt::LeftButton);
  ASSERT_EQ(pickerLabels.size(), 1u);
  EXPECT_EQ(pickerLabels[0], std::nullopt);

  // Editing a panel with a built-in picture opens it with that picture's label.
  screen().startEdit(0);
  nextPicture =
      ClipartSelection{"default:garage-grey", "Default - Garage - Grey", "assets/clipart/garage-gre.png"};
  QTest::mouseClick(child<QPushButton>("panel-field-choose-picture"), Qt::LeftButton);
  ASSERT_EQ(pickerLabels.size(), 2u);
  EXPECT_EQ(pickerLabels[1], "Bulb - On");
  // The tooltip is read because it carries the full label, whatever the label itself has room for.
  EXPECT_EQ(child<QLabel>("panel-field-picture-label")->toolTip(), "Default - Garage - Grey");
  EXPECT_EQ(panels[0].pictureLabel(), "Bulb - On");  // not before the form is submitted

  // Closing the gallery without a choice changes nothing.
  nextPicture.reset();
  screen().choosePicture();
  // The choice is held in the form's state, so an empty answer from the picker must leave the
  // earlier choice there and not clear it.
  EXPECT_EQ(screen().state().formPictureLabel, "Default - Garage - Grey");

  clickSubmit();
  // Submitting carries over the label and the asset path together; one without the other would
  // name a picture that differs from the file.
  EXPECT_EQ(panels[0].pictureLabel(), "Default - Garage - Grey");
  EXPECT_EQ(panels[0].pictureAssetPath(), "assets/clipart/garage-gre.png");
}

TEST_F(PanelStudioScreenTest, ChoosingThroughTheRealGallery) {
  panels = {panel("p1", "Hall")};
  screen().setPicturePicker([](QWidget* parent, const std::optional<std::string>& label) {
    return views::ClipartGalleryDialog::pick(parent, label, {});
  });
  screen().startEdit(0);
  onNextDialog("clipart-gallery-dialog", [](QDialog& gallery) {
    EXPECT_EQ(gallery.windowTitle(), "Clipart Gallery");
    auto* card = gallery.findChild<views::ClipartCard*>("clipart-card-default:bulb-off");
    ASSERT_NE(card, nullptr);
    // One click inside the card is enough: it chooses the entry and closes the gallery, with no
    // further button to press.
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(20, 20));
  });
  QTest::mouseClick(child<QPushButton>("panel-field-choose-picture"), Qt::LeftButton);
  EXPECT_EQ(child<QLabel>("panel-field-picture-label")->toolTip(), "Bulb - Off");
  clickSubmit();
  EXPECT_EQ(panels[0].pictureLabel(), "Bulb - Off");
  EXPECT_EQ(panels[0].pictureAssetPath(), "assets/clipart/inline-bulb-off.png");
}

TEST_F(PanelStudioScreenTest, ARefilledListEndsTheEdit) {
  panels = {panel("p1", "One"), panel("p2", "Two")};
  screen().startEdit(1);
  // The shell opened another project meanwhile.
  panels = {panel("q1", "Other one"), panel("q2", "Other two")};
  type("panel-field-name", "Must not land anywhere");
  clickSubmit();
  // Neither overwritten nor extended: the stale submit must not be turned into adding a new panel
  // either.
  EXPECT_EQ(names(), (std::vector<std::string>{"Other one", "Other two"}));
  EXPECT_TRUE(saved.empty());
  EXPECT_EQ(screen().state().editingIndex, std::nullopt);

  screen().startEdit(0);
  panels.clear();
  // Here the screen is told of the change, and that alone ends the edit, without waiting for a
  // submit.
  screen().panelsChanged();
  EXPECT_EQ(screen().state().editingIndex, std::nullopt);
  EXPECT_NE(child<QWidget>("panel-list-empty"), nullptr);
}

TEST_F(PanelStudioScreenTest, OverviewAndBack) {
  panels = {panel("p1", "One"), panel("p2", "Two")};
  QTest::mouseClick(child<QAbstractButton>("panel-studio-tab-overview"), Qt::LeftButton);
  EXPECT_EQ(screen().state().tab, StudioTab::overview);
  EXPECT_TRUE(child<QAbstractButton>("panel-studio-tab-overview")->isChecked());
  EXPECT_FALSE(child<QAbstractButton>("panel-studio-tab-panels")->isChecked());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // No overview was set yet, so the heading and the hint are the ones for a missing project, while
  // the number of panels already comes from the list itself.
  EXPECT_EQ(child<QLabel>("overview-heading")->text(), "No project selected");
  // Every tile names its number overview-figure, so the search starts from the tile.
  const auto figure = [this](const char* tile) {
    return child<QWidget>(tile)->findChild<QLabel*>("overview-figure")->text();
  };
  EXPECT_EQ(figure("overview-tile-panels"), "2");
  EXPECT_EQ(figure("overview-tile-pages"), "0");
  EXPECT_EQ(figure("overview-tile-users"), "0");
  EXPECT_EQ(child<QLabel>("overview-hint")->text(), "Create or import a project to begin.");

  // The overview is set while its tab is open, and the shown figures must follow at once, without
  // switching tabs.
  screen().setOverview(screens::PanelStudioOverview{"Villa Rosa", 5, 40, 120, 3});
  // The old heading and tiles have the same names as the new ones and have to be gone before the
  // search.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(child<QLabel>("overview-heading")->text(), "Villa Rosa");
  EXPECT_EQ(figure("overview-tile-objects"), "40");
  EXPECT_EQ(figure("overview-tile-knx-addresses"), "120");

  QTest::mouseClick(child<QAbstractButton>("panel-studio-tab-panels"), Qt::LeftButton);
  EXPECT_EQ(screen().state().tab, StudioTab::panels);
  QToolButton* back = child<QToolButton>("panel-studio-screen-close");
  EXPECT_EQ(back->toolTip(), "Back to canvas");
  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_EQ(closed, 1);
}

TEST_F(PanelStudioScreenTest, WithNoPanelsTheOverviewCountsNone) {
  screen().showTab(StudioTab::overview);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(child<QWidget>("overview-tile-panels")->findChild<QLabel*>("overview-figure")->text(), "0");
}

// A name longer than the row stays on one line, cut short, so its row is as tall as any other and
// its buttons stay in view.
TEST_F(PanelStudioScreenTest, ALongNameKeepsItsRowOnOneLineAndItsButtonsInView) {
  // 300 wide letters cannot fit in a screen 1200 pixels wide, whatever the font.
  const std::string longName(300, 'W');
  panels = {panel("p1", "First"), panel("p2", longName), panel("p3", "Last")};
  // The rows get their real sizes, and isVisible can be true, only once the window is shown.
  screen().show();
  QWidget* longRow = row(longName);
  QWidget* lastRow = row("Last");
  ASSERT_NE(longRow, nullptr);
  ASSERT_NE(lastRow, nullptr);
  // Equal heights show that the long name did not wrap, equal widths that it did not stretch its
  // row.
  EXPECT_EQ(longRow->height(), lastRow->height());
  EXPECT_EQ(longRow->width(), lastRow->width());
  for (const char* name :
       {"panel-row-move-up", "panel-row-move-down", "panel-row-edit", "panel-row-delete"}) {
    QToolButton* button = rowButton(longName, name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_TRUE(button->isVisible()) << name;
    // The button's right edge, taken in the screen's coordinates, must lie within the screen's
    // width; a button pushed out by the name would end beyond it.
    EXPECT_LE(button->mapTo(&screen(), QPoint(button->width(), 0)).x(), screen().width()) << name;
    // The button sits at the same place as in a row with a short name, so the buttons line up down
    // the list.
    EXPECT_EQ(button->x(), lastRow->findChild<QToolButton*>(name)->x()) << name;
  }
}

// ---- The screen inside the editor window -------------------------------------------------------

namespace {

// Two chains linked by id, from panel to page to object: panel-hall, page-hall, o-hall and the
// same for roof. Deleting one panel must take just its own chain.
Json villa() {
  return Json{
      {"name", "Villa"},
      {"panels", Json::array({Json{{"id", "panel-hall"}, {"name", "Hall"}},
                              Json{{"id", "panel-roof"}, {"name", "Roof"}}})},
      {"pages", Json::array({Json{{"id", "page-hall"}, {"panelId", "panel-hall"}},
                             Json{{"id", "page-roof"}, {"panelId", "panel-roof"}}})},
      {"objects", Json::array({Json{{"id", "o-hall"}, {"pageId", "page-hall"}, {"type", "switch"}},
                               Json{{"id", "o-roof"}, {"pageId", "page-roof"}, {"type", "switch"}}})}};
}

// An editor window over the villa project, autosave on, with the Panel Studio open.
class PanelStudioInTheEditorTest : public ::testing::Test {
 protected:
  // The order matters: the project is saved first so that there is a file to open, it is opened
  // before the studio so that the screen starts over its panels, and the toolbar action then
  // creates the screen that the tests look up.
  void SetUp() override {
    CustomClipartLibrary::replace(nullptr);
    file = ProjectFileService::save(villa(), "Villa");
    page = std::make_unique<EditorShellPage>(std::nullopt,
                                             std::make_unique<document::EditorShellPageState>(true));
    page->resize(1280, 720);
    page->state().handleProjectOpened({"Villa", "", "", {}, file});
    page->handleToolbarAction("Panel Studio");
  }

  // Looked up on each call and not kept, because leaving the studio deletes the screen and opening
  // it again makes another one. It is null while the studio is closed.
  PanelStudioScreen* studio() { return page->findChild<PanelStudioScreen*>("panel-studio-screen"); }
  // Reads the file again on each call, so a check on it covers what was written and not what the
  // page holds in memory.
  Json saved() { return ProjectFileService::load(file); }
  std::vector<std::string> panelIds() {
    std::vector<std::string> ids;
    for (const PanelSpec& p : page->state().panels) ids.push_back(p.id());
    return ids;
  }
  void clickInStudio(const QString& name) {
    // Earlier steps may have replaced widgets; the old ones are deleted first so that the click
    // does not land on one of them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* button = studio()->findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  }
  void clickInRow(const char* panelName, const char* button) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget* row = studio()->findChild<QWidget*>(QString("panel-row-") + panelName);
    ASSERT_NE(row, nullptr) << panelName;
    QTest::mouseClick(row->findChild<QToolButton*>(button), Qt::LeftButton);
  }

  // Declared first, so it is set up before SetUp saves the project and taken down after the page,
  // which may still save, is gone.
  orbisane::testing::TempHome home;
  std::filesystem::path file;
  std::unique_ptr<EditorShellPage> page;
};

}  // namespace

TEST_F(PanelStudioInTheEditorTest, TheToolbarActionOpensTheRealScreenOverTheShellsPanels) {
  ASSERT_NE(studio(), nullptr);
  // The studio is not only created but is also the page the editor's body shows.
  EXPECT_EQ(page->findChild<QStackedWidget*>("editor-body")->currentWidget(), studio());
  EXPECT_NE(studio()->findChild<QWidget*>("panel-row-Hall"), nullptr);
  EXPECT_NE(studio()->findChild<QWidget*>("panel-row-Roof"), nullptr);
  studio()->showTab(StudioTab::overview);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(studio()->findChild<QLabel*>("overview-heading")->text(), "Villa");
  const auto figure = [this](const char* tile) {
    return studio()->findChild<QWidget*>(tile)->findChild<QLabel*>("overview-figure")->text();
  };
  // In the editor the figures come from the opened project: two panels, two pages and two objects.
  EXPECT_EQ(figure("overview-tile-panels"), "2");
  EXPECT_EQ(figure("overview-tile-pages"), "2");
  EXPECT_EQ(figure("overview-tile-objects"), "2");
}

TEST_F(PanelStudioInTheEditorTest, AddingMakesTheNewPanelActiveAndSavesAtOnce) {
  studio()->findChild<QLineEdit*>("panel-field-name")->setText("Garden");
  clickInStudio("panel-submit");
  ASSERT_EQ(page->state().panels.size(), 3u);
  const std::string added = page->state().panels.back().id();
  // The new id is generated, so it is read from the state and then expected both as the active
  // panel and in the file.
  EXPECT_EQ(page->state().activePanelId, added);
  EXPECT_EQ(page->state().activePageId, "page-hall");  // the active page is left as it was
  // Stops the test if the panel did not reach the file, before index 2 is read.
  ASSERT_EQ(saved()["panels"].size(), 3u);
  EXPECT_EQ(saved()["panels"][2]["name"], "Garden");
  EXPECT_EQ(saved()["panels"][2]["id"], added);
}

TEST_F(PanelStudioInTheEditorTest, MovingSavesTheNewOrder) {
  clickInRow("Roof", "panel-row-move-up");
  EXPECT_EQ(panelIds(), (std::vector<std::string>{"panel-roof", "panel-hall"}));
  // No save was asked for: the move alone must have written the new order to the file.
  EXPECT_EQ(saved()["panels"][0]["id"], "panel-roof");
}

TEST_F(PanelStudioInTheEditorTest, DeletingAPanelTakesItsPagesAndObjectsAndSaves) {
  // Selects an object of the panel that is about to go, so the test can see that the selection
  // does not keep the id of a deleted object.
  page->state().selection.primary = "o-hall";
  onNextDialog("confirm-dialog", [](QDialog& confirm) {
    for (auto* button : confirm.findChildren<QPushButton*>()) {
      if (button->text() == "Delete") button->click();
    }
  });
  clickInRow("Hall", "panel-row-delete");
  const document::EditorShellPageState& state = page->state();
  EXPECT_EQ(panelIds(), std::vector<std::string>{"panel-roof"});
  ASSERT_EQ(state.pages.size(), 1u);
  EXPECT_EQ(state.pages[0].id(), "page-roof");
  // page-hall went with its panel and o-hall with its page; the roof chain is untouched.
  ASSERT_EQ(state.objects.size(), 1u);
  EXPECT_EQ(state.objects[0]->id, "o-roof");
  EXPECT_EQ(state.selection.primary, std::nullopt);
  EXPECT_EQ(state.activePanelId, std::nullopt);  // the deleted panel was the active one
  EXPECT_EQ(state.activePageId, std::nullopt);
  // The file has to lose all three together, or reopening it would bring back a page without a
  // panel or an object without a page.
  EXPECT_EQ(saved()["panels"].size(), 1u);
  EXPECT_EQ(saved()["pages"].size(), 1u);
  EXPECT_EQ(saved()["objects"].size(), 1u);
}

TEST_F(PanelStudioInTheEditorTest, LeavingDropsTheUnfinishedEdit) {
  clickInRow("Roof", "panel-row-edit");
  EXPECT_EQ(studio()->state().editingIndex, 1u);
  clickInStudio("panel-studio-screen-close");
  // Leaving only schedules the screen's deletion; it has to run before the lookup can find
  // nothing.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(studio(), nullptr);
  EXPECT_EQ(page->findChild<QStackedWidget*>("editor-body")->currentWidget()->objectName(), "editing-area");

  page->handleToolbarAction("Panel Studio");
  ASSERT_NE(studio(), nullptr);
  // The reopened screen is a new one, so it starts without an edit and on the first tab, also
  // after the earlier one was left in the middle of an edit.
  EXPECT_EQ(studio()->state().editingIndex, std::nullopt);
  EXPECT_EQ(studio()->state().tab, StudioTab::panels);
}

// The edit belonged to the project that went, also when the other project is a copy of it (the
// gateway's copy, an imported file) whose panels bear the same ids in the same places.
TEST_F(PanelStudioInTheEditorTest, AnotherProjectOpenedMeanwhileEndsTheEdit) {
  const struct {
    const char* why;
    const char* firstId;
    const char* secondId;
  } cases[] = {
      {"a project with other panels", "panel-loft-1", "panel-loft-2"},
      {"a copy with the same panel ids", "panel-hall", "panel-roof"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Each pass starts from Villa again, because the pass before it left the other project open
    // and its list has no Roof row.
    page->state().handleProjectOpened({"Villa", "", "", {}, file});
    clickInRow("Roof", "panel-row-edit");
    // Starts as a copy of Villa, so in the second case only the names differ: ids and places
    // match, and comparing ids could not tell that the edited panel is gone.
    Json other = villa();
    other["name"] = "Loft";
    other["panels"] = Json::array(
        {Json{{"id", c.firstId}, {"name", "Loft one"}}, Json{{"id", c.secondId}, {"name", "Loft two"}}});
    const auto loft = ProjectFileService::save(other, "Loft");
    page->state().handleProjectOpened({"Loft", "", "", {}, loft});
    // Checked before anything is pressed: opening the project must end the edit by itself, not the
    // next submit.
    EXPECT_EQ(studio()->state().editingIndex, std::nullopt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(studio()->findChild<QWidget*>("panel-row-Loft two"), nullptr);
    EXPECT_EQ(studio()->findChild<QWidget*>("panel-row-Roof"), nullptr);
    // Pressing the form's button now writes nothing into the opened project.
    clickInStudio("panel-submit");
    ASSERT_EQ(page->state().panels.size(), 2u);
    // An edit that had survived would have written Roof over index 1, and a mistaken add would
    // have made a third panel. The file is checked too, since a change would be saved at once.
    EXPECT_EQ(page->state().panels[1].name(), "Loft two");
    EXPECT_EQ(ProjectFileService::load(loft)["panels"][1]["name"], "Loft two");
  }
}

// The screen stays when the project is closed under it; a panel added then, or an image imported on
// choosing its picture, has no project to be saved in and would vanish with the next opening: the
// screen asks for a project instead.
TEST_F(PanelStudioInTheEditorTest, WithTheProjectClosedTheScreenAsksForAProjectAndChangesNothing) {
  const struct {
    const char* why;
    bool editBegun;
    const char* button;
  } cases[] = {{"adding", false, "panel-submit"},
               {"an edit begun before the close", true, "panel-submit"},
               {"choosing a picture", false, "panel-field-choose-picture"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The pass before ended its edit and closed the project, so each one opens Villa anew.
    page->state().handleProjectOpened({"Villa", "", "", {}, file});
    if (c.editBegun) clickInRow("Roof", "panel-row-edit");
    page->state().handleCloseProject();
    ASSERT_NE(studio(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    bool galleryOpened = false;
    // Records whether the screen got as far as opening the gallery. It must ask for the project
    // first, since choosing may import an image that has nowhere to be saved.
    studio()->setPicturePicker([&galleryOpened](QWidget*, const std::optional<std::string>&) {
      galleryOpened = true;
      return std::optional<ClipartSelection>{};
    });
    // A valid name, so that a submit cannot be turned away for a blank one and seem to pass for
    // the wrong reason.
    studio()->findChild<QLineEdit*>("panel-field-name")->setText("Garden");
    // Filled beforehand so that a failure says no dialog came up. It is shared with the handler,
    // which may otherwise outlive this pass if the dialog never appears.
    const auto message = std::make_shared<QString>("(no project manager shown)");
    onNextDialog("project-manager-dialog", [message](QDialog& manager) {
      *message = QString();
      for (const auto* bar : manager.findChildren<views::MessageBar*>()) {
        // Only a bar the user can see counts; if the manager shows none, the message stays empty
        // and the check below fails.
        if (bar->isVisible()) *message = bar->text();
      }
      // Closes the manager without a choice, so the click can return and the project stays closed.
      manager.reject();
    });
    clickInStudio(c.button);  // returns once the manager has closed
    EXPECT_EQ(*message, "Create or open a project first.");
    EXPECT_FALSE(galleryOpened);
    EXPECT_TRUE(page->state().panels.empty());
    EXPECT_EQ(page->state().activePanelId, std::nullopt);
    page->state().handleProjectOpened({"Villa", "", "", {}, file});
    // Opening the file again shows that nothing from the closed time was kept: Garden appears
    // neither in the list nor in the file.
    EXPECT_EQ(panelIds(), (std::vector<std::string>{"panel-hall", "panel-roof"}));
    EXPECT_EQ(saved()["panels"].size(), 2u);
  }
}

}  // namespace panel_studio_screen_test
