#include "data/DisplayFormHelpTexts.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/ObjectForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

forms::ObjectFormTable shapeTable() {
  using namespace forms;
  using S = ShapeProperties;
  const auto hexRow = [](const TextProperty& property, std::string caption, std::string title,
                         std::string name) {
    return numbersShownAsText(propertyRow(property, std::move(caption), colourField(ColourText::LowerHex), "")
                                  .hint(std::string(property.initial()))
                                  .named(std::move(name))
                                  .helpTitled(std::move(title)));
  };
  return join({{objectLabelRow(), section("Style"),
                hexRow(S::fillColor, "Fill Color (hex)", "Fill Color", "fill-color"),
                textsShownAsStored(wholeNumberRow(S::fillOpacity, "Fill Opacity (0-100)", numberField(), "",
                                                  WholeShown::Rounded)
                                       .named("fill-opacity")
                                       .helpTitled("Fill Opacity")),
                hexRow(S::borderColor, "Border Color (hex)", "Border Color", "border-color"),
                textsShownAsStored(
                    wholeNumberRow(S::borderWidth, "Border Width", numberField(), "", WholeShown::Rounded)
                        .named("border-width"))},
               objectGeometryRows()});
}

forms::ObjectFormSpec shapeSpec() {
  return {"shape-properties", "Shape Properties", &shapeFieldHelp(), objectTypeHelp("shape").text};
}

}  // namespace

// The form of a plain rectangle: the label, the fill and border colours (stored as typed; the picker writes
// "#rrggbb"), the fill opacity, the border width and the geometry. On the frame of every object form; showing
// it writes nothing.
namespace {

const bool registered = forms::registerPropertyForm(
    "ShapePropertiesForm", [] { return forms::objectForm(shapeSpec(), shapeTable()); });

}  // namespace

}  // namespace orbisane::views::devices
