#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "models/ScannedZigbeeDevice.h"
#include "models/ZigbeeCoordinatorStatus.h"
#include "models/ZigbeeTopologyParent.h"
#include "orbisane_app_export.h"
#include "views/controls/ShowMessage.h"
#include "views/diagnostics/DiagnosticsInputs.h"

class QLabel;
class QUrl;
class QPushButton;

namespace orbisane::views::diagnostics {

class DiagnosticsCard;
class InfoBanner;
class TableShell;

// The Zigbee tab of the Local Diagnostics screen: reads the gateway's own Zigbee coordinator live,
// without a deploy (its state and the devices paired with it, with signal, last-seen time and parent
// in the mesh), and can open it for pairing for 60 seconds. It holds the screen's Zigbee state and
// starts a refresh when it is made, if Zigbee is enabled; with Zigbee disabled it shows a note and
// sends nothing. A reply that arrives after the tab is gone is dropped. What the pairing request came to
// is told through showMessage (the window's message bar).
class ORBISANE_APP_EXPORT ZigbeeDevicesTab : public QWidget {
  Q_OBJECT
 public:
  ZigbeeDevicesTab(DiagnosticsInputsSource inputs, ShowMessage showMessage, QWidget* parent = nullptr);
  ~ZigbeeDevicesTab() override;

  // Asks for the coordinator's status, then for its devices; both are kept only when both arrive.
  void refreshZigbee();
  // Opens the join window for 60 seconds, then refreshes.
  void permitZigbeeJoin();
  // Asks for the parent of each device in the mesh.
  void checkZigbeeTopology();

  // Draws the tab afresh from its state and the screen's current inputs.
  void redraw();

 private:
  void refresh(std::function<void()> done);
  void showMessage(const QString& text, int milliseconds) const;
  QUrl baseUri() const;
  QString deployToken() const;

  QWidget* buildHeader();
  QWidget* buildButtons();
  void redrawStatus();
  void redrawButtons();
  void redrawBanners();
  void redrawTable();

  DiagnosticsInputsSource inputs_;
  ShowMessage showMessage_;

  std::optional<ZigbeeCoordinatorStatus> coordinatorStatus_;
  std::vector<ScannedZigbeeDevice> devices_;
  std::optional<QString> refreshError_;
  bool refreshing_ = false;
  bool openingPairing_ = false;
  ZigbeeTopology topology_;
  bool checkingTopology_ = false;
  std::optional<QString> topologyError_;

  InfoBanner* notEnabled_ = nullptr;
  DiagnosticsCard* card_ = nullptr;
  QLabel* coordinatorInfo_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* permitJoinButton_ = nullptr;
  QPushButton* refreshButton_ = nullptr;
  QPushButton* topologyButton_ = nullptr;
  InfoBanner* refreshErrorBanner_ = nullptr;
  InfoBanner* topologyErrorBanner_ = nullptr;
  TableShell* table_ = nullptr;
};

}  // namespace orbisane::views::diagnostics
