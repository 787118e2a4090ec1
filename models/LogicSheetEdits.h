#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/LogicSheet.h"

namespace orbisane {

// A point of a Logic Function's canvas, in canvas units.
struct LogicPoint {
  double x = 0;
  double y = 0;
  bool operator==(const LogicPoint&) const = default;
};

// A size in canvas units.
struct LogicSize {
  double width = 0;
  double height = 0;
  bool operator==(const LogicSize&) const = default;
};

// The Functions list's entry of the Logic Function at index (from 0): "2-Pump", or "2-Function 2"
// when it has no name.
std::string logicSheetRowText(const LogicSheet& sheet, std::size_t index);

// What the Configure button tells of the list: "No functions configured", or "2/3 enabled".
std::string logicStudioSummary(const std::vector<LogicSheet>& sheets);

// The copy that Clone Function appends: a fresh id, the name (or "Logic Function") with " Copy", every
// block with a fresh id moved 30 right and 30 down (not snapped), every wire with a fresh id joined to
// the copies (a block the copy does not have gives an empty id).
LogicSheet cloneLogicSheet(const LogicSheet& source);

// The value label fade of a typed text: the text read whole as a finite number, else 1200; rounded
// (halves away from zero) and clamped to 100 .. 30000.
int valueLabelFadeFromText(std::string_view text);

// The grid size of a typed text: a whole number clamped to 5 .. 100; none for any other text.
std::optional<double> gridSizeFromText(std::string_view text);

// The new block of the pair for the Logic Function: a category outside the catalogue takes the types
// of "trigger" (and keeps its own text), a type outside the category its first type. Without a
// position it takes the slot of the next block; the position is snapped to the grid and clamped.
LogicNode newLogicBlock(const LogicSheet& sheet, std::string_view category, std::string_view type,
                        std::optional<LogicPoint> position);

// The size of the canvas: 1040 x 560, grown to 240 beyond the right-most and lowest block, and at
// least the viewport at the zoom when the viewport has a size.
LogicSize logicCanvasSize(const LogicSheet& sheet, std::optional<LogicSize> viewport, double zoom);
// The same from how far the blocks reach (the right-most right edge and the lowest bottom edge; none
// without blocks).
LogicSize logicCanvasSizeFor(std::optional<LogicSize> blocksReach, std::optional<LogicSize> viewport,
                             double zoom);
// How far the blocks reach, with their heights in the Logic Function; none without blocks.
std::optional<LogicSize> logicBlocksReach(const LogicSheet& sheet);

// The zoom after a step by the factor: clamped to 0.1 .. 2.0 and taken to two decimals.
double logicZoomBy(double zoom, double factor);

// The zoom that fits the blocks (from the canvas origin, 40 beyond them) in the viewport less 32 on
// each axis, at most 1.0; none when the viewport leaves no room. sheet: none when nothing is selected.
std::optional<double> logicZoomToFit(const LogicSheet* sheet, LogicSize viewport);

// The search of the block palette as it matches: trimmed and in lower case.
std::string logicPaletteQuery(std::string_view typed);
// Whether a type matches the search (every type matches an empty one).
bool logicPaletteMatches(std::string_view type, std::string_view query);

}  // namespace orbisane
