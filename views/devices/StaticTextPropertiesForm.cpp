#include "data/DisplayFormHelpTexts.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/Controls.h"
#include "views/forms/ObjectForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

// The form shows "Left" for an object without an alignment, as a new static text holds.
constexpr TextProperty kAlignment = TextValueProperties::valueTextAlignment.readAbsentAs("Left");

forms::ObjectFormTable staticTextTable() {
  using namespace forms;
  const ObjectFrame& frame = objectFrameOf("static-text");
  return join(
      {{objectLabelRow()},
       textStyleRows(frame),
       {propertyRow(kAlignment, "Text Alignment", dropdown(textOptions({"Left", "Center", "Right"})), "")
            .named("alignment")},
       accessControlRows(frame),
       objectGeometryRows()});
}

forms::ObjectFormSpec staticTextSpec() {
  return {"static-text-properties", "Static Text Properties", &staticTextFieldHelp(),
          objectTypeHelp("static-text").text};
}

}  // namespace

// The form of a fixed text on a page: its label is the text shown, with its text style, alignment, access
// control and geometry. On the frame of every object form; showing it writes nothing.
namespace {

const bool registered = forms::registerPropertyForm(
    "StaticTextPropertiesForm", [] { return forms::objectForm(staticTextSpec(), staticTextTable()); });

}  // namespace

}  // namespace orbisane::views::devices
