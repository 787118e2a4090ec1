#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "core/Json.h"
#include "orbisane_app_export.h"

class QPainter;

namespace orbisane {
struct NetworkMonitorSettings;
struct NetworkNode;
}  // namespace orbisane

// The monitored network drawn as a tree from top to bottom: the internet at the top when its check
// is on, then every node under its parent, each as a coloured disc with its type's icon and its name,
// joined to its parent by a cable line. Green for a monitored node, grey for one that is not.
namespace orbisane::views::previews {

// One drawn entry of the tree.
struct NetworkDiagramItem {
  std::string id;
  std::optional<std::string> parentId;
  QString label;
  std::string type;
  bool monitored = true;
  bool operator==(const NetworkDiagramItem&) const = default;
};

// Where the items stand, in the diagram's own units.
struct NetworkDiagramLayout {
  std::map<std::string, QPointF> centres;
  // Every parent with its children in item order; parents in the order first met.
  std::vector<std::pair<std::string, std::vector<std::string>>> children;
  double width = 0;
  double height = 0;
};

inline constexpr double kNetworkNodeWidth = 104;
inline constexpr double kNetworkLevelHeight = 112;

// The name a node shows: its name trimmed, else its address, else its type's label, else "Node".
ORBISANE_APP_EXPORT QString networkNodeDisplayName(const NetworkNode& node);
// The icon of a node type ("other devices" for a type that is not known).
ORBISANE_APP_EXPORT QString networkNodeIcon(const std::string& type);

// The entries of the monitor's tree: "Internet" first when its check is on, then the nodes in list
// order. A node whose parent is missing, unknown or itself hangs under the internet, or at the top.
ORBISANE_APP_EXPORT std::vector<NetworkDiagramItem> networkDiagramItems(
    const NetworkMonitorSettings& settings);
ORBISANE_APP_EXPORT NetworkDiagramLayout networkDiagramLayout(const std::vector<NetworkDiagramItem>& items);

// Draws the tree at its natural size, scaled down (never up) to fit the box and placed at its top
// centre, with the labels in the text colour and the font family (the application's when empty).
ORBISANE_APP_EXPORT void paintNetworkDiagram(QPainter& painter, const QRectF& box,
                                             const NetworkMonitorSettings& settings, const QColor& textColor,
                                             const QString& family = {});

}  // namespace orbisane::views::previews
