#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Json.h"

namespace orbisane {

// The fixed catalogue of Logic Studio blocks: 11 categories of 77 types. A block is identified by
// its (category, type) pair; a type text may stand in two categories with different defaults.
struct LogicCategory {
  std::string_view key;
  std::string_view title;  // the palette's group title
  std::uint32_t colour;    // opaque RGB, 0xRRGGBB
  std::vector<std::string_view> types;
};

// The categories in catalogue order.
const std::vector<LogicCategory>& logicCategories();

// The category keys in the palette's order.
const std::vector<std::string_view>& logicPaletteOrder();

// The category with that key, or nullptr.
const LogicCategory* findLogicCategory(std::string_view key);

// Whether the type is one of the category's types (false for a key outside the catalogue).
bool logicCategoryHasType(std::string_view category, std::string_view type);

// The lookup form of a type text: lower case, without white space, underscores, slashes and hyphens
// ("On/Off Delay" gives "onoffdelay").
std::string getLogicTypeKey(std::string_view type);

// The default settings of the pair, keys in their fixed order; an empty object for a pair without.
Json getDefaultConfig(std::string_view category, std::string_view type);
// The default number of input ports of the pair (1 for a pair outside the catalogue).
int getDefaultInputCount(std::string_view category, std::string_view type);
// Whether a new block of the pair has its gate on: only three timer types do.
bool getDefaultGateEnabled(std::string_view category, std::string_view type);

// The captions of input ports 1 .. count of a block of that type: its own captions where it has
// them, else the port number.
std::vector<std::string> logicPortCaptions(std::string_view type, int count);

}  // namespace orbisane
