#pragma once

#include "models/NetworkInput.h"
#include "models/NetworkOutput.h"
#include "orbisane_app_export.h"
#include "views/forms/ListRequest.h"
#include "views/forms/PropertyFormSite.h"

namespace orbisane::views::netio {

// What the virtual inputs and the network outputs dialogs are opened with: the list as the project holds
// it, the project's imported group addresses, the window to sit over and the callback that takes every
// new list.
using NetworkInputsRequest = forms::ListRequest<NetworkInput>;
using NetworkOutputsRequest = forms::ListRequest<NetworkOutput>;

// How the form opens the two dialogs (modally).
struct NetworkIoDialogOpeners {
  forms::OpenListRequest<NetworkInput> inputs;
  forms::OpenListRequest<NetworkOutput> outputs;
};

// The network I/O gateway's form of the Server tree ("network-io-gateway-properties"), its two
// buttons opening the virtual inputs and network outputs dialogs through `openers`.
ORBISANE_APP_EXPORT forms::PropertyFormFactory networkIoGatewayPropertiesForm(NetworkIoDialogOpeners openers);

}  // namespace orbisane::views::netio
