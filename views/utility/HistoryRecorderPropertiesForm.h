#pragma once

#include "models/RecorderChannel.h"
#include "views/forms/PropertyFormSite.h"
#include "views/utility/ConfigureListButtonForm.h"

namespace orbisane::views::utility {

// The history recorder's form of the Server tree ("history-recorder-properties"): its switch, label
// and storage target, and the button that opens the recorded values editor through `openChannels`
// (modally).
ORBISANE_APP_EXPORT forms::PropertyFormFactory historyRecorderPropertiesForm(
    OpenConfigureList<RecorderChannel> openChannels);

}  // namespace orbisane::views::utility
