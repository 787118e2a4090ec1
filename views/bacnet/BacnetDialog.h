#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QFuture>
#include <QPointer>

#include "services/GatewayLink.h"
#include "views/bacnet/BacnetDialogState.h"
#include "views/bacnet/BacnetFormDevicesButton.h"
#include "views/controls/DiscoveryDialogFrame.h"

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QVBoxLayout;

namespace orbisane::forms {
template <class Item>
class ListForm;
}

namespace orbisane::views {
class GatewayCallRunner;
}

namespace orbisane::views::bacnet {

// The BACnet devices dialog: scans for devices through the gateway, adds found devices or devices
// typed by hand, edits each device, reads the objects a device offers and adds the ticked ones as
// points. It works on its own copy of the list and hands the whole list back after every change, so
// closing it changes nothing. Replies that arrive after it closed are dropped.
class ORBISANE_APP_EXPORT BacnetDialog : public DiscoveryDialogFrame {
  Q_OBJECT
 public:
  explicit BacnetDialog(const BacnetDevicesRequest& request, QWidget* parent = nullptr);

  const BacnetDialogState& state() const { return state_; }
  bool busy() const;

 private:
  QWidget* buildScanTab();
  QWidget* buildDevicesTab();
  void showAll();
  void showTabTexts();
  void showTransport();
  void showFound();
  void showDeviceList();
  void showDetail();
  std::optional<std::size_t> selectedIndex() const;
  QWidget* deviceRow(const BacnetDevice& device);
  QWidget* detailOf(const BacnetDevice& device);
  // The row of the device's point at the place; its edits go to the point at that place.
  QWidget* pointRow(const BacnetDevice& device, std::size_t place);
  QWidget* offeredList(const BacnetDevice& device);
  QLineEdit* keptField(const std::string& key, const std::string& value, const QString& objectName,
                       std::function<bool(const std::string&)> apply);
  void setMessage(const QString& text, bool error);
  void showRunner();
  void changed(bool structure);

  void scan();
  void readPoints(const std::string& deviceId);
  template <class T, class OnValue>
  void run(QFuture<T> future, OnValue onValue);

  BacnetDialogState state_;
  BacnetMstpSettings mstp_;
  GatewayLink gateway_;
  std::function<void(const std::vector<BacnetDevice>&)> onChanged_;
  std::vector<BacnetFoundDevice> found_;
  bool scanMstp_ = false;
  GatewayCallRunner* runner_ = nullptr;

  QTabBar* tabs_ = nullptr;
  QComboBox* transport_ = nullptr;
  QLabel* addressCaption_ = nullptr;
  QLineEdit* scanAddress_ = nullptr;
  QPushButton* scanButton_ = nullptr;
  QVBoxLayout* foundRows_ = nullptr;
  forms::ListForm<BacnetDevice>* deviceList_ = nullptr;
  // Of the shown detail; gone with it.
  QPointer<QLabel> problem_;
  QPointer<QPushButton> readButton_;
};

}  // namespace orbisane::views::bacnet
