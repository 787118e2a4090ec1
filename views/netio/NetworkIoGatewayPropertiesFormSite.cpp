// Where the network I/O gateway's form is registered, with the dialogs its two list buttons open
// modally.
#include "views/forms/PropertyFormRegistry.h"
#include "views/netio/NetworkInputsDialog.h"
#include "views/netio/NetworkIoGatewayPropertiesForm.h"
#include "views/netio/NetworkOutputsDialog.h"

namespace orbisane::views::netio {

namespace {

void openInputsDialog(const NetworkInputsRequest& request) {
  NetworkInputsDialog dialog(request, request.parent);
  dialog.exec();
}

void openOutputsDialog(const NetworkOutputsRequest& request) {
  NetworkOutputsDialog dialog(request, request.parent);
  dialog.exec();
}

const bool registered = forms::registerPropertyForm(
    "NetworkIoGatewayPropertiesForm", networkIoGatewayPropertiesForm({openInputsDialog, openOutputsDialog}));

}  // namespace

}  // namespace orbisane::views::netio
