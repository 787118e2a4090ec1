#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "models/LogicSheet.h"

class QWidget;

namespace orbisane {
struct EngineBlockHolders;
}

namespace orbisane::views::logic {

// What the Logic Studio dialog is opened with: the Logic Functions as the project holds them, the
// project's engines as they were when it opened (for the lists its blocks pick from), the window to sit
// over and the callback that takes every new list of Logic Functions.
struct LogicStudioRequest {
  std::vector<LogicSheet> sheets;
  std::shared_ptr<const EngineBlockHolders> engines;
  QWidget* parent = nullptr;
  std::function<void(const std::vector<LogicSheet>&)> onChanged;
};

}  // namespace orbisane::views::logic
