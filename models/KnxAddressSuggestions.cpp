/*
 * Answers a single suggestion query by running a temporary filter over a copy of the list. The
 * matches are copied out because the filter's references end with it. A separate function formats
 * an address for display.
 */
#include "models/KnxAddressSuggestions.h"

#include "models/KnxAddressSuggestionFilter.h"

namespace orbisane {

std::vector<KnxGroupAddress> knxAddressSuggestions(const std::vector<KnxGroupAddress>& imported,
                                                   std::string_view text) {
  KnxAddressSuggestionFilter filter(imported);
  filter.setText(text);
  std::vector<KnxGroupAddress> matches;
  matches.reserve(filter.size());
  for (std::size_t row = 0; row < filter.size(); ++row) matches.push_back(filter.at(row));
  return matches;
}

std::string knxSuggestionText(const KnxGroupAddress& address) {
  std::string shown = address.address() + " - " + address.name();
  if (address.dpt() != "Unknown") shown += " - " + address.dpt();
  return shown;
}

}  // namespace orbisane
