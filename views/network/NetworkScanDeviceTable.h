#pragma once

#include <string>
#include <vector>

#include <QTableWidget>

#include "models/NetworkNode.h"
#include "orbisane_app_export.h"
#include "services/NetworkScanDevice.h"
#include "views/network/NetworkDiscoveryRules.h"

// The devices of a network scan, one row each in the scan's order: the tick (a green check mark for a
// device already in the tree), the address, the name, what the device looks like (a type drop-down,
// read-only for a device in the tree) and its open ports. Texts of the gateway show as plain text.
namespace orbisane::views::network {

class ORBISANE_APP_EXPORT NetworkScanDeviceTable : public QTableWidget {
  Q_OBJECT
 public:
  explicit NetworkScanDeviceTable(QWidget* parent = nullptr);

  // Shows the devices. The rows are made again only when the devices or the ones in the tree changed,
  // so that a drop-down stays open while a poll brings the same list; else the ticks are set anew.
  void showDevices(const std::vector<NetworkScanDevice>& devices, const std::vector<NetworkNode>& nodes,
                   const TickedDevices& ticked, const TypeOverrides& overrides);

 signals:
  void tickChanged(const std::string& ip, bool ticked);
  void typeChosen(const std::string& ip, const std::string& type);

 private:
  void build(const TypeOverrides& overrides);
  void retireCellWidgets();
  void addRow(int row, const NetworkScanDevice& device, bool inTree, const TypeOverrides& overrides);
  QWidget* tickCell(const NetworkScanDevice& device, bool inTree);
  QWidget* typeChoice(const NetworkScanDevice& device, const TypeOverrides& overrides);
  void showTicks(const TickedDevices& ticked);

  std::vector<NetworkScanDevice> devices_;
  std::vector<bool> inTree_;
};

}  // namespace orbisane::views::network
