#include "models/KnxAddressSuggestions.h"

#include "utils/Text.h"

namespace orbisane {

std::vector<KnxGroupAddress> knxAddressSuggestions(const std::vector<KnxGroupAddress>& imported,
                                                   std::string_view text) {
  const std::string query = text::toLowerCase(text::trim(text));
  if (query.empty()) return imported;
  std::vector<KnxGroupAddress> matches;
  for (const KnxGroupAddress& address : imported) {
    if (text::toLowerCase(address.address).find(query) != std::string::npos ||
        text::toLowerCase(address.name).find(query) != std::string::npos) {
      matches.push_back(address);
    }
  }
  return matches;
}

std::string knxSuggestionText(const KnxGroupAddress& address) {
  std::string shown = address.address + " - " + address.name;
  if (address.dpt != "Unknown") shown += " - " + address.dpt;
  return shown;
}

}  // namespace orbisane
