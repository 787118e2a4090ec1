// The mouse wheel over the value controls: a turn over a control without the keyboard focus scrolls
// the form around it and changes nothing (no entry, number or tab), in the KNX engine form as the
// properties pane shows it and in controls a view builds itself; a focused control takes the wheel.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include "document/EditorShellPageState.h"
#include "services/ProjectFileService.h"
#include "support/FileBytes.h"
#include "support/TempHome.h"
#include "support/WheelNotch.h"
#include "views/WidgetLookup.h"
#include "views/controls/WheelGuard.h"
#include "views/forms/PagePropertiesForm.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/inspector/PropertiesPaneForms.h"

namespace wheel_guard_test {

using namespace orbisane;
using orbisane::document::EditorShellPageState;
using orbisane::testing::childNamed;
using orbisane::testing::readBytes;
using orbisane::testing::turnWheelDown;
namespace fs = std::filesystem;

namespace {

// Several passes, because handling one event can post another, such as a layout or a repaint,
// which a later pass then picks up.
void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The window has to be active first, since a widget in an inactive window does not report the
// focus. The assertions end only this helper: after a failure here the calling test goes on,
// already marked as failed.
void focus(QWidget* control) {
  control->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(control->window()));
  control->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(control->hasFocus());
}

Json projectMap() {
  return Json{{"name", "Villa"},
              {"panels", Json::array({Json{{"id", "panel-1"}, {"name", "Hall"}}})},
              {"pages", Json::array({Json{{"id", "page-1"}, {"panelId", "panel-1"}}})},
              {"knxEngine", Json{{"enabled", true}, {"label", "KNX"}, {"knxNetIpClientCount", 4}}}};
}

// The KNX engine form from the form registry, in a scroll area shorter than the form as in the
// properties pane, on an open project that saves at once what is saved at once.
class WheelOverFormTest : public ::testing::Test {
 protected:
  // Builds the state the tests compare against: the project is written to a temporary home, loaded
  // back and opened, the form is made and shown, and only then are the file and the engine
  // settings recorded. A failed assertion here keeps the test body from running.
  void SetUp() override {
    file = ProjectFileService::save(projectMap(), "Villa");
    state.openProjectMap(ProjectFileService::load(file), file);
    // Ten minutes, far longer than a test runs, so the delayed save cannot touch the file and a
    // changed file would mean that something was saved at once.
    state.autosaveDelayMs = 600'000;
    // Cleared after opening, so that a flag found set later comes from the test's own actions.
    state.isDirty = false;
    const forms::PropertyFormFactory* make = forms::registeredPropertyForm("KnxEnginePropertiesForm");
    ASSERT_NE(make, nullptr);
    made = (*make)(site());
    scroll = std::make_unique<QScrollArea>();
    scroll->setWidgetResizable(true);
    // The scroll area takes over the widget and deletes it. It is declared after the form, so it
    // is destroyed first.
    scroll->setWidget(made.widget);
    // 1600 pixels of form in an area 400 high leave plenty to scroll, whatever height the form
    // would take by itself.
    made.widget->setMinimumHeight(1600);
    scroll->resize(480, 400);
    scroll->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(scroll.get()));
    settle();
    fileBefore = readBytes(file);
    engineBefore = held();
  }

  forms::PropertyFormSite site() {
    return views::inspector::paneFormSite(
        state, [](const auto&) {}, "knx-engine:knx", nullptr, nullptr, state.liveGatewaySettings());
  }
  // The engine settings as a save would write them, built from the page state and not read from
  // the controls. This catches a value that changed in the project even if the form still shows
  // the old one.
  Json held() { return state.buildProjectJson(*state.project, state.project->gateway())["knxEngine"]; }
  int scrolled() const { return scroll->verticalScrollBar()->value(); }

  orbisane::testing::TempHome home;
  EditorShellPageState state{true};
  fs::path file;
  std::string fileBefore;
  Json engineBefore;
  forms::PropertyForm made;
  std::unique_ptr<QScrollArea> scroll;
};

