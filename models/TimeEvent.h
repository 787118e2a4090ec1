#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/KnxAction.h"
#include "models/TableRecord.h"

namespace orbisane {

// The event id made of a name: trimmed, lower case (the Unicode letters of text::toLowerCase, in
// every locale), every run of white space one "-"; nothing else changes ("Solar Noon" gives
// "solar-noon", "ÉTÉ Fest" "été-fest").
std::string slugify(std::string_view name);

// A time event of the solar engine (a sun time, a prayer time or a calendar day) with the KNX actions
// fired at it, shifted by its offset in minutes. Optionally its calculated time is also sent to a
// group address. Name and event id never change after creation; a missing event id is the slug of
// the name.
struct TimeEvent : TableRecord<TimeEvent, UnknownKeys::KeptAfter> {
  ReadOnly<std::string> name;
  ReadOnly<std::string> eventId;
  ReadOnly<int> offset;
  ReadOnly<std::vector<KnxAction>> actions;
  ReadOnly<bool> sendEventTimeOnBus;
  ReadOnly<std::string> eventTimeGroupAddress;
  ReadOnly<std::string> eventTimeDataType{"10.001"};  // "10.001", "11.001", "19.001" or "16.001"

  static TimeEvent fromJson(const Json& map);

  // A new event of that name and id, without actions.
  static TimeEvent named(std::string name, std::string eventId);

  template <class R = TimeEvent>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("name", &R::name),
        field("eventId", &R::eventId),
        field("offset", &R::offset),
        field("actions", &R::actions),
        field("sendEventTimeOnBus", &R::sendEventTimeOnBus),
        field("eventTimeGroupAddress", &R::eventTimeGroupAddress),
        field("eventTimeDataType", &R::eventTimeDataType),
    };
    return table;
  }
};

// Instantiated once, in TimeEvent.cpp.
extern template class TableRecord<TimeEvent, UnknownKeys::KeptAfter>;

}  // namespace orbisane
