#pragma once

#include <optional>
#include <string>

#include <QTabWidget>

#include "orbisane_app_export.h"
#include "views/inspector/GatewayTreeRows.h"
#include "views/inspector/ProjectTreeRows.h"
#include "views/inspector/TreeRow.h"

namespace orbisane::views::inspector {

class ProjectTree;
class ServerTree;

// The upper part of the inspector column: the "Project" tab with the project tree and the "Server"
// tab with the gateway tree. The Project tab shows first.
class ORBISANE_APP_EXPORT TreePane : public QTabWidget {
  Q_OBJECT
 public:
  static constexpr int kProjectTab = 0;
  static constexpr int kServerTab = 1;

  explicit TreePane(const TreeTap& onTap, QWidget* parent = nullptr);

  void refresh(const ProjectTreeInputs& project, const std::optional<std::string>& selectedNodeId,
               const EnabledFlags& enabled);

  ProjectTree* projectTree() const { return projectTree_; }
  ServerTree* serverTree() const { return serverTree_; }

 private:
  ProjectTree* projectTree_ = nullptr;
  ServerTree* serverTree_ = nullptr;
};

}  // namespace orbisane::views::inspector
