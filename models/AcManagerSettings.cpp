/*
 * Checks driver values against the table of makes and resizes the unit list in a changed copy,
 * leaving the original record untouched.
 */
#include "models/AcManagerSettings.h"

#include "models/TableRecordDefinitions.h"

#include <algorithm>

namespace orbisane {

bool AcManagerSettings::isMake(const std::string& value) {
  return std::any_of(kAcMakes.begin(), kAcMakes.end(), [&](const AcMake& m) { return m.value == value; });
}

AcManagerSettings AcManagerSettings::withUnitCount(long long count) const {
  // Clamped before the cast, since a negative count would otherwise turn into a huge size.
  const auto wanted = static_cast<std::size_t>(std::clamp<long long>(count, 0, kMaxUnits));
  // Growing passes this list to createAcUnit each time, so a new id also differs from those just
  // added.
  std::vector<AcUnit> list = units();
  if (wanted == list.size()) return *this;
  if (wanted < list.size()) list.resize(wanted);
  while (list.size() < wanted) list.push_back(createAcUnit(static_cast<int>(list.size()), list));
  return with(&AcManagerSettings::units, std::move(list));
}

template class TableRecord<AcManagerSettings, UnknownKeys::KeptAfter>;

}  // namespace orbisane
