/*
 * Tests the form that edits a page's properties, first alone and then wired to the editing state.
 * Alone, each test builds a form from a page, types into its fields with simulated keys and
 * compares the collected edit reports, where one keystroke can already cause a report. Wired, an
 * edit updates the stored page, the state's change callback shows that page in the form again, and
 * the field being typed in must survive this round trip. Shown text and stored value may therefore
 * differ: a field keeps what was typed while the page holds the clamped number.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <vector>

#include "document/EditorShellPageState.h"
#include "support/TempHome.h"
#include "views/ProjectManagerTestSupport.h"
#include "views/controls/ToggleSwitch.h"
#include "views/forms/PagePropertiesForm.h"

namespace page_properties_form_test {

using namespace orbisane;
using orbisane::testing::child;
using orbisane::views::PagePropertiesForm;

namespace {

// with() returns a changed copy, so each result has to be assigned back. The popup size of 60
// differs from the form's fallback of 70, which lets the number tests tell the two apart.
PageSpec page(const std::string& id) {
  PageSpec spec;
  spec = spec.with(&PageSpec::id, id);
  spec = spec.with(&PageSpec::panelId, "panel-1");
  spec = spec.with(&PageSpec::name, "Home");
  spec = spec.with(&PageSpec::fontType, "Arial Bold");
  spec = spec.with(&PageSpec::fontSize, 18);
  spec = spec.with(&PageSpec::index, 2);
  spec = spec.with(&PageSpec::isPopup, true);
  spec = spec.with(&PageSpec::popupSizePercent, 60);
  return spec;
}

// Clears the field by a real key press, so the empty text is reported before the first new
// character. Typing "24" passes through "" and "2", and callers therefore look at the last report.
// With an empty text, the Backspace alone makes the change.
void retype(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
}

}  // namespace

TEST(PagePropertiesForm, ShowsThePageAndReportsNothingWhenShown) {
  // Declared before the form, whose callback holds a reference to it.
  std::vector<FieldEdits> reports;
  PagePropertiesForm form(page("p1"), [&](const FieldEdits& c) { reports.push_back(c); });
  form.show();
  // Lets pending events run, so that a report sent late while showing would still be caught by the
  // last check.
  QCoreApplication::processEvents();
  EXPECT_EQ(form.objectName(), "page-properties-p1");
  EXPECT_EQ(child<QLineEdit>(form, "page-properties-label")->text(), "Home");
  EXPECT_TRUE(child<views::ToggleSwitch>(form, "page-properties-popup")->isChecked());
  EXPECT_EQ(child<QLineEdit>(form, "page-properties-popup-size")->text(), "60");
  EXPECT_EQ(child<QComboBox>(form, "page-properties-font-type")->currentText(), "Arial Bold");
  EXPECT_EQ(child<QLineEdit>(form, "page-properties-font-size")->text(), "18");
  QLineEdit* index = child<QLineEdit>(form, "page-properties-index");
  EXPECT_EQ(index->text(), "2");
  EXPECT_FALSE(index->isEnabled());
  EXPECT_EQ(index->focusPolicy(), Qt::NoFocus);
  QStringList texts;
  for (QLabel* label : form.findChildren<QLabel*>()) texts << label->text();
  for (const char* text : {"Page Properties", "Label", "Window size (% of the screen)", "Font Type",
                           "Font Size", "Index", "Open as a popup"}) {
    EXPECT_TRUE(texts.contains(text)) << text;
  }
  EXPECT_TRUE(
      texts.contains("A popup page is left out of the page tabs. An \"Open Panel/Page\" action that "
                     "targets it shows it as a window over the page that is open."));
  EXPECT_TRUE(reports.empty());
}

TEST(PagePropertiesForm, NumberFieldsReportClampedValuesAndKeepTheTypedText) {
  struct Case {
    const char* field;
    const char* typed;
    FieldEdits reported;
  };
  // Font sizes are clamped to 10 to 32 and popup sizes to 30 to 100. Text that is no number falls
  // back differently: the font size to the size the page has now, the popup size to a fixed 70,
  // not to the page's 60. Labels are passed on untrimmed, even when empty.
  const Case cases[] = {
      {"page-properties-font-size", "5", {{"fontSize", 10}}},
      {"page-properties-font-size", "40", {{"fontSize", 32}}},
      {"page-properties-font-size", "24", {{"fontSize", 24}}},
      {"page-properties-font-size", "abc", {{"fontSize", 18}}},  // the page's current size
      {"page-properties-font-size", "2.5", {{"fontSize", 10}}},  // "2" stored 10 on the way
      {"page-properties-popup-size", "20", {{"popupSizePercent", 30}}},
      {"page-properties-popup-size", "250", {{"popupSizePercent", 100}}},
      {"page-properties-popup-size", "", {{"popupSizePercent", 70}}},
      {"page-properties-popup-size", "x", {{"popupSizePercent", 70}}},
      {"page-properties-label", "", {{"name", ""}}},
      {"page-properties-label", " Hall ", {{"name", " Hall "}}},
  };
  for (const Case& c : cases) {
    std::vector<FieldEdits> reports;
    PagePropertiesForm form(page("p1"), [&](const FieldEdits& change) { reports.push_back(change); });
    QLineEdit* field = child<QLineEdit>(form, c.field);
    retype(field, c.typed);
    ASSERT_FALSE(reports.empty()) << c.field << " " << c.typed;
    EXPECT_EQ(reports.back(), c.reported) << c.field << " " << c.typed;
    EXPECT_EQ(field->text(), c.typed) << "kept as typed";
  }
}

TEST(PagePropertiesForm, NotANumberFallsBackToTheSizeThePageHasNow) {
  std::vector<FieldEdits> reports;
  PagePropertiesForm form(page("p1"), [&](const FieldEdits& change) { reports.push_back(change); });
  QLineEdit* size = child<QLineEdit>(form, "page-properties-font-size");
  retype(size, "26");
  QTest::keyClicks(size, "x");
  // "26x" is not a number, so the form falls back to 26, its own last report, though nobody has
  // shown it an updated page yet.
  EXPECT_EQ(reports.back(), (FieldEdits{{"fontSize", 26}}));

  // The owner's newer page (undo, say) is the base from then on.
  PageSpec undone = page("p1");
  undone = undone.with(&PageSpec::fontSize, 12);
  form.showPage(undone);
  EXPECT_EQ(size->text(), "26x") << "the same page: the field is not refilled";
  // The text is now "26xy", still no number, and the fallback has moved from 26 to the 12 of the
  // page just shown.
  QTest::keyClicks(size, "y");
  EXPECT_EQ(reports.back(), (FieldEdits{{"fontSize", 12}}));
}

TEST(PagePropertiesForm, ThePopupSwitchHidesTheWindowSizeAndReportsOnlyItself) {
  std::vector<FieldEdits> reports;
  PagePropertiesForm form(page("p1"), [&](const FieldEdits& change) { reports.push_back(change); });
  // The form has to be shown first, because isVisible() is false for a child of a hidden window.
  form.show();
  QLineEdit* windowSize = child<QLineEdit>(form, "page-properties-popup-size");
  EXPECT_TRUE(windowSize->isVisible());
  child<views::ToggleSwitch>(form, "page-properties-popup")->click();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], (FieldEdits{{"isPopup", false}}));
  EXPECT_FALSE(windowSize->isVisible());
}

TEST(PagePropertiesForm, AnUnknownFontTypeIsShownAndWrittenOnlyWhenPicked) {
  PageSpec odd = page("p1");
  odd = odd.with(&PageSpec::fontType, "Comic Regular");
  std::vector<FieldEdits> reports;
  PagePropertiesForm form(odd, [&](const FieldEdits& change) { reports.push_back(change); });
  form.show();
  QCoreApplication::processEvents();
  auto* fontType = child<QComboBox>(form, "page-properties-font-type");
  QStringList entries;
  for (int i = 0; i < fontType->count(); ++i) entries << fontType->itemText(i);
  // The unknown font is appended after the four known ones, so their positions do not shift and
  // index 3 is still "Verdana Regular".
  EXPECT_EQ(entries,
            (QStringList{"Georgia Bold", "Arial Regular", "Arial Bold", "Verdana Regular", "Comic Regular"}));
  EXPECT_EQ(fontType->currentText(), "Comic Regular");
  EXPECT_TRUE(reports.empty());
  // Setting the index from code is reported like a pick by the user, so the quiet start checked
  // above is not a matter of the form ignoring changes made in code.
  fontType->setCurrentIndex(3);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], (FieldEdits{{"fontType", "Verdana Regular"}}));
}

// The form placed as the properties pane places it: each edit goes to the editing state's page
// update, and every change redraws the owner, which shows the form again with the stored page.
class PagePropertiesWiredTest : public ::testing::Test {
 protected:
  // onChanged is set last, once the form it redraws exists and the setup is done, so redraws
  // starts at 0. The delay of a minute is far longer than these tests run.
  PagePropertiesWiredTest() {
    ActiveProject header;
    header = header.with(&ActiveProject::name, "Pages");
    header = header.with(&ActiveProject::file, home.projectsFolder() / "pages.orbix");
    state.project = header;
    state.autosaveDelayMs = 60'000;
    PageSpec other = page("p2");
    other = other.with(&PageSpec::name, "Other");
    other = other.with(&PageSpec::fontSize, 14);
    state.pages = {page("p1"), other};
    // The id is read from shownId at each edit, not fixed at construction, so a test can point the
    // same form at another page.
    form = std::make_unique<PagePropertiesForm>(state.pages[0], [this](const FieldEdits& change) {
      changes.push_back(change);
      state.updatePage(shownId, change);
    });
    state.onChanged = [this] {
      // Runs inside the form's own edit callback, so showPage is called while the field is still
      // handling the keystroke.
      ++redraws;
      form->showPage(stored(shownId));
    };
  }

  // The id must be that of a page in state.pages, as the result is not compared with end(). The
  // reference points into that vector, so tests ask again after each edit instead of keeping it.
  const PageSpec& stored(const std::string& id) {
    return *std::find_if(state.pages.begin(), state.pages.end(),
                         [&](const PageSpec& p) { return p.id() == id; });
  }

  // Members are destroyed in reverse order: the form goes before the state its callback updates,
  // and the temporary home goes last.
  orbisane::testing::TempHome home;
  document::EditorShellPageState state{true};
  std::unique_ptr<PagePropertiesForm> form;
  std::string shownId = "p1";
  std::vector<FieldEdits> changes;
  int redraws = 0;
};

TEST_F(PagePropertiesWiredTest, TheFieldKeepsFocusAndCursorWhileTheOwnerRedrawsAfterEachKeystroke) {
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  form->activateWindow();
  // The window must be active, or hasFocus() below would be false even for the right field.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QLineEdit* label = child<QLineEdit>(*form, "page-properties-label");
  label->setFocus();
  label->setCursorPosition(2);  // "Ho|me"
  EXPECT_EQ(redraws, 0) << "showing changes nothing";
  QTest::keyClicks(label, "use ho");
  EXPECT_EQ(changes.size(), 6u) << "one page update per keystroke";
  EXPECT_GE(redraws, 6) << "each followed by the owner's redraw";
  for (const FieldEdits& change : changes) {
    EXPECT_TRUE(change.size() == 1 && change[0].key == "name") << "each edit changes the name alone";
  }
  EXPECT_EQ(stored("p1").name(), "House home");
  EXPECT_EQ(form->findChild<QLineEdit*>("page-properties-label"), label) << "never rebuilt";
  EXPECT_TRUE(label->hasFocus());
  EXPECT_EQ(label->text(), "House home");
  // Six characters typed at position 2 leave the cursor at 8. Had a redraw refilled the field, the
  // cursor would have jumped and the rest of the text landed elsewhere.
  EXPECT_EQ(label->cursorPosition(), 8);
  EXPECT_TRUE(state.isDirty);

  QLineEdit* size = child<QLineEdit>(*form, "page-properties-font-size");
  size->setFocus();
  retype(size, "9");
  // "9" is stored as 10, and the redraw then shows a page whose size differs from the text. The
  // field still keeps "9", so a user can go on typing.
  EXPECT_EQ(stored("p1").fontSize(), 10);
  EXPECT_EQ(size->text(), "9");
  EXPECT_TRUE(size->hasFocus());
  EXPECT_EQ(stored("p2").fontSize(), 14) << "only the shown page changes";
}

TEST_F(PagePropertiesWiredTest, AnotherPageFillsTheFieldsFromIt) {
  QLineEdit* label = child<QLineEdit>(*form, "page-properties-label");
  // No cursor is set here: the "!" lands after "Home" because a freshly filled field has its
  // cursor at the end.
  QTest::keyClicks(label, "!");
  EXPECT_EQ(stored("p1").name(), "Home!");
  // shownId has to change together with the shown page, or the next keystroke would be written to
  // "p1".
  shownId = "p2";
  form->showPage(stored("p2"));
  // A page with another id refills the fields, whereas the same page shown again leaves the typed
  // text alone.
  EXPECT_EQ(label->text(), "Other");
  EXPECT_EQ(child<QLineEdit>(*form, "page-properties-font-size")->text(), "14");
  QTest::keyClicks(label, "?");
  EXPECT_EQ(stored("p2").name(), "Other?");
  EXPECT_EQ(stored("p1").name(), "Home!");
}

}  // namespace page_properties_form_test
