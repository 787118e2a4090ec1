#pragma once

#include "models/StoredValue.h"
#include "views/forms/PropertyFormSite.h"
#include "views/utility/ConfigureListButtonForm.h"

namespace orbisane::views::utility {

// The value store's form of the Server tree ("value-store-properties"): its switch and label, the bus
// publish request with its address and value, the scheduled publish with its interval, and the button
// that opens the stored values editor through `openValues` (modally).
ORBISANE_APP_EXPORT forms::PropertyFormFactory valueStorePropertiesForm(
    OpenConfigureList<StoredValue> openValues);

}  // namespace orbisane::views::utility
