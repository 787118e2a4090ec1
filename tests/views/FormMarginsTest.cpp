// The forms of the properties pane share one left margin, so their headings and fields line up with
// the pane's title whatever is selected.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "document/EditorShellPageState.h"
#include "services/ProjectFileService.h"
#include "support/TempHome.h"
#include "theme/AppStyle.h"
#include "views/CanvasWindowFixture.h"
#include "views/forms/PagePropertiesForm.h"
#include "views/forms/PropertyFormRegistry.h"
#include "views/inspector/PropertiesPaneForms.h"

namespace form_margins_test {

using namespace orbisane;

namespace {

// The left edge of the leftmost input of the form, in the form's own coordinates.
int leftmostInput(QWidget& form) {
  // Starting at the full width means a form without a visible line edit or combo box returns 480
  // in this test, not a small number that could pass for a margin.
  int left = form.width();
  for (QWidget* input : form.findChildren<QWidget*>()) {
    // A widget counts as visible only once its form is shown, so the caller shows the form before
    // measuring. Fields in hidden rows are left out.
    if (!input->isVisible() || (!qobject_cast<QLineEdit*>(input) && !qobject_cast<QComboBox*>(input)))
      continue;
    // x() alone would be relative to the direct parent; mapTo adds the offsets of the nested
    // containers.
    left = std::min(left, input->mapTo(&form, QPoint(0, 0)).x());
  }
  return left;
}

}  // namespace

TEST(FormMargins, EveryFormOfThePaneStartsAtTheSameLeftMargin) {
  // Declared first, so it is destroyed after the state and the forms made below.
  orbisane::testing::TempHome home;
  document::EditorShellPageState state(true);
  const auto file = ProjectFileService::save(orbisane::testing::canvasProjectMap(), "Villa");
  state.openProjectMap(ProjectFileService::load(file), file);
  ASSERT_FALSE(state.objects.empty());
  ASSERT_EQ(state.objects.front()->type, "switch");
  // Returns a maker, so each form is built only when its case runs. It holds the state by
  // reference and the rest by value; an unregistered name gives nullptr, which the loop's
  // assertion catches.
  const auto registered = [&state](const char* name, QString nodeId, SmartObjectPtr object) {
    return [&state, name, nodeId, object]() -> QWidget* {
      const forms::PropertyFormFactory* make = forms::registeredPropertyForm(name);
      if (make == nullptr) return nullptr;
      return (*make)(views::inspector::paneFormSite(state, {}, nodeId, nullptr, object,
                                                    state.liveGatewaySettings()))
          .widget;
    };
  };
  struct Case {
    const char* form;
    std::function<QWidget*()> make;
  };
  const Case cases[] = {
      {"page form", [&state] { return new views::PagePropertiesForm(state.pages.front(), {}); }},
      {"engine form", registered("KnxEnginePropertiesForm", "knx-engine:knx", nullptr)},
      {"object form", registered("SwitchPropertiesForm", "function:switch-1", state.objects.front())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    std::unique_ptr<QWidget> form(c.make());
    ASSERT_NE(form, nullptr);
    form->resize(480, 1200);
    form->show();
    // The layout has to place the fields before their positions mean anything.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(leftmostInput(*form), theme::kFormSideMargin);
  }
}

}  // namespace form_margins_test
