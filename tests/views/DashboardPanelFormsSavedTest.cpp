// A project whose generator, UPS, solar, power-flow and energy-meter panels were only shown in their
// forms saves unchanged, also where they hold values outside the options, stale bindings, bindings of
// hidden rows and odd capacities; only a meter without a history source gets one.
#include <gtest/gtest.h>

#include "services/ProjectFileService.h"
#include "views/GenericPanelFormFixture.h"

namespace dashboard_panel_forms_saved_test {

using namespace orbisane;
using orbisane::testing::PanelManagers;
using orbisane::testing::placedPanel;

namespace {

class DashboardPanelFormsSavedTest : public orbisane::testing::DashboardPanelFormTest {};

// Covers each panel type once with odd stored values and at least once bare, so both keeping and
// defaulting are exercised. The bare meter has to stay last, because the byte-for-byte test drops
// it by position.
Json shownOnlyObjects() {
  const Json stale = {{"mode", "system:modbus:gone.mode"}, {"outputVoltageL3", "system:modbus:m.p"}};
  return Json::array({
      placedPanel("gen", "generator-panel", {{"generatorCapacityKw", "big"}, {"fieldBindings", stale}}),
      placedPanel("bare-gen", "generator-panel"),
      placedPanel("ups", "ups-generic-panel",
                  {{"phaseType", "split"}, {"upsCapacityKw", 1e6}, {"fieldBindings", stale}}),
      placedPanel("bare-ups", "ups-generic-panel"),
      placedPanel("solar", "solar-generic-panel",
                  {{"panelDescription", ""}, {"fieldBindings", Json::array()}}),
      placedPanel("bare-solar", "solar-generic-panel"),
      placedPanel("flow", "power-flow-panel",
                  {{"fieldBindings", {{"toGrid", "system:modbus:gone.export"}, {"production", nullptr}}},
                   {"powerFlowUnit", "MW"},
                   {"powerFlowView", 7},
                   {"powerFlowProductionPower", -4}}),
      placedPanel("bare-flow", "power-flow-panel"),
      placedPanel(
          "meter", "energy-meter",
          {{"phaseType", "split"},
           {"energyHistorySource",
            {{"source", "modbus"}, {"dataType", "99.001"}, {"valueId", "gone"}, {"mode", "weekly"}}}}),
      placedPanel("knx-meter", "energy-meter",
                  {{"energyHistorySource", {{"source", "knx"}, {"dataType", "2.001"}, {"mode", ""}}}}),
      placedPanel("system-meter", "energy-meter",
                  {{"energyHistorySource", {{"source", "system"}, {"valueId", "system:modbus:gone"}}}}),
      placedPanel("bare-meter", "energy-meter"),
  });
}

}  // namespace

TEST_F(DashboardPanelFormsSavedTest, ShowingTheFormsChangesOnlyTheNewMetersHistorySource) {
  PanelManagers deepsea;
  deepsea.gensetDriver = "deepsea";
  openPanels(deepsea, shownOnlyObjects());
  // Taken after opening rather than from the input objects, so anything that loading itself adds
  // is not counted as a change made by a form.
  const Json before = savedProject();
  for (const char* id : {"gen", "bare-gen", "ups", "bare-ups", "solar", "bare-solar", "flow", "bare-flow",
                         "meter", "knx-meter", "system-meter", "bare-meter"}) {
    select(id);
    // Without a form on show the comparison below would pass without having tested anything.
    EXPECT_NE(pane->currentForm(), nullptr) << id;
  }
  Json expected = before;
  // Iterates by reference, so the edit lands in the expected project itself. The other two meters
  // with a partial source, knx and system, must keep exactly what they had.
  for (Json& object : expected["objects"]) {
    if (object["id"] == "bare-meter")
      object["energyHistorySource"] = {{"source", "knx"}, {"dataType", "1.001"}};
  }
  EXPECT_EQ(savedProject(), expected);
}

TEST_F(DashboardPanelFormsSavedTest, ProjectsWithoutANewMeterSaveByteForByte) {
  Json objects = shownOnlyObjects();
  // Removes the bare meter, the one object whose form writes something when shown.
  objects.erase(objects.size() - 1);
  openPanels({}, objects);
  const std::string bytesBefore = bytes();
  // Selecting is the sole action between the two snapshots; nothing is typed or chosen in a form.
  for (const Json& object : objects) select(object["id"].get<std::string>());
  EXPECT_FALSE(state.isDirty);
  // Stricter than comparing parsed JSON, which would not notice a change in whitespace or number
  // formatting.
  EXPECT_EQ(bytes(), bytesBefore);
}

}  // namespace dashboard_panel_forms_saved_test