// Goes over each control in turn and checks that the form moved, the shown text stayed and no
// focus was gained. After the loop it checks that nothing got through to the project, the unsaved
// flag or the file.
TEST_F(WheelOverFormTest, UnfocusedControlsLetTheFormScrollAndKeepTheirValues) {
  const char* controls[] = {"knx-properties-interface-enabled", "knx-properties-routing-enabled",
                            "knx-properties-discovery-enabled", "knx-properties-client-count"};
  for (const char* name : controls) {
    SCOPED_TRACE(name);
    auto* control = childNamed<QWidget>(*scroll, name);
    ASSERT_NE(control, nullptr);
    // A control is read either as a drop-down or as a text field. A name added to the list has to
    // be one of these two, because whatever is not a drop-down is read through field.
    auto* box = qobject_cast<QComboBox*>(control);
    auto* field = qobject_cast<QLineEdit*>(control);
    const QString shown = box != nullptr ? box->currentText() : field->text();
    // Back to the top before each turn; otherwise the scrolling left by the previous control would
    // satisfy the check below.
    scroll->verticalScrollBar()->setValue(0);
    turnWheelDown(control);
    settle();
    EXPECT_GT(scrolled(), 0) << "the form scrolls";
    EXPECT_EQ(box != nullptr ? box->currentText() : field->text(), shown);
    EXPECT_FALSE(control->hasFocus()) << "the wheel gives no focus";
  }
  EXPECT_EQ(held(), engineBefore);
  EXPECT_FALSE(state.isDirty);
  EXPECT_EQ(readBytes(file), fileBefore);
}

// The counterpart of the test above: with the focus, one notch down moves from the first entry to
// the next, "Disabled", and the change reaches the project as false while the form stays at the
// top.
TEST_F(WheelOverFormTest, AFocusedDropDownTakesTheWheel) {
  auto* box = childNamed<QComboBox>(*scroll, "knx-properties-discovery-enabled");
  ASSERT_EQ(box->currentIndex(), 0);
  focus(box);
  turnWheelDown(box);
  settle();
  EXPECT_EQ(box->currentText(), "Disabled");
  EXPECT_EQ(scrolled(), 0);
  EXPECT_EQ(held()["knxNetIpDiscoveryEnabled"], false);
}

TEST(WheelOverPageForm, TheFontTypeAndSizesKeepTheirValuesAndThePaneScrolls) {
  PageSpec page;
  page = page.with(&PageSpec::id, "page-1");
  page = page.with(&PageSpec::panelId, "panel-1");
  page = page.with(&PageSpec::name, "Home");
  page = page.with(&PageSpec::fontType, "Arial Bold");
  page = page.with(&PageSpec::isPopup, true);
  // Counts the edits the form reports. It is checked once after all the turns, so an edit from any
  // of the three controls fails the test.
  int changes = 0;
  QScrollArea scroll;
  scroll.setWidgetResizable(true);
  auto* form = new views::PagePropertiesForm(page, [&changes](const FieldEdits&) { ++changes; });
  form->setMinimumHeight(1600);
  scroll.setWidget(form);
  scroll.resize(480, 400);
  scroll.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&scroll));
  settle();
  auto* fontType = childNamed<QComboBox>(scroll, "page-properties-font-type");
  ASSERT_NE(fontType, nullptr);
  for (const char* name :
       {"page-properties-font-type", "page-properties-font-size", "page-properties-popup-size"}) {
    SCOPED_TRACE(name);
    scroll.verticalScrollBar()->setValue(0);
    // Three turns over each control, so that a guard that lets a later turn through is noticed as
    // well.
    for (int turn = 0; turn < 3; ++turn) turnWheelDown(childNamed<QWidget>(scroll, name));
    settle();
    EXPECT_GT(scroll.verticalScrollBar()->value(), 0);
  }
  EXPECT_EQ(fontType->currentText(), "Arial Bold");
  EXPECT_EQ(changes, 0);
}

