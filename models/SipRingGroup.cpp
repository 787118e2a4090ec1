/*
 * Makes new ring groups whose number and id are free in the list passed in, and instantiates their
 * record template.
 */
#include "models/SipRingGroup.h"

#include "core/Identifiers.h"
#include "models/ListNumbering.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

namespace {
// Serves both the search for a free number and the new label, so the two keep the same form.
constexpr const char* kLabelPrefix = "Ring Group ";
}  // namespace

std::string newSipRingGroupId() { return makeIdentifier("sip-ring-group"); }

SipRingGroup createSipRingGroup(const std::vector<SipRingGroup>& existing) {
  // With 9001 and 9002 listed as "Ring Group 1" and "Ring Group 2", n is 3 and the number 9003.
  const int n =
      lowestFreeNumber(textsOf(existing, &SipRingGroup::ringGroupNumber), SipRingGroup::kFirstNumber,
                       textsOf(existing, &SipRingGroup::label), kLabelPrefix);
  return SipRingGroup()
      .with(&SipRingGroup::id, idNotAmong(textsOf(existing, &SipRingGroup::id), newSipRingGroupId))
      .with(&SipRingGroup::label, kLabelPrefix + std::to_string(n))
      .with(&SipRingGroup::ringGroupNumber, std::to_string(SipRingGroup::kFirstNumber + n));
}

template class TableRecord<SipRingGroup, UnknownKeys::KeptAfter>;

}  // namespace orbisane
