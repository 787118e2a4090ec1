/*
 * Sums up the BACnet devices of the edited record on a push button and opens the devices dialog
 * when pressed. The text is built once in the constructor and again whenever the context signals
 * that it was shown. A press passes the current settings to the shared opener along with a
 * callback, which turns each new list into JSON and reports it to the field editor. Without an
 * opener a press does nothing.
 */
#include "views/bacnet/BacnetFormDevicesButton.h"

#include <algorithm>

#include "models/EngineBlockHolders.h"
#include "views/forms/FieldControl.h"
#include "views/forms/LiveFormContext.h"

namespace orbisane::views::bacnet {

BacnetFormDevicesButton::BacnetFormDevicesButton(const forms::LiveFormContext& context,
                                                 forms::FieldEditor& editor)
    : QPushButton(editor.host()), context_(context), editor_(editor) {
  setCursor(Qt::PointingHandCursor);
  setStyleSheet(
      "QPushButton { background: white; border: 1px solid #C9CDD6; border-radius: 6px; padding: 6px 12px; }");
  connect(this, &QPushButton::clicked, this, [this] { open(); });
  connect(&context_, &forms::LiveFormContext::shown, this, [this] { showSummary(); });
  editor.watchTouches(this);
  showSummary();
}

QString BacnetFormDevicesButton::summary(const std::vector<BacnetDevice>& devices) {
  if (devices.empty()) return QStringLiteral("No devices yet");
  // A disabled device with a problem still counts in the total but not as unfinished.
  const auto unfinished = std::count_if(devices.begin(), devices.end(), [](const BacnetDevice& device) {
    return device.enabled() && !device.problem().empty();
  });
  QString text = QString::number(devices.size()) + (devices.size() == 1 ? " device" : " devices");
  if (unfinished > 0) text += ", " + QString::number(unfinished) + " not finished";
  return text;
}

Json BacnetFormDevicesButton::devicesJson(const std::vector<BacnetDevice>& devices) {
  Json list = Json::array();
  for (const BacnetDevice& device : devices) list.push_back(device.toJson());
  return list;
}

std::vector<BacnetDevice> BacnetFormDevicesButton::devicesOf(const Json& list) {
  std::vector<BacnetDevice> devices;
  // Anything but an array, null included, reads as no devices.
  if (!list.is_array()) return devices;
  for (const Json& entry : list) devices.push_back(BacnetDevice::fromJson(entry));
  return devices;
}

BacnetFormDevicesButton::Opener& BacnetFormDevicesButton::opener() {
  // Being local to the function, it is built on the first call, so a static initialiser in another
  // source file can set it whatever the order they run in.
  static Opener open;
  return open;
}

void BacnetFormDevicesButton::showSummary() {
  setText("Devices (" + summary(context_.current().engines.bacnet.devices()) + ")");
}

void BacnetFormDevicesButton::open() {
  if (!opener()) return;
  const BacnetSettings& settings = context_.current().engines.bacnet;
  // The request holds copies of the devices and the line, so the dialog's edits reach the record
  // only through the callback. The callback uses this button and so must not be called after the
  // button is gone.
  opener()({settings.devices(), settings.mstp(), context_.current().gatewaySettings, window(),
            [this](const std::vector<BacnetDevice>& devices) { editor_.report(devicesJson(devices)); }});
}

}  // namespace orbisane::views::bacnet
