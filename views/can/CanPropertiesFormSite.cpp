// Where the CAN port's form is registered, with the dialogs its two list buttons open modally.
#include "views/can/CanCommandsDialog.h"
#include "views/can/CanPropertiesForm.h"
#include "views/can/CanSignalsDialog.h"
#include "views/forms/PropertyFormRegistry.h"

namespace orbisane::views::can {

namespace {

void openSignalsDialog(const CanSignalsRequest& request) {
  CanSignalsDialog dialog(request, request.parent);
  dialog.exec();
}

void openCommandsDialog(const CanCommandsRequest& request) {
  CanCommandsDialog dialog(request, request.parent);
  dialog.exec();
}

const bool registered = forms::registerPropertyForm(
    "CanPropertiesForm", canPropertiesForm({openSignalsDialog, openCommandsDialog}));

}  // namespace

}  // namespace orbisane::views::can
