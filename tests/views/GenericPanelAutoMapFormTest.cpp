// The auto-map buttons of the generator, generic UPS and generic solar panels' forms, pressed in the
// real pane: which bindings each manager writes and which stay, in the object and the saved file, and
// the button only while the manager has a Modbus device.
#include <gtest/gtest.h>

#include <QComboBox>

#include "views/GenericPanelFormFixture.h"

namespace generic_panel_auto_map_form_test {

using namespace orbisane;
using orbisane::testing::PanelManagers;
using orbisane::testing::placedPanel;

namespace {

// Adds nothing to the shared fixture, but gives these tests a suite name of their own.
class GenericPanelAutoMapFormTest : public orbisane::testing::DashboardPanelFormTest {};

// Six bindings that all point at Modbus datapoints, mixing fields of the three panel types. Each
// panel thus holds some that its manager overwrites or leaves, and some it has no reading for. The
// totals below count on there being six.
const Json kStaleBindings = {{"engineTemp", "system:modbus:m.p"},
                             {"voltageL1", "system:modbus:meter.voltage_l1"},
                             {"statusText", "system:modbus:inverter.energy"},
                             {"outputVoltageL2", "system:modbus:m.p"},
                             {"irradiance", "system:modbus:inverter.energy"},
                             {"productionInstantKw", "system:modbus:m.p"}};

}  // namespace

TEST_F(GenericPanelAutoMapFormTest, EachManagerBindsItsReadingsAndKeepsTheOtherBindings) {
  // The written list is only a sample of what auto-map sets. The count covers the rest: new
  // bindings plus the stale ones left alone. The mebay genset writes 15 and overwrites voltageL1,
  // so five of the six stay and the map has 20 entries. The UPS writes 14 and overwrites none,
  // which also makes 20.
  struct Case {
    const char* name;
    PanelManagers managers;
    const char* type;
    std::vector<std::pair<const char*, const char*>> written;  // field key, id auto-map writes
    std::vector<const char*> kept;                             // bindings left as stored
    std::size_t count;                                         // entries of the map after auto-map
  };
  // The same panel with another driver: deepsea fills 22 fields where the default fills 15, so the
  // result depends on the driver and not only on the panel type.
  PanelManagers deepsea;
  deepsea.gensetDriver = "deepsea";
  const Case cases[] = {
      {"genset mebay",
       {},
       "generator-panel",
       {{"voltageL1", "system:genset:voltageL1"},
        {"mode", "system:genset:mode"},
        {"fuelLevel", "system:genset:fuelLevel"}},
       {"engineTemp", "statusText", "outputVoltageL2", "irradiance", "productionInstantKw"},
       15 + 5},
      {"genset deepsea",
       deepsea,
       "generator-panel",
       {{"gridVoltageL2", "system:genset:mainsVoltageL2"},
        {"waterTemp", "system:genset:coolantTemp"},
        {"runningTime", "system:genset:runHours"}},
       {"engineTemp"},
       22 + 5},
      {"UPS",
       {},
       "ups-generic-panel",
       {{"loadPowerTotal", "system:ups:outputActivePower"},
        {"outputVoltageL1", "system:ups:outputVoltageL1"}},
       {"statusText", "outputVoltageL2", "engineTemp", "voltageL1"},
       14 + 6},
      {"solar",
       {},
       "solar-generic-panel",
       {{"productionInstantKw", "system:solar:acPowerKw"},
        {"productionTillDate", "system:solar:lifetimeActiveEnergyKwh"}},
       {"irradiance", "engineTemp", "voltageL1"},
       2 + 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openPanels(c.managers, Json::array({placedPanel("panel", c.type, {{"fieldBindings", kStaleBindings}})}));
    // The stem is the prefix of the form's control names, so it must match the panel type before a
    // control is looked up.
    stem = std::string(c.type) + "-properties";
    select("panel");
    autoMap();
    const Json mapped = bindings("panel");
    // A missing key reads as an empty string, so it shows up as a failed comparison naming the
    // field and not as an exception.
    for (const auto& [fieldKey, id] : c.written) EXPECT_EQ(mapped.value(fieldKey, ""), id) << fieldKey;
    // The kept names must be keys of kStaleBindings, because indexing a constant object cannot add
    // a missing one.
    for (const char* fieldKey : c.kept)
      EXPECT_EQ(mapped.value(fieldKey, ""), kStaleBindings[fieldKey]) << fieldKey;
    EXPECT_EQ(mapped.size(), c.count);
    // Compares the whole map, so the file must agree with the object in the fields not sampled
    // above as well.
    EXPECT_EQ(saved("panel")["fieldBindings"], mapped);
  }
}

TEST_F(GenericPanelAutoMapFormTest, TheRowsShowTheNewBindingsAtOnce) {
  openPanels({}, Json::array({placedPanel("gen", "generator-panel")}));
  stem = "generator-panel-properties";
  select("gen");
  EXPECT_EQ(choice("field-voltageL1"), "Not mapped");
  autoMap();
  EXPECT_EQ(choice("field-voltageL1"), "Genset Manager: Genset Manager - Voltage L1");
  // Auto-map leaves a field without a matching reading unmapped, and this driver has none for the
  // engine temperature.
  EXPECT_EQ(choice("field-engineTemp"), "Not mapped");
  // A choice made by hand afterwards replaces the automatic one, so auto-map does not lock the
  // row.
  choose("field-voltageL1", "Modbus RTU: Meter - Power");
  EXPECT_EQ(bindings("gen")["voltageL1"], "system:modbus:m.p");
  EXPECT_EQ(choice("field-voltageL1"), "Modbus RTU: Meter - Power");
}

TEST_F(GenericPanelAutoMapFormTest, TheButtonIsThereOnlyWhileTheManagerHasADevice) {
  struct Case {
    const char* type;
    PanelManagers managers;
    bool button;
  };
  PanelManagers none;
  // Clears all three flags, so one value serves the cases without a device for each panel type.
  none.gensetDevice = none.upsDevice = none.solarDevice = false;
  const Case cases[] = {
      {"generator-panel", {}, true},     {"generator-panel", none, false},
      {"ups-generic-panel", {}, true},   {"ups-generic-panel", none, false},
      {"solar-generic-panel", {}, true}, {"solar-generic-panel", none, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.button ? " with a device" : " without"));
    openPanels(c.managers, Json::array({placedPanel("panel", c.type)}));
    stem = std::string(c.type) + "-properties";
    select("panel");
    // Compares presence with the expected flag, so one line covers both a missing button and an
    // unwanted one.
    EXPECT_EQ(pane->currentForm()->findChild<QWidget*>(QString::fromStdString(stem + "-auto-map")) != nullptr,
              c.button);
    // Without the manager's readings the rows offer "Not mapped" and the three Modbus datapoints.
    const QStringList first =
        entries(std::string("field-") +
                (std::string(c.type) == "solar-generic-panel" ? "productionInstantKw" : "mode"));
    // One "Not mapped" entry plus three datapoints make four. The check works both ways: exactly
    // four without a device, and some other number with one.
    EXPECT_EQ(first.size() == 4, !c.button) << first.join(" | ").toStdString();
  }
}

}  // namespace generic_panel_auto_map_form_test
