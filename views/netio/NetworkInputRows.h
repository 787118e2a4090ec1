#pragma once

#include <functional>
#include <string>

#include "models/NetworkInput.h"
#include "orbisane_app_export.h"
#include "views/forms/FormTable.h"

namespace orbisane::views::netio {

// The detail form of one virtual input in the virtual inputs dialog (fields "network-input-<field>"):
// the HTTP rows only for the mode "http-request", the listener rows for any other mode, the
// credentials and KNX rows under their switches; hidden values stay in the record. The last row's
// button calls openFormat.
ORBISANE_APP_EXPORT forms::FormTable<NetworkInput> networkInputForm(std::function<void()> openFormat);

// The list entry of the input at index (counted from 0): "2 - Weather", "2 - Virtual input" unnamed.
ORBISANE_APP_EXPORT std::string networkInputRowText(const NetworkInput& input, std::size_t index);

}  // namespace orbisane::views::netio
