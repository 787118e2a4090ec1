#include "data/DisplayFormHelpTexts.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/ObjectForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

forms::ObjectFormTable weatherTable() {
  using namespace forms;
  using W = WeatherProperties;
  const std::vector<Option> units = {{Json("celsius"), "Celsius (°C)"},
                                     {Json("fahrenheit"), "Fahrenheit (°F)"}};
  return join(
      {{objectLabelRow(), propertyRow(W::showLabel, "Show Label", toggle("Show Label"), ""),
        section("Display"), propertyRow(W::unit, "Temperature Unit", dropdown(units), "").named("unit"),
        propertyRow(W::showDetails, "Show Details", toggle("Show Details"), "").named("show-details")},
       objectGeometryRows()});
}

forms::ObjectFormSpec weatherSpec() {
  return {"weather-properties", "Weather Properties", &weatherFieldHelp(), objectTypeHelp("weather").text};
}

}  // namespace

// The form of a weather tile: the label and whether it is shown, the temperature unit, whether details are
// shown, and the geometry. On the frame of every object form; showing it writes nothing.
namespace {

const bool registered = forms::registerPropertyForm(
    "WeatherPropertiesForm", [] { return forms::objectForm(weatherSpec(), weatherTable()); });

}  // namespace

}  // namespace orbisane::views::devices
