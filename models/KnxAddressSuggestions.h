#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "models/KnxGroupAddress.h"

namespace orbisane {

// The imported group addresses that a KNX address field offers for its text, in the list's order:
// none when nothing is imported; every address when the trimmed text is empty; otherwise those whose
// address or name, in lower case, contains the trimmed, lower-cased text. The datapoint type is not
// searched.
std::vector<KnxGroupAddress> knxAddressSuggestions(const std::vector<KnxGroupAddress>& imported,
                                                   std::string_view text);

// A suggestion as the inspector's list shows it: "1/2/3 - Kitchen light", followed by " - " and the
// datapoint type unless that is "Unknown".
std::string knxSuggestionText(const KnxGroupAddress& address);

}  // namespace orbisane
