#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace orbisane {

// The system-object options a visual panel offers beside the shared lists, from the configured
// engine of its kind.
enum class VisualPanelExtraOptions {
  None,
  Ups,        // the configured UPS system objects of the UPS manager
  GridMeter,  // the configured grid meter system objects
  Solar,      // the configured solar system objects of the solar manager
};

// Help texts of a visual panel's fields, by field label, in the order of the form.
using FieldHelpMap = std::vector<std::pair<std::string_view, std::string_view>>;

// One of the four dashboard panels that share the visual panel form.
struct VisualPanelVariant {
  std::string_view type;
  std::string_view title;
  std::string_view defaultLabel;
  std::string_view intro;       // the form's general help text
  const FieldHelpMap* helpMap;  // by field key
  bool showCustomFields;        // custom fields with the merged device, input and rule lists
  VisualPanelExtraOptions extraOptions;
};

// The variants in the order genset, UPS, grid meter, solar.
const std::vector<VisualPanelVariant>& visualPanelVariants();
// The variant of an object type; nullptr for any other type.
const VisualPanelVariant* visualPanelVariant(std::string_view type);

}  // namespace orbisane
