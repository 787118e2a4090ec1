/*
 * Checks the canvas display toolbar on its own and then within the editor window. The standalone
 * tests hand it inputs whose callbacks append to a Reports record, operate its child widgets by
 * object name and compare the record. State goes in through setInputs and choices come out through
 * the callbacks. The window test follows the same controls through to the panels, the editing
 * state, the stage and the message bar.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "views/CanvasWindowFixture.h"
#include "views/canvas/CanvasDisplayToolbar.h"

namespace canvas_display_toolbar_test {

using namespace orbisane;
using orbisane::testing::CanvasWindowTest;
using orbisane::views::CanvasDisplayToolbar;
using orbisane::views::CanvasDisplayToolbarInputs;

namespace {

struct Reports {
  std::vector<std::string> themes;
  std::vector<std::pair<std::string, std::string>> colors;
  std::vector<QRgb> pickerOpenedWith;
  // Returned by the picker callback; an empty value means that the user cancelled.
  std::optional<QColor> pickerAnswer;
  std::vector<std::string> switches;
};

// The callbacks hold a reference to reports, which must therefore outlive the toolbar; the tests
// declare it first. pickerAnswer is read when the picker is asked, so a test can change it after
// setInputs.
CanvasDisplayToolbarInputs inputsReportingTo(Reports& reports, const std::string& theme) {
  CanvasDisplayToolbarInputs inputs;
  inputs.theme = theme;
  inputs.onThemeChanged = [&reports](const std::string& value) { reports.themes.push_back(value); };
  inputs.onColorChanged = [&reports](const std::string& slot, const std::string& color) {
    reports.colors.emplace_back(slot, color);
  };
  inputs.onPickColor = [&reports](const QColor& initial) {
    reports.pickerOpenedWith.push_back(initial.rgba());
    return reports.pickerAnswer;
  };
  inputs.onShowGridChanged = [&reports](bool on) { reports.switches.push_back(on ? "grid on" : "grid off"); };
  inputs.onSnapToGridChanged = [&reports](bool on) {
    reports.switches.push_back(on ? "snap on" : "snap off");
  };
  inputs.onRunTestChanged = [&reports](bool on) { reports.switches.push_back(on ? "run on" : "run off"); };
  return inputs;
}

// isVisibleTo looks at the chip's visibility relative to the toolbar, whether or not the toolbar
// itself is on screen. The canvas chip is taken to speak for the other chips.
bool chipsShown(CanvasDisplayToolbar& toolbar) {
  return toolbar.findChild<QWidget*>("canvas-toolbar-color-canvas")->isVisibleTo(&toolbar);
}

}  // namespace

TEST(CanvasDisplayToolbar, ThemeDropdownShowsTheThemeAndReportsAChoice) {
  Reports reports;
  CanvasDisplayToolbar toolbar;
  toolbar.show();
  auto* box = toolbar.findChild<QComboBox*>("canvas-toolbar-theme");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->width(), 136);
  // Themes are matched exactly: "Custom" and the empty string match no entry, which gives index -1
  // and hides the chips.
  const struct {
    const char* theme;
    int index;
    bool chips;
  } cases[] = {
      {"dark", 0, false}, {"white", 1, false}, {"custom", 2, true}, {"Custom", -1, false}, {"", -1, false}};
  for (const auto& c : cases) {
    toolbar.setInputs(inputsReportingTo(reports, c.theme));
    EXPECT_EQ(box->currentIndex(), c.index) << c.theme;
    EXPECT_EQ(chipsShown(toolbar), c.chips) << c.theme;
  }
  QStringList labels;
  for (int i = 0; i < box->count(); ++i) labels << box->itemText(i);
  EXPECT_EQ(labels, (QStringList{"Dark", "White", "Custom"}));

  toolbar.setInputs(inputsReportingTo(reports, "dark"));
  // Emits the signal that a user's choice would emit, without opening the popup.
  box->activated(1);
  // A single entry also shows that the setInputs calls above, which changed the index, reported no
  // theme.
  EXPECT_EQ(reports.themes, std::vector<std::string>{"white"});
}

TEST(CanvasDisplayToolbar, ChipsShowTheColoursAndPickThroughThePicker) {
  Reports reports;
  CanvasDisplayToolbar toolbar;
  toolbar.show();
  CanvasDisplayToolbarInputs inputs = inputsReportingTo(reports, "custom");
  // The chips get three kinds of value: the canvas colour is left unset, the header colour is
  // valid and the font colour cannot be parsed. The first and the last fall back to the colours
  // listed in the table below.
  inputs.headerColor = "#1e90ff";
  inputs.fontColor = "not a colour";
  toolbar.setInputs(inputs);
  const struct {
    const char* slot;
    const char* tip;
    QRgb shown;
  } chips[] = {{"canvas", "Canvas colour", 0xFF444444},
               {"header", "Task bar colour", 0xFF1E90FF},
               {"font", "Font colour", 0xFFFFFFFF}};
  reports.pickerAnswer = QColor(10, 11, 12);
  for (const auto& chip : chips) {
    QWidget* widget = toolbar.findChild<QWidget*>(QStringLiteral("canvas-toolbar-color-") + chip.slot);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->toolTip(), chip.tip);
    QTest::mouseClick(widget, Qt::LeftButton);
    // The picker starts from the colour the chip shows, including a fallback.
    EXPECT_EQ(reports.pickerOpenedWith.back(), chip.shown) << chip.slot;
    // The colour comes back as upper-case hex with a leading #: 10, 11, 12 becomes #0A0B0C.
    EXPECT_EQ(reports.colors.back(), std::make_pair(std::string(chip.slot), std::string("#0A0B0C")));
  }

  reports.pickerAnswer.reset();  // cancelled: nothing is reported
  QTest::mouseClick(toolbar.findChild<QWidget*>("canvas-toolbar-color-font"), Qt::LeftButton);
  // Still the three colours from the loop above.
  EXPECT_EQ(reports.colors.size(), 3u);
}

TEST(CanvasDisplayToolbar, SwitchesShowTheirValueAndReportFlips) {
  Reports reports;
  CanvasDisplayToolbar toolbar;
  toolbar.show();
  CanvasDisplayToolbarInputs inputs = inputsReportingTo(reports, "dark");
  inputs.showGrid = true;
  toolbar.setInputs(inputs);
  auto* grid = toolbar.findChild<QAbstractButton*>("canvas-toolbar-grid");
  auto* snap = toolbar.findChild<QAbstractButton*>("canvas-toolbar-snap");
  auto* run = toolbar.findChild<QAbstractButton*>("canvas-toolbar-run-test");
  ASSERT_TRUE(grid && snap && run);
  EXPECT_TRUE(grid->isChecked());
  EXPECT_FALSE(snap->isChecked());
  EXPECT_FALSE(run->isChecked());
  auto* runLabel = toolbar.findChild<QLabel*>("canvas-toolbar-run-test-label");
  EXPECT_EQ(runLabel->font().weight(), QFont::Normal);
  QTest::mouseClick(grid, Qt::LeftButton);
  QTest::mouseClick(snap, Qt::LeftButton);
  QTest::mouseClick(run, Qt::LeftButton);
  // The callbacks get the new value, not the old one: the grid started on, so its click reports
  // "grid off".
  EXPECT_EQ(reports.switches, (std::vector<std::string>{"grid off", "snap on", "run on"}));

  // The weight is checked once the new value has been handed back through setInputs, which is how
  // a reported flip returns to the toolbar.
  inputs.runTest = true;
  toolbar.setInputs(inputs);
  EXPECT_EQ(runLabel->font().weight(), QFont::DemiBold);
}

TEST_F(CanvasWindowTest, DisplayToolbarSetsTheThemeOfEveryPanelAndTheCanvasSwitches) {
  auto* box = page->findChild<QComboBox*>("canvas-toolbar-theme");
  ASSERT_NE(box, nullptr);
  // Index 2 is Custom, the theme that shows the colour chips, so this choice has to come before
  // the click on the header chip.
  box->activated(2);
  for (const PanelSpec& panel : state().panels) EXPECT_EQ(panel.theme(), "custom") << panel.id();

  // Registered before the click, because the click does not return until the modal dialog has
  // closed.
  onNextModal([](QDialog& dialog) {
    auto* hex = dialog.findChild<QLineEdit*>("color-picker-hex");
    // The typed digits then replace the current colour instead of being added to it.
    hex->selectAll();
    QTest::keyClicks(hex, "336699");
    QTest::mouseClick(dialog.findChild<QPushButton*>("color-picker-ok"), Qt::LeftButton);
  });
  QTest::mouseClick(page->findChild<QWidget*>("canvas-toolbar-color-header"), Qt::LeftButton);
  EXPECT_EQ(modalSeen, "color-picker-dialog");
  for (const PanelSpec& panel : state().panels) {
    EXPECT_EQ(panel.headerColor(), "#336699");
    EXPECT_EQ(panel.theme(), "custom");
    // Picking the header colour leaves the canvas colour unset.
    EXPECT_FALSE(panel.canvasColor());
  }
  // Reads a painted pixel, so the test covers the drawing and not just the stored value.
  EXPECT_EQ(page->findChild<QWidget*>("canvas-header-bar")->grab().toImage().pixelColor(400, 5).rgba(),
            0xFF336699u);

  QTest::mouseClick(page->findChild<QAbstractButton*>("canvas-toolbar-run-test"), Qt::LeftButton);
  EXPECT_TRUE(state().runTest);
  EXPECT_EQ(page->findChild<QLabel*>("message-bar")->text(),
            "Run Test enabled. Clicking a switch simulates a press (no live KNX bus yet).");
  QTest::mouseClick(page->findChild<QAbstractButton*>("canvas-toolbar-run-test"), Qt::LeftButton);
  EXPECT_EQ(page->findChild<QLabel*>("message-bar")->text(), "Run Test disabled.");

  // The fixture starts with snapping and the grid on, so one click on each turns it off.
  QTest::mouseClick(page->findChild<QAbstractButton*>("canvas-toolbar-snap"), Qt::LeftButton);
  EXPECT_FALSE(state().snapToGrid);
  QTest::mouseClick(page->findChild<QAbstractButton*>("canvas-toolbar-grid"), Qt::LeftButton);
  EXPECT_FALSE(state().showGrid);
  // The stage works from its own inputs, so they are checked besides the state.
  EXPECT_FALSE(stage()->inputs().showGrid);
}

}  // namespace canvas_display_toolbar_test
