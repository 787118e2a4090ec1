#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "models/NetworkNode.h"
#include "orbisane_app_export.h"
#include "services/GatewayLink.h"
#include "services/NetworkScan.h"
#include "services/NetworkScanSnapshot.h"
#include "views/network/NetworkDiscoveryRules.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

// The Discover tab of the network monitor's dialog: runs the gateway's scan of its networks, follows
// a running scan by polling, lists the devices found, and adds the ticked ones to the tree. It reads
// the dialog's working node list and hands the nodes it makes to the dialog; nothing else changes the
// tree. Its state lives as long as the dialog; once the dialog closes, the poll stops and replies
// that arrive later are dropped.
namespace orbisane::views::network {

class NetworkScanDeviceTable;

class ORBISANE_APP_EXPORT NetworkDiscoverTab : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kPollIntervalMs = 1200;

  using NodeList = std::function<const std::vector<NetworkNode>&()>;
  using AddNodes = std::function<void(std::vector<NetworkNode> nodes)>;

  // Starts the one fetch of the gateway's latest scan.
  NetworkDiscoverTab(GatewayLink gateway, NodeList nodes, AddNodes addNodes, QWidget* parent = nullptr);

  // Shows the state again, after the tree changed.
  void refresh();
  // The dialog closed: the poll stops and later replies change nothing.
  void dialogClosed();

  const std::optional<NetworkScan>& scan() const { return scan_; }
  const QString& message() const { return message_; }
  bool polling() const;
  bool starting() const { return starting_; }
  const TickedDevices& ticked() const { return ticked_; }

 private:
  void buildTopRow(QVBoxLayout* column);
  void buildBottomRow(QVBoxLayout* column);
  void fetchOnce();
  void startPolling();
  void pollOnce();
  void startScan();
  void stopScan();
  void addTicked();
  void tickAllNew();
  void takeSnapshot(const NetworkScanSnapshot& snapshot);
  void showFailure(const QString& message);
  void refreshScanButton();
  void refreshDevices();
  void refreshBottomRow();
  void fillParentChoices();

  GatewayLink gateway_;
  NodeList nodes_;
  AddNodes addNodes_;
  bool closed_ = false;

  std::optional<NetworkScan> scan_;
  bool pingMissing_ = false;
  QString message_;
  bool starting_ = false;
  TickedDevices ticked_;
  TypeOverrides overrides_;
  DiscoveredParent parent_;
  std::vector<DiscoveredParent> parentChoices_;  // the entries of "Add under", in order
  QStringList parentTexts_;

  QTimer* poll_ = nullptr;
  QLineEdit* range_ = nullptr;
  QPushButton* scanButton_ = nullptr;
  QLabel* status_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* messageLine_ = nullptr;
  QLabel* pingNote_ = nullptr;
  QStackedWidget* deviceArea_ = nullptr;
  QLabel* emptyText_ = nullptr;
  NetworkScanDeviceTable* table_ = nullptr;
  QPushButton* tickAllNew_ = nullptr;
  QPushButton* untickAll_ = nullptr;
  QComboBox* addUnder_ = nullptr;
  QPushButton* addTicked_ = nullptr;
};

}  // namespace orbisane::views::network
