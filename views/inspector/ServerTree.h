#pragma once

#include <optional>

#include "orbisane_app_export.h"
#include "views/inspector/GatewayTreeRows.h"
#include "views/inspector/InspectorTree.h"

namespace orbisane::views::inspector {

// The "Server" tab of the inspector column: the fixed tree of what the gateway runs, with dashed
// connectors and an "Enabled"/"Disabled" badge on every interface, engine and service. Its highlight
// changes only through its own taps.
class ORBISANE_APP_EXPORT ServerTree : public InspectorTree {
  Q_OBJECT
 public:
  static constexpr const char* kToggleKeyPrefix = "toggle-";

  explicit ServerTree(TreeTap onTap, QWidget* parent = nullptr);

  // The badges; the rows are built again only when a flag changed.
  void setEnabledFlags(const EnabledFlags& flags);

 protected:
  void rebuild() override;

 private:
  std::optional<EnabledFlags> flags_;
};

}  // namespace orbisane::views::inspector
