/*
 * Builds two groups of property rows, one for an object's label and one for its rotation and
 * mirroring, for forms to join into their own tables.
 */
#include "views/devices/CaptionFormRows.h"

#include "models/ObjectTypeProperties.h"
#include "views/devices/DeviceFormRows.h"
#include "views/devices/ObjectFormRows.h"
#include "views/forms/Controls.h"

namespace orbisane::views::devices {

forms::ObjectFormTable captionRows() {
  using namespace forms;
  return {objectLabelRow(), propertyRow(CaptionProperties::showLabel, "Show Label", toggle("Show Label"), ""),
          textsShownAsStored(
              wholeNumberRow(CaptionProperties::labelOffsetY, "Label Position (px)", numberField(), "")
                  .named("label-position"))};
}

forms::ObjectFormTable turnRows() {
  using namespace forms;
  using C = CommonProperties;
  return {textsShownAsStored(wholeNumberRow(C::rotation, "Rotation", numberField(), "")),
          propertyRow(C::mirror, "Mirror", dropdown(mirrorOptions()), "")};
}

}  // namespace orbisane::views::devices
