#pragma once

#include <optional>
#include <string>

#include <QWidget>

#include "orbisane_app_export.h"
#include "views/inspector/GatewayTreeRows.h"

namespace orbisane::views::inspector {

class TreeRowList;

// The "Server" tab of the inspector column: the fixed tree of what the gateway runs, with dashed
// connectors and an "Enabled"/"Disabled" badge on every interface, engine and service. Its highlight
// changes only through its own taps.
class ORBISANE_APP_EXPORT ServerTree : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kToggleKeyPrefix = "toggle-";

  explicit ServerTree(TreeTap onTap, QWidget* parent = nullptr);

  // The badges; the rows are built again only when a flag changed.
  void setEnabledFlags(const EnabledFlags& flags);

  const TreeRows& rows() const;
  const std::optional<std::string>& highlightedNodeId() const;
  TreeRowList* list() const { return list_; }
  // The box of the expander with that key ("toggle-" and the node id) in the list's viewport; empty
  // when no shown row has it.
  QRect toggleRect(const std::string& key) const;

 private:
  void rebuild();

  TreeRowList* list_ = nullptr;
  std::optional<EnabledFlags> flags_;
};

}  // namespace orbisane::views::inspector
