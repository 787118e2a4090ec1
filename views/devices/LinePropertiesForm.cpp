#include "data/DisplayFormHelpTexts.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/ObjectForm.h"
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

forms::ObjectFormSpec lineSpec() {
  return {"line-properties", "Line Properties", &lineFieldHelp(), objectTypeHelp("line").text};
}

}  // namespace

// The form of a straight bar: the label, its colour (stored as typed; the picker writes "#rrggbb"), its
// opacity and the geometry, whose width is its length and height its thickness. On the frame of every object
// form; showing it writes nothing.
namespace {

const bool registered = forms::registerPropertyForm(
    "LinePropertiesForm", [] { return forms::objectForm(lineSpec(), lineTable()); });

}  // namespace

}  // namespace orbisane::views::devices
