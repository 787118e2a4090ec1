#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "models/RetentionBands.h"
#include "models/TableRecord.h"

namespace orbisane {

// One value that the history recorder records: where it comes from (a KNX group address, or a Modbus
// or Zigbee value id; both are kept whatever the source), when a sample is stored, which value is
// stored and how the history is thinned with age. Graphs refer to it by `id`, which never changes.
// Read strictly: a value of the wrong JSON kind, or a missing id, fails the read; nothing is clamped
// and option texts are kept as stored.
struct RecorderChannel : TableRecord<RecorderChannel, UnknownKeys::KeptAfter> {
  static constexpr std::string_view kDefaultName = "Recorded value";

  ReadOnly<std::string> id;
  ReadOnly<std::string> name{std::string(kDefaultName)};  // may be empty
  ReadOnly<std::string> unit;
  ReadOnly<double> factor{1.0};
  ReadOnly<std::string> source{"knx"};  // "knx", "modbus" or "zigbee"
  ReadOnly<std::string> dataType{"9.001"};
  ReadOnly<std::string> groupAddress;
  ReadOnly<std::string> valueId;
  ReadOnly<std::string> recordPolicy{
      "interval"};  // "on-update", "interval", "threshold", "threshold-or-interval"
  ReadOnly<int> intervalSeconds{300};
  ReadOnly<double> changePercent{5.0};
  ReadOnly<std::string> valueMode{
      "last-value"};  // "last-value", "derivative", "integral", "simple-mean", "weighted-mean"
  ReadOnly<RetentionBands> retention;

  // The channel's name (or "Recorded value" when empty), then " (unit)" when it has a unit: how graph
  // series and value pickers name it.
  std::string optionLabel() const;

  template <class R = RecorderChannel>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).required(),
        field("name", &R::name),
        field("unit", &R::unit),
        field("factor", &R::factor),
        field("source", &R::source),
        field("dataType", &R::dataType),
        field("groupAddress", &R::groupAddress),
        field("valueId", &R::valueId),
        field("recordPolicy", &R::recordPolicy),
        field("intervalSeconds", &R::intervalSeconds),
        field("changePercent", &R::changePercent),
        field("valueMode", &R::valueMode),
        field("retention", &R::retention),
    };
    return table;
  }
};

// "history-channel-", the time in microseconds, "-" and a counter of its own.
std::string newHistoryChannelId();

// A new channel with the defaults and an id that none of the listed channels has.
RecorderChannel createHistoryChannel(const std::vector<RecorderChannel>& existing);

// Instantiated once, in RecorderChannel.cpp.
extern template class TableRecord<RecorderChannel, UnknownKeys::KeptAfter>;

}  // namespace orbisane
