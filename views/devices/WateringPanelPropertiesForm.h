#pragma once

#include <string>

#include "orbisane_app_export.h"

namespace orbisane::views::devices {

// "1 zone configured.", "3 zones configured.", or "No zones configured yet." without a zone.
ORBISANE_APP_EXPORT std::string wateringZoneSummary(int zones);

}  // namespace orbisane::views::devices
