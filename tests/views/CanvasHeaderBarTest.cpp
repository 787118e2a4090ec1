/*
 * Checks the canvas header bar: its palette, its clock, the page tabs and the panel drop-down,
 * first alone and then in the editor window. Menus and dialogs hold up the click that opens them,
 * so a test arms a timer or a modal handler first and then clicks. Results that may arrive later
 * are awaited with the wait macros. The longest test compares the canvas column after a visit to
 * Panel Studio with a freshly opened window on the same project.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <functional>

#include "screens/PanelStudioScreen.h"
#include "support/DueActions.h"
#include "support/WaitUntil.h"
#include "views/CanvasWindowFixture.h"
#include "views/PreviewImageSupport.h"
#include "views/canvas/CanvasHeaderBar.h"

namespace canvas_header_bar_test {

using namespace orbisane;
using orbisane::testing::CanvasWindowTest;
using orbisane::views::CanvasHeaderBar;
using orbisane::views::CanvasHeaderBarInputs;
using orbisane::views::formattedTime;
using orbisane::views::headerPaletteFor;

namespace {

// with() hands back the changed spec, so each result has to be assigned for the next step to build
// on it.
PageSpec pageOf(const std::string& id, const std::string& name, bool popup = false) {
  PageSpec page;
  page = page.with(&PageSpec::id, id);
  page = page.with(&PageSpec::name, name);
  page = page.with(&PageSpec::isPopup, popup);
  return page;
}

PanelSpec panelOf(const std::string& id, const std::string& name) {
  PanelSpec panel;
  panel = panel.with(&PanelSpec::id, id);
  panel = panel.with(&PanelSpec::name, name);
  return panel;
}

// Looks for an active popup menu every 30 ms and runs the step once when there is one. It sets a
// new timer each time instead of looping, so the event loop that opens the menu keeps running. The
// due number ties the polling to its test: once it is no longer due, a late timer stops and cannot
// touch a later test's menu.
void stepWhenUp(int due, std::function<void(QMenu&)> step) {
  QTimer::singleShot(30, [due, step = std::move(step)]() mutable {
    if (!orbisane::testing::isDue(due)) return;  // its test has ended
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // The step is moved on into the next timer, which is why the lambda is mutable; nothing may
    // use step after this.
    if (menu == nullptr) return stepWhenUp(due, std::move(step));
    orbisane::testing::markRan(due);
    step(*menu);
  });
}

// Runs the step on the menu that opens next, once it is up; the test fails when it ends before a menu
// opened (support/DueActions.h).
void onNextMenu(std::function<void(QMenu&)> step) {
  stepWhenUp(orbisane::testing::dueAction("the step on the next menu"), std::move(step));
}

// Chooses the row with this text in the menu that opens next.
void chooseInNextMenu(const QString& text) {
  onNextMenu([text](QMenu& menu) {
    for (QAction* action : menu.actions()) {
      if (action->text() == text) {
        // Makes the row current and presses Return, so the choice takes the menu's ordinary
        // keyboard path and needs no coordinates.
        menu.setActiveAction(action);
        QTest::keyClick(&menu, Qt::Key_Return);
        return;
      }
    }
    // With no matching row the menu is closed, so that the test fails on its expectation instead
    // of being held up by an open menu.
    menu.close();
  });
}

}  // namespace

TEST(CanvasHeaderBar, PaletteByTheme) {
  struct Case {
    const char* theme;
    std::optional<std::string> header;
    QRgb bg;
    QRgb border;
    QRgb fg;
  };
  // White and dark ignore the header colour, and custom without a usable colour looks like dark.
  // Otherwise the border is the header colour moved by 0.08 in lightness, about 20 of 255: darker
  // above 0.2, as in F0 to DC (240 to 220), and lighter up to 0.2, as in 33 to 47 (51 to 71).
  // Surrounding spaces and a missing # are accepted.
  const Case cases[] = {
      {"white", "#123456", 0xFFE9E9EE, 0xFFCFCFD8, 0xFF1E1E22},
      {"dark", "#123456", 0xFF303030, 0xFF242424, 0xFFFFFFFF},
      {"White", std::nullopt, 0xFF303030, 0xFF242424, 0xFFFFFFFF},  // exact, case-sensitive
      {"custom", std::nullopt, 0xFF303030, 0xFF242424, 0xFFFFFFFF},
      {"custom", "blue", 0xFF303030, 0xFF242424, 0xFFFFFFFF},
      {"custom", "#FFFFFF", 0xFFFFFFFF, 0xFFEBEBEB, 0xFF1E1E22},  // lightness 0.92
      {"custom", "#000000", 0xFF000000, 0xFF141414, 0xFFFFFFFF},  // lightness 0.08
      {"custom", "#333333", 0xFF333333, 0xFF474747, 0xFFFFFFFF},  // 0.2 is not above 0.2: lighter
      {"custom", " f0f0f0 ", 0xFFF0F0F0, 0xFFDCDCDC, 0xFF1E1E22},
  };
  for (const Case& c : cases) {
    const views::HeaderPalette palette = headerPaletteFor(c.theme, c.header);
    EXPECT_EQ(palette.bg.rgba(), c.bg) << c.theme << " " << c.header.value_or("-");
    EXPECT_EQ(palette.border.rgba(), c.border) << c.theme << " " << c.header.value_or("-");
    EXPECT_EQ(palette.fg.rgba(), c.fg) << c.theme << " " << c.header.value_or("-");
  }
  const views::HeaderPalette dark = headerPaletteFor("dark", std::nullopt);
  // QColor stores alpha rounded, so the expected value is built through QColor as well; the checks
  // with fixed fractions below allow 0.003 instead.
  EXPECT_DOUBLE_EQ(dark.fg38().alphaF(), QColor::fromRgbF(1, 1, 1, 0.38).alphaF());
  EXPECT_EQ(dark.fg54().rgb(), dark.fg.rgb());
  EXPECT_NEAR(dark.fg60().alphaF(), 0.6, 0.003);
  EXPECT_NEAR(dark.fg70().alphaF(), 0.7, 0.003);
}

TEST(CanvasHeaderBar, ClockTexts) {
  // Hours 0 and 12 both read as 12, hours have no leading zero and minutes do. Seconds are
  // dropped, not rounded: 10:00:59 is still 10:00.
  const struct {
    QTime time;
    const char* text;
  } cases[] = {{{0, 0}, "12:00 AM"},   {{0, 5}, "12:05 AM"},     {{9, 7}, "9:07 AM"},
               {{11, 59}, "11:59 AM"}, {{12, 0}, "12:00 PM"},    {{13, 30}, "1:30 PM"},
               {{23, 59}, "11:59 PM"}, {{10, 0, 59}, "10:00 AM"}};
  for (const auto& c : cases) EXPECT_EQ(formattedTime(c.time), c.text) << c.text;
}

TEST(CanvasHeaderBar, TabsPerPageReportTapsAndTheDropdownFollowsThePanels) {
  std::vector<std::string> selectedPages;
  std::vector<std::string> selectedPanels;
  CanvasHeaderBar bar;
  CanvasHeaderBarInputs inputs;
  // The first two pages share a name, so only the id can tell their tabs apart. The third is a
  // popup.
  inputs.pages = {pageOf("p1", "Lights"), pageOf("p2", "Lights"), pageOf("p3", "Doorbell", true)};
  inputs.activePageId = "p2";
  inputs.onSelectPage = [&](const std::string& id) { selectedPages.push_back(id); };
  inputs.onSelectPanel = [&](const std::string& id) { selectedPanels.push_back(id); };
  bar.setInputs(inputs);
  bar.resize(1000, CanvasHeaderBar::kHeight);
  bar.show();
  QCoreApplication::processEvents();

  // Two pages of one name: two tabs, each selecting its own page, the active one too.
  const QList<QWidget*> lights = bar.findChildren<QWidget*>("page-tab-Lights");
  ASSERT_EQ(lights.size(), 2);
  ASSERT_NE(bar.findChild<QWidget*>("page-tab-Doorbell"), nullptr);
  ASSERT_NE(bar.findChild<QWidget*>("page-tab-remove-Doorbell"), nullptr);
  for (QWidget* tab : lights) QTest::mouseClick(tab, Qt::LeftButton, {}, QPoint(8, 30));
  QTest::mouseClick(bar.findChild<QWidget*>("page-tab-Doorbell"), Qt::LeftButton, {}, QPoint(8, 30));
  // The order in which findChildren lists the two Lights tabs does not matter here, so the ids are
  // sorted before the comparison.
  std::vector<std::string> tapped = selectedPages;
  std::sort(tapped.begin(), tapped.end());
  EXPECT_EQ(tapped, (std::vector<std::string>{"p1", "p2", "p3"}));

  // No panels: "Select panel", and the drop-down does not open.
  QWidget* dropdown = bar.findChild<QWidget*>("canvas-header-panel-dropdown");
  EXPECT_FALSE(dropdown->isEnabled());
  QTest::mouseClick(dropdown, Qt::LeftButton);
  // Nothing has been armed to close a menu, so the drop-down must really stay shut here.
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  // An active id that matches no panel: still "Select panel", but the menu opens.
  inputs.panels = {panelOf("a", "Hall"), panelOf("b", "Kitchen")};
  inputs.activePanelId = "gone";
  bar.setInputs(inputs);
  EXPECT_TRUE(dropdown->isEnabled());
  // Armed before the click, since the step has to run while the menu is open.
  chooseInNextMenu("Kitchen");
  QTest::mouseClick(dropdown, Qt::LeftButton);
  ORBISANE_WAIT_UNTIL_EQ(selectedPanels, std::vector<std::string>{"b"});
}

TEST(CanvasHeaderBar, TheClockShowsTheCurrentTime) {
  // Read between two readings of the clock, so that neither a slow machine nor midnight matters.
  const QDateTime before = QDateTime::currentDateTime();
  CanvasHeaderBar bar;
  bar.resize(800, CanvasHeaderBar::kHeight);
  bar.show();
  // Lets the bar be laid out and painted before its time is read.
  QCoreApplication::processEvents();
  auto* clock = bar.findChild<QWidget*>("canvas-header-clock");
  ASSERT_NE(clock, nullptr);
  const QDateTime after = QDateTime::currentDateTime();
  EXPECT_GE(bar.now(), before);
  EXPECT_LE(bar.now(), after);
}

TEST_F(CanvasWindowTest, HeaderTabsSwitchPagesAndPanels) {
  QWidget* dropdown = page->findChild<QWidget*>("canvas-header-panel-dropdown");
  EXPECT_GE(dropdown->width(), dropdown->sizeHint().width());  // the whole name, not squeezed
  QTest::mouseClick(page->findChild<QWidget*>("page-tab-Blinds"), Qt::LeftButton, {}, QPoint(8, 30));
  EXPECT_EQ(state().activePageId, "page-2");
  // frameRect is empty for an object the stage does not show, so it tells which page is drawn:
  // text-1 belongs to page-2 and switch-1 to page-1.
  EXPECT_TRUE(stage()->frameRect("text-1"));
  EXPECT_FALSE(stage()->frameRect("switch-1"));

  chooseInNextMenu("Kitchen");
  QTest::mouseClick(dropdown, Qt::LeftButton);
  ORBISANE_WAIT_UNTIL_EQ(state().activePanelId, std::optional<std::string>("panel-2"));
  EXPECT_FALSE(state().activePageId);  // that panel has no pages
  // The old tabs may disappear only after later events have run, hence the wait.
  ORBISANE_WAIT_UNTIL_EQ(page->findChild<QWidget*>("page-tab-Lights"), nullptr);
  // The design size follows the panel, so the change has reached the stage as well as the state.
  EXPECT_EQ(stage()->designSize(), (DesignSize{1280, 720}));
}

// Goes through the three ways out of the dialog on the same tab: cancel, dismissal and deletion.
// The first two must leave the tab's widget in place, because the remove pointer is used again
// after them.
TEST_F(CanvasWindowTest, RemovingAPageTabAsksThenRemovesThePageAndItsObjects) {
  QWidget* remove = page->findChild<QWidget*>("page-tab-remove-Lights");
  ASSERT_NE(remove, nullptr);

  onNextModal([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Delete Lights?");
    QTest::mouseClick(dialog.findChild<QPushButton*>("page-removal-cancel"), Qt::LeftButton);
  });
  QTest::mouseClick(remove, Qt::LeftButton);
  EXPECT_EQ(modalSeen, "page-removal-confirmation");
  EXPECT_EQ(state().pages.size(), 2u);
  EXPECT_EQ(state().objects.size(), 3u);
  EXPECT_EQ(state().activePageId, "page-1");  // the close glyph does not select its tab

  onNextModal([](QDialog& dialog) { dialog.reject(); });  // dismissed: nothing goes either
  QTest::mouseClick(remove, Qt::LeftButton);
  EXPECT_EQ(state().pages.size(), 2u);

  onNextModal([](QDialog& dialog) {
    QTest::mouseClick(dialog.findChild<QPushButton*>("page-removal-delete"), Qt::LeftButton);
  });
  QTest::mouseClick(remove, Qt::LeftButton);
  ASSERT_EQ(state().pages.size(), 1u);
  EXPECT_EQ(state().pages[0].name(), "Blinds");
  // Of the three objects only text-1 was on page-2; the others go with their page.
  ASSERT_EQ(state().objects.size(), 1u);
  EXPECT_EQ(state().objects[0]->id, "text-1");
  // The removed page was the active one, so the page that is left takes its place.
  EXPECT_EQ(state().activePageId, "page-2");
  ORBISANE_WAIT_UNTIL_EQ(page->findChild<QWidget*>("page-tab-Lights"), nullptr);
  EXPECT_TRUE(stage()->frameRect("text-1"));
}

// What the canvas column shows: the stage's picture, every object's frame and the design size, and
// the header bar's shown parts with their texts (its clock aside).
struct CanvasColumnShows {
  QImage stage;
  // One entry for every object of the project, with an empty frame for those the stage does not
  // show, so an object that wrongly appears or vanishes is noticed.
  std::vector<std::pair<std::string, std::optional<QRectF>>> frames;
  DesignSize designSize;
  std::vector<std::string> headerParts;

  // Takes everything from live widgets, so the page must be shown and its pending events processed
  // first; otherwise tabs awaiting deletion could be included.
  static CanvasColumnShows of(app::EditorShellPage& page) {
    CanvasColumnShows shows;
    auto* stage = page.findChild<views::canvas::CanvasStage*>("canvas-stage");
    shows.stage = stage->grab().toImage();
    for (const SmartObjectPtr& object : page.state().objects) {
      shows.frames.emplace_back(object->id, stage->frameRect(object->id));
    }
    shows.designSize = stage->designSize();
    auto* header = page.findChild<CanvasHeaderBar*>();
    QWidget* clock = header->findChild<QWidget*>("canvas-header-clock");
    // The parts are kept in the order findChildren gives, so two headers are equal only if their
    // order agrees too.
    for (QWidget* part : header->findChildren<QWidget*>()) {
      // The clock is left out together with its descendants, because the minute may change between
      // the two readings.
      if (!part->isVisible() || part == clock || clock->isAncestorOf(part)) continue;
      QString text;
      if (auto* label = qobject_cast<QLabel*>(part)) text = label->text();
      // A part that is neither a label nor a button keeps an empty text but is still listed by
      // name.
      if (auto* button = qobject_cast<QAbstractButton*>(part)) text = button->text();
      shows.headerParts.push_back((part->objectName() + ":" + text).toStdString());
    }
    return shows;
  }
};

// Behind Panel Studio the canvas column is handed nothing; going back hands it everything. After
// each kind of change made while the screen is open, the canvas column shows what it shows in a
// window opened afresh on the changed project with the same panel, page and selection.
TEST_F(CanvasWindowTest, BackFromPanelStudioTheCanvasShowsWhatAFreshWindowShows) {
  using screens::PanelStudioScreen;
  // Clears the field first, since it may hold the name of the panel being edited.
  const auto typeName = [](PanelStudioScreen& studio, const char* name) {
    auto* field = studio.findChild<QLineEdit*>("panel-field-name");
    field->clear();
    QTest::keyClicks(field, name);
  };
  // Looked up when the step runs, because the steps before it move and add panels. An unknown id
  // throws, so no wrong panel is changed.
  const auto indexOf = [this](const std::string& id) {
    for (std::size_t i = 0; i < state().panels.size(); ++i) {
      if (state().panels[i].id() == id) return i;
    }
    throw std::runtime_error("no panel " + id);
  };
  struct Step {
    const char* what;
    std::function<void(PanelStudioScreen&)> change;
  };
  // The steps share one window and build on each other, so their order matters. The removal, for
  // example, takes out panel-2, because the step before it made that panel the active one.
  const std::vector<Step> steps = {
      {"nothing changed", [](PanelStudioScreen&) {}},
      {"an object selected", [this](PanelStudioScreen&) { state().selectObject("shape-1"); }},
      {"another page chosen", [this](PanelStudioScreen&) { state().selectPage("page-2"); }},
      {"the active panel renamed",
       [&](PanelStudioScreen& studio) {
         studio.startEdit(indexOf("panel-1"));
         typeName(studio, "Hallway");
         studio.submit();
       }},
      {"the panels moved", [](PanelStudioScreen& studio) { studio.movePanel(0, +1); }},
      {"a panel added, which becomes the active one",
       [&](PanelStudioScreen& studio) {
         // Without a startEdit before it, submit adds a panel; after startEdit it changes the
         // chosen one.
         typeName(studio, "Garage");
         studio.submit();
       }},
      {"another panel edited, which becomes the active one while the page stays",
       [&](PanelStudioScreen& studio) {
         studio.startEdit(indexOf("panel-2"));
         studio.submit();
       }},
      {"the active panel removed",
       [&](PanelStudioScreen& studio) { studio.removePanel(indexOf(*state().activePanelId)); }},
      {"an undo from the top bar", [this](PanelStudioScreen&) { page->handleToolbarAction("Undo"); }},
  };
  for (const Step& step : steps) {
    page->handleToolbarAction("Panel Studio");
    auto* studio = page->findChild<PanelStudioScreen*>();
    ASSERT_NE(studio, nullptr) << step.what;
    // The canvas column has to be out of view before the change is made, or the test would not
    // cover the way back.
    ORBISANE_WAIT_UNTIL(studio->isVisible());
    step.change(*studio);
    QTest::mouseClick(studio->findChild<QWidget*>("panel-studio-screen-close"), Qt::LeftButton);
    ORBISANE_WAIT_UNTIL(stage()->isVisible());
    QCoreApplication::processEvents();

    app::EditorShellPage fresh(file, std::make_unique<document::EditorShellPageState>(true));
    // Given the same size, since the stage's picture and the frames are compared directly.
    fresh.resize(page->size());
    fresh.show();
    ORBISANE_WAIT_UNTIL(fresh.state().project.has_value());
    // Panel, page and selection are copied over because opening the project would not reproduce
    // them. They are written straight into the state, so compose() has to run afterwards to bring
    // the widgets into line.
    fresh.state().activePanelId = state().activePanelId;
    fresh.state().activePageId = state().activePageId;
    fresh.state().selection = state().selection;
    fresh.compose();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the tabs of before go

    const CanvasColumnShows shown = CanvasColumnShows::of(*page);
    const CanvasColumnShows expected = CanvasColumnShows::of(fresh);
    EXPECT_EQ(shown.frames, expected.frames) << step.what;
    EXPECT_EQ(shown.designSize, expected.designSize) << step.what;
    EXPECT_EQ(shown.headerParts, expected.headerParts) << step.what;
    // Compared as a plain condition, so that a failure prints the step's name and not the images.
    EXPECT_TRUE(shown.stage == expected.stage) << step.what;
  }
}

TEST(CanvasHeaderBar, PanelMenuIndentsOnlyPanelsWithAPicture) {
  CanvasHeaderBar bar;
  CanvasHeaderBarInputs inputs;
  PanelSpec hall = panelOf("a", "Hall");
  hall = hall.with(&PanelSpec::pictureLabel, "red");
  // A solid red picture can be told from the text and the background by colour alone.
  hall = hall.with(&PanelSpec::pictureAssetPath, orbisane::testing::solidPngDataUrl(QSize(20, 20), Qt::red));
  inputs.panels = {hall, panelOf("b", "Kitchen")};
  inputs.activePanelId = "a";
  bar.setInputs(inputs);
  bar.resize(1000, CanvasHeaderBar::kHeight);
  bar.show();
  QCoreApplication::processEvents();

  struct Row {
    // Stays -1 when no such pixel is found, which is how the row without a picture is recognised.
    int picture = -1;  // leftmost red pixel
    int text = -1;     // leftmost white pixel
    int height = 0;
  };
  std::map<QString, Row> rows;
  // Measures the menu while the click below is still waiting for it. If no menu is up after 30 ms,
  // rows stays empty and the size check after the click fails.
  QTimer::singleShot(30, [&rows] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    menu->setActiveAction(menu->actions().back());  // the pointer rests on the second row
    const QImage image = menu->grab().toImage();
    // On a high-density screen the grabbed image has more pixels than the menu has units, so menu
    // coordinates are scaled by this ratio before a pixel is read.
    const double ratio = double(image.width()) / menu->width();
    for (QAction* action : menu->actions()) {
      const QRect box = menu->actionGeometry(action);
      Row& row = rows[action->text()];
      row.height = box.height();
      // Goes column by column from the left, so the first hit is the leftmost one, and stops once
      // both have been found.
      for (int x = box.left(); x < box.right() && (row.text < 0 || row.picture < 0); ++x) {
        // Leaves out 4 pixels at the top and bottom, so that the row's edges are not taken for its
        // content.
        for (int y = box.top() + 4; y < box.bottom() - 4; ++y) {
          const QColor c = image.pixelColor(int(x * ratio), int(y * ratio));
          if (row.picture < 0 && c.red() > 200 && c.green() < 60 && c.blue() < 60) row.picture = x;
          if (row.text < 0 && c.red() > 200 && c.green() > 200 && c.blue() > 200) row.text = x;
        }
      }
    }
    // Ends the menu, and with it the wait of the click that opened it.
    menu->close();
  });
  QTest::mouseClick(bar.findChild<QWidget*>("canvas-header-panel-dropdown"), Qt::LeftButton);
  ASSERT_EQ(rows.size(), 2u);
  const Row& withPicture = rows["Hall"];
  const Row& without = rows["Kitchen"];
  EXPECT_EQ(withPicture.height, 48);
  EXPECT_EQ(without.height, 48);
  // Picture at the left padding, its name 20 + 8 further on; a name without a picture at the padding.
  EXPECT_NEAR(withPicture.picture, 12, 2);
  // The padding, picture and gap add up to 40, and one pixel of tolerance makes it 39.
  EXPECT_GE(withPicture.text, 12 + 20 + 8 - 1);
  EXPECT_EQ(without.picture, -1);
  EXPECT_GE(without.text, 12 - 1);
  EXPECT_LE(without.text, 12 + 4);  // only the glyph's own side bearing
}

TEST(CanvasHeaderBar, AnAmpersandInAPanelNameMarksNoMenuLetter) {
  std::vector<std::string> selectedPanels;
  CanvasHeaderBar bar;
  CanvasHeaderBarInputs inputs;
  // In a Qt menu text, a single & marks the next letter as a shortcut, so an unescaped "R&D" would
  // react to the D key. Hall is the active panel, so a wrong choice of the other one would be
  // reported.
  inputs.panels = {panelOf("a", "R&D"), panelOf("b", "Hall")};
  inputs.activePanelId = "b";
  inputs.onSelectPanel = [&](const std::string& id) { selectedPanels.push_back(id); };
  bar.setInputs(inputs);
  bar.resize(1000, CanvasHeaderBar::kHeight);
  bar.show();
  QCoreApplication::processEvents();

  // Typing "d" in the open menu chooses nothing: the "&" is part of the name, not a letter mark.
  bool typed = false;
  onNextMenu([&typed](QMenu& menu) {
    QTest::keyClick(&menu, Qt::Key_D);
    typed = true;
    // A key that had chosen a row would already have closed the menu, so it is closed only if it
    // is still the active popup.
    if (QApplication::activePopupWidget() == &menu) menu.close();
  });
  QTest::mouseClick(bar.findChild<QWidget*>("canvas-header-panel-dropdown"), Qt::LeftButton);
  // Without this wait an empty list could simply mean that the key had not been pressed yet.
  ORBISANE_WAIT_UNTIL(typed);
  // Delivers a selection that might still be queued, so that it would be caught by the check.
  QCoreApplication::processEvents();
  EXPECT_TRUE(selectedPanels.empty());
}

}  // namespace canvas_header_bar_test
