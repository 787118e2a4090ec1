#include "views/devices/WeatherPropertiesForm.h"

#include "data/DisplayFormHelpTexts.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/Controls.h"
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

DeviceFormSpec weatherSpec() {
  return {"weather-properties", "Weather Properties", &weatherFieldHelp(), objectTypeHelp("weather").text};
}

}  // namespace

WeatherPropertiesForm::WeatherPropertiesForm(const SmartObject& object, Change onChange,
                                             forms::HelpCallback onHelp, QWidget* parent)
    : DevicePropertiesForm(weatherSpec(), object, std::move(onChange), std::move(onHelp), parent) {
  showTable(weatherTable());
}

namespace {

const bool registered =
    forms::registerPropertyForm("WeatherPropertiesForm", [](const forms::PropertyFormSite& site) {
      return forms::PropertyForm{new WeatherPropertiesForm(*site.object, site.edit.object, site.onHelp), {}};
    });

}  // namespace

}  // namespace orbisane::views::devices
