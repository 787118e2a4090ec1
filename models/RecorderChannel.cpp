/*
 * Builds the text shown for a recorder channel and creates new channels whose ids stay apart from
 * those already listed.
 */
#include "models/RecorderChannel.h"

#include "core/Identifiers.h"
#include "models/ListNumbering.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

std::string RecorderChannel::optionLabel() const {
  // A stored name may be empty, hence the fallback; name "Boiler" with unit "kW" gives "Boiler
  // (kW)".
  std::string label = name().empty() ? std::string(kDefaultName) : name();
  if (!unit().empty()) label += " (" + unit() + ")";
  return label;
}

std::string newHistoryChannelId() { return makeIdentifier("history-channel"); }

RecorderChannel createHistoryChannel(const std::vector<RecorderChannel>& existing) {
  return RecorderChannel().with(&RecorderChannel::id,
                                idNotAmong(textsOf(existing, &RecorderChannel::id), newHistoryChannelId));
}

template class TableRecord<RecorderChannel, UnknownKeys::KeptAfter>;

}  // namespace orbisane
