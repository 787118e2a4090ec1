#include "views/devices/StaticTextPropertiesForm.h"

#include "data/DisplayFormHelpTexts.h"
#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/Controls.h"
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

DeviceFormSpec staticTextSpec() {
  return {"static-text-properties", "Static Text Properties", &staticTextFieldHelp(),
          objectTypeHelp("static-text").text};
}

}  // namespace

StaticTextPropertiesForm::StaticTextPropertiesForm(const SmartObject& object, Change onChange,
                                                   forms::HelpCallback onHelp, QWidget* parent)
    : DevicePropertiesForm(staticTextSpec(), object, std::move(onChange), std::move(onHelp), parent) {
  showTable(staticTextTable());
}

namespace {

const bool registered = forms::registerPropertyForm("StaticTextPropertiesForm", [](const forms::
                                                                                       PropertyFormSite&
                                                                                           site) {
  return forms::PropertyForm{new StaticTextPropertiesForm(*site.object, site.edit.object, site.onHelp), {}};
});

}  // namespace

}  // namespace orbisane::views::devices
