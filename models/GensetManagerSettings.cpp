/*
 * Supplies the driver check and password cleaning that fields() names, and instantiates the
 * TableRecord base.
 */
#include "models/GensetManagerSettings.h"

#include "models/TableRecordDefinitions.h"

#include <algorithm>

namespace orbisane {

bool GensetManagerSettings::isDriver(const std::string& value) {
  return std::any_of(kGensetDrivers.begin(), kGensetDrivers.end(),
                     [&](const GensetDriver& d) { return d.value == value; });
}

std::string GensetManagerSettings::digitsOnly(std::string text) {
  // "12-3a4" becomes "1234"; a text without digits becomes empty.
  std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
  return text;
}

template class TableRecord<GensetManagerSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
