/*
 * Holds the calculations behind editing Logic Functions: list texts, cloning, reading typed
 * settings, new blocks, canvas size, zoom and palette search. The functions change nothing they
 * are given; edits come back as new values for the caller to store. Canvas size and zoom-to-fit
 * both start from logicBlocksReach, which takes block heights from the layout code, so extra input
 * ports enlarge them too. New blocks pass through snapLogicPosition, while clones keep their exact
 * offset.
 */
#include "models/LogicSheetEdits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>

#include "data/LogicBlockCatalogue.h"
#include "models/LogicLayout.h"
#include "utils/Text.h"

namespace orbisane {

namespace {

constexpr int kFadeFallback = 1200;
constexpr int kFadeMin = 100;
constexpr int kFadeMax = 30000;
constexpr double kGridMin = 5;
constexpr double kGridMax = 100;
constexpr double kCloneShift = 30;
constexpr double kSlotsPerRow = 4;
constexpr double kSlotPitchX = 220;
constexpr double kSlotPitchY = 130;
constexpr double kFirstSlotX = 120;
constexpr double kFirstSlotY = 100;
constexpr double kCanvasMinWidth = 1040;
constexpr double kCanvasMinHeight = 560;
constexpr double kCanvasMargin = 240;
constexpr double kFitMargin = 40;
constexpr double kFitInset = 32;

// The whole text as a finite number; none for anything else (blanks, "inf", "nan" included).
std::optional<double> finiteNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The stop test rejects trailing text such as "12px". The isfinite test is needed because
  // from_chars itself accepts "inf" and "nan".
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

double twoDecimals(double value) { return std::round(value * 100) / 100; }

std::string_view typeFor(const LogicCategory& category, std::string_view type) {
  const auto& types = category.types;
  // The result views either the caller's text or the catalogue's, so newLogicBlock copies it into
  // a string.
  return std::find(types.begin(), types.end(), type) != types.end() ? type : types.front();
}

LogicPoint nextSlot(std::size_t count) {
  // The slot depends on the number of blocks alone, not on where they are. With 5 blocks the
  // column is 1 and the row 1, giving (340, 230), the same grid as createLogicNode uses.
  const double index = static_cast<double>(count);
  const double column = std::fmod(index, kSlotsPerRow);
  const double row = std::floor(index / kSlotsPerRow);
  return {kFirstSlotX + kSlotPitchX * column, kFirstSlotY + kSlotPitchY * row};
}

}  // namespace

std::string logicSheetRowText(const LogicSheet& sheet, std::size_t index) {
  const std::string number = std::to_string(index + 1);
  return number + "-" + (sheet.name().empty() ? "Function " + number : sheet.name());
}

std::string logicStudioSummary(const std::vector<LogicSheet>& sheets) {
  if (sheets.empty()) return "No functions configured";
  const auto enabled =
      std::count_if(sheets.begin(), sheets.end(), [](const LogicSheet& s) { return s.enabled(); });
  return std::to_string(enabled) + "/" + std::to_string(sheets.size()) + " enabled";
}

LogicSheet cloneLogicSheet(const LogicSheet& source) {
  std::map<std::string, std::string> newIds;
  std::vector<LogicNode> nodes = source.nodes();
  for (LogicNode& node : nodes) {
    // Copied before the assignment below replaces the block and its id.
    const std::string old = node.id();
    node = node.with(&LogicNode::id, createLogicId())
               .with(&LogicNode::x, node.x() + kCloneShift)
               .with(&LogicNode::y, node.y() + kCloneShift);
    // When several blocks share an id, the last one's copy stays in the map, in line with the
    // layout code, which also resolves an id to the last block.
    newIds[old] = node.id();
  }
  const auto mapped = [&newIds](const std::string& id) {
    const auto found = newIds.find(id);
    return found == newIds.end() ? std::string() : found->second;
  };
  std::vector<LogicConnection> wires = source.connections();
  // Wires come after the blocks, since their ends can be translated only once newIds is complete.
  for (LogicConnection& wire : wires) {
    wire = wire.with(&LogicConnection::id, createLogicId())
               .with(&LogicConnection::sourceNodeId, mapped(wire.sourceNodeId()))
               .with(&LogicConnection::targetNodeId, mapped(wire.targetNodeId()));
  }
  const std::string name = source.name().empty() ? std::string(LogicSheet::kDefaultName) : source.name();
  return source.with(&LogicSheet::id, createLogicId())
      .with(&LogicSheet::name, name + " Copy")
      .with(&LogicSheet::nodes, std::move(nodes))
      .with(&LogicSheet::connections, std::move(wires));
}

int valueLabelFadeFromText(std::string_view text) {
  const double value = finiteNumber(text).value_or(kFadeFallback);
  // Rounding and clamping happen on the double, because casting a huge value such as 1e12 straight
  // to int would be undefined. "250.5" gives 251, "50" gives 100 and "abc" gives 1200.
  return static_cast<int>(std::clamp(std::round(value), double(kFadeMin), double(kFadeMax)));
}

std::optional<double> gridSizeFromText(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // "20.5" stops at the point and gives none. Digits too many for 64 bits also give none instead
  // of the upper bound, whereas "3" is read and raised to 5.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return std::clamp(static_cast<double>(value), kGridMin, kGridMax);
}

LogicNode newLogicBlock(const LogicSheet& sheet, std::string_view category, std::string_view type,
                        std::optional<LogicPoint> position) {
  const LogicCategory* known = findLogicCategory(category);
  // The fallback relies on the catalogue having a "trigger" category. It supplies only the types;
  // the defaults below are looked up with the category as passed.
  const LogicCategory& types = known ? *known : *findLogicCategory("trigger");
  const std::string chosen(typeFor(types, type));
  // Even the automatic slot is snapped afterwards: on a grid of 20, a second-row y of 230 becomes
  // round(11.5) * 20 = 240.
  const LogicPoint at = position.value_or(nextSlot(sheet.nodes().size()));
  using R = LogicNode;
  return LogicNode{}
      .with(&R::id, createLogicId())
      .with(&R::name, chosen)
      .with(&R::type, chosen)
      .with(&R::category, std::string(category))
      .with(&R::x, snapLogicPosition(sheet, at.x))
      .with(&R::y, snapLogicPosition(sheet, at.y))
      .with(&R::gateEnabled, getDefaultGateEnabled(category, chosen))
      .with(&R::inputCount, getDefaultInputCount(category, chosen))
      .with(&R::outputSending, category == "counter" ? "on-update" : "on-change")
      .with(&R::triggerOnInput, category == "action")
      .with(&R::config, LogicConfig{getDefaultConfig(category, chosen)});
}

std::optional<LogicSize> logicBlocksReach(const LogicSheet& sheet) {
  if (sheet.nodes().empty()) return std::nullopt;
  // Starting from minus infinity lets the blocks alone set the result, even at negative
  // coordinates; the empty case has to be handled before.
  LogicSize reach{-INFINITY, -INFINITY};
  for (const LogicNode& node : sheet.nodes()) {
    reach.width = std::max(reach.width, node.x() + LogicGeometry::kNodeWidth);
    reach.height = std::max(reach.height, node.y() + logicNodeLayoutIn(sheet, node).height);
  }
  return reach;
}

LogicSize logicCanvasSizeFor(std::optional<LogicSize> blocksReach, std::optional<LogicSize> viewport,
                             double zoom) {
  LogicSize size{kCanvasMinWidth, kCanvasMinHeight};
  if (blocksReach) {
    size.width = std::max(size.width, blocksReach->width + kCanvasMargin);
    size.height = std::max(size.height, blocksReach->height + kCanvasMargin);
  }
  // The viewport is in screen units, so dividing by the zoom converts it to canvas units: 800 wide
  // at zoom 0.5 needs 1600. A zoom of 0 or below skips this step and avoids the division.
  if (viewport && std::isfinite(viewport->width) && std::isfinite(viewport->height) && zoom > 0) {
    size.width = std::max(size.width, viewport->width / zoom);
    size.height = std::max(size.height, viewport->height / zoom);
  }
  return size;
}

LogicSize logicCanvasSize(const LogicSheet& sheet, std::optional<LogicSize> viewport, double zoom) {
  return logicCanvasSizeFor(logicBlocksReach(sheet), viewport, zoom);
}

// Rounding after the clamp cannot leave the range, since both bounds have at most two decimals.
// For example, 0.55 * 1.25 = 0.6875 becomes 0.69.
double logicZoomBy(double zoom, double factor) { return twoDecimals(std::clamp(zoom * factor, 0.1, 2.0)); }

std::optional<double> logicZoomToFit(const LogicSheet* sheet, LogicSize viewport) {
  // Written as a negated comparison so that a NaN size also gives none.
  if (!(viewport.width - kFitInset > 0) || !(viewport.height - kFitInset > 0)) return std::nullopt;
  LogicSize content{kCanvasMinWidth, kCanvasMinHeight};
  if (const auto reach = sheet ? logicBlocksReach(*sheet) : std::nullopt) {
    content = {reach->width + kFitMargin, reach->height + kFitMargin};
  }
  // The tighter axis decides. Blocks reaching 1176 by 560 in a viewport of 640 by 480 give 608 /
  // 1216 = 0.5 and 448 / 600 = 0.75, so the zoom is 0.5.
  const double zoom =
      std::min((viewport.width - kFitInset) / content.width, (viewport.height - kFitInset) / content.height);
  return twoDecimals(std::clamp(zoom, 0.1, 1.0));
}

std::string logicPaletteQuery(std::string_view typed) { return text::toLowerCase(text::trim(typed)); }

bool logicPaletteMatches(std::string_view type, std::string_view query) {
  // Only the type is lowered here, so the query must already come from logicPaletteQuery: " KNX "
  // becomes "knx" and then matches "KNX Input", while a raw "KNX" would match nothing.
  return query.empty() || text::toLowerCase(type).find(query) != std::string::npos;
}

}  // namespace orbisane
