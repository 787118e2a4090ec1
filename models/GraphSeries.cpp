/*
 * Creates, copies, reads and writes the trend lines of a graph. Editing goes through
 * createGraphSeries and copyWith, which return new values. Reading has two paths: readGraphSeries
 * rejects an unusable entry, while drawnGraphSeries turns each entry into a line.
 */
#include "models/GraphSeries.h"

#include "core/Identifiers.h"
#include "models/TableRecordDefinitions.h"

namespace orbisane {

Json GraphSeries::toJson() const {
  Json map = TableRecord::toJson();
  if (label().empty()) map.erase("label");
  return map;
}

GraphSeries GraphSeries::copyWith(std::optional<std::string> newChannelId,
                                  std::optional<std::string> newColor,
                                  std::optional<std::string> newLabel) const {
  // An absent argument keeps the field, whereas an empty text replaces it, so passing "" as the
  // label clears the caption.
  GraphSeries copy = *this;
  if (newChannelId) copy = copy.with(&GraphSeries::channelId, std::move(*newChannelId));
  if (newColor) copy = copy.with(&GraphSeries::color, std::move(*newColor));
  if (newLabel) copy = copy.with(&GraphSeries::label, std::move(*newLabel));
  return copy;
}

std::string newGraphSeriesId() { return makeIdentifier("graph-series"); }

GraphSeries createGraphSeries(const std::vector<GraphSeries>& existing, const std::string& channelId) {
  // With seven existing series the index is 7 % 6 = 1, which gives "#ff8f36".
  const std::string_view color = GraphSeries::kPalette[existing.size() % GraphSeries::kPalette.size()];
  return GraphSeries()
      .with(&GraphSeries::id, newGraphSeriesId())
      .with(&GraphSeries::channelId, channelId)
      .with(&GraphSeries::color, std::string(color));
}

std::optional<GraphSeries> readGraphSeries(const Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  try {
    return GraphSeries::fromJson(entry);
  } catch (const JsonTypeError&) {
    return std::nullopt;
  }
}

GraphSeries drawnGraphSeries(const Json& entry) {
  if (!entry.is_object()) return GraphSeries();
  Json withTextId = entry;
  // The id is the one field read strictly, so a missing or non-text id is replaced by "" in the
  // copy; otherwise fromJson would throw.
  if (const auto id = entry.find("id"); id == entry.end() || !id->is_string()) withTextId["id"] = "";
  return GraphSeries::fromJson(withTextId);
}

template class TableRecord<GraphSeries, UnknownKeys::KeptAfter>;

}  // namespace orbisane
