#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <QDialog>
#include <QString>

#include "models/NetworkNode.h"
#include "orbisane_app_export.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace orbisane {
class GatewayLink;
}

namespace orbisane::views {
class ToggleSwitch;
}

// "Network tree and devices": the modal dialog in which the integrator draws the network that the
// gateway watches. It works on its own copy of the node list and hands the whole list to its change
// callback after every add, removal, move and field edit; closing only closes it. Its Discover tab
// scans the networks of the gateway it is given and adds the devices found to the same list.
namespace orbisane::views::network {

class NetworkDiscoverTab;
class NetworkTreeList;

class ORBISANE_APP_EXPORT NetworkMonitorDialog : public QDialog {
  Q_OBJECT
 public:
  using NodesChanged = std::function<void(const std::vector<NetworkNode>& nodes)>;

  // Starts the Discover tab's fetch of the gateway's latest scan.
  NetworkMonitorDialog(std::vector<NetworkNode> nodes, const GatewayLink& gateway, NodesChanged onChange,
                       QWidget* parent = nullptr);

  const std::vector<NetworkNode>& nodes() const { return nodes_; }
  std::optional<std::string> selectedId() const;

  // The add menu's entries: the key of each ("router", "switch", "switch-no-ip", "access-point",
  // "other"), which also ends the entry's objectName.
  void addNode(const std::string& entry);
  // Appends the nodes made of discovered devices, selects the first and shows the tree.
  void addDiscovered(std::vector<NetworkNode> made);

 private:
  enum class Field { Name, Ip, Port, Mac };

  void buildTreeTab(QWidget* page);
  void buildEditor();
  void refreshList();
  void refreshEditor();
  void showTab(int tab);
  // Selects the first node of the id (none: nothing).
  void select(std::optional<std::string> id);
  // Selects the node at the place in the list (a file may hold two nodes under one id).
  void selectAt(std::optional<std::size_t> place);
  void changeNodes(std::vector<NetworkNode> next);
  void editSelected(const std::function<NetworkNode(const NetworkNode&)>& change);
  // Plugs the node at the place in the list into the parent (none: the top level).
  void move(std::size_t place, const std::optional<std::string>& parentId);
  void removeSelected();
  const NetworkNode* selectedNode() const;
  QLineEdit* bufferedField(Field field, const QString& objectName, const QString& hint,
                           const std::function<void(const QString&)>& onEdit);
  // The selected node's text of the field, made from the node when first asked for, and its key.
  QString& buffer(Field field);
  std::tuple<std::string, std::size_t, Field> bufferKey(Field field) const;
  void fillParentChoices(const NetworkNode& node);
  void fillCheckWith(const NetworkNode& node);

  std::vector<NetworkNode> nodes_;
  std::optional<std::size_t> selected_;  // the selected node's place in nodes_
  NodesChanged onChange_;
  // The texts typed per node and field, the node known by its id and its count among the nodes before
  // it with that id.
  std::map<std::tuple<std::string, std::size_t, Field>, QString> buffers_;

  QPushButton* treeSegment_ = nullptr;
  QPushButton* discoverSegment_ = nullptr;
  QStackedWidget* tabs_ = nullptr;
  NetworkDiscoverTab* discover_ = nullptr;
  QLabel* countCaption_ = nullptr;
  QToolButton* addButton_ = nullptr;
  QLabel* addHint_ = nullptr;
  QStackedWidget* listArea_ = nullptr;
  NetworkTreeList* list_ = nullptr;
  QWidget* editorHost_ = nullptr;
  QVBoxLayout* editorColumn_ = nullptr;
  QWidget* editor_ = nullptr;
  // The selected node's editor, rebuilt when another node is selected.
  ToggleSwitch* monitored_ = nullptr;
  QLabel* monitoredText_ = nullptr;
  QLabel* childrenNote_ = nullptr;
  QComboBox* type_ = nullptr;
  QLabel* invalidIpNote_ = nullptr;
  QLabel* duplicateIpNote_ = nullptr;
  QWidget* checkWithPart_ = nullptr;
  QComboBox* checkWith_ = nullptr;
  QWidget* portPart_ = nullptr;
  QLabel* noAddressNote_ = nullptr;
  QComboBox* parent_ = nullptr;
  QLineEdit* port_ = nullptr;
  std::optional<std::string> parentChoicesFor_;  // the parent the "Plugged into" choices were made for
};

}  // namespace orbisane::views::network
