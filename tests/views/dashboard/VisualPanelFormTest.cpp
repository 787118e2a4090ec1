// The visual panels' form in the real properties pane: its four variants and the custom fields of the
// UPS, grid meter and solar panels.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <string>

#include "views/dashboard/DashboardFormsFixture.h"

namespace visual_panel_form_test {

using namespace orbisane;

namespace {

// Shows one panel variant at a time through the fixture's show, which is given the object type and
// the prefix of the form's widget names. The UPS panel stands in for the variants with custom
// fields in most tests, so the helpers below build its names.
class VisualPanelFormTest : public orbisane::testing::DashboardFormPaneTest {
 protected:
  // Gives an empty text when the title label is missing, so that a test fails on the comparison
  // instead of crashing on a null pointer.
  QString heading() const {
    auto* title = form->findChild<QLabel*>(QString::fromStdString(stem + "-title"));
    return title ? title->text() : QString();
  }
  std::string showUps(const Json& properties = Json::object()) {
    return show("ups-panel", "ups-panel-properties", properties);
  }
  // Builds the full widget name from the id of a custom field and the part wanted: cf-1 with
  // -value gives ups-panel-properties-custom-field-cf-1-value.
  QString field(const std::string& id, const char* part) const {
    return QString::fromStdString("ups-panel-properties-custom-field-" + id + part);
  }
};

}  // namespace

TEST_F(VisualPanelFormTest, EachVariantHasItsHeadingAndOnlyTheGensetPanelNoCustomFields) {
  struct Case {
    const char* type;
    const char* heading;
    bool customFields;
  };
  const Case cases[] = {{"genset-panel", "Genset Panel Properties", false},
                        {"ups-panel", "UPS Panel Properties", true},
                        {"grid-meter-panel", "Grid Meter Properties", true},
                        {"solar-panel", "Solar Panel Properties", true}};
  for (const Case& c : cases) {
    // The prefix follows from the type, as solar-panel gives solar-panel-properties, so a variant
    // with another naming scheme would not fit this loop.
    const std::string prefix = std::string(c.type) + "-properties";
    show(c.type, prefix);
    EXPECT_EQ(heading(), c.heading) << c.type;
    EXPECT_EQ(has("add-custom-field"), c.customFields) << c.type;
    for (const char* common :
         {"label", "require-pin", "restrict-users", "width", "height", "position-x", "position-y", "scale"}) {
      EXPECT_TRUE(has(common)) << c.type << " " << common;
    }
  }
}

TEST_F(VisualPanelFormTest, TheGensetPanelNeitherShowsNorTouchesItsCustomFields) {
  const Json fields = Json::parse(R"([{"id":"cf-1","label":"Kept","valueId":"x"}])");
  const std::string id = show("genset-panel", "genset-panel-properties", {{"customFields", fields}});
  // Edits another field of the same object, since a form that wrote back its whole state could
  // drop the custom fields it does not show.
  paste("label", "Genset A");
  EXPECT_EQ(bag(id)["customFields"], fields);
  // The pattern is not anchored, so it finds a line edit with custom-field anywhere in its name.
  EXPECT_EQ(form->findChildren<QLineEdit*>(QRegularExpression("custom-field")).size(), 0);
}

TEST_F(VisualPanelFormTest, TheOptionsLeadWithThePanelsEngineValues) {
  showUps();
  click("ups-panel-properties-add-custom-field");
  const QStringList ups = entries("custom-field-cf-1700000000000000-value");
  // An assertion that ends the test, because the next lines read the list by index.
  ASSERT_GT(ups.size(), 15);
  EXPECT_EQ(ups[0], "Not mapped");
  EXPECT_EQ(ups[1], "UPS Manager: Main UPS - Mode");
  EXPECT_TRUE(ups.contains("Modbus RTU: Meter - Voltage L1"));
  EXPECT_FALSE(ups.filter("Network I/O").isEmpty());
  // The Solar Manager has no device: no solar values lead.
  show("solar-panel", "solar-panel-properties");
  click("solar-panel-properties-add-custom-field");
  const QStringList solar = entries("custom-field-cf-1700000000000000-value");
  EXPECT_EQ(solar[0], "Not mapped");
  EXPECT_TRUE(solar.filter("Solar Manager:").isEmpty());
  // The lists differ by the 14 UPS values alone; what follows them is the same length for both
  // panels.
  EXPECT_EQ(solar.size() + 14, ups.size());
}

TEST_F(VisualPanelFormTest, TwoFieldsAddedInOneMicrosecondGetTwoIds) {
  const std::string id = showUps();
  click("ups-panel-properties-add-custom-field");
  EXPECT_EQ(bag(id)["customFields"].dump(), R"([{"id":"cf-1700000000000000","label":"","valueId":""}])");
  // The clock has not moved since the first click, so the second id would be the same. It is
  // raised by one, from 1700000000000000 to 1700000000000001, which keeps the widget names and the
  // lookup by id distinct.
  click("ups-panel-properties-add-custom-field");
  EXPECT_EQ(bag(id)["customFields"].dump(), R"([{"id":"cf-1700000000000000","label":"","valueId":""},)"
                                            R"({"id":"cf-1700000000000001","label":"","valueId":""}])");
}

TEST_F(VisualPanelFormTest, LabelsAreSentWholeOnEachKeystrokeAndBindingsPickedOrCleared) {
  const std::string id = showUps();
  click("ups-panel-properties-add-custom-field");
  click("ups-panel-properties-add-custom-field");
  const std::string first = "cf-1700000000000000";
  const std::string second = "cf-1700000000000001";
  typeIn(field(first, "-label"), "Lo");
  EXPECT_EQ(bag(id)["customFields"][0]["label"], "Lo");
  EXPECT_EQ(bag(id)["customFields"][1]["label"], "");
  // Bound on the second field while the first holds a fresh label, as the pick redraws the rows
  // and must not lose that text.
  pickIn(field(second, "-value"), "Modbus RTU: Meter - Power");
  EXPECT_EQ(bag(id)["customFields"][1]["valueId"], "system:modbus:meter.power");
  // The label field kept its text through the redraw of the pick.
  EXPECT_EQ(form->findChild<QLineEdit*>(field(first, "-label"))->text(), "Lo");
  // Clearing a binding empties valueId but keeps the key, so the entry looks just like a newly
  // added one.
  pickIn(field(second, "-value"), "Not mapped");
  EXPECT_EQ(bag(id)["customFields"][1].dump(), R"({"id":"cf-1700000000000001","label":"","valueId":""})");
}

TEST_F(VisualPanelFormTest, RemovingOneFieldKeepsTheOthersAndTheirUnknownKeys) {
  // The form has no field for unit. It must still be there after the neighbour is removed, so
  // entries have to be carried over whole and not rebuilt from the three known keys.
  const Json fields =
      Json::parse(R"([{"id":"cf-1","label":"Load","valueId":"system:modbus:meter.power","unit":"kW"},
      {"id":"cf-2","label":"Volts","valueId":"system:modbus:meter.voltage_l1"}])");
  const std::string id = showUps({{"customFields", fields}});
  click(field("cf-2", "-remove"));
  EXPECT_EQ(bag(id)["customFields"].dump(),
            R"([{"id":"cf-1","label":"Load","valueId":"system:modbus:meter.power","unit":"kW"}])");
  EXPECT_EQ(form->findChild<QLineEdit*>(field("cf-2", "-label")), nullptr);
  EXPECT_EQ(box(field("cf-1", "-value"))->currentText(), "Modbus RTU: Meter - Power");
}

