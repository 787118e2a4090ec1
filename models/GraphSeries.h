#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "models/TableRecord.h"

namespace orbisane {

// One trend line of a graph object ("graphSeries", in display order): the History Recorder channel it
// draws (RecorderChannel::id), its colour and an optional caption. The id must be a text; the other
// keys are read tolerantly (a value of the wrong kind gives the default). Written in the order id,
// channelId, color, label, then the keys this version does not know; channelId and color are always
// written, an empty label is left out.
struct GraphSeries : TableRecord<GraphSeries, UnknownKeys::KeptAfter> {
  static constexpr ReadMode readMode = ReadMode::Tolerant;
  static constexpr std::string_view kDefaultColor = "#36c5ff";
  // The colour of a new series, by the number of series the graph already has (modulo six).
  static constexpr std::array<std::string_view, 6> kPalette = {"#36c5ff", "#ff8f36", "#5ad46b",
                                                               "#e05dff", "#ffd23f", "#ff5d7a"};

  ReadOnly<std::string> id;
  ReadOnly<std::string> channelId;
  ReadOnly<std::string> color{std::string(kDefaultColor)};
  ReadOnly<std::string> label;

  template <class R = GraphSeries>
  static const auto& fields() {
    static const auto table = std::tuple{
        field("id", &R::id).required().readAs(ReadMode::Strict),
        field("channelId", &R::channelId),
        field("color", &R::color),
        field("label", &R::label),
    };
    return table;
  }

  Json toJson() const;

  // The series with the given fields replaced; the id never changes.
  GraphSeries copyWith(std::optional<std::string> channelId, std::optional<std::string> color = std::nullopt,
                       std::optional<std::string> label = std::nullopt) const;
};

// "graph-series-", the time in microseconds, "-" and a counter that lives as long as the process.
std::string newGraphSeriesId();

// A new series for the end of the graph's list: a new id, the channel, the palette's colour at the
// number of existing series modulo six, and no label.
GraphSeries createGraphSeries(const std::vector<GraphSeries>& existing, const std::string& channelId);

// An entry of "graphSeries" as a series; none for an entry that is not a map or has no text id.
std::optional<GraphSeries> readGraphSeries(const Json& entry);

// An entry of "graphSeries" as the canvas draws it: every entry is a line, read as readGraphSeries
// reads it whatever its id (an entry that is not a map is a series of the defaults).
GraphSeries drawnGraphSeries(const Json& entry);

// Instantiated once, in GraphSeries.cpp.
extern template class TableRecord<GraphSeries, UnknownKeys::KeptAfter>;

}  // namespace orbisane
