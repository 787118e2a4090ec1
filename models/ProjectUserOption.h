#pragma once

#include <string>

namespace orbisane {

// One app user as the pickers offer it: the user's id and the name shown for it (the display name,
// or the username when that is empty).
struct ProjectUserOption {
  std::string id;
  std::string label;
  bool operator==(const ProjectUserOption&) const = default;
};

}  // namespace orbisane
