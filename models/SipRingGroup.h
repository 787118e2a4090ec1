#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/TableRecord.h"

namespace orbisane {

// One ring group of the SIP gateway: a number that rings the listed accounts at once, with the
// action run and the ringtone played when it rings. Door stations refer to it by `id`. Read strictly
// (a numeric "ringGroupNumber" fails the read, account ids are taken in their text form); nothing is
// clamped and action and ringtone texts are kept as stored.
struct SipRingGroup : TableRecord<SipRingGroup, UnknownKeys::KeptAfter> {
  static constexpr int kFirstNumber = 9000;  // a new group's number is this + its number in the list

  ReadOnly<std::string> id;
  ReadOnly<std::string> label;
  ReadOnly<std::string> ringGroupNumber;
  ReadOnly<std::vector<std::string>> accountIds;  // may name accounts removed since
  ReadOnly<std::string>
      commandToExecute;  // "", "change-ui-page-all", "knx-send-switch-dpt-1", "knx-send-byte-unsigned-dpt-5"
  ReadOnly<bool> ringtoneEnabled{true};
  ReadOnly<std::string> ringtoneId{"classic-bell"};
  ReadOnly<std::string> externalTriggerGroupAddress;
  ReadOnly<int> externalTriggerValue{1};              // the editor keeps it within 0 to 255
  ReadOnly<double> externalTriggerPulseSeconds{2.0};  // the editor keeps it within 0.1 to 60

  template <class R = SipRingGroup>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).required(),
        field("label", &R::label),
        field("ringGroupNumber", &R::ringGroupNumber),
        field("accountIds", &R::accountIds),
        field("commandToExecute", &R::commandToExecute),
        field("ringtoneEnabled", &R::ringtoneEnabled),
        field("ringtoneId", &R::ringtoneId),
        field("externalTriggerGroupAddress", &R::externalTriggerGroupAddress),
        field("externalTriggerValue", &R::externalTriggerValue),
        field("externalTriggerPulseSeconds", &R::externalTriggerPulseSeconds),
    };
    return table;
  }
};

// "sip-ring-group-", the time in microseconds, "-" and a counter of its own.
std::string newSipRingGroupId();

// A new ring group for the list: the lowest number n from 1 whose number 9000 + n no listed group
// has, labelled "Ring Group " + n, with no accounts, no action, the classic bell and an id no listed
// group has.
SipRingGroup createSipRingGroup(const std::vector<SipRingGroup>& existing);

// Instantiated once, in SipRingGroup.cpp.
extern template class TableRecord<SipRingGroup, UnknownKeys::KeptAfter>;

}  // namespace orbisane