// Controls a view builds itself, in a scrolling column, guarded the way the application guards them.
class WheelOverOwnControlsTest : public ::testing::Test {
 protected:
  // Sets the guard before the controls exist, so it has to reach widgets made after the call.
  // SetUp runs for each test, so the call is also repeated within one run of the program.
  void SetUp() override {
    views::guardWheelEverywhere();
    auto* column = new QWidget;
    column->setMinimumHeight(1600);
    auto* layout = new QVBoxLayout(column);
    spin = new QSpinBox(column);
    // 5 here and 50 for the slider lie inside the default range of 0 to 99, so a turn down has
    // room to change them. At the lower end a control would keep its value even without a guard.
    spin->setValue(5);
    slider = new QSlider(Qt::Horizontal, column);
    slider->setValue(50);
    box = new QComboBox(column);
    box->addItems({"One", "Two", "Three"});
    tabs = new QTabBar(column);
    for (const char* tab : {"General", "Units", "More"}) tabs->addTab(tab);
    // The casts give the list one element type, which the loop needs to deduce it from four
    // different pointers.
    for (QWidget* control : {static_cast<QWidget*>(spin), static_cast<QWidget*>(slider),
                             static_cast<QWidget*>(box), static_cast<QWidget*>(tabs)})
      layout->addWidget(control);
    // Takes up the spare height of the column, which keeps the controls together at the top, in
    // view while the area is scrolled to 0.
    layout->addStretch(1);
    scroll.setWidgetResizable(true);
    scroll.setWidget(column);
    scroll.resize(300, 300);
    scroll.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scroll));
  }

  // Owns the column and through it the controls, so the pointers below are valid only as long as
  // this member lives.
  QScrollArea scroll;
  QSpinBox* spin = nullptr;
  QSlider* slider = nullptr;
  QComboBox* box = nullptr;
  QTabBar* tabs = nullptr;
};

TEST_F(WheelOverOwnControlsTest, UnfocusedTheyScrollTheColumnFocusedTheyTakeTheWheel) {
  struct Case {
    const char* why;
    QWidget* over;  // where the pointer is: the spin box's text is its own child
    QWidget* control;
    // Reads the value through the control's own type, so one loop can compare a number, a
    // position, an entry and a tab.
    std::function<int()> value;
  };
  const std::vector<Case> cases = {
      {"spin box, over its text", spin->findChild<QLineEdit*>(), spin, [this] { return spin->value(); }},
      {"slider", slider, slider, [this] { return slider->value(); }},
      {"drop-down", box, box, [this] { return box->currentIndex(); }},
      {"tab bar", tabs, tabs, [this] { return tabs->currentIndex(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Takes the focus away from the control that got it in the previous round; without this the
    // unfocused half would only hold for the first case.
    scroll.setFocus();
    scroll.verticalScrollBar()->setValue(0);
    const int before = c.value();
    // The results are read with no event processing in between, so the turn has to take effect
    // within the call.
    turnWheelDown(c.over);
    EXPECT_EQ(c.value(), before);
    EXPECT_GT(scroll.verticalScrollBar()->value(), 0);

    // The first half has scrolled the column, so it goes back to 0 before the focused turn, which
    // must then leave it there.
    scroll.verticalScrollBar()->setValue(0);
    focus(c.control);
    turnWheelDown(c.over);
    EXPECT_NE(c.value(), before);
    EXPECT_EQ(scroll.verticalScrollBar()->value(), 0);
  }
}

// A scroll bar is a kind of slider too, but it has to move without the focus. If the guard treated
// it like the value controls, a turn over it would be held back.
TEST_F(WheelOverOwnControlsTest, TheScrollBarKeepsTheWheel) {
  turnWheelDown(scroll.verticalScrollBar());
  EXPECT_GT(scroll.verticalScrollBar()->value(), 0);
}

}  // namespace

}  // namespace wheel_guard_test
