/*
 * Adds or strips the system prefix by an exact match at the start of the id, so "rule:7" becomes
 * "system:rule:7" and back.
 */
#include "models/SystemValueId.h"

namespace orbisane {

std::string withSystemPrefix(std::string_view valueId) {
  if (valueId.starts_with(kSystemValuePrefix)) return std::string(valueId);
  return std::string(kSystemValuePrefix) + std::string(valueId);
}

std::string withoutSystemPrefix(std::string_view valueId) {
  // Moves only the local view, and only past one prefix; an id without it is returned unchanged.
  if (valueId.starts_with(kSystemValuePrefix)) valueId.remove_prefix(kSystemValuePrefix.size());
  return std::string(valueId);
}

}  // namespace orbisane