TEST_F(VisualPanelFormTest, AStaleBindingShowsNotMappedAndStays) {
  // This id matches none of the options. The drop-down can only show Not mapped, but the stored id
  // must stay until the user picks something, so that the binding works again if the point
  // returns.
  const Json fields =
      Json::parse(R"([{"id":"cf-1","label":"Gone","valueId":"system:modbus:removed.point"}])");
  const std::string id = showUps({{"customFields", fields}});
  EXPECT_EQ(box(field("cf-1", "-value"))->currentText(), "Not mapped");
  EXPECT_EQ(form->findChild<QLineEdit*>(field("cf-1", "-label"))->text(), "Gone");
  EXPECT_EQ(bag(id)["customFields"], fields);
  EXPECT_FALSE(state.isDirty);
}

TEST_F(VisualPanelFormTest, EntriesWithoutATextIdAreKeptInPlaceAndNotShown) {
  // A bare string, an object without an id and one with a number as id: no row can be named after
  // these, so only the last entry gets one.
  const Json fields = Json::parse(R"(["junk",{"label":"No id"},{"id":7,"label":"Number id"},
      {"id":"cf-1","label":"Shown","valueId":""}])");
  const std::string id = showUps({{"customFields", fields}});
  EXPECT_EQ(form->findChildren<QLineEdit*>(QRegularExpression("custom-field-.*-label$")).size(), 1);
  click("ups-panel-properties-add-custom-field");
  // The expected list is the old one with the new entry at its end, which checks that the entries
  // not shown keep both content and position.
  Json expected = fields;
  expected.push_back({{"id", "cf-1700000000000000"}, {"label", ""}, {"valueId", ""}});
  EXPECT_EQ(bag(id)["customFields"], expected);
}

}  // namespace visual_panel_form_test
