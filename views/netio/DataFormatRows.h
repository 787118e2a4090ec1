#pragma once

#include <functional>

#include "models/NetworkInput.h"
#include "orbisane_app_export.h"
#include "views/forms/FormTable.h"

namespace orbisane::views::netio {

// The data-format form of a virtual input (fields "network-input-<field>"): its request parameters,
// the reply's format with the string extraction or the response path, and the conversion after it.
// The "Test environment" button calls openTest. Number fields store the whole number typed, 0 for
// any other text, without a range.
ORBISANE_APP_EXPORT forms::FormTable<NetworkInput> dataFormatForm(std::function<void()> openTest);

// The format the form shows for the stored one: "Text" is shown as "String".
ORBISANE_APP_EXPORT std::string shownResponseFormat(const std::string& stored);

}  // namespace orbisane::views::netio
