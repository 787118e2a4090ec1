#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "models/GatewaySeed.h"
#include "models/SimpleUser.h"

namespace orbisane {

// The three views of the gateway form's property grid.
enum class GatewayViewMode { Categorized, Alphabetical, DeclarationOrder };

// What the gateway properties form holds while the user edits it: the texts and choices as they
// stand in their fields (kept in `shown`, whose users list is not used), the users as records, the
// view mode and the collapsed categories.
struct GatewayPropertiesFormState {
  GatewaySeed shown;
  std::vector<SimpleUser> users;
  GatewayViewMode viewMode = GatewayViewMode::Categorized;
  std::set<std::string, std::less<>> collapsed;
  bool firstHelpReported = false;

  // Every field from the seed (empty texts, "Local", the time server on and no users without one);
  // the view mode and the collapsed categories stay.
  void load(const std::optional<GatewaySeed>& seed);

  // A new GatewaySeed of what the fields hold, texts untrimmed, the users as maps in list order.
  GatewaySeed currentSnapshot() const;
};

}  // namespace orbisane
