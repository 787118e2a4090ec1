// Where the Hue form is registered: its "Bridge and devices" button opens the Hue dialog modally.
#include "views/forms/PropertyFormRegistry.h"
#include "views/hue/HueDialog.h"
#include "views/hue/HuePropertiesForm.h"

namespace orbisane::views::hue {

namespace {

void openHueDialog(const HueDialogRequest& request) {
  HueDialog dialog(request, request.parent);
  dialog.exec();
}

const bool registered = forms::registerPropertyForm("HuePropertiesForm", huePropertiesForm(openHueDialog));

}  // namespace

}  // namespace orbisane::views::hue
