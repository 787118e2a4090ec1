#pragma once

#include <string>

#include "core/Json.h"
#include "views/DeviceFormPaneFixture.h"

namespace orbisane::testing {

// The managers of a dashboard panels' project: each with a Modbus device or without one.
struct PanelManagers {
  bool gensetDevice = true;
  std::string gensetDriver = "mebay";
  bool upsDevice = true;
  bool solarDevice = true;
  std::string solarLabel = "Roof";
};

// The canvas project with the Genset, UPS and Solar Managers as asked, a Modbus RTU meter ("Meter":
// "Voltage L1" and "Power", whose own value id is "system:modbus:m.p") and a Modbus TCP inverter
// ("Inverter": "Energy"), and the objects given placed on the first page.
Json dashboardPanelProject(const PanelManagers& managers, const Json& objects = Json::array());

// An object of the type on the first page with the properties given.
Json placedPanel(const std::string& id, const std::string& type, Json properties = Json::object());

// The saved project of SavedDeviceFormPaneTest, with the helpers of the dashboard panels' forms.
class DashboardPanelFormTest : public SavedDeviceFormPaneTest {
 protected:
  // Opens the project with the managers and objects, saved.
  void openPanels(const PanelManagers& managers, const Json& objects = Json::array());
  // The object's "fieldBindings" as the editing state holds it (null when it has none).
  Json bindings(const std::string& id) const;
  // Presses the auto-map button of the shown form.
  void autoMap();
};

}  // namespace orbisane::testing
