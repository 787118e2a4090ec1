#include "views/devices/LinePropertiesForm.h"

#include "data/DisplayFormHelpTexts.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

forms::ObjectFormTable lineTable() {
  using namespace forms;
  using L = LineProperties;
  return join({{objectLabelRow(), section("Style"),
                numbersShownAsText(propertyRow(L::color, "Color (hex)", colourField(ColourText::LowerHex), "")
                                       .hint(std::string(L::color.initial()))
                                       .named("color")
                                       .helpTitled("Color")),
                textsShownAsStored(
                    wholeNumberRow(L::opacity, "Opacity (0-100)", numberField(), "", WholeShown::Rounded)
                        .named("opacity")
                        .helpTitled("Opacity"))},
               objectGeometryRows("Width (Length)", "Height (Thickness)")});
}

DeviceFormSpec lineSpec() {
  return {"line-properties", "Line Properties", &lineFieldHelp(), objectTypeHelp("line").text};
}

}  // namespace

LinePropertiesForm::LinePropertiesForm(const SmartObject& object, Change onChange, forms::HelpCallback onHelp,
                                       QWidget* parent)
    : DevicePropertiesForm(lineSpec(), object, std::move(onChange), std::move(onHelp), parent) {
  showTable(lineTable());
}

namespace {

const bool registered =
    forms::registerPropertyForm("LinePropertiesForm", [](const forms::PropertyFormSite& site) {
      return forms::PropertyForm{new LinePropertiesForm(*site.object, site.edit.object, site.onHelp), {}};
    });

}  // namespace

}  // namespace orbisane::views::devices
