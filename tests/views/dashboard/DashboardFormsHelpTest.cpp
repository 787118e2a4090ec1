// The help of the dashboard forms is found by field, never by caption: every entry of a form's help map
// is the help of one of its rows, and a row without an entry shows the form's general text.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/DashboardFormHelpTexts.h"
#include "data/GenericPanelHelpTexts.h"
#include "data/VisualPanelVariants.h"
#include "views/dashboard/DashboardFormsFixture.h"
#include "views/forms/FormBuilder.h"

namespace dashboard_forms_help_test {

using namespace orbisane;

namespace {

struct HelpedForm {
  std::string type;
  std::string stem;
  const FieldHelpMap* help;
};

std::vector<HelpedForm> helpedForms() {
  std::vector<HelpedForm> forms = {
      {"energy-flow-line", "energy-flow-line-properties", &energyFlowLineFieldHelp()},
      {"irrigation-panel", "watering-panel-properties", &wateringPanelFieldHelp()},
      {"ac-panel", "ac-panel-properties", &acPanelFieldHelp()},
      {"generator-panel", "generator-panel-properties", &generatorPanelFieldHelp()},
      {"ups-generic-panel", "ups-generic-panel-properties", &upsGenericPanelFieldHelp()},
      {"solar-generic-panel", "solar-generic-panel-properties", &solarGenericPanelFieldHelp()},
      {"power-flow-panel", "power-flow-panel-properties", &powerFlowPanelFieldHelp()},
      {"energy-meter", "energy-meter-properties", &energyMeterFieldHelp()},
  };
  for (const VisualPanelVariant& variant : visualPanelVariants()) {
    const std::string type(variant.type);
    forms.push_back({type, type + "-properties", variant.helpMap});
  }
  return forms;
}

// Every manager that offers readings has a device, so the auto-map buttons are rows of their forms.
Json projectWithEveryAutoMap() {
  Json project = orbisane::testing::dashboardFormsProjectMap();
  project["gensetManager"] = Json::parse(R"({"modbusDeviceId":"m1"})");
  project["solarManager"] = Json::parse(R"({"label":"Roof","modbusDeviceId":"m1"})");
  return project;
}

class DashboardFormsHelpTest : public orbisane::testing::DashboardFormPaneTest {
 protected:
  void SetUp() override {
    DashboardFormPaneTest::SetUp();
    open(projectWithEveryAutoMap());
  }
  // The rows of the form as the pane shows it; none when the pane shows no built form.
  const forms::FormSource* rowsOf(const HelpedForm& helped) {
    show(helped.type, helped.stem);
    const auto* view = form ? form->findChild<forms::FormView*>() : nullptr;
    return view ? view->source() : nullptr;
  }
};

bool reaches(const forms::FieldInfo& info, std::string_view entry) {
  return info.name == entry || info.key == entry;
}

}  // namespace

TEST_F(DashboardFormsHelpTest, EveryEntryOfAFormsHelpIsTheHelpOfOneOfItsRows) {
  for (const HelpedForm& helped : helpedForms()) {
    const forms::FormSource* shown = rowsOf(helped);
    ASSERT_NE(shown, nullptr) << helped.type;
    const forms::FormSource& rows = *shown;
    for (const auto& [entry, text] : *helped.help) {
      bool found = false;
      for (std::size_t i = 0; i < rows.rowCount() && !found; ++i) {
        const forms::FieldInfo& info = rows.info(i);
        if (!reaches(info, entry)) continue;
        found = true;
        EXPECT_EQ(info.help, text) << helped.type << ": " << entry;
      }
      EXPECT_TRUE(found) << helped.type << ": no row has the field \"" << entry << "\"";
    }
  }
}

TEST_F(DashboardFormsHelpTest, NoEntryIsACaptionAndEveryFieldHasHelp) {
  for (const HelpedForm& helped : helpedForms()) {
    const forms::FormSource* shown = rowsOf(helped);
    ASSERT_NE(shown, nullptr) << helped.type;
    const forms::FormSource& rows = *shown;
    std::set<std::string> entries;
    for (const auto& [entry, text] : *helped.help) entries.emplace(entry);
    for (std::size_t i = 0; i < rows.rowCount(); ++i) {
      const forms::FieldInfo& info = rows.info(i);
      if (!info.caption.empty() && info.caption != info.key) {
        EXPECT_FALSE(entries.count(info.caption)) << helped.type << ": keyed by caption " << info.caption;
      }
      if (info.key.empty() || entries.count(info.key) || entries.count(info.name)) continue;
      EXPECT_FALSE(info.help.empty()) << helped.type << ": " << info.key << " has no help";
    }
  }
}

}  // namespace dashboard_forms_help_test
