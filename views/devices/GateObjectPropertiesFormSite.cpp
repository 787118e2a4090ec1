// Where the gate tile's form is registered: its picture buttons open the clipart gallery, which marks
// the current picture by its stored path, else by its label.
#include "views/clipart/ClipartGalleryDialog.h"
#include "views/controls/MessageScope.h"
#include "views/devices/GateObjectPropertiesForm.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::devices {

namespace {

std::optional<ClipartSelection> pickFromGallery(QWidget* parent, const CurrentPicture& current) {
  return ClipartGalleryDialog::pick(parent, current, MessageScope::of(parent));
}

const bool registered =
    forms::registerPropertyForm("GateObjectPropertiesForm", gateObjectForm(pickFromGallery));

}  // namespace

}  // namespace orbisane::views::devices
